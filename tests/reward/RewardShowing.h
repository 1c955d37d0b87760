// Showing the reward dialog modally from a test: the showing is read once
// its drawing is done, and the dialog is closed with Continue.
#pragma once

#include "ModalWatcher.h"
#include "SoundPlayer.h"
#include "Ureward.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace quorvale::testing {

// What one showing left on the dialog, read once its drawing was done.
struct Showing {
    bool memoVisible = false;
    bool imageVisible = false;
    QSize imageSize;
    QString sound;
    QStringList errors;
    bool visibleUnderErrors = true;
    bool closedWhileShown = false;
    int result = -1;
};

// Shows the dialog modally and, once its drawing is done, reads it, runs
// whileShown and closes it with Continue unless whileShown closed it.
inline Showing ShowOnce(Trewarddlg& dialog, const std::function<void()>& whileShown = {}) {
    ModalWatcher watcher;
    Showing seen;
    const int before = dialog.ActivationCount();
    watcher.Expect([&](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal)) {
            seen.visibleUnderErrors = seen.visibleUnderErrors && dialog.isVisible();
            watcher.AnswerMessageBox(modal);
            return false;
        }
        if (modal != &dialog || dialog.ActivationCount() == before)
            return false;
        seen.memoVisible = dialog.CheerText->isVisible();
        seen.imageVisible = dialog.Picture->isVisible();
        seen.imageSize = dialog.Picture->size();
        seen.sound = dialog.Sound->FileName();
        if (whileShown) {
            // Keys and focus reach the dialog only once it is the active
            // window, which can lag the showing on a busy machine.
            (void)QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 5000);
            whileShown();
        }
        seen.closedWhileShown = !dialog.isVisible();
        if (dialog.isVisible())
            dialog.ContinueBtn->click();
        return true;
    });
    seen.result = dialog.exec();
    seen.errors = watcher.Texts();
    return seen;
}

} // namespace quorvale::testing
