/*
 * Resizes a fixed layout by recording each control's geometry, font and document margin, then
 * putting them back multiplied by a factor. Capture fills the list of items that the later steps
 * walk, so it has to run first. FitToWindow works out a factor and a centring offset from the
 * window's size and hands both to Apply, which sets the window's font and then treats the items
 * one by one. Each pass starts from the recorded values rather than the present ones, so rounding
 * does not add up over many resizes.
 */
#include "ScaledLayout.h"

#include "AnswerColumn.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace quorvale {

namespace {

constexpr const char* SizedToTextProperty = "quorvaleSizedToText";

QFont ScaledFont(const QFont& designed, double factor) {
    if (factor == 1.0)
        return designed;
    QFont f(designed);
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead, and
    // kept at 1 or more because Qt refuses 0.
    if (designed.pointSizeF() > 0)
        f.setPointSizeF(designed.pointSizeF() * factor);
    else if (designed.pixelSize() > 0)
        f.setPixelSize(std::max(1, Scaled(designed.pixelSize(), factor)));
    return f;
}

// Edges are scaled, not widths. At factor 1.5 a control at 1 with width 1 runs from 2 to 3, and
// its neighbour at 2 starts at 3; a width rounded by itself would be 2 and overlap it.
QRect ScaledRect(const QRect& r, double factor, QPoint offset) {
    const int left = Scaled(r.left(), factor);
    const int top = Scaled(r.top(), factor);
    const int right = Scaled(r.left() + r.width(), factor);
    const int bottom = Scaled(r.top() + r.height(), factor);
    return QRect(left, top, right - left, bottom - top).translated(offset);
}

} // namespace

void MarkSizedToText(QWidget* label) {
    label->setProperty(SizedToTextProperty, true);
}

double FitFactor(QSize room, QSize designed) {
    // An empty design would divide by zero below. Otherwise the tighter side decides: 800 x 600 in
    // 1200 x 750 gives 1.25, not 1.5.
    if (designed.isEmpty())
        return 1.0;
    return std::min(static_cast<double>(room.width()) / designed.width(),
                    static_cast<double>(room.height()) / designed.height());
}

int Scaled(int designed, double factor) {
    return static_cast<int>(std::lround(designed * factor));
}

ScaledLayout::ScaledLayout(QWidget* window, QSize designed)
    : window_(window), designed_(designed) {}

void ScaledLayout::Capture() {
    items_.clear();
    windowFont_ = window_->font();
    const auto children = window_->findChildren<QWidget*>();
    for (QWidget* w : children) {
        // The focus mark follows its control by itself; top-level dialogs
        // parented to the window are windows of their own.
        if (w->isWindow() || w->objectName() == QLatin1String("FocusMark"))
            continue;
        const auto* edit = qobject_cast<QPlainTextEdit*>(w);
        // WA_SetFont tells a font set on the control from an inherited one; the margin -1 marks a
        // control that is no text box.
        items_.push_back(Item{w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont),
                              w->property(SizedToTextProperty).toBool(),
                              w->parentWidget() == window_,
                              edit ? edit->document()->documentMargin() : -1.0});
    }
}

void ScaledLayout::FitToWindow() {
    const double factor = FitFactor(window_->size(), designed_);
    const QSize block(Scaled(designed_.width(), factor), Scaled(designed_.height(), factor));
    const QPoint offset((window_->width() - block.width()) / 2,
                        (window_->height() - block.height()) / 2);
    Apply(factor, offset);
}

void ScaledLayout::Apply(double factor, QPoint offset) {
    if (factor == factor_ && offset == offset_)
        return;
    factor_ = factor;
    offset_ = offset;
    // The window's font first: controls without a font of their own inherit it.
    window_->setFont(ScaledFont(windowFont_, factor));
    // The pointer is null for a control deleted since Capture, which is passed over.
    for (const Item& item : items_)
        if (item.widget)
            ApplyTo(item, factor, offset);
}

void ScaledLayout::ApplyTo(const Item& item, double factor, QPoint offset) const {
    QWidget* w = item.widget;
    if (item.ownFont)
        w->setFont(ScaledFont(item.font, factor));
    if (auto* column = qobject_cast<AnswerColumn*>(w))
        column->SetCellScale(factor);
    if (item.documentMargin >= 0)
        static_cast<QPlainTextEdit*>(w)->document()->setDocumentMargin(item.documentMargin *
                                                                       factor);
    // Geometry is relative to the parent, so only direct children of the window take the offset;
    // deeper controls move along with their parents.
    const QRect r = ScaledRect(item.rect, factor, item.topLevelChild ? offset : QPoint());
    if (item.sizedToText) {
        w->move(r.topLeft());
        // This relies on the font having been set above, since the text's size is measured in it.
        w->adjustSize();
    } else {
        w->setGeometry(r);
    }
}

} // namespace quorvale
