// While the store checks rows in the background: a small busy indicator and "Checking labels…".
// Otherwise nothing, and no space taken.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

RowLayout {
    id: line

    required property bool checking

    visible: checking
    spacing: 6

    BusyIndicator {
        running: line.visible
        Layout.preferredWidth: 18
        Layout.preferredHeight: 18
        padding: 0
    }
    Label {
        text: qsTr("Checking labels…")
        font.pointSize: Theme.footnoteSize
    }
}
