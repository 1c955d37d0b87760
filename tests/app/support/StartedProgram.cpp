/*
 * Builds the main window, lets it create its dialogs after the first frame, and tears all of it
 * down in reverse dependency order.
 */
#include "StartedProgram.h"

#include "MainWindowControls.h"

#include <QtTest>

namespace quorvale::testing {

StartedProgram::~StartedProgram() {
    // The dialogs are the window's children: gone first, as in the program.
    reward_.reset();
    options_.reset();
    // The dialogs live inside the optionals, not on the heap, so the window must have no such
    // children left to delete.
    window_.reset();
}

TForm1* StartedProgram::Start() {
    window_ = std::make_unique<TForm1>();
    window_->MakeDialogsAfterFirstFrame([this] {
        reward_.emplace(window_.get());
        options_.emplace(window_.get());
        window_->SetDialogs(&*reward_, &*options_);
    });
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return nullptr;
    // The callback sets both dialogs before control returns to this wait, so checking one is
    // enough.
    if (!QTest::qWaitFor([this] { return reward_.has_value(); }))
        return nullptr;
    return window_.get();
}

bool StartWithQuietReward(TForm1& window, std::unique_ptr<QDialog>& reward, QDialog* options) {
    reward = std::make_unique<QDialog>();
    reward->setObjectName(QStringLiteral("rewarddlg"));
    window.SetDialogs(reward.get(), options);
    return ShowAndAwaitStart(window);
}

} // namespace quorvale::testing
