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
    // The document's history, which the field's Undo and Redo take back.
    required property UndoHistory history
    property int kind: NumberField.Whole
    signal commit(real value)

    Layout.fillWidth: true

    Label {
        text: row.title
        Layout.fillWidth: true
    }
    NumberInput {
        objectName: row.title
        kind: row.kind
        value: row.value
        history: row.history
        placeholderText: row.title
        Layout.preferredWidth: 90
        Layout.maximumWidth: 90
        Accessible.name: row.title
        onCommit: (value) => row.commit(value)
    }
}
