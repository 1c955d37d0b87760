/*
 * Sets up one label as a frameless tooltip window and reuses it for each note: Show fills and
 * sizes it, places it, announces it to screen readers and starts the timer that hides it.
 */
#include "QuietNote.h"

#include <QAccessible>

namespace quorvale {

QuietNote::QuietNote(QWidget* over)
    : QLabel(over, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      over_(over) {
    setObjectName(QStringLiteral("QuietNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(6);
    setWordWrap(true);
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void QuietNote::Show(const QString& text, int milliseconds) {
    setText(text);
    setAccessibleDescription(text);
    setMaximumWidth(qMax(200, over_->width() - 40));
    adjustSize();
    // Over the foot of the main window, right-aligned.
    const QPoint corner = over_->mapToGlobal(QPoint(over_->width(), over_->height()));
    // The subtraction needs the final size, so the text and adjustSize must come first.
    move(corner - QPoint(width() + 12, height() + 12));
    show();
    raise();
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    // Starting a running timer begins it anew, so a second note keeps its full time.
    hide_.start(milliseconds);
}

} // namespace quorvale
