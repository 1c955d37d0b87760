// The whole-number field of the Options dialog: any digits may be typed,
// and the value is brought into range on Enter or on leaving the field.
#include "SpinField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QtTest>
#include <cstdlib>

using namespace quorvale;

namespace {

// Replaces a field's text by typing, as the player does after selecting it.
void Type(SpinField* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class TestSpinField : public QObject {
    Q_OBJECT
  private slots:
    void spinFieldTyping_data();
    void spinFieldTyping();
    void spinFieldSteps_data();
    void spinFieldSteps();
};

void TestSpinField::spinFieldTyping_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("byEnter"); // else by leaving the field
    QTest::newRow("150 in 0-100") << 0 << 100 << "150" << 100 << false;
    QTest::newRow("150 in 0-100, Enter") << 0 << 100 << "150" << 100 << true;
    QTest::newRow("0 in 10-99") << 10 << 99 << "0" << 10 << false;
    QTest::newRow("0 in 10-99, Enter") << 10 << 99 << "0" << 10 << true;
    QTest::newRow("in range") << 10 << 99 << "64" << 64 << false;
    QTest::newRow("blanks around") << 1 << 20 << " 12 " << 12 << true;
    QTest::newRow("plus sign") << 1 << 20 << "+15" << 15 << false;
    QTest::newRow("negative") << 0 << 100 << "-5" << 0 << false;
    QTest::newRow("letters") << 10 << 99 << "abc" << 10 << false;
    QTest::newRow("trailing letter") << 0 << 100 << "50a" << 0 << true;
    QTest::newRow("empty") << 1 << 20 << "" << 1 << false;
    QTest::newRow("sign only") << 0 << 100 << "+" << 0 << true;
    QTest::newRow("inner blank") << 0 << 100 << "1 2" << 0 << false;
}

void TestSpinField::spinFieldTyping() {
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(bool, byEnter);
    SpinField field(low, high);
    field.show();
    field.SetValue(low + 1);
    Type(&field, typed);
    QCOMPARE(field.text(), typed);
    QCOMPARE(field.Value(), value); // already right while the text is being edited
    if (byEnter) {
        QTest::keyClick(&field, Qt::Key_Return);
    } else {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &out);
    }
    QCOMPARE(field.text(), QString::number(value));
    QCOMPARE(field.Value(), value);
    QCOMPARE(field.value(), value);
}

void TestSpinField::spinFieldSteps_data() {
    QTest::addColumn<QString>("start"); // typed text the steps start from
    QTest::addColumn<int>("steps");     // Up when positive, Down when negative
    QTest::addColumn<int>("value");
    QTest::newRow("up one") << "50" << 1 << 51;
    QTest::newRow("down one") << "50" << -1 << 49;
    QTest::newRow("up at maximum") << "100" << 1 << 100;
    QTest::newRow("down at minimum") << "0" << -1 << 0;
    QTest::newRow("up past maximum") << "98" << 5 << 100;
    QTest::newRow("down from typed 150") << "150" << -1 << 99;
    QTest::newRow("up from letters") << "xy" << 1 << 1;
}

void TestSpinField::spinFieldSteps() {
    QFETCH(QString, start);
    QFETCH(int, steps);
    QFETCH(int, value);
    SpinField field(0, 100);
    field.show();
    Type(&field, start);
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(&field, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(field.Value(), value);
    QCOMPARE(field.text(), QString::number(value));
}

QTEST_MAIN(TestSpinField)
#include "test_spin_field.moc"
