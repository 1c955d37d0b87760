// A short note shown for a few seconds at the foot of the main window, in a
// small window of its own over it: it takes no focus, needs no answer and
// moves none of the window's controls.
#pragma once

#include <QLabel>
#include <QTimer>

namespace quorvale {

class QuietNote : public QLabel {
    Q_OBJECT
  public:
    explicit QuietNote(QWidget* over);
    void Show(const QString& text, int milliseconds);

  private:
    QWidget* over_;
    QTimer hide_;
};

} // namespace quorvale
