// Rows the record could not take before a game ended, kept in small private
// files beside it until a later write takes them in. The one place that
// reads and writes those files.
#pragma once

#include "PlayRecords.h"

#include <QString>
#include <vector>

namespace quorvale {

struct KeptRows {
    std::vector<ProblemRecord> Problems;
    std::vector<SetRecord> Sets;
};

struct KeptFile {
    QString Path;
    KeptRows Rows;
};

// Writes rows into a new file beside the record at recordPath, whole or not
// at all, readable by this user only. Its name, or empty with error set.
QString KeepRows(const QString& recordPath, const KeptRows& rows, QString& error);

// The kept files beside the record, oldest first, with their rows. What is
// not a regular file of that name and form is left out and left alone; an
// empty one that no writer holds (a keep cut short) is removed.
std::vector<KeptFile> ReadKeptFiles(const QString& recordPath);

// Removes a kept file once its rows are in the record.
void RemoveKeptFile(const QString& path);

} // namespace quorvale
