// A focus mark drawn around whatever control has the keyboard focus in each
// window, from the window's first frame on. The style's own focus frame
// shows only after a key press and is faint on the game's coloured panels;
// this one is a black ring inside a white one, so one of the two stands out
// (well over 3:1) on every background the windows use.
#pragma once

#include <QColor>

class QWidget;

namespace quorvale {

// The ring's colours and widths, from the control outwards.
inline const QColor FocusMarkInner(0, 0, 0);
inline const QColor FocusMarkOuter(255, 255, 255);
inline constexpr int FocusMarkInnerWidth = 2;
inline constexpr int FocusMarkOuterWidth = 1;

// Watches every window of the application; call once after QApplication.
void InstallFocusMark();

// The mark in a window, or nullptr while it shows none (for tests).
QWidget* FocusMarkOf(const QWidget* window);

} // namespace quorvale
