// The main window caption: title at the left end, credit line at the right, spaces between.
#include "UMakeCaption.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

using namespace quorvale;

namespace {

const QString Title = QStringLiteral("Quorvale");

// The number of spaces between left and right in caption, or -1 when the caption is not
// left, spaces, right.
int SpacesBetween(const QString& caption, const QString& left, const QString& right) {
    // The length check catches overlapping ends: with left "ab" and right "bc", the caption "abc"
    // passes both text checks, yet its 3 characters are fewer than the 4 needed.
    if (!caption.startsWith(left) || !caption.endsWith(right) ||
        caption.size() < left.size() + right.size())
        return -1;
    const QString middle = caption.mid(left.size(), caption.size() - left.size() - right.size());
    for (QChar c : middle)
        if (c != QLatin1Char(' '))
            return -1;
    return static_cast<int>(middle.size());
}

// Resizes before making the caption, since the spacing is worked out from the widget's width at
// the time of the call.
int CaptionSpacesAt(QWidget& w, int width, const QString& right) {
    w.resize(width, 200);
    MakeCaption(Title, right, &w);
    return SpacesBetween(w.windowTitle(), Title, right);
}

} // namespace

// Checks the caption's spacing against a separate calculation and against general rules, such as
// wider windows never losing spaces, so that the tests hold whatever fonts and title bar sizes the
// machine has.
class TestCaption : public QObject {
    Q_OBJECT
  private slots:
    void layoutMatchesMetrics_data();
    void layoutMatchesMetrics();
    void replacesPreviousCaption();
    void repeatedCallsGiveSameCaption();
    void widerWindowNeverGetsFewerSpaces();
    void longerTextGetsFewerSpaces();
    void measuringFontFollowsTitleFont();
    void titlePixelSizeIsTheLoadedFontsOwn_data();
    void titlePixelSizeIsTheLoadedFontsOwn();
    void noWindowIsHarmless();
};

void TestCaption::layoutMatchesMetrics_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("640") << 640;
    QTest::newRow("1200") << 1200;
    QTest::newRow("narrow") << 120;
}

// Takes the measurements from MeasureCaption, confirms the text widths separately, and recomputes
// the number of spaces that MakeCaption should have used.
void TestCaption::layoutMatchesMetrics() {
    QFETCH(int, width);
    QWidget w;
    w.resize(width, 200);
    const auto m = MeasureCaption(Title, CreditLine(), &w);
    QVERIFY(m.has_value());
    QCOMPARE(m->clientWidth, width);
    QVERIFY(m->spaceWidth > 0);

    // Remeasure independently on a fresh off-screen surface: the text is the two texts as one.
    const QPixmap surface(1, 1);
    const QFontMetrics fm(m->font, &surface);
    QCOMPARE(m->spaceWidth, fm.horizontalAdvance(QLatin1Char(' ')));
    // The texts are measured joined, because kerning where they meet can make the whole differ
    // from the sum of two widths.
    QCOMPARE(m->textWidth, fm.horizontalAdvance(Title + CreditLine()));

    const int room = width - 4 * m->captionButtonWidth - 4 * m->borderWidth;
    const int n = (room - m->textWidth) / m->spaceWidth;
    // Three or fewer spaces collapse to one, so 2 and 3 never occur. With a room of 500, text of
    // 400 and spaces of 4, n is 25 and stays; with a room of 412, n is 3 and becomes 1. Text wider
    // than the room gives zero or a negative n, which also ends as one space.
    const int expected = n <= 3 ? 1 : n;

    MakeCaption(Title, CreditLine(), &w);
    QCOMPARE(SpacesBetween(w.windowTitle(), Title, CreditLine()), expected);
}

void TestCaption::replacesPreviousCaption() {
    QWidget w;
    w.resize(640, 200);
    w.setWindowTitle(QStringLiteral("old caption"));
    MakeCaption(Title, CreditLine(), &w);
    QVERIFY(w.windowTitle().startsWith(Title));
    QVERIFY(w.windowTitle().endsWith(CreditLine()));
    QVERIFY(!w.windowTitle().contains(QStringLiteral("old")));
}

// A second call must not build on the caption left by the first, for instance by adding more
// spaces.
void TestCaption::repeatedCallsGiveSameCaption() {
    QWidget w;
    w.resize(640, 200);
    MakeCaption(Title, CreditLine(), &w);
    const QString first = w.windowTitle();
    MakeCaption(Title, CreditLine(), &w);
    QCOMPARE(w.windowTitle(), first);
}

// Sweeps one widget from 100 to 1600 pixels in steps of 25. Equal counts are allowed, because a
// step may be too small to fit another space and narrow widths share the single-space minimum.
void TestCaption::widerWindowNeverGetsFewerSpaces() {
    QWidget w;
    int previous = 0;
    for (int width = 100; width <= 1600; width += 25) {
        const int spaces = CaptionSpacesAt(w, width, CreditLine());
        QVERIFY2(spaces >= previous, qPrintable(QStringLiteral("width %1").arg(width)));
        previous = spaces;
    }
    // The widest window must have room for many spaces, or the sweep proved nothing.
    QVERIFY(previous > 3);
    // Resizing alone leaves the caption as it was set.
    const QString caption = w.windowTitle();
    // The caption changes only through MakeCaption, so a caller has to call it again after a
    // resize.
    w.resize(300, 200);
    QCOMPARE(w.windowTitle(), caption);
}

void TestCaption::longerTextGetsFewerSpaces() {
    QWidget w;
    const QString longer = CreditLine() + QStringLiteral(" WWWWWWWWWW");
    const int shortSpaces = CaptionSpacesAt(w, 1200, CreditLine());
    const int longSpaces = CaptionSpacesAt(w, 1200, longer);
    // Without this check both captions could sit at the one-space minimum, and the comparison
    // below would fail for lack of room rather than because of the text.
    QVERIFY(shortSpaces > 3);
    QVERIFY(longSpaces >= 1);
    QVERIFY(longSpaces < shortSpaces);
}

void TestCaption::measuringFontFollowsTitleFont() {
    QWidget w;
    w.resize(640, 200);
    const auto metrics = QueryTitleBarMetrics(&w);
    const auto m = MeasureCaption(Title, CreditLine(), &w);
    QVERIFY(metrics.has_value());
    QVERIFY(m.has_value());
    QCOMPARE(m->font.bold(), metrics->font.bold);
    QCOMPARE(m->font.italic(), metrics->font.italic);
    // A negative height is the character height in pixels, so -13 must give a pixel size of 13.
    // Other heights are not compared here.
    if (metrics->font.height < 0)
        QCOMPARE(m->font.pixelSize(), -metrics->font.height);
    QCOMPARE(m->captionButtonWidth, metrics->captionButtonWidth);
    QCOMPARE(m->borderWidth, metrics->borderWidth);
}

// Covers whole and fractional point sizes, bold, a size given in pixels and a family name unlikely
// to be installed, which makes Qt substitute another font.
void TestCaption::titlePixelSizeIsTheLoadedFontsOwn_data() {
    QTest::addColumn<QFont>("font");
    QFont system = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    QTest::newRow("the system title font") << system;
    const struct {
        const char* family;
        qreal points;
        int pixels;
        bool bold;
    } cases[] = {
        {"DejaVu Sans", 9, 0, false},         {"DejaVu Sans", 10.5, 0, true},
        {"Liberation Sans", 8, 0, false},     {"Liberation Sans", 11.25, 0, false},
        {"DejaVu Sans", 7.5, 0, false},       {"DejaVu Sans", 0, 13, false},
        {"No Such Face At All", 9, 0, false},
    };
    for (const auto& c : cases) {
        QFont f(QString::fromLatin1(c.family));
        // Zero pixels marks a row sized in points. Only one of the two setters may run, as each
        // overrides the size set by the other.
        if (c.pixels > 0)
            f.setPixelSize(c.pixels);
        else
            f.setPointSizeF(c.points);
        f.setBold(c.bold);
        QTest::addRow("%s %g pt %d px%s", c.family, c.points, c.pixels, c.bold ? " bold" : "") << f;
    }
}

// Worked out without loading the font, the height must be the one the loaded
// font reports.
void TestCaption::titlePixelSizeIsTheLoadedFontsOwn() {
    QFETCH(QFont, font);
    // QFontInfo describes the font actually matched, not the one requested, so substitution and
    // rounding are part of the expected value.
    QCOMPARE(TitleFontPixelSize(font), QFontInfo(font).pixelSize());
}

// Without a window there is nothing to measure, so the result is empty. MakeCaption has no result
// to compare; the test only needs it to return normally.
void TestCaption::noWindowIsHarmless() {
    QVERIFY(!MeasureCaption(Title, CreditLine(), nullptr).has_value());
    MakeCaption(Title, CreditLine(), nullptr);
}

// Creates the QApplication that widgets and fonts need before the tests run.
QTEST_MAIN(TestCaption)
#include "test_caption.moc"
