// A menu item that shows its action's shortcut at its end, as desktop menus do.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

MenuItem {
    id: item

    // A screen reader says the title without its mnemonic marker.
    Accessible.name: text.replace(/&(.)/g, "$1")

    contentItem: Content {
        menuItem: item
    }

    // The title at the start and the shortcut at the end.
    component Content: Item {
        id: content
        required property MenuItem menuItem
        implicitWidth: label.implicitWidth + 32 + keys.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, keys.implicitHeight)

        IconLabel {
            id: label
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: content.menuItem.text
            font: content.menuItem.font
            color: keys.color
            alignment: Qt.AlignLeft
        }
        Label {
            id: keys
            objectName: "shortcut"
            Accessible.ignored: text === ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: content.menuItem.action && typeof content.menuItem.action.shortcut === "string"
                  ? content.menuItem.action.shortcut : ""
            color: content.menuItem.down || content.menuItem.highlighted ? content.menuItem.palette.highlightedText
                   : content.menuItem.enabled ? content.menuItem.palette.text : content.menuItem.palette.mid
        }
    }
}
