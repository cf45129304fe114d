// A number field: typed freely (readable text is written at once, anything else is replaced by
// the number in force when the user leaves the field or presses Return), and moved by one with
// the Up and Down keys or the mouse wheel, within its range.
import QtQuick
import QtQuick.Controls
import Quillmark

EditField {
    id: input

    required property real value
    property int kind: NumberField.Whole
    property real from: 0
    property real to: 999999999

    signal commit(real value)

    text: logic.typed
    horizontalAlignment: TextInput.AlignRight
    onTextEdited: logic.typed = text
    onAccepted: logic.leave()
    onActiveFocusChanged: if (!activeFocus) logic.leave()
    Keys.onUpPressed: logic.step(1)
    Keys.onDownPressed: logic.step(-1)

    NumberField {
        id: logic
        kind: input.kind
        minimum: input.from
        maximum: input.to
        value: input.value
        onCommit: (value) => input.commit(value)
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => {
            if (event.angleDelta.y !== 0)
                logic.step(event.angleDelta.y > 0 ? 1 : -1)
        }
    }
}
