// The teacher's windows as a teacher meets them, through the real main
// window and the real teacher's module: "Make a worksheet..." makes the
// sheet the command line makes for the same choices, saved or printed;
// "Class report..." reads a folder of good, foreign and damaged exports,
// sorts, saves what the command line saves and prints it; neither changes
// the saved settings. The command line is the real executable.
#include "ModalWatcher.h"
#include "StartedProgram.h"
#include "TempProgramFolder.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::StartedProgram;
using quorvale::testing::TempProgramFolder;

namespace {

// The settings every test starts from, kept as bytes because cleanup compares the file with them
// exactly, line ends included. opensWithTheSettingsAndMatchesLevels expects these values: three
// operations with a Max Value of 40 match no level.
const QByteArray SettingsText =
    "[General]\r\nUsePlus=1\r\nUseMinus=1\r\nUseTimes=1\r\nUseDivide=0\r\n"
    "MaxVal=40\r\nProbSet=10\r\n";
// The heading line of an export. Row writes its fields in this order, so the two must be changed
// together.
const char* const Header = "finished,score,problems,share_percent,rewarded,level,operations,"
                           "max_value,problems_per_set,reward_level\r\n";

// The text of a PDF, read from the tool's standard output, with a form feed after each page. A
// failure comes back as a text holding the file's path, so two failed readings of different files
// never compare equal.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext failed on ") + pdf;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The real executable with the arguments: its standard error, empty when all went well.
QString RunGame(const QStringList& arguments) {
    // A run that gives back an empty string both ended with status 0 and wrote nothing to standard
    // error. A program that could not be started is told as "did not finish", since waiting for it
    // fails too.
    QProcess p;
    p.start(QStringLiteral(QUORVALE_GAME), arguments);
    if (!p.waitForFinished(120000))
        return QStringLiteral("did not finish");
    const QString told = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitCode() == 0 ? told : QStringLiteral("status %1: %2").arg(p.exitCode()).arg(told);
}

// What the next file dialog is answered with: the name, and accept.
ModalWatcher::Handler Choose(const QString& path) {
    // The path is copied into the handler, which runs later, when the dialog is up and the
    // caller's string may be gone. False means that the modal is no file dialog and was left
    // alone.
    return [path](QWidget* modal) {
        auto* d = qobject_cast<QFileDialog*>(modal);
        if (!d)
            return false;
        d->selectFile(path);
        // Queued: a "replace it?" box it may ask needs the watcher free.
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        return true;
    };
}

// The platform's print dialog, sent to a PDF file.
ModalWatcher::Handler PrintTo(const QString& path) {
    // Answers Qt's own print dialog by typing the path into its file name field; where there is no
    // such field the handler gives false. It accepts at once, unlike Choose, since the tests print
    // to a name not yet in their fresh work folder and no question about replacing it comes up.
    return [path](QWidget* modal) {
        auto* d = qobject_cast<QPrintDialog*>(modal);
        if (!d)
            return false;
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file)
            return false;
        file->setText(path);
        d->accept();
        return true;
    };
}

// Compares the whole text as the action holds it, with the ampersand and the dots: "&Class
// report..." is found, "Class report" is not. Null when no action of the widget has it.
QAction* ActionNamed(const QWidget* w, const char* text) {
    for (QAction* a : w->actions())
        if (a->text() == QLatin1String(text))
            return a;
    return nullptr;
}

// Hidden windows are passed over, so one that was closed but still exists is not taken for the one
// just opened.
QWidget* TopLevelNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// Finds a control by the object name the window gave it; null when there is none, so a name
// changed in a window must be changed in these tests too.
template <typename T> T* Child(const QWidget* w, const char* name) {
    return w->findChild<T*>(QLatin1String(name));
}

// One line of an export, a set done on the given day of January 2026. The share and the reward are
// worked out from the score, so a row agrees with itself.
QString Row(int day, double score, int problems, const char* level = "starter") {
    // Row(2, 4, 10) gives 4.0 of 10, a share of 40.0 and no reward, as 4 * 4 = 16 is less than 10
    // * 3 = 30; a score of 8 gives 32 and is rewarded. This is the 0.75 at the end of the row
    // without a division. The number of problems fills both places marked %3. With no problems the
    // share is set to 0.0 to avoid dividing by zero.
    return QStringLiteral("2026-01-%1T10:00:00,%2,%3,%4,%5,%6,+-,20,%3,0.75\r\n")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(score, 0, 'f', 1)
        .arg(problems)
        .arg(problems > 0 ? 100.0 * score / problems : 0.0, 0, 'f', 1)
        .arg(score * 4 >= problems * 3 ? 1 : 0)
        .arg(QLatin1String(level));
}

// A failed QVERIFY leaves only this function: the test is marked as failed, but its caller goes
// on.
void Write(const QString& path, const QString& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// One column of the table as shown, top to bottom.
QStringList Column(const QTableView* table, int column) {
    // The rows are read through the table's own model, so they come in the order the last sort
    // left them in.
    QStringList cells;
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r)
        cells << m->data(m->index(r, column)).toString();
    return cells;
}

// Every control the keyboard reaches has a name a screen reader says.
QStringList Unnamed(const QWidget* window) {
    // Lists the class and object name of each control without a name, so that a failure says which
    // control to look at. Disabled controls are listed too.
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window))
            continue;
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue; // a spin box's own text field: the box is named
        // Asked for the way a screen reader asks, so a name taken from a button's text or a
        // label's buddy counts as well as one set by hand.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                           w->objectName();
    }
    return unnamed;
}

// The controls Tab walks through from the first, once round.
QSet<QWidget*> TabRound(QWidget* window) {
    QSet<QWidget*> reached;
    QWidget* w = window->nextInFocusChain();
    // The focus chain is a ring, so the walk ends when it is back at the window. The limit of 200
    // steps ends it even if the ring never comes back there. What Tab would skip, such as hidden
    // or disabled controls, is passed over but not the end of the walk.
    for (int i = 0; i < 200 && w != window; ++i, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            reached.insert(w);
    return reached;
}

} // namespace

// Each test, and each row of its data, gets a program folder, a work folder, a watcher and a
// started program of its own from init. The tests open a window through the main window's action,
// queue the answers to the dialogs to come, click, and then wait for the file or the rows the
// click leads to.
class TeacherWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    // Holds what a test makes itself: the class's exports, the PDFs of the window and those of the
    // command line.
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<StartedProgram> program_;
    // Answers the modal dialogs a click brings up with the handlers given to Expect, and Seen
    // tells which came.
    std::unique_ptr<ModalWatcher> watcher_;

    QString Work(const QString& name) const { return work_->filePath(name); }

    // Opens a window by its entry in the main window and gives it back once it is visible, or null
    // when there is no such entry or nothing shows in time. Callers check for null before they use
    // it.
    QWidget* Open(const char* entry, const char* window) {
        QAction* action = ActionNamed(&program_->Window(), entry);
        if (!action)
            return nullptr;
        action->trigger();
        QWidget* shown = nullptr;
        // The condition stores the window it finds while it is polled, so the pointer is ready
        // when the wait ends.
        return QTest::qWaitFor([&] { return (shown = TopLevelNamed(window)); }) ? shown : nullptr;
    }

    // The dialog set to the choices: a level (or none) and the operations
    // typed as the command line takes them, Max Value, count, seed, key.
    static void Choose(QWidget* d, int level, const QString& ops, int maxVal, int count,
                       const QString& seed, bool keyApart) {
        auto* levels = Child<QComboBox>(d, "level");
        if (level > 0) {
            // Setting the index from code does not send activated, which Qt keeps for a choice
            // made by the user. It is sent by hand so that the dialog acts as if the teacher had
            // picked the level.
            levels->setCurrentIndex(level);
            emit levels->activated(level);
        } else {
            // The box's number is the sign's place in "+-x/": op0 is plus, op1 minus, op2 times
            // and op3 divide. With "+x" the boxes op0 and op2 are ticked and the other two
            // cleared, whatever they were before.
            for (int i = 0; i < 4; ++i) {
                auto* box = Child<QCheckBox>(d, qPrintable(QStringLiteral("op%1").arg(i)));
                box->setChecked(ops.contains(QLatin1Char("+-x/"[i])));
            }
            // Set only when no level is given: a level brings its own operations and Max Value, so
            // ops and maxVal are not looked at then.
            Child<QSpinBox>(d, "maxValue")->setValue(maxVal);
        }
        Child<QSpinBox>(d, "count")->setValue(count);
        Child<QLineEdit>(d, "seed")->setText(seed);
        Child<QRadioButton>(d, keyApart ? "keyApart" : "keyAtEnd")->setChecked(true);
    }

    // The answers are queued before the click that brings up the dialogs, in the order they come:
    // the sheet's name, then the key's if it goes to a file of its own. An empty key means that
    // only one dialog is expected. The leading colons pick the file dialog's handler, which the
    // member of the same name would hide.
    void SaveSheet(QWidget* d, const QString& sheet, const QString& key) {
        watcher_->Expect(quorvale::testing::ModalWatcher::Handler(::Choose(sheet)));
        if (!key.isEmpty())
            watcher_->Expect(::Choose(key));
        QTest::mouseClick(Child<QPushButton>(d, "savePdf"), Qt::LeftButton);
    }

    // Chooses the folder through the button and its dialog, as a teacher does. The table may still
    // be empty on return, so the tests wait for its rows before they read it.
    QWidget* OpenClass(const QString& folder) {
        QWidget* w = Open("&Class report...", "ClassReportWindow");
        if (!w)
            return nullptr;
        watcher_->Expect(::Choose(folder));
        QTest::mouseClick(Child<QPushButton>(w, "chooseFolder"), Qt::LeftButton);
        return w;
    }

    // A class: two learners, one with no set yet, a damaged export (a set
    // of no problems), one cut off, and files that are no exports.
    QString MakeClass() {
        // The numbers the class report test expects all come from these rows, so a change here
        // changes its averages, trends and chart as well.
        const QString folder = Work(QStringLiteral("class 4b"));
        QDir().mkdir(folder);
        QString anna = QLatin1String(Header), ben = anna;
        // Six sets scoring 5, 6, 7, 8, 9 and 10 of 10: 45 of 60, which is 75.0 %, and rising.
        for (int day = 1; day <= 6; ++day)
            anna += Row(day, 4 + day, 10);
        // Three sets scoring 9, 4 and 5 of 10: 18 of 30, which is 60.0 %, and falling.
        ben += Row(1, 9, 10, "explorer") + Row(2, 4, 10, "explorer") + Row(3, 5, 10, "explorer");
        Write(folder + QStringLiteral("/anna.csv"), anna);
        Write(folder + QStringLiteral("/Ben.csv"), ben);
        Write(folder + QStringLiteral("/chris.csv"), QLatin1String(Header));
        Write(folder + QStringLiteral("/damaged.csv"),
              QLatin1String(Header) + Row(1, 5, 10) + Row(2, 0, 0));
        Write(folder + QStringLiteral("/cut off.csv"),
              QLatin1String(Header) + Row(1, 5, 10).left(20));
        Write(folder + QStringLiteral("/notes.txt"), QStringLiteral("Bring pencils.\n"));
        // A folder among the exports is neither a learner nor listed as left out.
        QDir().mkdir(folder + QStringLiteral("/old reports"));
        return folder;
    }

  private slots:
    // The settings file is in place before the program starts, so the program comes up with these
    // settings. The watcher is there before any window can open a dialog.
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        folder_->Write(QStringLiteral("Quorvale.ini"), SettingsText);
        work_ = std::make_unique<QTemporaryDir>();
        watcher_ = std::make_unique<ModalWatcher>();
        program_ = std::make_unique<StartedProgram>();
        QVERIFY(program_->Start());
    }
    void cleanup() {
        // The program goes first, so that anything it writes on its way out is in the file before
        // it is compared. The program folder has to stay until then.
        program_.reset();
        watcher_.reset();
        // Neither window writes the settings.
        QCOMPARE(folder_->Read(QStringLiteral("Quorvale.ini")), SettingsText);
        folder_.reset();
        work_.reset();
    }

    void sheetIsTheCommandLines_data() {
        QTest::addColumn<int>("level"); // 0: the operations and Max Value below
        QTest::addColumn<QString>("ops");
        QTest::addColumn<int>("maxVal");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("keyApart");
        QTest::addColumn<QStringList>("arguments");
        // The level is the place in the dialog's list, where 2 is "explorer". The empty operations
        // and the 0 are not used, as Choose leaves both to the level. The arguments repeat the
        // row's choices for the command line and must change with them.
        QTest::newRow("a level, the key at the end")
            << 2 << "" << 0 << 12 << "4242" << false
            << QStringList{"--worksheet", "12", "--seed", "4242", "--level", "explorer"};
        QTest::newRow("operations, the key apart")
            << 0 << "+x" << 30 << 7 << "99" << true
            << QStringList{"--worksheet",  "7",  "--seed",      "99",
                           "--operations", "+x", "--max-value", "30"};
        // 18446744073709551615 is 2 to the power of 64, less 1: the largest unsigned 64-bit
        // number, which a signed or floating point step on the way would spoil.
        QTest::newRow("the largest seed")
            << 0 << "-/" << 60 << 3 << "18446744073709551615" << false
            << QStringList{"--worksheet",  "3",  "--seed",      "18446744073709551615",
                           "--operations", "-/", "--max-value", "60"};
    }
    // Makes the sheet once in the dialog and once with the real executable, then compares the text
    // of the two PDFs. The bytes are not compared, since a PDF can carry the time it was made.
    void sheetIsTheCommandLines() {
        QFETCH(int, level);
        QFETCH(QString, ops);
        QFETCH(int, maxVal);
        QFETCH(int, count);
        QFETCH(QString, seed);
        QFETCH(bool, keyApart);
        QFETCH(QStringList, arguments);
        QWidget* d = Open("Make a &worksheet...", "WorksheetDialog");
        QVERIFY(d);
        Choose(d, level, ops, maxVal, count, seed, keyApart);
        const QString sheet = Work(QStringLiteral("dialog.pdf")),
                      key = Work(QStringLiteral("dialog-key.pdf"));
        SaveSheet(d, sheet, keyApart ? key : QString());
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(sheet); }),
                 qPrintable(Child<QLabel>(d, "status")->text()));
        QVERIFY(Child<QLabel>(d, "status")->text().startsWith(QStringLiteral("Saved as ")));
        arguments << QStringLiteral("-o") << Work(QStringLiteral("command.pdf"));
        if (keyApart)
            arguments << QStringLiteral("--key") << Work(QStringLiteral("command-key.pdf"));
        // Asks for more than status 0: a warning on standard error fails the test too.
        QCOMPARE(RunGame(arguments), QString());
        const QString text = PdfText(sheet);
        // The last problem must be there, so two PDFs that are equal only because both lack their
        // problems do not pass.
        QVERIFY(text.contains(QStringLiteral("Problem %1").arg(count)));
        QCOMPARE(text, PdfText(Work(QStringLiteral("command.pdf"))));
        // Holds both ways: a key apart has its file, and a key at the end leaves no second one.
        QCOMPARE(QFile::exists(key), keyApart);
        if (keyApart)
            QCOMPARE(PdfText(key), PdfText(Work(QStringLiteral("command-key.pdf"))));

        // Printed, the same pages: the key apart as a job of its own.
        const QString printed = Work(QStringLiteral("printed.pdf"));
        watcher_->Expect(PrintTo(printed));
        QTest::mouseClick(Child<QPushButton>(d, "print"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(printed); }));
        // The print dialog is answered once, so with the key apart both jobs go to the same name
        // and the later one, the key, is what the file holds. With the key at the end there is one
        // job, equal to the saved sheet.
        QCOMPARE(PdfText(printed), keyApart ? PdfText(key) : text);
    }

    // The choices the dialog opens with are the settings in force; a level
    // picked sets its operations and Max Value, and those set by hand name
    // the level they make.
    void opensWithTheSettingsAndMatchesLevels() {
        QWidget* d = Open("Make a &worksheet...", "WorksheetDialog");
        QVERIFY(d);
        QCOMPARE(Child<QSpinBox>(d, "count")->value(), 10);
        QCOMPARE(Child<QSpinBox>(d, "maxValue")->value(), 40);
        QVERIFY(Child<QCheckBox>(d, "op2")->isChecked());
        QVERIFY(!Child<QCheckBox>(d, "op3")->isChecked());
        auto* levels = Child<QComboBox>(d, "level");
        // Plus, minus and times up to 40 are no level's choices, so the list stands at 0, its
        // entry for no level.
        QCOMPARE(levels->currentIndex(), 0);
        // Only the operations and Max Value are set here. That the list moves to 1 by itself shows
        // that the dialog matches plus and minus up to 20 to the first level.
        Choose(d, 0, QStringLiteral("+-"), 20, 5, QStringLiteral("1"), false);
        QCOMPARE(levels->currentIndex(), 1);
        // The other way round: the level alone is picked, and the empty operations and the 0 are
        // ignored. The 99 and the ticked division below must come from the dialog.
        Choose(d, 3, {}, 0, 5, QStringLiteral("1"), false);
        QCOMPARE(Child<QSpinBox>(d, "maxValue")->value(), 99);
        QVERIFY(Child<QCheckBox>(d, "op3")->isChecked());
        // One box changed is enough to leave the level: without division the choices no longer
        // match the third one.
        Child<QCheckBox>(d, "op3")->setChecked(false);
        QCOMPARE(levels->currentIndex(), 0);
    }

    // What cannot make a sheet says why, and writes nothing.
    void refusesWhatMakesNoSheet_data() {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("told");
        QTest::newRow("no operation") << ""
                                      << "5"
                                      << "Choose at least one operation.";
        // One more than the largest seed, so the limit is tried at its exact edge;
        // sheetIsTheCommandLines has the largest seed that is taken.
        QTest::newRow("seed too large")
            << "+"
            << "18446744073709551616"
            << "The seed is a whole number from 0 to 18446744073709551615.";
        QTest::newRow("no seed") << "+"
                                 << ""
                                 << "The seed is a whole number from 0 to 18446744073709551615.";
    }
    void refusesWhatMakesNoSheet() {
        QFETCH(QString, ops);
        QFETCH(QString, seed);
        QFETCH(QString, told);
        QWidget* d = Open("Make a &worksheet...", "WorksheetDialog");
        QVERIFY(d);
        Choose(d, 0, ops, 30, 5, seed, false);
        // An answer is queued although no dialog should come. If one did, it would be accepted,
        // and both the watcher's list and the file in the work folder would show it instead of the
        // test hanging on an open dialog.
        watcher_->Expect(::Choose(Work(QStringLiteral("never.pdf"))));
        QTest::mouseClick(Child<QPushButton>(d, "savePdf"), Qt::LeftButton);
        // Read straight after the click, with no wait: the refusal must be there when the click
        // has been dealt with.
        QCOMPARE(Child<QLabel>(d, "status")->text(), told);
        QVERIFY(watcher_->Seen().isEmpty());
        QVERIFY(QDir(work_->path()).isEmpty());
    }

    // A key that fills its page to the last line is one page, numbered so.
    void aKeyThatFillsItsPageIsOnePage() {
        // Learns from a long key how many lines a page holds, then makes keys of exactly that many
        // and of one more, so the test stays right when fonts or margins change.
        QWidget* d = Open("Make a &worksheet...", "WorksheetDialog");
        QVERIFY(d);
        // 400 problems, meant to run past the first page so that it is full. The first level and
        // seed 7 are used for the later keys as well.
        Choose(d, 1, {}, 0, 400, QStringLiteral("7"), true);
        SaveSheet(d, Work(QStringLiteral("long.pdf")), Work(QStringLiteral("long-key.pdf")));
        QVERIFY(
            QTest::qWaitFor([&] { return QFile::exists(Work(QStringLiteral("long-key.pdf"))); }));
        // The form feed that ends each page splits the text, so the first part is the first page
        // alone.
        const QStringList pages =
            PdfText(Work(QStringLiteral("long-key.pdf"))).split(QLatin1Char('\f'));
        // A line of the key begins with its number, a full stop, a space and an opening bracket,
        // as in "12. (". Headings and footers do not match and are not counted.
        const QRegularExpression line(QStringLiteral("^\\s*\\d+\\.\\s+\\("));
        int rows = 0;
        for (const QString& l : pages.first().split(QLatin1Char('\n')))
            rows += line.match(l).hasMatch();
        // If the key's layout changed so that the pattern matched nothing, the counts below would
        // say nothing about a full page; this stops the test first.
        QVERIFY(rows > 10);
        // If a page held 40 lines, 40 problems would have to make one page and 41 two.
        for (const auto& [count, pageCount] : {std::pair{rows, 1}, {rows + 1, 2}}) {
            const QString name = QStringLiteral("fill%1").arg(count);
            // The same dialog is used again, and a new count gives each key a file name of its
            // own, so the wait below cannot be met by an earlier file.
            Choose(d, 1, {}, 0, count, QStringLiteral("7"), true);
            SaveSheet(d, Work(name + QStringLiteral(".pdf")),
                      Work(name + QStringLiteral("-key.pdf")));
            QVERIFY(QTest::qWaitFor(
                [&] { return QFile::exists(Work(name + QStringLiteral("-key.pdf"))); }));
            const QString text = PdfText(Work(name + QStringLiteral("-key.pdf")));
            // The heading stands once on each page, so counting it counts the pages actually made.
            QCOMPARE(text.count(QStringLiteral("Answer key, sheet code")), pageCount);
            // Both places take the same number, so this looks for the last page's footer, such as
            // "page 2 of 2".
            QVERIFY2(text.contains(QStringLiteral("page %1 of %1").arg(pageCount)),
                     qPrintable(text.right(200)));
            // No footer may promise a page more than there is: a key that just fills its page must
            // not say "of 2".
            QVERIFY(!text.contains(QStringLiteral("of %1").arg(pageCount + 1)));
        }
    }

    // Follows one class through the window: the table, the totals, the files left out, the chart,
    // sorting, saving and printing. Each step relies on the folder as MakeClass left it.
    void classReportOverGoodForeignAndDamagedExports() {
        const QString folder = MakeClass();
        QWidget* w = OpenClass(folder);
        QVERIFY(w);
        auto* table = Child<QTableView>(w, "learners");
        // Waits until the folder is read: three learners, since an export with no sets yet still
        // counts and the three bad files do not.
        QVERIFY(QTest::qWaitFor([&] { return table->model()->rowCount() == 3; }));
        // Ordered without regard to capitals; by character codes "Ben" would come before "anna".
        QCOMPARE(Column(table, 0), (QStringList{"anna", "Ben", "chris"}));
        QCOMPARE(Column(table, 1), (QStringList{"6", "3", "0"}));
        QCOMPARE(Column(table, 2), (QStringList{"75.0 %", "60.0 %", "0.0 %"}));
        // anna rises from 5 to 10, Ben drops from 9 to 4 and 5, and chris, with no sets, has no
        // trend either way.
        QCOMPARE(Column(table, 3), (QStringList{"better", "worse", "about the same"}));
        QCOMPARE(Column(table, 4), (QStringList{"Starter", "Explorer", "-"}));
        // The average is over all problems, 45 + 18 = 63 of 90, which is 70.0 %. The mean of the
        // three learners' shares would be 45.0 %.
        QCOMPARE(Child<QLabel>(w, "totals")->text(),
                 QStringLiteral("Learners: 3    Sets: 9    Average score: 70.0 %"));
        QStringList skipped;
        for (int i = 0; i < Child<QListWidget>(w, "skipped")->count(); ++i)
            skipped << Child<QListWidget>(w, "skipped")->item(i)->text();
        QCOMPARE(skipped, (QStringList{"cut off.csv: damaged at line 2, left out",
                                       "damaged.csv: damaged at line 3, left out",
                                       "notes.txt: not a progress export, left out"}));
        // The chart holds the class's average at each set, as a reader hears it.
        QAccessibleInterface* chart =
            QAccessible::queryAccessibleInterface(Child<QWidget>(w, "classChart"));
        QVERIFY(chart);
        // Set 1 is 5 and 9 of 20, set 2 is 6 and 4, set 3 is 7 and 5: 70, 50 and 60 %. Ben has no
        // fourth set, so from there on anna counts alone, with 8 of 10. A learner without the set
        // does not pull the average down.
        QCOMPARE(chart->text(QAccessible::Description).split(QStringLiteral("; ")).mid(0, 4),
                 (QStringList{"set 1: 70.0 %", "set 2: 50.0 %", "set 3: 60.0 %", "set 4: 80.0 %"}));

        // Each heading sorts by its column, as numbers where it holds numbers.
        QHeaderView* header = table->horizontalHeader();
        // Sorts with a real click on the heading, just inside its left edge. The place is given in
        // the header's viewport, where the sections are drawn and the mouse is heard.
        const auto sortBy = [&](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        };
        sortBy(2);
        QCOMPARE(Column(table, 0), (QStringList{"chris", "Ben", "anna"}));
        // A second click on the same heading turns the order round.
        sortBy(2);
        QCOMPARE(Column(table, 0), (QStringList{"anna", "Ben", "chris"}));
        sortBy(1);
        QCOMPARE(Column(table, 1), (QStringList{"0", "3", "6"}));
        // Sorted by meaning, from worse to better; by the alphabet "about the same" would come
        // first.
        sortBy(3);
        QCOMPARE(Column(table, 3), (QStringList{"worse", "about the same", "better"}));
        // Levels go by difficulty, with no level before them all; by the alphabet "Explorer" would
        // come before "Starter".
        sortBy(4);
        QCOMPARE(Column(table, 4), (QStringList{"-", "Starter", "Explorer"}));
        sortBy(0);
        QCOMPARE(Column(table, 0), (QStringList{"anna", "Ben", "chris"}));

        // Saved, what the command line writes; printed, the PDF's pages.
        for (const char* kind : {"csv", "pdf"}) {
            // Only the ending of the name tells the two formats apart, in the window as on the
            // command line.
            const QString saved = Work(QStringLiteral("window.%1").arg(QLatin1String(kind)));
            const QString command = Work(QStringLiteral("command.%1").arg(QLatin1String(kind)));
            watcher_->Expect(::Choose(saved));
            QTest::mouseClick(Child<QPushButton>(w, "save"), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }));
            RunGame({QStringLiteral("--class-report"), folder, QStringLiteral("-o"), command});
            QFile a(saved), b(command);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            // A CSV must match byte for byte. The PDFs are compared by their text after the loop.
            if (QLatin1String(kind) == QLatin1String("csv"))
                QCOMPARE(a.readAll(), b.readAll());
        }
        // The line with the date is taken out of both texts, as the two reports are not made at
        // the same moment. The text is passed by value because remove changes it in place.
        const auto dated = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("Made on [^\n]*")));
        };
        const QString pdf = dated(PdfText(Work(QStringLiteral("window.pdf"))));
        // The files left out must be named on paper as well as in the window, or a teacher could
        // take the averages for the whole folder's.
        QVERIFY(pdf.contains(QStringLiteral("damaged.csv: damaged at line 3")));
        QCOMPARE(pdf, dated(PdfText(Work(QStringLiteral("command.pdf")))));
        watcher_->Expect(PrintTo(Work(QStringLiteral("printed.pdf"))));
        QTest::mouseClick(Child<QPushButton>(w, "print"), Qt::LeftButton);
        QVERIFY(
            QTest::qWaitFor([&] { return QFile::exists(Work(QStringLiteral("printed.pdf"))); }));
        QCOMPARE(dated(PdfText(Work(QStringLiteral("printed.pdf")))), pdf);
        // The report may not replace one of the files it reads.
        watcher_->Expect(::Choose(folder + QStringLiteral("/anna.csv")));
        // The file exists, so the file dialog asks before it accepts. The comma expression clicks
        // Yes and then gives true; anything but a message box gives false and is left alone.
        watcher_->Expect([](QWidget* modal) { // "replace it?" yes
            return qobject_cast<QMessageBox*>(modal) &&
                   (static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(), true);
        });
        QTest::mouseClick(Child<QPushButton>(w, "save"), Qt::LeftButton);
        // The answer was yes, so the refusal is the report's own and not the file dialog's.
        QVERIFY(Child<QLabel>(w, "status")
                    ->text()
                    .contains(QStringLiteral("one of the files the report reads")));
    }

    // A folder that cannot be listed (gone since it was chosen) says why,
    // in the window, and offers nothing to save.
    void aFolderThatCannotBeReadSaysWhy() {
        const QString folder = MakeClass();
        QWidget* w = OpenClass(folder);
        QVERIFY(w);
        auto* table = Child<QTableView>(w, "learners");
        QVERIFY(QTest::qWaitFor([&] { return table->model()->rowCount() == 3; }));
        // Removed only after a good reading, so the window has rows and buttons that the failure
        // must take back.
        QVERIFY(QDir(folder).removeRecursively());
        // What the folder button does once the teacher has chosen it.
        QVERIFY(QMetaObject::invokeMethod(w, "Open", Q_ARG(QString, folder)));
        // The slot is called by name because the test holds the window as a plain QWidget. On the
        // same thread the call runs at once, so the message can be read without a wait.
        const QString told = Child<QLabel>(w, "status")->text();
        QVERIFY2(told.startsWith(
                     QStringLiteral("The class report cannot be made: cannot read the folder ")) &&
                     told.contains(QStringLiteral("class 4b")),
                 qPrintable(told));
        // The rows of the earlier reading are gone, so old numbers do not stand under the new
        // message.
        QCOMPARE(table->model()->rowCount(), 0);
        QVERIFY(!Child<QPushButton>(w, "save")->isEnabled());
        QVERIFY(!Child<QPushButton>(w, "print")->isEnabled());
    }

    // A name cannot turn itself around, pose as another or split its row.
    void namesShowInert() {
        const QString folder = Work(QStringLiteral("hostile"));
        QDir().mkdir(folder);
        // U+202E makes the text after it run from right to left, so a name could be read as a
        // different one. The next file has a line break in its name, which would split its row.
        Write(folder + QStringLiteral("/\u202Eanna.csv"), QLatin1String(Header) + Row(1, 5, 10));
        Write(folder + QStringLiteral("/ben\nchris.csv"), QLatin1String(Header) + Row(1, 6, 10));
        Write(folder + QStringLiteral("/\u2066x\u2069.txt"), QStringLiteral("no export\n"));
        QWidget* w = OpenClass(folder);
        QVERIFY(w);
        auto* table = Child<QTableView>(w, "learners");
        QVERIFY(QTest::qWaitFor([&] { return table->model()->rowCount() == 2; }));
        QCOMPARE(Column(table, 0), (QStringList{"\\u202Eanna", "ben\\u000Achris"}));
        // The list of files left out gets the same treatment as the table; here the marks are the
        // pair that opens and closes a stretch of text with its own direction.
        QCOMPARE(Child<QListWidget>(w, "skipped")->item(0)->text(),
                 QStringLiteral("\\u2066x\\u2069.txt: not a progress export, left out"));
    }

    // Tries both windows as they open, before a folder is chosen or a choice is changed.
    void keyboardReachesEveryControlByName() {
        for (const auto& [entry, name] : {std::pair{"Make a &worksheet...", "WorksheetDialog"},
                                          {"&Class report...", "ClassReportWindow"}}) {
            QWidget* w = Open(entry, name);
            QVERIFY(w);
            // Unnamed looks at disabled controls as well, since they can be enabled later; only
            // the walk with Tab below leaves them out.
            QVERIFY2(Unnamed(w).isEmpty(), qPrintable(Unnamed(w).join(QStringLiteral(", "))));
            const QSet<QWidget*> reached = TabRound(w);
            // The conditions are the same as in TabRound and must stay so: a control counted here
            // but skipped there would fail although Tab behaves as it should.
            for (QWidget* c : w->findChildren<QWidget*>())
                if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(w) && c->isEnabled())
                    QVERIFY2(reached.contains(c), qPrintable(c->objectName()));
        }
    }
};

QTEST_MAIN(TeacherWindowsTest)
#include "test_teacher_windows.moc"
