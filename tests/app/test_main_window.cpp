// The main window driven through real clicks on the offscreen platform.
#include "AppSettings.h"
#include "Generator.h"
#include "Halt.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "StartedProgram.h"
#include "TempProgramFolder.h"
#include "Translations.h"
#include "UMakeCaption.h"
#include "U_Quorvale.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using namespace quorvale;
using quorvale::testing::MainWindowControls;
using quorvale::testing::ModalWatcher;
using quorvale::testing::StartWithQuietReward;
using quorvale::testing::TempProgramFolder;

namespace {

// The equation line before a choice is made: six underscores, one for each column. Tests compare
// the whole text, so the runs of spaces count as well.
const QString BlankEquation = QStringLiteral("( _      _      _ )    _     _  =  _");

// Selects a row by a real mouse click, so the window's own click handling runs. A row that does
// not exist fails the test, but QVERIFY returns from this helper alone and the caller carries on.
void ClickItem(QListWidget* box, int row) {
    QListWidgetItem* item = box->item(row);
    QVERIFY(item);
    // An item view takes its mouse events on the viewport, and visualItemRect() gives its
    // rectangle in viewport coordinates, so the two belong together.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
}

// Finds the row by its text, because the settings decide which operators a column holds: "+" is
// row 0 with the defaults, but is absent with UsePlus=0. If no row has the text, the test fails
// and nothing is clicked.
void ClickItemText(QListWidget* box, const QString& text) {
    const auto found = box->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    ClickItem(box, box->row(found.first()));
}

// The multiplication sign U+00D7, as the operator columns and solution lines show it; a plain "x"
// or "*" would not match.
const QString Times(QChar(0xD7));

// A problem worked out by hand: (A × B) + C = D holds in every group, and so
// do (B × A) + C = D, (D - C) ÷ A = B and (D - C) ÷ B = A, which come later in
// the search (letters in order A B C D first, operator pairs + + to × + before
// them); no earlier candidate holds in group 1.
const int Known[4][4] = {{2, 3, 4, 10}, {3, 4, 5, 17}, {5, 2, 1, 11}, {4, 4, 2, 18}};
// The solution lines expected for Known, one for each group in the same order. Group 2, for
// example, is 3, 4, 5, 17 and gives (3×4)+5 = 17.
const QStringList KnownLines = {
    QStringLiteral("(2") + Times + "3)+4 = 10", QStringLiteral("(3") + Times + "4)+5 = 17",
    QStringLiteral("(5") + Times + "2)+1 = 11", QStringLiteral("(4") + Times + "4)+2 = 18"};
// The equation line for (A × B) + C = D. It names letters where KnownLines has numbers, so one
// line covers the four groups.
const QString KnownEquation = QStringLiteral("( A      ") + Times + "      B )    +     C  =  D";

// Clicks (v1 op1 v2) op2 v3 = ans into the columns; letters 0..3 are A..D.
void Enter(const MainWindowControls& c, int v1, const QString& op1, int v2, const QString& op2,
           int v3, int ans) {
    // Letters are chosen by row, as their columns keep A to D in rows 0 to 3; operators are chosen
    // by text, as their rows shift with the settings.
    ClickItem(c.V1Box, v1);
    ClickItemText(c.O1Box, op1);
    ClickItem(c.V2Box, v2);
    ClickItemText(c.O2Box, op2);
    ClickItem(c.V3Box, v3);
    ClickItem(c.AnsBox, ans);
}

// Puts the known problem on screen and clicks its solution.
void SolveKnown(const MainWindowControls& c) {
    // Overwrites the numbers of whatever problem is on the board. The problem count stays as it
    // was, so scores and "Problem n" labels still follow the earlier Generate clicks.
    c.ShowNumbers(Known);
    // Reads as (A × B) + C = D; in group 1 that is 2 × 3 + 4 = 10.
    Enter(c, 0, Times, 1, QStringLiteral("+"), 2, 3);
}

// Solves the known problem and has the answer checked.
void SolveAndCheck(const MainWindowControls& c) {
    // A right answer makes the window move on to another problem, so the known numbers and the
    // clicks have to be put in again for each call.
    SolveKnown(c);
    QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
}

} // namespace

// What the window's title was at its first paint, how often it changed, and
// how often the window was painted.
class TitleWatch : public QObject {
  public:
    // Has to be made before the window is shown, or the first paint goes by unrecorded. The window
    // must outlive the watch, which keeps a plain pointer to it.
    explicit TitleWatch(QWidget* w) : window_(w) { w->installEventFilter(this); }
    bool painted = false;
    // Empty both when the first paint found no title and when there was no paint yet, so a test
    // has to check painted before it draws anything from this.
    QString titleAtFirstPaint;
    int changes = 0;
    int paints = 0;

    // Repaints the window and waits for that paint, then delivers whatever
    // the paint queued: after it, nothing the frame set off is still to come,
    // however slow the machine.
    bool PaintAgainAndSettle() {
        // The count is taken before the request, so the wait ends on a paint that came after it
        // and not on an earlier one.
        const int before = paints;
        // update() merely schedules a paint; the paint itself comes when the wait below runs the
        // event loop.
        window_->update();
        // Gives up after qWaitFor's default timeout. The false return lets the calling test fail
        // in its own QVERIFY.
        if (!QTest::qWaitFor([&] { return paints > before; }))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }

  protected:
    // A filter sees an event before its target does, so the title read here is the one in force
    // before the window handles its paint.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Paint) {
            ++paints;
            // painted is set after this test, so later paints leave the recorded title alone.
            if (!painted)
                titleAtFirstPaint = window_->windowTitle();
            painted = true;
        }
        if (o == window_ && e->type() == QEvent::WindowTitleChange)
            ++changes;
        // Returning false passes the event on to the window; true would swallow its paints.
        return false;
    }

  private:
    QWidget* window_;
};

// Each test runs between init() and cleanup(), with its own program folder, message watcher and
// window. The window reads Quorvale.ini while it is constructed, so a test that needs special
// settings writes the file before making the window. A slot ending in _data supplies the rows for
// the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<TForm1> window_;
    // Filled by StartWithQuietReward(), which takes the pointer by reference. The window is given
    // this dialog too, so it is released after the window.
    std::unique_ptr<QDialog> reward_;
    // Records the message boxes and dialogs that open, and closes them. A click that opens a modal
    // box would otherwise not return to the test.
    std::unique_ptr<ModalWatcher> watcher_;
    // Filled by StartPlaying() alone; a test that calls StartWindow() makes its own controls. It
    // refers to widgets of window_ and is of no use once that is gone.
    std::optional<MainWindowControls> controls_;

    // Returns null when the window did not start. The result is a borrowed pointer: window_ keeps
    // ownership until cleanup(). No options dialog is passed, so tests that need one call
    // SetDialogs() afterwards.
    TForm1* StartWindow() {
        window_ = std::make_unique<TForm1>();
        return StartWithQuietReward(*window_, reward_, nullptr) ? window_.get() : nullptr;
    }

    // Starts the window and asks for a first problem, as most plays begin;
    // false when the window did not start.
    bool StartPlaying() {
        TForm1* w = StartWindow();
        if (!w)
            return false;
        controls_.emplace(*w);
        // This leaves the start-up sample, for which Check gives no credit, and puts problem 1 on
        // the board.
        QTest::mouseClick(controls_->GenerateBtn, Qt::LeftButton);
        return true;
    }

  private slots:
    // The folder comes first, since a window made by the test looks for its settings there.
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
        // A reward dialog is just closed again.
        watcher_->Clear();
    }
    // Runs after a failed test as well. The order matters: the controls refer to the window's
    // widgets, and the window refers to the reward dialog. The folder goes last, when nothing that
    // reads or writes in it is left.
    void cleanup() {
        controls_.reset();
        window_.reset();
        reward_.reset();
        watcher_.reset();
        folder_.reset();
    }

    // Measuring the caption loads a font the window does not draw; it waits
    // for the first frame, and is set once.
    void captionComesAfterTheFirstFrameOnce() {
        window_ = std::make_unique<TForm1>();
        // StartWindow() would return with the first paint already past, so the window is made and
        // shown by hand with the watch set up in between.
        TitleWatch watch(window_.get());
        window_->SetDialogs(nullptr, nullptr);
        window_->show();
        QVERIFY(QTest::qWaitFor([&] { return !window_->windowTitle().isEmpty(); }));
        // Checked first, because the next comparison would also hold if there had been no paint at
        // all.
        QVERIFY(watch.painted);
        QCOMPARE(watch.titleAtFirstPaint, QString());
        QVERIFY(window_->windowTitle().startsWith(QStringLiteral("Quorvale ")));
        QVERIFY(window_->windowTitle().endsWith(CreditLine()));
        // Later paints and activations leave it alone.
        QVERIFY(watch.PaintAgainAndSettle());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCoreApplication::sendPostedEvents();
        // One change is the caption being set. A second would mean that the repaint or the
        // activation had set it again.
        QCOMPARE(watch.changes, 1);
    }

    // The dialogs cost start-up time the player waits for: they are made
    // once the first frame is on screen, and only once.
    void dialogsAreMadeAfterTheFirstFrameOnce() {
        window_ = std::make_unique<TForm1>();
        TitleWatch watch(window_.get());
        int made = 0;
        // Copied inside the callback. Reading watch.painted after the wait would not tell which of
        // the two, paint or callback, came first.
        bool paintedBeforeMade = false;
        QDialog options;
        window_->MakeDialogsAfterFirstFrame([&] {
            ++made;
            paintedBeforeMade = watch.painted;
            window_->SetDialogs(nullptr, &options);
        });
        // Handing over the callback must not run it; nothing has been painted yet.
        QCOMPARE(made, 0);
        window_->show();
        QVERIFY(QTest::qWaitFor([&] { return made > 0; }));
        QVERIFY(paintedBeforeMade);
        // A second paint gives a callback tied to every paint the chance to run again, which the
        // count below would show.
        QVERIFY(watch.PaintAgainAndSettle());
        QCOMPARE(made, 1);
    }

    // A player quicker than the first frame still gets the dialog: asking
    // for it makes it, and the later pass after the frame makes nothing more.
    void optionsAskedBeforeTheFirstFrameAreMadeThen() {
        // Counts its openings and returns at once, without a modal loop. Rejected means the window
        // has no new settings to take over.
        struct CountedOptions : QDialog {
            int opened = 0;
            int exec() override {
                ++opened;
                return QDialog::Rejected;
            }
        } options;
        window_ = std::make_unique<TForm1>();
        TitleWatch watch(window_.get());
        int made = 0;
        window_->MakeDialogsAfterFirstFrame([&] {
            ++made;
            window_->SetDialogs(nullptr, &options);
        });
        // The window is not on screen yet, so the handler is called directly. The callback has to
        // run inside this call, for the dialog to be there when it is opened.
        window_->OptionBtnClick();
        QCOMPARE(made, 1);
        QCOMPARE(options.opened, 1);
        window_->show();
        // The first frame, and what it queued, are past.
        QVERIFY(QTest::qWaitFor([&] { return watch.painted; }));
        // Delivers what the frame posted, so that a second making would have happened before the
        // count is compared.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(made, 1);
        // The dialog made earlier is opened again; asking twice does not depend on the pass after
        // the frame.
        window_->OptionBtnClick();
        QCOMPARE(options.opened, 2);
    }

    // The window opens on problem 0, a sample whose solution is already filled in and which is not
    // counted in the score.
    void startUpShowsTheSampleSolved() {
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 0 of 10"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  0"));
        QCOMPARE(c.InstructLbl->text(),
                 QStringLiteral("SAMPLE, Click \"Generate\" button to start"));
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Quorvale")));
        // "..." is what a solution line holds while no solution is shown, so each line must have
        // been replaced by an equation with numbers.
        for (QLabel* line : c.SolutionLines)
            QVERIFY2(line->text() != QStringLiteral("...") && line->text().contains(" = "),
                     qPrintable(line->text()));
        // An underscore would mean that one of the six columns had no selection.
        QVERIFY(!c.EqLbl->text().contains(QLatin1Char('_')));
        QVERIFY(w->RoundForTesting().Counters().SolutionShown);
        QCOMPARE(w->RoundForTesting().Counters().ProblemNbr, 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.SolveBtn));
        // The operator columns show the real glyphs, not the design-time "*" and "/".
        QStringList ops;
        for (int i = 0; i < c.O1Box->count(); ++i)
            ops << c.O1Box->item(i)->text();
        QCOMPARE(ops, (QStringList{"+", "-", QString(QChar(0xD7)), QString(QChar(0xF7))}));
    }

    // Twelve clicks against a set of ten: Generate goes on to "Problem 12 of 10" and does not end
    // the set. A set ends when an answer is checked.
    void generateClearsTheAnswerAndCountsPastTheSet() {
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
            QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem %1 of 10").arg(i));
        }
        QCOMPARE(c.EqLbl->text(), BlankEquation);
        for (QListWidget* box : c.Boxes)
            QVERIFY(box->selectedItems().isEmpty());
        for (QLabel* line : c.SolutionLines)
            QCOMPARE(line->text(), QStringLiteral("..."));
        QCOMPARE(c.InstructLbl->text(),
                 QStringLiteral("Click 4 variables and 2 operations to form an equation that is "
                                "satisfied by the number sets above"));
        QVERIFY(!w->RoundForTesting().Counters().SolutionShown);
        QVERIFY(w->RoundForTesting().Counters().FirstTry);
        // Every number on screen is a plain positive decimal.
        for (const auto& group : c.NumberFields)
            for (QLineEdit* field : group) {
                bool ok = false;
                // toInt() gives 0 for text that is no number, which fails the lower bound.
                QVERIFY(field->text().toInt(&ok) >= 1 && ok);
                QVERIFY(!field->text().startsWith(QLatin1Char('0')));
            }
    }

    void resetStartsANewSet() {
        QVERIFY(StartPlaying());
        TForm1* w = window_.get();
        const MainWindowControls& c = *controls_;
        // Moves on to problem 2, so that the return to problem 1 below can be told from a Reset
        // that did nothing.
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        // After a reset the score line has a leading space and whole numbers, unlike the "Score:
        // 0.0 of  0" form used elsewhere.
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral(" Score: 0 of 0"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QCOMPARE(w->RoundForTesting().Counters().Score, 0.0f);
    }

    // Solves one problem on each side of a Reset. Had the first credit been kept, the last line
    // would read 2.0 of 2.
    void resetTakesAwayTheCreditEarned() {
        QVERIFY(StartPlaying());
        const MainWindowControls& c = *controls_;
        SolveAndCheck(c);
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  1"));
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        SolveAndCheck(c);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  1"));
    }

    void aNewProblemIsAtItsFirstTryAgain() {
        QVERIFY(StartPlaying());
        const MainWindowControls& c = *controls_;
        c.ShowNumbers(Known);
        // (A + B) + C = D fails at once: 2 + 3 + 4 is 9, not 10.
        Enter(c, 0, QStringLiteral("+"), 1, QStringLiteral("+"), 2, 3);
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("Sorry"));
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        SolveAndCheck(c);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        // The failed problem is one of the two counted but adds no credit; the second brings the
        // full point because its first answer was right.
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  2"));
    }

    // The answer column is clicked first, to show that each column fills its own place in the line
    // whatever the order. Places not chosen yet keep their underscore.
    void clickingAColumnUpdatesTheEquationLine() {
        QVERIFY(StartPlaying());
        const MainWindowControls& c = *controls_;
        ClickItem(c.AnsBox, 3);
        QCOMPARE(c.EqLbl->text(), QStringLiteral("( _      _      _ )    _     _  =  D"));
        ClickItem(c.V1Box, 0);
        ClickItemText(c.O1Box, QStringLiteral("+"));
        ClickItem(c.V2Box, 1);
        ClickItemText(c.O2Box, QString(QChar(0xD7)));
        ClickItem(c.V3Box, 2);
        QCOMPARE(c.EqLbl->text(), QStringLiteral("( A      +      B )    ") + QChar(0xD7) +
                                      QStringLiteral("     C  =  D"));
    }

    void solutionShownIsTheFirstThatHolds() {
        QVERIFY(StartPlaying());
        const MainWindowControls& c = *controls_;
        c.ShowNumbers(Known);
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        for (std::size_t g = 0; g < 4; ++g)
            QCOMPARE(c.SolutionLines[g]->text(), KnownLines[static_cast<qsizetype>(g)]);
        // Rows 0, 1, 2 and 3 are A, B, C and D: Solve selects its solution in the columns as if
        // the player had clicked it.
        QCOMPARE(c.V1Box->currentRow(), 0);
        QCOMPARE(c.V2Box->currentRow(), 1);
        QCOMPARE(c.V3Box->currentRow(), 2);
        QCOMPARE(c.AnsBox->currentRow(), 3);
        QCOMPARE(c.O1Box->currentItem()->text(), Times);
        QCOMPARE(c.O2Box->currentItem()->text(), QStringLiteral("+"));
        QCOMPARE(c.EqLbl->text(), KnownEquation);
        // Asking for the solution counts the problem as played, without credit.
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  1"));
        // A second press shows exactly the same.
        const QString before = c.SolutionLines[0]->text() + c.EqLbl->text();
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(c.SolutionLines[0]->text() + c.EqLbl->text(), before);
    }

    void noSolutionChangesNothingButTheSolutionLines() {
        QVERIFY(StartPlaying());
        TForm1* w = window_.get();
        const MainWindowControls& c = *controls_;
        // A selection made beforehand gives the failed search something it could wrongly clear;
        // row 2 is the letter C.
        ClickItem(c.V1Box, 2);
        const QString equation = c.EqLbl->text();
        const QString score = c.ScoreLbl->text();
        // Four groups no equation of the game's form can satisfy together.
        const int numbers[4][4] = {{2, 3, 5, 7}, {11, 13, 17, 19}, {3, 5, 11, 23}, {7, 11, 13, 29}};
        c.ShowNumbers(numbers);
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts(), QStringList{"No solution found"});
        for (QLabel* line : c.SolutionLines)
            QCOMPARE(line->text(), QStringLiteral("..."));
        QCOMPARE(c.EqLbl->text(), equation);
        QCOMPARE(c.ScoreLbl->text(), score);
        QCOMPARE(c.V1Box->currentRow(), 2);
        // A search that finds nothing has given nothing away, so the problem is not marked as
        // shown.
        QVERIFY(!w->RoundForTesting().Counters().SolutionShown);
    }

    // The solver is not bound by the operator settings. It still finds (A × B) + C = D, although
    // neither column offers ×.
    void aShownOperatorTheColumnsLackLeavesItsColumnClear() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nUseTimes=0\nUseDivide=0\n");
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        c.ShowNumbers(Known);
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(c.SolutionLines[0]->text(), KnownLines[0]);
        // With no × row to select, the first operator column must end up empty rather than keep or
        // pick another operator; the equation line then has an underscore in that place. The "+"
        // of the second column is there and is selected.
        QVERIFY(c.O1Box->selectedItems().isEmpty());
        QCOMPARE(c.O2Box->currentItem()->text(), QStringLiteral("+"));
        QCOMPARE(c.EqLbl->text(), QStringLiteral("( A      _      B )    +     C  =  D"));
    }

    void checkingTheSampleEarnsNothing() {
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts(), QStringList{"Hey! No extra credit for solving twice!"});
        // The check still moves on from the sample, from problem 0 to problem 1, while the score
        // stays at 0 of 0.
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  0"));
    }

    void rejectionsAndCreditThroughClicks() {
        QVERIFY(StartPlaying());
        TForm1* w = window_.get();
        const MainWindowControls& c = *controls_;
        // Nothing has been clicked on this problem, so the columns are blank and that is what
        // Check complains of.
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(),
                 QStringLiteral("Oh no, I'm not going to fill in those blanks for you!"));
        SolveKnown(c);
        // A now stands in the first column and in the answer, and D is missing; the columns are
        // full, so this gets past the check for blanks.
        ClickItem(c.AnsBox, 0); // A again
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(),
                 QStringLiteral("Sorry, each variable must occur exactly one time"));
        // An answer refused for its form does not use up the first try, which is why the right
        // answer below still earns the whole point.
        QVERIFY(w->RoundForTesting().Counters().FirstTry);
        SolveAndCheck(c);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  1"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 2 of 10"));
    }

    // With four problems to a set, the first row ends with 4.0 of 4 and the second with 2.0 of 4,
    // which is not enough for the reward.
    void aFullSetEndsWithTheRewardOrTheEncouragement_data() {
        QTest::addColumn<int>("solvedByHand");
        QTest::addColumn<bool>("rewarded");
        QTest::newRow("all solved") << 4 << true;
        QTest::newRow("half skipped") << 2 << false;
    }
    void aFullSetEndsWithTheRewardOrTheEncouragement() {
        QFETCH(int, solvedByHand);
        QFETCH(bool, rewarded);
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\r\nProblemsPerSet=4\r\n");
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        // Leaves the sample and starts at problem 1 of 4, so the clicks below account for the
        // whole set.
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        // Skipped problems still count: generate past them without credit.
        for (int i = solvedByHand; i < 4; ++i)
            QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        watcher_->Clear();
        for (int i = 0; i < solvedByHand; ++i) {
            SolveAndCheck(c);
            // The last right answer ends the set and clears the score line, so the running score
            // can be compared only before it. With two skipped, the first solve gives i = 0 and 4
            // - 2 + 0 + 1 = 3, hence "Score:  1.0 of  3"; "1.0" is padded to four characters.
            if (i + 1 < solvedByHand)
                QCOMPARE(c.ScoreLbl->text(),
                         QStringLiteral("Score: %1 of  %2")
                             .arg(QString::number(i + 1.0, 'f', 1).rightJustified(4))
                             .arg(4 - solvedByHand + i + 1));
        }
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral(" Score: 0 of 0"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 4"));
        const QString last = watcher_->Texts().last();
        // The encouragement is added to the "You got it!" box after a line break, while the reward
        // is a dialog of its own. It therefore shows up by name in Seen() and leaves the last text
        // as it was.
        if (rewarded) {
            QCOMPARE(last, QStringLiteral("You got it!"));
            QVERIFY(watcher_->Seen().contains(QStringLiteral("rewarddlg")));
        } else {
            QCOMPARE(last, QStringLiteral("You got it!\nNice try on this set of problems, but "
                                          "I'm sure you can do better."));
            QVERIFY(!watcher_->Seen().contains(QStringLiteral("rewarddlg")));
        }
        // The new set starts without the old one's credit.
        SolveAndCheck(c);
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  1"));
    }

    void operatorColumnsFollowTheSettingsFile_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("columns");
        const QString times(QChar(0xD7)), divide(QChar(0xF7));
        // An empty byte array stands for no file at all; the test below then writes none.
        QTest::newRow("no file") << QByteArray() << QStringList{"+", "-", times, divide};
        QTest::newRow("plus off") << QByteArray("[General]\nUsePlus=0\n")
                                  << QStringList{"-", times, divide};
        // Section and key names are matched without regard to case, and spaces around the name or
        // value and CRLF line ends do no harm.
        QTest::newRow("minus and divide off")
            << QByteArray("[general]\r\n usedivide = 0\r\nUseMinus=0\r\n")
            << QStringList{"+", times};
        // A value that is no number, or is empty, leaves the operator allowed.
        QTest::newRow("non-numbers allow") << QByteArray("[General]\nUseTimes=yes\nUsePlus=\n")
                                           << QStringList{"+", "-", times, divide};
    }
    void operatorColumnsFollowTheSettingsFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, columns);
        if (!ini.isEmpty())
            folder_->Write(QStringLiteral("Quorvale.ini"), ini);
        // This window is never shown: the constructor alone has to fill the columns.
        TForm1 w;
        const MainWindowControls c(w);
        for (QListWidget* box : {c.O1Box, c.O2Box}) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->item(i)->text();
            QCOMPARE(items, columns);
        }
        // Loading never creates the file.
        QCOMPARE(QFile::exists(folder_->File(QStringLiteral("Quorvale.ini"))), !ini.isEmpty());
    }

    // Three loads in one window, where the last must not mix with the ones before. The first
    // leaves only ÷, the second brings back the four defaults, and the third takes away - and ÷.
    void successiveLoadsEndAsOneLoadOfTheLast() {
        struct OkOptions : QDialog {
            QByteArray next;
            quorvale::testing::TempProgramFolder* folder;
            // Plays the part of a user who changes the settings and presses OK: the file is
            // written first, then Accepted makes the window load it.
            int exec() override {
                folder->Write(QStringLiteral("Quorvale.ini"), next);
                return QDialog::Accepted;
            }
        } options;
        options.folder = folder_.get();
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        w->SetDialogs(reward_.get(), &options);
        const QString problemBefore = c.NumberFields[0][0]->text() + c.ProbLbl->text();
        for (const char* ini : {"[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\n", "[General]\n",
                                "[General]\nUseMinus=0\nUseDivide=0\nProblemsPerSet=3\n"}) {
            options.next = ini;
            QTest::mouseClick(c.OptionBtn, Qt::LeftButton);
        }
        for (QListWidget* box : {c.O1Box, c.O2Box}) {
            // Exactly + and × remain. Columns that were added to rather than rebuilt would hold
            // more rows, and switches left over from the first load would hide both.
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->item(0)->text(), QStringLiteral("+"));
            QCOMPARE(box->item(1)->text(), QString(QChar(0xD7)));
        }
        QCOMPARE(CurrentSettings().ProblemsPerSet, 3);
        // The problem and its labels stay until the next generation.
        QCOMPARE(c.NumberFields[0][0]->text() + c.ProbLbl->text(), problemBefore);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 3"));
    }

    void cancelledOptionsLeaveTheSettingsInForce() {
        struct CancelledOptions : QDialog {
            quorvale::testing::TempProgramFolder* folder;
            int exec() override {
                // Written behind the dialog's back: only OK may bring it in.
                folder->Write(QStringLiteral("Quorvale.ini"),
                              "[General]\nUsePlus=0\nUseDivide=0\nProblemsPerSet=3\n");
                // The file does hold new settings by now, so the four operators and the ten
                // problems checked below show that a cancelled dialog causes no load.
                return QDialog::Rejected;
            }
        } options;
        options.folder = folder_.get();
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        w->SetDialogs(reward_.get(), &options);
        QTest::mouseClick(c.OptionBtn, Qt::LeftButton);
        for (QListWidget* box : {c.O1Box, c.O2Box})
            QCOMPARE(box->count(), 4);
        QCOMPARE(CurrentSettings().ProblemsPerSet, 10);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }

    void noOperatorAllowedHaltsBeforeTheWindowExists() {
        folder_->Write(QStringLiteral("Quorvale.ini"),
                       "[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n");
        struct Halted {
            QString message;
        };
        // The handler throws, which takes control out of the TForm1 constructor and back to this
        // test in place of a halt. The message travels in the exception.
        SetHaltHandlerForTesting([](const QString& message) { throw Halted{message}; });
        QString message;
        try {
            TForm1 w;
            const MainWindowControls c(w);
        } catch (const Halted& h) {
            message = h.message;
        }
        // Put back before the comparison, since a failing QCOMPARE returns at once and would leave
        // the throwing handler to later tests.
        SetHaltHandlerForTesting({});
        QCOMPARE(message, QStringLiteral("No operations available, program halted"));
    }

    // Where each designed control stands, relative to its parent, and its size
    // where the design fixes one (labels sized to their text are left out).
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("designed");
        // Each rectangle is x, y, width and height. Edit1 in Panel1, for example, is 33 by 32 at
        // (16, 24) from the panel's corner, not the window's.
        const struct {
            const char* name;
            const char* parent;
            QRect rect;
        } rows[] = {
            {"Panel1", "Form1", {8, 16, 145, 169}},
            {"Panel2", "Form1", {168, 16, 145, 169}},
            {"Panel3", "Form1", {328, 16, 145, 169}},
            {"Panel4", "Form1", {488, 16, 145, 169}},
            {"Memo1", "Form1", {8, 208, 225, 233}},
            {"Panel5", "Form1", {248, 208, 385, 169}},
            {"GenerateBtn", "Form1", {248, 384, 177, 25}},
            {"SolveBtn", "Form1", {248, 416, 177, 25}},
            {"ResetBtn", "Form1", {456, 416, 75, 25}},
            {"OptionBtn", "Form1", {552, 416, 75, 25}},
            {"Edit1", "Panel1", {16, 24, 33, 32}},
            {"Edit4", "Panel1", {80, 24, 33, 32}},
            {"Edit8", "Panel2", {16, 88, 33, 32}},
            {"Edit19", "Panel3", {80, 88, 33, 32}},
            {"Edit13", "Panel4", {16, 24, 33, 32}},
            {"InstructLbl", "Panel5", {8, 5, 369, 44}},
            {"V1Box", "Panel5", {15, 80, 17, 73}},
            {"O1Box", "Panel5", {47, 80, 17, 73}},
            {"V2Box", "Panel5", {79, 80, 17, 73}},
            {"O2Box", "Panel5", {112, 80, 17, 73}},
            {"V3Box", "Panel5", {144, 80, 17, 73}},
            {"AnsBox", "Panel5", {176, 80, 17, 73}},
            {"CheckBtn", "Panel5", {232, 80, 105, 25}},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.parent)
                                  << r.rect;
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, designed);
        TForm1* started = StartWindow();
        QVERIFY(started);
        const auto* control = started->findChild<QWidget*>(name);
        QVERIFY(control);
        // The parent is compared as well, because geometry() is relative to it: the same numbers
        // in another panel would be another place on screen.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), designed);
    }

    // Tab walks the designed order, which is not the order on screen, and
    // comes back round to where it started.
    void tabWalksTheDesignedOrder() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        // SolveBtn is both first and last, so the 29 names cover 28 stops and the step that closes
        // the circle.
        const QStringList designed = {"SolveBtn",    "Edit1",    "Edit4",     "Edit3",    "Edit2",
                                      "Edit5",       "Edit6",    "Edit7",     "Edit8",    "Edit13",
                                      "Edit14",      "Edit15",   "Edit16",    "Edit17",   "Edit18",
                                      "Edit19",      "Edit20",   "Memo1",     "CheckBtn", "V1Box",
                                      "V2Box",       "V3Box",    "AnsBox",    "O2Box",    "O1Box",
                                      "GenerateBtn", "ResetBtn", "OptionBtn", "SolveBtn"};
        QStringList walked;
        for (int i = 0; i < designed.size(); ++i) {
            // The name is noted before Tab is pressed, so the walk begins with the control that
            // has the focus at start-up.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            walked << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(walked, designed);
    }

    void keyboardPlayTypesTheEquationAndEnterChecks() {
        QVERIFY(StartPlaying());
        const MainWindowControls& c = *controls_;
        c.ShowNumbers(Known);
        // Lower-case letters select the upper-case rows, and "x" stands for ×, which most
        // keyboards lack.
        const std::pair<QListWidget*, char> keys[] = {
            {c.V1Box, 'a'}, {c.O1Box, 'x'}, {c.V2Box, 'b'},
            {c.O2Box, '+'}, {c.V3Box, 'c'}, {c.AnsBox, 'd'},
        };
        for (const auto& [box, key] : keys) {
            box->setFocus();
            QTest::keyClick(box, key);
        }
        QCOMPARE(c.EqLbl->text(), KnownEquation);
        // Return in a column does the work of the Check button.
        QTest::keyClick(c.AnsBox, Qt::Key_Return);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 2 of 10"));
    }

    void scoreLineUsesTheUsersDecimalSeparator() {
        // A default-constructed QLocale is a copy of the default in force, kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TForm1* started = StartWindow();
        // Restored before the first check that could leave the test early. The score line was
        // written during the start, so it keeps its decimal comma.
        QLocale::setDefault(before);
        QVERIFY(started);
        QCOMPARE(MainWindowControls(*started).ScoreLbl->text(),
                 QStringLiteral("Score:  0,0 of  0"));
    }

    void aMaxValueNoPairCanMeetIsReportedNotLoopedOn() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=1\n");
        // StartWindow() is not used: with no problem to be made, the window does not reach the
        // sample it waits for.
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_COMPARE(watcher_->Texts().size(), 1);
        QVERIFY2(watcher_->Texts().first().startsWith(QStringLiteral("No problem can be made")),
                 qPrintable(watcher_->Texts().first()));
        // A workable value from the Options dialog brings the game back.
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=10\n");
        // Accepted without any dialog on screen is enough to make the window read the file just
        // written.
        struct OkOptions : QDialog {
            int exec() override { return QDialog::Accepted; }
        } options;
        window_->SetDialogs(nullptr, &options);
        QTest::mouseClick(MainWindowControls(*window_).OptionBtn, Qt::LeftButton);
        QTest::mouseClick(MainWindowControls(*window_).GenerateBtn, Qt::LeftButton);
        // Still the one message from start-up: neither the new settings nor Generate brought up
        // another.
        QCOMPARE(watcher_->Texts().size(), 1);
        QCOMPARE(MainWindowControls(*window_).ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }

    // The generator's "no problem can be made" reaches the player in the
    // player's language, its MaxVal filled in.
    void noProblemCanBeMadeIsSaidInThePlayersLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void noProblemCanBeMadeIsSaidInThePlayersLanguage() {
        QFETCH(QString, language);
        // The result is empty for English alone, so a shipped language whose translations fail to
        // install is caught here.
        QCOMPARE(InstallTranslations(QLocale(language)).isEmpty(), language == QLatin1String("en"));
        // Built while the translation is installed; %1 takes the MaxVal of 1 written below.
        const QString expected =
            QCoreApplication::translate("Generator", NoWorkablePairText).arg(1);
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=1\n");
        window_ = std::make_unique<TForm1>();
        window_->show();
        // The outcomes of both waits are kept and checked later, so that a failure cannot return
        // before the translations are reset.
        const bool exposed = QTest::qWaitForWindowExposed(window_.get());
        const bool shown = QTest::qWaitFor([this] { return !watcher_->Texts().isEmpty(); });
        InstallTranslations(QLocale::c());
        QVERIFY(exposed);
        QVERIFY(shown);
        QCOMPARE(watcher_->Texts().first(), expected);
        // A missing translation would give English text on both sides and pass the comparison
        // above, so other languages must not begin with the English words.
        if (language != QLatin1String("en"))
            QVERIFY2(!expected.startsWith(QStringLiteral("No problem")), qPrintable(expected));
    }

    void anErrorInAHandlerIsShownAndTheGameGoesOn() {
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        // Solve has to turn the fields into numbers and fails on this one. The error must come up
        // as a single message box and not end the program.
        c.NumberFields[2][1]->setText(QStringLiteral("x"));
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().size(), 1);
        QVERIFY(watcher_->Texts().first().contains(QStringLiteral("not a valid integer")));
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the test slots. The .moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
