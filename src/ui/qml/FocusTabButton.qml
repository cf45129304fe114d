// A tab button that shows when it has the keyboard focus, as the other controls do.
import QtQuick
import QtQuick.Controls

TabButton {
    id: button

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.color: button.palette.highlight
        border.width: 1
        radius: 2
        visible: button.visualFocus
    }
}
