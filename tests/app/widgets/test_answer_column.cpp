// Keyboard selection in the answer columns: which item each typed key picks,
// which keys leave the choice alone, and that Enter reaches the panel.
#include "AnswerColumn.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The key code and the text are kept apart because they can disagree: the Ctrl+B row carries the
// text "b" and differs from a plain b only in its modifier.
struct Press {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};
using Presses = QList<Press>;
using quorvale::AnswerColumn;

Press Char(char c) {
    // The key code matters only to the fall-through keys; the character is in the text.
    const QChar ch = QLatin1Char(c);
    // Qt numbers its letter keys by the capital letter, so 'c' and 'C' both give Key_A + 2, Key_C.
    // For other ASCII characters the key code equals the character code, as with '+' and Key_Plus.
    const Qt::Key key = ch.isLetter() ? Qt::Key(Qt::Key_A + (ch.toUpper().unicode() - u'A'))
                                      : Qt::Key(ch.unicode());
    // Shift is set for capitals alone; '+', '*' and ':' go without it, whatever a real keyboard
    // would need.
    return {key, QString(ch), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier};
}

// One press for each character, in order, up to the terminating zero; an empty text gives no
// presses.
Presses Chars(const char* text) {
    Presses p;
    for (const char* c = text; *c; ++c)
        p << Char(*c);
    return p;
}

// With an unknown key code, only the text can tell the column what was typed.
Press Unicode(char16_t c) {
    return {Qt::Key_unknown, QString(QChar(c)), Qt::NoModifier};
}
Press Keypad(Qt::Key key, char c) {
    return {key, QString(QLatin1Char(c)), Qt::KeypadModifier};
}

// Must stay above AllOps and MinusDivide: objects in one file are initialised in the order they
// are written, and the lists would otherwise copy strings not yet constructed.
const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");
const QStringList Letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")};
const QStringList AllOps = {QStringLiteral("+"), QStringLiteral("-"), Times, Divide};
// Plus and times are left out, so their keys have no item to pick here and must leave the choice
// alone.
const QStringList MinusDivide = {QStringLiteral("-"), Divide};
const QStringList DesignOps = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                               QStringLiteral("/")};

// Reads the selection, not the current item, since Qt keeps the two separately. No selection gives
// an empty string, which is how the tables write "none".
QString SelectedText(const QListWidget& column) {
    const auto selected = column.selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void Select(QListWidget& column, const QString& text) {
    if (text.isEmpty())
        return;
    const auto found = column.findItems(text, Qt::MatchExactly);
    // QVERIFY2 returns from this helper only; the failure is recorded and the caller carries on.
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    column.setCurrentItem(found.first());
}

// Stands in for the answer panel: records the keys that its columns pass on.
class KeyRecorder : public QWidget {
  public:
    QList<int> Keys;

  protected:
    // Qt passes a key event that a widget ignores on to its parent, which is how a column's unused
    // key arrives here.
    void keyPressEvent(QKeyEvent* event) override {
        Keys << event->key();
        event->accept();
    }
};

// A column of the items with `before` chosen, shown in the panel and
// holding the focus, as the main window's columns are.
AnswerColumn* FocusedColumn(QWidget& panel, const QStringList& items, const QString& before) {
    // The panel owns the column and deletes it, so the pointer is good only while the panel lives.
    auto* column = new AnswerColumn(&panel);
    // In this mode setCurrentItem also selects the item and drops the previous choice, so
    // SelectedText has at most one item to report.
    column->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addItems(items);
    Select(*column, before);
    panel.show();
    // The tests send their keys straight to the column, so they need not wait for the window to
    // become active.
    column->setFocus();
    return column;
}

} // namespace

// Lets Presses be a column type for addColumn and QFETCH. It specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Presses)

class TestAnswerColumn : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs the functions by name: the one ending in _data fills the table, then its
    // partner runs once for each row.
    void keySelectsItem_data();
    void keySelectsItem();
    void enterReachesPanel_data();
    void enterReachesPanel();
};

void TestAnswerColumn::keySelectsItem_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("before"); // selected item before the keys, empty for none
    QTest::addColumn<Presses>("presses");
    QTest::addColumn<QString>("after"); // selected item afterwards, empty for none

    QTest::newRow("letter a") << Letters << QString() << Chars("a") << "A";
    QTest::newRow("letter b") << Letters << QString() << Chars("b") << "B";
    QTest::newRow("letter C capital") << Letters << QString() << Chars("C") << "C";
    QTest::newRow("letter d replaces b") << Letters << "B" << Chars("d") << "D";
    QTest::newRow("letter A again from D") << Letters << "D" << Chars("A") << "A";
    // Quick successive letters each choose on their own, no type-ahead search.
    QTest::newRow("letters a then b") << Letters << QString() << Chars("ab") << "B";
    // The second c finds C already chosen and must leave it so.
    QTest::newRow("letters c then c") << Letters << "A" << Chars("cc") << "C";
    QTest::newRow("letter e keeps b") << Letters << "B" << Chars("e") << "B";
    QTest::newRow("operator in letter column") << Letters << QString() << Chars("+") << QString();
    QTest::newRow("x in letter column keeps c") << Letters << "C" << Chars("x") << "C";
    // An arrow has no text, so the key code alone moves the choice, from the first row to the
    // second.
    QTest::newRow("arrow down from a")
        << Letters << "A" << Presses{{Qt::Key_Down, QString(), Qt::NoModifier}} << "B";
    QTest::newRow("arrow up from c")
        << Letters << "C" << Presses{{Qt::Key_Up, QString(), Qt::NoModifier}} << "B";
    QTest::newRow("ctrl+b is no letter")
        << Letters << "A" << Presses{{Qt::Key_B, QStringLiteral("b"), Qt::ControlModifier}} << "A";

    QTest::newRow("plus") << AllOps << QString() << Chars("+") << "+";
    QTest::newRow("minus") << AllOps << "+" << Chars("-") << "-";
    QTest::newRow("asterisk") << AllOps << QString() << Chars("*") << Times;
    QTest::newRow("x") << AllOps << "+" << Chars("x") << Times;
    QTest::newRow("X capital") << AllOps << "-" << Chars("X") << Times;
    QTest::newRow("slash") << AllOps << QString() << Chars("/") << Divide;
    QTest::newRow("colon") << AllOps << Times << Chars(":") << Divide;
    QTest::newRow("typed times sign")
        << AllOps << QString() << Presses{Unicode(u'\u00D7')} << Times;
    QTest::newRow("typed division sign") << AllOps << "+" << Presses{Unicode(u'\u00F7')} << Divide;
    // U+2212 is not the hyphen-minus that the item holds, yet it has to pick that item.
    QTest::newRow("typed minus sign") << AllOps << "+" << Presses{Unicode(u'\u2212')} << "-";
    QTest::newRow("keypad plus") << AllOps << "-" << Presses{Keypad(Qt::Key_Plus, '+')} << "+";
    QTest::newRow("keypad minus") << AllOps << "+" << Presses{Keypad(Qt::Key_Minus, '-')} << "-";
    QTest::newRow("keypad asterisk")
        << AllOps << QString() << Presses{Keypad(Qt::Key_Asterisk, '*')} << Times;
    QTest::newRow("keypad slash") << AllOps << QString() << Presses{Keypad(Qt::Key_Slash, '/')}
                                  << Divide;
    QTest::newRow("plus then slash") << AllOps << QString() << Chars("+/") << Divide;
    QTest::newRow("letter in operator column") << AllOps << "+" << Chars("a") << "+";

    QTest::newRow("two offered: minus") << MinusDivide << QString() << Chars("-") << "-";
    QTest::newRow("two offered: slash") << MinusDivide << "-" << Chars("/") << Divide;
    QTest::newRow("two offered: colon") << MinusDivide << QString() << Chars(":") << Divide;
    QTest::newRow("two offered: asterisk keeps minus") << MinusDivide << "-" << Chars("*") << "-";
    QTest::newRow("two offered: x keeps division") << MinusDivide << Divide << Chars("x") << Divide;
    QTest::newRow("two offered: asterisk on none")
        << MinusDivide << QString() << Chars("*") << QString();
    QTest::newRow("two offered: plus on none")
        << MinusDivide << QString() << Chars("+") << QString();

    // Before the settings replace them, the operator columns hold "*" and "/".
    QTest::newRow("design items: x") << DesignOps << QString() << Chars("x") << "*";
    QTest::newRow("design items: colon") << DesignOps << "+" << Chars(":") << "/";
}

void TestAnswerColumn::keySelectsItem() {
    QFETCH(QStringList, items);
    QFETCH(QString, before);
    QFETCH(Presses, presses);
    QFETCH(QString, after);

    QWidget panel;
    AnswerColumn* column = FocusedColumn(panel, items, before);
    QCOMPARE(SelectedText(*column), before);

    // Attached after the starting choice, so only changes made by the presses count. The check
    // below asks whether any signal came, not how many: "ab" may give several. A row whose presses
    // left an item and came back to it would not fit that check.
    QSignalSpy changed(column, &QListWidget::itemSelectionChanged);
    for (const Press& p : presses)
        QTest::sendKeyEvent(QTest::Click, column, p.key, p.text, p.modifiers);

    QCOMPARE(SelectedText(*column), after);
    // The main window follows the selection signal and reads the current item.
    QCOMPARE(changed.isEmpty(), after == before);
    if (!after.isEmpty()) {
        QVERIFY(column->currentItem());
        QCOMPARE(column->currentItem()->text(), after);
    }
}

void TestAnswerColumn::enterReachesPanel_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("before");
    // Key and modifiers travel as plain ints and are cast back to Qt's types in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("return on a letter")
        << Letters << "B" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("return with nothing chosen")
        << Letters << QString() << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad enter on an operator")
        << AllOps << Times << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("return on an operator")
        << MinusDivide << "-" << int(Qt::Key_Return) << int(Qt::NoModifier);
}

void TestAnswerColumn::enterReachesPanel() {
    QFETCH(QStringList, items);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    KeyRecorder panel;
    AnswerColumn* column = FocusedColumn(panel, items, before);

    QTest::keyClick(column, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Comparing the whole list also catches a key that arrives twice. The click's release is not
    // recorded, as KeyRecorder overrides only the press.
    QCOMPARE(panel.Keys, QList<int>{key});
    QCOMPARE(SelectedText(*column), before);
}

QTEST_MAIN(TestAnswerColumn)
#include "test_answer_column.moc"
