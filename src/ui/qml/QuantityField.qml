// The quantity of a row: "x", a field the user types into freely, and a stepper from 1 to 1000.
// The text and the quantity follow each other by the rules of NumberField.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

RowLayout {
    id: quantityField

    required property int quantity
    // This field's focus identity and the list's shared one ("" for none).
    required property string fieldID
    property string focusField

    signal quantityEdited(int quantity)

    spacing: 4
    Layout.fillWidth: false

    NumberField {
        id: logic
        kind: NumberField.Quantity
        value: quantityField.quantity
        onCommit: (value) => quantityField.quantityEdited(value)
    }

    Label {
        text: "x"
    }
    TextField {
        id: input
        objectName: "quantity"
        readonly property string fieldID: quantityField.fieldID
        placeholderText: "Quantity"
        text: logic.typed
        horizontalAlignment: TextInput.AlignRight
        Layout.preferredWidth: 58
        Accessible.name: "Quantity"
        onTextEdited: logic.typed = text
        onAccepted: logic.leave()
        onActiveFocusChanged: if (!activeFocus) logic.leave()
        Component.onCompleted: if (quantityField.focusField === quantityField.fieldID) forceActiveFocus()
    }
    Stepper {
        title: "Quantity"
        value: quantityField.quantity
        from: 1
        to: 1000
        onStepped: (value) => quantityField.quantityEdited(value)
    }
}
