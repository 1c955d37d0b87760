// The record's GoogleTest cases: a data folder of their own, and the record
// read back.
#pragma once

#include "KeptRows.h"
#include "RecordFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <dirent.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace quorvale::testing {

class RecordTest : public ::testing::Test {
  protected:
    QTemporaryDir dir_;
    QString folder_ = QStringLiteral("quorvale"); // the record's, in dir_
    QString Path() const {
        return dir_.path() + QLatin1Char('/') + folder_ + QStringLiteral("/progress.sqlite");
    }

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
        return QDir(dir_.filePath(folder_))
            .entryList({QStringLiteral("progress.sqlite.kept-*")}, QDir::Files | QDir::Hidden);
    }
};

// The names a folder holds, as their bytes: read without Qt, which would
// turn bytes that are not UTF-8 into U+FFFD.
inline std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            names.insert(entry->d_name);
        ::closedir(dir);
    }
    names.erase(".");
    names.erase("..");
    return names;
}

} // namespace quorvale::testing
