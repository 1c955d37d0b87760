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

        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
            ASSERT_TRUE(
                q.exec(QStringLiteral(
                    "SELECT (SELECT COUNT(*) FROM problem_set), (SELECT COUNT(*) FROM problem)")) &&
                q.next());
            const long sets = q.value(0).toLongLong();
            const long problems = q.value(1).toLongLong();
            // At most one set per kill was written but not yet reported.
            EXPECT_GE(sets, reported);
            EXPECT_LE(sets, reported + kill + 1);
            EXPECT_EQ(problems, 10 * sets) << "a set was written without all its problems";
            reported = sets;
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }
    EXPECT_GT(reported, Kills) << "the writer never got going";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
