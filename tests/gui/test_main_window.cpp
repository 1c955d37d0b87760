// The main window driven through real clicks on the offscreen platform.
#include "AppSettings.h"
#include "Halt.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "OpText.h"
#include "Search.h"
#include "Tables.h"
#include "TempProgramFolder.h"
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
using quorvale::testing::MainWindowControls;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

namespace {

const QString BlankEquation = QStringLiteral("( _      _      _ )    _     _  =  _");

void ClickItem(QListWidget* box, int row) {
    QListWidgetItem* item = box->item(row);
    QVERIFY(item);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
}

void ClickItemText(QListWidget* box, const QString& text) {
    const auto found = box->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    ClickItem(box, box->row(found.first()));
}

ProblemValues ReadScreen(const MainWindowControls& c) {
    ProblemValues v{};
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t k = 0; k < 4; ++k)
            v[g][k] = c.NumberFields[g][k]->text().toInt();
    return v;
}

// Selects a solution that the test finds itself, through clicks, and returns
// false when the columns cannot express it (an operator not offered).
bool EnterSolution(const MainWindowControls& c) {
    const auto s = FindSolution(ReadScreen(c));
    if (!s)
        return false;
    const Arrangement& row = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(s->Pair)];
    if (c.O1Box->findItems(OpText(pair.Op1), Qt::MatchExactly).isEmpty() ||
        c.O2Box->findItems(OpText(pair.Op2), Qt::MatchExactly).isEmpty())
        return false;
    ClickItem(c.V1Box, row[0] - 1);
    ClickItemText(c.O1Box, OpText(pair.Op1));
    ClickItem(c.V2Box, row[1] - 1);
    ClickItemText(c.O2Box, OpText(pair.Op2));
    ClickItem(c.V3Box, row[2] - 1);
    ClickItem(c.AnsBox, row[3] - 1);
    return true;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<TForm1> window_;
    std::unique_ptr<QDialog> reward_;
    std::unique_ptr<ModalWatcher> watcher_;

    TForm1* StartWindow() {
        window_ = std::make_unique<TForm1>();
        reward_ = std::make_unique<QDialog>();
        reward_->setObjectName(QStringLiteral("rewarddlg"));
        window_->SetDialogs(reward_.get(), nullptr);
        window_->show();
        // Focus and keys reach the window only once it is active, which can
        // lag the showing on a busy machine.
        if (!QTest::qWaitForWindowExposed(window_.get()) ||
            !QTest::qWaitForWindowActive(window_.get()))
            return nullptr;
        // The start-up sequence runs right after the first show.
        if (!QTest::qWaitFor([this] {
                return MainWindowControls(*window_).ProbLbl->text().startsWith(
                    QStringLiteral("Problem 0 of"));
            }))
            return nullptr;
        return window_.get();
    }

  private slots:
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
        // A reward dialog is just closed again.
        watcher_->Clear();
    }
    void cleanup() {
        window_.reset();
        reward_.reset();
        watcher_.reset();
        folder_.reset();
    }

    void startUpShowsTheSampleSolved() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 0 of 10"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  0"));
        QCOMPARE(c.InstructLbl->text(),
                 QStringLiteral("SAMPLE, Click \"Generate\" button to start"));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Quorvale")));
        for (QLabel* line : c.SolutionLines)
            QVERIFY2(line->text() != QStringLiteral("...") && line->text().contains(" = "),
                     qPrintable(line->text()));
        QVERIFY(!c.EqLbl->text().contains(QLatin1Char('_')));
        QVERIFY(w.GameRound().Counters().SolutionShown);
        QCOMPARE(w.GameRound().Counters().ProblemNbr, 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.SolveBtn));
        // The operator columns show the real glyphs, not the design-time "*" and "/".
        QStringList ops;
        for (int i = 0; i < c.O1Box->count(); ++i)
            ops << c.O1Box->item(i)->text();
        QCOMPARE(ops, (QStringList{"+", "-", QString(QChar(0xD7)), QString(QChar(0xF7))}));
    }

    void generateClearsTheAnswerAndCountsPastTheSet() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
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
        QVERIFY(!w.GameRound().Counters().SolutionShown);
        QVERIFY(w.GameRound().Counters().FirstTry);
        // Every number on screen is a plain positive decimal.
        for (const auto& group : c.NumberFields)
            for (QLineEdit* field : group) {
                bool ok = false;
                QVERIFY(field->text().toInt(&ok) >= 1 && ok);
                QVERIFY(!field->text().startsWith(QLatin1Char('0')));
            }
    }

    void resetStartsANewSet() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral(" Score: 0 of 0"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QCOMPARE(w.GameRound().Counters().Score, 0.0f);
    }

    void clickingAColumnUpdatesTheEquationLine() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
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

    void solutionShownMatchesTheSearch() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        const auto s = FindSolution(ReadScreen(c));
        QVERIFY(s);
        for (int g = 1; g <= 4; ++g)
            QCOMPARE(c.SolutionLines[static_cast<std::size_t>(g - 1)]->text(),
                     FromCp1252(GroupSolutionLine(ReadScreen(c), g, *s)));
        const Arrangement& row = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
        QCOMPARE(c.V1Box->currentRow(), row[0] - 1);
        QCOMPARE(c.V2Box->currentRow(), row[1] - 1);
        QCOMPARE(c.V3Box->currentRow(), row[2] - 1);
        QCOMPARE(c.AnsBox->currentRow(), row[3] - 1);
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  1"));
        // A second press shows exactly the same.
        const QString before = c.SolutionLines[0]->text() + c.EqLbl->text();
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(c.SolutionLines[0]->text() + c.EqLbl->text(), before);
    }

    void noSolutionChangesNothingButTheSolutionLines() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        ClickItem(c.V1Box, 2);
        const QString equation = c.EqLbl->text();
        const QString score = c.ScoreLbl->text();
        // Four groups no equation of the game's form can satisfy together.
        const int numbers[4][4] = {{2, 3, 5, 7}, {11, 13, 17, 19}, {3, 5, 11, 23}, {7, 11, 13, 29}};
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < 4; ++k)
                c.NumberFields[g][k]->setText(QString::number(numbers[g][k]));
        QVERIFY(!FindSolution(ReadScreen(c)));
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts(), QStringList{"No solution found"});
        for (QLabel* line : c.SolutionLines)
            QCOMPARE(line->text(), QStringLiteral("..."));
        QCOMPARE(c.EqLbl->text(), equation);
        QCOMPARE(c.ScoreLbl->text(), score);
        QCOMPARE(c.V1Box->currentRow(), 2);
        QVERIFY(!w.GameRound().Counters().SolutionShown);
    }

    void aShownOperatorTheColumnsLackLeavesItsColumnClear() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nUseTimes=0\nUseDivide=0\n");
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        // (A x B) + C = D holds in every group and nothing earlier in the search does.
        const int numbers[4][4] = {{2, 3, 4, 10}, {3, 4, 5, 17}, {5, 2, 1, 11}, {4, 4, 2, 18}};
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < 4; ++k)
                c.NumberFields[g][k]->setText(QString::number(numbers[g][k]));
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(c.SolutionLines[0]->text(), QStringLiteral("(2") + QChar(0xD7) + "3)+4 = 10");
        QVERIFY(c.O1Box->selectedItems().isEmpty());
        QCOMPARE(c.O2Box->currentItem()->text(), QStringLiteral("+"));
        QCOMPARE(c.EqLbl->text(), QStringLiteral("( A      _      B )    +     C  =  D"));
    }

    void checkingTheSampleEarnsNothing() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts(), QStringList{"Hey! No extra credit for solving twice!"});
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  0.0 of  0"));
    }

    void rejectionsAndCreditThroughClicks() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(),
                 QStringLiteral("Oh no, I'm not going to fill in those blanks for you!"));
        if (!EnterSolution(c))
            QSKIP("solution uses an operator the columns do not offer");
        ClickItem(c.AnsBox, c.V1Box->currentRow()); // repeat a letter
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(),
                 QStringLiteral("Sorry, each variable must occur exactly one time"));
        QVERIFY(w.GameRound().Counters().FirstTry);
        QVERIFY(EnterSolution(c));
        QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral("Score:  1.0 of  1"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 2 of 10"));
    }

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
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        // Skipped problems still count: generate past them without credit.
        for (int i = solvedByHand; i < 4; ++i)
            QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        watcher_->Clear();
        for (int i = 0; i < solvedByHand; ++i) {
            while (!EnterSolution(c)) // an unexpressible solution is skipped once more
                QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
            QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
            if (i + 1 < solvedByHand)
                QCOMPARE(c.ScoreLbl->text(),
                         QStringLiteral("Score: %1 of  %2")
                             .arg(QString::number(i + 1.0, 'f', 1).rightJustified(4))
                             .arg(w.GameRound().Counters().ProblemNbr - 1));
        }
        QCOMPARE(c.ScoreLbl->text(), QStringLiteral(" Score: 0 of 0"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 4"));
        const QString last = watcher_->Texts().last();
        if (rewarded) {
            QCOMPARE(last, QStringLiteral("You got it!"));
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
        QTest::newRow("no file") << QByteArray() << QStringList{"+", "-", times, divide};
        QTest::newRow("plus off") << QByteArray("[General]\nUsePlus=0\n")
                                  << QStringList{"-", times, divide};
        QTest::newRow("minus and divide off")
            << QByteArray("[general]\r\n usedivide = 0\r\nUseMinus=0\r\n")
            << QStringList{"+", times};
        QTest::newRow("non-numbers allow") << QByteArray("[General]\nUseTimes=yes\nUsePlus=\n")
                                           << QStringList{"+", "-", times, divide};
    }
    void operatorColumnsFollowTheSettingsFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, columns);
        if (!ini.isEmpty())
            folder_->Write(QStringLiteral("Quorvale.ini"), ini);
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

    void successiveLoadsEndAsOneLoadOfTheLast() {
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
        const MainWindowControls c(w);
        w.SetDialogs(reward_.get(), &options);
        const QString problemBefore = c.NumberFields[0][0]->text() + c.ProbLbl->text();
        for (const char* ini : {"[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\n", "[General]\n",
                                "[General]\nUseMinus=0\nUseDivide=0\nProblemsPerSet=3\n"}) {
            options.next = ini;
            QTest::mouseClick(c.OptionBtn, Qt::LeftButton);
        }
        for (QListWidget* box : {c.O1Box, c.O2Box}) {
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

    void noOperatorAllowedHaltsBeforeTheWindowExists() {
        folder_->Write(QStringLiteral("Quorvale.ini"),
                       "[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n");
        struct Halted {
            QString message;
        };
        SetHaltHandlerForTesting([](const QString& message) { throw Halted{message}; });
        QString message;
        try {
            TForm1 w;
            const MainWindowControls c(w);
        } catch (const Halted& h) {
            message = h.message;
        }
        SetHaltHandlerForTesting({});
        QCOMPARE(message, QStringLiteral("No operations available, program halted"));
    }

    void keyboardPlayTypesTheEquationAndEnterChecks() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        const auto s = FindSolution(ReadScreen(c));
        QVERIFY(s);
        const Arrangement& row = Arrangements[static_cast<std::size_t>(s->Arrangement - 1)];
        const OpPair& pair = OpPairs[static_cast<std::size_t>(s->Pair)];
        auto opKey = [](OpChar op) {
            return op == OpTimes ? 'x' : op == OpDivide ? '/' : static_cast<char>(op);
        };
        const std::pair<QListWidget*, char> keys[] = {
            {c.V1Box, static_cast<char>('a' + row[0] - 1)},
            {c.O1Box, opKey(pair.Op1)},
            {c.V2Box, static_cast<char>('a' + row[1] - 1)},
            {c.O2Box, opKey(pair.Op2)},
            {c.V3Box, static_cast<char>('a' + row[2] - 1)},
            {c.AnsBox, static_cast<char>('a' + row[3] - 1)},
        };
        for (const auto& [box, key] : keys) {
            box->setFocus();
            QTest::keyClick(box, key);
        }
        QVERIFY(!c.EqLbl->text().contains(QLatin1Char('_')));
        QTest::keyClick(c.AnsBox, Qt::Key_Return);
        QCOMPARE(watcher_->Texts().last(), QStringLiteral("You got it!"));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 2 of 10"));
    }

    void scoreLineUsesTheUsersDecimalSeparator() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TForm1* started = StartWindow();
        QLocale::setDefault(before);
        QVERIFY(started);
        QCOMPARE(MainWindowControls(*started).ScoreLbl->text(),
                 QStringLiteral("Score:  0,0 of  0"));
    }

    void aMaxValueNoPairCanMeetIsReportedNotLoopedOn() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=1\n");
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_COMPARE(watcher_->Texts().size(), 1);
        QVERIFY2(watcher_->Texts().first().startsWith(QStringLiteral("No problem can be made")),
                 qPrintable(watcher_->Texts().first()));
        // A workable value from the Options dialog brings the game back.
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nMaxVal=10\n");
        struct OkOptions : QDialog {
            int exec() override { return QDialog::Accepted; }
        } options;
        window_->SetDialogs(nullptr, &options);
        QTest::mouseClick(MainWindowControls(*window_).OptionBtn, Qt::LeftButton);
        QTest::mouseClick(MainWindowControls(*window_).GenerateBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().size(), 1);
        QCOMPARE(MainWindowControls(*window_).ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }

    void anErrorInAHandlerIsShownAndTheGameGoesOn() {
        TForm1* started = StartWindow();
        QVERIFY(started);
        TForm1& w = *started;
        const MainWindowControls c(w);
        c.NumberFields[2][1]->setText(QStringLiteral("x"));
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QCOMPARE(watcher_->Texts().size(), 1);
        QVERIFY(watcher_->Texts().first().contains(QStringLiteral("not a valid integer")));
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
