// The record's writer thread: every row it is given reaches the record or a
// kept file, whatever holds the record and however soon the game closes.
#include "FileName.h"
#include "ProgressModule.h"
#include "RecordTest.h"
#include "RecordWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace quorvale {
namespace {

using namespace std::chrono_literals;
using testing::Problem;
using testing::RecordHolder;
using testing::Set;

// Runs the writer's messages until done holds, for at most ten seconds.
template <typename F> bool EventuallyTrue(F done) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before any event is run, so one that already holds returns at once.
    // It is called again on each pass and must be harmless to repeat.
    while (!done() && clock.elapsed() < 10'000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return done();
}

class WriterTest : public testing::RecordTest {
  protected:
    // The variable must be set before a writer is made, so that the record is looked for under the
    // test's temporary folder and not in the player's own.
    void SetUp() override { qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    // The callback appends to the fixture's list, which outlives a writer held by the test body.
    // The short retry interval lets a test see a second try without a long wait.
    std::unique_ptr<RecordWriter> Writer() {
        auto writer = std::make_unique<RecordWriter>(
            [this](const StoreStatus& s) { told_.push_back(s.Trouble); });
        writer->SetRetryIntervalForTesting(50ms);
        return writer;
    }
    // Searches the whole history, so a trouble that has since passed still counts.
    bool Told(StoreTrouble trouble) {
        return EventuallyTrue(
            [&] { return std::find(told_.begin(), told_.end(), trouble) != told_.end(); });
    }
    std::vector<StoreTrouble> told_;
};

// The game's close destroys the writer right after the last set is given.
TEST_F(WriterTest, EveryRowGivenBeforeTheWriterGoesIsWritten) {
    std::vector<double> given;
    for (int game = 0; game < 25; ++game) {
        // A new writer each round, with neither Flush nor Close: its destructor alone has to see
        // the row written.
        RecordWriter writer([](const StoreStatus&) {});
        writer.Add({Problem('+', 1)}, {Set(game, 1'700'000'000'000 + game)});
        given.push_back(game);
    }
    // Scores 0 to 24 in order, and one problem per game: a lost row or one written twice would
    // show in either check.
    EXPECT_EQ(ScoresRead(), given);
    EXPECT_EQ(ReadBack().Problems, 25);
}

TEST_F(WriterTest, RowsWaitingForAHeldRecordAreWrittenWhenItIsFree) {
    MakeRecord();
    RecordHolder holder(Path());
    // Without a real hold the rows would be written at once and the rest would prove nothing.
    ASSERT_TRUE(holder.Held());
    auto writer = Writer();
    for (int i = 0; i < 20; ++i)
        writer->Add({Problem('+', 1)}, {});
    writer->Add({}, {Set(7)});
    // Flush comes back although the record is held, and leaves the rows waiting.
    writer->Flush();
    EXPECT_TRUE(writer->Waiting());
    EXPECT_TRUE(Told(StoreTrouble::Busy));
    holder.Release();
    // No further row is given: the writer tries again by itself.
    EXPECT_TRUE(EventuallyTrue([&] { return !writer->Waiting(); }));
    // The 1 is the score MakeRecord put there; the 7 is the set that waited.
    EXPECT_EQ(ScoresRead(), (std::vector<double>{1, 7}));
    EXPECT_EQ(ReadBack().Problems, 20);
    EXPECT_TRUE(KeptFileNames().isEmpty());
}

TEST_F(WriterTest, WhatStillWaitsAtTheCloseIsKeptForTheNextGame) {
    MakeRecord();
    RecordHolder holder(Path());
    ASSERT_TRUE(holder.Held());
    auto writer = Writer();
    for (int i = 2; i <= 6; ++i)
        writer->Add({Problem('x', 1)}, {Set(i, 1'700'000'000'000 + i)});
    // Closed while the record is still held, so the last try can't succeed. Five rounds of one
    // problem and one set make the ten rows counted as kept.
    const RecordWriter::Closed closed = writer->Close();
    EXPECT_EQ(closed.Kept, 10);
    EXPECT_EQ(closed.Lost, 0);
    ASSERT_EQ(KeptFileNames().size(), 1);
    struct stat info {};
    // lstat doesn't follow a symbolic link, so a link in the file's place would fail the regular
    // file check.
    ASSERT_EQ(::lstat(QFile::encodeName(closed.KeptIn).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask leaves the permission bits: read and write for the owner, nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    writer.reset();
    holder.Release();
    // The kept rows are not in the record yet; they get there when a later writer takes them in.
    EXPECT_EQ(ScoresRead(), (std::vector<double>{1}));

    auto next = Writer();
    // Flush follows so that the rows are in the record before it is read. The kept file must be
    // gone afterwards, or the next game would find the same rows again.
    next->TakeInKept();
    next->Flush();
    EXPECT_EQ(ScoresRead(), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ReadBack().Problems, 5);
    EXPECT_TRUE(KeptFileNames().isEmpty());
}

// The record freed while the rows rest between tries: the close tries them
// once more instead of keeping them.
TEST_F(WriterTest, AtTheCloseWaitingRowsAreTriedOnceMore) {
    MakeRecord();
    RecordHolder holder(Path());
    ASSERT_TRUE(holder.Held());
    auto writer = Writer();
    // An hour between tries rules out the writer's own retry, so a row written below can only come
    // from the close.
    writer->SetRetryIntervalForTesting(1h);
    writer->Add({}, {Set(3)});
    // Forces the first try while the record is still held; releasing before it would let the set
    // through and nothing would wait.
    writer->Flush();
    ASSERT_TRUE(writer->Waiting());
    holder.Release();
    const RecordWriter::Closed closed = writer->Close();
    EXPECT_EQ(closed.Kept, 0);
    EXPECT_EQ(closed.Lost, 0);
    EXPECT_EQ(ScoresRead(), (std::vector<double>{1, 3}));
    EXPECT_TRUE(KeptFileNames().isEmpty());
}

// Beyond what memory holds, the oldest rows go to a kept file, and the
// newest stay to be written first.
TEST_F(WriterTest, ALongBusyStretchHoldsTheNewestRowsAndKeepsTheOldest) {
    MakeRecord();
    RecordHolder holder(Path());
    ASSERT_TRUE(holder.Held());
    auto writer = Writer();
    std::vector<SetRecord> sets;
    std::vector<double> scores{1};
    // The expected scores are MakeRecord's 1, then 0 to 2099 in the order given.
    for (int i = 0; i < 2100; ++i) {
        sets.push_back(Set(i, 1'700'000'000'001 + i));
        scores.push_back(i);
    }
    writer->Add({}, sets);
    writer->Flush();
    const std::vector<KeptFile> kept = ReadKeptFiles(Path());
    ASSERT_EQ(kept.size(), 1u);
    const std::vector<SetRecord>& aside = kept[0].Rows.Sets;
    // At least 100 of the 2100 sets put aside means at most 2000 still held in memory.
    ASSERT_GE(aside.size(), 100u);
    // Row i carrying score i shows that the file holds an unbroken run from the oldest set on.
    for (std::size_t i = 0; i < aside.size(); ++i)
        ASSERT_EQ(aside[i].Score, double(i)) << "kept row " << i;
    holder.Release();
    EXPECT_TRUE(EventuallyTrue([&] { return !writer->Waiting(); }));
    // No TakeInKept is called here: the same writer has to bring the rows it put aside back into
    // the record.
    writer->Close();
    EXPECT_EQ(ScoresRead(), scores);
    EXPECT_TRUE(KeptFileNames().isEmpty());
}

TEST_F(WriterTest, TheFirstSetAfterADamagedRecordWasSetAsideIsWritten) {
    QDir().mkpath(QFileInfo(Path()).path());
    QFile bad(Path());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // These bytes lack the header of an SQLite database, so the file can't be opened as one.
    bad.write(QByteArray(8192, 'Q'));
    bad.close();
    {
        // The inner block destroys the writer before the record is read.
        auto writer = Writer();
        writer->Add({Problem('-', 0.5)}, {Set(4)});
        EXPECT_TRUE(Told(StoreTrouble::Damaged));
    }
    EXPECT_EQ(ScoresRead(), (std::vector<double>{4}));
    EXPECT_EQ(ReadBack().Problems, 1);
    // The damaged file is still there under a new name, and just once.
    const QStringList aside =
        QDir(QFileInfo(Path()).path()).entryList({QStringLiteral("progress.sqlite.damaged-*")});
    EXPECT_EQ(aside.size(), 1);
}

TEST_F(WriterTest, ForgetForgetsTheRowsStillWaiting) {
    MakeRecord();
    RecordHolder holder(Path());
    ASSERT_TRUE(holder.Held());
    auto writer = Writer();
    writer->Add({}, {Set(5)});
    writer->Flush();
    ASSERT_TRUE(writer->Waiting());
    holder.Release();
    // Stays empty until the callback runs, which tells an answer that never came from one that
    // reports trouble.
    std::optional<StoreStatus> forgot;
    writer->Forget([&](const StoreStatus& s) { forgot = s; });
    // Given after Forget, this set must survive it. The 5 must go whether it was still waiting or
    // was written once the record came free, and so must MakeRecord's 1.
    writer->Add({}, {Set(8)});
    writer->Flush();
    ASSERT_TRUE(EventuallyTrue([&] { return forgot.has_value(); }));
    EXPECT_TRUE(forgot->Ok()) << forgot->Detail.toStdString();
    writer->Close();
    EXPECT_EQ(ScoresRead(), (std::vector<double>{8}));
}

// The player's data folder named with bytes that are not UTF-8: the sets
// played land in that very folder, and rows kept there are taken in.
TEST_F(WriterTest, ADataFolderNamedInAnotherEncodingHoldsTheRecord) {
    const std::string top = FileNameToBytes(dir_.path()).toStdString();
    // The bytes ff and fe never occur in valid UTF-8. A hex escape runs on through any hex digits
    // after it, so take care when adding letters behind it.
    const std::string data = top + "/bad\xff\xfe";
    // QTemporaryDir removes by Qt's names, which miss this folder.
    const std::shared_ptr<void> removed(nullptr, [&](void*) { std::filesystem::remove_all(data); });
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
    // Path() has to follow the changed data folder, or the checks would read a different record
    // from the one written; the next line makes sure the two agree.
    folder_ = FileNameFromBytes("bad\xff\xfe/quorvale");
    ASSERT_TRUE(ProgressFilePath() == Path()) << FileNameToBytes(ProgressFilePath()).toStdString();
    {
        RecordWriter writer([](const StoreStatus&) {});
        writer.Add({Problem('+', 1)}, {Set(6, 1'700'000'000'001)});
    }
    // A single name, byte for byte: a converted spelling of it would have made a second folder
    // here.
    EXPECT_EQ(testing::NamesIn(top), std::set<std::string>{"bad\xff\xfe"});
    EXPECT_EQ(testing::NamesIn(data + "/quorvale").count("progress.sqlite"), 1u);
    EXPECT_EQ(ScoresRead(), (std::vector<double>{6}));

    // Puts a kept file beside the record directly, as an earlier game would have left it.
    ProgressStore earlier;
    ASSERT_TRUE(earlier.Keep(ProgressFilePath(), {}, {Set(7, 1'700'000'000'002)}).Ok());
    ASSERT_TRUE(RowsKeptBeside(ProgressFilePath()));
    auto next = Writer();
    next->TakeInKept();
    next->Flush();
    EXPECT_EQ(ScoresRead(), (std::vector<double>{6, 7}));
    EXPECT_FALSE(RowsKeptBeside(ProgressFilePath()));
    EXPECT_EQ(testing::NamesIn(top), std::set<std::string>{"bad\xff\xfe"});
}

} // namespace
} // namespace quorvale

int main(int argc, char** argv) {
    // The application object must exist before the tests, as they run its event loop to receive
    // what the writer reports.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
