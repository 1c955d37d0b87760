// Every text of the Progress window and the Levels window, in English and in
// every shipped language, against the room the windows give it when they
// open: no chart title, axis name or tick label beyond its room, no tab
// pushed behind scroll arrows, no table column narrower than its heading or
// wider than its view, no button cut; with sets played and with none.
#include "Fonts.h"
#include "Levels.h"
#include "LevelsDialog.h"
#include "ProgressStore.h"
#include "ProgressWindow.h"
#include "ScoreChart.h"
#include "TempProgramFolder.h"
#include "TextFit.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvale;
using quorvale::testing::Fault;

namespace {

// The longest figures a record shows: full marks, a long first-try run, every
// operation, and sets over several days so the time axis shows dates.
void WriteLongRecord(const QString& path) {
    ProgressStore store;
    QVERIFY(store.Open(path).Ok());
    std::vector<ProblemRecord> problems;
    std::vector<SetRecord> sets;
    const int64_t day = 24LL * 3600 * 1000, start = 1700000000000;
    // Forty problems on forty days, all right at the first try, give a run of 40.
    for (int i = 0; i < 40; ++i) {
        // The operation goes round + - x / and fills both places of the problem, so each of the
        // four gets ten problems.
        const char op = "+-x/"[i % 4];
        problems.push_back({start + i * day,
                            op,
                            op,
                            1,
                            1.0,
                            false,
                            false,
                            12.5,
                            {"+-x/", 99, 10, 0.75, "master"}});
        // Every fourth problem closes a set, which makes ten sets; i = 3 scores 10, i = 7 scores
        // 7.5, and so on in turn.
        if (i % 4 == 3)
            sets.push_back({start + i * day,
                            10,
                            i % 8 == 3 ? 10.0 : 7.5,
                            true,
                            {"+-x/", 99, 10, 0.75, "master"}});
    }
    QVERIFY(store.Add(problems, sets).Ok());
}

// Each of the chart's texts against the room the chart's layout gives it:
// along its line, and across it for the line's height.
QStringList ChartFaults(const ScoreChart* chart) {
    QStringList faults;
    if (!chart->isVisible())
        return faults;
    for (const ChartText& t : chart->Layout().Texts) {
        const QFontMetrics fm(t.Font);
        const QSizeF room = t.Vertical ? t.Room.size().transposed() : t.Room.size();
        faults << Fault(QStringLiteral("chart text"), t.Text, fm.horizontalAdvance(t.Text),
                        int(room.width()))
               << Fault(QStringLiteral("chart text's height"), t.Text, fm.height(),
                        int(std::ceil(room.height())));
    }
    return faults;
}

QStringList LabelFaults(const QWidget& window) {
    QStringList faults;
    for (auto* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window))
            continue;
        if (label->wordWrap())
            faults << Fault(QStringLiteral("label"), label->text(),
                            label->heightForWidth(label->width()), label->height());
        else
            faults << Fault(QStringLiteral("label"), label->text(), label->sizeHint().width(),
                            label->width());
    }
    for (auto* button : window.findChildren<QPushButton*>())
        faults << Fault(QStringLiteral("button"), button->text(), button->sizeHint().width(),
                        button->width());
    return faults;
}

QStringList TableFaults(const QTableView* table) {
    QStringList faults;
    const QHeaderView* header = table->horizontalHeader();
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
        // The size hint is the width the heading asks for, the section size the width it got.
        faults << Fault(QStringLiteral("column of %1").arg(table->accessibleName()), text,
                        header->sectionSizeHint(c), header->sectionSize(c));
        // Columns that each fit their heading can still be too wide together, so their sum is held
        // against the viewport.
        total += header->sectionSize(c);
    }
    faults << Fault(QStringLiteral("table %1").arg(table->accessibleName()),
                    QStringLiteral("(all columns)"), total, table->viewport()->width());
    return faults;
}

QStringList ProgressFaults(const QString& record) {
    ProgressWindow window(record, nullptr);
    // With its note that more rows are on their way, as a game may show it.
    window.ShowWaiting(true);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("Progress window not shown")};
    QCoreApplication::processEvents();
    QStringList faults;
    auto* chart = window.findChild<ScoreChart*>();
    faults << ChartFaults(chart);
    auto* tabs = window.findChild<QTabWidget*>();
    faults << Fault(QStringLiteral("tabs"), QStringLiteral("(all tabs)"),
                    tabs->tabBar()->sizeHint().width(), tabs->width());
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        if (auto* table = qobject_cast<QTableView*>(tabs->widget(i)))
            faults << TableFaults(table);
    }
    faults << LabelFaults(window);
    // Made as small as it goes, the chart still shows its texts whole.
    const QSize least = window.minimumSizeHint();
    window.resize(least);
    if (!QTest::qWaitFor([&] { return window.size() == least; }))
        faults << QStringLiteral("window not at its least size");
    QCoreApplication::processEvents();
    QStringList least_faults = ChartFaults(chart) << LabelFaults(window);
    for (const QString& f : least_faults)
        faults << (f.isEmpty() ? f : f + QStringLiteral(" (least size)"));
    return faults;
}

QStringList LevelsFaults() {
    LevelsDialog dialog(nullptr);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("Levels window not shown")};
    QCoreApplication::processEvents();
    QStringList faults;
    // A button's text stands on one line, so width decides; the labels below may wrap, so for them
    // it is the height needed at the width they have.
    for (auto* b : dialog.findChildren<QRadioButton*>())
        faults << Fault(QStringLiteral("level"), b->text(), b->sizeHint().width(), b->width());
    for (auto* label : dialog.findChildren<QLabel*>())
        faults << Fault(QStringLiteral("label"), label->text(),
                        label->heightForWidth(label->width()), label->height());
    return faults;
}

} // namespace

class ProgressTextFitTest : public QObject {
    Q_OBJECT
    QTemporaryDir data_;
    quorvale::testing::TempProgramFolder folder_;

  private slots:
    void initTestCase() {
        // Fonts come before any window, since each width measured depends on them.
        InstallFontSubstitutes();
        WriteLongRecord(data_.filePath(QStringLiteral("progress.sqlite")));
    }
    void cleanupTestCase() { InstallTranslations(QLocale::c()); }

    void everyTextFits_data() { quorvale::testing::LanguageRows(); }
    void everyTextFits() {
        QFETCH(QString, language);
        InstallTranslations(QLocale(language));
        QLocale::setDefault(QLocale(language));
        QStringList faults = ProgressFaults(data_.filePath(QStringLiteral("progress.sqlite")));
        // A new player's window: no record yet, what to do in the chart's place.
        for (const QString& f : ProgressFaults(data_.filePath(QStringLiteral("none.sqlite"))))
            faults << (f.isEmpty() ? f : f + QStringLiteral(" (no set)"));
        faults << LevelsFaults();
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ProgressTextFitTest)
#include "test_progress_text_fit.moc"
