// quorvale --class-report FOLDER -o FILE: the progress exports that learners
// saved into one folder (--progress -o NAME.csv), one line per learner and
// the class's totals, as a PDF to print or a CSV for a spreadsheet. A file
// that is not an export, or a damaged one, is named and left out; the
// folder is only read.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace quorvale {

struct LearnerLine {
    QString Learner; // the export's file name without .csv
    int Sets = 0;
    double AveragePercent = 0; // over the learner's sets
    // The last three sets against the first three: +1 better, -1 worse, 0 about the same
    // (or too few sets to tell).
    int Trend = 0;
    QString LevelKey; // the level of the last set, as the export keeps it; may be empty
};

struct SkippedFile {
    QString Name;
    bool Damaged = false; // else: not a progress export at all
    int Line = 0;         // where a damaged file goes wrong
};

struct ClassSummary {
    std::vector<LearnerLine> Learners; // by name
    std::vector<SkippedFile> Skipped;
    int Sets = 0;
    double AveragePercent = 0; // over every set of the class
};

// Reads every regular file in folder. Throws nothing: what cannot be read is skipped.
ClassSummary ReadClass(const QString& folder);

// Parses one export's text; false when it is not one (damagedLine 0) or is
// damaged at damagedLine.
bool ReadExport(const QByteArray& text, LearnerLine& learner, std::vector<double>& percents,
                int& damagedLine);

// The run: 0, or 2 after one line on standard error.
int RunClassReport(const QString& folder, const QString& output, char* argv[]);

} // namespace quorvale
