// The barcode type of one row as a pull-down menu: its title names the row's own type, or the
// sheet's type followed by " (sheet)"; its items are plain commands without a check mark.
//
// A combo box drawn as a button, so that a screen reader hears a combo box called "Barcode type"
// with the type after it (Qt's button keeps the role of a push button whatever it is given).
// Space, Return and Alt+Down open the menu; Up and Down choose the type before or after.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Fusion.impl
import QtQuick.Layouts
import Quillmark

ComboBox {
    id: typeMenu

    // The row's own type as a menu index, -1 when it follows the sheet.
    required property int symbology
    required property int sheetType

    signal chosen(int symbology)

    readonly property string sheetName: BarcodeTypes.names[sheetType]
    readonly property string sheetTitle: qsTr("%1 (sheet)").arg(sheetName)

    // The items in menu order: the sheet's type, then each type of its own.
    model: [qsTr("Same as the sheet (%1)").arg(sheetName), ...BarcodeTypes.names]
    currentIndex: symbology + 1
    displayText: symbology >= 0 ? BarcodeTypes.names[symbology] : sheetTitle
    onActivated: (index) => chosen(index - 1)

    Accessible.name: qsTr("Barcode type")
    Accessible.description: displayText

    // A button's measures and looks: not drawn pressed while its menu is open.
    padding: 4
    spacing: 6
    down: pressed
    indicator: null
    background: ButtonPanel {
        implicitWidth: 80
        implicitHeight: 24
        control: typeMenu
        highlighted: false
    }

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
            text: typeMenu.displayText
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

    Keys.onPressed: (event) => {
        const opens = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
            || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))
        if (opens && !popup.visible) {
            popup.open()
            event.accepted = true
        }
    }

    // After "Same as the sheet": the type of this index.
    function addItem(index, item) {
        (popup as Menu).insertItem(index + 1, item)
        item.triggered.connect(() => typeMenu.chosen(index))
    }

    // Made when it first opens, not with every row of a long list.
    popup: Menu {
        y: typeMenu.height

        MenuItem {
            text: typeMenu.model[0]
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
