// A confirmation with its title always shown, a message, a destructive button and "Cancel".
import QtQuick
import QtQuick.Controls
import Quillmark

FramedDialog {
    id: confirm

    property string message
    property string destructiveText

    // The destructive button was chosen; "Cancel" only closes.
    signal confirmed()

    closePolicy: Popup.CloseOnEscape
    width: Math.max(implicitHeaderWidth, implicitFooterWidth, 360)

    Label {
        objectName: "message"
        text: confirm.message
        wrapMode: Text.Wrap
        width: confirm.availableWidth
    }

    footer: DialogButtonBox {
        Button {
            objectName: "destructive"
            text: confirm.destructiveText
            palette.active.buttonText: Theme.errorColor
            palette.inactive.buttonText: Theme.errorColor
            DialogButtonBox.buttonRole: Dialog.DestructiveRole
            onClicked: {
                confirm.close()
                confirm.confirmed()
            }
        }
        Button {
            objectName: "cancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: Dialog.RejectRole
        }
    }
}
