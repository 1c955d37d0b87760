// Typed keys select items through the ordinary current-item change, so the
// selection signal that redraws the equation line fires as for a click.
#include "AnswerColumn.h"

#include "OpText.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStringList>
#ifdef _WIN32
#include <QStyle>
#include <QStyleFactory>
#endif

namespace {

// The item texts a typed character stands for, best first. The design-time
// "*" and "/" items are accepted too, so the column works before the
// settings have replaced them with "×" and "÷".
QStringList ItemTextsFor(QChar c) {
    const QChar letter = c.toUpper();
    if (letter >= u'A' && letter <= u'D')
        return {QString(letter)};
    const quorvale::OpChar op = quorvale::OpFromTyped(c);
    if (op == 0)
        return {};
    if (op == quorvale::OpTimes)
        return {quorvale::OpText(op), QStringLiteral("*")};
    if (op == quorvale::OpDivide)
        return {quorvale::OpText(op), QStringLiteral("/")};
    return {quorvale::OpText(op)};
}

} // namespace

namespace quorvale {

AnswerColumn::AnswerColumn(QWidget* parent) : QListWidget(parent) {
#ifdef _WIN32
    // A chosen item shows in the highlight colour, as in a Windows list box;
    // the Vista style's pale box over it hardly shows outside a focused list.
    static QStyle* const listBoxStyle = QStyleFactory::create(QStringLiteral("Windows"));
    if (listBoxStyle)
        setStyle(listBoxStyle);
#endif
}

namespace {
QSize CellSizeOf(const QListWidget* column) {
    const auto* answer = qobject_cast<const AnswerColumn*>(column);
    const double f = answer ? answer->CellScale() : 1.0;
    return f == 1.0
               ? ColumnCellSize
               : QSize(qRound(ColumnCellSize.width() * f), qRound(ColumnCellSize.height() * f));
}
} // namespace

void AnswerColumn::SetCellScale(double factor) {
    cellScale_ = factor;
    const QSize cell = CellSizeOf(this);
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(cell);
}

void SetColumnItems(QListWidget* column, const QStringList& texts) {
    column->clear();
    column->addItems(texts);
    const QSize cell = CellSizeOf(column);
    for (int i = 0; i < column->count(); ++i) {
        column->item(i)->setSizeHint(cell);
        column->item(i)->setTextAlignment(Qt::AlignCenter);
    }
}

void AnswerColumn::DescribeChoice(const QString& description) {
    for (int i = 0; i < count(); ++i)
        item(i)->setData(Qt::AccessibleDescriptionRole,
                         item(i)->isSelected() ? description : QString());
}

void AnswerColumn::Choose(QListWidgetItem* chosen) {
    const bool wasCurrent = chosen == currentItem();
    setCurrentItem(chosen);
    scrollToItem(chosen);
    // Tabbing in makes the first item current without choosing it. Choosing
    // that one then changes only the selection, which Orca does not say, so
    // the column tells of its current item as when the current item moves.
    if (wasCurrent && hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row(chosen));
        QAccessible::updateAccessibility(&event);
    }
}

void AnswerColumn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter belongs to the panel around the column (it checks the answer).
        QListWidget::keyPressEvent(event);
        event->ignore();
        return;
    }

    // Shortcuts keep their meaning; Shift and the keypad still type characters.
    const Qt::KeyboardModifiers chordModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (text.size() == 1 && !(event->modifiers() & chordModifiers)) {
        const QStringList wanted = ItemTextsFor(text.front());
        if (!wanted.isEmpty()) {
            for (const QString& itemText : wanted) {
                const QList<QListWidgetItem*> found = findItems(itemText, Qt::MatchExactly);
                if (!found.isEmpty()) {
                    Choose(found.first());
                    break;
                }
            }
            // A key for an item this column does not offer leaves the choice
            // as it was, rather than starting a type-ahead search.
            event->accept();
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}

} // namespace quorvale
