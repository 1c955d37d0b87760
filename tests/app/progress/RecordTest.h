// The record's GoogleTest cases: a data folder of their own, and the record
// read back.
#pragma once

#include "KeptRows.h"
#include "RecordFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvale::testing {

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
