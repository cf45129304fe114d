// The quantity of a row: "x", a field the user types into freely, and a stepper from 1 to the
// most a row may ask for.
// The text and the quantity follow each other by the rules of NumberField.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

RowLayout {
    id: quantityField

    required property int quantity
    // The most labels a row may ask for (the rows model's maxQuantity).
    required property int maxQuantity
    // The document's history, which the field's Undo and Redo take back.
    required property UndoHistory history
    // This field's focus identity and the list's shared one ("" for none).
    required property string fieldID
    property string focusField

    // The text field, for the line's context menu.
    readonly property Item textInput: input

    signal quantityEdited(int quantity)
    signal pasteRowsRequested()

    spacing: 4
    Layout.fillWidth: false

    Label {
        text: qsTr("x")
        Accessible.ignored: true
    }
    NumberInput {
        id: input
        objectName: "quantity"
        fieldID: quantityField.fieldID
        onPasteRows: quantityField.pasteRowsRequested()
        kind: NumberField.Quantity
        value: quantityField.quantity
        history: quantityField.history
        from: 1
        to: quantityField.maxQuantity
        placeholderText: qsTr("Quantity")
        Layout.preferredWidth: 58
        Accessible.name: qsTr("Quantity")
        onCommit: (value) => quantityField.quantityEdited(value)
        Component.onCompleted: if (quantityField.focusField === quantityField.fieldID) forceActiveFocus()
    }
    Stepper {
        title: qsTr("Quantity")
        // The field beside it is already "Quantity".
        Accessible.name: qsTr("Step the quantity")
        value: quantityField.quantity
        from: 1
        to: quantityField.maxQuantity
        onStepped: (value) => quantityField.quantityEdited(value)
    }
}
