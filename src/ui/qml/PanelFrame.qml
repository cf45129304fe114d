// The panel of a dialogue or drop-down inside the window: framed, with a soft shadow under it.
// The shadow is rings of falling strength, which every renderer draws (the software renderer
// has no shader effects).
import QtQuick

Item {
    id: frame

    // How far the shadow reaches beyond the panel.
    readonly property int shadowSize: 10
    readonly property alias panel: panel

    Repeater {
        model: frame.shadowSize
        Rectangle {
            required property int index
            // Lower than the panel, as the light falls from above.
            x: -index
            y: -index + 3
            width: parent.width + 2 * index
            height: parent.height + 2 * index
            radius: 4 + index
            color: Qt.rgba(0, 0, 0, 0.04)
        }
    }
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 4
        color: palette.window
        border.color: palette.dark
    }
}
