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

    text: symbology >= 0 ? BarcodeTypes.names[symbology] : qsTr("%1 (sheet)").arg(sheetName)
    // Heard by what it chooses, with the chosen type after it. (Qt's button keeps the role of a
    // push button whatever it is given.)
    Accessible.name: qsTr("Barcode type")
    Accessible.description: text
    icon.source: "qrc:/qt/qml/Quillmark/icons/pulldown.svg"
    icon.width: 12
    icon.height: 12
    // The arrow after the title, where a pull-down shows it: the button's own layout reversed,
    // in either direction of writing.
    LayoutMirroring.enabled: !Theme.mirrored
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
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
