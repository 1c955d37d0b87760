// What names a progress report may have: the ending chooses its form. Read
// by the command line, so a wrong name is refused before anything starts,
// and by the export itself, for any other caller. And the first line of the
// CSV form, which the class report reads the exports by.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace quorvale {

// Plain keys, the same in every language, for spreadsheets; one per field.
inline constexpr const char* ProgressCsvHeader =
    "finished,score,problems,share_percent,rewarded,level,operations,max_value,"
    "problems_per_set,reward_level";
inline constexpr int ProgressCsvFields = 10;

// The report's form ("csv" or "pdf"), or an empty string for any other name.
inline QString ProgressReportKind(const QString& output) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("pdf") ? suffix : QString();
}

// The one line that refuses a name of no known form; empty when it is one.
inline QString ProgressReportRefusal(const QString& output) {
    if (!ProgressReportKind(output).isEmpty())
        return {};
    return QCoreApplication::translate("Progress",
                                       "the report must be a .csv or a .pdf file, not '%1'")
        .arg(output);
}

} // namespace quorvale
