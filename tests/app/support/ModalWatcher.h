// Window tests click buttons that open modal boxes and dialogs. A modal
// exec() blocks the click, so the answer has to be armed beforehand: a timer
// polls for the active modal widget, records what it showed and closes it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace quorvale::testing {

class ModalWatcher : public QObject {
    Q_OBJECT
  public:
    // What to do with each modal widget as it appears; return true once handled.
    // The default handler records a QMessageBox's text and presses its first
    // button; any other dialog is rejected.
    using Handler = std::function<bool(QWidget* modal)>;

    explicit ModalWatcher(QObject* parent = nullptr);
    ~ModalWatcher() override;

    // Handle the next modal widgets with these handlers, in order; once they are
    // used up, message boxes are answered with the default handler.
    void Expect(Handler handler);

    // Texts of the message boxes seen so far, in order.
    const QStringList& Texts() const { return texts_; }
    // Object names / class names of every modal widget seen.
    const QStringList& Seen() const { return seen_; }
    void Clear();

    // The default handling: record the message box text and close it.
    bool AnswerMessageBox(QWidget* modal);

  private:
    void Poll();
    QTimer timer_;
    QList<Handler> handlers_;
    QStringList texts_;
    QStringList seen_;
    QPointer<QWidget> last_;
};

} // namespace quorvale::testing
