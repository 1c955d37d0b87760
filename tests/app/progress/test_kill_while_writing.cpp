// Killing a game while it writes its record: the file must always hold
// every set reported as written, perhaps the one being written, each with all
// of its problems, and pass SQLite's integrity check.
#include "ProgressStore.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 60;

struct RecordAfterKill {
    bool read = false;
    QString integrity;
    // No tables yet when the writer was killed before its first open was
    // done (a slow start, as under the sanitisers): before any write.
    bool begun = false;
    long sets = 0, problems = 0;
};

RecordAfterKill ReadRecord(const QString& path) {
    RecordAfterKill after;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        after.read = db.open() && q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next();
        after.integrity = q.value(0).toString();
        after.begun = after.read &&
                      q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                            "('problem', 'problem_set')")) &&
                      q.next() && q.value(0).toInt() == 2;
        after.read =
            after.read && (!after.begun || (q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM "
                                                                  "problem_set), (SELECT COUNT(*) "
                                                                  "FROM problem)")) &&
                                            q.next()));
        if (after.begun) {
            after.sets = q.value(0).toLongLong();
            after.problems = q.value(1).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return after;
}

TEST(KillWhileWriting, LeavesTheRecordBeforeOrAfterTheLastWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvale/progress.sqlite"));
    std::mt19937 random(12345);
    long reported = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(QUORVALE_WRITE_LOOP, QUORVALE_WRITE_LOOP, path.toLocal8Bit().constData(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        ::usleep(20'000 + random() % 60'000);
        ::kill(pid, SIGKILL);
        // Counts the writer confirmed: each line is one committed set.
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(n));
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        reported += long(std::count(text.begin(), text.end(), '\n'));

        const RecordAfterKill after = ReadRecord(path);
        ASSERT_TRUE(after.read);
        EXPECT_EQ(after.integrity, QStringLiteral("ok"));
        if (!after.begun) {
            EXPECT_EQ(reported, 0) << "the tables of a written record are gone";
            continue;
        }
        // At most one set per kill was written but not yet reported.
        EXPECT_GE(after.sets, reported);
        EXPECT_LE(after.sets, reported + kill + 1);
        EXPECT_EQ(after.problems, 10 * after.sets) << "a set was written without all its problems";
        reported = after.sets;
    }
    EXPECT_GT(reported, Kills) << "the writer never got going";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
