// A labelled number field of the Sheet tab: the title, and a field at the end of the line that
// the user types into freely. Readable text is written at once; anything else is replaced by
// the value in force when the user leaves the field or presses Return (NumberField's rules).
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

RowLayout {
    id: row

    required property string title
    required property real value
    property int kind: NumberField.Whole
    signal commit(real value)

    Layout.fillWidth: true

    NumberField {
        id: logic
        kind: row.kind
        value: row.value
        onCommit: (value) => row.commit(value)
    }

    Label {
        text: row.title
        Layout.fillWidth: true
    }
    TextField {
        objectName: row.title
        placeholderText: row.title
        text: logic.typed
        horizontalAlignment: TextInput.AlignRight
        Layout.preferredWidth: 90
        Layout.maximumWidth: 90
        Accessible.name: row.title
        onTextEdited: logic.typed = text
        onAccepted: logic.leave()
        onActiveFocusChanged: if (!activeFocus) logic.leave()
    }
}
