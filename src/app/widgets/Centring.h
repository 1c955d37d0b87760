// The one way a window is centred: its outer size (frame included) in the
// middle of an area, the screen's available area as a rule.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace quorvale {

inline QPoint CentredTopLeft(const QRect& area, QSize outer) {
    return area.center() - QPoint(outer.width() / 2, outer.height() / 2);
}

// Moves window so that outer, its size with the frame, is centred on the
// available area of screen; nothing happens without a screen.
inline void CentreOnScreen(QWidget* window, const QScreen* screen, QSize outer) {
    if (screen)
        window->move(CentredTopLeft(screen->availableGeometry(), outer));
}

} // namespace quorvale
