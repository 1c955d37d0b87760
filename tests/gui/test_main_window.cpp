// The main window driven through real clicks on the offscreen platform.
#include "AppSettings.h"
#include "Halt.h"
#include "ModalWatcher.h"
#include "OpText.h"
#include "Search.h"
#include "Tables.h"
#include "TempProgramFolder.h"
#include "UMakeCaption.h"
#include "U_Quorvale.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

namespace {

// The equation line with nothing chosen. Its six underscores stand for the six columns in screen
// order, and a choice replaces its underscore. The spacing is compared exactly.
const QString BlankEquation = QStringLiteral("( _      _      _ )    _     _  =  _");

// Clicks the middle of a row, counted from 0. visualItemRect gives viewport coordinates, so the
// click goes to the viewport and not to the list itself. A failed QVERIFY leaves this helper but
// not the test that called it.
void ClickItem(QListWidget* box, int row) {
    QListWidgetItem* item = box->item(row);
    QVERIFY(item);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
}

// Finds the row by its text, because an operator's row moves when the settings leave out others:
// with plus off, "-" is row 0.
void ClickItemText(QListWidget* box, const QString& text) {
    const auto found = box->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    ClickItem(box, box->row(found.first()));
}

// Reads the four groups of four numbers from the fields. toInt gives 0 for text that is no number,
// so a bad field does not stop the reading.
ProblemValues ReadScreen(const TForm1& w) {
    ProblemValues v{};
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t k = 0; k < 4; ++k)
            v[g][k] = w.NumberFields[g][k]->text().toInt();
    return v;
}

// Selects a solution that the test finds itself, through clicks, and returns
// false when the columns cannot express it (an operator not offered).
bool EnterSolution(TForm1& w) {
    // Solves from what is on screen, so the tests work with whatever random problem was generated.
    const auto s = FindSolution(ReadScreen(w));
    if (!s)
        return false;
    // Arrangement counts from 1 and is shifted for the table, while Pair is already an index from
    // 0.
    const Arrangement& row = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(s->Pair)];
    // Both operators are looked up before the first click, so a false return leaves the player's
    // columns as they were. The search can come up with an operator that the settings switched
    // off.
    if (w.O1Box->findItems(OpText(pair.Op1), Qt::MatchExactly).isEmpty() ||
        w.O2Box->findItems(OpText(pair.Op2), Qt::MatchExactly).isEmpty())
        return false;
    // A row of the table holds 1 to 4 for the letters A to D, and the lists count from 0: a 3
    // clicks row 2, the C.
    ClickItem(w.V1Box, row[0] - 1);
    ClickItemText(w.O1Box, OpText(pair.Op1));
    ClickItem(w.V2Box, row[1] - 1);
    ClickItemText(w.O2Box, OpText(pair.Op2));
    ClickItem(w.V3Box, row[2] - 1);
    ClickItem(w.AnsBox, row[3] - 1);
    return true;
}

} // namespace

// What the window's title was at its first paint, and how often it changed.
class TitleWatch : public QObject {
  public:
    // The filter has to be in place before the window is shown, or the first paint would be
    // missed.
    explicit TitleWatch(QWidget* w) : window_(w) { w->installEventFilter(this); }
    bool painted = false;
    QString titleAtFirstPaint;
    int changes = 0;

  protected:
    // Sees the window's events before the window does, so the title noted at the first paint is
    // the one from before any painting code ran. Returning false lets each event go on to the
    // window; true would swallow it.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Paint && !painted) {
            painted = true;
            titleAtFirstPaint = window_->windowTitle();
        }
        if (o == window_ && e->type() == QEvent::WindowTitleChange)
            ++changes;
        return false;
    }

  private:
    QWidget* window_;
};

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// row of its data. A slot whose name ends in _data is not a test but fills the rows for its
// namesake.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    // The window is given plain pointers to the dialogs, so it has to be destroyed before reward_.
    std::unique_ptr<TForm1> window_;
    std::unique_ptr<QDialog> reward_;
    std::unique_ptr<ModalWatcher> watcher_;

    // Builds and shows the window and waits until its start-up is complete. It returns null on a
    // timeout, because QVERIFY cannot be used in a function that returns a value; the callers
    // verify the pointer. A settings file must be written before this call, as the constructor
    // already reads it.
    TForm1* StartWindow() {
        window_ = std::make_unique<TForm1>();
        // An empty dialog takes the place of the real reward. Its object name is what the
        // watcher's Seen() is later searched for.
        reward_ = std::make_unique<QDialog>();
        reward_->setObjectName(QStringLiteral("rewarddlg"));
        window_->SetDialogs(reward_.get(), nullptr);
        window_->show();
        // Focus and keys reach the window only once it is active, which can
        // lag the showing on a busy machine.
        if (!QTest::qWaitForWindowExposed(window_.get()) ||
            !QTest::qWaitForWindowActive(window_.get()))
            return nullptr;
        // The start-up sequence runs right after the first show; its caption
        // comes once the first frame is painted.
        if (!QTest::qWaitFor([this] {
                // Label and caption are set at different moments, so both are awaited. A test that
                // began after the label alone could still find an empty title.
                return window_->ProbLbl->text().startsWith(QStringLiteral("Problem 0 of")) &&
                       !window_->windowTitle().isEmpty();
            }))
            return nullptr;
        return window_.get();
    }

  private slots:
    void init() {
        // The folder comes first: windows built in the test read and write their settings there.
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
        // A reward dialog is just closed again.
        watcher_->Clear();
    }
    void cleanup() {
        // Tears down in order of use: the window before the dialog it points to, and the folder
        // last, when nothing is left to use it. Qt Test calls this after a failed or skipped test
        // too.
        window_.reset();
        reward_.reset();
        watcher_.reset();
        folder_.reset();
    }

    // Measuring the caption loads a font the window does not draw; it waits
    // for the first frame, and is set once.
    void captionComesAfterTheFirstFrameOnce() {
        // StartWindow does not fit here, since the watch must be attached between building the
        // window and showing it.
        window_ = std::make_unique<TForm1>();
        TitleWatch watch(window_.get());
        window_->SetDialogs(nullptr, nullptr);
        window_->show();
        QVERIFY(QTest::qWaitFor([&] { return !window_->windowTitle().isEmpty(); }));
        QVERIFY(watch.painted);
        // An empty title at the first paint proves that the caption was not measured beforehand.
        QCOMPARE(watch.titleAtFirstPaint, QString());
        QVERIFY(window_->windowTitle().startsWith(QStringLiteral("Quorvale ")));
        QVERIFY(window_->windowTitle().endsWith(CreditLine()));
        // Later paints and activations leave it alone.
        window_->update();
        // Runs the event loop for a while, so a caption set again by a queued call would happen
        // now and be counted.
        QTest::qWait(50);
        window_->activateWindow();
        QTest::qWait(50);
        // Counts from before the show, so the one change is the step from the empty title to the
        // caption.
        QCOMPARE(watch.changes, 1);
    }

    // Start-up puts up problem 0 as a worked sample: solution lines filled in, no blank in the
    // equation, and no points counted.
    void startUpShowsTheSampleSolved() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 0 of 10"));
        QCOMPARE(w.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  0"));
        QCOMPARE(w.InstructLbl->text(),
                 QStringLiteral("SAMPLE, Click \"Generate\" button to start"));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Quorvale")));
        for (QLabel* line : w.SolutionLines)
            QVERIFY2(line->text() != QStringLiteral("...") && line->text().contains(" = "),
                     qPrintable(line->text()));
        QVERIFY(!w.EqLbl->text().contains(QLatin1Char('_')));
        QVERIFY(w.Game.SolutionShown);
        QCOMPARE(w.Game.ProblemNbr, 0);
        // Keyboard focus exists only in an active window, which is why StartWindow waits for
        // activation.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.SolveBtn));
        // The operator columns show the real glyphs, not the design-time "*" and "/".
        QStringList ops;
        // Collects the texts in row order, so the comparison covers the order of the operators as
        // well as their glyphs.
        for (int i = 0; i < w.O1Box->count(); ++i)
            ops << w.O1Box->item(i)->text();
        QCOMPARE(ops, (QStringList{"+", "-", QString(QChar(0xD7)), QString(QChar(0xF7))}));
    }

    void generateClearsTheAnswerAndCountsPastTheSet() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        // Twelve presses in a set of ten: generating alone does not end a set, and the label runs
        // on to "Problem 12 of 10".
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
            QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem %1 of 10").arg(i));
        }
        // The sample's solution was selected before the first press. Blank equation, empty
        // selections and "..." lines show that nothing of it is left to give an answer away.
        QCOMPARE(w.EqLbl->text(), BlankEquation);
        for (QListWidget* box : w.Boxes)
            QVERIFY(box->selectedItems().isEmpty());
        for (QLabel* line : w.SolutionLines)
            QCOMPARE(line->text(), QStringLiteral("..."));
        QCOMPARE(w.InstructLbl->text(),
                 QStringLiteral("Click 4 variables and 2 operations to form an equation that is "
                                "satisfied by the number sets above"));
        QVERIFY(!w.Game.SolutionShown);
        QVERIFY(w.Game.FirstTry);
        // Every number on screen is a plain positive decimal.
        for (const auto& group : w.NumberFields)
            for (QLineEdit* field : group) {
                bool ok = false;
                // The order of the operands matters: toInt sets ok, and && evaluates it first. The
                // other way round the check would read ok while it is still false.
                QVERIFY(field->text().toInt(&ok) >= 1 && ok);
                QVERIFY(!field->text().startsWith(QLatin1Char('0')));
            }
    }

    void resetStartsANewSet() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        // Two problems bring the counter to 2, so that its return to 1 shows a real restart.
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
        // The text after a reset is not the one from start-up, "Score:  0.0 of  0". Both are
        // compared to the last blank.
        QCOMPARE(w.ScoreLbl->text(), QStringLiteral(" Score: 0 of 0"));
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QCOMPARE(w.Game.Score, 0.0f);
    }

    void clickingAColumnUpdatesTheEquationLine() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        // The answer column comes first to show that the order is free: D appears at the end while
        // the other five places stay blank.
        ClickItem(w.AnsBox, 3);
        QCOMPARE(w.EqLbl->text(), QStringLiteral("( _      _      _ )    _     _  =  D"));
        ClickItem(w.V1Box, 0);
        ClickItemText(w.O1Box, QStringLiteral("+"));
        ClickItem(w.V2Box, 1);
        // The multiplication sign is looked up by its own glyph, U+00D7, as the column holds no
        // asterisk.
        ClickItemText(w.O2Box, QString(QChar(0xD7)));
        ClickItem(w.V3Box, 2);
        QCOMPARE(w.EqLbl->text(), QStringLiteral("( A      +      B )    ") + QChar(0xD7) +
                                      QStringLiteral("     C  =  D"));
    }

    void solutionShownMatchesTheSearch() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(w.SolveBtn, Qt::LeftButton);
        // The test runs the same search on the same numbers. That works because the search is
        // repeatable and solving leaves the number fields alone.
        const auto s = FindSolution(ReadScreen(w));
        QVERIFY(s);
        // GroupSolutionLine counts groups from 1, the labels from 0. Its text is in code page
        // 1252, so it has to be converted before it is compared with a QString.
        for (int g = 1; g <= 4; ++g)
            QCOMPARE(w.SolutionLines[static_cast<std::size_t>(g - 1)]->text(),
                     FromCp1252(GroupSolutionLine(ReadScreen(w), g, *s)));
        // The solution is also selected in the columns: the table's 1 to 4 minus 1 gives the row
        // in each list.
        const Arrangement& row = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
        QCOMPARE(w.V1Box->currentRow(), row[0] - 1);
        QCOMPARE(w.V2Box->currentRow(), row[1] - 1);
        QCOMPARE(w.V3Box->currentRow(), row[2] - 1);
        QCOMPARE(w.AnsBox->currentRow(), row[3] - 1);
        // Looking at the solution counts the problem as played without credit: 0.0 of 1.
        QCOMPARE(w.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  1"));
        // A second press shows exactly the same.
        const QString before = w.SolutionLines[0]->text() + w.EqLbl->text();
        QTest::mouseClick(w.SolveBtn, Qt::LeftButton);
        QCOMPARE(w.SolutionLines[0]->text() + w.EqLbl->text(), before);
    }

    void noSolutionChangesNothingButTheSolutionLines() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        // Chooses a C in the first column, so there is a state that a failed search could wrongly
        // wipe out.
        ClickItem(w.V1Box, 2);
        const QString equation = w.EqLbl->text();
        const QString score = w.ScoreLbl->text();
        // Four groups no equation of the game's form can satisfy together.
        const int numbers[4][4] = {{2, 3, 5, 7}, {11, 13, 17, 19}, {3, 5, 11, 23}, {7, 11, 13, 29}};
        // Setting the fields directly replaces the generated problem. Solve reads its numbers from
        // the screen, so it works on these.
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < 4; ++k)
                w.NumberFields[g][k]->setText(QString::number(numbers[g][k]));
        // Makes sure of the test's own premise. If the search did find something, the checks below
        // would fail for a misleading reason.
        QVERIFY(!FindSolution(ReadScreen(w)));
        QTest::mouseClick(w.SolveBtn, Qt::LeftButton);
        // Comparing the whole list also shows that no other message came up.
        QCOMPARE(watcher_->Texts(), QStringList{"No solution found"});
        for (QLabel* line : w.SolutionLines)
            QCOMPARE(line->text(), QStringLiteral("..."));
        QCOMPARE(w.EqLbl->text(), equation);
        QCOMPARE(w.ScoreLbl->text(), score);
        QCOMPARE(w.V1Box->currentRow(), 2);
        // The solution does not count as shown, as nothing was given away.
        QVERIFY(!w.Game.SolutionShown);
    }

    // The search ignores the operator settings, so it can find an equation that the columns cannot
    // display in full.
    void aShownOperatorTheColumnsLackLeavesItsColumnClear() {
        // Written before StartWindow, because the columns are filled while the window is being
        // built.
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nUseTimes=0\nUseDivide=0\n");
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        // (A x B) + C = D holds in every group and nothing earlier in the search does.
        const int numbers[4][4] = {{2, 3, 4, 10}, {3, 4, 5, 17}, {5, 2, 1, 11}, {4, 4, 2, 18}};
        // The groups give 2x3+4=10, 3x4+5=17, 5x2+1=11 and 4x4+2=18, so one equation fits all
        // four.
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < 4; ++k)
                w.NumberFields[g][k]->setText(QString::number(numbers[g][k]));
        QTest::mouseClick(w.SolveBtn, Qt::LeftButton);
        QCOMPARE(w.SolutionLines[0]->text(), QStringLiteral("(2") + QChar(0xD7) + "3)+4 = 10");
        // The first operator column must be empty, not left on an earlier choice or on a
        // neighbouring operator. The solution line above still names the sign, while the equation
        // line below shows a blank in its place.
        QVERIFY(w.O1Box->selectedItems().isEmpty());
        QCOMPARE(w.O2Box->currentItem()->text(), QStringLiteral("+"));
        QCOMPARE(w.EqLbl->text(), QStringLiteral("( A      _      B )    +     C  =  D"));
    }

    // The sample counts as already solved from start-up on. Checking it brings the refusal and
    // moves on to problem 1, but neither points nor the number of problems played go up.
    void checkingTheSampleEarnsNothing() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QTest::mouseClick(w.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts(), QStringList{"Hey! No extra credit for solving twice!"});
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QCOMPARE(w.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  0"));
    }

    void rejectionsAndCreditThroughClicks() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        // Nothing is selected after a new problem, so this check meets six blanks.
        QTest::mouseClick(w.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(),
                 QStringLiteral("Oh no, I'm not going to fill in those blanks for you!"));
        // The first call also finds out whether the problem can be played at all with the columns
        // on offer.
        if (!EnterSolution(w))
            QSKIP("solution uses an operator the columns do not offer");
        // Gives the answer column the letter of the first one. With A in both, A occurs twice and
        // the old answer letter is missing.
        ClickItem(w.AnsBox, w.V1Box->currentRow()); // repeat a letter
        QTest::mouseClick(w.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(),
                 QStringLiteral("Sorry, each variable must occur exactly one time"));
        // Neither refusal uses up the first try, which is why the correct answer below still earns
        // the full point, 1.0 of 1.
        QVERIFY(w.Game.FirstTry);
        QVERIFY(EnterSolution(w));
        QTest::mouseClick(w.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(w.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  1"));
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 2 of 10"));
    }

    void aFullSetEndsWithTheRewardOrTheEncouragement_data() {
        // The file sets no RewardLevel, so the default applies: 4 of 4 solved reaches it, 2 of 4
        // does not.
        QTest::addColumn<int>("solvedByHand");
        QTest::addColumn<bool>("rewarded");
        QTest::newRow("all solved") << 4 << true;
        QTest::newRow("half skipped") << 2 << false;
    }
    void aFullSetEndsWithTheRewardOrTheEncouragement() {
        QFETCH(int, solvedByHand);
        QFETCH(bool, rewarded);
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\r\nProblemsPerSet=4\r\n");
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        // Reset leaves the sample and starts problem 1, from where the problems of the set are
        // counted.
        QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
        // Skipped problems still count: generate past them without credit.
        for (int i = solvedByHand; i < 4; ++i)
            QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        // Forgets earlier messages, so the checks at the end see what came up while this set was
        // being solved.
        watcher_->Clear();
        for (int i = 0; i < solvedByHand; ++i) {
            while (!EnterSolution(w)) // an unexpressible solution is skipped once more
                QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
            QTest::mouseClick(w.CheckBtn, Qt::LeftButton);
            // The last correct answer ends the set and clears the score line, so the running score
            // is compared before that alone. In the skipped case the first answer gives "Score:
            // 1.0 of  3". The count is taken from the game, as further skips in the loop above
            // raise it.
            if (i + 1 < solvedByHand)
                QCOMPARE(w.ScoreLbl->text(),
                         QStringLiteral("Score: %1 of  %2")
                             .arg(QString::number(i + 1.0, 'f', 1).rightJustified(4))
                             .arg(w.Game.ProblemNbr - 1));
        }
        // The end of the set has already started a new one: same text as after Reset, and problem
        // 1.
        QCOMPARE(w.ScoreLbl->text(), QStringLiteral(" Score: 0 of 0"));
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 1 of 4"));
        const QString last = watcher_->Texts().last();
        if (rewarded) {
            QCOMPARE(last, QStringLiteral("You got it!"));
            // The reward is a dialog of its own and is looked for by object name. In the other
            // case the encouragement is added to the last message and no dialog opens.
            QVERIFY(watcher_->Seen().contains(QStringLiteral("rewarddlg")));
        } else {
            QCOMPARE(last, QStringLiteral("You got it!\nNice try on this set of problems, but "
                                          "I'm sure you can do better."));
            QVERIFY(!watcher_->Seen().contains(QStringLiteral("rewarddlg")));
        }
    }

    void operatorColumnsFollowTheSettingsFile_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("columns");
        const QString times(QChar(0xD7)), divide(QChar(0xF7));
        // An empty array means that no file is written at all, so this row shows the defaults.
        QTest::newRow("no file") << QByteArray() << QStringList{"+", "-", times, divide};
        QTest::newRow("plus off") << QByteArray("[General]\nUsePlus=0\n")
                                  << QStringList{"-", times, divide};
        // Section and key names match in any case, and blanks around key and value do no harm.
        QTest::newRow("minus and divide off")
            << QByteArray("[general]\r\n usedivide = 0\r\nUseMinus=0\r\n")
            << QStringList{"+", times};
        // An operator is left out for a number such as 0, not for text or an empty value: "yes"
        // and nothing both keep it.
        QTest::newRow("non-numbers allow") << QByteArray("[General]\nUseTimes=yes\nUsePlus=\n")
                                           << QStringList{"+", "-", times, divide};
    }
    void operatorColumnsFollowTheSettingsFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, columns);
        if (!ini.isEmpty())
            folder_->Write(QStringLiteral("Quorvale.ini"), ini);
        // Built but never shown: the constructor alone has to fill the columns.
        TForm1 w;
        for (QListWidget* box : {w.O1Box, w.O2Box}) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->item(i)->text();
            QCOMPARE(items, columns);
        }
        // Loading never creates the file.
        QCOMPARE(QFile::exists(folder_->File(QStringLiteral("Quorvale.ini"))), !ini.isEmpty());
    }

    void successiveLoadsEndAsOneLoadOfTheLast() {
        // Plays the user in the Options dialog: exec writes the next settings file and answers OK,
        // so no real dialog opens and the window loads the file again.
        struct OkOptions : QDialog {
            QByteArray next;
            quorvale::testing::TempProgramFolder* folder;
            int exec() override {
                folder->Write(QStringLiteral("Quorvale.ini"), next);
                return QDialog::Accepted;
            }
        } options;
        options.folder = folder_.get();
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        // Replaces the null options dialog that StartWindow passed in.
        w.SetDialogs(reward_.get(), &options);
        const QString problemBefore = w.NumberFields[0][0]->text() + w.ProbLbl->text();
        // The files leave first division alone, then all four operators, then plus and times. If a
        // load added to the columns instead of refilling them, or kept a switch from the file
        // before, the last count would not be 2.
        for (const char* ini : {"[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\n", "[General]\n",
                                "[General]\nUseMinus=0\nUseDivide=0\nProblemsPerSet=3\n"}) {
            options.next = ini;
            QTest::mouseClick(w.OptionBtn, Qt::LeftButton);
        }
        for (QListWidget* box : {w.O1Box, w.O2Box}) {
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->item(0)->text(), QStringLiteral("+"));
            QCOMPARE(box->item(1)->text(), QString(QChar(0xD7)));
        }
        QCOMPARE(CurrentSettings().ProblemsPerSet, 3);
        // The problem and its labels stay until the next generation.
        QCOMPARE(w.NumberFields[0][0]->text() + w.ProbLbl->text(), problemBefore);
        // The new set size of 3 reaches the label with the next problem, not with the load.
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 1 of 3"));
    }

    void noOperatorAllowedHaltsBeforeTheWindowExists() {
        folder_->Write(QStringLiteral("Quorvale.ini"),
                       "[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n");
        // Thrown in place of ending the process. It also leaves the constructor early, as a real
        // halt would, so no half-built window goes on running.
        struct Halted {
            QString message;
        };
        SetHaltHandlerForTesting([](const QString& message) { throw Halted{message}; });
        // Stays empty if nothing halts, which fails the comparison at the end.
        QString message;
        try {
            TForm1 w;
        } catch (const Halted& h) {
            message = h.message;
        }
        // Taken out before the comparison, since a failing QCOMPARE returns at once and would
        // leave the handler in place for later tests.
        SetHaltHandlerForTesting({});
        QCOMPARE(message, QStringLiteral("No operations available, program halted"));
    }

    void keyboardPlayTypesTheEquationAndEnterChecks() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        const auto s = FindSolution(ReadScreen(w));
        QVERIFY(s);
        const Arrangement& row = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
        const OpPair& pair = OpPairs[static_cast<std::size_t>(s->Pair)];
        // The operator signs shown are not on a usual keyboard: x types multiplication and /
        // division, while plus and minus are typed as they are.
        auto opKey = [](OpChar op) {
            return op == OpTimes ? 'x' : op == OpDivide ? '/' : static_cast<char>(op);
        };
        // One key for each column in the order of the equation. A table entry of 1 to 4 becomes a
        // to d: 3 gives 'a' + 3 - 1, a c. Lower case has to work although the columns show
        // capitals.
        const std::pair<QListWidget*, char> keys[] = {
            {w.V1Box, static_cast<char>('a' + row[0] - 1)},
            {w.O1Box, opKey(pair.Op1)},
            {w.V2Box, static_cast<char>('a' + row[1] - 1)},
            {w.O2Box, opKey(pair.Op2)},
            {w.V3Box, static_cast<char>('a' + row[2] - 1)},
            {w.AnsBox, static_cast<char>('a' + row[3] - 1)},
        };
        for (const auto& [box, key] : keys) {
            // Focus is moved by hand, so the test does not depend on a key press moving on to the
            // next column.
            box->setFocus();
            QTest::keyClick(box, key);
        }
        QVERIFY(!w.EqLbl->text().contains(QLatin1Char('_')));
        // Return in a column has to act like a click on the check button.
        QTest::keyClick(w.AnsBox, Qt::Key_Return);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 2 of 10"));
    }

    void scoreLineUsesTheUsersDecimalSeparator() {
        const QLocale before;
        // Set before the window exists, because the score line is written during start-up. The old
        // locale returns before QVERIFY can leave the test, so a failure does not affect the tests
        // after it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TForm1* started = StartWindow();
        QLocale::setDefault(before);
        QVERIFY(started);
        QCOMPARE(started->ScoreLbl->text(), QStringLiteral("Score:  0,0 of  0"));
    }

    void aMaxValueNoPairCanMeetIsReportedNotLoopedOn() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=1\n");
        // StartWindow is not used, as it waits for the sample's label and this start-up ends in a
        // message instead.
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Start-up runs after the window is shown, so the message is waited for. Endless retries
        // in the generator would never get to it.
        QTRY_COMPARE(watcher_->Texts().size(), 1);
        QVERIFY2(watcher_->Texts().first().startsWith(QStringLiteral("No problem can be made")),
                 qPrintable(watcher_->Texts().first()));
        // A workable value from the Options dialog brings the game back.
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=10\n");
        // Answers OK at once. The file was already rewritten above, so accepting is all it takes
        // to load the new value.
        struct OkOptions : QDialog {
            int exec() override { return QDialog::Accepted; }
        } options;
        window_->SetDialogs(nullptr, &options);
        QTest::mouseClick(window_->OptionBtn, Qt::LeftButton);
        QTest::mouseClick(window_->GenerateBtn, Qt::LeftButton);
        // Still the one message from start-up: neither the reload nor the new problem brought
        // another.
        QCOMPARE(watcher_->Texts().size(), 1);
        QCOMPARE(window_->ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }

    void anErrorInAHandlerIsShownAndTheGameGoesOn() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        // Puts a letter into the second number of the third group, which Solve cannot convert.
        w.NumberFields[2][1]->setText(QStringLiteral("x"));
        QTest::mouseClick(w.SolveBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().size(), 1);
        QVERIFY(watcher_->Texts().first().contains(QStringLiteral("not a valid integer")));
        // A new problem overwrites the bad field, so the window is usable again after the error.
        QTest::mouseClick(w.GenerateBtn, Qt::LeftButton);
        QCOMPARE(w.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }
};

// Supplies main with a QApplication. The class stands in a .cpp file, so the code moc generates
// for its slots has to be included below, after the class is complete.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
