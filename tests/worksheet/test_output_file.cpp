// The temporary files of the one writer (sheets, keys, reports, exports): what a killed writer
// leaves, with and without unnamed files (O_TMPFILE), and which leftovers the next write removes.
// Writers run in child processes so that they can really be killed.
#include "OutputFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvale;

namespace {

constexpr qint64 WrittenBeforeKill = 500 * 1024; // the size of a long sheet

// A writer in a child process that has opened its temporary file, written
// WrittenBeforeKill bytes and waits to be killed or told to commit.
class Writer {
  public:
    Writer(const QString& target, bool unnamed) {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0)
            qFatal("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            SetUnnamedTempFilesForTesting(unnamed);
            OutputFile file(target);
            file.Open();
            file.Device().write(QByteArray(WrittenBeforeKill, 'x'));
            char c = 1;
            [[maybe_unused]] auto w = ::write(ready[1], &c, 1);
            if (::read(go[0], &c, 1) == 1)
                file.Commit();
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        char c = 0;
        started_ = ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~Writer() {
        if (pid_ > 0)
            Kill();
        ::close(go_);
    }
    bool Started() const { return started_; }
    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool Commit() {
        char c = 1;
        int status = 0;
        const bool told = ::write(go_, &c, 1) == 1;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    pid_t pid_ = -1;
    int go_ = -1;
    bool started_ = false;
};

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void WriteSheet(const QString& target, const QByteArray& bytes) {
    SetUnnamedTempFilesForTesting(false);
    OutputFile file(target);
    file.Open();
    file.Device().write(bytes);
    file.Commit();
    SetUnnamedTempFilesForTesting(true);
}

void Touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("left");
}

bool UnnamedFilesWork(const QString& folder) {
    const int fd = ::open(folder.toLocal8Bit().constData(), O_TMPFILE | O_RDWR, 0600);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT
  private slots:
    void killedWriterWithoutUnnamedFilesLeavesOneRecognisableFileTheNextWriteRemoves();
    void killedWriterWithUnnamedFilesLeavesNothing();
    void liveWritersFileAndOtherFilesAreKept();
    void anotherUsersLeftoverIsKept();
    void aSheetAndItsKeyAreBothPutInPlaceOrNeither_data();
    void aSheetAndItsKeyAreBothPutInPlaceOrNeither();
    void aNewFileTakesItsModeFromTheUmask_data();
    void aNewFileTakesItsModeFromTheUmask();
    void aRelativeLinkIsReadFromItsOwnFolder_data();
    void aRelativeLinkIsReadFromItsOwnFolder();
};

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void TestOutputFile::aSheetAndItsKeyAreBothPutInPlaceOrNeither_data() {
    QTest::addColumn<bool>("unnamed");    // O_TMPFILE, or named temporary files
    QTest::addColumn<bool>("oldFiles");   // both names hold an older sheet and key
    QTest::addColumn<bool>("keyBlocked"); // the key's name becomes a full folder meanwhile
    for (bool unnamed : {true, false})
        for (bool oldFiles : {true, false})
            for (bool blocked : {false, true})
                QTest::addRow("%s, %s, %s", unnamed ? "unnamed" : "named",
                              oldFiles ? "over old files" : "new files",
                              blocked ? "key blocked" : "key free")
                    << unnamed << oldFiles << blocked;
}

// The rename of the key is the last step that can fail; when it does, the
// sheet already renamed is taken back: its old contents return, or a new
// sheet goes again.
void TestOutputFile::aSheetAndItsKeyAreBothPutInPlaceOrNeither() {
    QFETCH(bool, unnamed);
    QFETCH(bool, oldFiles);
    QFETCH(bool, keyBlocked);
    QTemporaryDir dir;
    const QString sheetName = dir.filePath(QStringLiteral("sheet.pdf"));
    const QString keyName = dir.filePath(QStringLiteral("key.pdf"));
    if (oldFiles)
        for (const QString& name : {sheetName, keyName}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
    SetUnnamedTempFilesForTesting(unnamed);
    {
        OutputFile sheet(sheetName), key(keyName);
        sheet.Open();
        key.Open();
        sheet.Device().write("new sheet");
        key.Device().write("new key");
        if (keyBlocked) {
            QFile::remove(keyName);
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("key.pdf/inside")));
        }
        bool thrown = false;
        try {
            CommitBoth(sheet, key);
        } catch (const OutputFileError&) {
            thrown = true;
        }
        QCOMPARE(thrown, keyBlocked);
    }
    SetUnnamedTempFilesForTesting(true);
    if (keyBlocked) {
        QCOMPARE(Contents(sheetName), oldFiles ? QByteArray("old") : QByteArray("<none>"));
    } else {
        QCOMPARE(Contents(sheetName), QByteArray("new sheet"));
        QCOMPARE(Contents(keyName), QByteArray("new key"));
    }
    // Nothing else is left: no temporary file, no copy of the old sheet.
    QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QStringList want{QStringLiteral("key.pdf")};
    if (!keyBlocked || oldFiles)
        want.append(QStringLiteral("sheet.pdf"));
    want.sort();
    QCOMPARE(left, want);
}

void TestOutputFile::killedWriterWithoutUnnamedFilesLeavesOneRecognisableFileTheNextWriteRemoves() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("sheet.pdf"));
    // Each writer removes its dead forerunner's file: they never pile up.
    for (int kill = 0; kill < 5; ++kill) {
        Writer writer(target, false);
        QVERIFY(writer.Started());
        writer.Kill();
    }
    const QStringList left = Entries(dir.path());
    QCOMPARE(left.size(), 1);
    for (const QString& name : left) {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\.sheet\\.pdf\\.\\d+-\\d+-\\d+\\.tmp$"))
                     .match(name)
                     .hasMatch(),
                 qPrintable(name));
        QCOMPARE(QFileInfo(dir.filePath(name)).size(), WrittenBeforeKill);
    }
    WriteSheet(target, "new sheet");
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("sheet.pdf")});
    // A leftover of another file in the same folder is that file's to
    // tidy, as the settings file's are: the next write of it removes it.
    Writer other(dir.filePath(QStringLiteral("other.pdf")), false);
    QVERIFY(other.Started());
    other.Kill();
    WriteSheet(target, "newer sheet");
    QCOMPARE(Entries(dir.path()).size(), 2);
    WriteSheet(dir.filePath(QStringLiteral("other.pdf")), "other sheet");
    QCOMPARE(Entries(dir.path()),
             (QStringList{QStringLiteral("other.pdf"), QStringLiteral("sheet.pdf")}));
}

void TestOutputFile::killedWriterWithUnnamedFilesLeavesNothing() {
    QTemporaryDir dir;
    if (!UnnamedFilesWork(dir.path()))
        QSKIP("this file system has no O_TMPFILE");
    Writer writer(dir.filePath(QStringLiteral("sheet.pdf")), true);
    QVERIFY(writer.Started());
    writer.Kill();
    QCOMPARE(Entries(dir.path()), QStringList{});
}

void TestOutputFile::liveWritersFileAndOtherFilesAreKept() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("sheet.pdf"));
    // Names near the pattern that are not of it: a short random part, no dot.
    const QStringList others{QStringLiteral(".sheet.pdf.1-0.tmp"),
                             QStringLiteral("sheet.pdf.1-0-1.tmp"),
                             QStringLiteral(".sheet.pdf.1-0-1x.tmp"), QStringLiteral("notes.tmp")};
    for (const QString& name : others)
        Touch(dir.filePath(name));
    Writer live(target, false);
    QVERIFY(live.Started());
    WriteSheet(target, "other sheet");
    QCOMPARE(Entries(dir.path()).size(), others.size() + 2); // the live one and the sheet
    QVERIFY(live.Commit());
    QStringList want = others + QStringList{QStringLiteral("sheet.pdf")};
    want.sort();
    QCOMPARE(Entries(dir.path()), want);
    QCOMPARE(QFileInfo(target).size(), WrittenBeforeKill);
}

void TestOutputFile::anotherUsersLeftoverIsKept() {
    if (::geteuid() != 0)
        QSKIP("needs root to make a file of another user");
    QTemporaryDir dir;
    const QString leftover = dir.filePath(QStringLiteral(".sheet.pdf.1-0-1.tmp"));
    Touch(leftover);
    QCOMPARE(::chown(leftover.toLocal8Bit().constData(), 65534, 65534), 0);
    WriteSheet(dir.filePath(QStringLiteral("sheet.pdf")), "sheet");
    QVERIFY(QFileInfo::exists(leftover));
    // The same file of this user, nobody holding it, is a dead writer's.
    QCOMPARE(::chown(leftover.toLocal8Bit().constData(), 0, 0), 0);
    WriteSheet(dir.filePath(QStringLiteral("sheet.pdf")), "sheet");
    QVERIFY(!QFileInfo::exists(leftover));
}

void TestOutputFile::aNewFileTakesItsModeFromTheUmask_data() {
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<unsigned>("umask");
    QTest::addColumn<unsigned>("mode");
    for (bool unnamed : {true, false}) {
        const char* how = unnamed ? "unnamed" : "named";
        QTest::addRow("%s, umask 022", how) << unnamed << 022u << 0644u;
        QTest::addRow("%s, umask 077", how) << unnamed << 077u << 0600u;
        QTest::addRow("%s, umask 002", how) << unnamed << 002u << 0664u;
    }
}

// A new sheet is the player's to share as the umask says, never writable
// by everyone.
void TestOutputFile::aNewFileTakesItsModeFromTheUmask() {
    QFETCH(bool, unnamed);
    QFETCH(unsigned, umask);
    QFETCH(unsigned, mode);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("sheet.pdf"));
    const mode_t saved = ::umask(umask);
    SetUnnamedTempFilesForTesting(unnamed);
    {
        OutputFile file(target);
        file.Open();
        file.Device().write("sheet");
        file.Commit();
    }
    SetUnnamedTempFilesForTesting(true);
    ::umask(saved);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(static_cast<unsigned>(info.st_mode & 07777), mode);
}

void TestOutputFile::aRelativeLinkIsReadFromItsOwnFolder_data() {
    QTest::addColumn<QString>("link");   // in dir/sub
    QTest::addColumn<QString>("points"); // what it holds
    QTest::addColumn<QString>("lands");  // where the sheet must go, under dir
    QTest::newRow("dangling, beside it") << "out.pdf"
                                         << "real.pdf"
                                         << "sub/real.pdf";
    QTest::newRow("dangling, one folder up") << "out.pdf"
                                             << "../real.pdf"
                                             << "real.pdf";
    QTest::newRow("to a link beside it") << "out.pdf"
                                         << "next.pdf"
                                         << "sub/last.pdf";
}

// Run from another folder, a relative link still means what it says in its
// own folder: the sheet lands where it points and the link stays.
void TestOutputFile::aRelativeLinkIsReadFromItsOwnFolder() {
    QFETCH(QString, link);
    QFETCH(QString, points);
    QFETCH(QString, lands);
    QTemporaryDir dir, elsewhere;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString linkPath = dir.filePath(QStringLiteral("sub/") + link);
    QVERIFY(QFile::link(points, linkPath));
    QVERIFY(QFile::link(QStringLiteral("last.pdf"), dir.filePath(QStringLiteral("sub/next.pdf"))));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    {
        OutputFile file(linkPath);
        file.Open();
        file.Device().write("sheet");
        file.Commit();
    }
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(Contents(dir.filePath(lands)), QByteArray("sheet"));
    QVERIFY(QFileInfo(linkPath).isSymLink());
    QCOMPARE(QFileInfo(linkPath).canonicalFilePath(),
             QFileInfo(dir.filePath(lands)).canonicalFilePath());
    QCOMPARE(Entries(elsewhere.path()), QStringList{});
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "test_output_file.moc"
