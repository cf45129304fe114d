// The numbered-series dialogue: a prefix, a number that counts up with zeros in front, a suffix,
// the text, copies and type of every label, a preview of the codes with the problem of the
// first one, and "Add N", which appends the whole series in one change of the document.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

Dialog {
    id: dialog

    // The application's store (the context property `store`), under a name that the `store`
    // property of the form does not hide.
    readonly property QtObject documentStore: store
    // The document's type when the dialogue opens.
    property int sheetType

    // Rows were added.
    signal added(int count)

    title: "Numbered series"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    width: Math.max(460, implicitWidth)
    height: Math.max(560, implicitHeight)
    closePolicy: Popup.CloseOnEscape

    SeriesForm {
        id: form
        store: dialog.documentStore
        sheetType: dialog.sheetType
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        GroupBox {
            title: "Code"
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                TextField {
                    objectName: "prefix"
                    placeholderText: "Before the number"
                    text: form.prefix
                    onTextEdited: form.prefix = text
                    Layout.fillWidth: true
                }
                StepperRow {
                    objectName: "start"
                    title: "First number: " + form.start
                    value: form.start
                    to: 999999999
                    onStepped: (value) => form.start = value
                }
                StepperRow {
                    objectName: "count"
                    title: "How many: " + form.count
                    value: form.count
                    from: 1
                    to: 10000
                    onStepped: (value) => form.count = value
                }
                StepperRow {
                    objectName: "step"
                    title: "Count up by: " + form.step
                    value: form.step
                    from: 1
                    to: 1000
                    onStepped: (value) => form.step = value
                }
                StepperRow {
                    objectName: "digits"
                    title: "Digits (zeros in front): " + form.digits
                    value: form.digits
                    to: 12
                    onStepped: (value) => form.digits = value
                }
                TextField {
                    objectName: "suffix"
                    placeholderText: "After the number"
                    text: form.suffix
                    onTextEdited: form.suffix = text
                    Layout.fillWidth: true
                }
            }
        }

        GroupBox {
            title: "Each label"
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                TextField {
                    objectName: "text"
                    placeholderText: "Text on the label (optional)"
                    text: form.text
                    onTextEdited: form.text = text
                    Layout.fillWidth: true
                }
                StepperRow {
                    objectName: "quantity"
                    title: "Copies of each: " + form.quantity
                    value: form.quantity
                    from: 1
                    to: 1000
                    onStepped: (value) => form.quantity = value
                }
                RowLayout {
                    Label {
                        text: "Barcode type"
                        Layout.fillWidth: true
                    }
                    ComboBox {
                        objectName: "type"
                        model: ["Same as the sheet (" + BarcodeTypes.names[dialog.sheetType] + ")"].concat(BarcodeTypes.names)
                        currentIndex: form.type + 1
                        implicitContentWidthPolicy: ComboBox.WidestText
                        onActivated: (index) => form.type = index - 1
                        Accessible.name: "Barcode type"
                    }
                }
            }
        }

        GroupBox {
            title: "Preview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                anchors.fill: parent
                Label {
                    objectName: "preview"
                    text: form.preview
                    font.family: "monospace"
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "problem"
                    visible: form.problem !== ""
                    text: form.problem
                    color: "#d70015"
                    font.pointSize: Math.max(7, Qt.application.font.pointSize - 1)
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cancel"
            text: "Cancel"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "add"
            text: "Add " + form.count
            highlighted: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: dialog.added(form.add())
}
