// A form line with a title that shows the number, and a stepper at its end.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

RowLayout {
    id: row

    required property string title
    required property int value
    property int from: 0
    property int to: 99

    signal stepped(int value)

    Layout.fillWidth: true

    Label {
        objectName: "title"
        text: row.title
        Layout.fillWidth: true
    }
    Stepper {
        title: row.title
        value: row.value
        from: row.from
        to: row.to
        onStepped: (value) => row.stepped(value)
    }
}
