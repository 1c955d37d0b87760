/*
 * Measures, lays out and paints a line chart of set scores for a widget and for a printed page. A
 * look (fonts, colours, measuring device) goes in first; from it come the margins, then the plot
 * and the room of each text, then the painting. PaintScoreChart lays out afresh on each call, so
 * nothing is cached. The layout and the painting share XOf and YOf, which keeps ticks, labels and
 * points in line. The widget holds only a pointer to the caller's sets.
 */
#include "ScoreChart.h"

#include "PdfPages.h"
#include "ProgressFigures.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace quorvale {

namespace {

// The score axis runs a little beyond 0 and 100 %, so that a set with full
// marks or none shows its whole marker.
constexpr double Lowest = -5, Highest = 105;
constexpr std::array<int, 5> ShareTicks{0, 25, 50, 75, 100};
// A marker per set while they can be told apart; a long record is a line.
constexpr int MostMarkers = 200;

QString Title() {
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "Set scores over time"));
}
QString SetAxisName() {
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "Set number"));
}
QString ShareAxisName() {
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "Score (%)"));
}
// Labels are measured and drawn through this one function, so a group separator of the default
// locale, as in 1,200, is counted in their width.
QString Number(int n) {
    return QLocale().toString(n);
}

// The least step of 1, 2 or 5 times a power of ten between set numbers whose
// labels still leave room between them.
int SetStep(int sets, double plotWidth, const QFontMetricsF& fm) {
    // The largest number plus one text height as the gap. With 47 sets, a plot 300 wide and a
    // label of 30, step 2 gives 12.8 and step 5 gives 31.9, so 5 is taken.
    const double label = fm.horizontalAdvance(Number(std::max(sets, 1))) + fm.height();
    for (int power = 1;; power *= 10)
        for (int unit : {1, 2, 5}) {
            const int step = unit * power;
            // The first test ends the search in a plot too narrow for the labels, and returns
            // before the division when sets is 0.
            if (step >= sets || plotWidth * step / sets >= label)
                return step;
        }
}

// Set number n's place across the plot: each set has an equal slot.
double XOf(const QRectF& plot, int sets, double n) {
    // The half centres a set in its slot: with 4 sets across 400, set 1 lies at 50 and set 4 at
    // 350. sets must be at least 1.
    return plot.left() + plot.width() * (n - 0.5) / sets;
}
double YOf(const QRectF& plot, double share) {
    // y grows downwards, so the share is taken off the bottom. In a plot 220 high, 0 % lies 10
    // above the bottom and 50 % lies 110 above it.
    return plot.bottom() - plot.height() * (share - Lowest) / (Highest - Lowest);
}

QFontMetricsF TextMetrics(const ChartLook& look) {
    // The sizes come out in the device's own units, so the area given to the layout must be in
    // those units too.
    return QFontMetricsF(look.Text, look.Device);
}
QFontMetricsF TitleMetrics(const ChartLook& look) {
    return QFontMetricsF(look.Title, look.Device);
}

struct Margins {
    double Left, Top, Right, Bottom, Tick;
};

// The left margin holds, from the outside in, the turned axis name, a tick's gap, the share labels
// and another gap. The bottom one holds a tick mark, a gap, the set labels and the axis name.
// LayoutScoreChart places its texts by these same sums, so the two must change together.
Margins MarginsFor(const ChartLook& look) {
    const QFontMetricsF text = TextMetrics(look), title = TitleMetrics(look);
    const double tick = text.height() / 3;
    const double labels = std::ceil(text.horizontalAdvance(Number(100))) + 1;
    return {text.height() + tick + labels + tick, title.height() * 1.5, text.height(),
            tick + 2 * text.height() + tick, tick};
}

} // namespace

ChartLook ScreenChartLook(const QPalette& palette, const QFont& font) {
    ChartLook look;
    look.Text = font;
    look.Title = font;
    look.Title.setBold(true);
    look.Paper = palette.color(QPalette::Base);
    look.Ink = palette.color(QPalette::Text);
    // Lightness runs from 0 to 255. White paper counts as light, and darker(125) then gives a grid
    // of value 204.
    const bool dark = look.Paper.lightness() < 128;
    look.Grid = dark ? look.Paper.lighter(180) : look.Paper.darker(125);
    // Blue that reads on either paper.
    look.Line = dark ? QColor(0x7c, 0xc4, 0xff) : QColor(0x1f, 0x63, 0xb0);
    return look;
}

ChartLook PrintedChartLook(double points, const QPaintDevice* device) {
    ChartLook look;
    // Only the pointer is kept, so the device must outlive the look.
    look.Device = device;
    look.Text = PdfFont(points);
    look.Title = PdfFont(points * 1.1);
    look.Title.setBold(true);
    look.Paper = Qt::white;
    look.Ink = Qt::black;
    look.Grid = QColor(0xc8, 0xc8, 0xc8);
    look.Line = QColor(0x1f, 0x63, 0xb0);
    return look;
}

ChartLayout LayoutScoreChart(const QRectF& area, int sets, const ChartLook& look) {
    const Margins m = MarginsFor(look);
    const QFontMetricsF text = TextMetrics(look);
    ChartLayout layout;
    layout.Plot = area.adjusted(m.Left, m.Top, -m.Right, -m.Bottom);
    const QRectF& plot = layout.Plot;
    layout.Texts.append(
        {Title(), look.Title, QRectF(area.left(), area.top(), area.width(), m.Top * 2 / 3), false});
    layout.Texts.append(
        {SetAxisName(), look.Text,
         QRectF(plot.left(), area.bottom() - text.height(), plot.width(), text.height()), false});
    layout.Texts.append({ShareAxisName(), look.Text,
                         QRectF(area.left(), plot.top(), text.height(), plot.height()), true});
    // Takes the label width back out of the left margin, so the share labels begin just where the
    // turned axis name ends.
    const double labelsWidth = m.Left - text.height() - 2 * m.Tick;
    for (int share : ShareTicks) {
        const double y = YOf(plot, share);
        layout.Texts.append({Number(share), look.Text,
                             QRectF(plot.left() - m.Tick * 2 - labelsWidth, y - text.height() / 2,
                                    labelsWidth, text.height()),
                             false});
    }
    // An empty record is laid out as one set, which keeps the divisions by count defined.
    const int count = std::max(sets, 1);
    const int step = SetStep(count, plot.width(), text);
    // Each label gets the distance between two ticks, so neighbours touch at most. For 47 sets at
    // step 5 the ticks are 5, 10 and so on up to 45.
    const double slot = plot.width() * step / count;
    for (int n = step == 1 ? 1 : step; n <= count; n += step) {
        layout.SetTicks.append(n);
        layout.Texts.append({Number(n), look.Text,
                             QRectF(XOf(plot, count, n) - slot / 2, plot.bottom() + m.Tick * 2,
                                    slot, text.height()),
                             false});
    }
    return layout;
}

QSizeF LeastChartSize(int sets, const ChartLook& look) {
    const Margins m = MarginsFor(look);
    const QFontMetricsF text = TextMetrics(look), title = TitleMetrics(look);
    // The plot must be wide enough for five labels of the largest set number, and for the set axis
    // name.
    const double widest = std::max({title.horizontalAdvance(Title()),
                                    m.Left + text.horizontalAdvance(SetAxisName()) + m.Right,
                                    m.Left + 5 * text.horizontalAdvance(Number(sets)) + m.Right});
    // The turned axis name needs its length as height, and the five share labels need a text row
    // each.
    const double plotHeight = std::max(text.horizontalAdvance(ShareAxisName()),
                                       text.height() * double(ShareTicks.size()));
    return {std::ceil(widest), std::ceil(m.Top + plotHeight + m.Bottom)};
}

namespace {

// sets must be the count the layout used, at least 1, or the tick marks leave their labels. The
// axes are drawn after the grid so that they cover its lines.
void PaintFrame(QPainter& painter, const ChartLayout& layout, int sets, const ChartLook& look) {
    const QRectF& plot = layout.Plot;
    const double line = std::max(1.0, TextMetrics(look).height() / 14);
    painter.setPen(QPen(look.Grid, line));
    for (int share : ShareTicks)
        painter.drawLine(QPointF(plot.left(), YOf(plot, share)),
                         QPointF(plot.right(), YOf(plot, share)));
    painter.setPen(QPen(look.Ink, line));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The same third of a text height as Margins::Tick; the labels start two of these below the
    // axis, so a longer mark would run into them.
    const double tick = TextMetrics(look).height() / 3;
    for (int n : layout.SetTicks) {
        const double x = XOf(plot, sets, n);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
    }
    for (const ChartText& t : layout.Texts) {
        painter.setFont(t.Font);
        if (!t.Vertical) {
            painter.drawText(t.Room, Qt::AlignCenter, t.Text);
            continue;
        }
        // Turned a quarter to the left, read from the bottom up.
        painter.save();
        // With the origin at the room's centre, the turned rectangle swaps the sides: a room 20
        // wide and 200 high becomes 200 by 20. The save and restore keep one text's turn from
        // reaching the next.
        painter.translate(t.Room.center());
        painter.rotate(-90);
        const QRectF turned(-t.Room.height() / 2, -t.Room.width() / 2, t.Room.height(),
                            t.Room.width());
        painter.drawText(turned, Qt::AlignCenter, t.Text);
        painter.restore();
    }
}

void PaintSets(QPainter& painter, const QRectF& plot, const std::vector<SetRecord>& sets,
               const ChartLook& look) {
    const int count = int(sets.size());
    const double size = TextMetrics(look).height();
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(QPointF(XOf(plot, count, i + 1),
                              YOf(plot, ShareOf(sets[static_cast<std::size_t>(i)]))));
    painter.setPen(
        QPen(look.Line, std::max(1.0, size / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A single set gives no line, and its marker alone shows it.
    painter.drawPolyline(points);
    if (count > MostMarkers)
        return;
    painter.setBrush(look.Line);
    // An outline in the paper's colour sets each marker off from the line beneath it.
    painter.setPen(QPen(look.Paper, std::max(1.0, size / 14)));
    for (const QPointF& p : points)
        painter.drawEllipse(p, size / 4, size / 4);
}

} // namespace

void PaintScoreChart(QPainter& painter, const QRectF& area, const std::vector<SetRecord>& sets,
                     const ChartLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, look.Paper);
    const ChartLayout layout = LayoutScoreChart(area, int(sets.size()), look);
    // Raised to 1 as in LayoutScoreChart, so both divide the plot into the same slots.
    PaintFrame(painter, layout, std::max(int(sets.size()), 1), look);
    PaintSets(painter, layout.Plot, sets, look);
    painter.restore();
}

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(Title());
    setAccessibleDescription(ProgressText(
        QT_TRANSLATE_NOOP("Progress", "The same scores are in the Sets table below.")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The vector is not copied: it must stay alive and in place until another Show. Call this again
// when its size changes, since the least size depends on the digits of the count. Null counts as
// no sets.
void ScoreChart::Show(const std::vector<SetRecord>* sets) {
    sets_ = sets;
    updateGeometry();
    update();
}

QList<double> ScoreChart::Shares() const {
    QList<double> shares;
    if (sets_)
        for (const SetRecord& set : *sets_)
            shares.append(ShareOf(set));
    return shares;
}

// Uses the same area, count and look as paintEvent, so the places returned are those painted when
// there are sets.
ChartLayout ScoreChart::Layout() const {
    return LayoutScoreChart(QRectF(rect()), Count(), ScreenChartLook(palette(), font()));
}

QSize ScoreChart::minimumSizeHint() const {
    // The sizes are already rounded up to whole numbers, so toSize cuts nothing off.
    return LeastChartSize(Count(), ScreenChartLook(palette(), font())).toSize();
}

void ScoreChart::paintEvent(QPaintEvent*) {
    if (!sets_ || sets_->empty())
        return;
    QPainter painter(this);
    PaintScoreChart(painter, QRectF(rect()), *sets_, ScreenChartLook(palette(), font()));
}

} // namespace quorvale
