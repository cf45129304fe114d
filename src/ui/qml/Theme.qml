// The colours and the small type size every view shares: the red of errors and destructive
// commands, the dark orange of check notes, the application's type size and the footnote size,
// and the direction of writing.
pragma Singleton
import QtQuick

QtObject {
    readonly property color errorColor: "#d70015"
    readonly property color noteColor: Qt.rgba(0.8, 0.38, 0.0, 1.0)
    // A new font is the application's.
    readonly property FontMetrics body: FontMetrics {}
    readonly property real bodySize: body.font.pointSize
    readonly property real footnoteSize: Math.max(7, bodySize - 1)
    // A right-to-left language lays the window out mirrored.
    readonly property bool mirrored: Application.layoutDirection === Qt.RightToLeft

    // A whole number as the language writes it in a sentence ("1.000" in German).
    function count(n: real): string {
        return Number(n).toLocaleString(Qt.locale(), "f", 0)
    }
}
