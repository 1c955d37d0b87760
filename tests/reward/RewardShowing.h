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

// The dialog's test seam, for short.
inline Trewarddlg::ForTesting Seam(const Trewarddlg& dialog) {
    return Trewarddlg::ForTesting(dialog);
}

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
    const int before = Seam(dialog).ActivationCount();
    watcher.Expect([&](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal)) {
            seen.visibleUnderErrors = seen.visibleUnderErrors && dialog.isVisible();
            watcher.AnswerMessageBox(modal);
            return false;
        }
        if (modal != &dialog || Seam(dialog).ActivationCount() == before)
            return false;
        seen.memoVisible = Seam(dialog).CheerText()->isVisible();
        seen.imageVisible = Seam(dialog).Picture()->isVisible();
        seen.imageSize = Seam(dialog).Picture()->size();
        seen.sound = Seam(dialog).Sound()->FileName();
        if (whileShown) {
            // Keys and focus reach the dialog only once it is the active
            // window, which can lag the showing on a busy machine.
            (void)QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 5000);
            whileShown();
        }
        seen.closedWhileShown = !dialog.isVisible();
        if (dialog.isVisible())
            Seam(dialog).ContinueBtn()->click();
        return true;
    });
    seen.result = dialog.exec();
    seen.errors = watcher.Texts();
    return seen;
}

} // namespace quorvale::testing
