// A dialogue inside the window that looks like one: a framed panel with a shadow, its title as
// a heading, over the window dimmed behind it while it waits for an answer.
import QtQuick
import QtQuick.Controls
import Quillmark

Dialog {
    id: dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 14
    topPadding: 8

    background: PanelFrame {}

    header: Label {
        text: dialog.title
        visible: dialog.title !== ""
        elide: Label.ElideRight
        font.bold: true
        font.pointSize: Theme.bodySize * 1.1
        leftPadding: dialog.leftPadding
        rightPadding: dialog.rightPadding
        topPadding: 12
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)
    }
}
