/*
 * Draws a line chart of percentages in a widget and hands it out through one factory function as a
 * plain QWidget. The values are copied in at construction and do not change afterwards, so the
 * spoken description is made once there. Each repaint works out the plot rectangle from the
 * current font and widget size, then draws the axes and over them the line. An empty list takes
 * its own path and shows a sentence instead, so the drawing helpers can count on at least one
 * value.
 */
#include "ClassChart.h"

#include "TranslationContext.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Classroom"};

// Scores from 0 to 100 % up the side, set numbers along the foot.
class ClassChart : public QWidget {
  public:
    ClassChart(std::vector<double> percents, QWidget* parent)
        : QWidget(parent), percents_(std::move(percents)) {
        setObjectName(QStringLiteral("classChart"));
        setAccessibleName(Tr(QT_TRANSLATE_NOOP("Classroom", "Class average score by set")));
        setAccessibleDescription(Described());
        setMinimumHeight(8 * fontMetrics().height());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (percents_.empty()) {
            p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, EmptyText());
            return;
        }
        const QRectF plot = Plot(p);
        Axes(p, plot);
        Line(p, plot);
    }

  private:
    static QString EmptyText() {
        return Tr(QT_TRANSLATE_NOOP("Classroom", "No learner has finished a set yet."));
    }

    // The figures in words, for a screen reader.
    QString Described() const {
        if (percents_.empty())
            return EmptyText();
        QStringList sets;
        const QLocale locale;
        for (std::size_t i = 0; i < percents_.size(); ++i)
            sets << Tr(QT_TRANSLATE_NOOP("Classroom", "set %1: %2 %"))
                        .arg(i + 1)
                        .arg(locale.toString(percents_[i], 'f', 1));
        return sets.join(QStringLiteral("; "));
    }

    QRectF Plot(const QPainter& p) const {
        const QFontMetricsF m(p.font());
        // The margins follow the font: on the left room for the widest label, below it 1.6 text
        // heights for the set numbers that Axes writes under the plot.
        const double left = m.horizontalAdvance(QStringLiteral("100 %")) + m.height() / 2;
        return QRectF(rect()).adjusted(left, m.height(), -m.height(), -1.6 * m.height());
    }

    QPointF At(const QRectF& plot, std::size_t set, double percent) const {
        // Sets spread evenly from edge to edge: with five sets span is 4, so index 2 lands at 2/4
        // of the width. A single set stands in the middle.
        const double span = std::max<double>(1, static_cast<double>(percents_.size() - 1));
        const double x = percents_.size() == 1
                             ? plot.center().x()
                             : plot.left() + plot.width() * static_cast<double>(set) / span;
        return {x, plot.bottom() - plot.height() * percent / 100};
    }

    void Axes(QPainter& p, const QRectF& plot) const {
        const QColor faint = palette().color(QPalette::Mid);
        const double h = QFontMetricsF(p.font()).height();
        for (int percent : {0, 50, 100}) {
            const double y = plot.bottom() - plot.height() * percent / 100;
            p.setPen(faint);
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRectF(0, y - h / 2, plot.left() - h / 4, h),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
        }
        // As many set numbers as have room, the first and the last always.
        const double room = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("0000"));
        // Rounded down, then one more, so that neighbouring steps do not touch: with 40 pixels of
        // room, 25 sets and a plot 400 wide, 40 * 25 / 400 is 2.5, step is 3, and the numbers run
        // 1, 4, 7 up to 25.
        const std::size_t step = std::max<std::size_t>(
            1,
            static_cast<std::size_t>(room * static_cast<double>(percents_.size()) / plot.width()) +
                1);
        for (std::size_t i = 0; i < percents_.size(); ++i)
            if (i % step == 0 || i + 1 == percents_.size()) {
                const QPointF foot = At(plot, i, 0);
                p.drawText(QRectF(foot.x() - room / 2, plot.bottom() + h / 4, room, h),
                           Qt::AlignHCenter | Qt::AlignTop, QString::number(i + 1));
            }
    }

    void Line(QPainter& p, const QRectF& plot) const {
        const QColor ink = palette().color(QPalette::Highlight);
        QPainterPath path(At(plot, 0, percents_[0]));
        for (std::size_t i = 1; i < percents_.size(); ++i)
            path.lineTo(At(plot, i, percents_[i]));
        p.setPen(QPen(ink, 2));
        p.drawPath(path);
        // Set only after drawPath, which would otherwise fill the shape with the brush. The dots
        // also make a lone set visible, as its path has no segment.
        p.setBrush(ink);
        for (std::size_t i = 0; i < percents_.size(); ++i)
            p.drawEllipse(At(plot, i, percents_[i]), 3, 3);
    }

    std::vector<double> percents_;
};

} // namespace

QWidget* MakeClassChart(const std::vector<double>& percentBySet, QWidget* parent) {
    // The parent deletes the widget; with a null parent that falls to the caller.
    return new ClassChart(percentBySet, parent);
}

} // namespace quorvale
