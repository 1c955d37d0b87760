#include "WindowMenu.h"

#include "Messages.h"

#include <QCoreApplication>
#include <optional>

namespace quorvale {

namespace {

struct MenuRow {
    std::optional<MenuEntry> Entry; // none: a line between groups
    const char* Context = nullptr;  // of the text's translation
    const char* Text = nullptr;
    QList<QKeySequence> Keys;
};

// Built when a window asks: a platform's standard keys need the application.
// Each key is also given by name where this platform has no standard
// sequence for it.
QList<MenuRow> MenuRows() {
    using K = QKeySequence;
    return {
        {MenuEntry::Help,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "Help"),
         {K(K::HelpContents), K(Qt::Key_F1)}},
        {MenuEntry::About, "TForm1", QT_TRANSLATE_NOOP("TForm1", "About Quorvale"), {}},
        {},
        {MenuEntry::NewProblem,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "New problem"),
         {K(K::New), K(Qt::CTRL | Qt::Key_N)}},
        // F11 everywhere, and whatever this desktop's own full-screen key is.
        {MenuEntry::FullScreen,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "Full screen"),
         {K(Qt::Key_F11), K(K::FullScreen)}},
        // Ctrl+= as well: on many keyboards "+" needs Shift.
        {MenuEntry::ZoomIn,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "Zoom in"),
         {K(K::ZoomIn), K(Qt::CTRL | Qt::Key_Equal)}},
        {MenuEntry::ZoomOut, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zoom out"), {K(K::ZoomOut)}},
        {MenuEntry::ActualSize,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "Actual size"),
         {K(Qt::CTRL | Qt::Key_0)}},
        {MenuEntry::Progress,
         "Progress",
         QT_TRANSLATE_NOOP("Progress", "&Progress..."),
         {K(Qt::CTRL | Qt::Key_P)}},
        {MenuEntry::LevelsWindow,
         "Progress",
         QT_TRANSLATE_NOOP("Progress", "&Levels..."),
         {K(Qt::CTRL | Qt::Key_L)}},
        {MenuEntry::SheetCode,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "&Sheet code..."),
         {K(Qt::CTRL | Qt::Key_K)}},
        {},
        {MenuEntry::ForgetProgress,
         "Progress",
         QT_TRANSLATE_NOOP("Progress", "&Forget my progress..."),
         {}},
        {MenuEntry::HandIn,
         "Progress",
         QT_TRANSLATE_NOOP("Progress", "&Hand in my progress..."),
         {}},
        {},
        {MenuEntry::MakeWorksheet,
         "Classroom",
         QT_TRANSLATE_NOOP("Classroom", "Make a &worksheet..."),
         {}},
        {MenuEntry::ClassReport,
         "Classroom",
         QT_TRANSLATE_NOOP("Classroom", "&Class report..."),
         {}},
        {},
        {MenuEntry::Quit,
         "TForm1",
         QT_TRANSLATE_NOOP("TForm1", "Quit"),
         {K(K::Quit), K(Qt::CTRL | Qt::Key_Q)}},
    };
}

// A key named twice (F11 is this platform's own full-screen key, say) is
// taken once: an ambiguous shortcut would do nothing.
QList<QKeySequence> Unique(const QList<QKeySequence>& keys) {
    QList<QKeySequence> unique;
    for (const QKeySequence& k : keys)
        if (!k.isEmpty() && !unique.contains(k))
            unique.push_back(k);
    return unique;
}

} // namespace

WindowMenu::WindowMenu(QWidget* window) : window_(window) {
    for (const MenuRow& row : MenuRows()) {
        auto* action = new QAction(window);
        if (row.Entry) {
            action->setText(QCoreApplication::translate(row.Context, row.Text));
            action->setShortcuts(Unique(row.Keys));
            action->setShortcutContext(Qt::WindowShortcut);
            actions_[*row.Entry] = action;
        } else {
            action->setSeparator(true);
        }
        window->addAction(action);
    }
    // A right click where no control takes it: nothing designed moves.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void WindowMenu::Run(MenuEntry entry, std::function<void()> run) {
    QObject::connect(actions_.at(entry), &QAction::triggered, window_,
                     [window = window_, run = std::move(run)] { RunGuarded(window, run); });
}

} // namespace quorvale
