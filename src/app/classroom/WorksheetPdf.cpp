#include "WorksheetPdf.h"

#include "LevelNames.h"
#include "OpText.h"
#include "PdfPages.h"
#include "TranslationContext.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace quorvale {

namespace {

// Lengths in points (1/72 inch): the pages run at 72 dots per inch.
constexpr double FooterHeight = 18.0;
constexpr PageGeometry SheetPage{72, 15.0, FooterHeight};
constexpr double BoxGap = 10.0;
// A problem: its title with the equation's blanks beside it, the four
// groups, and room for working below them.
constexpr double TitleHeight = 22.0;
constexpr double LetterRow = 11.0;
constexpr double NumberRow = 19.0;
constexpr double BoxPad = 3.0;
constexpr double GroupRowGap = 2.0; // between a group's A B row and its C D row
constexpr double BoxHeight = 2 * BoxPad + 2 * (LetterRow + NumberRow) + GroupRowGap;
constexpr double WorkingRoom = 32.0;
constexpr double ProblemHeight = TitleHeight + BoxHeight + WorkingRoom;
constexpr double EquationStart = 96.0; // where the blanks begin beside the title
constexpr double KeyHeadHeight = 60.0;
constexpr double KeyRow = 15.0;

// The header, top to bottom: the title with the score box, the name, class
// and date blanks (shares of the width), the settings, the sheet code, the
// task, the worked example, a rule.
constexpr double TitleLine = 26.0;
constexpr double TitleAdvance = 34.0;
constexpr double ScoreBoxWidth = 150.0;
constexpr double ScoreBoxHeight = 30.0;
constexpr double BlankBaseline = 14.0;
constexpr double BlankRowAdvance = 26.0;
constexpr double NameShare = 0.44;
constexpr double ClassStart = 0.48;
constexpr double ClassShare = 0.2;
constexpr double DateStart = 0.72;
constexpr double DateShare = 0.28;
constexpr double HeaderLineHeight = 14.0;
constexpr double HeaderLineAdvance = 15.0;
constexpr double CodeLineAdvance = 19.0;
constexpr double ExampleHeight = 86.0;
constexpr double HeaderRuleGap = 6.0;
constexpr double HeaderHeight = TitleAdvance + BlankRowAdvance + 3 * HeaderLineAdvance +
                                CodeLineAdvance + ExampleHeight + 2 * HeaderRuleGap;
// A line too wide for its room shrinks in steps down to the least size.
constexpr double HeaderLinePoints = 9.5;
constexpr double LeastPoints = 5.0;
constexpr double ShrinkStep = 0.5;

// The worked example: a smaller copy of a problem, solved.
constexpr double ExampleTitle = 14.0;
constexpr double ExampleBoxHeight = 40.0;
constexpr double ExampleShare = 0.62; // of the width, for its four groups
constexpr double ExamplePad = 6.0;

// The answer key: its head, then columns for the number, the equation in
// letters and the four groups' lines.
constexpr double KeyTitleLine = 24.0;
constexpr double KeyNoteLine = 14.0;
constexpr double KeyNumberWidth = 34.0;
constexpr double KeyNumberGap = 6.0;
constexpr double KeyEquationWidth = 80.0;

// Lines to write on: the rule under a label, and the equation's blanks.
constexpr double RuleWidth = 0.8;
constexpr double LabelGap = 6.0;
constexpr double BlankBelowBaseline = 2.0;
constexpr double EquationBlank = 30.0;
constexpr double EquationSpace = 5.0;
constexpr double PanelRadius = 4.0;
constexpr double FooterPad = 4.0;

// Type sizes in points.
constexpr double TitlePoints = 18;
constexpr double BlankLabelPoints = 11;
constexpr double ProblemPoints = 12; // the problem's title and its equation line
constexpr double LetterPoints = 9;
constexpr double NumberPoints = 15;
constexpr double CodePoints = 12;
constexpr double ExampleLetterPoints = 7;
constexpr double ExampleNumberPoints = 10;
constexpr double WorkingPoints = 7;
constexpr double KeyTitlePoints = 16;
constexpr double KeyPoints = 9;
constexpr double FooterPoints = 8;

// The on-screen panel colour, lightened so that a printer spends little ink.
const QColor PanelTint(250, 236, 245);
const QColor Rule(150, 150, 150);
const QColor Faint(205, 205, 205);
// The example's answer, written in as a teacher's pen would.
const QColor Written(20, 60, 170);
// Every other key line, for the eye to follow a row across.
const QColor KeyStripe(240, 240, 240);

constexpr TranslationContext Tr{"Worksheet"};

// Room for problems on a page below its header (the first page) or not.
int ProblemsPerPage(const QPageSize& paper, bool withHeader) {
    const double room = PageBody(paper, SheetPage).height() - (withHeader ? HeaderHeight : 0.0);
    return std::max(1, static_cast<int>(room / ProblemHeight));
}

int KeyRowsPerPage(const QPageSize& paper) {
    const double room = PageBody(paper, SheetPage).height() - KeyHeadHeight;
    return std::max(1, static_cast<int>(room / KeyRow));
}

QString OperationsText(const OpSet& ops) {
    QStringList names;
    for (OpChar op : OpChars)
        if (ops.Contains(op))
            names << OpText(op);
    return names.join(QLatin1Char(' '));
}

// The words of the Options dialog, so that a setting has one name.
QString SettingsLine(const WorksheetContent& content) {
    auto named = [](const char* optionsWord, const QString& value) {
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "%1: %2"))
            .arg(QCoreApplication::translate("TForm2", optionsWord), value);
    };
    QStringList parts{named("Allowed Operations", OperationsText(content.Used.OpsAllowed)),
                      named("Max Value", QString::number(content.Used.MaxVal))};
    if (content.Level)
        parts << Tr(QT_TRANSLATE_NOOP("Worksheet", "Level: %1")).arg(LevelName(*content.Level));
    parts << Tr(QT_TRANSLATE_NOOP("Worksheet", "Problems: %1")).arg(content.Problems.size());
    return parts.join(QStringLiteral("    "));
}

QString CodeText(const WorksheetContent& content) {
    return QString::fromStdString(content.Code);
}

class SheetPainter {
  public:
    SheetPainter(PdfPages& pages, const WorksheetContent& content)
        : pages_(pages), p_(pages.Painter()), content_(content), area_(pages.Body()) {}

    void Header() {
        const double w = area_.width();
        p_.setFont(PdfFont(TitlePoints, true));
        p_.drawText(QRectF(0, 0, w - ScoreBoxWidth, TitleLine), Qt::AlignLeft | Qt::AlignVCenter,
                    Tr(QT_TRANSLATE_NOOP("Worksheet", "Quorvale worksheet")));
        ScoreBox(QRectF(w - ScoreBoxWidth, 0, ScoreBoxWidth, ScoreBoxHeight));
        double y = TitleAdvance;
        p_.setFont(PdfFont(BlankLabelPoints));
        WriteBlank(QPointF(0, y + BlankBaseline), Tr(QT_TRANSLATE_NOOP("Worksheet", "Name:")),
                   w * NameShare);
        WriteBlank(QPointF(w * ClassStart, y + BlankBaseline),
                   Tr(QT_TRANSLATE_NOOP("Worksheet", "Class:")), w * ClassShare);
        WriteBlank(QPointF(w * DateStart, y + BlankBaseline),
                   Tr(QT_TRANSLATE_NOOP("Worksheet", "Date:")), w * DateShare);
        y += BlankRowAdvance;
        FittedLine(QRectF(0, y, w, HeaderLineHeight), SettingsLine(content_), HeaderLinePoints);
        y += HeaderLineAdvance;
        if (!content_.Code.empty()) {
            FittedLine(QRectF(0, y, w, CodeLineAdvance),
                       Tr(QT_TRANSLATE_NOOP("Worksheet", "Sheet code: %1")).arg(CodeText(content_)),
                       CodePoints, true);
            y += CodeLineAdvance;
            FittedLine(QRectF(0, y, w, HeaderLineHeight),
                       Tr(QT_TRANSLATE_NOOP("Worksheet",
                                            "To check your work: in Quorvale, right-click and "
                                            "choose \"Sheet code...\" (or press Ctrl+K), then "
                                            "type the code.")),
                       HeaderLinePoints);
        } else {
            y += CodeLineAdvance;
        }
        y += HeaderLineAdvance;
        FittedLine(QRectF(0, y, w, HeaderLineHeight),
                   Tr(QT_TRANSLATE_NOOP("Worksheet",
                                        "Find one equation (N1 op1 N2) op2 N3 = N4 that holds "
                                        "in all four groups, and write it in letters.")),
                   HeaderLinePoints);
        y += HeaderLineAdvance + HeaderRuleGap;
        Example(QRectF(0, y, w, ExampleHeight));
        y += ExampleHeight + HeaderRuleGap;
        p_.setPen(QPen(Rule, RuleWidth));
        p_.drawLine(QPointF(0, y - HeaderRuleGap / 2), QPointF(w, y - HeaderRuleGap / 2));
        p_.setPen(Qt::black);
    }

    void Problem(double y, int index) {
        const WorksheetProblem& problem = content_.Problems[static_cast<std::size_t>(index)];
        p_.setFont(PdfFont(ProblemPoints, true));
        p_.drawText(QRectF(0, y, EquationStart, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                    Tr(QT_TRANSLATE_NOOP("Worksheet", "Problem %1")).arg(index + 1));
        EquationBlanks(QPointF(EquationStart, y + TitleHeight - 6), {});
        y += TitleHeight;
        Groups(QRectF(0, y, area_.width(), BoxHeight), problem.Shown, LetterPoints, NumberPoints);
        y += BoxHeight;
        // Room for working: a label and two faint lines to write on.
        p_.setFont(PdfFont(WorkingPoints));
        p_.setPen(Rule);
        p_.drawText(QRectF(0, y + 2, area_.width(), 10), Qt::AlignLeft | Qt::AlignTop,
                    Tr(QT_TRANSLATE_NOOP("Worksheet", "Working:")));
        p_.setPen(QPen(Faint, RuleWidth, Qt::DotLine));
        for (double line : {y + 14, y + WorkingRoom - 6})
            p_.drawLine(QPointF(0, line), QPointF(area_.width(), line));
        p_.setPen(Qt::black);
    }

    void KeyHead(bool firstPage) {
        const double w = area_.width();
        p_.setFont(PdfFont(KeyTitlePoints, true));
        p_.drawText(QRectF(0, 0, w, KeyTitleLine), Qt::AlignLeft | Qt::AlignVCenter,
                    firstPage ? Tr(QT_TRANSLATE_NOOP("Worksheet", "Answer key"))
                              : Tr(QT_TRANSLATE_NOOP("Worksheet", "Answer key (continued)")));
        // The code alone, as on the pupil's pages: it holds the seed, and a
        // seed typed where the code goes could be taken for another sheet's
        // code. The seed stands in only where the settings make no code.
        const QString about =
            content_.Code.empty()
                ? Tr(QT_TRANSLATE_NOOP("Worksheet", "Seed: %1")).arg(content_.Seed)
                : Tr(QT_TRANSLATE_NOOP("Worksheet", "Sheet code: %1")).arg(CodeText(content_));
        FittedLine(QRectF(0, KeyTitleLine, w, KeyNoteLine), about, KeyPoints);
        FittedLine(QRectF(0, KeyTitleLine + KeyNoteLine, w, KeyNoteLine),
                   Tr(QT_TRANSLATE_NOOP("Worksheet",
                                        "One equation for each problem, with every step a whole "
                                        "number up to the Max Value where one exists; other "
                                        "equations may hold as well.")),
                   KeyPoints);
    }

    void KeyLine(double y, int index) {
        const KeyLines key = KeyFor(content_.Problems[static_cast<std::size_t>(index)]);
        const double w = area_.width();
        if (index % 2 == 1)
            p_.fillRect(QRectF(0, y, w, KeyRow), KeyStripe);
        p_.setFont(PdfFont(KeyPoints, true));
        const double numberWidth = KeyNumberWidth, equationWidth = KeyEquationWidth;
        p_.drawText(QRectF(0, y, numberWidth - KeyNumberGap, KeyRow),
                    Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1.").arg(index + 1));
        p_.drawText(QRectF(numberWidth, y, equationWidth, KeyRow), Qt::AlignLeft | Qt::AlignVCenter,
                    FromCp1252(key.Equation));
        p_.setFont(PdfFont(KeyPoints));
        const double groupWidth = (w - numberWidth - equationWidth) / 4;
        for (std::size_t g = 0; g < 4; ++g)
            p_.drawText(QRectF(numberWidth + equationWidth + static_cast<double>(g) * groupWidth, y,
                               groupWidth, KeyRow),
                        Qt::AlignLeft | Qt::AlignVCenter, FromCp1252(key.Groups[g]));
    }

    // The pupil's pages and the key's are numbered apart.
    void Footer(int pageCount, bool key) {
        const QString code =
            content_.Code.empty() ? QString::number(content_.Seed) : CodeText(content_);
        const QString text =
            key ? Tr(QT_TRANSLATE_NOOP("Worksheet", "Answer key, sheet code %1, page %2 of %3"))
                : Tr(QT_TRANSLATE_NOOP("Worksheet",
                                       "Quorvale worksheet, sheet code %1, page %2 of %3"));
        p_.setPen(Qt::darkGray);
        FittedLine(pages_.FooterBand().adjusted(0, FooterPad, 0, 0),
                   text.arg(code).arg(pages_.Page()).arg(pageCount), FooterPoints, false,
                   Qt::AlignHCenter | Qt::AlignBottom);
        p_.setPen(Qt::black);
    }

  private:
    // One line, smaller where a long code or a translation would run past
    // its room.
    void FittedLine(const QRectF& rect, const QString& text, double points, bool bold = false,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        while (points > LeastPoints &&
               QFontMetricsF(PdfFont(points, bold), p_.device()).horizontalAdvance(text) >
                   rect.width())
            points -= ShrinkStep;
        p_.setFont(PdfFont(points, bold));
        p_.drawText(rect, static_cast<int>(align.toInt()), text);
    }

    void ScoreBox(const QRectF& box) {
        p_.setPen(QPen(Qt::black, RuleWidth));
        p_.drawRoundedRect(box, PanelRadius, PanelRadius);
        const QString text =
            Tr(QT_TRANSLATE_NOOP("Worksheet", "Score: ______ of %1")).arg(content_.Problems.size());
        FittedLine(box.adjusted(ExamplePad, 0, -ExamplePad, 0), text, BlankLabelPoints, false,
                   Qt::AlignCenter);
    }

    // A label followed by a line to write on, up to width in all.
    void WriteBlank(QPointF baseline, const QString& label, double width) {
        p_.drawText(baseline, label);
        const double start = baseline.x() +
                             QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(label) +
                             LabelGap;
        p_.setPen(QPen(Rule, RuleWidth));
        p_.drawLine(QPointF(start, baseline.y() + BlankBelowBaseline),
                    QPointF(baseline.x() + width, baseline.y() + BlankBelowBaseline));
        p_.setPen(Qt::black);
    }

    // A small problem solved: its groups, the equation written in, and each
    // group's line worked out.
    void Example(const QRectF& area) {
        const WorksheetProblem& example = content_.Example;
        p_.setFont(PdfFont(BlankLabelPoints, true));
        p_.drawText(QRectF(area.left(), area.top(), area.width(), ExampleTitle),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    Tr(QT_TRANSLATE_NOOP("Worksheet", "Example, solved:")));
        const double top = area.top() + ExampleTitle + 2;
        Groups(QRectF(area.left(), top, area.width() * ExampleShare, ExampleBoxHeight),
               example.Shown, ExampleLetterPoints, ExampleNumberPoints);
        const KeyLines key = KeyFor(example);
        p_.setFont(PdfFont(KeyPoints));
        const double x = area.left() + area.width() * ExampleShare + BoxGap;
        for (std::size_t g = 0; g < 4; ++g)
            p_.drawText(QRectF(x, top + static_cast<double>(g) * 10, area.right() - x, 10),
                        Qt::AlignLeft | Qt::AlignVCenter, FromCp1252(key.Groups[g]));
        QString letters;
        for (char c : key.Equation)
            if (c != ' ' && c != '(' && c != ')' && c != '=')
                letters += FromCp1252(std::string(1, c));
        EquationBlanks(QPointF(area.left(), top + ExampleBoxHeight + 20), letters);
    }

    // The four groups side by side, each as its panel shows it: A and B
    // above, C and D below, each letter over its number.
    void Groups(const QRectF& row, const ProblemValues& shown, double letterPoints,
                double numberPoints) {
        const double boxWidth = (row.width() - 3 * BoxGap) / 4;
        const double letterRow = row.height() * LetterRow / BoxHeight;
        const double numberRow = row.height() * NumberRow / BoxHeight;
        const double pad = row.height() * BoxPad / BoxHeight;
        const double gap = row.height() * GroupRowGap / BoxHeight;
        for (std::size_t g = 0; g < 4; ++g) {
            const QRectF box(row.left() + static_cast<double>(g) * (boxWidth + BoxGap), row.top(),
                             boxWidth, row.height());
            p_.setPen(QPen(Rule, RuleWidth));
            p_.setBrush(PanelTint);
            p_.drawRoundedRect(box, PanelRadius, PanelRadius);
            p_.setBrush(Qt::NoBrush);
            p_.setPen(Qt::black);
            const double half = box.width() / 2;
            for (int k = 0; k < 4; ++k) {
                const double x = box.left() + (k % 2) * half;
                const double y = box.top() + pad + (k / 2) * (letterRow + numberRow + gap);
                p_.setFont(PdfFont(letterPoints, true));
                p_.drawText(QRectF(x, y, half, letterRow), Qt::AlignHCenter | Qt::AlignVCenter,
                            QString(QChar(u'A' + k)));
                p_.setFont(PdfFont(numberPoints));
                p_.drawText(QRectF(x, y + letterRow, half, numberRow),
                            Qt::AlignHCenter | Qt::AlignVCenter,
                            QString::number(shown[g][static_cast<std::size_t>(k)]));
            }
        }
    }

    // Equation: ( __ __ __ ) __ __ = __ : room for the two letters, the
    // operations and the answer's letter; written holds them filled in.
    void EquationBlanks(QPointF at, const QString& written) {
        p_.setFont(PdfFont(ProblemPoints));
        const QFontMetricsF m(p_.font(), p_.device());
        const double baseline = at.y();
        double x = at.x();
        int blank = 0;
        auto text = [&](const QString& t) {
            p_.drawText(QPointF(x, baseline), t);
            x += m.horizontalAdvance(t) + EquationSpace;
        };
        auto line = [&] {
            p_.setPen(QPen(Rule, RuleWidth));
            p_.drawLine(QPointF(x, baseline + BlankBelowBaseline),
                        QPointF(x + EquationBlank, baseline + BlankBelowBaseline));
            if (blank < written.size()) {
                p_.setPen(Written);
                p_.drawText(QRectF(x, baseline - m.ascent(), EquationBlank, m.height()),
                            Qt::AlignHCenter | Qt::AlignTop, written.mid(blank, 1));
            }
            p_.setPen(Qt::black);
            ++blank;
            x += EquationBlank + EquationSpace;
        };
        text(Tr(QT_TRANSLATE_NOOP("Worksheet", "Equation:")));
        x += EquationSpace;
        text(QStringLiteral("("));
        line();
        line();
        line();
        text(QStringLiteral(")"));
        line();
        line();
        text(QStringLiteral("="));
        line();
    }

    PdfPages& pages_;
    QPainter& p_;
    const WorksheetContent& content_;
    QSizeF area_; // above the footer
};

void NewPage(PdfPages& pages) {
    if (!pages.NewPage())
        throw OutputFileError(
            Tr(QT_TRANSLATE_NOOP("Worksheet", "cannot start a new page")).toStdString());
}

// One PDF on an opened file, painted by paint(pages, sheet).
template <typename Paint>
void WritePdf(OutputFile& file, const QPageSize& paper, const WorksheetContent& content,
              Paint&& paint) {
    PdfPages pages(file.Device(), paper, SheetPage,
                   Tr(QT_TRANSLATE_NOOP("Worksheet", "Quorvale worksheet")));
    if (!pages.Started())
        file.Fail(Tr(QT_TRANSLATE_NOOP("Worksheet", "the PDF writer did not start")));
    SheetPainter sheet(pages, content);
    paint(pages, sheet);
    if (!pages.Finish())
        file.Fail(Tr(QT_TRANSLATE_NOOP("Worksheet", "the PDF writer failed")));
}

// One print job, painted by paint(pages, sheet); false when the printer fails.
template <typename Paint>
bool PrintJob(QPagedPaintDevice& printer, const WorksheetContent& content, Paint&& paint) {
    PdfPages pages(printer, SheetPage);
    if (!pages.Started())
        return false;
    SheetPainter sheet(pages, content);
    paint(pages, sheet);
    return pages.Finish();
}

void PupilPages(PdfPages& pages, SheetPainter& sheet, const std::vector<int>& counts) {
    pages.NumberFromOne();
    int index = 0;
    for (std::size_t page = 0; page < counts.size(); ++page) {
        NewPage(pages);
        if (page == 0) {
            pages.Take(HeaderHeight); // at the top of the first page
            sheet.Header();
        }
        for (int i = 0; i < counts[page]; ++i, ++index)
            sheet.Problem(pages.Take(ProblemHeight), index);
        sheet.Footer(static_cast<int>(counts.size()), false);
    }
}

void KeyPages(PdfPages& pages, SheetPainter& sheet, int count, int keyRows) {
    pages.NumberFromOne();
    const int pageCount = (count + keyRows - 1) / keyRows;
    for (int start = 0; start < count; start += keyRows) {
        NewPage(pages);
        pages.Take(KeyHeadHeight); // at the top of each page
        sheet.KeyHead(start == 0);
        for (int index = start; index < std::min(count, start + keyRows); ++index)
            sheet.KeyLine(pages.Take(KeyRow), index);
        sheet.Footer(pageCount, true);
    }
}

} // namespace

std::vector<int> ProblemsOnPages(const QPageSize& paper, int problemCount) {
    const int firstRoom = ProblemsPerPage(paper, true);
    const int room = ProblemsPerPage(paper, false);
    int pages = 1;
    while (firstRoom + (pages - 1) * room < problemCount)
        ++pages;
    // As even as the pages allow: each takes its share of what is left.
    std::vector<int> counts;
    int left = problemCount;
    for (int page = 0; page < pages; ++page) {
        const int share = (left + (pages - page) - 1) / (pages - page);
        counts.push_back(std::min(page == 0 ? firstRoom : room, share));
        left -= counts.back();
    }
    return counts;
}

void WriteWorksheetPdf(OutputFile& file, OutputFile* keyFile, const WorksheetContent& content,
                       const QPageSize& paper) {
    const int count = static_cast<int>(content.Problems.size());
    const auto counts = ProblemsOnPages(paper, count);
    const int keyRows = KeyRowsPerPage(paper);
    WritePdf(file, paper, content, [&](PdfPages& pages, SheetPainter& sheet) {
        PupilPages(pages, sheet, counts);
        if (!keyFile)
            KeyPages(pages, sheet, count, keyRows);
    });
    if (!keyFile) {
        file.Commit();
        return;
    }
    WritePdf(*keyFile, paper, content,
             [&](PdfPages& pages, SheetPainter& sheet) { KeyPages(pages, sheet, count, keyRows); });
    CommitBoth(file, *keyFile);
}

bool PrintWorksheet(QPagedPaintDevice& printer, const WorksheetContent& content, bool keyApart) {
    const QPageSize paper = printer.pageLayout().pageSize();
    const int count = static_cast<int>(content.Problems.size());
    const auto counts = ProblemsOnPages(paper, count);
    const int keyRows = KeyRowsPerPage(paper);
    const bool printed = PrintJob(printer, content, [&](PdfPages& pages, SheetPainter& sheet) {
        PupilPages(pages, sheet, counts);
        if (!keyApart)
            KeyPages(pages, sheet, count, keyRows);
    });
    if (!printed || !keyApart)
        return printed;
    return PrintJob(printer, content, [&](PdfPages& pages, SheetPainter& sheet) {
        KeyPages(pages, sheet, count, keyRows);
    });
}

} // namespace quorvale
