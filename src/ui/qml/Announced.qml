// Fills a message label so that a screen reader reads the message out when it appears and
// when it changes. A label of Qt's keeps the role of static text whatever it is given, so the
// message is spoken through this item, and the label itself is left out of the tree.
//
// A screen reader reads a notification out as it shows, and drops it when it shows among the
// many events of the change that brought it (the rows of an imported list): so the item shows
// itself a moment after its message appears or changes.
//
// What is spoken may say more than the message (which row it belongs to); it is read out again
// only when the message itself changes, not when that context does (rows renumbered).
import QtQuick

Item {
    id: announced

    required property string message
    property string spoken: message

    anchors.fill: parent
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: spoken

    function showLater() {
        visible = false
        later.restart()
    }
    onMessageChanged: showLater()
    Component.onCompleted: showLater()

    Timer {
        id: later
        interval: 500
        onTriggered: announced.visible = true
    }
}
