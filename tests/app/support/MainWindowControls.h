// The main window's controls as a test reaches them: by object name, the way
// a user's tools see them, never through the window's own members.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace quorvale::testing {

struct MainWindowControls {
    explicit MainWindowControls(const QWidget& w);

    // [group 1..4 - 1][letter A..D]
    std::array<std::array<QLineEdit*, 4>, 4> NumberFields{};
    std::array<QLabel*, 4> SolutionLines{}; // one per group
    QPushButton* GenerateBtn;
    QPushButton* SolveBtn;
    QPushButton* ResetBtn;
    QPushButton* OptionBtn;
    QPushButton* CheckBtn;
    QLabel* ScoreLbl;
    QLabel* InstructLbl;
    QLabel* EqLbl;
    QLabel* ProbLbl;
    QListWidget* V1Box;
    QListWidget* O1Box;
    QListWidget* V2Box;
    QListWidget* O2Box;
    QListWidget* V3Box;
    QListWidget* AnsBox;
    std::array<QListWidget*, 6> Boxes{}; // equation order

    // Puts numbers into the fields, [group][letter], as a problem on screen.
    void ShowNumbers(const int (&numbers)[4][4]) const;
};

// Shows the main window and waits until it has started: active, so that
// focus and keys reach it (which can lag the showing on a busy machine),
// with the sample on the board and the caption set after the first frame.
// False when that does not happen in time.
bool ShowAndAwaitStart(QWidget& window);

} // namespace quorvale::testing
