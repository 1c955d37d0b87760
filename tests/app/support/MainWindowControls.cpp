/*
 * Finds the main window's controls by object name and waits for that window to be ready for a
 * test. The constructor looks up every control at once and throws if one is absent, so a finished
 * object holds no null pointers. ShowAndAwaitStart builds such an object on each poll to read the
 * problem label. The pointers stay owned by the window and must not be used after it is gone.
 */
#include "MainWindowControls.h"

#include <QTest>
#include <stdexcept>

namespace quorvale::testing {

namespace {

// Type and name must both match, at any depth below w, so a control of another class under the
// right name also ends in the exception.
template <typename T> T* Find(const QWidget& w, const QString& name) {
    T* found = w.findChild<T*>(name);
    if (!found)
        throw std::logic_error("no control named " + name.toStdString());
    return found;
}

// The field names of groups 1..4, letters A, B, C, D, as the form has them.
const char* const FieldNames[4][4] = {
    {"Edit1", "Edit4", "Edit2", "Edit3"},
    {"Edit5", "Edit6", "Edit8", "Edit7"},
    {"Edit17", "Edit18", "Edit20", "Edit19"},
    {"Edit13", "Edit14", "Edit16", "Edit15"},
};

} // namespace

// Boxes copies the six list pointers, so it has to be declared after them in the struct: members
// are initialised in declaration order, whatever the order here.
MainWindowControls::MainWindowControls(const QWidget& w)
    : GenerateBtn(Find<QPushButton>(w, QStringLiteral("GenerateBtn"))),
      SolveBtn(Find<QPushButton>(w, QStringLiteral("SolveBtn"))),
      ResetBtn(Find<QPushButton>(w, QStringLiteral("ResetBtn"))),
      OptionBtn(Find<QPushButton>(w, QStringLiteral("OptionBtn"))),
      CheckBtn(Find<QPushButton>(w, QStringLiteral("CheckBtn"))),
      ScoreLbl(Find<QLabel>(w, QStringLiteral("ScoreLbl"))),
      InstructLbl(Find<QLabel>(w, QStringLiteral("InstructLbl"))),
      EqLbl(Find<QLabel>(w, QStringLiteral("EqLbl"))),
      ProbLbl(Find<QLabel>(w, QStringLiteral("ProbLbl"))),
      V1Box(Find<QListWidget>(w, QStringLiteral("V1Box"))),
      O1Box(Find<QListWidget>(w, QStringLiteral("O1Box"))),
      V2Box(Find<QListWidget>(w, QStringLiteral("V2Box"))),
      O2Box(Find<QListWidget>(w, QStringLiteral("O2Box"))),
      V3Box(Find<QListWidget>(w, QStringLiteral("V3Box"))),
      AnsBox(Find<QListWidget>(w, QStringLiteral("AnsBox"))), Boxes{V1Box, O1Box, V2Box,
                                                                    O2Box, V3Box, AnsBox} {
    for (std::size_t g = 0; g < 4; ++g) {
        for (std::size_t k = 0; k < 4; ++k)
            NumberFields[g][k] = Find<QLineEdit>(w, QLatin1String(FieldNames[g][k]));
        // Each group's panel holds its solution line, Label1..Label4.
        const QWidget* panel = Find<QWidget>(w, QStringLiteral("Panel%1").arg(g + 1));
        // The search starts at the group's own panel, so a label of that name elsewhere in the
        // window is not taken.
        SolutionLines[g] = Find<QLabel>(*panel, QStringLiteral("Label%1").arg(g + 1));
    }
}

void MainWindowControls::ShowNumbers(const int (&numbers)[4][4]) const {
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t k = 0; k < 4; ++k)
            NumberFields[g][k]->setText(QString::number(numbers[g][k]));
}

bool ShowAndAwaitStart(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window))
        return false;
    // The label and the caption are polled together because either may be set later than the
    // window's activation.
    return QTest::qWaitFor([&window] {
        return MainWindowControls(window).ProbLbl->text().startsWith(
                   QStringLiteral("Problem 0 of")) &&
               !window.windowTitle().isEmpty();
    });
}

} // namespace quorvale::testing
