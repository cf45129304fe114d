// A combo box that takes no typing, which a screen reader hears as a combo box saying its
// choice: the style's inner field, for which it would call it an editable one, is left out.
import QtQuick
import QtQuick.Controls

ComboBox {
    Accessible.description: displayText
    Component.onCompleted: contentItem.Accessible.ignored = true

    // Its items go before the dialog that holds it is destroyed: destroyed with the dialog while
    // a screen reader listens, they can bring the program down.
    function release() { model = null }
}
