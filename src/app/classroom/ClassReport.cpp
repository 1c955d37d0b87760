#include "ClassReport.h"

#include "CsvField.h"
#include "FileName.h"
#include "LevelNames.h"
#include "Levels.h"
#include "ProgressReportName.h"
#include "SheetFile.h"
#include "TranslationContext.h"
#include "Translations.h"
#include "UserError.h"
#include "WorksheetPdf.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QStringConverter>
#include <algorithm>
#include <numeric>

namespace quorvale {

namespace {

constexpr int TrendSets = 3;
constexpr double TrendMargin = 5.0; // percent points either way count as the same
constexpr qint64 LargestExport = 64 * 1024 * 1024;

constexpr TranslationContext Tr{"ClassReport"};

// One RFC 4180 line: quoted fields may hold commas and doubled quotes.
bool SplitCsv(const QString& line, QStringList& fields) {
    fields.clear();
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                field += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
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
    return !quoted;
}

// One set's row: its share in percent and its level's key.
bool ReadRow(const QString& line, double& percent, QString& level) {
    QStringList f;
    if (!SplitCsv(line, f) || f.size() != ProgressCsvFields)
        return false;
    bool ok[6] = {};
    const double score = f[1].toDouble(&ok[0]);
    const int problems = f[2].toInt(&ok[1]);
    percent = f[3].toDouble(&ok[2]);
    const int rewarded = f[4].toInt(&ok[3]);
    f[7].toInt(&ok[4]);
    f[8].toInt(&ok[5]);
    const bool when = QDateTime::fromString(f[0], Qt::ISODate).isValid();
    level = f[5];
    return when && std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) &&
           score >= 0 && problems >= 1 && score <= problems && percent >= 0 && percent <= 100 &&
           (rewarded == 0 || rewarded == 1);
}

double Mean(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    return from == to ? 0.0 : std::accumulate(from, to, 0.0) / static_cast<double>(to - from);
}

int TrendOf(const std::vector<double>& percents) {
    if (percents.size() < 2)
        return 0;
    const auto n =
        static_cast<std::ptrdiff_t>(std::min<std::size_t>(TrendSets, percents.size() / 2));
    const double first = Mean(percents.begin(), percents.begin() + n);
    const double last = Mean(percents.end() - n, percents.end());
    return last > first + TrendMargin ? 1 : last < first - TrendMargin ? -1 : 0;
}

} // namespace

bool ReadExport(const QByteArray& text, LearnerLine& learner, std::vector<double>& percents,
                int& damagedLine) {
    damagedLine = 0;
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
    lines.removeLast();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        double percent = 0;
        QString level;
        if (!ReadRow(lines[i], percent, level)) {
            damagedLine = static_cast<int>(i) + 1;
            return false;
        }
        percents.push_back(percent);
        learner.LevelKey = level;
    }
    learner.Sets = static_cast<int>(percents.size());
    learner.AveragePercent = Mean(percents.begin(), percents.end());
    learner.Trend = TrendOf(percents);
    return true;
}

ClassSummary ReadClass(const QString& folder) {
    ClassSummary summary;
    std::vector<double> all;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        const bool readable = info.size() <= LargestExport && file.open(QIODevice::ReadOnly);
        LearnerLine learner;
        learner.Learner = info.completeBaseName();
        std::vector<double> percents;
        int damaged = 0;
        if (!readable || !ReadExport(file.readAll(), learner, percents, damaged)) {
            summary.Skipped.push_back({info.fileName(), damaged > 0, damaged});
            continue;
        }
        all.insert(all.end(), percents.begin(), percents.end());
        summary.Learners.push_back(learner);
    }
    summary.Sets = static_cast<int>(all.size());
    summary.AveragePercent = Mean(all.begin(), all.end());
    return summary;
}

} // namespace quorvale

namespace quorvale {

namespace {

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
    return key.isEmpty() ? QStringLiteral("-") : key;
}

QString SkipReason(const SkippedFile& s) {
    return s.Damaged
               ? Tr(QT_TRANSLATE_NOOP("ClassReport", "damaged at line %1, left out")).arg(s.Line)
               : Tr(QT_TRANSLATE_NOOP("ClassReport", "not a progress export, left out"));
}

// Plain keys and numbers, the same in every language, for spreadsheets.
QByteArray ClassCsv(const ClassSummary& summary) {
    QString out = QStringLiteral("learner,sets,average_percent,trend,level,note\r\n");
    static const char* const trends[] = {"down", "same", "up"};
    for (const LearnerLine& l : summary.Learners)
        out += QStringLiteral("%1,%2,%3,%4,%5,\r\n")
                   .arg(CsvField(l.Learner))
                   .arg(l.Sets)
                   .arg(QString::number(l.AveragePercent, 'f', 1),
                        QLatin1String(trends[l.Trend + 1]), CsvField(l.LevelKey));
    out += QStringLiteral("(class),%1,%2,,,%3 learners\r\n")
               .arg(summary.Sets)
               .arg(QString::number(summary.AveragePercent, 'f', 1))
               .arg(summary.Learners.size());
    for (const SkippedFile& s : summary.Skipped)
        out += QStringLiteral("%1,,,,,%2\r\n")
                   .arg(CsvField(s.Name),
                        s.Damaged ? QStringLiteral("skipped: damaged at line %1").arg(s.Line)
                                  : QStringLiteral("skipped: not an export"));
    return out.toUtf8();
}

class ReportPages {
  public:
    ReportPages(QPdfWriter& writer, QPainter& p) : writer_(writer), p_(p) {}
    void Row(const QStringList& cells, bool bold = false, double points = 10) {
        static const double shares[] = {0.36, 0.12, 0.18, 0.18, 0.16};
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        p_.setFont(f);
        const double h = points * 1.7, w = writer_.width();
        if (y_ + h > writer_.height()) {
            writer_.newPage();
            y_ = 0;
        }
        double x = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const double cw = cells.size() == 1 ? w : shares[i] * w;
            p_.drawText(QRectF(x, y_, cw, h), Qt::AlignLeft | Qt::AlignVCenter,
                        p_.fontMetrics().elidedText(cells[i], Qt::ElideMiddle, int(cw - 4)));
            x += cw;
        }
        y_ += h;
    }
    void Gap() { y_ += 10; }

  private:
    QPdfWriter& writer_;
    QPainter& p_;
    double y_ = 0;
};

void ClassPdf(QIODevice& device, const ClassSummary& summary, const QString& folder) {
    QPdfWriter writer(&device);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(LocalePaperSize(QLocale()), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(Tr(QT_TRANSLATE_NOOP("ClassReport", "Quorvale class report")));
    QPainter p(&writer);
    ReportPages pages(writer, p);
    const QLocale locale;
    pages.Row({Tr(QT_TRANSLATE_NOOP("ClassReport", "Quorvale class report"))}, true, 16);
    pages.Row({Tr(QT_TRANSLATE_NOOP("ClassReport", "Folder: %1")).arg(DisplayFileName(folder))});
    pages.Row({Tr(QT_TRANSLATE_NOOP("ClassReport", "Made on %1"))
                   .arg(locale.toString(QDateTime::currentDateTime(), QLocale::LongFormat))});
    pages.Gap();
    pages.Row({Tr(QT_TRANSLATE_NOOP("ClassReport", "Learner")),
               Tr(QT_TRANSLATE_NOOP("ClassReport", "Sets")),
               Tr(QT_TRANSLATE_NOOP("ClassReport", "Average score")),
               Tr(QT_TRANSLATE_NOOP("ClassReport", "Trend")),
               Tr(QT_TRANSLATE_NOOP("ClassReport", "Level"))},
              true);
    auto percent = [&](double v) { return locale.toString(v, 'f', 1) + QStringLiteral(" %"); };
    for (const LearnerLine& l : summary.Learners)
        pages.Row({l.Learner, QString::number(l.Sets), percent(l.AveragePercent),
                   TrendText(l.Trend), LevelText(l.LevelKey)});
    pages.Row(
        {Tr(QT_TRANSLATE_NOOP("ClassReport", "Class (learners: %1)")).arg(summary.Learners.size()),
         QString::number(summary.Sets), percent(summary.AveragePercent), QString(), QString()},
        true);
    if (summary.Skipped.empty())
        return;
    pages.Gap();
    pages.Row({Tr(QT_TRANSLATE_NOOP("ClassReport", "Files left out:"))}, true);
    for (const SkippedFile& s : summary.Skipped)
        pages.Row({QStringLiteral("%1: %2").arg(DisplayFileName(s.Name), SkipReason(s))});
}

} // namespace

int RunClassReport(const QString& folder, const QString& output, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);
    InstallTranslations();
    if (!QFileInfo(folder).isDir())
        return ReportCommandFailure(
            Tr(QT_TRANSLATE_NOOP("ClassReport", "cannot read the folder %1"))
                .arg(DisplayFileName(folder)));
    // The report may not be one of the files it reads.
    SheetFile file(output);
    try {
        file.Open();
        const ClassSummary summary = ReadClass(folder);
        if (QFileInfo(output).suffix().toLower() == QLatin1String("csv"))
            file.Device().write(ClassCsv(summary));
        else
            ClassPdf(file.Device(), summary, folder);
        file.Commit();
    } catch (const WorksheetWriteError& e) {
        return ReportCommandFailure(QString::fromStdString(e.what()));
    }
    return 0;
}

} // namespace quorvale
