// The Sheet tab: the default barcode type, the two print options, the label sheet, the custom
// sheet's sizes with the sheet's problem, the label at which printing starts, and the printer's
// resolution.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

ScrollView {
    id: tab

    // The list whose sheet the tab edits.
    required property Store store

    implicitWidth: 540
    implicitHeight: 600
    contentWidth: availableWidth

    SheetForm {
        id: form
        store: tab.store
    }
    Connections {
        target: tab.store
        // Quitting: a field being edited lets go, so that its value is the one saved.
        function onFinishEditing() { focusSink.forceActiveFocus() }
    }

    Item {
        id: focusSink
    }

    ColumnLayout {
        width: tab.availableWidth
        spacing: 12

        GroupBox {
            objectName: "saveProblem"
            visible: tab.store.saveError !== ""
            Layout.fillWidth: true
            Layout.topMargin: 4
            SaveProblem {
                anchors.fill: parent
                message: tab.store.saveError
            }
        }

        GroupBox {
            title: qsTr("Barcode")
            Layout.fillWidth: true
            Layout.topMargin: 4
            ColumnLayout {
                anchors.fill: parent
                spacing: 8
                RowLayout {
                    Label {
                        text: qsTr("Barcode type for the sheet")
                        Layout.fillWidth: true
                    }
                    ChoiceBox {
                        objectName: "sheetType"
                        model: BarcodeTypes.names
                        currentIndex: form.symbology
                        onActivated: (index) => form.symbology = index
                        Accessible.name: qsTr("Barcode type for the sheet")
                        implicitContentWidthPolicy: ComboBox.WidestText
                    }
                }
                Label {
                    objectName: "typeHelp"
                    text: form.typeHelp
                    font.pointSize: Theme.footnoteSize
                    wrapMode: Text.Wrap
                    maximumLineCount: 5
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                CheckBox {
                    objectName: "showText"
                    text: qsTr("Print the text line under the code")
                    checked: form.showText
                    onToggled: form.showText = checked
                }
                CheckBox {
                    objectName: "borders"
                    text: qsTr("Print a border round each label (cut lines)")
                    checked: form.borders
                    onToggled: form.borders = checked
                }
            }
        }

        GroupBox {
            title: qsTr("Label sheet")
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                spacing: 8
                RowLayout {
                    Label {
                        text: qsTr("Sheet")
                        Layout.fillWidth: true
                    }
                    SheetPicker {
                        objectName: "sheet"
                        sheetForm: form
                    }
                }

                ColumnLayout {
                    objectName: "customFields"
                    visible: form.custom
                    spacing: 4
                    Layout.fillWidth: true
                    MMField {
                        title: qsTr("Page width (mm)")
                        value: form.pageWidth
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.PageWidth, value)
                    }
                    MMField {
                        title: qsTr("Page height (mm)")
                        value: form.pageHeight
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.PageHeight, value)
                    }
                    CountField {
                        title: qsTr("Columns")
                        value: form.columns
                        history: tab.store.history
                        onCommit: (value) => form.columns = value
                    }
                    CountField {
                        title: qsTr("Rows")
                        value: form.rows
                        history: tab.store.history
                        onCommit: (value) => form.rows = value
                    }
                    MMField {
                        title: qsTr("Label width (mm)")
                        value: form.labelWidth
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.LabelWidth, value)
                    }
                    MMField {
                        title: qsTr("Label height (mm)")
                        value: form.labelHeight
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.LabelHeight, value)
                    }
                    MMField {
                        title: qsTr("Top margin (mm)")
                        value: form.top
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.Top, value)
                    }
                    MMField {
                        title: qsTr("Left margin (mm)")
                        value: form.left
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.Left, value)
                    }
                    MMField {
                        title: qsTr("Gap across (mm)")
                        value: form.gapX
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.GapX, value)
                    }
                    MMField {
                        title: qsTr("Gap down (mm)")
                        value: form.gapY
                        history: tab.store.history
                        onCommit: (value) => form.setLength(SheetForm.GapY, value)
                    }
                }

                Label {
                    objectName: "problem"
                    visible: form.problem !== ""
                    text: form.problem
                    Accessible.ignored: true
                    Announced {
                        message: parent.text
                    }
                    color: Theme.errorColor
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                StepperRow {
                    objectName: "start"
                    title: form.startTitle
                    value: form.start
                    from: 1
                    to: form.perSheet
                    onStepped: (value) => form.start = value
                }
                Label {
                    objectName: "startHelp"
                    text: qsTr("Use this to finish a sheet that is partly used: label 1 is top left, counting across.")
                    font.pointSize: Theme.footnoteSize
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }

        GroupBox {
            title: qsTr("Printer")
            Layout.fillWidth: true
            PrinterResolution {
                anchors.fill: parent
                sheetForm: form
            }
        }
    }
}
