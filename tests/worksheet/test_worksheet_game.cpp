// A learner who starts the game with the seed and the settings printed on a
// worksheet gets the sheet's problems in the sheet's order. The sheet is made
// by the real executable and read back with pdftotext; the game is the main
// window, started through the same command line and seeding as the program.
#include "CommandLine.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "OpText.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "Search.h"
#include "SheetCode.h"
#include "StartSeed.h"
#include "Tables.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

using namespace quorvale;
using quorvale::testing::MainWindowControls;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

namespace {

// The number fields by group and letter A..D.
const char* const Fields[4][4] = {
    {"Edit1", "Edit4", "Edit2", "Edit3"},
    {"Edit5", "Edit6", "Edit8", "Edit7"},
    {"Edit17", "Edit18", "Edit20", "Edit19"},
    {"Edit13", "Edit14", "Edit16", "Edit15"},
};

using Numbers = std::array<std::array<int, 4>, 4>; // [group][letter]

// Both maps are keyed by the printed problem number and filled independently: a problem whose rows
// don't fit is simply absent from Problems, and one without a key line is absent from
// KeyGroupLines.
struct Sheet {
    std::map<int, Numbers> Problems;
    std::map<int, QStringList> KeyGroupLines;
};

// Reads pdftotext -layout: "Problem n" (the equation's blanks beside it), then a row of eight
// numbers (A and B of the four groups) and a row of eight (C and D); key lines "n. (..) ...".
Sheet ParseSheet(const QString& text) {
    static const QRegularExpression problem(QStringLiteral("^\\s*Problem (\\d+)\\b"));
    // Digits and white space only: a line with a letter, a sign or a point in it is not a row of
    // numbers.
    static const QRegularExpression numbers(QStringLiteral("^[\\s\\d]+$"));
    // The unescaped dots stand for the operator signs, whichever they are. In "3. (A+B)-C = D
    // (1+2)-1 = 2" the first capture is 3 and the second is the text from "(1+2)" on.
    static const QRegularExpression key(
        QStringLiteral("^\\s*(\\d+)\\.\\s+\\([A-D].[A-D]\\).[A-D] = [A-D]\\s+(.*)$"));
    // One group's equation in numbers. The dot takes the operator and each "-?" a sign, so
    // "(7--2)" reads as 7 minus -2.
    static const QRegularExpression group(QStringLiteral("\\(-?\\d+.-?\\d+\\).-?\\d+ = -?\\d+"));
    Sheet sheet;
    int current = 0;
    QList<QList<int>> rows;
    // pdftotext ends a page with a form feed, so splitting there too keeps the text of two pages
    // on separate lines.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        if (const auto m = problem.match(line); m.hasMatch()) {
            current = m.captured(1).toInt();
            // Drops a row left from a problem that did not get its second one, which would
            // otherwise pair up with this problem's first.
            rows.clear();
            continue;
        }
        if (const auto m = key.match(line); m.hasMatch()) {
            QStringList lines;
            // The equations are collected from left to right, the order in which the test later
            // reads Label1 to Label4.
            for (auto it = group.globalMatch(m.captured(2)); it.hasNext();)
                lines << it.next().captured(0);
            sheet.KeyGroupLines[m.captured(1).toInt()] = lines;
            continue;
        }
        // Before the first heading and after a finished problem current is 0, so other lines made
        // of numbers are passed over. The check for blank lines is needed because the pattern for
        // numbers also accepts mere white space.
        if (current == 0 || line.trimmed().isEmpty() || !numbers.match(line).hasMatch())
            continue;
        QList<int> row;
        for (const QString& t : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            row << t.toInt();
        rows << row;
        // A row of another length before or between the two makes this fail for good, as rows only
        // grows until the next heading. The problem is then missing from the map, which the tests'
        // count catches, instead of being stored with wrong numbers.
        if (rows.size() == 2 && rows[0].size() == 8 && rows[1].size() == 8) {
            Numbers n{};
            // Each group takes two neighbouring columns of both rows. With 1 to 8 in the first row
            // and 9 to 16 in the second, group 1 becomes {3, 4, 11, 12} as A, B, C, D.
            for (int g = 0; g < 4; ++g)
                n[g] = {rows[0][2 * g], rows[0][2 * g + 1], rows[1][2 * g], rows[1][2 * g + 1]};
            sheet.Problems[current] = n;
            current = 0;
        }
    }
    return sheet;
}

// "(a op b) op c = d": whether its first step is a whole number in 1..maxVal.
bool FirstStepWithin(const QString& line, int maxVal) {
    static const QRegularExpression parts(QStringLiteral("^\\((-?\\d+)(.)(-?\\d+)\\)"));
    const auto m = parts.match(line);
    if (!m.hasMatch())
        return false;
    const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
    const QString op = m.captured(2);
    // Any sign other than the three named counts as division. A division by zero or with a
    // remainder gives -1, which the range check rejects: "(8/2)" gives 4, "(7/2)" gives -1.
    const int step = op == u"+"               ? a + b
                     : op == u"-"             ? a - b
                     : op == u"\u00d7"        ? a * b
                     : (b != 0 && a % b == 0) ? a / b
                                              : -1;
    return step >= 1 && step <= maxVal;
}

// Gives standard output, or a text starting with "FAILED: " and the error output when the program
// can't start, crashes, returns non-zero or takes longer than two minutes. Callers have to look
// for that prefix before they use the text.
QString Run(const QString& program, const QStringList& args, QProcessEnvironment env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A sheet of `count` problems made by the program copied into `folder`,
// with no display, as what it said and as pdftotext reads the PDF.
struct MadeSheet {
    QString Said;
    QString Text;
};
// When the program fails, pdftotext still runs and its result is of no use, so callers check Said
// before Text; the message then names the first cause.
MadeSheet MakeSheet(const TempProgramFolder& folder, int count, const QStringList& teacher) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only this copy of the environment changes; the test process keeps its display for the game
    // window.
    env.remove(QStringLiteral("DISPLAY"));
    const QString pdf = folder.File(QStringLiteral("sheet.pdf"));
    MadeSheet sheet;
    sheet.Said = Run(folder.File(QStringLiteral("Quorvale")),
                     QStringList{QStringLiteral("--worksheet"), QString::number(count),
                                 QStringLiteral("-o"), pdf} +
                         teacher,
                     env);
    // The layout option keeps numbers printed side by side on one line, which ParseSheet relies on
    // to see rows of eight. The final "-" sends the text to standard output, where Run picks it
    // up.
    sheet.Text = Run(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, env);
    return sheet;
}

// The sheet code printed in a sheet's header.
QString PrintedCode(const QString& text) {
    return QRegularExpression(QStringLiteral("Sheet code: ([0-9A-Z-]+)")).match(text).captured(1);
}

// Arms the watcher to type code into the Sheet code dialog and press OK.
void TypeCodeWhenAsked(ModalWatcher& watcher, const QString& code) {
    watcher.Expect([code](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("SheetCodeField"));
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (!field || !buttons)
            return false;
        field->setText(code);
        buttons->button(QDialogButtonBox::Ok)->click();
        return true;
    });
}

void ClickItem(QListWidget* box, const QString& text) {
    const auto found = box->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(found.first()).center());
}

// Picks one equation that holds for the problem on the board, in the six
// columns, as a player would, and checks it.
void AnswerRightly(const MainWindowControls& c) {
    ProblemValues values{};
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t k = 0; k < 4; ++k)
            values[g][k] = c.NumberFields[g][k]->text().toInt();
    const std::optional<Solution> found = FindSolution(values);
    QVERIFY(found.has_value());
    const Arrangement& row = Arrangements[static_cast<std::size_t>(found->Arrangement - 1)];
    const OpPair& pair = OpPairs[static_cast<std::size_t>(found->Pair)];
    const auto letter = [&](std::size_t i) { return QString(QChar(u'A' + row[i] - 1)); };
    ClickItem(c.V1Box, letter(0));
    ClickItem(c.O1Box, OpText(pair.Op1));
    ClickItem(c.V2Box, letter(1));
    ClickItem(c.O2Box, OpText(pair.Op2));
    ClickItem(c.V3Box, letter(2));
    ClickItem(c.AnsBox, letter(3));
    QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
}

} // namespace

class WorksheetGameTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each data row too, and also when a failed check has left the test
    // early, so the folder of one run does not carry over to the next.
    void cleanup() { SetProgramFolderForTesting(std::nullopt); }

    void theGameShowsTheSheetsProblemsInOrder_data() {
        // Kept as text, since it is passed to the command line and looked for in the PDF and the
        // tool tip. The last row's seed is 2^64 - 1, the largest a uint64_t holds.
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QByteArray>("ini");     // the learner's Options
        QTest::addColumn<QStringList>("extra");  // what the teacher passed
        QTest::addColumn<bool>("allOperations"); // the key is what "Show" shows
        QTest::newRow("defaults") << QStringLiteral("20261223") << QByteArray() << QStringList()
                                  << true;
        QTest::newRow("settings file")
            << QStringLiteral("7")
            << QByteArray("[General]\nUsePlus=1\nUseMinus=1\nUseTimes=0\nUseDivide=0\nMaxVal=40\n")
            << QStringList() << false;
        // The teacher's overrides are what the learner sets in Options.
        QTest::newRow("overrides")
            << QStringLiteral("18446744073709551615")
            << QByteArray("[General]\nUsePlus=1\nUseMinus=0\nUseTimes=1\nUseDivide=1\nMaxVal=60\n")
            << QStringList{QStringLiteral("--operations"), QStringLiteral("x+/"),
                           QStringLiteral("--max-value"), QStringLiteral("60")}
            << false;
    }

    void theGameShowsTheSheetsProblemsInOrder() {
        QFETCH(QString, seed);
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, extra);
        QFETCH(bool, allOperations);
        constexpr int Count = 14;

        // The sheet, by the real program, from a folder whose settings file
        // holds the defaults whenever the teacher gives overrides.
        TempProgramFolder teacher;
        const QString exe = teacher.File(QStringLiteral("Quorvale"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVALE_EXE), exe));
        if (extra.isEmpty() && !ini.isEmpty())
            teacher.Write(QStringLiteral("Quorvale.ini"), ini);
        const MadeSheet made =
            MakeSheet(teacher, Count, QStringList{QStringLiteral("--seed"), seed} + extra);
        QVERIFY2(!made.Said.startsWith(QStringLiteral("FAILED")), qPrintable(made.Said));
        const QString& text = made.Text;
        QVERIFY2(!text.startsWith(QStringLiteral("FAILED")), qPrintable(text));
        // The code printed is the sheet's: its seed, its settings and its length.
        const QString code = PrintedCode(text);
        const auto printed = ReadSheetCode(code.toStdString()).Key;
        QVERIFY2(printed && QString::number(printed->Seed) == seed && printed->Problems == Count,
                 qPrintable(code + QStringLiteral(" / ") + text.left(400)));
        const Sheet sheet = ParseSheet(text);
        QCOMPARE(static_cast<int>(sheet.Problems.size()), Count);

        // The learner: settings as printed, the seed on the command line.
        TempProgramFolder learner;
        if (!ini.isEmpty())
            learner.Write(QStringLiteral("Quorvale.ini"), ini);
        SetProgramFolderForTesting(learner.Path());
        const StartOptions start =
            ParseCommandLine({QStringLiteral("Quorvale"), QStringLiteral("--seed"), seed});
        QVERIFY(!start.ExitCode);
        const uint64_t used = UseStartSeed(start);
        QCOMPARE(QString::number(used), seed);

        ModalWatcher watcher;
        TForm1 w;
        QDialog reward;
        w.SetDialogs(&reward, nullptr);
        w.ShowStartCode(used);
        w.show();
        auto* problemLine = w.findChild<QLabel*>(QStringLiteral("ProbLbl"));
        QVERIFY(problemLine);
        QVERIFY(QTest::qWaitFor(
            [&] { return problemLine->text().startsWith(QStringLiteral("Problem 0 of")); }));
        // The tool tip names the problems by the code of the seed and the
        // settings (the sets keep the learner's length), and no command line.
        SheetKey started = *printed;
        started.Problems.reset();
        const QString startCode = QString::fromStdString(MakeSheetCode(started).value_or(""));
        QVERIFY2(problemLine->toolTip().contains(QStringLiteral("Sheet code %1").arg(startCode)) &&
                     problemLine->toolTip().contains(QStringLiteral("Seed %1").arg(seed)) &&
                     !problemLine->toolTip().contains(QStringLiteral("--seed")),
                 qPrintable(problemLine->toolTip() + QStringLiteral(" / ") + startCode));

        auto* generate = w.findChild<QPushButton*>(QStringLiteral("GenerateBtn"));
        auto* solve = w.findChild<QPushButton*>(QStringLiteral("SolveBtn"));
        QVERIFY(generate && solve);
        for (int n = 1; n <= Count; ++n) {
            QTest::mouseClick(generate, Qt::LeftButton);
            Numbers onScreen{};
            for (int g = 0; g < 4; ++g)
                for (int k = 0; k < 4; ++k) {
                    auto* field = w.findChild<QLineEdit*>(QLatin1String(Fields[g][k]));
                    QVERIFY(field);
                    onScreen[g][k] = field->text().toInt();
                }
            QVERIFY2(onScreen == sheet.Problems.at(n),
                     qPrintable(QStringLiteral("problem %1").arg(n)));
            // Showing a solution draws nothing, so the order goes on.
            if (n % 3 == 0) {
                QTest::mouseClick(solve, Qt::LeftButton);
                if (allOperations) {
                    // The key is what "Show" shows, unless that one leaves
                    // 1..99 on the way and the key does not.
                    QStringList shown;
                    for (int g = 1; g <= 4; ++g)
                        shown << w.findChild<QLabel*>(QStringLiteral("Label%1").arg(g))->text();
                    const QStringList& key = sheet.KeyGroupLines.at(n);
                    const auto within = [](const QStringList& lines) {
                        return std::all_of(lines.begin(), lines.end(),
                                           [](const QString& l) { return FirstStepWithin(l, 99); });
                    };
                    if (shown != key)
                        QVERIFY2(within(key) && !within(shown),
                                 qPrintable(shown.join(QStringLiteral(" ")) +
                                            QStringLiteral(" / ") + key.join(QStringLiteral(" "))));
                }
            }
        }
        QVERIFY(watcher.Texts().isEmpty());
    }

    // A learner who started the game as usual types the sheet's code (a
    // wrong one first, which is refused) and gets its problems in its order,
    // whatever the reward draws meanwhile; the settings file stays as it is.
    void theSheetCodeTypedInTheGameGivesTheSheetsProblemsInOrder_data() {
        QTest::addColumn<QStringList>("teacher");
        QTest::addColumn<bool>("byKey"); // Ctrl+K, else the context menu's entry
        QTest::newRow("level, Ctrl+K")
            << QStringList{QStringLiteral("--level"), QStringLiteral("starter"),
                           QStringLiteral("--seed"), QStringLiteral("42")}
            << true;
        // Without a seed the sheet differs from run to run, so the test can rely only on the code
        // and the numbers read from this very sheet.
        QTest::newRow("the clock's seed, the menu")
            << QStringList{QStringLiteral("--operations"), QStringLiteral("x/"),
                           QStringLiteral("--max-value"), QStringLiteral("60")}
            << false;
    }

    void theSheetCodeTypedInTheGameGivesTheSheetsProblemsInOrder() {
        QFETCH(QStringList, teacher);
        QFETCH(bool, byKey);
        constexpr int Count = 12;
        TempProgramFolder school;
        const QString exe = school.File(QStringLiteral("Quorvale"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVALE_EXE), exe));
        const MadeSheet made = MakeSheet(school, Count, teacher);
        QVERIFY2(!made.Said.startsWith(QStringLiteral("FAILED")), qPrintable(made.Said));
        const QString& text = made.Text;
        const QString code =
            QRegularExpression(QStringLiteral("Sheet code: ([0-9A-Z-]+)")).match(text).captured(1);
        const Sheet sheet = ParseSheet(text);
        // The code must not be empty, as the dialog step below changes its first character.
        QVERIFY2(!code.isEmpty() && sheet.Problems.size() == Count, qPrintable(text.left(600)));

        // The learner's own Options: all four operations, sets of three.
        TempProgramFolder learner;
        // These settings disagree with the teacher's maximum of 60 in the second row, so equal
        // problems have to come from the typed code. Twelve problems also span four sets of three,
        // which checks the order across the ends of sets.
        const QByteArray ini("[General]\nProblemsPerSet=3\nMaxVal=99\n");
        learner.Write(QStringLiteral("Quorvale.ini"), ini);
        SetProgramFolderForTesting(learner.Path());
        // No seed is given, so the game starts from a sequence of its own that has nothing to do
        // with the sheet.
        UseStartSeed(ParseCommandLine({QStringLiteral("Quorvale")}));
        ModalWatcher watcher;
        TForm1 w;
        QDialog reward;
        w.SetDialogs(&reward, nullptr);
        w.show();
        auto* problemLine = w.findChild<QLabel*>(QStringLiteral("ProbLbl"));
        QVERIFY(QTest::qWaitFor([&] { return problemLine->text().startsWith(u"Problem 0 of"); }));

        // Stays empty unless the wrong code is refused with a visible message, and the check for
        // "not a sheet code" then fails.
        QString refused;
        // Set up before the key or the menu entry opens the dialog, as the typing has to happen
        // while that dialog is open.
        watcher.Expect([&](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("SheetCodeField"));
            auto* trouble = modal->findChild<QLabel*>(QStringLiteral("SheetCodeTrouble"));
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            if (!field || !trouble || !buttons)
                return false;
            QString typo = code;
            // Always changes the character: a leading 7 becomes 8, anything else becomes 7. Both
            // are characters the pattern for printed codes allows.
            typo[0] = typo[0] == u'7' ? u'8' : u'7';
            field->setText(typo);
            buttons->button(QDialogButtonBox::Ok)->click();
            // Read before the right code is entered, while the message still stands. The dialog
            // itself must also be visible: a refusal has to leave it open for another try.
            refused = trouble->isVisible() && modal->isVisible() ? trouble->text() : QString();
            // Typed in small letters although the sheet prints capitals, so the game has to accept
            // either.
            field->setText(code.toLower());
            buttons->button(QDialogButtonBox::Ok)->click();
            return true;
        });
        QAction* entry = nullptr;
        for (QAction* a : w.actions())
            if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_K))
                entry = a;
        QVERIFY2(entry && entry->text().contains(QStringLiteral("Sheet code")), "no menu entry");
        // With this policy Qt builds the context menu from the widget's own actions, so an action
        // found in w.actions() is also an entry of the menu.
        QCOMPARE(w.contextMenuPolicy(), Qt::ActionsContextMenu);
        if (byKey) {
            // Qt fires a window's shortcut only while that window is active.
            QApplication::setActiveWindow(&w);
            QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
        } else {
            // Runs the entry's action directly, without opening the menu, whose popup would wait
            // for input.
            entry->trigger();
        }
        // Accepting the code already puts problem 1 on the screen; that is why the loop below
        // clicks only from the second problem on.
        QVERIFY(QTest::qWaitFor([&] { return problemLine->text().startsWith(u"Problem 1 of"); }));
        QVERIFY2(refused.contains(QStringLiteral("not a sheet code")), qPrintable(refused));
        // The comparison is case-sensitive, so the tool tip must show the code as printed, not in
        // the small letters that were typed.
        QVERIFY2(problemLine->toolTip().contains(code), qPrintable(problemLine->toolTip()));

        auto* generate = w.findChild<QPushButton*>(QStringLiteral("GenerateBtn"));
        for (int n = 1; n <= Count; ++n) {
            if (n > 1)
                QTest::mouseClick(generate, Qt::LeftButton);
            Numbers onScreen{};
            for (int g = 0; g < 4; ++g)
                for (int k = 0; k < 4; ++k)
                    onScreen[g][k] =
                        w.findChild<QLineEdit*>(QLatin1String(Fields[g][k]))->text().toInt();
            QVERIFY2(onScreen == sheet.Problems.at(n),
                     qPrintable(QStringLiteral("problem %1").arg(n)));
            // What a reward picture and sound would draw moves nothing.
            ProgramRandom().Random(1000);
            // If the problems were drawn from this shared generator, these extra draws would shift
            // it and the next comparison would fail.
            ProgramRandom().Random(1000);
        }
        QFile saved(learner.File(QStringLiteral("Quorvale.ini")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Compares the raw bytes, so even an added or reordered setting counts as a change.
        QCOMPARE(saved.readAll(), ini);
        QVERIFY2(watcher.Texts().isEmpty(), qPrintable(watcher.Texts().join(QStringLiteral("|"))));
    }

    // A sheet of 20 problems typed in by its code is one set of 20, however
    // long the learner's sets are; the set after it has the settings' length.
    void aSheetsCodePlaysItsProblemsAsOneSet() {
        constexpr int Count = 20;
        TempProgramFolder school;
        QVERIFY(QFile::copy(QStringLiteral(QUORVALE_EXE), school.File(QStringLiteral("Quorvale"))));
        const MadeSheet made =
            MakeSheet(school, Count, {QStringLiteral("--level"), QStringLiteral("starter")});
        const QString code = PrintedCode(made.Text);
        const Sheet sheet = ParseSheet(made.Text);
        QVERIFY2(!code.isEmpty() && sheet.Problems.size() == Count,
                 qPrintable(made.Text.left(600)));
        const auto key = ReadSheetCode(code.toStdString()).Key;
        QVERIFY2(key && key->Problems == Count, qPrintable(code));

        TempProgramFolder learner;
        learner.Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=10\n");
        SetProgramFolderForTesting(learner.Path());
        UseStartSeed(ParseCommandLine({QStringLiteral("Quorvale")}));
        ModalWatcher watcher;
        TForm1 w;
        QDialog reward;
        reward.setObjectName(QStringLiteral("rewarddlg"));
        w.SetDialogs(&reward, nullptr);
        w.show();
        const MainWindowControls c(w);
        QVERIFY(QTest::qWaitFor([&] { return c.ProbLbl->text() == u"Problem 0 of 10"; }));

        TypeCodeWhenAsked(watcher, code);
        w.EnterSheetCode();
        for (int n = 1; n <= Count; ++n) {
            QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem %1 of 20").arg(n));
            Numbers onScreen{};
            for (int g = 0; g < 4; ++g)
                for (int k = 0; k < 4; ++k)
                    onScreen[g][k] = c.NumberFields[g][k]->text().toInt();
            QVERIFY2(onScreen == sheet.Problems.at(n), qPrintable(QString::number(n)));
            AnswerRightly(c);
            if (QTest::currentTestFailed())
                return;
        }
        // Twenty right at the first try: the reward, then a set of the settings' length.
        QCOMPARE(watcher.Texts().size(), Count);
        QVERIFY2(watcher.Seen().contains(QStringLiteral("rewarddlg")),
                 qPrintable(watcher.Seen().join(u' ')));
        QCOMPARE(c.ProbLbl->text(), QStringLiteral("Problem 1 of 10"));
        QVERIFY2(c.ProbLbl->toolTip().contains(code), qPrintable(c.ProbLbl->toolTip()));
    }

    // Without --seed the tool tip tells the clock's seed the game drew from:
    // a second start with that seed shows the same sample and problems.
    void theSeedShownWithoutSeedIsTheOneUsed() {
        TempProgramFolder folder;
        SetProgramFolderForTesting(folder.Path());
        ModalWatcher watcher;
        // Plays one whole start: seeds, builds a window, records what it shows and destroys it on
        // return, so the second call begins afresh. It reports trouble by an empty list, since
        // QVERIFY returns without a value and can't be used in a function that has to return one.
        const auto play = [&](const QStringList& arguments, QString& toolTip) {
            const uint64_t used = UseStartSeed(ParseCommandLine(arguments));
            TForm1 w;
            QDialog reward;
            w.SetDialogs(&reward, nullptr);
            w.ShowStartCode(used);
            w.show();
            auto* problemLine = w.findChild<QLabel*>(QStringLiteral("ProbLbl"));
            auto* generate = w.findChild<QPushButton*>(QStringLiteral("GenerateBtn"));
            std::vector<Numbers> shown;
            if (!problemLine || !generate ||
                !QTest::qWaitFor([&] { return problemLine->text().startsWith(u"Problem 0 of"); }))
                return shown;
            toolTip = problemLine->toolTip();
            // Round 0 records the sample without a click and the next three record generated
            // problems, which makes the four entries checked below.
            for (int n = 0; n <= 3; ++n) {
                if (n > 0)
                    QTest::mouseClick(generate, Qt::LeftButton);
                Numbers onScreen{};
                for (int g = 0; g < 4; ++g)
                    for (int k = 0; k < 4; ++k)
                        onScreen[g][k] =
                            w.findChild<QLineEdit*>(QLatin1String(Fields[g][k]))->text().toInt();
                shown.push_back(onScreen);
            }
            return shown;
        };
        QString clockTip, seededTip;
        const auto fromClock = play({QStringLiteral("Quorvale")}, clockTip);
        const auto seed =
            QRegularExpression(QStringLiteral("Seed (\\d+)")).match(clockTip).captured(1);
        QVERIFY2(!seed.isEmpty() && fromClock.size() == 4, qPrintable(clockTip));
        const auto again =
            play({QStringLiteral("Quorvale"), QStringLiteral("--seed"), seed}, seededTip);
        // The tool tip has to be the same whether the seed came from the clock or from the command
        // line.
        QCOMPARE(seededTip, clockTip);
        QVERIFY2(again == fromClock, qPrintable(seed));
        QVERIFY(watcher.Texts().isEmpty());
    }
};

// The tests build real widgets, which need the QApplication that this macro creates.
QTEST_MAIN(WorksheetGameTest)
#include "test_worksheet_game.moc"
