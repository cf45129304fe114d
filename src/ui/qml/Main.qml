// The single main window: the tab column (Labels, Sheet, Settings) on the left, the preview of the
// sheet on the right, and the menus.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

ApplicationWindow {
    id: window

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
        Menu {
            title: "&File"
            MenuItem {
                action: printAction
            }
            MenuItem {
                action: saveAction
            }
            MenuSeparator {}
            MenuItem {
                action: quitAction
            }
        }
        Menu {
            objectName: "helpMenu"
            title: "&Help"
            MenuItem {
                objectName: "requestFeature"
                text: "Request a feature"
                onTriggered: Qt.openUrlExternally(desktop.featureRequestURL)
            }
            MenuItem {
                objectName: "about"
                text: "About Quillmark"
                onTriggered: about.open()
            }
        }
    }

    Action {
        id: printAction
        text: "&Print…"
        shortcut: StandardKey.Print
        enabled: preview.state.canMakePDF
        onTriggered: preview.print()
    }
    Action {
        id: saveAction
        text: "&Save as PDF…"
        shortcut: "Ctrl+Shift+S"
        enabled: preview.state.canMakePDF
        onTriggered: preview.saveAsPDF()
    }
    Action {
        id: quitAction
        text: "&Quit"
        shortcut: StandardKey.Quit
        onTriggered: Qt.quit()
    }
    Shortcut {
        sequence: StandardKey.MoveToPreviousPage
        onActivated: preview.state.previous()
    }
    Shortcut {
        sequence: StandardKey.MoveToNextPage
        onActivated: preview.state.next()
    }

    // Lists named when the program was started, imported as the Import command does.
    function importFiles(paths) {
        tabs.currentIndex = 0
        labelsTab.importFiles(paths)
    }

    // At quitting, the field being edited gives up its focus so that its value is committed first.
    Connections {
        target: store
        function onFinishEditing() {
            window.contentItem.forceActiveFocus()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "tabColumn"
            spacing: 0
            Layout.preferredWidth: 540
            Layout.minimumWidth: 540
            Layout.maximumWidth: 540
            Layout.fillHeight: true
            Layout.margins: 8

            TabBar {
                id: tabs
                Layout.fillWidth: true
                TabButton {
                    text: "Labels"
                }
                TabButton {
                    text: "Sheet"
                }
                TabButton {
                    text: "Settings"
                }
            }
            Frame {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Nothing can be changed before the saved list is there to change.
                enabled: !store.loading

                BusyIndicator {
                    objectName: "opening"
                    anchors.centerIn: parent
                    running: store.loading
                    visible: running
                    z: 1
                    Accessible.name: "Opening the list"
                }

                StackLayout {
                    anchors.fill: parent
                    currentIndex: tabs.currentIndex

                    RowsEditor {
                        id: labelsTab
                        objectName: "labelsTab"
                        chooser: desktop.files
                    }
                    SheetSettings {
                        objectName: "sheetTab"
                    }
                    SettingsPanel {}
                }
            }
        }

        PreviewPane {
            id: preview
            objectName: "preview"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Dialog {
        id: about
        objectName: "aboutDialog"
        title: "About Quillmark"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        width: 440
        standardButtons: Dialog.Close

        ColumnLayout {
            width: about.availableWidth
            spacing: 8

            Label {
                text: "Quillmark"
                font.bold: true
                font.pointSize: Qt.application.font.pointSize * 1.4
            }
            Label {
                objectName: "aboutVersion"
                text: "Version " + desktop.version
            }
            Label {
                objectName: "aboutLicence"
                text: desktop.licence
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: "Your list is kept in:"
                Layout.topMargin: 4
            }
            // Selectable, so that the path can be copied into a file manager or a backup.
            TextEdit {
                objectName: "aboutListFile"
                text: desktop.listFile.length > 0 ? desktop.listFile : "nowhere: this list is not saved"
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
