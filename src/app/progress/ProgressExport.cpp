#include "ProgressExport.h"

#include "CsvField.h"
#include "ProgressFigures.h"
#include "ProgressReportName.h"

#include <QChart>
#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextStream>

namespace quorvale {

namespace {

QString Iso(int64_t whenMs) {
    return QDateTime::fromMSecsSinceEpoch(whenMs).toString(Qt::ISODate);
}

class PdfPages {
  public:
    PdfPages(QPdfWriter& writer, QPainter& painter) : writer_(writer), p_(painter) {
        width_ = writer.width();
        height_ = writer.height();
    }
    int Width() const { return width_; }
    // Room for h more units on this page, else a new page.
    int Take(int h) {
        if (y_ + h > height_) {
            writer_.newPage();
            y_ = 0;
        }
        const int top = y_;
        y_ += h;
        return top;
    }
    void Line(const QString& text, bool bold = false) {
        QFont f = p_.font();
        f.setBold(bold);
        p_.setFont(f);
        const int h = p_.fontMetrics().height() * 12 / 10;
        const int top = Take(h);
        p_.drawText(QRect(0, top, width_, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    void Row(const QStringList& cells, const QList<double>& widths, bool bold = false) {
        QFont f = p_.font();
        f.setBold(bold);
        p_.setFont(f);
        const int h = p_.fontMetrics().height() * 12 / 10;
        const int top = Take(h);
        double x = 0;
        for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
            p_.drawText(QRectF(x, top, widths[i] * width_, h), Qt::AlignLeft | Qt::AlignVCenter,
                        cells[i]);
            x += widths[i] * width_;
        }
    }
    void Gap() { Take(p_.fontMetrics().height() / 2); }

  private:
    QPdfWriter& writer_;
    QPainter& p_;
    int width_ = 0, height_ = 0, y_ = 0;
};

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

void WriteProgressPdf(QIODevice& out, const ProgressSummary& summary) {
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                     ? QPageSize::Letter
                                     : QPageSize::A4));
    writer.setResolution(300);
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle(ProgressText(QT_TRANSLATE_NOOP("Progress", "Quorvale progress report")));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    painter.setFont(font);
    PdfPages pages(writer, painter);

    QFont title = font;
    title.setPointSize(16);
    painter.setFont(title);
    pages.Line(ProgressText(QT_TRANSLATE_NOOP("Progress", "Quorvale progress report")), true);
    painter.setFont(font);
    pages.Line(ProgressText(QT_TRANSLATE_NOOP("Progress", "Made on %1"))
                   .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat)));
    pages.Gap();
    for (const auto& [figure, value] : SummaryRows(summary))
        pages.Row({figure, value}, {0.5, 0.5});
    pages.Gap();
    pages.Row(OperationHeaders(), {0.34, 0.18, 0.28, 0.2}, true);
    for (const OpSummary& op : summary.Ops)
        pages.Row(OperationCells(op), {0.34, 0.18, 0.28, 0.2});
    pages.Gap();

    // The chart, drawn by Qt Charts as the window shows it, on white paper.
    QChart* chart = MakeScoreChart(summary, false);
    QGraphicsScene scene;
    scene.addItem(chart);
    const int chartHeight = pages.Width() * 9 / 16;
    chart->resize(1600, 900);
    const int top = pages.Take(chartHeight);
    scene.render(&painter, QRectF(0, top, pages.Width(), chartHeight), QRectF(0, 0, 1600, 900));
    pages.Gap();

    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << SetsModel::Header(c);
    const QList<double> widths{0.28, 0.26, 0.14, 0.14, 0.18};
    pages.Row(headers, widths, true);
    for (auto it = summary.Sets.rbegin(); it != summary.Sets.rend(); ++it) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << SetsModel::Cell(*it, c);
        pages.Row(cells, widths);
    }
}

bool ExportProgress(const QString& path, const QString& output, QString& error) {
    const QString suffix = ProgressReportKind(output);
    if (suffix.isEmpty()) {
        error = ProgressReportRefusal(output);
        return false;
    }
    ProgressSummary summary;
    ProgressStore store;
    StoreStatus status = store.OpenForReading(path);
    if (status.Ok())
        status = store.Read(summary);
    if (!status.Ok()) {
        error = ProgressText(QT_TRANSLATE_NOOP("Progress", "cannot read the record %1: %2"))
                    .arg(path, ReadTroubleText(status));
        return false;
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        error = ProgressText(QT_TRANSLATE_NOOP("Progress", "cannot write %1: %2"))
                    .arg(output, file.errorString());
        return false;
    }
    if (suffix == QLatin1String("csv"))
        WriteProgressCsv(file, summary);
    else
        WriteProgressPdf(file, summary);
    if (!file.commit()) {
        error = ProgressText(QT_TRANSLATE_NOOP("Progress", "cannot write %1: %2"))
                    .arg(output, file.errorString());
        return false;
    }
    return true;
}

} // namespace quorvale
