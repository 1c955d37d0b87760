// The one way a window is centred: its outer size (frame included) in the
// middle of an area, the screen's available area as a rule; and the one way
// a window is kept no larger than that area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>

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

// Gives a window the size wanted, or less where the available area of its
// screen has no room for it with the frame around it (measured on the shown
// window it belongs to), and places it over that window, moved inside the
// area: so that no button of its own ends up off the screen, at any scale.
inline void FitOnScreen(QWidget* window, QSize wanted) {
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen* screen = owner->screen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = owner->frameGeometry().size() - owner->geometry().size();
    window->resize(wanted.boundedTo(area.size() - frame));
    QRect outer(QPoint(0, 0), window->size() + frame);
    outer.moveCenter(owner->frameGeometry().center());
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    window->move(outer.topLeft());
}

} // namespace quorvale
