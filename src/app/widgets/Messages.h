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
// A box with a title of its own.
void ShowTitledMessage(QWidget* parent, const QString& title, const QString& text);

// The least width a message box takes so that a title bar shows its title
// whole, with room for the window's buttons either side of the text.
int MessageBoxWidthForTitle(const QString& title);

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
