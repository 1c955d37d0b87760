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
#include <QLocale>
#include <QTextStream>
#include <algorithm>

namespace quorvale {

namespace {

// Fine print at 300 dots per inch, for the chart's sake.
constexpr PageGeometry ReportPage{300, 18.0, 0};
constexpr double ReportPoints = 10;
constexpr double TitlePoints = 16;

QString Iso(int64_t whenMs) {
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
    QTextStream s(&out);
    s.setEncoding(QStringConverter::Utf8);
    s << ProgressCsvHeader << "\r\n";
    for (const SetRecord& set : summary.Sets) {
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
    for (const auto& [figure, value] : SummaryRows(summary))
        Row(pages, {figure, value}, {0.5, 0.5});
    Gap(pages);
    const QList<double> opShares{0.34, 0.18, 0.28, 0.2};
    Row(pages, OperationHeaders(), opShares, true);
    for (const OpSummary& op : summary.Ops)
        Row(pages, OperationCells(op), opShares);
    Gap(pages);
    Chart(pages, summary.Sets);
    Gap(pages);

    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << SetsModel::Header(c);
    const QList<double> setShares{0.28, 0.26, 0.14, 0.14, 0.18};
    Row(pages, headers, setShares, true);
    for (auto it = summary.Sets.rbegin(); it != summary.Sets.rend(); ++it) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << SetsModel::Cell(*it, c);
        Row(pages, cells, setShares);
    }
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
                    .arg(path, status.Detail);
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
