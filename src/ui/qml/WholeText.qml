// The whole value of a text field that cuts it off, shown over the window beside the field:
// plain text, wrapped to the window's width. It only shows: clicks where it lies reach the
// window under it, as a popup would not let them.
import QtQuick
import QtQuick.Controls
import Quillmark

Rectangle {
    id: tip

    required property EditField field

    // Where the field is when the text is shown.
    readonly property point place: field.mapToItem(parent, 0, 0)

    objectName: "wholeText"
    parent: Overlay.overlay
    z: 1
    width: Math.min(whole.implicitWidth + 2 * whole.x, parent.width - 16)
    height: whole.implicitHeight + 2 * whole.y
    // Above the field, or under it at the top of the window; never beyond the window's sides.
    x: Math.max(8, Math.min(place.x, parent.width - width - 8))
    y: place.y >= height + 3 ? place.y - height - 3 : place.y + field.height + 3
    color: palette.toolTipBase
    border.color: palette.dark
    radius: 2

    Label {
        id: whole
        x: 6
        y: 4
        width: tip.width - 2 * x
        text: tip.field.wholeText
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        color: palette.toolTipText
    }
}
