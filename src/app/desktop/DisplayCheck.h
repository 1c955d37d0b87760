// Starting without a usable display: the program's own one-line message
// and status 1, instead of Qt's abort with its long diagnostic or a wait
// without end.
#pragma once

#include <memory>
#include <string>

namespace quorvale {

// The display the toolkit will try, read as Qt reads it: the last
// -platform (or --platform) argument, else QT_QPA_PLATFORM; for X the last
// -display (or --display) argument, else DISPLAY; for Wayland
// WAYLAND_DISPLAY.
struct DisplayTarget {
    std::string Platform; // empty: the toolkit's default
    std::string Display;  // empty: none named
    bool NeedsDisplay() const;
    bool IsX() const;
};
DisplayTarget TargetDisplay(int argc, char* argv[]);

// False when the platform needs a display and none is named; the message is
// printed then.
bool CheckDisplayNamed(const DisplayTarget& target);

// On Windows, where nothing names another platform: Qt's Windows platform
// told to follow the system's dark mode in its colours, not only in the
// window frames. Before the application object is made.
void FollowSystemDarkMode(const DisplayTarget& target);

// While one exists, a fatal message from Qt (the platform plugin could not
// open the display) prints one line naming the display and ends the
// program with status 1; so does an X server that takes the connection and
// never answers it. Qt's other messages meanwhile are held back and passed
// on when the guard ends, so a start-up that fails prints one line only.
class DisplayFailureGuard {
  public:
    explicit DisplayFailureGuard(const DisplayTarget& target);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

  private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace quorvale
