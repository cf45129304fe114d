// The sheet picker: a button naming the sheet in force, which opens every sheet in a list with a
// search field above it. Typing narrows the list; Return takes the first sheet left; a click
// takes any sheet.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

Button {
    id: picker

    required property SheetForm sheetForm
    readonly property string displayText: sheetForm.sheetTitle

    text: displayText
    Accessible.name: qsTr("Sheet")
    Accessible.description: displayText
    Layout.fillWidth: true
    Layout.maximumWidth: 340
    contentItem: RowLayout {
        spacing: 6
        Label {
            text: picker.displayText
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Label {
            text: "▾"
        }
    }
    onClicked: popup.open()

    function take(name) {
        if (name === "")
            return
        popup.close()
        picker.sheetForm.chooseSheet(name)
    }

    Popup {
        id: popup
        objectName: "sheetPopup"
        y: picker.height
        x: picker.width - width
        width: Math.max(picker.width, 480)
        height: 440
        // Inside the window, however low the picker sits in it.
        margins: 8
        padding: 6
        focus: true
        background: PanelFrame {}
        onOpened: {
            search.text = ""
            list.currentIndex = -1
            list.positionViewAtBeginning()
            search.forceActiveFocus()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 6
            TextField {
                id: search
                objectName: "sheetSearch"
                placeholderText: qsTr("Search: brand, part number, size, paper")
                Accessible.name: qsTr("Search sheets")
                Layout.fillWidth: true
                onTextChanged: picker.sheetForm.choices.query = text
                onAccepted: picker.take(picker.sheetForm.choices.firstName())
                Keys.onDownPressed: {
                    list.currentIndex = 0
                    list.forceActiveFocus()
                }
            }
            ListView {
                id: list
                objectName: "sheetList"
                // The sheet in use, which its line shows highlighted; a line reaches it, and says
                // that it was taken, through its view.
                property string chosen: picker.sheetForm.sheetName
                signal taken(string name)
                // The line with the keyboard's highlight: a Choice.
                readonly property var current: currentItem
                model: picker.sheetForm.choices
                // Hidden when empty, so that the line saying so sits under the search field.
                visible: count > 0
                clip: true
                keyNavigationWraps: false
                currentIndex: -1
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.vertical: ScrollBar {}
                section.property: "section"
                section.delegate: Label {
                    required property string section
                    width: ListView.view.width
                    text: section
                    font.bold: true
                    topPadding: 6
                    bottomPadding: 2
                }
                delegate: Choice {}
                onTaken: (name) => picker.take(name)
                Keys.onReturnPressed: picker.take(current ? current.name : "")
                Keys.onUpPressed: {
                    if (currentIndex <= 0)
                        search.forceActiveFocus()
                    else
                        decrementCurrentIndex()
                }
            }
            Label {
                objectName: "noSheet"
                visible: list.count === 0
                text: qsTr("No sheet matches \u201c%1\u201d.").arg(search.text)
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.fillHeight: true
                verticalAlignment: Text.AlignTop
            }
        }
    }

    // One sheet of the list: its title, and the detail under it.
    component Choice: ItemDelegate {
        id: choice
        required property int index
        required property string name
        required property string title
        required property string detail
        readonly property var sheets: ListView.view
        width: ListView.view.width
        text: title
        highlighted: ListView.isCurrentItem || name === sheets.chosen
        Accessible.name: detail === "" ? title : title + ", " + detail
        contentItem: ColumnLayout {
            spacing: 0
            Label {
                text: choice.title
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                visible: choice.detail !== ""
                text: choice.detail
                font.pointSize: Theme.footnoteSize
                opacity: 0.75
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        onClicked: sheets.taken(name)
        Keys.onReturnPressed: sheets.taken(name)
    }
}
