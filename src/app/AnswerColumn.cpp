// Typed keys select items through the ordinary current-item change, so the
// selection signal that redraws the equation line fires as for a click.
#include "AnswerColumn.h"

#include <QKeyEvent>
#include <QStringList>

namespace {

// The item texts a typed character stands for, best first. The design-time
// "*" and "/" items are accepted too, so the column works before the
// settings have replaced them with "×" and "÷".
QStringList ItemTextsFor(QChar c) {
    switch (c.unicode()) {
    case u'a':
    case u'A':
        return {QStringLiteral("A")};
    case u'b':
    case u'B':
        return {QStringLiteral("B")};
    case u'c':
    case u'C':
        return {QStringLiteral("C")};
    case u'd':
    case u'D':
        return {QStringLiteral("D")};
    case u'+':
        return {QStringLiteral("+")};
    case u'-':
    case u'\u2212': // minus sign, as some layouts type it
        return {QStringLiteral("-")};
    case u'*':
    case u'x':
    case u'X':
    case u'\u00D7':
        return {QStringLiteral("\u00D7"), QStringLiteral("*")};
    case u'/':
    case u':':
    case u'\u00F7':
        return {QStringLiteral("\u00F7"), QStringLiteral("/")};
    default:
        return {};
    }
}

} // namespace

AnswerColumn::AnswerColumn(QWidget* parent) : QListWidget(parent) {}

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
                    setCurrentItem(found.first());
                    scrollToItem(found.first());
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
