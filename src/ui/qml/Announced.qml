// Fills a message label so that a screen reader reads the message out when it appears and
// when it changes. A label of Qt's keeps the role of static text whatever it is given, so the
// message is spoken through this item, and the label itself is left out of the tree.
import QtQuick

Item {
    required property string message

    anchors.fill: parent
    Accessible.role: Accessible.Notification
    Accessible.name: message
}
