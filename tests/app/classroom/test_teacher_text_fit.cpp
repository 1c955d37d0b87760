// The teacher's windows in English and every shipped language, run on a
// 1920 x 1080 screen at 200 % (960 x 540 to lay out in): each window within
// the screen, nothing in it squeezed below its least size, and every label,
// button, choice and column heading whole, in each state a teacher meets:
// just opened, refusing a choice, a class read, a folder that cannot be read.
#include "ClassReportWindow.h"
#include "TextFit.h"
#include "Translations.h"
#include "WorksheetDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvale;
using quorvale::testing::Fault;

namespace {

// Drops the mark that underlines a shortcut letter. An ampersand goes only when no other follows
// it, so "&Save" gives "Save" and a doubled "&&" leaves one.
QString Plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Sets the room each control asks for against the room it has. A control that fits adds an empty
// string to the list, which WindowFaults drops.
QStringList ControlFaults(const QWidget* window) {
    QStringList faults;
    for (auto* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window))
            faults << Fault(QStringLiteral("button"), Plain(b->text()), b->sizeHint().width(),
                            b->width());
    for (auto* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // A wrapped label takes the width it is given and grows downwards, so its height is what
        // can fall short; a label on one line falls short in width.
        faults << (label->wordWrap() ? Fault(QStringLiteral("label"), label->text(),
                                             label->heightForWidth(label->width()), label->height())
                                     : Fault(QStringLiteral("label"), label->text(),
                                             label->sizeHint().width(), label->width()));
    }
    // A list of choices is as wide as its longest.
    for (auto* combo : window->findChildren<QComboBox*>())
        faults << Fault(QStringLiteral("choices"), combo->currentText(), combo->sizeHint().width(),
                        combo->width());
    // Headings are measured one by one, because a column can be narrower than its heading while
    // the table as a whole has its full size.
    for (auto* table : window->findChildren<QTableView*>()) {
        const QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            faults << Fault(QStringLiteral("column"),
                            table->model()->headerData(c, Qt::Horizontal).toString(),
                            header->sectionSizeHint(c), header->sectionSize(c));
    }
    return faults;
}

// The window on its screen, and at no less than its least size.
QStringList WindowFaults(QWidget* window, const QString& state) {
    // Layouts put off by a new text or a click are carried out here, so the sizes below are the
    // settled ones.
    QCoreApplication::processEvents();
    QStringList faults;
    // The frame counts the title bar and borders too, so a window whose inside alone fits is still
    // reported.
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
        faults << QStringLiteral("%1: %2x%3 does not fit the screen's %4x%5")
                      .arg(state)
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height())
                      .arg(area.width())
                      .arg(area.height());
    // Each wrapped label's own height is measured with the controls below.
    const QSize least = window->layout()->totalMinimumSize();
    faults << Fault(state + QStringLiteral(": window width"), QString(), least.width(),
                    window->width())
           << Fault(state + QStringLiteral(": window height"), QString(), least.height(),
                    window->height());
    // Only real faults get the state in front: a prefixed empty string would no longer be empty,
    // and everyTextFits would count it as a fault.
    for (const QString& f : ControlFaults(window))
        if (!f.isEmpty())
            faults << state + QStringLiteral(": ") + f;
    return faults;
}

// Finds a control by its object name. The name must match the one the window sets, or the result
// is null.
template <typename T> T* Child(const QWidget* w, const char* name) {
    return w->findChild<T*>(QLatin1String(name));
}

// Takes one dialog through three states, measuring after each, so the messages of both refusals
// are laid out in the same window.
QStringList WorksheetFaults() {
    Settings settings;
    WorksheetDialog dialog(settings, nullptr);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {QStringLiteral("worksheet dialog not shown")};
    QStringList faults = WindowFaults(&dialog, QStringLiteral("worksheet"));
    for (int i = 0; i < 4; ++i)
        Child<QCheckBox>(&dialog, qPrintable(QStringLiteral("op%1").arg(i)))->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(&dialog, "savePdf"), Qt::LeftButton);
    faults << WindowFaults(&dialog, QStringLiteral("worksheet, no operation"));
    // One operation is ticked again so that the seed is the only thing left to refuse. Its twenty
    // nines are above 18446744073709551615, the largest seed taken.
    Child<QCheckBox>(&dialog, "op0")->setChecked(true);
    Child<QLineEdit>(&dialog, "seed")->setText(QStringLiteral("99999999999999999999"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "print"), Qt::LeftButton);
    faults << WindowFaults(&dialog, QStringLiteral("worksheet, seed too large"));
    return faults;
}

QStringList ClassReportFaults(const QString& folder) {
    ClassReportWindow window(nullptr);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("class report window not shown")};
    QStringList faults = WindowFaults(&window, QStringLiteral("class report"));
    window.Open(folder);
    faults << WindowFaults(&window, QStringLiteral("class report, a class"));
    // A folder that does not exist, with a long name to give the message about it a long text to
    // fit.
    window.Open(folder + QStringLiteral("/a folder with a long name that is no longer there"));
    faults << WindowFaults(&window, QStringLiteral("class report, no folder"));
    return faults;
}

} // namespace

// One class folder serves every language: it is filled once before the first row and goes with the
// test object.
class TeacherTextFitTest : public QObject {
    Q_OBJECT

    QTemporaryDir class_;

  private slots:
    void initTestCase() {
        // The screen the fit is promised for: 1920 x 1080 at 200 %.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // When this fails, Qt Test runs none of the test functions, so the windows are never
        // measured on a screen of another size.
        QCOMPARE(area.size(), QSize(960, 540));
        // The file's name is the learner's name in the report, so a long one tries the width of
        // the table.
        QFile f(class_.filePath(QStringLiteral("a learner with a rather long name.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("finished,score,problems,share_percent,rewarded,level,operations,max_value,"
                "problems_per_set,reward_level\r\n2026-01-01T10:00:00,7.5,10,75.0,1,explorer,'+-x,"
                "50,10,0.75\r\n");
        f.close();
        QFile damaged(class_.filePath(QStringLiteral("damaged.csv")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The second line has one field where the heading names ten, so the report also has a file
        // left out to show.
        damaged.write("finished,score,problems,share_percent,rewarded,level,operations,max_value,"
                      "problems_per_set,reward_level\r\nbroken\r\n");
    }
    void cleanupTestCase() { InstallTranslations(QLocale::c()); }

    void everyTextFits_data() { quorvale::testing::LanguageRows(); }
    void everyTextFits() {
        QFETCH(QString, language);
        // The language goes in before the windows are built, so they are made with its texts from
        // the start.
        InstallTranslations(QLocale(language));
        QStringList faults = WorksheetFaults() + ClassReportFaults(class_.path());
        // What is left after the empty strings are gone is listed in full, so one run shows every
        // fault of a language and not just the first.
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TeacherTextFitTest)
#include "test_teacher_text_fit.moc"
