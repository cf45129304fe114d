// The import preview: before anything is added, the first rows of the chosen list as they will
// be read, how the file is read and which rows are its title and heading, with the choices the
// user may change (the rows follow at once). Return imports the whole list, Escape cancels.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

FramedDialog {
    id: dialog

    required property Store store
    // The list to preview; set when the dialogue is made.
    property alias path: form.path
    // Why the file cannot be imported; the dialogue is then not opened.
    readonly property alias refusal: form.refusal

    // How many rows the list had when the dialogue was made: where the imported rows start.
    property int first

    // The list was imported, with this note; its rows start at `first`.
    signal imported(string note, int first)

    title: qsTr("Import %1").arg(form.fileName)
    // Of a steady size, so that it does not change as the rows do; wider where a language's choices
    // need it ("Automatycznie: Przecinek (,)"), as far as the window allows.
    width: Math.min(Math.max(720, implicitWidth), parent ? parent.width - 40 : 720)
    height: Math.min(Math.max(560, implicitHeight), parent ? parent.height - 40 : 560)
    closePolicy: Popup.CloseOnEscape

    ImportForm {
        id: form
        store: dialog.store
    }

    onOpened: (form.workbook ? worksheetChoice : encodingChoice).takeFocus()

    // A choice of the reading: its label and its menu.
    component Choice: RowLayout {
        id: choice
        property alias label: name.text
        property alias model: box.model
        property alias currentIndex: box.currentIndex
        property alias menuName: box.objectName
        signal activated(int index)
        // Return on the closed menu, which a menu would otherwise keep for itself.
        signal submitted()
        function takeFocus() { box.forceActiveFocus() }
        function release() { box.release() }
        // A long name ("Tipo de código de barras") takes a second line rather than the menu's room.
        Label {
            id: name
            wrapMode: Text.Wrap
            Layout.preferredWidth: 110
        }
        ChoiceBox {
            id: box
            Accessible.name: name.text
            implicitContentWidthPolicy: ComboBox.WidestText
            onActivated: (index) => choice.activated(index)
            Keys.onReturnPressed: (event) => {
                event.accepted = !box.down
                if (event.accepted)
                    choice.submitted()
            }
            Layout.fillWidth: true
        }
    }

    // A row of the table: its four cells in columns of fixed widths.
    component TableRow: Row {
        id: tableRow
        required property var cells
        property bool heading: false
        spacing: 12
        Label {
            width: 170
            text: tableRow.cells[0]
            font.bold: tableRow.heading
            elide: Text.ElideRight
        }
        Label {
            width: Math.max(120, tableRow.width - 170 - 80 - 120 - 3 * tableRow.spacing)
            text: tableRow.cells[1]
            font.bold: tableRow.heading
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Label {
            width: 80
            text: tableRow.cells[2]
            font.bold: tableRow.heading
        }
        Label {
            width: 120
            text: tableRow.cells[3]
            font.bold: tableRow.heading
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        // Return in any field imports; the first-row field has read its number by then.
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()

        GroupBox {
            title: qsTr("Reading")
            Layout.fillWidth: true
            GridLayout {
                anchors.fill: parent
                columns: 2
                columnSpacing: 16
                Choice {
                    id: worksheetChoice
                    visible: form.workbook
                    label: qsTr("Worksheet")
                    menuName: "worksheet"
                    model: form.worksheets
                    currentIndex: form.worksheet
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.worksheet = index
                }
                Choice {
                    id: encodingChoice
                    visible: !form.workbook
                    label: qsTr("Encoding")
                    menuName: "encoding"
                    model: form.encodings
                    currentIndex: form.encoding
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.encoding = index
                }
                Choice {
                    id: separatorChoice
                    visible: !form.workbook
                    label: qsTr("Separator")
                    menuName: "separator"
                    model: form.separators
                    currentIndex: form.separator
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.separator = index
                }
                RowLayout {
                    Label {
                        text: qsTr("First row")
                        Layout.preferredWidth: 110
                    }
                    SpinBox {
                        id: firstRowField
                        objectName: "firstRow"
                        from: 0
                        to: 1048576
                        editable: true
                        value: form.firstRow
                        textFromValue: (value) => value === 0 ? qsTr("Automatic") : String(value)
                        valueFromText: (text) => text === qsTr("Automatic") ? 0 : (parseInt(text) || 0)
                        onValueModified: form.firstRow = value
                        // The field reads what was typed only when Return is let go, after the
                        // list would have been imported: it is read here first.
                        Keys.onReturnPressed: {
                            const typed = (firstRowField.contentItem as TextInput).text
                            form.firstRow = firstRowField.valueFromText(typed, firstRowField.locale)
                            dialog.accept()
                        }
                        // A spin box tells a screen reader its number (0), not "Automatic" as
                        // shown: the shown text is what it reads, from the field inside.
                        Accessible.ignored: true
                        contentItem: TextInput {
                            z: 2
                            text: firstRowField.displayText
                            font: firstRowField.font
                            color: firstRowField.palette.text
                            selectionColor: firstRowField.palette.highlight
                            selectedTextColor: firstRowField.palette.highlightedText
                            horizontalAlignment: Qt.AlignHCenter
                            verticalAlignment: Qt.AlignVCenter
                            readOnly: !firstRowField.editable
                            validator: firstRowField.validator
                            inputMethodHints: firstRowField.inputMethodHints
                            Accessible.role: Accessible.EditableText
                            Accessible.name: qsTr("First row")
                        }
                        Layout.fillWidth: true
                    }
                }
            }
        }

        GroupBox {
            title: qsTr("Columns")
            Layout.fillWidth: true
            GridLayout {
                anchors.fill: parent
                columns: 2
                columnSpacing: 16
                Choice {
                    id: codeChoice
                    label: qsTr("Code")
                    menuName: "codeColumn"
                    model: form.codeColumnNames
                    currentIndex: form.codeColumn - 1
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.codeColumn = index + 1
                }
                Choice {
                    id: textChoice
                    label: qsTr("Text")
                    menuName: "textColumn"
                    model: form.columnNames
                    currentIndex: form.textColumn
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.textColumn = index
                }
                Choice {
                    id: quantityChoice
                    label: qsTr("Quantity")
                    menuName: "quantityColumn"
                    model: form.columnNames
                    currentIndex: form.quantityColumn
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.quantityColumn = index
                }
                Choice {
                    id: typeChoice
                    label: qsTr("Barcode type")
                    menuName: "typeColumn"
                    model: form.columnNames
                    currentIndex: form.typeColumn
                    onSubmitted: dialog.accept()
                    onActivated: (index) => form.typeColumn = index
                }
            }
        }

        GroupBox {
            title: qsTr("The first rows, as they will be read")
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                anchors.fill: parent
                Label {
                    objectName: "lines"
                    text: form.lines
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 4
                    Layout.fillWidth: true
                }
                TableRow {
                    cells: [qsTr("Code"), qsTr("Text"), qsTr("Quantity"), qsTr("Type")]
                    heading: true
                    Layout.fillWidth: true
                }
                ListView {
                    id: table
                    objectName: "rows"
                    model: form.rows
                    interactive: false
                    clip: true
                    implicitHeight: contentHeight
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    delegate: TableRow {
                        required property int index
                        required property var modelData
                        objectName: "row" + index
                        width: ListView.view.width
                        cells: modelData
                    }
                }
                Label {
                    visible: form.rows.length === 0
                    text: qsTr("No codes were found with these choices.")
                    color: palette.placeholderText
                }
                Label {
                    objectName: "notes"
                    visible: text !== ""
                    text: form.notes
                    font.pointSize: Theme.footnoteSize
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }


    footer: DialogButtonBox {
        Button {
            objectName: "cancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: Dialog.RejectRole
        }
        ProminentButton {
            objectName: "importList"
            text: qsTr("Import")
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }
    onAccepted: dialog.imported(form.importList(), dialog.first)
    // Made for each list, so that every preview starts from the reading worked out.
    onClosed: {
        for (const choice of [worksheetChoice, encodingChoice, separatorChoice, codeChoice, textChoice, quantityChoice, typeChoice])
            choice.release()
        dialog.destroy()
    }
}
