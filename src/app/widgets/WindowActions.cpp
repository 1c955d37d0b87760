/*
 * Builds an action owned by its window and bound to shortcuts, whose trigger calls the given
 * function through RunGuarded.
 */
#include "WindowActions.h"

#include "Messages.h"

namespace quorvale {

QAction* MakeWindowAction(QWidget* window, const QString& text, const QList<QKeySequence>& keys,
                          std::function<void()> run) {
    auto* action = new QAction(text, window);
    QList<QKeySequence> unique;
    for (const QKeySequence& k : keys)
        if (!k.isEmpty() && !unique.contains(k))
            unique.push_back(k);
    action->setShortcuts(unique);
    action->setShortcutContext(Qt::WindowShortcut);
    // With window as the context object, the connection ends when the window is destroyed.
    QObject::connect(action, &QAction::triggered, window,
                     [window, run = std::move(run)] { RunGuarded(window, run); });
    return action;
}

} // namespace quorvale
