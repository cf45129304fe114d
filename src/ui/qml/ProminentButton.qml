// The one button that does what the window is for (Print): filled with the highlight colour.
// Its keyboard focus is a ring round it, so that the fill is never taken for the focus.
import QtQuick
import QtQuick.Controls

Button {
    id: button

    // From the desktop's colours: the button's own would be read while being set.
    palette.active.buttonText: desktopColours.highlightedText
    palette.inactive.buttonText: desktopColours.highlightedText

    SystemPalette {
        id: desktopColours
    }

    background: Rectangle {
        implicitWidth: 80
        implicitHeight: 24
        radius: 3
        color: !button.enabled ? button.palette.button
             : button.down ? Qt.darker(button.palette.highlight, 1.25)
             : button.hovered ? Qt.lighter(button.palette.highlight, 1.12)
             : button.palette.highlight
        border.color: Qt.darker(color, 1.35)

        Rectangle {
            objectName: "focusRing"
            visible: button.visualFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: 5
            color: "transparent"
            border.width: 2
            border.color: button.palette.highlight
        }
    }
}
