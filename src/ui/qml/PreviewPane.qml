// The right-hand side of the window: one sheet as a picture, the way between the sheets, what
// will be printed and what is wrong, and the "Print" and "Save as PDF" buttons.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

Pane {
    id: pane

    // The list shown.
    required property Store store
    // Prints, and chooses where a PDF is saved.
    required property Desktop desktop
    readonly property alias state: previewState
    // What became of the last "Print": where it went, or why nothing was printed; empty after a
    // cancelled dialog.
    property string printNote: ""
    property bool printFailed: false

    function printLabels() {
        if (previewState.canMakePDF)
            previewState.printLabels()
    }
    function saveAsPDF() {
        if (previewState.canMakePDF)
            previewState.saveAsPDF()
    }

    padding: 16

    Connections {
        target: pane.desktop.printer
        function onPrinted(sent, note) {
            pane.printNote = note
            pane.printFailed = !sent
        }
    }

    PreviewState {
        id: previewState
        store: pane.store
        printer: pane.desktop.printer
        chooser: pane.desktop.files
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            ToolButton {
                objectName: "previousSheet"
                // Pointing back along the line of writing, as the button sits at its start.
                icon.source: Theme.mirrored ? "qrc:/qt/qml/Quillmark/icons/chevron-right.svg" : "qrc:/qt/qml/Quillmark/icons/chevron-left.svg"
                // Drawn in the text colour, so that a disabled button looks disabled.
                icon.color: palette.buttonText
                Accessible.name: qsTr("Previous sheet")
                ToolTip.text: qsTr("Previous sheet")
                ToolTip.visible: hovered
                ToolTip.delay: 800
                enabled: previewState.shown > 0
                onClicked: previewState.previous()
            }
            Label {
                objectName: "sheetNumber"
                text: qsTr("Sheet %1 of %2").arg(Theme.count(previewState.shown + 1)).arg(Theme.count(previewState.pages))
            }
            ToolButton {
                objectName: "nextSheet"
                icon.source: Theme.mirrored ? "qrc:/qt/qml/Quillmark/icons/chevron-left.svg" : "qrc:/qt/qml/Quillmark/icons/chevron-right.svg"
                // Drawn in the text colour, so that a disabled button looks disabled.
                icon.color: palette.buttonText
                Accessible.name: qsTr("Next sheet")
                ToolTip.text: qsTr("Next sheet")
                ToolTip.visible: hovered
                ToolTip.delay: 800
                enabled: previewState.shown < previewState.pages - 1
                onClicked: previewState.next()
            }
        }

        SaveProblem {
            objectName: "previewSaveProblem"
            message: pane.store.saveError
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
        }

        Label {
            objectName: "sheetProblem"
            visible: previewState.sheetProblem.length > 0
            text: previewState.sheetProblem
            Accessible.ignored: true
            Announced {
                message: parent.text
            }
            color: Theme.errorColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // The picture, or the flexible space under the sheet's problem.
        Item {
            id: sheetArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 40

            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                visible: previewState.sheetProblem.length === 0 && source != ""
                source: previewState.picture
                // Asked at the size shown, so that the picture is filtered down once, properly.
                sourceSize.width: Math.max(1, Math.round(width * Screen.devicePixelRatio))
                sourceSize.height: Math.max(1, Math.round(height * Screen.devicePixelRatio))
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                cache: false
            }
            Rectangle {
                visible: picture.visible && picture.status === Image.Ready
                x: Math.round((sheetArea.width - picture.paintedWidth) / 2)
                y: Math.round((sheetArea.height - picture.paintedHeight) / 2)
                width: Math.round(picture.paintedWidth)
                height: Math.round(picture.paintedHeight)
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(0, 0, 1, 0.35)
            }
        }

        CheckingLine {
            objectName: "previewCheckingLine"
            checking: pane.store.checking
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "summary"
            text: previewState.summary
            Accessible.ignored: true
            Announced {
                message: parent.text
            }
            font.pointSize: Theme.footnoteSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 10
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        ColumnLayout {
            visible: previewState.preparing
            spacing: 2
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 260

            Label {
                text: qsTr("Preparing…")
                font.pointSize: Theme.footnoteSize
            }
            ProgressBar {
                objectName: "preparing"
                from: 0
                to: 1
                value: previewState.progress
                Layout.preferredWidth: 260
                Layout.maximumWidth: 260
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            ProminentButton {
                objectName: "print"
                text: qsTr("Print")
                icon.source: "qrc:/qt/qml/Quillmark/icons/printer.svg"
                // Drawn in the text colour, so that a disabled button looks disabled.
                icon.color: palette.buttonText
                enabled: previewState.canMakePDF
                onClicked: previewState.printLabels()
            }
            Button {
                objectName: "saveAsPDF"
                text: qsTr("Save as PDF")
                icon.source: "qrc:/qt/qml/Quillmark/icons/save.svg"
                // Drawn in the text colour, so that a disabled button looks disabled.
                icon.color: palette.buttonText
                enabled: previewState.canMakePDF
                onClicked: previewState.saveAsPDF()
            }
        }

        Label {
            objectName: "printNote"
            visible: pane.printNote.length > 0
            text: pane.printNote
            Accessible.ignored: true
            Announced {
                message: parent.text
            }
            color: pane.printFailed ? Theme.errorColor : palette.windowText
            font.pointSize: Theme.footnoteSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // What became of the last "Save as PDF": the file and its pages with a way to open it,
        // or in red why it could not be written.
        RowLayout {
            visible: previewState.saveNote.length > 0
            spacing: 6
            Layout.alignment: Qt.AlignHCenter

            Label {
                objectName: "saveNote"
                text: previewState.saveNote
                Accessible.ignored: true
                Announced {
                    message: parent.text
                }
                color: previewState.saveFailed ? Theme.errorColor : palette.windowText
                font.pointSize: Theme.footnoteSize
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // As wide as the sentence, so that "Open" follows it; wrapped when the pane is narrow.
                Layout.maximumWidth: pane.availableWidth - (openSaved.visible ? openSaved.implicitWidth + 6 : 0)
            }
            Label {
                id: openSaved
                objectName: "openSaved"
                visible: !previewState.saveFailed
                text: qsTr("<a href=\"open\">Open</a>")
                textFormat: Text.StyledText
                linkColor: palette.link
                font.pointSize: Theme.footnoteSize
                Accessible.role: Accessible.Link
                Accessible.name: qsTr("Open")
                onLinkActivated: previewState.openSaved()
                // Reached with Tab like the buttons, and followed with Return or Space.
                activeFocusOnTab: true
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        previewState.openSaved()
                        event.accepted = true
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                Rectangle {
                    objectName: "focusRing"
                    visible: openSaved.activeFocus
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: 2
                    color: "transparent"
                    border.color: palette.highlight
                }
            }
        }
    }

}
