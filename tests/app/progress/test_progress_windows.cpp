// The record of play as the player meets it, through the real main window and
// the real progress module: the context menu, the Levels window and Options
// after it, Forget with its question, sets played, shown and kept across a
// restart, and the record handed in to a class folder. Each test has data
// and configuration folders of its own.
#include "AppSettings.h"
#include "CommandLine.h"
#include "KeptRows.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "RecordFixture.h"
#include "StartedProgram.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvale;
using quorvale::testing::MainWindowControls;
using quorvale::testing::ModalWatcher;
using quorvale::testing::StartWithQuietReward;
using quorvale::testing::TempProgramFolder;

namespace {

const QString Times(QChar(0xD7));
// (A × B) + C = D holds in every group, and (A + B) + C = D in none.
const int Known[4][4] = {{2, 3, 4, 10}, {3, 4, 5, 17}, {5, 2, 1, 11}, {4, 4, 2, 18}};

void ClickItemText(QListWidget* box, const QString& text) {
    const auto found = box->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(found.first()).center());
}

// Clicks (A op1 B) op2 C = D on the known problem and checks it.
void CheckKnown(const MainWindowControls& c, const QString& op1) {
    c.ShowNumbers(Known);
    for (auto [box, text] : {std::pair{c.V1Box, QStringLiteral("A")},
                             {c.O1Box, op1},
                             {c.V2Box, QStringLiteral("B")},
                             {c.O2Box, QStringLiteral("+")},
                             {c.V3Box, QStringLiteral("C")},
                             {c.AnsBox, QStringLiteral("D")}})
        ClickItemText(box, text);
    QTest::mouseClick(c.CheckBtn, Qt::LeftButton);
}
void Right(const MainWindowControls& c) {
    CheckKnown(c, Times);
}
void Wrong(const MainWindowControls& c) {
    CheckKnown(c, QStringLiteral("+"));
}

QAction* ActionNamed(const QWidget* w, const QString& text) {
    for (QAction* a : w->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

QWidget* TopLevelNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// What the Progress window shows: the chart's points and the Sets table's
// score column, oldest first.
struct ProgressShown {
    QList<qreal> chart;
    QStringList table;
};
ProgressShown ReadProgress(QWidget* window) {
    ProgressShown shown;
    if (auto* chart = window->findChild<QWidget*>(QStringLiteral("ScoreChart")))
        shown.chart = chart->property("shares").value<QList<qreal>>();
    for (auto* table : window->findChildren<QTableView*>())
        if (table->accessibleName() == QLatin1String("Sets")) {
            QAbstractItemModel* m = table->model();
            for (int r = m->rowCount() - 1; r >= 0; --r)
                shown.table << m->data(m->index(r, 1)).toString();
        }
    return shown;
}

// The problems the record holds, oldest first, each as "tries credit" with
// "shown" and "skipped" where they apply.
QStringList ProblemRows(const QString& dataHome) {
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "rows");
        db.setDatabaseName(dataHome + QStringLiteral("/quorvale/progress.sqlite"));
        if (!db.open())
            return {db.lastError().text()};
        QSqlQuery q(db);
        q.exec(QStringLiteral(
            "SELECT tries, credit, solution_shown, skipped FROM problem ORDER BY id"));
        while (q.next())
            rows << QStringLiteral("%1 %2%3%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toDouble())
                        .arg(q.value(2).toBool() ? " shown" : "")
                        .arg(q.value(3).toBool() ? " skipped" : "");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return rows;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The pupil's file in a class folder: the login name, as the system knows it.
QString PupilFile(const QString& folder) {
    return folder + QLatin1Char('/') + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name) +
           QStringLiteral(".csv");
}

// What `Quorvale --progress -o NAME.csv` writes for the record now.
QByteArray CommandLineCsv(const QString& dataHome) {
    const QString csv = dataHome + QStringLiteral("/command.csv");
    QProcess game;
    game.start(QStringLiteral(QUORVALE_GAME),
               {QStringLiteral("--progress"), QStringLiteral("-o"), csv});
    game.waitForFinished(60000);
    return ReadAll(csv);
}

// A folder nothing can be written into: by its mode for an ordinary user,
// by the immutable flag for root, whom modes do not stop.
bool MakeUnwritable(const QString& folder, bool on) {
    const QByteArray name = QFile::encodeName(folder);
    if (::geteuid() != 0)
        return ::chmod(name.constData(), on ? 0555 : 0755) == 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

// Answers the class folder's dialog with folder; counts the times it was asked.
ModalWatcher::Handler ChooseFolder(const QString& folder, int* asked) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || dialog->objectName() != QLatin1String("ClassFolderDialog"))
            return false;
        ++*asked;
        dialog->selectFile(folder);
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    };
}

QString Score(double score, int of, int percent) {
    return QStringLiteral("%1 of %2 (%3 %)")
        .arg(QLocale().toString(score, 'f', 1))
        .arg(of)
        .arg(percent);
}

} // namespace

class ProgressWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<TForm1> window_;
    std::unique_ptr<QDialog> reward_;
    std::unique_ptr<TForm2> options_;
    std::unique_ptr<ModalWatcher> watcher_;

    TForm1* StartWindow() {
        window_ = std::make_unique<TForm1>();
        options_ = std::make_unique<TForm2>(window_.get());
        return StartWithQuietReward(*window_, reward_, options_.get()) ? window_.get() : nullptr;
    }
    void Quit() {
        options_.reset();
        window_.reset();
        reward_.reset();
    }
    // Ctrl+P, as the player opens it; the window once it is shown.
    QWidget* PressCtrlP(TForm1* w) {
        // The offscreen platform gives no window the focus back once a
        // message box closes, as a window manager would.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return nullptr;
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
        QWidget* progress = nullptr;
        return QTest::qWaitFor([&] { return (progress = TopLevelNamed("ProgressWindow")); })
                   ? progress
                   : (qWarning() << watcher_->Texts(), nullptr);
    }
    // The same, once it shows every row the game has given the record.
    QWidget* OpenProgress(TForm1* w) {
        QWidget* progress = PressCtrlP(w);
        auto* note =
            progress ? progress->findChild<QWidget*>(QStringLiteral("WaitingNote")) : nullptr;
        return note && QTest::qWaitFor([&] { return !note->isVisible(); }) ? progress : nullptr;
    }
    QString RecordPath() const {
        return data_->filePath(QStringLiteral("quorvale/progress.sqlite"));
    }
    // A record begun by an earlier game, with one set of 1 of 1.
    void MakeRecord() {
        ProgressStore store;
        QVERIFY(store.Open(RecordPath()).Ok());
        SetRecord set = quorvale::testing::Set(1);
        set.Problems = 1;
        QVERIFY(store.Add({}, {set}).Ok());
    }

  private slots:
    QString Config() const { return data_->filePath(QStringLiteral("config")); }
    QString School() const { return data_->filePath(QStringLiteral("etc")); }
    // Plays one set of one problem, answered right at the first try.
    TForm1* StartAndPlayASet() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=1\n");
        TForm1* w = StartWindow();
        if (w) {
            QTest::mouseClick(MainWindowControls(*w).ResetBtn, Qt::LeftButton);
            Right(MainWindowControls(*w));
        }
        return w;
    }
    // The right-click menu's entry; the texts of the boxes it showed.
    QStringList HandIn(TForm1* w) {
        watcher_->Clear();
        QAction* handIn = ActionNamed(w, QStringLiteral("&Hand in my progress..."));
        if (!handIn)
            return {QStringLiteral("<no entry>")};
        handIn->trigger();
        return watcher_->Texts();
    }

    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Config().toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", School().toLocal8Bit());
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        Quit();
        watcher_.reset();
        folder_.reset();
        data_.reset();
    }

    // A right-click anywhere off the controls offers the record's actions
    // and the sheet code, in this order, with their keys, before Quit; the
    // designed controls keep their own.
    void rightClickOffersProgressLevelsAndForget() {
        TForm1* w = StartWindow();
        QVERIFY(w);
        QStringList entries;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    entries << (a->isSeparator()
                                    ? QStringLiteral("--")
                                    : a->text() + QLatin1Char('|') + a->shortcut().toString());
                menu->close();
            }
        });
        poll.start(5);
        // QTest's clicks go straight to the widget, past the step that turns
        // a right button into a menu request; the request is sent as the
        // window system's would be, to whatever lies under the pointer.
        const MainWindowControls c(*w);
        for (const QPoint at : {QPoint(3, 3), c.ProbLbl->mapTo(w, c.ProbLbl->rect().center()),
                                c.EqLbl->mapTo(w, c.EqLbl->rect().center())}) {
            entries.clear();
            QWidget* under = w->childAt(at) ? w->childAt(at) : w;
            QContextMenuEvent request(QContextMenuEvent::Mouse, under->mapFrom(w, at),
                                      w->mapToGlobal(at));
            QApplication::sendEvent(under, &request);
            QVERIFY(QTest::qWaitFor([&] { return !entries.isEmpty(); }));
            // The menu also holds the window's own actions (help, zoom, quit);
            // the record's stand together, in this order.
            const qsizetype first = entries.indexOf(QStringLiteral("&Progress...|Ctrl+P"));
            QVERIFY2(first >= 0, qPrintable(entries.join(QLatin1Char(' '))));
            QCOMPARE(
                entries.mid(first, 6),
                (QStringList{"&Progress...|Ctrl+P", "&Levels...|Ctrl+L", "&Sheet code...|Ctrl+K",
                             "--", "&Forget my progress...|", "&Hand in my progress...|"}));
            QCOMPARE(entries.last(), QStringLiteral("Quit|Ctrl+Q"));
        }
    }

    // Choosing a level writes the keys Options' OK writes, keeping the set
    // length and reward level; Options opened next shows the level.
    void aLevelChosenIsWhatOptionsShows() {
        folder_->Write(QStringLiteral("Quorvale.ini"),
                       "[General]\nProblemsPerSet=7\nRewardLevel=0.5\n");
        TForm1* w = StartWindow();
        QVERIFY(w);
        QStringList levels;
        watcher_->Expect([&](QWidget* modal) {
            if (modal->objectName() != QLatin1String("LevelsDialog"))
                return false;
            for (auto* b : modal->findChildren<QRadioButton*>())
                levels << b->text();
            for (auto* b : modal->findChildren<QRadioButton*>())
                if (b->text().startsWith(QLatin1String("Explorer")))
                    QTest::mouseClick(b, Qt::LeftButton);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return true;
        });
        QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !levels.isEmpty(); }));
        QCOMPARE(levels, (QStringList{"Starter — operations + -, numbers up to 20",
                                      "Explorer — operations + - ×, numbers up to 50",
                                      "Master — operations + - × ÷, numbers up to 99"}));
        const QByteArray ini = folder_->Read(QStringLiteral("Quorvale.ini"));
        for (const char* key :
             {"UsePlus=1", "UseMinus=1", "UseTimes=1", "UseDivide=0", "MaxVal=50"})
            QVERIFY2(ini.contains(key), ini.constData());
        const Settings stored = ParseSettings(ini.toStdString(), ".");
        QCOMPARE(stored.MaxVal, 50);
        QCOMPARE(stored.ProblemsPerSet, 7);
        QCOMPARE(stored.RewardLevel, 0.5f);
        QCOMPARE(CurrentSettings().MaxVal, 50);

        QString maxShown;
        QList<bool> ticks;
        watcher_->Expect([&](QWidget* modal) {
            if (modal != options_.get())
                return false;
            maxShown = modal->findChild<QWidget*>(QStringLiteral("MaxValEdit"))
                           ->property("text")
                           .toString();
            auto* ops = modal->findChild<QListWidget*>(QStringLiteral("OpBox"));
            for (int i = 0; i < ops->count(); ++i)
                ticks << (ops->item(i)->checkState() == Qt::Checked);
            modal->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
            return true;
        });
        QTest::mouseClick(MainWindowControls(*w).OptionBtn, Qt::LeftButton);
        QCOMPARE(maxShown, QStringLiteral("50"));
        QCOMPARE(ticks, (QList<bool>{true, true, true, false}));
    }

    // Forget asks first: No keeps every set, Yes empties the record.
    void forgetAsksAndOnlyYesEmpties_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("setsLeft");
        QTest::newRow("no") << QMessageBox::No << 1;
        QTest::newRow("yes") << QMessageBox::Yes << 0;
    }
    void forgetAsksAndOnlyYesEmpties() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, setsLeft);
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=1\n");
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        Right(c);
        QString asked;
        watcher_->Expect([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            asked = box->text();
            box->button(answer)->click();
            return true;
        });
        QAction* forget = ActionNamed(w, QStringLiteral("&Forget my progress..."));
        QVERIFY(forget);
        forget->trigger();
        QCOMPARE(asked, QStringLiteral("Forget all the progress recorded for you? This cannot be "
                                       "undone."));
        QWidget* progress = OpenProgress(w);
        QVERIFY(progress);
        // The forgetting is on the writer's thread; the window re-reads on show.
        QVERIFY(QTest::qWaitFor([&] {
            QMetaObject::invokeMethod(progress, "Refresh");
            return ReadProgress(progress).table.size() == setsLeft;
        }));
        QCOMPARE(ReadProgress(progress).chart.size(), setsLeft);
    }

    // Each step of play reaches the record: the start-up sample is never
    // kept, a problem replaced after its solution was shown is kept as
    // skipped with the solution shown, one answered right as such; and once
    // the boxes of a third rewarded set in a row at a level are closed, the
    // next level is offered.
    void everyStepOfPlayReachesTheRecord() {
        folder_->Write(QStringLiteral("Quorvale.ini"),
                       "[General]\nProblemsPerSet=1\nRewardLevel=0.5\nUsePlus=1\nUseMinus=1\n"
                       "UseTimes=1\nUseDivide=0\nMaxVal=50\n");
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QTest::mouseClick(c.GenerateBtn, Qt::LeftButton);
        QTest::mouseClick(c.SolveBtn, Qt::LeftButton);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        const QString offer = QStringLiteral("Try the Master level?");
        for (int set = 0; set < 3; ++set) {
            QVERIFY2(!watcher_->Texts().join(' ').contains(offer),
                     qPrintable(QString::number(set)));
            Right(c);
        }
        QVERIFY2(QTest::qWaitFor([&] { return watcher_->Texts().join(' ').contains(offer); }),
                 qPrintable(watcher_->Texts().join('|')));
        Quit(); // waits for the rows on their way
        QCOMPARE(ProblemRows(data_->path()),
                 (QStringList{"0 0 shown skipped", "1 1", "1 1", "1 1"}));
    }

    // A new player plays three sets and sees each one's score in the chart and
    // the table; after a restart the window and the export still have them.
    void threeSetsPlayedAreShownAndKept() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=2\n");
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        Right(c), Right(c);                     // 2 of 2
        Wrong(c), Right(c), Right(c);           // 1.5 of 2
        Wrong(c), Right(c), Wrong(c), Right(c); // 1 of 2
        const QList<qreal> shares{100, 75, 50};
        const QStringList scores{Score(2, 2, 100), Score(1.5, 2, 75), Score(1, 2, 50)};
        QWidget* progress = OpenProgress(w);
        QVERIFY(progress);
        QCOMPARE(ReadProgress(progress).chart, shares);
        QCOMPARE(ReadProgress(progress).table, scores);

        Quit();
        QVERIFY(!TopLevelNamed("ProgressWindow"));
        w = StartWindow();
        QVERIFY(w);
        progress = OpenProgress(w);
        QVERIFY(progress);
        QCOMPARE(ReadProgress(progress).chart, shares);
        QCOMPARE(ReadProgress(progress).table, scores);
        Quit();

        // And a game started afresh, as another process, reads them too.
        QProcess game;
        const QString csv = data_->filePath(QStringLiteral("sets.csv"));
        game.start(QStringLiteral(QUORVALE_GAME),
                   {QStringLiteral("--progress"), QStringLiteral("-o"), csv});
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitCode(), 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 4);
    }

    // Another program holds the record: Ctrl+P opens the window at once with
    // what is written and a note that more is on its way, and the set played
    // meanwhile shows as soon as the record is free.
    void progressOpensAtOnceWhileAnotherHoldsTheRecord() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=1\n");
        MakeRecord();
        quorvale::testing::RecordHolder holder(RecordPath());
        QVERIFY(holder.Held());
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        Right(c);
        QWidget* progress = PressCtrlP(w);
        QVERIFY(progress);
        auto* note = progress->findChild<QWidget*>(QStringLiteral("WaitingNote"));
        QVERIFY(note);
        QVERIFY(note->isVisible());
        QCOMPARE(ReadProgress(progress).table, QStringList{Score(1, 1, 100)});
        holder.Release();
        QVERIFY(QTest::qWaitFor([&] { return ReadProgress(progress).table.size() == 2; }, 15000));
        QVERIFY(!note->isVisible());
    }

    // A game closed while another program holds the record keeps its set
    // beside it, and the next start writes it in.
    void aSetPlayedWhileTheRecordIsHeldReachesItAfterARestart() {
        folder_->Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=1\n");
        MakeRecord();
        quorvale::testing::RecordHolder holder(RecordPath());
        QVERIFY(holder.Held());
        TForm1* w = StartWindow();
        QVERIFY(w);
        const MainWindowControls c(*w);
        QTest::mouseClick(c.ResetBtn, Qt::LeftButton);
        Right(c);
        Quit();
        QCOMPARE(ReadKeptFiles(RecordPath()).size(), std::size_t(1));
        holder.Release();
        w = StartWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitFor([&] { return ReadKeptFiles(RecordPath()).empty(); }, 15000));
        QWidget* progress = OpenProgress(w);
        QVERIFY(progress);
        QCOMPARE(ReadProgress(progress).table, (QStringList{Score(1, 1, 100), Score(1, 1, 100)}));
    }

    // The first hand-in asks for the class folder and writes the pupil's
    // export there under the login name, leaving the other pupils' files;
    // the next one goes to the same folder without asking, and the class
    // report reads the pupil by that name. Quorvale.ini is not touched.
    void handInAsksOnceForTheFolderAndRemembersIt() {
        const QString folder = data_->filePath(QStringLiteral("class 4b"));
        WriteFile(folder + QStringLiteral("/alex.csv"), "another pupil's file");
        TForm1* w = StartAndPlayASet();
        QVERIFY(w);
        const QByteArray ini = folder_->Read(QStringLiteral("Quorvale.ini"));
        int asked = 0;
        watcher_->Expect(ChooseFolder(folder, &asked));
        QStringList said = HandIn(w);
        QCOMPARE(asked, 1);
        const QString mine = PupilFile(folder);
        QCOMPARE(said, QStringList{QStringLiteral("Your progress is handed in as %1.").arg(mine)});
        QCOMPARE(ReadAll(mine), CommandLineCsv(data_->path()));
        QCOMPARE(ReadAll(mine).count('\n'), 2);

        Right(MainWindowControls(*w)); // a second set, then a second hand-in
        said = HandIn(w);
        QCOMPARE(asked, 1);
        QCOMPARE(said.size(), 1);
        QCOMPARE(ReadAll(mine), CommandLineCsv(data_->path()));
        QCOMPARE(ReadAll(mine).count('\n'), 3);
        QCOMPARE(ReadAll(folder + QStringLiteral("/alex.csv")), QByteArray("another pupil's file"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(QFile::exists(Config() + QStringLiteral("/quorvale/classroom.ini")));
        QCOMPARE(folder_->Read(QStringLiteral("Quorvale.ini")), ini);

        const QString report = data_->filePath(QStringLiteral("class.csv"));
        QProcess teacher;
        teacher.start(QStringLiteral(QUORVALE_GAME),
                      {QStringLiteral("--class-report"), folder, QStringLiteral("-o"), report});
        QVERIFY(teacher.waitForFinished(60000));
        QVERIFY2(ReadAll(report).contains(QFileInfo(mine).completeBaseName().toUtf8() + ",2,"),
                 ReadAll(report).constData());
    }

    // A folder the school set in the system's classroom.ini is used without
    // asking, over the pupil's own choice, from the Progress window's button.
    void aFolderSetByTheSchoolIsUsedWithoutAsking() {
        const QString folder = data_->filePath(QStringLiteral("school/class"));
        QDir().mkpath(folder);
        // The one line the help names, without a section.
        WriteFile(School() + QStringLiteral("/quorvale/classroom.ini"),
                  "HandInFolder=" + folder.toUtf8() + "\n");
        const QString own = data_->filePath(QStringLiteral("own"));
        QDir().mkpath(own);
        WriteFile(Config() + QStringLiteral("/quorvale/classroom.ini"),
                  "[General]\nHandInFolder=" + own.toUtf8() + "\n");
        TForm1* w = StartAndPlayASet();
        QVERIFY(w);
        QWidget* progress = OpenProgress(w);
        QVERIFY(progress);
        QPushButton* button = nullptr;
        for (auto* b : progress->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Hand in my progress..."))
                button = b;
        QVERIFY(button);
        watcher_->Clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!watcher_->Seen().contains(QStringLiteral("ClassFolderDialog")));
        QCOMPARE(watcher_->Texts(),
                 QStringList{
                     QStringLiteral("Your progress is handed in as %1.").arg(PupilFile(folder))});
        QCOMPARE(ReadAll(PupilFile(folder)), CommandLineCsv(data_->path()));
        QVERIFY(QDir(own).isEmpty());
    }

    // A class folder that cannot be written says so and keeps nothing, not
    // even a temporary file; the pupil's choice is not remembered, and only
    // where the pupil chose it is another folder offered.
    void aFolderThatCannotBeWrittenSaysSo_data() {
        QTest::addColumn<bool>("school");
        QTest::addColumn<QString>("advice");
        QTest::newRow("chosen by the pupil") << false << "Choose another &folder...";
        QTest::newRow("set by the school") << true << "tell your teacher.";
    }
    void aFolderThatCannotBeWrittenSaysSo() {
        QFETCH(bool, school);
        QFETCH(QString, advice);
        const QString folder = data_->filePath(QStringLiteral("locked"));
        WriteFile(PupilFile(folder), "handed in last week");
        if (school)
            WriteFile(School() + QStringLiteral("/quorvale/classroom.ini"),
                      "[General]\nHandInFolder=" + folder.toUtf8() + "\n");
        QVERIFY(MakeUnwritable(folder, true));
        TForm1* w = StartAndPlayASet();
        int asked = 0;
        if (!school)
            watcher_->Expect(ChooseFolder(folder, &asked));
        QStringList buttons;
        QString text;
        watcher_->Expect([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            // Only what it says, not another folder.
            QAbstractButton* close = box->button(school ? QMessageBox::Ok : QMessageBox::Close);
            (close ? close : box->buttons().first())->click();
            return true;
        });
        if (w)
            HandIn(w);
        const QStringList left =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray kept = ReadAll(PupilFile(folder));
        QVERIFY(MakeUnwritable(folder, false));
        QVERIFY(w);
        QCOMPARE(asked, school ? 0 : 1);
        QVERIFY2(
            text.startsWith(QStringLiteral("Your progress cannot be handed in (cannot write %1: "
                                           "access is denied).")
                                .arg(PupilFile(folder))),
            qPrintable(text));
        QVERIFY2((buttons + QStringList{text}).join(' ').contains(advice),
                 qPrintable(buttons.join(' ')));
        QCOMPARE(left, QStringList{QFileInfo(PupilFile(folder)).fileName()});
        QCOMPARE(kept, QByteArray("handed in last week"));
        QVERIFY(!QFile::exists(Config() + QStringLiteral("/quorvale/classroom.ini")));
    }

    // A report name of no known form is refused while the command line is
    // read, before any window, module or file.
    void exportNamesAreJudgedWhenParsed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("csv") << "report.csv" << true;
        QTest::newRow("PDF") << "Report.PDF" << true;
        QTest::newRow("folder path") << "sub/dir/report.pdf" << true;
        QTest::newRow("txt") << "report.txt" << false;
        QTest::newRow("csvx") << "report.csvx" << false;
        QTest::newRow("no ending") << "report" << false;
        QTest::newRow("only a dot") << "report." << false;
    }
    void exportNamesAreJudgedWhenParsed() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const StartOptions start = ParseCommandLine(
            {QStringLiteral("Quorvale"), QStringLiteral("--progress"), QStringLiteral("-o"), name});
        QCOMPARE(start.ExitCode.has_value(), !accepted);
        QCOMPARE(start.ProgressReport.has_value(), accepted);
        if (!accepted)
            QCOMPARE(*start.ExitCode, 2);
    }
};

QTEST_MAIN(ProgressWindowsTest)
#include "test_progress_windows.moc"
