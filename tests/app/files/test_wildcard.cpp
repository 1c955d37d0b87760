// File-name masks: the notation the folder scan accepts, case ignored.
#include "Wildcard.h"

#include <QRegularExpression>
#include <QtTest>
#include <random>

using namespace quorvale;

class TestWildcard : public QObject {
    Q_OBJECT
  private slots:
    void matches_data();
    void matches();
    void agreesWithQtWildcards();
    void manyStarsAgainstALongName();
};

void TestWildcard::matches_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    const struct {
        const char* mask;
        const char* name;
        bool expected;
    } cases[] = {
        {"*.wav", "tada.wav", true},
        {"*.wav", "TADA.WAV", true},
        {"*.wav", ".wav", true},        // a leading dot is no exception
        {"*.wav", ".hidden.wav", true}, // nor a hidden file
        {"*.wav", "tada.wav.bak", false},
        {"*.wav", "tadawav", false},
        {"*.wav", "wav", false},
        {"*.wav", "", false},
        {"*.jpg", "a.jpeg", false},
        {"*.jpg", "x.jpg.jpg", true},
        {"*", "", true},
        {"*", "anything", true},
        {"", "", true},
        {"", "a", false},
        {"?", "", false},
        {"?", "a", true},
        {"?", "ab", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXcYYb", false},
        {"*ab", "aab", true},   // the star must give back what it took
        {"*aab", "aaab", true}, // more than once
        {"a**b", "ab", true},
        {"[abc].wav", "b.wav", true},
        {"[abc].wav", "d.wav", false},
        {"[a-c]x", "Bx", true}, // ranges ignore case too
        {"[A-C]x", "bx", true},
        {"[a-c]x", "dx", false},
        {"[!a]x", "bx", true},
        {"[!a]x", "ax", false},
        {"[!a]x", "Ax", false},
        {"[^a]x", "bx", true},
        {"[^a]x", "ax", false},
        {"[]a]", "]", true}, // a ] first in a set is a member
        {"[]a]", "a", true},
        {"[!]a]", "]", false},
        {"[!]a]", "b", true},
        {"[a-]", "-", true}, // a - at the end is a member
        {"[a", "[a", true},  // a set that never closes is literal text
        {"[a", "a", false},
        {"a\\b", "a\\b", true}, // a backslash is an ordinary character
        {"x.JPG", "X.jpg", true},
    };
    for (const auto& c : cases)
        QTest::addRow("'%s' ~ '%s'", c.mask, c.name)
            << QString::fromLatin1(c.mask) << QString::fromLatin1(c.name) << c.expected;
    // Beyond ASCII, and outside the basic plane (a surrogate pair is one
    // character for ?).
    QTest::newRow("accented, case folded")
        << QStringLiteral("*.WAV") << QStringLiteral("été.wav") << true;
    QTest::newRow("non-ASCII letter case") << QStringLiteral("É*") << QStringLiteral("été") << true;
    QTest::newRow("sharp s folds to itself")
        << QStringLiteral("stra\u00dfe") << QStringLiteral("STRA\u00dfE") << true;
    QTest::newRow("? takes a whole surrogate pair")
        << QStringLiteral("a?b") << QStringLiteral("a\U0001F600b") << true;
    QTest::newRow("?? is too many for one emoji")
        << QStringLiteral("a??b") << QStringLiteral("a\U0001F600b") << false;
}

void TestWildcard::matches() {
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(WildcardMatch(mask, name), expected);
    QCOMPARE(WildcardMask(mask).Matches(name), expected);
}

// The scan used to go through Qt's wildcard expressions; on every mask with
// closed sets and every file name the two must agree.
void TestWildcard::agreesWithQtWildcards() {
    const QStringList pieces{QStringLiteral("a"),    QStringLiteral("B"),
                             QStringLiteral("."),    QStringLiteral("é"),
                             QStringLiteral("*"),    QStringLiteral("?"),
                             QStringLiteral("[ab]"), QStringLiteral("[!a.]"),
                             QStringLiteral("[]b]"), QStringLiteral("[A-b]")};
    const QString alphabet = QStringLiteral("aAbB.]É");
    std::mt19937 random(18);
    int compared = 0;
    for (int m = 0; m < 400; ++m) {
        QString mask;
        const int length = static_cast<int>(random() % 5);
        for (int i = 0; i < length; ++i)
            mask += pieces[static_cast<qsizetype>(random() % pieces.size())];
        const QRegularExpression qt(QRegularExpression::wildcardToRegularExpression(mask),
                                    QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(qt.isValid(), qPrintable(mask));
        const WildcardMask ours(mask);
        for (int n = 0; n < 40; ++n) {
            QString name;
            const int nameLength = static_cast<int>(random() % 6);
            for (int i = 0; i < nameLength; ++i)
                name += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
            const bool expected = qt.match(name).hasMatch();
            if (ours.Matches(name) != expected)
                QFAIL(qPrintable(QStringLiteral("mask '%1', name '%2': expected %3")
                                     .arg(mask, name, expected ? "a match" : "no match")));
            ++compared;
        }
    }
    QCOMPARE(compared, 400 * 40);
}

// Many stars and a long name: a matcher that retries every split of the
// name among the stars would not come back from this.
void TestWildcard::manyStarsAgainstALongName() {
    const QString mask = QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b");
    const QString name(200, QLatin1Char('a'));
    QVERIFY(!WildcardMatch(mask, name));
    QVERIFY(WildcardMatch(mask, name + QLatin1Char('b')));
}

QTEST_APPLESS_MAIN(TestWildcard)
#include "test_wildcard.moc"
