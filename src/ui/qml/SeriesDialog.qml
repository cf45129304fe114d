// The numbered-series dialogue: a prefix, a number that counts up with zeros in front, a suffix,
// the text, copies and type of every label, a preview of the codes with the problem of the
// first one, and "Add N", which appends the whole series in one change of the document.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

FramedDialog {
    id: dialog

    // The list the series is added to.
    required property Store store
    // The document's type when the dialogue opens.
    property int sheetType

    // Rows were added.
    signal added(int count)

    title: qsTr("Numbered series")
    width: Math.max(460, implicitWidth)
    height: Math.max(560, implicitHeight)
    closePolicy: Popup.CloseOnEscape

    SeriesForm {
        id: form
        store: dialog.store
        sheetType: dialog.sheetType
    }

    // The Code field has the focus, its text selected, so typing replaces the prefix.
    onOpened: {
        prefixField.forceActiveFocus()
        prefixField.selectAll()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        // Return in any field adds the series; a number field has read its text by then.
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()

        GroupBox {
            title: qsTr("Code")
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                EditField {
                    id: prefixField
                    objectName: "prefix"
                    placeholderText: qsTr("Before the number")
                    Accessible.name: qsTr("Before the number")
                    text: form.prefix
                    onTextEdited: form.prefix = text
                    Layout.fillWidth: true
                }
                SeriesNumber {
                    objectName: "start"
                    title: qsTr("First number:")
                    value: form.start
                    to: 999999999
                    onEdited: (value) => form.start = value
                }
                SeriesNumber {
                    objectName: "count"
                    title: qsTr("How many:")
                    value: form.count
                    from: 1
                    to: 10000
                    onEdited: (value) => form.count = value
                }
                SeriesNumber {
                    objectName: "step"
                    title: qsTr("Count up by:")
                    value: form.step
                    from: 1
                    to: form.maxStep
                    onEdited: (value) => form.step = value
                }
                SeriesNumber {
                    objectName: "digits"
                    title: qsTr("Digits (zeros in front):")
                    value: form.digits
                    to: 12
                    onEdited: (value) => form.digits = value
                }
                EditField {
                    objectName: "suffix"
                    placeholderText: qsTr("After the number")
                    Accessible.name: qsTr("After the number")
                    text: form.suffix
                    onTextEdited: form.suffix = text
                    Layout.fillWidth: true
                }
            }
        }

        GroupBox {
            title: qsTr("Each label")
            Layout.fillWidth: true
            ColumnLayout {
                anchors.fill: parent
                EditField {
                    objectName: "text"
                    placeholderText: qsTr("Text on the label (optional)")
                    Accessible.name: qsTr("Text on the label (optional)")
                    text: form.text
                    onTextEdited: form.text = text
                    Layout.fillWidth: true
                }
                SeriesNumber {
                    objectName: "quantity"
                    title: qsTr("Copies of each:")
                    value: form.quantity
                    from: 1
                    to: form.maxQuantity
                    onEdited: (value) => form.quantity = value
                }
                RowLayout {
                    // Named by the combo box beside it.
                    Label {
                        text: qsTr("Barcode type")
                        Accessible.ignored: true
                        Layout.fillWidth: true
                    }
                    ChoiceBox {
                        id: typeBox
                        objectName: "type"
                        model: [qsTr("Same as the sheet (%1)").arg(BarcodeTypes.names[dialog.sheetType]), ...BarcodeTypes.names]
                        currentIndex: form.type + 1
                        implicitContentWidthPolicy: ComboBox.WidestText
                        onActivated: (index) => form.type = index - 1
                        Accessible.name: qsTr("Barcode type")
                    }
                }
            }
        }

        GroupBox {
            title: qsTr("Preview")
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
                    color: Theme.errorColor
                    font.pointSize: Theme.footnoteSize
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
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: Dialog.RejectRole
        }
        ProminentButton {
            objectName: "add"
            text: qsTr("Add %1").arg(Theme.count(form.count))
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }

    onAccepted: dialog.added(form.add())
    // Destroyed once closed.
    onClosed: typeBox.release()
}
