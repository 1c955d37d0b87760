// The Progress window's Export... and Print... as the player uses them: the
// file dialog answered with a name and a kind, the print dialog with a PDF
// printer, and the box that offers a PDF where there is no printer. What
// comes out is read back as text (pdftotext, pdftohtml) and compared with
// what `Quorvale --progress -o` writes for the same record.
#include "Fonts.h"
#include "ModalWatcher.h"
#include "ProgressExport.h"
#include "ProgressStore.h"
#include "ProgressWindow.h"
#include "TextFit.h"
#include "Translations.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::ModalWatcher;

namespace {

// Three sets: 4 of 4, 3.5 of 4, 2.5 of 4, a day apart.
void WriteThreeSets(const QString& path) {
    ProgressStore store;
    QVERIFY(store.Open(path).Ok());
    const RecordedSettings in{"+-x/", 99, 4, 0.75, "master"};
    const int64_t day = 24LL * 3600 * 1000, start = 1700000000000;
    std::vector<SetRecord> sets;
    int n = 0;
    for (double score : {4.0, 3.5, 2.5})
        sets.push_back({start + day * n++, 4, score, score >= 3, in});
    QVERIFY(store.Add({}, sets).Ok());
}

QByteArray Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "<" + program.toUtf8() + " failed: " + p.readAllStandardError() + ">";
    return p.readAllStandardOutput();
}

// The report's text, the line with the time it was made left out.
QString ReportText(const QString& pdf) {
    QString text = QString::fromUtf8(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    text.remove(QRegularExpression(QStringLiteral("Made on [^\n]*\n")));
    return text;
}

// The smallest type in the PDF, in points, over every horizontal text
// (pdftohtml leaves turned text out; pdftotext's boxes give its thickness).
double SmallestPoints(const QString& pdf) {
    const QString xml = QString::fromUtf8(
        Run(QStringLiteral("pdftohtml"),
            {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"),
             QStringLiteral("-zoom"), QStringLiteral("1"), pdf}));
    double smallest = 1000;
    auto sizes =
        QRegularExpression(QStringLiteral("<fontspec [^>]*size=\"([0-9.]+)\"")).globalMatch(xml);
    while (sizes.hasNext())
        smallest = std::min(smallest, sizes.next().captured(1).toDouble());
    // A word turned a quarter is taller than wide; its width is its type's
    // line height, about 1.17 times its size in points.
    const QString boxes = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    auto words = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                   "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
                                                   "(Score)</word>"))
                     .globalMatch(boxes);
    while (words.hasNext()) {
        const auto m = words.next();
        const double width = m.captured(3).toDouble() - m.captured(1).toDouble();
        const double height = m.captured(4).toDouble() - m.captured(2).toDouble();
        if (height > 2 * width)
            smallest = std::min(smallest, width / 1.17);
    }
    return smallest;
}

// Words of one line whose boxes run into each other: a cell's text drawn
// over the next cell's.
QStringList Overlaps(const QString& pdf) {
    const QString boxes = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    struct Word {
        double left, right;
        QString text;
    };
    QMap<int, QList<Word>> lines; // by the top, to a tenth of a point
    auto words = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                   "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">"
                                                   "([^<]*)</word>"))
                     .globalMatch(boxes);
    while (words.hasNext()) {
        const auto m = words.next();
        lines[qRound(m.captured(2).toDouble() * 10)].append(
            {m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
    QStringList overlaps;
    for (QList<Word>& line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const Word& a, const Word& b) { return a.left < b.left; });
        for (qsizetype i = 1; i < line.size(); ++i)
            if (line[i].left < line[i - 1].right - 0.5)
                overlaps << line[i - 1].text + QStringLiteral(" / ") + line[i].text;
    }
    return overlaps;
}

QPushButton* ButtonNamed(QWidget* window, const QString& text) {
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Answers the export's file dialog as a player would: the kind chosen in the
// list of kinds, a name typed without its ending.
ModalWatcher::Handler SaveAs(const QString& name, const QString& kind, QStringList* kinds) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        *kinds = dialog->nameFilters();
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        const int index = combo ? combo->findText(kind, Qt::MatchStartsWith) : -1;
        if (index < 0) {
            dialog->reject();
            return true;
        }
        combo->setCurrentIndex(index);
        // As a choice in the list is made.
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    };
}

} // namespace

class ProgressOutputTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<ProgressWindow> window_;

    QString Path(const QString& name) const { return dir_->filePath(name); }
    QString Record() const { return Path(QStringLiteral("data/quorvale/progress.sqlite")); }
    // The command line's export of the same record.
    QString CommandLineExport(const QString& name) const {
        const QString out = Path(QStringLiteral("command-") + name);
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(QUORVALE_GAME),
                   {QStringLiteral("--progress"), QStringLiteral("-o"), out});
        game.waitForFinished(60000);
        return out;
    }
    void Click(const char* text) {
        QPushButton* b = ButtonNamed(window_.get(), QString::fromUtf8(text));
        QVERIFY2(b, text);
        QTest::mouseClick(b, Qt::LeftButton);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir().mkpath(Path(QStringLiteral("data/quorvale")));
        WriteThreeSets(Record());
        watcher_ = std::make_unique<ModalWatcher>();
        window_ = std::make_unique<ProgressWindow>(Record(), nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        SetPrinterPresentForTesting(std::nullopt);
        window_.reset();
        watcher_.reset();
        dir_.reset();
    }

    // Each kind chosen in the dialog gives the file the command line writes,
    // named as typed with the kind's ending.
    void exportWritesWhatTheCommandLineWrites_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ending");
        QTest::newRow("csv") << "CSV"
                             << "csv";
        QTest::newRow("pdf") << "PDF"
                             << "pdf";
    }
    void exportWritesWhatTheCommandLineWrites() {
        QFETCH(QString, kind);
        QFETCH(QString, ending);
        QStringList kinds;
        watcher_->Expect(SaveAs(Path(QStringLiteral("mine")), kind, &kinds));
        Click("&Export...");
        QCOMPARE(kinds.size(), 2);
        const QString saved = Path(QStringLiteral("mine.") + ending);
        QVERIFY2(QFile::exists(saved), qPrintable(QDir(dir_->path()).entryList().join(' ')));
        const QString command = CommandLineExport(QStringLiteral("export.") + ending);
        if (ending == QLatin1String("csv")) {
            QFile a(saved), b(command);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QCOMPARE(bytes, b.readAll());
            const QList<QByteArray> lines = bytes.trimmed().split('\n');
            QCOMPARE(lines.size(), 4);
            QVERIFY2(lines[3].contains(",2.5,4,62.5,0,master,"), lines[3].constData());
            return;
        }
        const QString text = ReportText(saved);
        QCOMPARE(text, ReportText(command));
        for (const char* shown : {"Quorvale progress report", "Set scores over time", "Set number",
                                  "Score (%)", "4.0 of 4 (100 %)", "2.5 of 4 (63 %)"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        QVERIFY(!text.contains(QLatin1String("Finish a set")));
        QVERIFY2(SmallestPoints(saved) >= 9, qPrintable(QString::number(SmallestPoints(saved))));
    }

    // With a printer, Print... opens the print dialog; a PDF printer chosen
    // there gets the whole report, every label at least 9 pt.
    void printGoesToThePrinterChosen() {
        SetPrinterPresentForTesting(true);
        const QString pdf = Path(QStringLiteral("printed.pdf"));
        bool asked = false;
        watcher_->Expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (!dialog)
                return false;
            asked = true;
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted);
            return true;
        });
        Click("&Print...");
        QVERIFY(asked);
        QVERIFY(QFile::exists(pdf));
        const QString text = ReportText(pdf);
        for (const char* shown : {"Quorvale progress report", "Set scores over time", "Set number",
                                  "Score (%)", "3.5 of 4 (88 %)", "Longest run"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        QVERIFY2(SmallestPoints(pdf) >= 9, qPrintable(QString::number(SmallestPoints(pdf))));
    }

    // The printed report in every language keeps each table's texts in
    // their columns: no figure's name runs into its value.
    void reportColumnsKeepApartInEveryLanguage_data() { quorvale::testing::LanguageRows(); }
    void reportColumnsKeepApartInEveryLanguage() {
        QFETCH(QString, language);
        InstallFontSubstitutes();
        InstallTranslations(QLocale(language));
        QLocale::setDefault(QLocale(language));
        ProgressSummary summary;
        QString error;
        QVERIFY2(ReadProgress(Record(), summary, error), qPrintable(error));
        const QString pdf = Path(QStringLiteral("report.pdf"));
        {
            QFile out(pdf);
            QVERIFY(out.open(QIODevice::WriteOnly));
            WriteProgressPdf(out, summary);
        }
        InstallTranslations(QLocale::c());
        QLocale::setDefault(QLocale::c());
        const QStringList overlaps = Overlaps(pdf);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    }

    // Without a printer, Print... says so and offers a PDF: saving one takes
    // the file dialog with the PDF kind only; Cancel writes nothing.
    void noPrinterOffersAPdf_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("cancel") << false;
    }
    void noPrinterOffersAPdf() {
        QFETCH(bool, save);
        SetPrinterPresentForTesting(false);
        QString said;
        watcher_->Expect([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            said = box->text();
            for (QAbstractButton* b : box->buttons())
                if ((b->text() == QLatin1String("Save as &PDF...")) == save)
                    b->click();
            return true;
        });
        QStringList kinds;
        if (save)
            watcher_->Expect(
                SaveAs(Path(QStringLiteral("for-later")), QStringLiteral("PDF"), &kinds));
        Click("&Print...");
        QVERIFY2(said.startsWith(QLatin1String("No printer is set up")), qPrintable(said));
        const QString pdf = Path(QStringLiteral("for-later.pdf"));
        QCOMPARE(QFile::exists(pdf), save);
        if (!save)
            return;
        QCOMPARE(kinds, QStringList{QStringLiteral("PDF to print (*.pdf)")});
        QVERIFY(ReportText(pdf).contains(QLatin1String("Set scores over time")));
    }
};

QTEST_MAIN(ProgressOutputTest)
#include "test_progress_output.moc"
