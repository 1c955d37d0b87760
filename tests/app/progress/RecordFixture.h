// What the record's tests share: rows to write, a data folder of their own,
// another program holding the record, and reading it back.
#pragma once

#include "KeptRows.h"
#include "ProgressStore.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvale::testing {

inline ProblemRecord Problem(char op, double credit, bool skipped = false) {
    ProblemRecord p;
    p.WhenMs = 1'700'000'000'000;
    p.Op1 = op;
    p.Op2 = '+';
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

inline SetRecord Set(double score, int64_t when = 1'700'000'000'000) {
    SetRecord s;
    s.WhenMs = when;
    s.Problems = 10;
    s.Score = score;
    s.Rewarded = score >= 7.5;
    s.In = Problem('+', 1).In;
    return s;
}

// Another program's connection holding the record's write lock, as
// `sqlite3 progress.sqlite 'BEGIN EXCLUSIVE'` does, until Release.
class RecordHolder {
  public:
    explicit RecordHolder(const QString& path) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db_.setDatabaseName(path);
        held_ = db_.open() && QSqlQuery(db_).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~RecordHolder() {
        Release();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    bool Held() const { return held_; }
    void Release() {
        if (held_)
            QSqlQuery(db_).exec(QStringLiteral("COMMIT"));
        held_ = false;
        db_.close();
    }

  private:
    QSqlDatabase db_;
    bool held_ = false;
};

class RecordTest : public ::testing::Test {
  protected:
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("quorvale/progress.sqlite")); }

    ProgressSummary ReadBack() {
        ProgressStore reader;
        EXPECT_TRUE(reader.OpenForReading(Path()).Ok());
        ProgressSummary s;
        EXPECT_TRUE(reader.Read(s).Ok());
        return s;
    }
    std::vector<double> ScoresRead() {
        std::vector<double> scores;
        for (const SetRecord& s : ReadBack().Sets)
            scores.push_back(s.Score);
        return scores;
    }
    // A record with one set in it, so that a holder has a file to hold.
    void MakeRecord() {
        ProgressStore store;
        ASSERT_TRUE(store.Open(Path()).Ok());
        ASSERT_TRUE(store.Add({}, {Set(1)}).Ok());
    }
    QStringList KeptFileNames() const {
        return QDir(dir_.filePath(QStringLiteral("quorvale")))
            .entryList({QStringLiteral("progress.sqlite.kept-*")}, QDir::Files | QDir::Hidden);
    }
};

} // namespace quorvale::testing
