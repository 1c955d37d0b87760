// The record's file: schema migrations, two games writing at once, and the
// files that cannot be written (busy, read-only, full, damaged, newer, no
// folder), each leaving what was recorded before untouched.
#include "ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvale {
namespace {

// Exercises a ProgressStore on real SQLite files inside a temporary folder that gtest makes anew
// with the fixture of each test. Small builders supply records, the fixture names the file or lays
// down one of an earlier schema, and the tests then open, add or forget and look at the status
// that comes back. What was really recorded is judged through a second store opened for reading,
// so the writer's own state proves nothing. Locks, damage and missing rights are brought about
// from outside the store, with plain SQLite, Qt and system calls.
ProblemRecord Problem(char op, double credit, bool skipped = false) {
    ProblemRecord p;
    p.WhenMs = 1'700'000'000'000;
    p.Op1 = op;
    p.Op2 = '+';
    // Half credit goes with a second try, so Problem('-', 0.5) has two tries; full credit and a
    // skipped problem with credit 0 have one.
    p.Tries = credit == 0.5 ? 2 : 1;
    p.Credit = credit;
    p.Skipped = skipped;
    p.Seconds = 4;
    p.In.Ops = "+-";
    p.In.MaxVal = 20;
    p.In.ProblemsPerSet = 10;
    p.In.RewardLevel = 0.75;
    p.In.Level = "starter";
    return p;
}

SetRecord Set(double score, int64_t when = 1'700'000'000'000) {
    SetRecord s;
    s.WhenMs = when;
    s.Problems = 10;
    s.Score = score;
    // The bound is the reward level of 0.75 times 10 problems: Set(9) is rewarded, Set(6.5) is
    // not.
    s.Rewarded = score >= 7.5;
    s.In = Problem('+', 1).In;
    return s;
}

class StoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir_;
    // The quorvale folder does not exist at first, so Open has to make it; a test that writes the
    // file itself must call mkpath before.
    QString Path() const { return dir_.filePath(QStringLiteral("quorvale/progress.sqlite")); }

    ProgressSummary ReadBack() {
        ProgressStore reader;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(reader.OpenForReading(Path()).Ok());
        ProgressSummary s;
        EXPECT_TRUE(reader.Read(s).Ok());
        return s;
    }
    // A file of schema version `version`, holding one set, as that version wrote it.
    void MakeOldFile(int version) {
        QDir().mkpath(QFileInfo(Path()).path());
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        {
            // The query must be gone before the connection is closed and removed, or Qt warns that
            // it is still in use.
            QSqlQuery q(db);
            // Step v leads from version v to v + 1, so version 2 runs steps 0 and 1, and version 0
            // runs none.
            for (int v = 0; v < version; ++v)
                for (const QString& sql : SchemaStatements(v))
                    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
            if (version >= 1) {
                ASSERT_TRUE(q.exec(QStringLiteral(
                    "INSERT INTO problem_set (when_ms, problems, score, rewarded, ops, max_val, "
                    "problems_per_set, reward_level) VALUES (5, 10, 8.5, 1, '+-x', 50, 10, "
                    "0.75)")));
            }
        }
        db.close();
        // The handle counts as a use of the connection and has to let go before removeDatabase.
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
    EXPECT_EQ(s.Problems, 6);
    // The two + at the start make the run, and the half credit after them ends it.
    EXPECT_EQ(s.LongestFirstTryRun, 2);
    // Every problem also used + as its second operator.
    ASSERT_EQ(s.Ops.size(), 3u);
    EXPECT_EQ(s.Ops[0].Op, '+');
    // A problem with + in both places counts once for +; counted by place, the six problems would
    // give 10.
    EXPECT_EQ(s.Ops[0].Problems, 6);
    // The two leading +, the x and the last + were right at once. The half credit was answered
    // too, which makes 5 answered; the skipped one is in neither figure.
    EXPECT_EQ(s.Ops[0].FirstTry, 4);
    EXPECT_EQ(s.Ops[0].Answered, 5);
    EXPECT_EQ(s.Ops[1].Op, '-');
    EXPECT_EQ(s.Ops[1].FirstTry, 0);
    EXPECT_EQ(s.Ops[2].Op, 'x');
}

TEST_F(StoreTest, MigratesFromEveryEarlierVersion) {
    for (int version = 0; version < CurrentSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        // The passes share one folder, so the file of the pass before must go. On the first pass
        // there is none, and the result is not looked at.
        QFile::remove(Path());
        MakeOldFile(version);
        ProgressStore store;
        ASSERT_TRUE(store.Open(Path()).Ok());
        EXPECT_EQ(store.SchemaVersion(), CurrentSchemaVersion);
        ASSERT_TRUE(store.Add({Problem('+', 1)}, {Set(10)}).Ok());
        const ProgressSummary s = ReadBack();
        // The old set is kept, and given the level its settings make.
        ASSERT_EQ(s.Sets.size(), version >= 1 ? 2u : 1u);
        if (version >= 1) {
            EXPECT_EQ(s.Sets.front().Score, 8.5);
            // The old row names no level; its +-x with numbers up to 50 has to come out as this
            // one.
            EXPECT_EQ(s.Sets.front().In.Level, "explorer");
        }
    }
}

TEST_F(StoreTest, ForgetEmptiesTheRecord) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    ASSERT_TRUE(store.Add({Problem('+', 1)}, {Set(10)}).Ok());
    ASSERT_TRUE(store.Forget().Ok());
    const ProgressSummary s = ReadBack();
    EXPECT_TRUE(s.Sets.empty());
    EXPECT_EQ(s.Problems, 0);
}

TEST_F(StoreTest, TwoGamesRecordAtOnce) {
    constexpr int SavesEach = 150;
    // Each game opens its store inside its own thread, since a Qt SQL connection may be used only
    // in the thread that made it. The count of successful saves comes back, 0 if the file did not
    // open, and is checked in the main thread.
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
        // With the schema in place beforehand, the two threads contend over their saves and not
        // over creating the tables.
        ProgressStore first;
        ASSERT_TRUE(first.Open(Path()).Ok());
    } // the schema, once
    int a = 0, b = 0;
    QThread* one = QThread::create([&] { a = game('+'); });
    QThread* two = QThread::create([&] { b = game('-'); });
    one->start();
    two->start();
    // Both waits come before a and b are read: each is written by one thread and has no lock.
    one->wait();
    two->wait();
    delete one;
    delete two;
    EXPECT_EQ(a, SavesEach);
    EXPECT_EQ(b, SavesEach);
    const ProgressSummary s = ReadBack();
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
        // EXCLUSIVE takes the lock at once, not at the first write, so the Add that follows is
        // sure to meet it.
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_EQ(store.Add({}, {Set(6)}).Trouble, StoreTrouble::Busy);
        ASSERT_TRUE(hold.exec(QStringLiteral("COMMIT")));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("hog"));
    // The same store writes again without being reopened, and the refused 6 must not turn up
    // between 5 and 7.
    EXPECT_TRUE(store.Add({}, {Set(7)}).Ok());
    const ProgressSummary s = ReadBack();
    ASSERT_EQ(s.Sets.size(), 2u);
    EXPECT_EQ(s.Sets[0].Score, 5);
    EXPECT_EQ(s.Sets[1].Score, 7);
}

TEST_F(StoreTest, AFullDiskFailsTheWriteWhole) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()).Ok());
    ASSERT_TRUE(store.Add({}, {Set(5)}).Ok());
    store.SetPageLimitForTesting(4);
    // The 400 problems and the set go in with one Add, so when room runs out neither may stay: the
    // earlier set is alone and the count of problems is 0.
    std::vector<ProblemRecord> many(400, Problem('+', 1));
    EXPECT_EQ(store.Add(many, {Set(6)}).Trouble, StoreTrouble::Full);
    const ProgressSummary s = ReadBack();
    EXPECT_EQ(s.Sets.size(), 1u);
    EXPECT_EQ(s.Problems, 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndANewOneBegun) {
    QDir().mkpath(QFileInfo(Path()).path());
    QFile bad(Path());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A SQLite file begins with a fixed header text, which these bytes lack.
    const QByteArray garbage(8192, 'Q');
    bad.write(garbage);
    bad.close();
    ProgressStore store;
    const StoreStatus status = store.Open(Path());
    ASSERT_EQ(status.Trouble, StoreTrouble::Damaged);
    // For a damaged file, Detail holds the path it was moved to, where its bytes must be
    // unchanged.
    QFile aside(status.Detail);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << status.Detail.toStdString();
    EXPECT_EQ(aside.readAll(), garbage);
    // Open reported trouble, yet the store now stands on a new file and takes writes.
    EXPECT_TRUE(store.Add({}, {Set(5)}).Ok());
    EXPECT_EQ(ReadBack().Sets.size(), 1u);
}

TEST_F(StoreTest, ANewerFileIsLeftAsItIs) {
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
    // The refusal outlasts Open: later writes and Forget give the same trouble instead of touching
    // the file.
    EXPECT_EQ(store.Add({}, {Set(5)}).Trouble, StoreTrouble::Newer);
    EXPECT_EQ(store.Forget().Trouble, StoreTrouble::Newer);
}

TEST_F(StoreTest, AFolderThatCannotBeMadeIsReported) {
    QFile blocker(dir_.filePath(QStringLiteral("quorvale")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    ProgressStore store;
    EXPECT_EQ(store.Open(Path()).Trouble, StoreTrouble::NoFolder);
}

// Read-only rights bind root too once it has become another user.
int AsUnprivileged(const QString& folder, const std::function<int()>& action) {
    // Without root the rights already bind, so the action runs in this process.
    if (::geteuid() != 0)
        return action();
    constexpr uid_t nobody = 65534;
    const QByteArray f = QFile::encodeName(folder);
    if (::chown(f.constData(), nobody, nobody) != 0)
        return -1;
    // The action's result travels as the child's exit status, which has room for 0 to 255. A child
    // that could not change user gives 100; a failed chown or an abnormal end gives -1.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first, as after setuid the process no longer has the right to change it.
        // _exit then skips destructors and exit handlers, so the child does not delete the
        // temporary folder the parent still needs.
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
        // The store closes at the end of this block, before the rights change.
        ProgressStore store;
        ASSERT_TRUE(store.Open(Path()).Ok());
        ASSERT_TRUE(store.Add({}, {Set(5)}).Ok());
    }
    const QString folder = QFileInfo(Path()).path();
    // The owner's rights are the ones cut down below, so under root the files must belong to the
    // user the child becomes. For other users the call changes nothing that matters here.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        ::chown(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), 65534, 65534);
    QFile::setPermissions(Path(), QFile::ReadOwner);
    // Without write rights on the folder, SQLite cannot put a journal beside the file either.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // The other user must reach the folder.
    QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ExeOther);
    const int result = AsUnprivileged(folder, [this] {
        ProgressStore store;
        const StoreStatus opened = store.Open(Path());
        // The trouble may show on opening or only on the write; either will do.
        const StoreStatus status = opened.Ok() ? store.Add({}, {Set(6)}) : opened;
        // Another outcome comes back as 10 plus its number, so a failing check tells which it was.
        return status.Trouble == StoreTrouble::ReadOnly ? 0 : 10 + int(status.Trouble);
    });
    // The rights are given back before the checks, so that the file can be read and the temporary
    // folder removed even when one fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(result, 0);
    const ProgressSummary s = ReadBack();
    ASSERT_EQ(s.Sets.size(), 1u);
    EXPECT_EQ(s.Sets[0].Score, 5);
}

} // namespace
} // namespace quorvale

int main(int argc, char** argv) {
    // Qt's SQL drivers are plugins and need an application object before the first connection.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
