// The interface face: the stand-in really installed, asked for by name, one
// shared font per size and weight, and every control of the windows on it.
#include "Fonts.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using namespace quorvale;
using quorvale::testing::TempProgramFolder;

// Checks which font family the program settles on and that its fonts and windows really use it.
// The first tests establish that InterfaceFamily() names an installed face, and the later ones
// take that name as the expected value, so a failure there is best read after the first. Slots
// ending in _data supply rows, and Qt Test runs the slot of the matching name once for each row.
// The last test builds the real windows and walks their controls.
class TestFonts : public QObject {
    Q_OBJECT
  private slots:
    void familyIsTheFirstInstalledStandIn();
    void installedFamilies_data();
    void installedFamilies();
    void fontsHaveWhatWasAskedFor_data();
    void fontsHaveWhatWasAskedFor();
    void oneFontPerDistinctRequest();
    void everyControlUsesTheInterfaceFace_data();
    void everyControlUsesTheInterfaceFace();
};

void TestFonts::familyIsTheFirstInstalledStandIn() {
    QString expected;
    // The order is the preference: with both Arimo and DejaVu Sans installed but no Liberation
    // Sans, Arimo is expected.
    for (const char* face : {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(face))) {
            expected = QString::fromLatin1(face);
            break;
        }
    }
    QVERIFY2(!expected.isEmpty(), "no stand-in face installed (fonts-liberation2)");
    QCOMPARE(InterfaceFamily(), expected);
    // Installed, so the face asked for is the face drawn.
    QCOMPARE(QFontInfo(QFont(InterfaceFamily())).family(), expected);
}

void TestFonts::installedFamilies_data() {
    QTest::addColumn<QString>("family");
    // No row states an answer, because the expected one comes from the font database at run time;
    // the rows therefore hold whether or not a face is installed on the machine.
    QTest::newRow("installed") << QStringLiteral("DejaVu Sans");
    QTest::newRow("installed, other case") << QStringLiteral("dejavu SANS");
    QTest::newRow("the Windows face") << QStringLiteral("MS Sans Serif");
    QTest::newRow("the cheering face") << QStringLiteral("PT Broad Tip");
    QTest::newRow("generic sans") << QStringLiteral("Sans Serif");
    QTest::newRow("generic serif") << QStringLiteral("serif");
    QTest::newRow("generic monospace") << QStringLiteral("Monospace");
    // Catches a lookup that matches part of a name instead of the whole.
    QTest::newRow("a prefix of an installed face") << QStringLiteral("DejaVu");
    QTest::newRow("empty") << QString();
}

// The one list answers as the font database does.
void TestFonts::installedFamilies() {
    QFETCH(QString, family);
    QCOMPARE(FamilyInstalled(family), QFontDatabase::hasFamily(family));
}

void TestFonts::fontsHaveWhatWasAskedFor_data() {
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("stretch");
    QTest::newRow("8 pt") << false << 8 << false << 100;
    QTest::newRow("8 pt condensed") << false << 8 << false << 94;
    QTest::newRow("10 pt bold") << false << 10 << true << 100;
    QTest::newRow("14 pt bold") << false << 14 << true << 100;
    QTest::newRow("11 px") << true << 11 << false << 100;
    QTest::newRow("11 px bold") << true << 11 << true << 100;
}

void TestFonts::fontsHaveWhatWasAskedFor() {
    QFETCH(bool, pixels);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(int, stretch);
    // The pixel variant takes no stretch, so the pixel rows keep 100, which the check below reads
    // as unset.
    const QFont f = pixels ? InterfacePixelFont(size, bold) : InterfaceFont(size, bold, stretch);
    QCOMPARE(f.family(), InterfaceFamily());
    if (pixels) {
        QCOMPARE(f.pixelSize(), size);
    } else {
        QCOMPARE(f.pointSize(), size);
    }
    QCOMPARE(f.bold(), bold);
    // A request for 94 must read back as 94, while 100 must read back as 0.
    QCOMPARE(f.stretch(), stretch == 100 ? 0 : stretch); // 0: never set, drawn unstretched
    const QFontInfo real(f);
    QCOMPARE(real.family(), InterfaceFamily());
    QCOMPARE(real.bold(), bold);
}

void TestFonts::oneFontPerDistinctRequest() {
    // isCopyOf() is stricter than ==: it holds only when both fonts share the same data, so two
    // equal fonts built separately would fail.
    QVERIFY(InterfaceFont(12, true).isCopyOf(InterfaceFont(12, true)));
    QVERIFY(InterfaceFont(8, false, 94).isCopyOf(InterfaceFont(8, false, 94)));
    QVERIFY(InterfacePixelFont(11).isCopyOf(InterfacePixelFont(11)));
    // Different requests are different fonts, in every part of the request.
    QVERIFY(InterfaceFont(12) != InterfaceFont(12, true));
    QVERIFY(InterfaceFont(12) != InterfaceFont(10));
    QVERIFY(InterfaceFont(8) != InterfaceFont(8, false, 94));
    // Same number, different unit: a font set in pixels reports -1 as its point size and the
    // reverse, so mixing up the two requests fails here.
    QVERIFY(InterfacePixelFont(11).pixelSize() == 11 && InterfaceFont(11).pointSize() == 11);
}

void TestFonts::everyControlUsesTheInterfaceFace_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("options") << QStringLiteral("Form2");
    QTest::newRow("reward") << QStringLiteral("rewarddlg");
}

// No control is left asking for a face that is not there (the reward
// dialog's cheering text has a face of its own).
void TestFonts::everyControlUsesTheInterfaceFace() {
    QFETCH(QString, window);
    // Declared first, so it exists before the three windows and outlives them.
    TempProgramFolder folder;
    TForm1 main;
    TForm2 options;
    Trewarddlg reward;
    QWidget* top = window == QLatin1String("Form1")   ? static_cast<QWidget*>(&main)
                   : window == QLatin1String("Form2") ? static_cast<QWidget*>(&options)
                                                      : static_cast<QWidget*>(&reward);
    // Any unknown name falls through to the reward dialog above; this comparison catches a
    // mistyped row.
    QCOMPARE(top->objectName(), window);
    QList<QWidget*> controls = top->findChildren<QWidget*>();
    // findChildren() searches all levels below the window but leaves out the window itself.
    controls.prepend(top);
    int checked = 0;
    // Stays null for the other windows, so a Memo1 of theirs is checked like any other control.
    const QWidget* cheers =
        top == &reward ? top->findChild<QWidget*>(QStringLiteral("Memo1")) : nullptr;
    for (QWidget* w : controls) {
        // The widgets inside the cheering text, such as its viewport, are skipped along with it.
        if (cheers && (w == cheers || cheers->isAncestorOf(w)))
            continue;
        QVERIFY2(w->font().family() == InterfaceFamily(),
                 qPrintable(w->objectName() + QLatin1String(": ") + w->font().family()));
        ++checked;
    }
    // Guards against an empty pass: with few or no children found, the loop would succeed having
    // proved nothing.
    QVERIFY(checked > 5);
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
