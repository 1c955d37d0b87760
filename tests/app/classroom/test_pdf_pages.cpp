// The pages every PDF of the program is laid out on: which paper a reader's
// locale gets, where blocks go and when a page is begun, and how pages are
// counted.
#include "PdfPages.h"

#include <QBuffer>
#include <QLocale>
#include <QtTest>

using namespace quorvale;

namespace {

constexpr PageGeometry Footed{72, 15.0, 18.0};

// The pages a finished PDF holds, as its page objects say.
int PagesIn(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

} // namespace

class PdfPagesTest : public QObject {
    Q_OBJECT

  private slots:
    void paperFollowsTheLocalesMeasure_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("US English") << "en_US" << int(QPageSize::Letter);
        // Imperial too, but printed on A4.
        QTest::newRow("British English") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("German") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << int(QPageSize::A4);
    }
    void paperFollowsTheLocalesMeasure() {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(LocalePaperSize(QLocale(locale)).id()), paper);
    }

    // The footer's band is below the room for blocks and as high as asked.
    void footerBandSitsBelowTheBody() {
        const QPageSize a4(QPageSize::A4);
        const QSizeF bare = PageBody(a4, {72, 15.0, 0});
        QCOMPARE(PageBody(a4, Footed), QSizeF(bare.width(), bare.height() - 18.0));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        PdfPages pages(out, a4, Footed, QStringLiteral("t"));
        QVERIFY(pages.Started());
        QCOMPARE(pages.Body(), PageBody(a4, Footed));
        QCOMPARE(pages.FooterBand(), QRectF(0, pages.Body().height(), bare.width(), 18.0));
    }

    // Two blocks fit on a page and the third begins the next; blank room
    // never begins a page of its own, the block after it does.
    void blocksGoOnTheNextPageWhenTheyNoLongerFit() {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        PdfPages pages(out, QPageSize(QPageSize::A4), Footed, QStringLiteral("t"));
        const double block = pages.Body().height() / 3 + 1;
        QList<double> tops;
        QList<int> numbers;
        for (int i = 0; i < 5; ++i) {
            tops << pages.Take(block);
            numbers << pages.Page();
        }
        QCOMPARE(tops, (QList<double>{0, block, 0, block, 0}));
        QCOMPARE(numbers, (QList<int>{1, 1, 2, 2, 3}));
        pages.Skip(pages.Body().height());
        QCOMPARE(pages.Page(), 3);
        QCOMPARE(pages.Take(1), 0.0);
        QCOMPARE(pages.Page(), 4);
        QVERIFY(pages.Finish());
        QCOMPARE(PagesIn(out.data()), 4);
    }

    // A block taller than a page goes at the top of the page begun for it,
    // with no blank page before it.
    void aTallBlockLeavesNoBlankPage() {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        PdfPages pages(out, QPageSize(QPageSize::A4), Footed, QStringLiteral("t"));
        QVERIFY(pages.NewPage());
        QCOMPARE(pages.Take(pages.Body().height() * 2), 0.0);
        QCOMPARE(pages.Take(10), 0.0);
        QVERIFY(pages.Finish());
        QCOMPARE(PagesIn(out.data()), 2);
    }

    // Pages begun by hand are counted from one in each run that asks for it,
    // while the file's pages go on.
    void eachRunNumbersItsOwnPages() {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        PdfPages pages(out, QPageSize(QPageSize::Letter), Footed, QStringLiteral("t"));
        QList<int> numbers;
        for (int run : {3, 2}) {
            pages.NumberFromOne();
            for (int i = 0; i < run; ++i) {
                QVERIFY(pages.NewPage());
                numbers << pages.Page();
                QCOMPARE(pages.Take(5), 0.0);
            }
        }
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 1, 2}));
        QVERIFY(pages.Finish());
        QCOMPARE(PagesIn(out.data()), 5);
    }
};

QTEST_MAIN(PdfPagesTest)
#include "test_pdf_pages.moc"
