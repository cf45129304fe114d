// The message of the last failed save, in red with a warning sign, until a save works again.
// Otherwise nothing, and no space taken.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

RowLayout {
    id: banner

    required property string message

    visible: message.length > 0
    spacing: 4

    Image {
        source: "qrc:/qt/qml/Quillmark/icons/warning.svg"
        sourceSize.width: 14
        sourceSize.height: 14
        Layout.alignment: Qt.AlignTop
    }
    Label {
        text: banner.message
        Accessible.ignored: true
        Announced {
            message: parent.text
        }
        color: Theme.errorColor
        wrapMode: Text.Wrap
        font.pointSize: Theme.footnoteSize
        Layout.fillWidth: true
    }
}
