// The single main window: the tab column (Labels, Sheet, Support) on the left, the preview of the
// sheet on the right, and the menus.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

ApplicationWindow {
    id: window

    // The list and the desktop's services, given by the application to the views that need them.
    required property Store store
    required property Desktop desktop

    // The content, without the menu bar, is never smaller than this.
    readonly property int contentMinimumWidth: 1000
    readonly property int contentMinimumHeight: 680

    title: "Quillmark"
    // Shown by the application once its remembered place is set, so that it does not jump.
    visible: false
    minimumWidth: contentMinimumWidth
    minimumHeight: contentMinimumHeight + (menuBar ? menuBar.implicitHeight : 0)
    width: minimumWidth
    height: minimumHeight

    menuBar: MenuBar {
        LayoutMirroring.enabled: Theme.mirrored
        LayoutMirroring.childrenInherit: true
        // A screen reader says a title without its mnemonic marker.
        delegate: MenuBarItem {
            Accessible.name: text.replace(/&(.)/g, "$1")
        }
        Menu {
            title: qsTr("&File")
            ShortcutItem {
                objectName: "importItem"
                action: importAction
            }
            ShortcutItem {
                action: printAction
            }
            ShortcutItem {
                action: saveAction
            }
            MenuSeparator {}
            ShortcutItem {
                action: quitAction
            }
        }
        Menu {
            objectName: "editMenu"
            title: qsTr("&Edit")
            // A menu takes its width from its items as they were made; the undo and redo items
            // name the step and grow after that.
            width: Math.max(implicitWidth, undoItem.implicitWidth + leftPadding + rightPadding,
                            redoItem.implicitWidth + leftPadding + rightPadding)
            ShortcutItem {
                id: undoItem
                objectName: "undo"
                action: undoAction
            }
            ShortcutItem {
                id: redoItem
                objectName: "redo"
                action: redoAction
            }
            MenuSeparator {}
            ShortcutItem {
                action: cutAction
            }
            ShortcutItem {
                action: copyAction
            }
            ShortcutItem {
                action: pasteAction
            }
            ShortcutItem {
                objectName: "pasteRows"
                action: pasteRowsAction
            }
            MenuSeparator {}
            ShortcutItem {
                action: selectAllAction
            }
        }
        Menu {
            objectName: "helpMenu"
            title: qsTr("&Help")
            ShortcutItem {
                objectName: "guideItem"
                action: guideAction
            }
            MenuItem {
                objectName: "requestFeature"
                text: qsTr("Request a feature")
                onTriggered: Qt.openUrlExternally(window.desktop.featureRequestURL)
            }
            MenuItem {
                objectName: "about"
                text: qsTr("About Quillmark")
                onTriggered: about.open()
            }
        }
    }

    // The text field the Edit menu acts on: the one with the focus, kept while a menu has it.
    // A TextInput or TextEdit, whose common type is Item: its editing methods are looked up.
    property var editField: null

    function isTextField(item) {
        return item !== null && item.selectAll !== undefined && item.paste !== undefined
    }
    function inPopup(item) {
        for (let parent = item; parent; parent = parent.parent) {
            if (parent === Overlay.overlay)
                return true
        }
        return false
    }
    onActiveFocusItemChanged: {
        if (isTextField(activeFocusItem))
            editField = activeFocusItem
        else if (!inPopup(activeFocusItem))
            editField = null
    }

    Action {
        id: undoAction
        text: window.store.history.canUndo ? qsTr("&Undo %1").arg(window.store.history.undoName) : qsTr("&Undo")
        shortcut: "Ctrl+Z"
        enabled: window.store.history.canUndo
        onTriggered: window.store.history.undo()
    }
    Action {
        id: redoAction
        text: window.store.history.canRedo ? qsTr("&Redo %1").arg(window.store.history.redoName) : qsTr("&Redo")
        shortcut: "Ctrl+Shift+Z"
        enabled: window.store.history.canRedo
        onTriggered: window.store.history.redo()
    }
    Shortcut {
        sequence: "Ctrl+Y"
        enabled: window.store.history.canRedo
        onActivated: window.store.history.redo()
    }
    Action {
        id: cutAction
        text: qsTr("Cu&t")
        shortcut: "Ctrl+X"
        enabled: window.editField !== null && window.editField.selectedText !== ""
        onTriggered: window.editField.cut()
    }
    Action {
        id: copyAction
        text: qsTr("&Copy")
        shortcut: "Ctrl+C"
        enabled: window.editField !== null && window.editField.selectedText !== ""
        onTriggered: window.editField.copy()
    }
    // With no text field to paste into, or copied rows and a field of the list, Ctrl+V adds the
    // copied rows to the list.
    Action {
        id: pasteAction
        text: qsTr("&Paste")
        shortcut: "Ctrl+V"
        onTriggered: {
            if (window.editField !== null && !(window.editField.fieldID && ClipboardRows.held()))
                window.editField.paste()
            else
                pasteRowsAction.trigger()
        }
    }
    Action {
        id: pasteRowsAction
        text: qsTr("Paste &rows")
        // Rows pasted before the saved list is read would be reported as added and then lost.
        enabled: !window.store.loading
        onTriggered: {
            tabs.currentIndex = 0
            labelsTab.pasteRows()
        }
    }
    Action {
        id: selectAllAction
        text: qsTr("Select &All")
        shortcut: "Ctrl+A"
        enabled: window.editField !== null
        onTriggered: window.editField.selectAll()
    }

    // Ctrl+Tab and Ctrl+Page Down go to the next tab, with Shift or Page Up to the one before.
    function switchTab(by) {
        tabs.currentIndex = (tabs.currentIndex + by + tabs.count) % tabs.count
    }
    Shortcut {
        sequences: ["Ctrl+Tab", "Ctrl+PgDown"]
        onActivated: window.switchTab(1)
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Tab", "Ctrl+Shift+Backtab", "Ctrl+PgUp"]
        onActivated: window.switchTab(-1)
    }

    Action {
        id: importAction
        text: qsTr("&Import…")
        shortcut: "Ctrl+O"
        // Rows imported before the saved list is read would be reported as added and then lost.
        enabled: !window.store.loading
        onTriggered: {
            tabs.currentIndex = 0
            labelsTab.chooseFile()
        }
    }
    Action {
        id: printAction
        text: qsTr("&Print…")
        shortcut: "Ctrl+P"
        enabled: preview.state.canMakePDF
        onTriggered: preview.printLabels()
    }
    Action {
        id: saveAction
        text: qsTr("&Save as PDF…")
        shortcut: "Ctrl+Shift+S"
        enabled: preview.state.canMakePDF
        onTriggered: preview.saveAsPDF()
    }
    Action {
        id: guideAction
        text: qsTr("Quillmark &guide")
        shortcut: "F1"
        onTriggered: guide.open()
    }
    Action {
        id: quitAction
        text: qsTr("&Quit")
        shortcut: "Ctrl+Q"
        onTriggered: Qt.quit()
    }
    Shortcut {
        sequence: "PgUp"
        onActivated: preview.state.previous()
    }
    Shortcut {
        sequence: "PgDown"
        onActivated: preview.state.next()
    }

    // Lists named when the program was started, imported as the Import command does.
    function importFiles(paths) {
        tabs.currentIndex = 0
        labelsTab.importFiles(paths)
    }

    // At quitting, the field being edited gives up its focus so that its value is committed first.
    Connections {
        target: window.store
        function onFinishEditing() {
            window.contentItem.forceActiveFocus()
        }
    }

    // The editing column and the preview, with a handle between them; the column is never
    // narrower than 540 and keeps the width the user gave it.
    SplitView {
        id: split
        objectName: "split"
        anchors.fill: parent
        orientation: Qt.Horizontal
        LayoutMirroring.enabled: Theme.mirrored
        LayoutMirroring.childrenInherit: true
        // Wide enough to take hold of.
        handle: Rectangle {
            implicitWidth: 6
            color: SplitHandle.pressed || SplitHandle.hovered ? palette.midlight : palette.window

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 1
                height: parent.height
                color: palette.mid
            }
        }

        onResizingChanged: if (!resizing) ColumnWidth.save(Math.round(tabPadding.width))
        // A split view keeps its items in the order given whatever the direction of writing: the
        // preview goes first, to the left, when the window is mirrored.
        Component.onCompleted: if (Theme.mirrored) moveItem(1, 0)

        Item {
            id: tabPadding
            SplitView.minimumWidth: 540 + 16
            // A remembered width from a wider window still leaves the preview its room.
            SplitView.maximumWidth: Math.max(540 + 16, split.width - 300 - 12)
            SplitView.preferredWidth: ColumnWidth.load(540 + 16)

            ColumnLayout {
                objectName: "tabColumn"
                spacing: 0
                anchors.fill: parent
                anchors.margins: 8

                TabBar {
                    id: tabs
                    Layout.fillWidth: true
                    FocusTabButton {
                        text: qsTr("Labels")
                    }
                    FocusTabButton {
                        text: qsTr("Sheet")
                    }
                    FocusTabButton {
                        // What it holds: the way to ask for a feature and the support address.
                        text: qsTr("Support")
                    }
                }
                Frame {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Nothing can be changed before the saved list is there to change.
                    enabled: !window.store.loading

                    BusyIndicator {
                        objectName: "opening"
                        anchors.centerIn: parent
                        running: window.store.loading
                        visible: running
                        z: 1
                        Accessible.name: qsTr("Opening the list")
                    }

                    StackLayout {
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        RowsEditor {
                            id: labelsTab
                            objectName: "labelsTab"
                            store: window.store
                            chooser: window.desktop.files
                        }
                        SheetSettings {
                            objectName: "sheetTab"
                            store: window.store
                        }
                        SettingsPanel {
                            desktop: window.desktop
                        }
                    }
                }
            }
        }

        PreviewPane {
            id: preview
            objectName: "preview"
            store: window.store
            desktop: window.desktop
            SplitView.fillWidth: true
            SplitView.minimumWidth: 300
        }
    }

    GuideDialog {
        id: guide
        objectName: "guideDialog"
    }

    FramedDialog {
        id: about
        objectName: "aboutDialog"
        title: qsTr("About Quillmark")
        width: 440
        standardButtons: Dialog.Close

        ColumnLayout {
            width: about.availableWidth
            spacing: 8

            Label {
                text: "Quillmark"
                font.bold: true
                font.pointSize: Theme.bodySize * 1.4
            }
            Label {
                objectName: "aboutVersion"
                text: qsTr("Version %1").arg(window.desktop.version)
            }
            Label {
                objectName: "aboutLicence"
                text: window.desktop.licence
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTr("Your list is kept in:")
                Layout.topMargin: 4
            }
            // Selectable, so that the path can be copied into a file manager or a backup.
            TextEdit {
                objectName: "aboutListFile"
                text: window.desktop.listFile.length > 0 ? window.desktop.listFile : qsTr("nowhere: this list is not saved")
                readOnly: true
                selectByMouse: true
                selectByKeyboard: true
                wrapMode: TextEdit.WrapAnywhere
                color: palette.text
                selectionColor: palette.highlight
                selectedTextColor: palette.highlightedText
                font.family: "monospace"
                Layout.fillWidth: true
            }
        }
    }
}
