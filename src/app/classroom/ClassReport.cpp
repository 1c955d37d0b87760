/*
 * Turns a folder of progress exports into one class report, as CSV, PDF or print. The folder is
 * listed and sorted once, and each entry that is not a sub-folder ends up either as a learner's
 * line or as a skipped entry with its cause, so one bad file does not stop the rest. The outputs
 * are then made from that finished result without reading the exports again; PDF and print share
 * the same page code. The command-line entry point runs the whole chain: set up the application,
 * read, save, then name the skipped entries.
 */
#include "ClassReport.h"

#include "CsvField.h"
#include "FileName.h"
#include "FolderEntries.h"
#include "LevelNames.h"
#include "Levels.h"
#include "OutputFile.h"
#include "PdfPages.h"
#include "ProgressReportName.h"
#include "RegularFile.h"
#include "TranslationContext.h"
#include "Translations.h"
#include "UserError.h"
#include "Windowless.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStringConverter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace quorvale {

namespace {

// The most sets averaged at each end of a learner's history; TrendOf takes fewer when the history
// is short.
constexpr int TrendSets = 3;
constexpr double TrendMargin = 5.0; // percent points either way count as the same
constexpr qint64 LargestExport = 64 * 1024 * 1024;

// The same context name stands in the QT_TRANSLATE_NOOP calls below; a lookup under another name
// would not find their texts.
constexpr TranslationContext Tr{"ClassReport"};

// One RFC 4180 line: quoted fields may hold commas and doubled quotes.
bool SplitCsv(const QString& line, QStringList& fields) {
    fields.clear();
    QString field;
    // wasQuoted outlives the closing quote, so that text after it, as in "a"b, is refused rather
    // than joined to the field.
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote, and the second is
            // stepped over: "a ""b"", c",d gives the two fields a "b", c and d.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                field += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            // A quote opens a field only at its very start; later in an unquoted field it is kept
            // as an ordinary character.
            quoted = wasQuoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
            wasQuoted = false;
        } else {
            if (wasQuoted)
                return false;
            field += c;
        }
    }
    fields << field;
    // A quote still open at the end fails the line. ReadExport splits at line feeds first, so a
    // quoted field cannot run over several lines.
    return !quoted;
}

// One set's row: its share in percent and its level's key.
bool ReadRow(const QString& line, double& percent, QString& level) {
    QStringList f;
    // The code below reads up to f[8], so ProgressCsvFields must not fall under nine.
    if (!SplitCsv(line, f) || f.size() != ProgressCsvFields)
        return false;
    bool ok[6] = {};
    const double score = f[1].toDouble(&ok[0]);
    const int problems = f[2].toInt(&ok[1]);
    percent = f[3].toDouble(&ok[2]);
    const int rewarded = f[4].toInt(&ok[3]);
    // The values of these two fields are not used, but they must be whole numbers for the row to
    // count.
    f[7].toInt(&ok[4]);
    f[8].toInt(&ok[5]);
    const bool when = QDateTime::fromString(f[0], Qt::ISODate).isValid();
    level = f[5];
    // The share is taken as the file gives it, checked for range but not against score and
    // problems. A NaN fails the comparisons and so the row. The level is not checked here;
    // LevelText copes with an unknown key.
    return when && std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) &&
           score >= 0 && problems >= 1 && score <= problems && percent >= 0 && percent <= 100 &&
           (rewarded == 0 || rewarded == 1);
}

double Mean(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    // An empty range gives 0 instead of a division by zero, which covers an export without rows
    // and a class without learners.
    return from == to ? 0.0 : std::accumulate(from, to, 0.0) / static_cast<double>(to - from);
}

int TrendOf(const std::vector<double>& percents) {
    if (percents.size() < 2)
        return 0;
    // Half the sets at most, so the two ends never overlap: five sets compare the first two with
    // the last two, ten sets the first three with the last three. For 60, 62, 70, 64, 70 the means
    // are 61 and 67, more than 5 apart, so the trend is 1; a difference of exactly 5 gives 0.
    const auto n =
        static_cast<std::ptrdiff_t>(std::min<std::size_t>(TrendSets, percents.size() / 2));
    const double first = Mean(percents.begin(), percents.begin() + n);
    const double last = Mean(percents.end() - n, percents.end());
    return last > first + TrendMargin ? 1 : last < first - TrendMargin ? -1 : 0;
}

} // namespace

// On false, damagedLine tells the two failures apart: 0 means the text is not an export at all, a
// positive number is the line, counted from 1, where an export breaks. The learner may then be
// partly filled and should be dropped, as ReadOne does.
bool ReadExport(const QByteArray& text, LearnerLine& learner, int& damagedLine) {
    damagedLine = 0;
    std::vector<double>& percents = learner.Percents;
    percents.clear();
    auto decode = QStringDecoder(QStringConverter::Utf8);
    const QString whole = decode(text);
    if (decode.hasError())
        return false;
    QStringList lines = whole.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.isEmpty() || lines.first() != QLatin1String(ProgressCsvHeader))
        return false;
    if (!whole.endsWith(QLatin1Char('\n'))) {
        damagedLine = static_cast<int>(lines.size()); // cut off in its last line
        return false;
    }
    // The final line feed leaves an empty string at the end of the split, which would otherwise be
    // read as a damaged row.
    lines.removeLast();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        double percent = 0;
        QString level;
        if (!ReadRow(lines[i], percent, level)) {
            // Index 0 is the header, so lines[i] is line i + 1 of the file.
            damagedLine = static_cast<int>(i) + 1;
            return false;
        }
        percents.push_back(percent);
        // Each row overwrites the level, so the last set's level stands.
        learner.LevelKey = level;
    }
    // A header with no rows is still a good export: no sets, average 0, trend 0.
    learner.Sets = static_cast<int>(percents.size());
    learner.AveragePercent = Mean(percents.begin(), percents.end());
    learner.Trend = TrendOf(percents);
    return true;
}

namespace {

// Whether the folder's name bytes are text: a learner is named by them.
bool IsUtf8(const std::string& name) {
    auto decode = QStringDecoder(QStringConverter::Utf8);
    // The decoder does its work when its result is turned into a QString, so this otherwise unused
    // variable is what makes hasError mean something.
    [[maybe_unused]] const QString text = decode(QByteArray::fromStdString(name));
    return !decode.hasError();
}

// Regular files and folders are filtered out by ReadOne and ReadEntries before this is called;
// they are listed so that the switch names each kind without a default.
SkipCause CauseOf(EntryKind kind) {
    switch (kind) {
    case EntryKind::Fifo:
        return SkipCause::Fifo;
    case EntryKind::Device:
        return SkipCause::Device;
    case EntryKind::Socket:
        return SkipCause::Socket;
    case EntryKind::LinkLoop:
        return SkipCause::LinkLoop;
    case EntryKind::DanglingLink:
        return SkipCause::DanglingLink;
    case EntryKind::Regular:
    case EntryKind::Folder:
    case EntryKind::Unknown:
        break;
    }
    return SkipCause::Unreadable;
}

// One export read into the summary, or the reason it is left out.
void ReadOne(const QString& folder, const FolderEntry& entry, ClassSummary& summary,
             std::vector<double>& all) {
    const QString name = FileNameFromBytes(QByteArray::fromStdString(entry.Name));
    // The kind is checked before the file is opened, as opening a FIFO can wait for a writer that
    // never comes.
    if (entry.Kind != EntryKind::Regular) {
        summary.Skipped.push_back(
            {name, CauseOf(entry.Kind), 0, QString::fromLocal8Bit(std::strerror(entry.Error))});
        return;
    }
    if (!IsUtf8(entry.Name)) {
        summary.Skipped.push_back({name, SkipCause::NameNotUtf8, 0, QString()});
        return;
    }
    QByteArray text;
    try {
        text = ReadPlayerFile(folder + QLatin1Char('/') + name, LargestExport);
    } catch (const FileReadError& e) {
        summary.Skipped.push_back({name, SkipCause::Unreadable, 0, e.Text()});
        return;
    }
    LearnerLine learner;
    // Only the last suffix goes: anna.b.csv names the learner anna.b.
    learner.Learner = QFileInfo(name).completeBaseName();
    int damaged = 0;
    if (!ReadExport(text, learner, damaged)) {
        summary.Skipped.push_back(
            {name, damaged > 0 ? SkipCause::Damaged : SkipCause::NotAnExport, damaged, QString()});
        return;
    }
    // Copied before the learner is moved into the summary, which may leave its Percents empty.
    all.insert(all.end(), learner.Percents.begin(), learner.Percents.end());
    summary.Learners.push_back(std::move(learner));
}

std::vector<FolderEntry> SortedEntries(const QString& folder) {
    std::vector<FolderEntry> entries = ListFolder(FileNameToBytes(folder).toStdString());
    const auto shown = [](const FolderEntry& e) {
        return FileNameFromBytes(QByteArray::fromStdString(e.Name));
    };
    std::sort(entries.begin(), entries.end(), [&](const FolderEntry& a, const FolderEntry& b) {
        const int order = shown(a).compare(shown(b), Qt::CaseInsensitive);
        // Names that differ only in case fall back to their bytes, so the order does not depend on
        // how the folder listed them: Ann.csv comes before ann.csv.
        return order != 0 ? order < 0 : a.Name < b.Name;
    });
    return entries;
}

ClassSummary ReadEntries(const QString& folder, const std::vector<FolderEntry>& entries) {
    ClassSummary summary;
    std::vector<double> all;
    // Sub-folders are passed over without a note; any other kind leaves a trace in the summary.
    for (const FolderEntry& entry : entries)
        if (entry.Kind != EntryKind::Folder)
            ReadOne(folder, entry, summary, all);
    summary.Sets = static_cast<int>(all.size());
    // The mean over all sets, not over the learners' averages: ten sets at 80 and two at 50 give
    // 75, not 65.
    summary.AveragePercent = Mean(all.begin(), all.end());
    return summary;
}

} // namespace

ClassFolder ReadClassFolder(const QString& folder) {
    ClassFolder read{folder, SortedEntries(folder), {}};
    // The entries stay beside the summary because SaveClassReport needs their identities later.
    read.Summary = ReadEntries(folder, read.Entries);
    return read;
}

QString FolderFailure(const QString& folder, const FileError& error) {
    // Both texts go in with one arg call, so a %2 inside a folder's name is not taken for a place
    // marker.
    return Tr(QT_TRANSLATE_NOOP("ClassReport", "cannot read the folder %1: %2"))
        .arg(InertName(folder), WriteFailureReason(error.Errno()));
}

std::vector<double> ClassBySet(const ClassSummary& summary) {
    std::vector<double> sums, counts;
    for (const LearnerLine& l : summary.Learners)
        for (std::size_t i = 0; i < l.Percents.size(); ++i) {
            // i rises one at a time, so a longer history than any before needs just one new slot
            // here.
            if (i == sums.size())
                sums.push_back(0), counts.push_back(0);
            sums[i] += l.Percents[i];
            counts[i] += 1;
        }
    // Each set is divided by the number of learners who reached it: 80, 70 and a lone 40 give 60
    // and 70. A slot exists only once a learner has filled it, so no count is 0.
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] /= counts[i];
    return sums;
}

} // namespace quorvale

namespace quorvale {

QString TrendText(int trend) {
    return trend > 0   ? Tr(QT_TRANSLATE_NOOP("ClassReport", "better"))
           : trend < 0 ? Tr(QT_TRANSLATE_NOOP("ClassReport", "worse"))
                       : Tr(QT_TRANSLATE_NOOP("ClassReport", "about the same"));
}

QString LevelText(const QString& key) {
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (key ==
            QLatin1String(Levels[i].Key.data(), static_cast<qsizetype>(Levels[i].Key.size())))
            return LevelName(i);
    // A learner without sets has an empty key and shows a dash; a key that is not in Levels is
    // shown as it came, passed through InertName.
    return key.isEmpty() ? QStringLiteral("-") : InertName(key);
}

QString SkipReason(const SkippedFile& s) {
    // There is no default, so a compiler that warns about unhandled enum values can point here
    // when a cause is added. SkipNote needs the same addition.
    switch (s.Cause) {
    case SkipCause::NotAnExport:
        break;
    case SkipCause::Damaged:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "damaged at line %1, left out")).arg(s.Line);
    case SkipCause::Fifo:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "a named pipe (FIFO), not a file, left out"));
    case SkipCause::Device:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "a device, not a file, left out"));
    case SkipCause::Socket:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "a socket, not a file, left out"));
    case SkipCause::LinkLoop:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "its symbolic links form a loop, left out"));
    case SkipCause::DanglingLink:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "a symbolic link to nothing, left out"));
    case SkipCause::NameNotUtf8:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "its name is not valid UTF-8, left out"));
    case SkipCause::Unreadable:
        return Tr(QT_TRANSLATE_NOOP("ClassReport", "cannot be read (%1), left out")).arg(s.Detail);
    }
    return Tr(QT_TRANSLATE_NOOP("ClassReport", "not a progress export, left out"));
}

namespace {

// The report's note for a skipped entry: plain keys, the same in every language.
QString SkipNote(const SkippedFile& s) {
    switch (s.Cause) {
    case SkipCause::NotAnExport:
        break;
    case SkipCause::Damaged:
        return QStringLiteral("skipped: damaged at line %1").arg(s.Line);
    case SkipCause::Fifo:
        return QStringLiteral("skipped: fifo");
    case SkipCause::Device:
        return QStringLiteral("skipped: device");
    case SkipCause::Socket:
        return QStringLiteral("skipped: socket");
    case SkipCause::LinkLoop:
        return QStringLiteral("skipped: link loop");
    case SkipCause::DanglingLink:
        return QStringLiteral("skipped: dangling link");
    case SkipCause::NameNotUtf8:
        return QStringLiteral("skipped: name not utf-8");
    // The system's error text is left out here, as its language can vary; SkipReason gives it.
    case SkipCause::Unreadable:
        return QStringLiteral("skipped: unreadable");
    }
    return QStringLiteral("skipped: not an export");
}

// Plain keys and numbers, the same in every language, for spreadsheets.
QByteArray ClassCsv(const ClassSummary& summary) {
    QString out = QStringLiteral("learner,sets,average_percent,trend,level,note\r\n");
    // Indexed by Trend + 1, so -1, 0 and 1 from TrendOf give down, same and up. Another trend
    // value would read outside the array.
    static const char* const trends[] = {"down", "same", "up"};
    for (const LearnerLine& l : summary.Learners)
        out += QStringLiteral("%1,%2,%3,%4,%5,\r\n")
                   .arg(CsvField(InertName(l.Learner)))
                   .arg(l.Sets)
                   .arg(QString::number(l.AveragePercent, 'f', 1),
                        QLatin1String(trends[l.Trend + 1]), CsvField(InertName(l.LevelKey)));
    // This row and the skipped ones leave columns empty but keep the header's six, with the note
    // last. QString::number writes a decimal point whatever the locale, so a number never splits
    // into two columns.
    out += QStringLiteral("(class),%1,%2,,,%3 learners\r\n")
               .arg(summary.Sets)
               .arg(QString::number(summary.AveragePercent, 'f', 1))
               .arg(summary.Learners.size());
    for (const SkippedFile& s : summary.Skipped)
        out += QStringLiteral("%1,,,,,%2\r\n").arg(CsvField(InertName(s.Name)), SkipNote(s));
    return out.toUtf8();
}

// A class fits on a few pages of plain type.
constexpr PageGeometry ReportPage{72, 15.0, 0};
constexpr double ReportPoints = 10;
constexpr double TitlePoints = 16;
constexpr double GapHeight = 10;

// One line of the report: a single text across the page, or the table's cells.
void Row(PdfPages& pages, const QStringList& cells, bool bold = false,
         double points = ReportPoints) {
    static const QList<double> whole{1.0};
    // Shares of the page width for the table's five columns; they add up to 1, so widening one
    // means narrowing another.
    static const QList<double> columns{0.36, 0.12, 0.18, 0.18, 0.16};
    // One cell takes the full width, any other count the table's columns. Row height follows the
    // type size: 10 points give 17, the title's 16 give 27.2.
    pages.Row(cells, cells.size() == 1 ? whole : columns, PdfFont(points, bold), points * 1.7,
              Qt::ElideMiddle);
}

QString ReportTitle() {
    return Tr(QT_TRANSLATE_NOOP("ClassReport", "Quorvale class report"));
}

void ClassPages(PdfPages& pages, const ClassSummary& summary, const QString& folder) {
    const QLocale locale;
    Row(pages, {ReportTitle()}, true, TitlePoints);
    Row(pages, {Tr(QT_TRANSLATE_NOOP("ClassReport", "Folder: %1")).arg(InertName(folder))});
    Row(pages, {Tr(QT_TRANSLATE_NOOP("ClassReport", "Made on %1"))
                    .arg(locale.toString(QDateTime::currentDateTime(), QLocale::LongFormat))});
    pages.Skip(GapHeight);
    Row(pages,
        {Tr(QT_TRANSLATE_NOOP("ClassReport", "Learner")),
         Tr(QT_TRANSLATE_NOOP("ClassReport", "Sets")),
         Tr(QT_TRANSLATE_NOOP("ClassReport", "Average score")),
         Tr(QT_TRANSLATE_NOOP("ClassReport", "Trend")),
         Tr(QT_TRANSLATE_NOOP("ClassReport", "Level"))},
        true);
    auto percent = [&](double v) { return locale.toString(v, 'f', 1) + QStringLiteral(" %"); };
    for (const LearnerLine& l : summary.Learners)
        Row(pages, {InertName(l.Learner), QString::number(l.Sets), percent(l.AveragePercent),
                    TrendText(l.Trend), LevelText(l.LevelKey)});
    // The two empty cells keep the row at five, in line with the columns above.
    Row(pages,
        {Tr(QT_TRANSLATE_NOOP("ClassReport", "Class (learners: %1)")).arg(summary.Learners.size()),
         QString::number(summary.Sets), percent(summary.AveragePercent), QString(), QString()},
        true);
    if (summary.Skipped.empty())
        return;
    pages.Skip(GapHeight);
    Row(pages, {Tr(QT_TRANSLATE_NOOP("ClassReport", "Files left out:"))}, true);
    for (const SkippedFile& s : summary.Skipped)
        Row(pages, {QStringLiteral("%1: %2").arg(InertName(s.Name), SkipReason(s))});
}

void ClassPdf(QIODevice& device, const ClassSummary& summary, const QString& folder) {
    // The pages object is destroyed on return, so it is gone before SaveClassReport commits the
    // file.
    PdfPages pages(device, LocalePaperSize(QLocale()), ReportPage, ReportTitle());
    ClassPages(pages, summary, folder);
}

} // namespace

namespace {

// Each entry left out, on standard error as well as in the report.
void TellSkipped(const ClassSummary& summary) {
    for (const SkippedFile& s : summary.Skipped)
        std::fputs(QStringLiteral("Quorvale: %1: %2\n")
                       .arg(InertName(s.Name), SkipReason(s))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
}

// Takes in regular files that were skipped as damaged or foreign too, so they count as inputs when
// the output is opened.
std::vector<FileIdentity> Inputs(const std::vector<FolderEntry>& entries) {
    std::vector<FileIdentity> inputs;
    for (const FolderEntry& entry : entries)
        if (entry.Kind == EntryKind::Regular)
            inputs.push_back(entry.Identity);
    return inputs;
}

} // namespace

void SaveClassReport(const ClassFolder& read, const QString& output) {
    OutputFile file(output);
    file.Open(Inputs(read.Entries),
              Tr(QT_TRANSLATE_NOOP("ClassReport", "it is one of the files the report reads")));
    // Only the suffix csv, in any case, selects CSV; any other suffix, or none, gives a PDF.
    if (QFileInfo(output).suffix().toLower() == QLatin1String("csv"))
        file.Device().write(ClassCsv(read.Summary));
    else
        ClassPdf(file.Device(), read.Summary, read.Folder);
    // Comes last, so an exception while the report is being made leaves it uncommitted.
    file.Commit();
}

bool PrintClassReport(QPagedPaintDevice& printer, const ClassFolder& read) {
    PdfPages pages(printer, ReportPage);
    // Returns before anything is drawn if the print job did not start; otherwise the result is
    // that of Finish.
    if (!pages.Started())
        return false;
    ClassPages(pages, read.Summary, read.Folder);
    return pages.Finish();
}

int RunClassReport(const QString& folder, const QString& output, char* argv[]) {
    // Must run before the QGuiApplication is made, because its constructor loads the platform
    // plugin.
    UseWindowlessPlatform();
    // Qt gets the program name alone, so it does not take the command's own arguments for its
    // options. It keeps references to both variables, which therefore have to outlive app.
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);
    InstallTranslations();
    ClassFolder read;
    try {
        read = ReadClassFolder(folder);
    } catch (const FileError& e) {
        return ReportCommandFailure(FolderFailure(folder, e));
    }
    try {
        SaveClassReport(read, output);
    } catch (const OutputFileError& e) {
        return ReportCommandFailure(QString::fromStdString(e.what()));
    }
    // Reached only after a successful save. Skipped entries do not make the command fail: it still
    // returns 0.
    TellSkipped(read.Summary);
    return 0;
}

} // namespace quorvale
