// A stepper: two small buttons that move a whole number down and up by a step within a range.
// The number itself is shown by the title beside it or by a field next to it.
import QtQuick
import QtQuick.Controls

Row {
    id: stepper

    property int value
    property int from: 0
    property int to: 99
    property int stepSize: 1
    // What the number is, for screen readers; not shown.
    property string title

    // The user stepped; the new value is already held within the range.
    signal stepped(int value)

    function step(by) {
        const next = Math.min(Math.max(value + by * stepSize, from), to)
        if (next !== value)
            stepped(next)
    }

    Accessible.role: Accessible.SpinBox
    Accessible.name: title

    Button {
        text: "\u2212"
        enabled: stepper.value > stepper.from
        autoRepeat: true
        padding: 2
        implicitWidth: 22
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTr("%1: less").arg(stepper.title)
        onClicked: stepper.step(-1)
    }
    Button {
        text: "+"
        enabled: stepper.value < stepper.to
        autoRepeat: true
        padding: 2
        implicitWidth: 22
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTr("%1: more").arg(stepper.title)
        onClicked: stepper.step(1)
    }
}
