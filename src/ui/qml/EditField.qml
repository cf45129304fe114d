// A text field as desktop programs have them: Tab (or Shift+Tab) into it selects its text, so
// that typing replaces it, while a click places the cursor; a right click shows Cut, Copy,
// Paste and Select All. A field of the document hands Undo and Redo to the document's history,
// and each visit of the field is one step there.
import QtQuick
import QtQuick.Controls
import Quillmark

TextField {
    id: field

    // The document's history, for a field of the document: Undo and Redo then take back whole
    // changes of the document, not the field's own keystrokes. None for a field of a dialogue.
    property UndoHistory history: null
    // Which field of the list this is ("code/" and the row's id), so that the list gives the
    // focus back to it when its line is made again; empty for other fields.
    property string fieldID: ""
    // What a right click shows; a menu of the field's own unless the owner gives one.
    property TextMenu menu: null
    property TextMenu ownMenu: null
    // The field's whole value, shown over it while the field cuts it off and the pointer rests on
    // it or the field has the focus; empty for a field that never shows it.
    property string wholeText: ""
    readonly property bool cutOff: contentWidth > width - leftPadding - rightPadding

    // The value may hold line breaks (a row's text): each shows as a mark in the one line of the
    // field, and Shift+Return (or Ctrl+Return, as in spreadsheets) types one.
    property bool lineBreaks: false
    readonly property string breakMark: "\u21b5"
    function shown(value) {
        return lineBreaks ? value.replace(/\r\n|\r|\n/g, breakMark) : value
    }
    function fieldValue() {
        return lineBreaks ? text.split(breakMark).join("\n") : text
    }

    // The user changed the value: typed, pasted, cut or broke a line.
    signal edited(string value)
    onTextEdited: edited(fieldValue())

    // A field of the list does not take a clipboard of several lines or cells as its value: it
    // asks the list to add them as rows, as Edit → Paste rows does.
    signal pasteRows()

    onActiveFocusChanged: {
        if (history)
            history.seal()
        if (activeFocus && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason))
            selectAll()
    }

    Keys.onPressed: (event) => {
        if (event.matches(StandardKey.Paste) && field.fieldID !== "" && ClipboardRows.held()) {
            field.pasteRows()
            event.accepted = true
            return
        }
        const breaking = (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                         && (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier))
        if (field.lineBreaks && breaking && !field.readOnly) {
            field.remove(field.selectionStart, field.selectionEnd)
            field.insert(field.cursorPosition, field.breakMark)
            field.edited(field.fieldValue())
            event.accepted = true
            return
        }
        if (!field.history)
            return
        const control = event.modifiers & ~Qt.KeypadModifier
        if (event.key === Qt.Key_Z && control === Qt.ControlModifier) {
            field.history.undo()
            event.accepted = true
        } else if ((event.key === Qt.Key_Z && control === (Qt.ControlModifier | Qt.ShiftModifier))
                   || (event.key === Qt.Key_Y && control === Qt.ControlModifier)) {
            field.history.redo()
            event.accepted = true
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            field.forceActiveFocus(Qt.MouseFocusReason)
            if (!field.menu && !field.ownMenu)
                field.ownMenu = ownMenuComponent.createObject(field)
            (field.menu || field.ownMenu).openFor(field)
        }
    }

    // The pointer has rested on the field for a moment; seen whether or not the desktop asks
    // controls to show hovering.
    property bool pointerRests: false
    HoverHandler {
        id: pointer
        onHoveredChanged: field.pointerRests = false
    }
    Timer {
        interval: 600
        running: pointer.hovered && !field.pointerRests
        onTriggered: field.pointerRests = true
    }

    // Made only while shown: a list of many rows makes many fields.
    Loader {
        active: field.wholeText !== "" && field.cutOff && (field.pointerRests || field.activeFocus)
        Component.onCompleted: setSource("WholeText.qml", {field: field})
    }

    Component {
        id: ownMenuComponent
        TextMenu {}
    }
}
