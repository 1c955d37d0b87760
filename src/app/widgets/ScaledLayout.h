// A window's designed layout at another size: every control's designed place,
// size and own font, recorded once at 100 %, put back times one factor with
// the whole block centred in the window. At factor 1 each control gets back
// exactly what it was built with, so the designed window is untouched.
#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace quorvale {

// Marks a label that sizes itself to its text: scaled, it keeps its designed
// corner and takes the size its text needs in the scaled font.
void MarkSizedToText(QWidget* label);

// The largest factor at which a designed block fits into room, proportions kept.
double FitFactor(QSize room, QSize designed);

// A designed length times a factor, rounded: scaled edges of neighbours meet.
int Scaled(int designed, double factor);

class ScaledLayout {
  public:
    ScaledLayout(QWidget* window, QSize designed);

    // Records the design; called once every control exists, before any Apply.
    void Capture();
    // Lays the window out for its present size: the factor that fits it, centred.
    void FitToWindow();
    // The designed layout times factor, its top-left corner at offset.
    void Apply(double factor, QPoint offset);

    double Factor() const { return factor_; }
    QSize Designed() const { return designed_; }

  private:
    struct Item {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
        bool ownFont;
        bool sizedToText;
        bool topLevelChild;
        qreal documentMargin; // a text box's, or -1
    };
    void ApplyTo(const Item& item, double factor, QPoint offset) const;

    QWidget* window_;
    QSize designed_;
    QFont windowFont_;
    std::vector<Item> items_;
    double factor_ = 1.0;
    QPoint offset_;
};

} // namespace quorvale
