#include "ProgressExport.h"

#include "CsvField.h"
#include "FileName.h"
#include "OutputFile.h"
#include "PdfPages.h"
#include "ProgressFigures.h"
#include "ProgressReportName.h"
#include "ScoreChart.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <numeric>

namespace quorvale {

namespace {

// Fine print at 300 dots per inch, for the chart's sake.
constexpr PageGeometry ReportPage{300, 18.0, 0};
constexpr double ReportPoints = 10;
constexpr double TitlePoints = 16;

QString Iso(int64_t whenMs) {
    // Local time to the second, written without an offset from UTC.
    return QDateTime::fromMSecsSinceEpoch(whenMs).toString(Qt::ISODate);
}

// The report's lines: a little taller than the type, as a table needs.
double LineHeight(PdfPages& pages, const QFont& font) {
    pages.Painter().setFont(font);
    return pages.Painter().fontMetrics().height() * 12 / 10;
}

void Row(PdfPages& pages, const QStringList& cells, const QList<double>& shares,
         bool bold = false) {
    const QFont font = PdfFont(ReportPoints, bold);
    pages.Row(cells, shares, font, LineHeight(pages, font));
}

// Each column's share of the width: its widest text and a gap, the room left
// over shared out alike, so that no text runs into the next column while
// the page has room. The first row is in bold when boldFirst.
QList<double> FittedShares(PdfPages& pages, const QList<QStringList>& rows, bool boldFirst) {
    QList<double> widths;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        pages.Painter().setFont(PdfFont(ReportPoints, boldFirst && r == 0));
        const QFontMetricsF fm = pages.Painter().fontMetrics();
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (widths.size() <= c)
                widths.append(0);
            widths[c] = std::max(widths[c], fm.horizontalAdvance(rows[r][c]) + fm.height());
        }
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double body = pages.Body().width();
    const double spare =
        std::max(0.0, body - total) / double(std::max<qsizetype>(1, widths.size()));
    for (double& w : widths)
        w = (w + spare) / std::max(body, total);
    return widths;
}

// A set's cells in the Sets table, or its headings for none.
QStringList SetCells(const SetRecord* set) {
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << (set ? SetsModel::Cell(*set, c) : SetsModel::Header(c));
    return cells;
}

void Table(PdfPages& pages, const QList<QStringList>& rows, bool boldFirst) {
    const QList<double> shares = FittedShares(pages, rows, boldFirst);
    for (qsizetype r = 0; r < rows.size(); ++r)
        Row(pages, rows[r], shares, boldFirst && r == 0);
}

void Gap(PdfPages& pages) {
    pages.Painter().setFont(PdfFont(ReportPoints));
    pages.Skip(pages.Painter().fontMetrics().height() / 2);
}

// The record an export reads, which it may not write over.
std::vector<FileIdentity> RecordFile(const QString& path) {
    const std::optional<FileIdentity> record = IdentityOf(FileNameToBytes(path).toStdString());
    if (!record || !record->newName.empty())
        return {};
    return {*record};
}

QString ReportTitle() {
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "Quorvale progress report"));
}

// The chart at the report's text size, as wide as the page; with no set
// played, what to do instead.
void Chart(PdfPages& pages, const std::vector<SetRecord>& sets) {
    if (sets.empty()) {
        Row(pages, {NoSetsText()}, {1.0});
        return;
    }
    const ChartLook look = PrintedChartLook(ReportPoints, pages.Painter().device());
    const double width = pages.Body().width();
    const double height = std::max(width * 9 / 16, LeastChartSize(int(sets.size()), look).height());
    const double top = pages.Take(height);
    PaintScoreChart(pages.Painter(), QRectF(0, top, width, height), sets, look);
}

} // namespace

void WriteProgressCsv(QIODevice& out, const ProgressSummary& summary) {
    // The stream buffers its text and flushes it when destroyed at return, which is before
    // ExportProgress commits the file.
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Utf8);
    s << ProgressCsvHeader << "\r\n";
    for (const SetRecord& set : summary.Sets) {
        // Numbers are written with a decimal point whatever the player's locale, so a decimal
        // comma cannot split a field. The texts go through CsvField.
        s << Iso(set.WhenMs) << ',' << QString::number(set.Score, 'f', 1) << ',' << set.Problems
          << ',' << QString::number(ShareOf(set), 'f', 1) << ',' << (set.Rewarded ? 1 : 0) << ','
          << CsvField(QString::fromStdString(set.In.Level)) << ','
          << CsvField(QString::fromStdString(set.In.Ops)) << ',' << set.In.MaxVal << ','
          << set.In.ProblemsPerSet << ',' << QString::number(set.In.RewardLevel, 'g', 6) << "\r\n";
    }
}

void PaintProgressReport(PdfPages& pages, const ProgressSummary& summary) {
    const QFont heading = PdfFont(TitlePoints, true);
    pages.Row({ReportTitle()}, {1.0}, heading, LineHeight(pages, heading));
    Row(pages,
        {ProgressText(QT_TRANSLATE_NOOP("Progress", "Made on %1"))
             .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat))},
        {1.0});
    Gap(pages);
    QList<QStringList> figures;
    for (const auto& [figure, value] : SummaryRows(summary))
        figures.append({figure, value});
    Table(pages, figures, false);
    Gap(pages);
    QList<QStringList> ops{OperationHeaders()};
    for (const OpSummary& op : summary.Ops)
        ops.append(OperationCells(op));
    Table(pages, ops, true);
    Gap(pages);
    Chart(pages, summary.Sets);
    Gap(pages);

    // Every set, newest first; the widths from the newest, as a long record's
    // rows all look alike.
    QList<QStringList> sets{SetCells(nullptr)};
    for (auto it = summary.Sets.rbegin(); it != summary.Sets.rend(); ++it)
        sets.append(SetCells(&*it));
    const QList<double> shares = FittedShares(pages, sets.mid(0, 51), true);
    for (qsizetype r = 0; r < sets.size(); ++r)
        Row(pages, sets[r], shares, r == 0);
}

void WriteProgressPdf(QIODevice& out, const ProgressSummary& summary) {
    PdfPages pages(out, LocalePaperSize(QLocale()), ReportPage, ReportTitle());
    PaintProgressReport(pages, summary);
}

bool PrintProgress(QPagedPaintDevice& printer, const ProgressSummary& summary) {
    PdfPages pages(printer, ReportPage);
    if (!pages.Started())
        return false;
    PaintProgressReport(pages, summary);
    return pages.Finish();
}

bool ReadProgress(const QString& path, ProgressSummary& summary, QString& error) {
    ProgressStore store;
    StoreStatus status = store.OpenForReading(path);
    if (status.Ok())
        status = store.Read(summary);
    if (!status.Ok())
        error = ProgressText(QT_TRANSLATE_NOOP("Progress", "cannot read the record %1: %2"))
                    .arg(path, ReadTroubleText(status));
    return status.Ok();
}

bool ExportProgress(const QString& path, const QString& output, QString& error) {
    const QString suffix = ProgressReportKind(output);
    if (suffix.isEmpty()) {
        error = ProgressReportRefusal(output);
        return false;
    }
    ProgressSummary summary;
    if (!ReadProgress(path, summary, error))
        return false;
    OutputFile file(output);
    try {
        // An export over the record itself would lose it.
        file.Open(RecordFile(path),
                  ProgressText(QT_TRANSLATE_NOOP("Progress", "it is the record of play itself")));
        if (suffix == QLatin1String("csv"))
            WriteProgressCsv(file.Device(), summary);
        else
            WriteProgressPdf(file.Device(), summary);
        file.Commit();
    } catch (const OutputFileError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

} // namespace quorvale
