// The entries of a window's right-click menu, each with its keys: the one
// way the main window and what it offers (the record, the sheet code, help,
// zoom) make them.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace quorvale {

// A new action of window, not yet added to it, that runs run guarded as the
// window's handlers are (an error is shown in a box). A key named twice (F11
// is this platform's own full-screen key, say) is taken once: an ambiguous
// shortcut would do nothing.
QAction* MakeWindowAction(QWidget* window, const QString& text, const QList<QKeySequence>& keys,
                          std::function<void()> run);

} // namespace quorvale
