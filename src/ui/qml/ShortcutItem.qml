// A menu item that shows its action's shortcut at its end, as desktop menus do.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

MenuItem {
    id: item

    contentItem: Item {
        implicitWidth: label.implicitWidth + 32 + keys.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, keys.implicitHeight)

        IconLabel {
            id: label
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: item.font
            color: keys.color
            alignment: Qt.AlignLeft
        }
        Label {
            id: keys
            objectName: "shortcut"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: item.action && typeof item.action.shortcut === "string" ? item.action.shortcut : ""
            color: item.down || item.highlighted ? item.palette.highlightedText
                   : item.enabled ? item.palette.text : item.palette.mid
        }
    }
}
