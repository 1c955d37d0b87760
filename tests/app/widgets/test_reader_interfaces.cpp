// What the board's own widgets tell screen readers: the panels group their
// controls, a number field's text is one run, and the chosen item of a column
// carries the equation line. (That typing a column's current item is told
// needs a live accessibility bridge: the Orca test hears it.)
#include "AnswerColumn.h"
#include "GroupPanel.h"
#include "NumberField.h"

#include <QAccessible>
#include <QtTest>

namespace {

using quorvale::AnswerColumn;

const QStringList Letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")};

AnswerColumn* LetterColumn(QWidget& panel) {
    auto* column = new AnswerColumn(&panel);
    column->setSelectionMode(QAbstractItemView::SingleSelection);
    quorvale::SetColumnItems(column, Letters);
    return column;
}

QString DescriptionOf(QListWidget* column, int row) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(column);
    QAccessibleInterface* item = list ? list->child(row) : nullptr;
    return item ? item->text(QAccessible::Description) : QStringLiteral("<no item>");
}

} // namespace

class TestReaderInterfaces : public QObject {
    Q_OBJECT
  private slots:
    void panelGroups();
    void numberIsOneRun_data();
    void numberIsOneRun();
    void chosenItemCarriesLine();
};

void TestReaderInterfaces::panelGroups() {
    QWidget window;
    auto* panel = new quorvale::GroupPanel(&window);
    panel->setAccessibleName(QStringLiteral("Group 1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(iface);
    // Not a frame: screen readers take a frame for a window of its own.
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Group 1"));
}

void TestReaderInterfaces::numberIsOneRun_data() {
    QTest::addColumn<QString>("number");
    QTest::newRow("one digit") << QStringLiteral("5");
    QTest::newRow("two digits") << QStringLiteral("15");
    QTest::newRow("three digits") << QStringLiteral("144");
}

void TestReaderInterfaces::numberIsOneRun() {
    QFETCH(QString, number);
    QWidget window;
    auto* field = new quorvale::NumberField(&window);
    field->setAccessibleName(QStringLiteral("Group 1, A"));
    field->setText(number);
    field->selectAll();

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Group 1, A"));
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const int length = static_cast<int>(number.size());
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, length), number);
    QCOMPARE(text->text(0, -1), number);
    for (int offset = 0; offset < length; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, length);
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), number);
}

void TestReaderInterfaces::chosenItemCarriesLine() {
    QWidget panel;
    AnswerColumn* column = LetterColumn(panel);
    column->setCurrentRow(1);
    const QString first = QStringLiteral("( B      _      _ )    _     _  =  _");
    column->DescribeChoice(first);
    QCOMPARE(DescriptionOf(column, 1), first);
    for (int row : {0, 2, 3})
        QCOMPARE(DescriptionOf(column, row), QString());

    // The next choice takes the line along; the item left behind says nothing more.
    column->setCurrentRow(3);
    const QString second = QStringLiteral("( D      _      _ )    _     _  =  _");
    column->DescribeChoice(second);
    QCOMPARE(DescriptionOf(column, 3), second);
    QCOMPARE(DescriptionOf(column, 1), QString());

    column->clearSelection();
    column->DescribeChoice(QStringLiteral("( _      _      _ )    _     _  =  _"));
    QCOMPARE(DescriptionOf(column, 3), QString());
}

QTEST_MAIN(TestReaderInterfaces)
#include "test_reader_interfaces.moc"
