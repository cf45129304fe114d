// A number of the numbered-series dialogue: its title, a number field (typed, Up and Down keys,
// the wheel) and a stepper beside it, both within the number's range.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

RowLayout {
    id: row

    required property string title
    required property int value
    property int from: 0
    property int to: 99

    signal edited(int value)

    Layout.fillWidth: true

    // The field and the stepper carry the title as their name; a screen reader would read the
    // label once more, as text of the dialogue of its own.
    Label {
        objectName: "title"
        text: row.title
        Accessible.ignored: true
        Layout.fillWidth: true
    }
    NumberInput {
        objectName: "field"
        value: row.value
        from: row.from
        to: row.to
        placeholderText: row.title
        Accessible.name: row.title
        Layout.preferredWidth: 110
        onCommit: (value) => row.edited(value)
    }
    Stepper {
        // Its buttons are named after the number ("First number: more"), without the colon
        // that ends the title as a label.
        title: row.title.replace(/\s*:$/, "")
        value: row.value
        from: row.from
        to: row.to
        onStepped: (value) => row.edited(value)
    }
}
