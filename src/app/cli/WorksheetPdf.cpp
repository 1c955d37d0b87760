/*
 * Lays out a sheet of problems and its answer key as one PDF. Fixed heights in points decide how
 * many problems or key rows fit a page, and the split is worked out before drawing because each
 * footer prints the total page count. One loop then draws the problem pages and a second the key
 * pages, through a painter class that takes its positions from the loops and never starts a page
 * itself. The file is committed after painter and writer are gone.
 */
#include "WorksheetPdf.h"

#include "OpText.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>

namespace quorvale {

namespace {

// Page geometry in points (1/72 inch); the writer runs at 72 dots per inch
// so that one device unit is one point.
constexpr int Resolution = 72;
constexpr double MarginMm = 15.0;
constexpr double FooterHeight = 18.0;
// Header() uses 122 of these points: 32 for the title, 26 for the blanks, four lines of 15 and a
// gap of 4 before the rule. A fifth line would put the rule at 137, inside the first problem.
constexpr double HeaderHeight = 132.0;
constexpr double TitleHeight = 20.0;
constexpr double BoxGap = 10.0;
constexpr double LetterRow = 12.0;
constexpr double NumberRow = 22.0;
constexpr double BoxPad = 5.0;
constexpr double GroupRowGap = 4.0; // between a group's A B row and its C D row
// 10 of padding, two rows of 12 + 22 and a gap of 4 make 82 points. Group() places its text by the
// same constants, so box and contents change together.
constexpr double BoxHeight = 2 * BoxPad + 2 * (LetterRow + NumberRow) + GroupRowGap;
constexpr double WriteRow = 26.0;
constexpr double ProblemGap = 8.0;
// 20 + 82 + 26 + 8 = 136 points, the step from one problem to the next.
constexpr double ProblemHeight = TitleHeight + BoxHeight + WriteRow + ProblemGap;
constexpr double KeyHeadHeight = 46.0;
constexpr double KeyRow = 15.0;

// The header, top to bottom: the title, the name and date blanks (shares of
// the width), the lines of settings and instructions, a rule.
constexpr double TitleLine = 26.0;
constexpr double TitleAdvance = 32.0;
constexpr double BlankBaseline = 14.0;
constexpr double BlankRowAdvance = 26.0;
constexpr double NameShare = 0.62;
constexpr double DateStart = 0.66;
constexpr double DateShare = 0.34;
constexpr double HeaderLineHeight = 14.0;
constexpr double HeaderLineAdvance = 15.0;
constexpr double HeaderRuleGap = 4.0;
// A header line too wide for the page shrinks in steps down to the least size.
constexpr double HeaderLinePoints = 9.5;
constexpr double LeastHeaderLinePoints = 6.0;
constexpr double HeaderShrinkStep = 0.5;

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
constexpr double EquationBlank = 34.0;
constexpr double EquationSpace = 6.0;
constexpr double EquationAboveRowEnd = 8.0;
constexpr double PanelRadius = 4.0;
constexpr double FooterPad = 4.0;

// Type sizes in points.
constexpr double TitlePoints = 18;
constexpr double BlankLabelPoints = 11;
constexpr double ProblemPoints = 12; // the problem's title and its equation line
constexpr double LetterPoints = 9;
constexpr double NumberPoints = 15;
constexpr double KeyTitlePoints = 16;
constexpr double KeyPoints = 9;
constexpr double FooterPoints = 8;

// The on-screen panel colour, lightened so that a printer spends little ink.
const QColor PanelTint(250, 236, 245);
const QColor Rule(150, 150, 150);
// Every other key line, for the eye to follow a row across.
const QColor KeyStripe(240, 240, 240);

QPageLayout LayoutFor(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

// The size inside the margins in the painter's units, about 510 by 757 for A4. The position is
// dropped because the painter's origin is already the corner of that area.
QSizeF Area(const QPageSize& paper) {
    return LayoutFor(paper).paintRectPixels(Resolution).size();
}

// Room for problems on a page below its header (the first page) or not.
int ProblemsPerPage(const QPageSize& paper, bool withHeader) {
    const double room = Area(paper).height() - FooterHeight - (withHeader ? HeaderHeight : 0.0);
    // A4 leaves about 757 - 18 - 132 = 607 points on the first page, room for 4 problems, and 739
    // on later ones, room for 5. The minimum of 1 keeps ProblemPages from looping forever on very
    // small paper.
    return std::max(1, static_cast<int>(room / ProblemHeight));
}

// How the problems fall on pages: the indices into Problems on each page.
// A problem is never split across two pages.
std::vector<std::vector<int>> ProblemPages(const QPageSize& paper, int problemCount) {
    std::vector<std::vector<int>> pages;
    int next = 0;
    while (next < problemCount) {
        // pages is empty just for the first page, the one that gives up room to the header; the
        // drawing loop makes the same choice with page == 0. Ten problems on A4 split into 4, 5
        // and 1.
        const int room = ProblemsPerPage(paper, pages.empty());
        std::vector<int> page;
        for (int i = 0; i < room && next < problemCount; ++i)
            page.push_back(next++);
        pages.push_back(page);
    }
    return pages;
}

int KeyRowsPerPage(const QPageSize& paper) {
    const double room = Area(paper).height() - FooterHeight - KeyHeadHeight;
    // About 693 / 15 gives 46 rows on A4. The result is later a divisor and a loop step, so it
    // must not be 0.
    return std::max(1, static_cast<int>(room / KeyRow));
}

QFont Font(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QString OperationsText(const OpSet& ops) {
    QStringList names;
    for (OpChar op : OpChars)
        if (ops.Contains(op))
            names << OpText(op);
    return names.join(QLatin1Char(' '));
}

// Draws each part at the y it is given and keeps no position between calls. It holds references,
// so the painter and the content must outlive it. Methods that change the pen set it back to
// black, because text is drawn with the pen and the next method relies on that.
class SheetPainter {
  public:
    SheetPainter(QPainter& p, const WorksheetContent& content, QSizeF area, int pageCount)
        : p_(p), content_(content), area_(area), pageCount_(pageCount) {}

    void Header(double y) {
        const double w = area_.width();
        p_.setFont(Font(TitlePoints, true));
        p_.drawText(QRectF(0, y, w, TitleLine), Qt::AlignLeft | Qt::AlignVCenter,
                    QCoreApplication::translate("Worksheet", "Quorvale worksheet"));
        y += TitleAdvance;
        p_.setFont(Font(BlankLabelPoints));
        WriteBlank(QPointF(0, y + BlankBaseline), QCoreApplication::translate("Worksheet", "Name:"),
                   w * NameShare);
        WriteBlank(QPointF(w * DateStart, y + BlankBaseline),
                   QCoreApplication::translate("Worksheet", "Date:"), w * DateShare);
        y += BlankRowAdvance;
        const QString settings =
            QCoreApplication::translate("Worksheet",
                                        "Operations: %1    Largest value: %2    Problems: %3")
                .arg(OperationsText(content_.Used.OpsAllowed))
                .arg(content_.Used.MaxVal)
                .arg(content_.Problems.size());
        const QString lines[] = {
            settings,
            QCoreApplication::translate("Worksheet", "Seed: %1").arg(content_.Seed),
            QCoreApplication::translate("Worksheet", "To play these problems in this order, set "
                                                     "these options and start: Quorvale --seed %1")
                .arg(content_.Seed),
            QCoreApplication::translate("Worksheet",
                                        "Find one equation (N1 op1 N2) op2 N3 = N4 that holds in "
                                        "all four groups, and write it in letters."),
        };
        for (const QString& line : lines) {
            HeaderLine(QRectF(0, y, w, HeaderLineHeight), line);
            y += HeaderLineAdvance;
        }
        y += HeaderRuleGap;
        p_.setPen(QPen(Rule, RuleWidth));
        p_.drawLine(QPointF(0, y), QPointF(w, y));
        p_.setPen(Qt::black);
    }

    // index counts from 0 through the whole sheet, not the page, and is printed as index + 1, the
    // number KeyLine gives the same problem.
    void Problem(double y, int index) {
        const WorksheetProblem& problem = content_.Problems[static_cast<std::size_t>(index)];
        p_.setFont(Font(ProblemPoints, true));
        p_.drawText(QRectF(0, y, area_.width(), TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                    QCoreApplication::translate("Worksheet", "Problem %1").arg(index + 1));
        y += TitleHeight;
        // Four boxes and three gaps fill the width: on A4 about (510 - 30) / 4 = 120 points a box.
        const double boxWidth = (area_.width() - 3 * BoxGap) / 4;
        for (int g = 0; g < 4; ++g)
            Group(QRectF(g * (boxWidth + BoxGap), y, boxWidth, BoxHeight),
                  problem.Shown[static_cast<std::size_t>(g)]);
        y += BoxHeight;
        EquationBlanks(y + WriteRow - EquationAboveRowEnd);
    }

    void KeyHead(double y, bool firstPage) {
        p_.setFont(Font(KeyTitlePoints, true));
        p_.drawText(QRectF(0, y, area_.width(), KeyTitleLine), Qt::AlignLeft | Qt::AlignVCenter,
                    firstPage ? QCoreApplication::translate("Worksheet", "Answer key")
                              : QCoreApplication::translate("Worksheet", "Answer key (continued)"));
        p_.setFont(Font(KeyPoints));
        p_.drawText(QRectF(0, y + KeyTitleLine, area_.width(), KeyNoteLine),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QCoreApplication::translate(
                        "Worksheet",
                        "The first equation the solution search finds; other equations may "
                        "hold as well."));
    }

    void KeyLine(double y, int index) {
        const KeyLines key = KeyFor(content_.Problems[static_cast<std::size_t>(index)]);
        const double w = area_.width();
        // Follows the sheet's numbering, so even printed numbers are shaded. The stripe is painted
        // before the text, which it would otherwise cover.
        if (index % 2 == 1)
            p_.fillRect(QRectF(0, y, w, KeyRow), KeyStripe);
        p_.setFont(Font(KeyPoints, true));
        const double numberWidth = KeyNumberWidth, equationWidth = KeyEquationWidth;
        p_.drawText(QRectF(0, y, numberWidth - KeyNumberGap, KeyRow),
                    Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1.").arg(index + 1));
        p_.drawText(QRectF(numberWidth, y, equationWidth, KeyRow), Qt::AlignLeft | Qt::AlignVCenter,
                    FromCp1252(key.Equation));
        p_.setFont(Font(KeyPoints));
        // The groups share what the first two columns leave, about (510 - 34 - 80) / 4 = 99 points
        // each on A4.
        const double groupWidth = (w - numberWidth - equationWidth) / 4;
        for (std::size_t g = 0; g < 4; ++g)
            p_.drawText(QRectF(numberWidth + equationWidth + static_cast<double>(g) * groupWidth, y,
                               groupWidth, KeyRow),
                        Qt::AlignLeft | Qt::AlignVCenter, FromCp1252(key.Groups[g]));
    }

    // Keeps to the bottom strip of FooterHeight that the page-filling sums leave free.
    void Footer(int page) {
        p_.setFont(Font(FooterPoints));
        p_.setPen(Qt::darkGray);
        p_.drawText(
            QRectF(0, area_.height() - FooterHeight + FooterPad, area_.width(),
                   FooterHeight - FooterPad),
            Qt::AlignHCenter | Qt::AlignBottom,
            QCoreApplication::translate("Worksheet", "Quorvale worksheet, seed %1, page %2 of %3")
                .arg(content_.Seed)
                .arg(page)
                .arg(pageCount_));
        p_.setPen(Qt::black);
    }

  private:
    // One line of the header, smaller where a long seed or a translation
    // would run past the margin.
    void HeaderLine(const QRectF& rect, const QString& text) {
        // Goes from 9.5 down to 6.0 in at most seven steps; text still too wide at 6.0 is drawn at
        // that size anyway. The metrics are taken for the PDF device, since widths measured for a
        // screen could differ from those drawn.
        double points = HeaderLinePoints;
        while (points > LeastHeaderLinePoints &&
               QFontMetricsF(Font(points), p_.device()).horizontalAdvance(text) > rect.width())
            points -= HeaderShrinkStep;
        p_.setFont(Font(points));
        p_.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // A label followed by a line to write on, up to width in all.
    void WriteBlank(QPointF baseline, const QString& label, double width) {
        p_.drawText(baseline, label);
        // width counts from the start of the label, so a longer translated label shortens the line
        // and leaves its right end in place. The font measured is the one the caller has set.
        const double start = baseline.x() +
                             QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(label) +
                             LabelGap;
        p_.setPen(QPen(Rule, RuleWidth));
        p_.drawLine(QPointF(start, baseline.y() + BlankBelowBaseline),
                    QPointF(baseline.x() + width, baseline.y() + BlankBelowBaseline));
        p_.setPen(Qt::black);
    }

    // One group as its panel shows it: A and B above, C and D below, each
    // letter over its number.
    void Group(const QRectF& box, const GroupNumbers& numbers) {
        p_.setPen(QPen(Rule, RuleWidth));
        p_.setBrush(PanelTint);
        p_.drawRoundedRect(box, PanelRadius, PanelRadius);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(Qt::black);
        const double half = box.width() / 2;
        // k % 2 picks the column and k / 2 the row. C is k = 2: left column, 5 + 38 = 43 points
        // below the top of the box, its number ending at 77 and leaving the padding of 5.
        for (int k = 0; k < 4; ++k) {
            const double x = box.left() + (k % 2) * half;
            const double y = box.top() + BoxPad + (k / 2) * (LetterRow + NumberRow + GroupRowGap);
            p_.setFont(Font(LetterPoints, true));
            p_.drawText(QRectF(x, y, half, LetterRow), Qt::AlignHCenter | Qt::AlignVCenter,
                        QString(QChar(u'A' + k)));
            p_.setFont(Font(NumberPoints));
            p_.drawText(QRectF(x, y + LetterRow, half, NumberRow),
                        Qt::AlignHCenter | Qt::AlignVCenter,
                        QString::number(numbers[static_cast<std::size_t>(k)]));
        }
    }

    // ( __ __ __ ) __ __ = __ : room for the two letters, the operations
    // and the answer's letter.
    void EquationBlanks(double baseline) {
        p_.setFont(Font(ProblemPoints));
        const QFontMetricsF m(p_.font(), p_.device());
        const double blank = EquationBlank, space = EquationSpace;
        // Shared by both lambdas: each draws at x, then moves it past what it drew plus a space,
        // so the order of the calls below is the order on paper.
        double x = 0;
        auto text = [&](const QString& t) {
            p_.drawText(QPointF(x, baseline), t);
            x += m.horizontalAdvance(t) + space;
        };
        auto line = [&] {
            p_.setPen(QPen(Rule, RuleWidth));
            p_.drawLine(QPointF(x, baseline + BlankBelowBaseline),
                        QPointF(x + blank, baseline + BlankBelowBaseline));
            p_.setPen(Qt::black);
            x += blank + space;
        };
        text(QCoreApplication::translate("Worksheet", "Equation:"));
        x += space;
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

    QPainter& p_;
    const WorksheetContent& content_;
    QSizeF area_;
    int pageCount_;
};

// Beginning the painter already opens the first page, so the first call just clears the flag; a
// newPage there would leave a blank page in front. Both loops share the flag, so the key starts on
// a page of its own after the problems.
void NewPage(QPdfWriter& writer, bool& first) {
    if (!first && !writer.newPage())
        throw WorksheetWriteError(
            QCoreApplication::translate("Worksheet", "cannot start a new page").toStdString());
    first = false;
}

} // namespace

QPageSize LocalePaperSize(const QLocale& locale) {
    // British English measures in imperial units too, but prints on A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                   : QPageSize(QPageSize::A4);
}

void WriteWorksheetPdf(SheetFile& file, const WorksheetContent& content, const QPageSize& paper) {
    auto fail = [&](const QString& reason) { file.Fail(reason); };

    const auto problemPages = ProblemPages(paper, static_cast<int>(content.Problems.size()));
    const int keyRows = KeyRowsPerPage(paper);
    const int count = static_cast<int>(content.Problems.size());
    // Rounded up: at 46 rows a page, 46 problems need (46 + 45) / 46 = 1 page and 47 need 2. With
    // no problems it is 0, and the key loop does not run either.
    const int keyPages = (count + keyRows - 1) / keyRows;
    const int pageCount = static_cast<int>(problemPages.size()) + keyPages;

    {
        // The block ends both objects before Commit, since the PDF's closing parts are written
        // when painting ends. The painter is declared after the writer so that it is destroyed
        // first.
        QPdfWriter writer(&file.Device());
        // Must be the resolution Area() uses, or the computed sizes would not match the painter's
        // units.
        writer.setResolution(Resolution);
        writer.setPageLayout(LayoutFor(paper));
        writer.setTitle(QCoreApplication::translate("Worksheet", "Quorvale worksheet"));
        writer.setCreator(QStringLiteral("Quorvale"));
        QPainter p;
        if (!p.begin(&writer))
            fail(QCoreApplication::translate("Worksheet", "the PDF writer did not start"));
        SheetPainter sheet(p, content, Area(paper), pageCount);
        bool first = true;
        int page = 0;
        for (const auto& onPage : problemPages) {
            NewPage(writer, first);
            double y = 0;
            if (page == 0) {
                sheet.Header(0);
                y = HeaderHeight;
            }
            for (int index : onPage) {
                sheet.Problem(y, index);
                y += ProblemHeight;
            }
            // Raised before printing, so footers count from 1 and run on through the key: ten
            // problems on A4 give pages 1 to 3, and the key is page 4 of 4.
            sheet.Footer(++page);
        }
        for (int start = 0; start < count; start += keyRows) {
            NewPage(writer, first);
            sheet.KeyHead(0, start == 0);
            double y = KeyHeadHeight;
            for (int index = start; index < std::min(count, start + keyRows); ++index) {
                sheet.KeyLine(y, index);
                y += KeyRow;
            }
            sheet.Footer(++page);
        }
        // Ended here rather than by the destructor, which could not report that finishing the
        // document failed.
        if (!p.end())
            fail(QCoreApplication::translate("Worksheet", "the PDF writer failed"));
    }
    file.Commit();
}

} // namespace quorvale
