// The window's size, position and maximised state, remembered between runs.
#pragma once

class QQuickWindow;

namespace WindowPlace {

// Shows the window where it was when the program last ended (the default size the first time,
// or when that place is on no screen now), and keeps its place from now on: the size and
// position it has when not maximised, and whether it is maximised, written when the program ends.
void showAndKeep(QQuickWindow &window);

} // namespace WindowPlace
