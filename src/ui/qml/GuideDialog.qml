// Help, "Quillmark guide" (F1): what the notes under a row mean, printing at true size, and the
// setting for thermal label printers, in a few short paragraphs.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

FramedDialog {
    id: guide

    title: qsTr("Quillmark guide")
    width: Math.min(560, parent ? parent.width - 40 : 560)
    height: Math.min(implicitHeight, parent ? parent.height - 40 : implicitHeight)
    standardButtons: Dialog.Close

    component Heading: Label {
        font.bold: true
        Layout.topMargin: 6
    }
    component Paragraph: Label {
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 4

            Heading {
                text: qsTr("Your list")
            }
            Paragraph {
                text: qsTr("Each row is one label: its code, a line of text if you want one, how many to print, "
                           + "and a barcode type when it differs from the sheet's. Add rows one by one, import a "
                           + "list (CSV), paste rows copied from a spreadsheet, or add a numbered series.")
            }
            Heading {
                text: qsTr("The checks")
            }
            Paragraph {
                text: qsTr("Every code is checked as you type. A note in red under a row means that code cannot "
                           + "be made in its barcode type: the row is left out until you correct it. \"Too small "
                           + "to scan\" means the bars would be too thin on these labels: choose bigger labels, "
                           + "a shorter code or another type. The summary under the preview counts them all.")
            }
            Heading {
                text: qsTr("Printing at 100 %")
            }
            Paragraph {
                text: qsTr("In the print dialog, print at 100 % (actual size), never \"fit to page\": only then "
                           + "does each label land on a label of the sheet. Try one page on plain paper first and "
                           + "hold it against a sheet of labels.")
            }
            Heading {
                text: qsTr("Thermal label printers")
            }
            Paragraph {
                text: qsTr("A label printer prints whole dots. Choose its resolution on the Sheet tab under "
                           + "\"Printer resolution\" (203, 300 or 600 dpi, or type it): every bar is then a whole "
                           + "number of dots and the checks count dots, so a bar under 2 dots is too small to scan. "
                           + "Leave it at \"Any printer\" for office printers.")
            }
        }
    }
}
