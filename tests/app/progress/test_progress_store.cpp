// The record's file: schema migrations, two games writing at once, and the
// files that cannot be written (busy, read-only, full, damaged, newer, no
// folder), each leaving what was recorded before untouched.
#include "FileName.h"
#include "ProgressExport.h"
#include "RecordTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace quorvale {
namespace {

using testing::Problem;
using testing::RecordHolder;
using testing::Set;

// The store's tests write through one ProgressStore and mostly check through ReadBack, which opens
// a second store for reading, so the values compared come from the file and not from the writer's
// memory. GoogleTest builds a new fixture for each test, so each starts with an empty temporary
// folder. MakeOldFile goes round the store and builds a file with plain SQL, which lets a test
// begin from a schema version that Open would otherwise bring up to date.
class StoreTest : public testing::RecordTest {
  protected:
    // A file of schema version `version`, holding one set, as that version wrote it.
    void MakeOldFile(int version) {
        // SQLite creates a missing file but not a missing folder, and no store has been opened yet
        // to make one.
        QDir().mkpath(QFileInfo(Path()).path());
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        {
            QSqlQuery q(db);
            // Step v takes the schema from version v to v + 1, so version 2 runs steps 0 and 1,
            // and version 0 runs none and has no tables.
            for (int v = 0; v < version; ++v)
                for (const QString& sql : SchemaStatements(v))
                    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
            // Version 0 has no table to insert into. The row names no level, since the test of
            // migrations expects the store to work that out from the settings. Its time of 5 ms
            // puts it before the rows the tests add.
            if (version >= 1) {
                ASSERT_TRUE(q.exec(QStringLiteral(
                    "INSERT INTO problem_set (when_ms, problems, score, rewarded, ops, max_val, "
                    "problems_per_set, reward_level) VALUES (5, 10, 8.5, 1, '+-x', 50, 10, "
                    "0.75)")));
            }
        }
        db.close();
        // Qt wants no handle to a connection left when it is removed. The query ended with its
        // block, and this assignment lets go of the last handle.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
    }
};

TEST_F(StoreTest, WritesAndSumsUpTheRecord) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    EXPECT_EQ(store.SchemaVersion(), CurrentSchemaVersion);
    // + first try, + first try, - half, x first try, + skipped, + first try
    ASSERT_TRUE(store
                    .Add({Problem('+', 1), Problem('+', 1), Problem('-', 0.5), Problem('x', 1),
                          Problem('+', 0, true), Problem('+', 1)},
                         {Set(6.5), Set(9)})
                    .Ok());
    const ProgressSummary s = ReadBack();
    ASSERT_EQ(s.Sets.size(), 2u);
    EXPECT_EQ(s.Sets.back().Score, 9);
    // The skipped problem counts among the problems, though not among the answered ones below.
    EXPECT_EQ(s.Problems, 6);
    // The first two problems make the run of two, and the half credit ends it. The x and the last
    // + could make no more than two even without the skipped problem between them.
    EXPECT_EQ(s.LongestFirstTryRun, 2);
    // Every problem also used + as its second operator.
    ASSERT_EQ(s.Ops.size(), 3u);
    EXPECT_EQ(s.Ops[0].Op, '+');
    // A problem with + in both places counts once: the six rows give 6, not the 10 places where +
    // stands. Of these, four were right at the first try, and five were answered, as one was
    // skipped.
    EXPECT_EQ(s.Ops[0].Problems, 6);
    EXPECT_EQ(s.Ops[0].FirstTry, 4);
    EXPECT_EQ(s.Ops[0].Answered, 5);
    EXPECT_EQ(s.Ops[1].Op, '-');
    // The only problem with - earned half credit, which is an answer but not a first try.
    EXPECT_EQ(s.Ops[1].FirstTry, 0);
    EXPECT_EQ(s.Ops[2].Op, 'x');
}

TEST_F(StoreTest, MigratesFromEveryEarlierVersion) {
    for (int version = 0; version < CurrentSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        // Each version is built at the same path, so the file of the round before has to go first,
        // or its tables would still be there when the schema steps run.
        QFile::remove(Path());
        MakeOldFile(version);
        {
            // Read as it is, before any game brings it up to date.
            ProgressStore reader;
            // A version 0 file made here has no tables, and reads as a record with nothing in it.
            // From version 1 on there are rows in an older shape, which the reader reports and
            // does not migrate; only Open does that.
            EXPECT_EQ(reader.OpenForReading(Path()).Trouble,
                      version == 0 ? StoreTrouble::None : StoreTrouble::Older);
        }
        ProgressStore store;
        ASSERT_TRUE(store.Open(Path()).Ok());
        EXPECT_EQ(store.SchemaVersion(), CurrentSchemaVersion);
        ASSERT_TRUE(store.Add({Problem('+', 1)}, {Set(10)}).Ok());
        const ProgressSummary s = ReadBack();
        // The old set is kept, and given the level its settings make.
        ASSERT_EQ(s.Sets.size(), version >= 1 ? 2u : 1u);
        if (version >= 1) {
            // The old row is first both by its time and by the order of writing. Its settings, +-x
            // up to 50, are what make the level "explorer".
            EXPECT_EQ(s.Sets.front().Score, 8.5);
            EXPECT_EQ(s.Sets.front().In.Level, "explorer");
        }
    }
}

TEST_F(StoreTest, ForgetEmptiesTheRecord) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    // Both kinds of row are written first, so that the empty result below can come only from
    // Forget.
    ASSERT_TRUE(store.Add({Problem('+', 1)}, {Set(10)}).Ok());
    ASSERT_TRUE(store.Forget().Ok());
    const ProgressSummary s = ReadBack();
    EXPECT_TRUE(s.Sets.empty());
    EXPECT_EQ(s.Problems, 0);
}

TEST_F(StoreTest, TwoGamesRecordAtOnce) {
    constexpr int SavesEach = 150;
    // Each game makes its own store inside its own thread, because Qt allows a database connection
    // to be used only in the thread that made it. The game returns how many writes succeeded, and
    // the main thread does the checking; a store that does not open gives 0.
    auto game = [this](char op) {
        ProgressStore store;
        if (!store.Open(Path()).Ok())
            return 0;
        int written = 0;
        for (int i = 0; i < SavesEach; ++i)
            written += store.Add({Problem(op, 1)}, {Set(i % 10)}).Ok();
        return written;
    };
    {
        ProgressStore first;
        ASSERT_TRUE(first.Open(Path()).Ok());
    } // the schema, once
    int a = 0, b = 0;
    QThread* one = QThread::create([&] { a = game('+'); });
    QThread* two = QThread::create([&] { b = game('-'); });
    one->start();
    two->start();
    // The counts a and b are plain ints written by the threads, so they may be read only after
    // both waits have returned.
    one->wait();
    two->wait();
    delete one;
    delete two;
    EXPECT_EQ(a, SavesEach);
    EXPECT_EQ(b, SavesEach);
    const ProgressSummary s = ReadBack();
    // The counts above show that no write was refused, and the 300 rows here show that no write
    // reported as done was lost or written twice.
    EXPECT_EQ(s.Sets.size(), std::size_t(2 * SavesEach));
    EXPECT_EQ(s.Problems, 2 * SavesEach);
}

TEST_F(StoreTest, ABusyFileFailsTheWriteAndKeepsTheRecord) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    ASSERT_TRUE(store.Add({}, {Set(5)}).Ok());
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hog"));
    other.setDatabaseName(Path());
    ASSERT_TRUE(other.open());
    {
        QSqlQuery hold(other);
        // EXCLUSIVE takes the lock at once, without waiting for a first write. The lock is held by
        // this same thread, so it cannot be freed while Add runs, and any wait for it must end in
        // Busy.
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_EQ(store.Add({}, {Set(6)}).Trouble, StoreTrouble::Busy);
        ASSERT_TRUE(hold.exec(QStringLiteral("COMMIT")));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("hog"));
    EXPECT_TRUE(store.Add({}, {Set(7)}).Ok());
    const ProgressSummary s = ReadBack();
    // Two sets, not three: the set refused while the file was busy is not held back by the store
    // and written with the next one. The caller has to keep it or give it again.
    ASSERT_EQ(s.Sets.size(), 2u);
    EXPECT_EQ(s.Sets[0].Score, 5);
    EXPECT_EQ(s.Sets[1].Score, 7);
}

TEST_F(StoreTest, AFullDiskFailsTheWriteWhole) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    ASSERT_TRUE(store.Add({}, {Set(5)}).Ok());
    // The limit comes after the first write, so that the schema and the set of 5 are already in
    // the file. The 400 problems then need more room than four pages give.
    store.SetPageLimitForTesting(4);
    std::vector<ProblemRecord> many(400, Problem('+', 1));
    EXPECT_EQ(store.Add(many, {Set(6)}).Trouble, StoreTrouble::Full);
    const ProgressSummary s = ReadBack();
    // Add is all or nothing: neither the problems that still fitted nor the set of 6 may stay,
    // while the set of 5 from the earlier call does.
    EXPECT_EQ(s.Sets.size(), 1u);
    EXPECT_EQ(s.Problems, 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndANewOneBegun) {
    QDir().mkpath(QFileInfo(Path()).path());
    QFile bad(Path());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The bytes do not begin with SQLite's header, so the file is no database at all, and they are
    // easy to compare once it has been moved.
    const QByteArray garbage(8192, 'Q');
    bad.write(garbage);
    bad.close();
    ProgressStore store;
    const StoreStatus status = store.Open(Path());
    // Damaged does not mean the store is unusable, as Newer does: the old file has been moved to
    // the path in Detail and a new record is already open, so the Add below succeeds.
    ASSERT_EQ(status.Trouble, StoreTrouble::Damaged);
    QFile aside(status.Detail);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << status.Detail.toStdString();
    EXPECT_EQ(aside.readAll(), garbage);
    EXPECT_TRUE(store.Add({}, {Set(5)}).Ok());
    EXPECT_EQ(ReadBack().Sets.size(), 1u);
}

TEST_F(StoreTest, ANewerFileIsLeftAsItIs) {
    // The file is a complete one of the current version, and only its number is then raised by
    // one, so the number alone must be enough to refuse it.
    MakeOldFile(CurrentSchemaVersion);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("new"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(
            QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion + 1));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("new"));
    ProgressStore store;
    EXPECT_EQ(store.Open(Path()).Trouble, StoreTrouble::Newer);
    // The store remembers why Open refused the file and gives the same trouble to later calls, so
    // a caller that ignores Open's result still cannot change the record.
    EXPECT_EQ(store.Add({}, {Set(5)}).Trouble, StoreTrouble::Newer);
    EXPECT_EQ(store.Forget().Trouble, StoreTrouble::Newer);
}

TEST_F(StoreTest, AFolderThatCannotBeMadeIsReported) {
    // A file in the folder's place stops even root from making the folder, which taking away
    // rights would not do.
    QFile blocker(dir_.filePath(QStringLiteral("quorvale")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    ProgressStore store;
    EXPECT_EQ(store.Open(Path()).Trouble, StoreTrouble::NoFolder);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A database the game did not make, or one a newer game made: the writer and
// the reader name it in words and leave it byte for byte as it was.
TEST_F(StoreTest, ARecordOfAnotherVersionOrShapeIsNamedAndLeftAsItIs) {
    struct Case {
        const char* name;
        QStringList sql;
        StoreTrouble trouble;
        const char* words;
    };
    const QString newer = QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion + 1);
    const QString current = QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion);
    const char* const newerWords = "made by a newer Quorvale; left as it is";
    const char* const foreignWords = "not a Quorvale record; left as it is";
    // The newer file lacks problem_set too, yet is Newer and not Foreign, so the version is judged
    // before the tables. The last case has the right table names with the wrong columns, so names
    // alone do not make a record. A file of version 0 is taken as new only when it holds no tables
    // of another kind.
    const std::vector<Case> cases{
        {"newer", {"CREATE TABLE problem (x)", newer}, StoreTrouble::Newer, newerWords},
        {"negative version",
         {"CREATE TABLE t (x)", "PRAGMA user_version = -1"},
         StoreTrouble::Foreign,
         foreignWords},
        {"this version, other tables",
         {"CREATE TABLE problem (x)", "CREATE TABLE problem_set (when_ms)", current},
         StoreTrouble::Foreign,
         foreignWords},
        {"no version, other tables",
         {"CREATE TABLE customer (name)"},
         StoreTrouble::Foreign,
         foreignWords},
        {"earlier version, other tables",
         {"CREATE TABLE problem (x)", "CREATE TABLE problem_set (y)", "PRAGMA user_version = 1"},
         StoreTrouble::Foreign,
         foreignWords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(QFileInfo(Path()).path());
        QFile::remove(Path());
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(Path());
            ASSERT_TRUE(db.open());
            for (const QString& sql : c.sql)
                ASSERT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Taken after the connection has closed, so that all of SQLite's own writing is in it and
        // any later difference comes from the store or the reader.
        const QByteArray before = Bytes(Path());
        {
            ProgressStore store;
            const StoreStatus opened = store.Open(Path());
            EXPECT_EQ(opened.Trouble, c.trouble);
            // Detail is the record's own path here, unlike for a damaged file, where it names the
            // place the file was moved to.
            EXPECT_EQ(opened.Detail, Path());
            EXPECT_EQ(store.Add({Problem('+', 1)}, {Set(5)}).Trouble, c.trouble);
            EXPECT_EQ(store.Forget().Trouble, c.trouble);
        }
        ProgressStore reader;
        const StoreStatus read = reader.OpenForReading(Path());
        EXPECT_EQ(read.Trouble, c.trouble);
        EXPECT_EQ(ReadTroubleText(read).toStdString(), c.words);
        QString error;
        EXPECT_FALSE(ExportProgress(Path(), dir_.filePath(QStringLiteral("out.csv")), error));
        EXPECT_EQ(error, QStringLiteral("cannot read the record %1: %2").arg(Path(), c.words));
        EXPECT_EQ(Bytes(Path()), before);
        // A write-ahead log beside the file would mean that it had been opened for writing in that
        // mode, even with its own bytes unchanged.
        EXPECT_FALSE(QFileInfo::exists(Path() + QStringLiteral("-wal")));
    }
}

// Every field of every row, through a kept file and back.
TEST_F(StoreTest, KeptRowsComeBackAsTheyWereGiven) {
    // The values differ from the fixture's usual ones where they can, so that a field dropped on
    // the way and filled with a default does not pass unnoticed.
    ProblemRecord p = Problem('/', 0.5, true);
    p.WhenMs = 1'712'345'678'901;
    p.SolutionShown = true;
    p.Tries = 3;
    p.Seconds = 12.25;
    p.In = {"+-x/", 99, 7, 0.6, "master"};
    SetRecord set = Set(6.5, 1'712'345'678'999);
    set.Problems = 7;
    set.Rewarded = false;
    set.In = p.In;
    QString error;
    // KeepRows is called without a store, so nothing else has made the folder.
    QDir().mkpath(QFileInfo(Path()).path());
    const QString kept = KeepRows(Path(), {{p}, {set}}, error);
    ASSERT_FALSE(kept.isEmpty()) << error.toStdString();
    const std::vector<KeptFile> files = ReadKeptFiles(Path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].Path, kept);
    ASSERT_EQ(files[0].Rows.Problems.size(), 1u);
    ASSERT_EQ(files[0].Rows.Sets.size(), 1u);
    const ProblemRecord& q = files[0].Rows.Problems[0];
    const auto settings = [](const RecordedSettings& in) {
        return std::tie(in.Ops, in.MaxVal, in.ProblemsPerSet, in.RewardLevel, in.Level);
    };
    // The comparison is exact, for doubles too: a reward level of 0.6 has no exact binary form and
    // must still come back as the very same double.
    EXPECT_EQ(
        std::tie(q.WhenMs, q.Op1, q.Op2, q.Tries, q.Credit, q.SolutionShown, q.Skipped, q.Seconds),
        std::tie(p.WhenMs, p.Op1, p.Op2, p.Tries, p.Credit, p.SolutionShown, p.Skipped, p.Seconds));
    EXPECT_EQ(settings(q.In), settings(p.In));
    const SetRecord& t = files[0].Rows.Sets[0];
    EXPECT_EQ(std::tie(t.WhenMs, t.Problems, t.Score, t.Rewarded),
              std::tie(set.WhenMs, set.Problems, set.Score, set.Rewarded));
    EXPECT_EQ(settings(t.In), settings(set.In));
}

TEST_F(StoreTest, RowsKeptBesideTheRecordGoInWithTheNextWrite) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    const StoreStatus kept =
        store.Keep(Path(), {Problem('x', 1), Problem('-', 0.5)}, {Set(3, 1'700'000'000'001)});
    ASSERT_TRUE(kept.Ok()) << kept.Detail.toStdString();
    EXPECT_TRUE(kept.Detail.startsWith(Path() + QStringLiteral(".kept-")));
    struct stat info {};
    // lstat does not follow links, so this proves that the name itself is a regular file. Only its
    // owner may read or write it.
    ASSERT_EQ(::lstat(QFile::encodeName(kept.Detail).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Keep writes beside the record and not into it, so the two kept problems do not show until
    // the next Add.
    EXPECT_EQ(ReadBack().Problems, 0);
    ASSERT_TRUE(store.Add({Problem('+', 1)}, {Set(9, 1'700'000'000'002)}).Ok());
    const ProgressSummary s = ReadBack();
    ASSERT_EQ(s.Sets.size(), 2u);
    EXPECT_EQ(s.Sets[0].Score, 3);
    EXPECT_EQ(s.Sets[1].Score, 9);
    // Two kept problems and one new one. The kept file is gone afterwards, or its rows would go in
    // again with each write.
    EXPECT_EQ(s.Problems, 3);
    EXPECT_FALSE(QFileInfo::exists(kept.Detail));
    // Taken in once only.
    ASSERT_TRUE(store.Add({}, {}).Ok());
    // An Add with no rows of its own still takes in kept files, so a file left behind would raise
    // the count from 3 to 5 here.
    EXPECT_EQ(ReadBack().Problems, 3);
}

// Only a regular file of this user, of the kept form, is taken in and removed.
TEST_F(StoreTest, WhatIsNotAKeptFileIsLeftAlone) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    QTemporaryDir elsewhere;
    QString error;
    const QString outside =
        KeepRows(elsewhere.filePath(QStringLiteral("progress.sqlite")), {{}, {Set(4)}}, error);
    ASSERT_FALSE(outside.isEmpty()) << error.toStdString();
    const QString prefix = Path() + QStringLiteral(".kept-");
    // The link leads to a well-formed kept file of the same user, so only its being a link can
    // rule it out. Were it followed, a set of 4 would appear in the record.
    ASSERT_TRUE(QFile::link(outside, prefix + QStringLiteral("link")));
    QFile garbage(prefix + QStringLiteral("garbage"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The outer form is right but the problem has nothing except its time, so a row with missing
    // fields must keep the whole file out.
    garbage.write("{\"quorvale-kept-rows\": 1, \"problems\": [{\"when_ms\": 1}], \"sets\": []}");
    garbage.close();
    // Opening a pipe for reading normally waits for a writer, and none ever comes, so the test
    // would hang if the store opened it that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(prefix + QStringLiteral("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(store.Add({}, {Set(2)}).Ok());
    const ProgressSummary s = ReadBack();
    ASSERT_EQ(s.Sets.size(), 1u);
    EXPECT_EQ(s.Sets[0].Score, 2);
    EXPECT_EQ(s.Problems, 0);
    for (const char* name : {"link", "garbage", "fifo"})
        EXPECT_TRUE(QFileInfo(prefix + QLatin1String(name)).isSymLink() ||
                    QFileInfo::exists(prefix + QLatin1String(name)))
            << name;
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST_F(StoreTest, ForgetForgetsTheKeptRowsToo) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    ASSERT_TRUE(store.Keep(Path(), {Problem('+', 1)}, {Set(3)}).Ok());
    ASSERT_TRUE(store.Forget().Ok());
    EXPECT_TRUE(ReadKeptFiles(Path()).empty());
    // Writing nothing would bring in any kept rows that Forget had left behind.
    ASSERT_TRUE(store.Add({}, {}).Ok());
    EXPECT_TRUE(ReadBack().Sets.empty());
    EXPECT_EQ(ReadBack().Problems, 0);
}

// Read-only rights bind root too once it has become another user.
int AsUnprivileged(const QString& folder, const std::function<int()>& action) {
    // An ordinary user is bound by the rights already, so the action runs in this process. As root
    // it runs in a child, and its result comes back as the exit status, which holds only 0 to 255.
    if (::geteuid() != 0)
        return action();
    constexpr uid_t nobody = 65534;
    const QByteArray f = QFile::encodeName(folder);
    if (::chown(f.constData(), nobody, nobody) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first, since after setuid the process no longer has the right to change
        // it. The child leaves by _exit, so it runs none of the parent's destructors and does not
        // remove the temporary folder.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(100);
        ::_exit(action());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoreTest, AReadOnlyFileFailsTheWriteAndKeepsTheRecord) {
    {
        ProgressStore store;
        ASSERT_TRUE(store.Open(Path()).Ok());
        ASSERT_TRUE(store.Add({}, {Set(5)}).Ok());
    }
    const QString folder = QFileInfo(Path()).path();
    // Under root the files must belong to the user the child becomes, or the owner's rights set
    // below would not be the ones that apply. For an ordinary user the files are already their
    // own.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        ::chown(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), 65534, 65534);
    QFile::setPermissions(Path(), QFile::ReadOwner);
    // The folder is closed to writing too, so that no journal can be made beside the record.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // The other user must reach the folder.
    QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ExeOther);
    const int result = AsUnprivileged(folder, [this] {
        ProgressStore store;
        const StoreStatus opened = store.Open(Path());
        const StoreStatus status = opened.Ok() ? store.Add({}, {Set(6)}) : opened;
        // The refusal may come from Open or from Add. Any other outcome gives 10 plus its number,
        // so that a failure shows which trouble was met.
        return status.Trouble == StoreTrouble::ReadOnly ? 0 : 10 + int(status.Trouble);
    });
    // The rights come back before the checks, so that ReadBack meets an ordinary record and the
    // temporary folder can be emptied.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(result, 0);
    const ProgressSummary s = ReadBack();
    ASSERT_EQ(s.Sets.size(), 1u);
    EXPECT_EQ(s.Sets[0].Score, 5);
}

// A data folder whose name has bytes that are not UTF-8, or the characters
// a URI gives a meaning to: the record and every file beside it lie in that
// very folder, read by the name's bytes, and no other folder is made.
class FolderNameTest : public StoreTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { folder_ = FileNameFromBytes(GetParam()) + QStringLiteral("/quorvale"); }
    // Top and Folder are put together from bytes, apart from Path(), so a name that Path() or the
    // store converts wrongly shows up as a different folder.
    std::string Top() const { return FileNameToBytes(dir_.path()).toStdString(); }
    std::string Folder() const { return Top() + '/' + GetParam() + "/quorvale"; }
    // QTemporaryDir removes by Qt's names, which miss these folders.
    void TearDown() override { std::filesystem::remove_all(Top() + '/' + GetParam()); }
    void ExpectOnlyThatFolder() const {
        // The set must match exactly: a name cut at the ?, or with %41 read as A, would leave a
        // second entry here.
        EXPECT_EQ(testing::NamesIn(Top()), std::set<std::string>{GetParam()});
    }
    // Exports go outside dir_, where they would count as another entry beside the folder under
    // test.
    QTemporaryDir out_;
};

QByteArray BytesAt(const std::string& path) {
    QFile f;
    // fopen takes the name's bytes as they are, where opening by QString would convert them first.
    // AutoCloseHandle has the QFile close the handle when it closes.
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file || !f.open(file, QIODevice::ReadOnly, QFile::AutoCloseHandle))
        return {};
    return f.readAll();
}

TEST_P(FolderNameTest, TheRecordIsWrittenReadExportedAndForgottenThere) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    ASSERT_TRUE(store.Add({Problem('+', 1)}, {Set(8)}).Ok());
    ExpectOnlyThatFolder();
    EXPECT_EQ(testing::NamesIn(Folder()).count("progress.sqlite"), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(Folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(ScoresRead(), (std::vector<double>{8}));
    QString error;
    const QString csv = out_.filePath(QStringLiteral("p.csv"));
    ASSERT_TRUE(ExportProgress(Path(), csv, error)) << error.toStdString();
    const QList<QByteArray> lines = Bytes(csv).trimmed().split('\n');
    // A heading and one set: the problem written with it gets no line of its own.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(",8.0,")) << lines[1].toStdString();
    ASSERT_TRUE(store.Forget().Ok());
    EXPECT_TRUE(ReadBack().Sets.empty());
    ExpectOnlyThatFolder();
}

TEST_P(FolderNameTest, RowsKeptThereAreTakenIn) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    // Made elsewhere, then put beside the record under a name of bytes.
    QTemporaryDir elsewhere;
    QString error;
    const QString made = KeepRows(elsewhere.filePath(QStringLiteral("progress.sqlite")),
                                  {{Problem('x', 1)}, {Set(3, 1'700'000'000'001)}}, error);
    ASSERT_FALSE(made.isEmpty()) << error.toStdString();
    const std::string name = "progress.sqlite.kept-001700000000001-1-1";
    // A rename works only within one file system; both temporary folders are made in the same
    // place, so it can move the file.
    ASSERT_EQ(::rename(FileNameToBytes(made).constData(), (Folder() + '/' + name).c_str()), 0);
    ASSERT_EQ(ReadKeptFiles(Path()).size(), 1u);
    ASSERT_TRUE(store.Add({}, {Set(9, 1'700'000'000'002)}).Ok());
    EXPECT_EQ(ScoresRead(), (std::vector<double>{3, 9}));
    EXPECT_EQ(ReadBack().Problems, 1);
    EXPECT_EQ(testing::NamesIn(Folder()).count(name), 0u);
    // And what the store keeps itself goes there too.
    const StoreStatus kept = store.Keep(Path(), {}, {Set(4, 1'700'000'000'003)});
    ASSERT_TRUE(kept.Ok()) << kept.Detail.toStdString();
    const std::string keptPath = FileNameToBytes(kept.Detail).toStdString();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // path begins with the folder's bytes.
    EXPECT_EQ(keptPath.rfind(Folder() + "/progress.sqlite.kept-", 0), 0u) << keptPath;
    EXPECT_EQ(BytesAt(keptPath).isEmpty(), false);
    ASSERT_EQ(ReadKeptFiles(Path()).size(), 1u);
    ASSERT_TRUE(store.Add({}, {}).Ok());
    // The sets come back in the order of their times, ending in 001, 002 and 003, which here is
    // also the order they went in.
    EXPECT_EQ(ScoresRead(), (std::vector<double>{3, 9, 4}));
    EXPECT_TRUE(ReadKeptFiles(Path()).empty());
    ExpectOnlyThatFolder();
}

TEST_P(FolderNameTest, ADamagedFileThereIsSetAsideThere) {
    // No store has made the folders yet, and the damaged file must be there before the first Open,
    // so both levels are made by their bytes.
    ASSERT_EQ(::mkdir((Top() + '/' + GetParam()).c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(Folder().c_str(), 0700), 0);
    const QByteArray garbage(8192, 'Q');
    FILE* bad = std::fopen((Folder() + "/progress.sqlite").c_str(), "wb");
    ASSERT_NE(bad, nullptr);
    ASSERT_EQ(std::fwrite(garbage.constData(), 1, garbage.size(), bad),
              std::size_t(garbage.size()));
    // Closing writes out what stdio still buffers, so that Open finds all 8192 bytes.
    std::fclose(bad);
    ProgressStore store;
    const StoreStatus status = store.Open(Path());
    ASSERT_EQ(status.Trouble, StoreTrouble::Damaged);
    const std::string aside = FileNameToBytes(status.Detail).toStdString();
    EXPECT_EQ(aside.rfind(Folder() + "/progress.sqlite.damaged-", 0), 0u) << aside;
    EXPECT_EQ(BytesAt(aside), garbage);
    ASSERT_TRUE(store.Add({}, {Set(5)}).Ok());
    EXPECT_EQ(ScoresRead(), (std::vector<double>{5}));
    ExpectOnlyThatFolder();
}

// Bytes that are not UTF-8, the same with a space and ? # % that a URI
// reads, and those characters in an ordinary name.
INSTANTIATE_TEST_SUITE_P(Names, FolderNameTest,
                         ::testing::Values("bad\xff\xfe", "bad\xff ?#%41 x", "a ?#%41 b"));

} // namespace
} // namespace quorvale

int main(int argc, char** argv) {
    // Qt loads its SQLite driver as a plugin and needs the application object for that, so it must
    // exist before any test opens a store.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
