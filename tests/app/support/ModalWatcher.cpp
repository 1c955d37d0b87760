/*
 * Answers modal widgets from a timer, which keeps firing inside the nested event loop of a
 * blocking exec(). Each tick hands the active modal to the first queued handler or, with none
 * queued, to the default handling.
 */
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace quorvale::testing {

ModalWatcher::ModalWatcher(QObject* parent) : QObject(parent) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start();
}

ModalWatcher::~ModalWatcher() = default;

void ModalWatcher::Expect(Handler handler) {
    handlers_.append(std::move(handler));
}

void ModalWatcher::Clear() {
    texts_.clear();
    seen_.clear();
}

bool ModalWatcher::AnswerMessageBox(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return false;
    texts_.append(box->text());
    const auto buttons = box->buttons();
    if (!buttons.isEmpty())
        buttons.first()->click();
    else
        box->reject();
    return true;
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A modal that stays open over several ticks is recorded once.
    if (modal != last_) {
        seen_.append(modal->objectName().isEmpty()
                         ? QString::fromLatin1(modal->metaObject()->className())
                         : modal->objectName());
        last_ = modal;
    }
    bool handled = false;
    if (!handlers_.isEmpty()) {
        // A handler that returns false stays first in the queue and is tried again at the next
        // tick, so it can wait for the widget to be ready.
        handled = handlers_.first()(modal);
        if (handled)
            handlers_.removeFirst();
    } else {
        handled = AnswerMessageBox(modal);
        // Any other dialog nobody asked about is closed as its close box would.
        if (!handled)
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
                handled = true;
            }
    }
    // Forgetting the widget lets the same dialog object be recorded again when it is reopened.
    if (handled)
        last_ = nullptr;
}

} // namespace quorvale::testing
