// Where and how large the main window opens, and the size the player left it
// at. A system install remembers that size per user in a file of its own under
// the XDG config folder; a program folder remembers nothing, so a build from
// source or a copied folder writes no file the game did not always write.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace quorvale {

// Zoom factors the keys step through; below the smallest the window's
// smallest text (8 points) would drop under about 7.5 pixels.
inline constexpr double SmallestZoom = 0.7;
inline constexpr double LargestZoom = 4.0;
inline constexpr double ZoomStep = 0.25;

// The next step up or down from a factor, within the range; a factor between
// steps goes to the nearest step in that direction.
double ZoomedIn(double factor);
double ZoomedOut(double factor);

struct WindowState {
    QSize Client; // the window's inside, frame not counted
    bool Maximized = false;
};

// The file that keeps it, or nothing in a program-folder build.
std::optional<QString> WindowStateFile();
// What the file holds; nothing without a file or a readable size.
std::optional<WindowState> LoadWindowState();
// Writes it where WindowStateFile says; nothing happens without one.
void SaveWindowState(const WindowState& state);

struct Placement {
    QPoint TopLeft; // of the frame
    QSize Client;
    QSize Smallest; // the least inside size the window is allowed
};

// Opens designed (an inside size) times wanted, or the size remembered, made
// to fit the available area with the frame around it, never smaller than the
// readable least and centred in that area; it never starts beyond the area's
// top-left corner, so its title bar can always be reached.
Placement PlaceWindow(QSize designed, QSize frame, QRect available,
                      std::optional<QSize> remembered);

} // namespace quorvale
