// The printer's resolution: any printer, a common one from the list, or one typed in dots per
// inch. A value that is not a resolution is said under the field and changes nothing.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmark

ColumnLayout {
    id: field

    required property SheetForm sheetForm
    readonly property var common: [203, 300, 600]
    property bool wrong: false

    spacing: 4

    function shown(dpi) { return dpi === 0 ? qsTr("Any printer") : dpi + " dpi" }
    function commit(typed) {
        field.wrong = !field.sheetForm.setPrinterResolution(typed === qsTr("Any printer") ? "" : typed)
        if (!field.wrong)
            box.editText = shown(field.sheetForm.printerDPI)
    }

    RowLayout {
        Label {
            text: qsTr("Printer resolution")
            Layout.fillWidth: true
        }
        ComboBox {
            id: box
            objectName: "printerDPI"
            editable: true
            model: [qsTr("Any printer"), ...field.common.map((dpi) => dpi + " dpi")]
            currentIndex: field.sheetForm.printerDPI === 0 ? 0 : field.common.indexOf(field.sheetForm.printerDPI) + 1
            Accessible.name: qsTr("Printer resolution")
            implicitContentWidthPolicy: ComboBox.WidestText
            // Wide enough for "Any printer" in any language: the style's editable box lays its
            // arrow over the typing field, and would cut off the end of a longer one.
            Layout.preferredWidth: Math.max(implicitWidth, Math.ceil(anyPrinter.advanceWidth) + typing.leftPadding
                                            + typing.rightPadding + indicator.width)
            readonly property T.TextField typing: contentItem as T.TextField
            TextMetrics {
                id: anyPrinter
                font: box.font
                text: field.shown(0)
            }
            onActivated: (index) => field.commit(textAt(index))
            onAccepted: field.commit(editText)
            // Typed and left: the same as pressing Return.
            onActiveFocusChanged: if (!activeFocus && editText !== field.shown(field.sheetForm.printerDPI))
                                      field.commit(editText)
            Component.onCompleted: {
                editText = field.shown(field.sheetForm.printerDPI)
                // The field typed into is heard by the box's name.
                contentItem.Accessible.name = Accessible.name
            }
            Connections {
                target: field.sheetForm
                function onChanged() {
                    if (!box.activeFocus)
                        box.editText = field.shown(field.sheetForm.printerDPI)
                }
            }
        }
    }
    Label {
        objectName: "printerDPIProblem"
        visible: field.wrong
        text: qsTr("Type the printer's resolution in dots per inch, from %1 to %2, or choose Any printer.")
                  .arg(field.sheetForm.lowestDPI).arg(field.sheetForm.highestDPI)
        color: Theme.errorColor
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Label {
        objectName: "printerDPIHelp"
        text: qsTr("Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.")
        font.pointSize: Theme.footnoteSize
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
}
