// What the record's tests share: rows to write, and another program holding
// the record.
#pragma once

#include "ProgressStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>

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

} // namespace quorvale::testing
