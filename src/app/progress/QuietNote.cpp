#include "QuietNote.h"

#include <QAccessible>
#include <QFontMetrics>
#include <algorithm>
#include <utility>
#include <vector>

namespace quorvale {

namespace {

// The smallest size the note's text is drawn at before it is shortened: the
// window's own smallest text at the smallest zoom.
constexpr double LeastPoints = 6.0;
constexpr double PointStep = 0.5;
constexpr int Margin = 2;
constexpr int FromEdge = 4; // between the note and the band's right end

} // namespace

QRect FreeBand(const QWidget* over, const QWidget* leaveOut) {
    std::vector<std::pair<int, int>> taken; // top and bottom of each control
    int left = over->width(), right = 0;
    for (const QObject* child : over->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w == leaveOut || w->isWindow() || !w->isVisible())
            continue;
        taken.emplace_back(w->geometry().top(), w->geometry().bottom() + 1);
        left = std::min(left, w->geometry().left());
        right = std::max(right, w->geometry().right() + 1);
    }
    std::sort(taken.begin(), taken.end());
    QRect best;
    int from = 0;
    taken.emplace_back(over->height(), over->height());
    for (const auto& [top, bottom] : taken) {
        if (top - from > best.height())
            best = QRect(0, from, 1, top - from);
        from = std::max(from, bottom);
    }
    if (right <= left)
        return QRect(0, best.top(), over->width(), best.height());
    return QRect(left, best.top(), right - left, best.height());
}

QuietNote::QuietNote(QWidget* over) : QLabel(over), over_(over) {
    setObjectName(QStringLiteral("QuietNote"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(Margin);
    setAlignment(Qt::AlignCenter);
    hide();
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void QuietNote::Show(const QString& text, int milliseconds) {
    hide();
    setToolTip(text);
    setAccessibleDescription(text);
    FitInto(FreeBand(over_, this), text);
    show();
    raise();
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    hide_.start(milliseconds);
}

// One line in the window's font (which grows with its layout); smaller where
// the band is too low or too narrow for it, and shortened in the middle (the
// whole text is the tool tip and what a screen reader says) only below the
// least size.
void QuietNote::FitInto(const QRect& band, const QString& text) {
    const int chrome = 2 * (Margin + frameWidth());
    const int room = std::max(1, band.width() - 2 * FromEdge - chrome);
    QFont f = over_->font();
    double points = f.pointSizeF();
    while (points > LeastPoints && (QFontMetrics(f).height() + chrome > band.height() ||
                                    QFontMetrics(f).horizontalAdvance(text) > room)) {
        points = std::max(LeastPoints, points - PointStep);
        f.setPointSizeF(points);
    }
    setFont(f);
    const QFontMetrics m(f);
    const QString shown =
        m.horizontalAdvance(text) <= room ? text : m.elidedText(text, Qt::ElideMiddle, room);
    setText(shown);
    const QSize size(m.horizontalAdvance(shown) + chrome + 2,
                     std::min(band.height(), m.height() + chrome));
    setGeometry(band.right() + 1 - FromEdge - size.width(),
                band.top() + (band.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace quorvale
