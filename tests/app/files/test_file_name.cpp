// File names kept as bytes: every name a folder can hold goes to a string
// and back to the very same bytes, text that is valid UTF-8 stays that
// text, and a message shows the odd bytes readably.
#include "FileName.h"

#include <QtTest>

using quorvale::DisplayFileName;
using quorvale::FileNameFromBytes;
using quorvale::FileNameToBytes;

class FileNameTest : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("stars.jpg") << QStringLiteral("stars.jpg");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE4\xB8\xAD.jpg")
                               << QStringLiteral("caf\u00E9 \u4E2D.jpg");
        QTest::newRow("four-byte UTF-8")
            << QByteArray("\xF0\x9F\x98\x80.wav") << QStringLiteral("\U0001F600.wav");
        QTest::newRow("Latin-1") << QByteArray("caf\xE9.jpg") << QStringLiteral("caf\\xE9.jpg");
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF"
                                                      "b")
                                        << QStringLiteral("a\\xC0\\xAFb");
        QTest::newRow("encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("\\xED\\xA0\\x80");
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("\\xF4\\x90\\x80\\x80");
        QTest::newRow("cut short at the end")
            << QByteArray("x\xE2\x82") << QStringLiteral("x\\xE2\\x82");
        QTest::newRow("lead byte before ASCII") << QByteArray("\xC3"
                                                              "A\xC3\xA9")
                                                << QStringLiteral("\\xC3A\u00E9");
        QTest::newRow("every high byte alone")
            << QByteArray("\x80\xBF\xF8\xFF") << QStringLiteral("\\x80\\xBF\\xF8\\xFF");
    }

    void roundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = FileNameFromBytes(bytes);
        QCOMPARE(FileNameToBytes(name), bytes);
        QCOMPARE(DisplayFileName(name), shown);
        if (QString::fromUtf8(bytes).toUtf8() == bytes) // valid UTF-8 is its text
            QCOMPARE(name, QString::fromUtf8(bytes));
    }

    // A name typed as text (the settings file's, a test's) goes out as UTF-8.
    void textGoesOutAsUtf8() {
        QCOMPARE(FileNameToBytes(QStringLiteral("Quorvale.ini")), QByteArray("Quorvale.ini"));
        QCOMPARE(FileNameToBytes(QStringLiteral("\u00FC/\U0001F600")),
                 QByteArray("\xC3\xBC/\xF0\x9F\x98\x80"));
    }
};

QTEST_GUILESS_MAIN(FileNameTest)
#include "test_file_name.moc"
