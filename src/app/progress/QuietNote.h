// A short note shown for a few seconds inside the main window, in the free
// band its layout leaves between its controls: it takes no focus, needs no
// answer, moves none of the window's controls and covers none of them, and
// being part of the window it never shows over another window.
#pragma once

#include <QLabel>
#include <QRect>
#include <QTimer>

namespace quorvale {

class QuietNote : public QLabel {
    Q_OBJECT
  public:
    explicit QuietNote(QWidget* over);
    void Show(const QString& text, int milliseconds);

  private:
    void FitInto(const QRect& band, const QString& text);

    QWidget* over_;
    QTimer hide_;
};

// The widest stretch of over, full height, that none of its other shown
// controls reaches into: the tallest gap between them top to bottom, as
// wide as the controls spread.
QRect FreeBand(const QWidget* over, const QWidget* leaveOut);

} // namespace quorvale
