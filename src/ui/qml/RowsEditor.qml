// The Labels tab: the commands that make or change many rows at once, the status lines and the
// note of the last import, the list of row lines, and the help text under it. It owns no
// document data: every change is a change of the store's document or a store operation.
//
// `focusField` is the focus identity (FieldID) of the row field that has the keyboard focus,
// "" for none; RowLine describes its form.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

Item {
    id: editor

    // The list that the tab edits.
    required property Store store
    // The outcome of the last import or numbered series; kept while the view lives. Until the
    // first, where the saved list went when it could not be read.
    property string note: store.setAsideNote
    property string focusField: ""
    // Asks for the list to import: the desktop's file chooser, given by the window.
    property FileChooser chooser: null


    // Takes the keyboard focus away from the rows, so that no field of a row that goes keeps it.
    function clearFocus() {
        focusField = ""
        focusSink.forceActiveFocus()
    }

    // Deletes rows by id, on the next turn of the event loop, in one change of the document.
    function deleteRows(ids) {
        clearFocus()
        commands.removeLater(ids)
    }

    // Files named when the program was started, as full paths.
    function importFiles(paths) {
        const first = rows.count
        note = commands.importFiles(paths)
        showAdded(first)
    }

    // The row field an item is, by identity; empty for any other item.
    function fieldIDOf(item) {
        return item && item.fieldID !== undefined ? item.fieldID : ""
    }

    // Asks for a list (a workbook or a CSV file), previews it and adds its rows.
    function chooseFile() {
        commands.chooseFile()
    }

    // The preview of a list, which imports it; a file that is no list only says so.
    function previewImport(path) {
        const dialog = importDialog.createObject(editor, {store: editor.store, path: path, first: rows.count}) as ImportDialog
        if (dialog.refusal !== "") {
            editor.note = dialog.refusal
            dialog.destroy()
            return
        }
        dialog.imported.connect((note, first) => {
            editor.note = note
            editor.showAdded(first)
        })
        dialog.open()
    }
    Component {
        id: importDialog
        ImportDialog {
            objectName: "importDialog"
        }
    }

    // The rows of the clipboard's text, added as an import adds them.
    function pasteRows() {
        const first = rows.count
        const pasted = commands.pasteRows()
        if (pasted !== "")
            note = pasted
        showAdded(first)
    }

    // Rows were added at the end from this position on: the first of them comes into sight.
    function showAdded(first) {
        if (rows.count > first)
            list.positionViewAtIndex(first, ListView.Beginning)
    }

    implicitWidth: 540
    implicitHeight: 600

    RowsModel {
        id: rows
        store: editor.store
    }
    // What was added describes the list only until it changes again (an Undo, an edit); where an
    // unreadable list was set aside stays true. An empty note is left alone: the list read at start
    // changes before the note saying where an unreadable one went is bound, and must not unbind it.
    Connections {
        target: editor.store
        function onDocChanged() {
            if (editor.note !== "" && editor.note !== editor.store.setAsideNote)
                editor.note = ""
        }
    }
    RowsCommands {
        id: commands
        store: editor.store
        chooser: editor.chooser
        // After the file chooser has closed, which has the window blocked until then.
        onChosen: (path) => Qt.callLater(editor.previewImport, path)
    }
    Connections {
        target: editor.store
        // Quitting: a field being edited lets go, so that its value is the one saved.
        function onFinishEditing() { editor.clearFocus() }
    }

    Item {
        id: focusSink
    }

    // The row field that has the keyboard focus, by identity. While the list itself holds the
    // focus, the line of that field was taken away (scrolled out of view or rebuilt), and the
    // line made for the row again takes it back.
    Connections {
        target: editor.Window.window
        function onActiveFocusItemChanged() {
            const item = editor.Window.window.activeFocusItem
            if (item !== list)
                editor.focusField = editor.fieldIDOf(item)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 10

        // The six commands: in one row when that fits the tab, otherwise in two.
        GridLayout {
            id: commandRows
            // The width of the one-row layout, its spacer shrunk to nothing.
            readonly property real oneRowWidth: addButton.implicitWidth + importButton.implicitWidth
                                                + moreButton.implicitWidth + sampleButton.implicitWidth
                                                + clearButton.implicitWidth + 4 * 6
            readonly property bool oneRow: oneRowWidth <= width
            columns: oneRow ? 2 : 1
            rowSpacing: 8
            columnSpacing: 6
            Layout.fillWidth: true

            RowLayout {
                spacing: commandRows.oneRow ? 6 : 16

                Button {
                    id: addButton
                    objectName: "addLabel"
                    text: qsTr("Add a label")
                    icon.source: "qrc:/qt/qml/Quillmark/icons/plus.svg"
                    // The new row shows at the end of the list; the focus stays where it is.
                    onClicked: {
                        commands.addRow()
                        list.positionViewAtEnd()
                    }
                }
                Button {
                    id: importButton
                    objectName: "import"
                    text: qsTr("Import a list")
                    onClicked: editor.chooseFile()
                }
                Button {
                    id: moreButton
                    objectName: "more"
                    text: qsTr("More")
                    icon.source: "qrc:/qt/qml/Quillmark/icons/pulldown.svg"
                    icon.width: 12
                    icon.height: 12
                    LayoutMirroring.enabled: true
                    Layout.minimumWidth: implicitWidth
                    Layout.maximumWidth: implicitWidth
                    onClicked: moreMenu.open()

                    Menu {
                        id: moreMenu
                        y: moreButton.height
                        // As wide as its longest item in every language ("Nummerierte Reihe
                        // hinzufügen…"), which the width it takes on its own cuts off.
                        width: Math.max(implicitWidth, seriesItem.implicitWidth + leftPadding + rightPadding,
                                        sortItem.implicitWidth + leftPadding + rightPadding)
                        MenuItem {
                            id: seriesItem
                            objectName: "series"
                            text: qsTr("Add a numbered series\u2026")
                            onTriggered: editor.addSeries()
                        }
                        MenuItem {
                            id: sortItem
                            objectName: "sort"
                            text: qsTr("Sort by code")
                            enabled: rows.count >= 2
                            onTriggered: commands.sortByCode()
                        }
                    }
                }
            }
            RowLayout {
                spacing: commandRows.oneRow ? 6 : 16
                Layout.fillWidth: true

                // The flexible space of the one-row layout; in two rows it follows the buttons.
                Item {
                    visible: commandRows.oneRow
                    Layout.fillWidth: true
                }
                Button {
                    id: sampleButton
                    objectName: "sampleList"
                    text: qsTr("Sample list")
                    onClicked: rows.count === 0 ? commands.loadSamples() : sampleConfirm.open()
                }
                Button {
                    id: clearButton
                    objectName: "clear"
                    text: qsTr("Clear")
                    enabled: rows.count > 0
                    palette.active.buttonText: Theme.errorColor
                    palette.inactive.buttonText: Theme.errorColor
                    onClicked: clearConfirm.open()
                }
                Item {
                    visible: !commandRows.oneRow
                    Layout.fillWidth: true
                }
            }
        }

        // The status group; each line takes no room when it has nothing to say.
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            visible: editor.store.saveError !== "" || editor.store.checking || editor.note !== ""
            SaveProblem {
                Layout.fillWidth: true
                message: editor.store.saveError
            }
            CheckingLine {
                checking: editor.store.checking
            }
            Label {
                id: noteLine
                objectName: "note"
                visible: editor.note !== ""
                text: editor.note
                Accessible.ignored: true
                Announced {
                    message: parent.text
                }
                font.pointSize: Theme.footnoteSize
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        ListView {
            id: list
            // What every row line takes from the tab; a line reaches it through its view.
            property UndoHistory history: editor.store.history
            property int sheetType: rows.sheetType
            property int maxQuantity: rows.maxQuantity
            property string focusField: editor.focusField
            objectName: "rows"
            model: rows
            clip: true
            reuseItems: false
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false
            currentIndex: -1
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Always shown on a long list, so that its length shows before it is scrolled.
            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            delegate: RowLine {
                width: ListView.view.width - 10
                // The list, which hands on what every line takes from the tab.
                readonly property var rowList: ListView.view
                history: rowList.history
                sheetType: rowList.sheetType
                maxQuantity: rowList.maxQuantity
                focusField: rowList.focusField
                onDeleteRequested: (id) => editor.deleteRows([id])
                onDuplicateRequested: (id) => commands.duplicate(id)
                onPasteRowsRequested: () => editor.pasteRows()
            }

            Label {
                objectName: "empty"
                visible: rows.count === 0
                anchors.centerIn: parent
                width: parent.width - 32
                text: qsTr("No labels yet. Add a label, import a list (CSV) or open the sample list.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pointSize: Theme.bodySize * 1.1
                color: palette.placeholderText
            }
        }

        Label {
            objectName: "help"
            text: qsTr("A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.")
            font.pointSize: Theme.footnoteSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (drop) => {
            if (drop.hasUrls) {
                // One file is previewed as the Import command previews it; several are added at once.
                if (drop.urls.length === 1 && commands.isLocalFile(drop.urls[0])) {
                    editor.previewImport(commands.localPath(drop.urls[0]))
                } else {
                    const first = rows.count
                    editor.note = commands.importDropped(drop.urls)
                    editor.showAdded(first)
                }
                drop.accept(Qt.CopyAction)
            }
        }
    }

    ConfirmDialog {
        id: sampleConfirm
        objectName: "sampleConfirm"
        title: qsTr("Replace your list with the sample list?")
        destructiveText: qsTr("Replace with the sample list")
        message: commands.sampleMessage(rows.count)
        onConfirmed: {
            editor.clearFocus()
            commands.loadSamplesLater()
        }
    }

    ConfirmDialog {
        id: clearConfirm
        objectName: "clearConfirm"
        title: qsTr("Remove all rows?")
        destructiveText: commands.removeAllButton(rows.count)
        message: qsTr("Edit → Undo brings them back.")
        onConfirmed: {
            editor.clearFocus()
            commands.clearLater()
        }
    }

    // Made for each use, so that every series starts from the dialog's first values.
    function addSeries() {
        const dialog = seriesDialog.createObject(editor, {store: editor.store, sheetType: rows.sheetType})
        dialog.added.connect((count) => {
            editor.note = commands.seriesNote(count)
            editor.showAdded(rows.count - count)
        })
        dialog.closed.connect(() => dialog.destroy())
        dialog.open()
    }
    Component {
        id: seriesDialog
        SeriesDialog {
            objectName: "seriesDialog"
        }
    }
}
