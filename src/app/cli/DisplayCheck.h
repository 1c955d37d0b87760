// Starting without a usable display: the program's own one-line message
// and status 1, instead of Qt's abort with its long diagnostic.
#pragma once

namespace quorvale {

// False when the platform needs a display and none is named (DISPLAY and
// WAYLAND_DISPLAY unset or empty); the message is printed then.
bool CheckDisplayNamed();

// While one exists, a fatal message from Qt (the platform plugin could not
// open the named display) prints one line naming the display and ends the
// program with status 1. Qt's other messages meanwhile are held back and
// passed on when the guard ends, so a start-up that fails prints one line
// only.
class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

} // namespace quorvale
