// One row of the label list: its code, text, barcode type and quantity, a button that deletes
// it, and under them what the checks found. Every keystroke goes straight into the document.
//
// Focus identities (FieldID) are texts: "code/<row id>", "text/<row id>", "quantity/<row id>".
// The list keeps one of them, or "" for none; a line whose field is named by it when the line
// is made takes the keyboard focus, so focus follows the row, not the line.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

Item {
    id: line

    required property var model
    required property int index
    required property string rowId
    required property string code
    required property string text
    required property int quantity
    required property int symbology
    required property string error
    required property string tooSmall
    required property var notes

    // The document's history, which the fields' Undo and Redo take back.
    required property UndoHistory history
    // The document's barcode type, and the list's shared focus identity.
    property int sheetType
    // The most labels a row may ask for.
    property int maxQuantity
    property string focusField

    signal deleteRequested(string rowId)
    signal duplicateRequested(string rowId)
    // A field of the line was given copied rows.
    signal pasteRowsRequested()

    // More characters than a field can show at any width.
    readonly property int shownLength: 1000
    // A field would otherwise cut an imported text at 32767 characters as soon as it is edited.
    readonly property int anyLength: 2147483647

    implicitHeight: lines.implicitHeight + 12
    implicitWidth: lines.implicitWidth

    // The row's type as its picker shows it.
    readonly property string typeName: symbology >= 0 ? BarcodeTypes.names[symbology]
                                                      : qsTr("%1 (sheet)").arg(BarcodeTypes.names[sheetType])
    // No more of a huge text than a person would listen to.
    function spoken(value) {
        return value === "" ? qsTr("empty") : value.slice(0, 200)
    }
    // A finding read out on its own says which row it is about.
    function ofRow(finding) {
        return finding === "" ? "" : qsTr("Row %1: %2").arg(Theme.count(index + 1)).arg(finding)
    }

    // A screen reader hears the row's controls as one group named by the whole row.
    Accessible.role: Accessible.Grouping
    Accessible.name: error !== ""
        ? qsTr("Row %1: code %2, text %3, quantity %4, %5, error: %6")
              .arg(Theme.count(index + 1)).arg(spoken(code)).arg(spoken(text)).arg(Theme.count(quantity)).arg(typeName).arg(error)
        : qsTr("Row %1: code %2, text %3, quantity %4, %5")
              .arg(Theme.count(index + 1)).arg(spoken(code)).arg(spoken(text)).arg(Theme.count(quantity)).arg(typeName)

    // The field of this line under a point of the line, if any.
    function fieldAt(x, y) {
        for (const field of [codeField, textField, quantityField.textInput]) {
            if (field.contains(field.mapFromItem(line, x, y)))
                return field
        }
        return null
    }

    // Right clicks, over the fields: inside a text field they show the field's editing commands
    // with the row's below them, elsewhere the row's menu. Left clicks and typing reach the fields.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        z: 1
        onClicked: (mouse) => {
            const field = line.fieldAt(mouse.x, mouse.y)
            if (field) {
                field.forceActiveFocus(Qt.MouseFocusReason)
                fieldMenu.openFor(field)
            } else {
                contextMenu.popup()
            }
        }
    }

    ColumnLayout {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            EditField {
                id: codeField
                objectName: "code"
                fieldID: "code/" + line.rowId
                onPasteRows: line.pasteRowsRequested()
                placeholderText: qsTr("Code")
                Accessible.name: qsTr("Code")
                Accessible.description: line.error
                history: line.history
                // A field that is not being edited shows the start of its text, and no more of
                // a huge one than fits: laying out megabytes would hold up the whole window.
                text: activeFocus ? line.code : line.code.slice(0, line.shownLength)
                wholeText: line.code.slice(0, line.shownLength)
                maximumLength: line.anyLength
                autoScroll: activeFocus
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                onTextEdited: line.model.code = text
                Component.onCompleted: if (line.focusField === fieldID) forceActiveFocus()
            }
            EditField {
                id: textField
                objectName: "text"
                fieldID: "text/" + line.rowId
                onPasteRows: line.pasteRowsRequested()
                placeholderText: qsTr("Text on the label")
                Accessible.name: qsTr("Text on the label")
                history: line.history
                lineBreaks: true
                text: shown(activeFocus ? line.text : line.text.slice(0, line.shownLength))
                wholeText: line.text.slice(0, line.shownLength)
                maximumLength: line.anyLength
                autoScroll: activeFocus
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                onEdited: (value) => line.model.text = value
                Component.onCompleted: if (line.focusField === fieldID) forceActiveFocus()
            }
            TypeMenu {
                objectName: "type"
                symbology: line.symbology
                sheetType: line.sheetType
                onChosen: (type) => line.model.symbology = type
            }
            QuantityField {
                id: quantityField
                quantity: line.quantity
                maxQuantity: line.maxQuantity
                history: line.history
                fieldID: "quantity/" + line.rowId
                focusField: line.focusField
                onQuantityEdited: (value) => line.model.quantity = value
                onPasteRowsRequested: line.pasteRowsRequested()
            }
            ToolButton {
                objectName: "delete"
                icon.source: "qrc:/qt/qml/Quillmark/icons/trash.svg"
                icon.color: Theme.errorColor
                focusPolicy: Qt.TabFocus
                ToolTip.text: qsTr("Delete this label")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                Accessible.name: qsTr("Delete this label")
                onClicked: line.deleteRequested(line.rowId)
            }
        }

        Label {
            objectName: "error"
            visible: line.error !== ""
            text: line.error
            Accessible.ignored: true
            Announced {
                message: parent.text
                spoken: line.ofRow(message)
            }
            color: Theme.errorColor
            font.pointSize: Theme.footnoteSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "tooSmall"
            visible: line.tooSmall !== ""
            text: line.tooSmall
            Accessible.ignored: true
            Announced {
                message: parent.text
                spoken: line.ofRow(message)
            }
            color: Theme.errorColor
            font.pointSize: Theme.footnoteSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Repeater {
            model: line.notes
            Label {
                required property string modelData
                objectName: "note"
                text: modelData
                Accessible.ignored: true
                Announced {
                    message: parent.text
                    spoken: line.ofRow(message)
                }
                color: Theme.noteColor
                font.pointSize: Theme.footnoteSize
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(0, 0, 0, 0.12)
    }

    // Items added here, not hidden in the menu: a menu does not shrink or grow with items
    // whose visibility changes, and would cut off the last ones.
    TextMenu {
        id: fieldMenu
        objectName: "fieldMenu"
        MenuSeparator {}
        MenuItem {
            objectName: "menuDuplicate"
            text: qsTr("Duplicate")
            onTriggered: line.duplicateRequested(line.rowId)
        }
        MenuItem {
            objectName: "menuDelete"
            text: qsTr("Delete")
            palette.text: Theme.errorColor
            onTriggered: line.deleteRequested(line.rowId)
        }
    }

    Menu {
        id: contextMenu
        objectName: "rowMenu"
        MenuItem {
            objectName: "rowDuplicate"
            text: qsTr("Duplicate")
            onTriggered: line.duplicateRequested(line.rowId)
        }
        MenuItem {
            objectName: "rowDelete"
            text: qsTr("Delete")
            palette.text: Theme.errorColor
            onTriggered: line.deleteRequested(line.rowId)
        }
    }
}
