// What a right click inside a text field shows: Cut, Copy, Paste and Select All for that field;
// a row's fields add the row's commands where they use it. The field's selection
// is taken when the menu opens and put back before a command acts on it.
import QtQuick
import QtQuick.Controls
import Quillmark

Menu {
    id: menu

    // The field the menu acts on, set when it opens: a TextInput or TextEdit.
    property var field: null

    // The selection when the menu opened: the menu takes the focus, and with it the selection.
    property int selectionStart: 0
    property int selectionEnd: 0

    function openFor(target) {
        field = target
        selectionStart = target.selectionStart
        selectionEnd = target.selectionEnd
        popup()
    }
    function withSelection(action) {
        field.select(selectionStart, selectionEnd)
        action()
    }

    MenuItem {
        objectName: "menuCut"
        text: qsTr("Cut")
        enabled: menu.field !== null && menu.selectionEnd > menu.selectionStart && !menu.field.readOnly
        onTriggered: menu.withSelection(() => menu.field.cut())
    }
    MenuItem {
        objectName: "menuCopy"
        text: qsTr("Copy")
        enabled: menu.field !== null && menu.selectionEnd > menu.selectionStart
        onTriggered: menu.withSelection(() => menu.field.copy())
    }
    MenuItem {
        objectName: "menuPaste"
        text: qsTr("Paste")
        enabled: menu.field !== null && menu.field.canPaste
        onTriggered: menu.withSelection(() => menu.field.paste())
    }
    MenuItem {
        objectName: "menuSelectAll"
        text: qsTr("Select All")
        enabled: menu.field !== null && menu.field.text !== ""
        onTriggered: menu.field.selectAll()
    }
}
