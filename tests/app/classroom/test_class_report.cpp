// The class report's reading and writing without its window: the cells a
// spreadsheet could run, the names that could deceive, the progress export
// read back by the report as the game writes it, and the rows no export
// can hold.
#include "ClassReport.h"
#include "CsvField.h"
#include "FileName.h"
#include "ProgressExport.h"
#include "ProgressReportName.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvale;

namespace {

SetRecord Set(int64_t whenMs, int problems, double score, const char* level, const char* ops) {
    return {whenMs, problems, score, score * 4 >= problems * 3, {ops, 20, problems, 0.75, level}};
}

QByteArray ExportOf(const std::vector<SetRecord>& sets) {
    ProgressSummary summary;
    summary.Sets = sets;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WriteProgressCsv(out, summary);
    return out.data();
}

QByteArray Row(const char* problems, const char* score, const char* share) {
    return QByteArray("2026-01-01T10:00:00,") + score + ',' + problems + ',' + share +
           ",0,starter,+-,20,10,0.75\r\n";
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The report's CSV as cells, split as RFC 4180 reads it.
QList<QStringList> Cells(const QByteArray& csv) {
    QList<QStringList> rows{{}};
    QString cell;
    bool quoted = false;
    const QString text = QString::fromUtf8(csv);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
            cell += c, ++i;
        else if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u',')
            rows.last() << cell, cell.clear();
        else if (!quoted && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.last() << cell, cell.clear(), ++i;
            rows.append(QStringList());
        } else
            cell += c;
    }
    rows.removeLast();
    return rows;
}

} // namespace

class ClassReportTest : public QObject {
    Q_OBJECT

  private slots:
    void cellsThatCouldRunAreText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "anna"
                               << "anna";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("formula") << "=HYPERLINK(1)"
                                 << "'=HYPERLINK(1)";
        QTest::newRow("plus") << "+-x/"
                              << "'+-x/";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("carriage return") << "\r=1"
                                         << "\"'\r=1\"";
        QTest::newRow("formula with a comma and quotes") << "=IF(1,\"a\")"
                                                         << "\"'=IF(1,\"\"a\"\")\"";
        QTest::newRow("inside is harmless") << "a=b"
                                            << "a=b";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
    }
    void cellsThatCouldRunAreText() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(CsvField(text), written);
    }

    void namesCannotDeceive_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Zoë") << QStringLiteral("Zoë");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202Eanna") << QStringLiteral("\\u202Eanna");
        QTest::newRow("isolates") << QStringLiteral("a\u2066b\u2069")
                                  << QStringLiteral("a\\u2066b\\u2069");
        QTest::newRow("marks") << QStringLiteral("\u200Ea\u200F\u061C")
                               << QStringLiteral("\\u200Ea\\u200F\\u061C");
        QTest::newRow("embedding and pop")
            << QStringLiteral("\u202Ab\u202C") << QStringLiteral("\\u202Ab\\u202C");
        QTest::newRow("zero width and soft hyphen")
            << QStringLiteral("an\u200Bn\u00ADa") << QStringLiteral("an\\u200Bn\\u00ADa");
        QTest::newRow("newline") << QStringLiteral("ben\nchris")
                                 << QStringLiteral("ben\\u000Achris");
        QTest::newRow("carriage return and line separator")
            << QStringLiteral("a\rb\u2028c") << QStringLiteral("a\\u000Db\\u2028c");
        QTest::newRow("tag beyond the first plane")
            << QStringLiteral("x\U000E0001") << QStringLiteral("x\\U000E0001");
        QTest::newRow("a byte that is not UTF-8")
            << FileNameFromBytes("b\xff") << QStringLiteral("b\\xFF");
    }
    void namesCannotDeceive() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(InertName(name), shown);
    }

    // The report reads the export the game writes, column by column.
    void readsTheExportTheGameWrites() {
        const QByteArray text = ExportOf({Set(1767261600000, 10, 5, "explorer", "+-x"),
                                          Set(1767348000000, 10, 9.5, "starter", "+-")});
        LearnerLine learner;
        int damaged = -1;
        QVERIFY2(ReadExport(text, learner, damaged), text.constData());
        QCOMPARE(damaged, 0);
        QCOMPARE(learner.LevelKey, QStringLiteral("starter"));
        QCOMPARE(learner.Sets, 2);
        QCOMPARE(learner.Percents, (std::vector<double>{50.0, 95.0}));
        QCOMPARE(learner.AveragePercent, 72.5);
    }

    // A set of no problems, or with more points than problems, was never played.
    void rowsNoSetCanHaveAreDamage_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("no problems") << Row("0", "0.0", "0.0");
        QTest::newRow("more points than problems") << Row("10", "10.5", "100.0");
        QTest::newRow("share above all") << Row("10", "5.0", "100.5");
    }
    void rowsNoSetCanHaveAreDamage() {
        QFETCH(QByteArray, row);
        const QByteArray text =
            QByteArray(ProgressCsvHeader) + "\r\n" + Row("10", "5.0", "50.0") + row;
        LearnerLine learner;
        int damaged = 0;
        QVERIFY(!ReadExport(text, learner, damaged));
        QCOMPARE(damaged, 3);
    }

    void classAverageBySet() {
        ClassSummary summary;
        summary.Learners.resize(3);
        summary.Learners[0].Percents = {50, 100, 80};
        summary.Learners[1].Percents = {70};
        QCOMPARE(ClassBySet(summary), (std::vector<double>{60.0, 100.0, 80.0}));
        QCOMPARE(ClassBySet({}), std::vector<double>{});
    }

    // Hostile names and fields, through the report's CSV: one row each,
    // no cell a spreadsheet runs, every name shown inert.
    void hostileExportsGiveInertCells() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkdir(folder));
        const QByteArray formulaLevel = ExportOf({Set(1767261600000, 10, 8, "=1+2", "+-")});
        QVERIFY(formulaLevel.contains(",'=1+2,'+-,"));
        const QByteArray starter = ExportOf({Set(1, 10, 5, "starter", "+-")});
        struct Learner {
            QString File, Shown;
            QByteArray Export;
            QString Level; // the level cell, where it is itself hostile
        };
        const QList<Learner> learners{
            {QStringLiteral("=HYPERLINK(0).csv"), QStringLiteral("'=HYPERLINK(0)"), starter, {}},
            {QStringLiteral("\u202Eanna.csv"),
             QStringLiteral("\\u202Eanna"),
             ExportOf({Set(1, 10, 6, "starter", "+-")}),
             {}},
            {QStringLiteral("+dora.csv"), QStringLiteral("'+dora"), formulaLevel,
             QStringLiteral("'=1+2")},
#ifndef Q_OS_WIN
            // Windows holds no control character in a file name.
            {QStringLiteral("ben\nchris.csv"), QStringLiteral("ben\\u000Achris"), formulaLevel,
             QStringLiteral("'=1+2")},
#endif
        };
        for (const Learner& learner : learners)
            Write(folder + u'/' + learner.File, learner.Export);
        Write(folder + QStringLiteral("/-notes.txt"), "bring pencils\n");
        const ClassFolder read = ReadClassFolder(folder);
        const QString out = dir.filePath(QStringLiteral("report.csv"));
        SaveClassReport(read, out);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QStringList> rows = Cells(f.readAll());
        // The header, the learners, the class, the file left out.
        QCOMPARE(rows.size(), 1 + learners.size() + 1 + 1);
        QStringList names;
        for (const QStringList& row : rows) {
            QCOMPARE(row.size(), 6);
            for (const QString& cell : row)
                QVERIFY2(!CouldRunAsFormula(cell), qPrintable(cell));
            names << row.first();
        }
        QStringList shown = names.mid(1, learners.size()), expected;
        for (const Learner& learner : learners) {
            expected << learner.Shown;
            if (!learner.Level.isEmpty())
                QCOMPARE(rows[names.indexOf(learner.Shown)][4], learner.Level);
        }
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
        QCOMPARE(rows.last().first(), QStringLiteral("'-notes.txt"));
    }

    void aFolderThatCannotBeListedIsAnError() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(FileError, ReadClassFolder(dir.filePath(QStringLiteral("gone"))));
        const QString file = dir.filePath(QStringLiteral("a file"));
        Write(file, "x");
        // The file itself, and a folder below it, as on every platform.
        for (const QString& folder : {file, file + QStringLiteral("/below")}) {
            try {
                ReadClassFolder(folder);
                QFAIL("a file was listed as a folder");
            } catch (const FileError& e) {
                QCOMPARE(e.Errno(), ENOTDIR);
                QVERIFY(FolderFailure(folder, e).contains(QStringLiteral("a file")));
            }
        }
    }
};

QTEST_MAIN(ClassReportTest)
#include "test_class_report.moc"
