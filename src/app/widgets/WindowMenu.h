// The main window's right-click menu, declared in one table: every entry in
// the order the player sees it, with its keys and the lines between groups.
// The window and the record of play each give the entries they run by
// name, so no entry's place depends on who gives its work first.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <functional>
#include <map>

namespace quorvale {

enum class MenuEntry {
    Help,
    About,
    NewProblem,
    FullScreen,
    ZoomIn,
    ZoomOut,
    ActualSize,
    Progress,     // the record of play's
    LevelsWindow, // the record of play's
    SheetCode,
    ForgetProgress, // the record of play's
    HandIn,         // the record of play's
    MakeWorksheet,  // the teacher's windows'
    ClassReport,    // the teacher's windows'
    Quit,
};

class WindowMenu {
  public:
    // Puts every entry on window as an action, in the table's order, and
    // makes them the menu of the window's background.
    explicit WindowMenu(QWidget* window);

    // What choosing the entry (or pressing its keys) does, run guarded as
    // the window's handlers are: an error is shown in a box.
    void Run(MenuEntry entry, std::function<void()> run);

  private:
    QWidget* window_;
    std::map<MenuEntry, QAction*> actions_;
};

} // namespace quorvale
