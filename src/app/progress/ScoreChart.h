// The chart of set scores: each finished set's share of its problems, by set
// number, oldest on the left. One painter draws it in the Progress window
// and in the printed report, each with its own fonts and colours.
#pragma once

#include "PlayRecords.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QPaintDevice;
class QPainter;
class QPalette;

namespace quorvale {

struct ChartLook {
    QFont Title;
    QFont Text; // axis names and tick labels
    QColor Paper, Ink, Grid, Line;
    // Whose resolution the texts are measured at: the screen's when none.
    const QPaintDevice* Device = nullptr;
};

// The window's look, from its palette and font: light ink on a dark palette.
ChartLook ScreenChartLook(const QPalette& palette, const QFont& font);
// Black on white on the device, every text at least the given size in points.
ChartLook PrintedChartLook(double points, const QPaintDevice* device);

// A text the chart places and the room it has there; a vertical text runs
// along the room's height.
struct ChartText {
    QString Text;
    QFont Font;
    QRectF Room;
    bool Vertical = false;
};

struct ChartLayout {
    QRectF Plot;
    QList<ChartText> Texts; // the title, the axis names, the tick labels
    QList<int> SetTicks;    // set numbers marked on the x-axis
};

// Where everything goes for sets finished sets in area.
ChartLayout LayoutScoreChart(const QRectF& area, int sets, const ChartLook& look);
// The least area in which every text has its whole room.
QSizeF LeastChartSize(int sets, const ChartLook& look);
// Draws the chart of sets (at least one) in area.
void PaintScoreChart(QPainter& painter, const QRectF& area, const std::vector<SetRecord>& sets,
                     const ChartLook& look);

// The chart as a widget of the Progress window. Its points, oldest first,
// are readable as the property "shares" (percent of each set's problems).
class ScoreChart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QList<double> shares READ Shares)
  public:
    explicit ScoreChart(QWidget* parent);
    // The window's record; the chart redraws from it.
    void Show(const std::vector<SetRecord>* sets);
    QList<double> Shares() const;
    ChartLayout Layout() const;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int Count() const { return sets_ ? int(sets_->size()) : 0; }
    const std::vector<SetRecord>* sets_ = nullptr;
};

} // namespace quorvale
