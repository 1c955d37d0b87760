// Modal message boxes, and the handler guard that shows an error raised in
// an event handler the way the game's conventions want: in a message box,
// after which the program goes on.
#pragma once

#include "UserError.h"

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace quorvale {

// A modal box with the text and one OK button, titled with the program's name.
void ShowMessage(QWidget* parent, const QString& text);
// The same for an error.
void ShowError(QWidget* parent, const QString& text);

// Runs a handler; an exception it raises is shown in an error box and the
// program goes on with the state the handler had reached.
template <typename F> void RunGuarded(QWidget* parent, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ShowError(parent, ErrorText(e));
    }
}

} // namespace quorvale
