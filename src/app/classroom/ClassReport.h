// quorvale --class-report FOLDER -o FILE: the progress exports that learners
// saved into one folder (--progress -o NAME.csv), one line per learner and
// the class's totals, as a PDF to print or a CSV for a spreadsheet. Every
// entry that is not read (a file that is not an export or is damaged, a
// FIFO, a device, a socket, a broken link, a name that is not UTF-8) is
// named and left out, with the reason; subfolders are passed over. The
// folder is only read.
#pragma once

#include "FolderEntries.h"

#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

namespace quorvale {

struct LearnerLine {
    QString Learner; // the export's file name without .csv
    int Sets = 0;
    double AveragePercent = 0; // over the learner's sets
    // The last three sets against the first three: +1 better, -1 worse, 0 about the same
    // (or too few sets to tell).
    int Trend = 0;
    QString LevelKey;             // the level of the last set, as the export keeps it; may be empty
    std::vector<double> Percents; // each set's share in percent, oldest first
};

// Why an entry of the folder was not read.
enum class SkipCause {
    NotAnExport,
    Damaged,
    Fifo,
    Device,
    Socket,
    LinkLoop,
    DanglingLink,
    NameNotUtf8,
    Unreadable,
};

struct SkippedFile {
    QString Name; // as FileName.h keeps it
    SkipCause Cause = SkipCause::NotAnExport;
    int Line = 0;   // where a damaged file goes wrong
    QString Detail; // why an unreadable file could not be read
};

struct ClassSummary {
    std::vector<LearnerLine> Learners; // by name
    std::vector<SkippedFile> Skipped;
    int Sets = 0;
    double AveragePercent = 0; // over every set of the class
};

// A class folder as it was read: its entries, which a report may not
// replace, and what they hold.
struct ClassFolder {
    QString Folder;
    std::vector<FolderEntry> Entries;
    ClassSummary Summary;
};

// Reads every regular file in folder; what cannot be read is skipped.
// Throws FileError when the folder cannot be listed.
ClassFolder ReadClassFolder(const QString& folder);
// Why the folder could not be listed, in the player's words.
QString FolderFailure(const QString& folder, const FileError& error);

// Parses one export's text into learner; false when it is not one
// (damagedLine 0) or is damaged at damagedLine.
bool ReadExport(const QByteArray& text, LearnerLine& learner, int& damagedLine);

// The class's average share at each set, the first set of every learner
// first: how the class does as its learners play on.
std::vector<double> ClassBySet(const ClassSummary& summary);

// Writes the report to output, as CSV when its name ends in .csv, else as
// PDF, through the one writer; never over one of the files read. Throws
// OutputFileError.
void SaveClassReport(const ClassFolder& read, const QString& output);
// The PDF's pages on a printer set to PageResolution; false when the
// printer fails.
bool PrintClassReport(QPagedPaintDevice& printer, const ClassFolder& read);

// The report's words for a learner's trend, a level's key and an entry
// left out, as the PDF and the window show them.
QString TrendText(int trend);
QString LevelText(const QString& key);
QString SkipReason(const SkippedFile& skipped);

// The run: 0, or 2 after one line on standard error.
int RunClassReport(const QString& folder, const QString& output, char* argv[]);

} // namespace quorvale
