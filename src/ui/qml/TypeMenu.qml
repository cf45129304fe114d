// The barcode type of one row as a pull-down menu: its title names the row's own type, or the
// sheet's type followed by " (sheet)"; its items are plain commands without a check mark.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

Button {
    id: typeMenu

    // The row's own type as a menu index, -1 when it follows the sheet.
    required property int symbology
    required property int sheetType

    signal chosen(int symbology)

    readonly property string sheetName: BarcodeTypes.names[sheetType]

    text: symbology >= 0 ? BarcodeTypes.names[symbology] : sheetTitle
    readonly property string sheetTitle: qsTr("%1 (sheet)").arg(sheetName)
    // Heard by what it chooses, with the chosen type after it. (Qt's button keeps the role of a
    // push button whatever it is given.)
    Accessible.name: qsTr("Barcode type")
    Accessible.description: text
    // As wide as its widest title, whatever it says now, so that the fields beside it line up
    // from row to row; the title on the left, the arrow at the right edge, as a pull-down has them.
    readonly property real widest: {
        let text = metrics.advanceWidth(sheetTitle)
        for (const name of BarcodeTypes.names)
            text = Math.max(text, metrics.advanceWidth(name))
        return Math.ceil(text) + 1 + spacing + arrowSize + leftPadding + rightPadding
    }
    readonly property int arrowSize: 12
    Layout.minimumWidth: widest
    Layout.maximumWidth: widest

    FontMetrics {
        id: metrics
        font: typeMenu.font
    }

    contentItem: Item {
        implicitHeight: Math.max(Math.ceil(metrics.height), typeMenu.arrowSize)
        Label {
            objectName: "title"
            // At the start, so that a mirrored layout puts it opposite the arrow.
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: typeMenu.text
            font: typeMenu.font
            color: typeMenu.palette.buttonText
        }
        Image {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/qt/qml/Quillmark/icons/pulldown.svg"
            sourceSize.width: typeMenu.arrowSize
            sourceSize.height: typeMenu.arrowSize
            width: typeMenu.arrowSize
            height: typeMenu.arrowSize
        }
    }
    onClicked: menu.open()

    // After "Same as the sheet": the type of this index.
    function addItem(index, item) {
        menu.insertItem(index + 1, item)
        item.triggered.connect(() => typeMenu.chosen(index))
    }

    Menu {
        id: menu
        y: typeMenu.height

        MenuItem {
            text: qsTr("Same as the sheet (%1)").arg(typeMenu.sheetName)
            onTriggered: typeMenu.chosen(-1)
        }
        // One item per type after the first; each says which it is when triggered.
        Instantiator {
            model: BarcodeTypes.names
            delegate: MenuItem {
                required property string modelData
                text: modelData
            }
            onObjectAdded: (index, object) => typeMenu.addItem(index, object)
        }
    }
}
