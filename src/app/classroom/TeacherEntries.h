// The right-click menu's "Make a worksheet..." and "Class report...": each
// opens its window from the teacher's module, loading it on first use, and
// shows the same window again afterwards, with the choices made in it.
#pragma once

class QWidget;

namespace quorvale {

class WindowMenu;

// Gives the two entries their work; the windows are the window's children.
void OfferTeacherWindows(QWidget* window, WindowMenu& menu);

} // namespace quorvale
