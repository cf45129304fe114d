// The Support tab (it holds no settings): a way to ask for a feature, the address for when no mail program opens, and
// the promise that the list stays on this computer.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

ColumnLayout {
    id: panel

    // Where a feature is asked for.
    required property Desktop desktop

    spacing: 0

    GroupBox {
        title: "Quillmark"
        Layout.fillWidth: true
        Layout.topMargin: 4

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10

            Button {
                objectName: "requestFeature"
                text: qsTr("Request a feature")
                onClicked: Qt.openUrlExternally(panel.desktop.featureRequestURL)
            }
            ColumnLayout {
                spacing: 2
                Label {
                    text: qsTr("If no email app opens, write to:")
                    font.pointSize: Theme.footnoteSize
                }
                // Plain text that can be selected and copied.
                TextField {
                    objectName: "supportAddress"
                    Accessible.name: qsTr("Support address")
                    text: panel.desktop.supportAddress
                    readOnly: true
                    selectByMouse: true
                    background: null
                    padding: 0
                }
            }
            Label {
                text: qsTr("Everything stays on this device.")
                font.pointSize: Theme.footnoteSize
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
