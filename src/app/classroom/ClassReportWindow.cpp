/*
 * Builds the dialog once with empty panes, then refills them whenever a folder is read. Choosing a
 * folder leads through Open, which keeps the result in read_ and hands its summary to Fill for the
 * table, the files left out, the chart and the totals. Saving and printing are handed that same
 * kept reading, so they work from what the window shows. An empty read_ means there is nothing to
 * report: the totals are blank and both buttons are disabled. The outcome of an action goes to the
 * status line through Tell.
 */
#include "ClassReportWindow.h"

#include "Centring.h"
#include "ClassChart.h"
#include "FileName.h"
#include "Levels.h"
#include "Messages.h"
#include "OutputFile.h"
#include "Printing.h"
#include "TranslationContext.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Classroom"};
// Holds each cell's sort key, apart from the text shown. Qt leaves the roles from Qt::UserRole up
// to applications.
constexpr int SortRole = Qt::UserRole + 1;

// The text must also be marked at the call with QT_TRANSLATE_NOOP under the same "ClassReport"
// context: the string extractor cannot see a literal through this parameter, and a lookup under
// another context would not find the translation.
QString ClassText(const char* text) {
    return QCoreApplication::translate("ClassReport", text);
}

// A line of the window's own words that a reader can select and copy.
QLabel* NoteLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// The key keeps its own type, so that numbers compare as numbers: as text, "10" would sort before
// "9". Items are editable by default, hence the explicit false.
QStandardItem* Cell(const QString& text, const QVariant& sortKey) {
    auto* item = new QStandardItem(text);
    item->setData(sortKey, SortRole);
    item->setEditable(false);
    return item;
}

// The levels sort from the easiest up, any other key after them.
int LevelRank(const QString& key) {
    // The key's length is passed along, so the comparison does not depend on a terminating zero.
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (key ==
            QLatin1String(Levels[i].Key.data(), static_cast<qsizetype>(Levels[i].Key.size())))
            return static_cast<int>(i);
    // A learner without a level gets -1 and so sorts ahead of the easiest level, which has 0; an
    // unknown key gets the number of levels, one past the hardest.
    return key.isEmpty() ? -1 : static_cast<int>(Levels.size());
}

// The cells must stay in the order of the headings set in BuildTable. The average's key is the
// unrounded number: 85.04 and 85.01 both show one decimal, 85.0, yet still sort apart.
QList<QStandardItem*> LearnerRow(const LearnerLine& l) {
    const QLocale locale;
    return {
        Cell(InertName(l.Learner), InertName(l.Learner).toLower()),
        Cell(QString::number(l.Sets), l.Sets),
        Cell(locale.toString(l.AveragePercent, 'f', 1) + QStringLiteral(" %"), l.AveragePercent),
        Cell(TrendText(l.Trend), l.Trend), Cell(LevelText(l.LevelKey), LevelRank(l.LevelKey))};
}

} // namespace

// The order of the steps matters: BuildTable must have made learners_ before the splitter takes
// it, and status_ must exist before the first Tell.
ClassReportWindow::ClassReportWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ClassReportWindow"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Classroom", "Class report")));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFolderRow());
    BuildTable();
    totals_ = NoteLabel(this, "totals");
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(learners_);
    split->addWidget(BuildChartBox());
    split->addWidget(BuildSkipped());
    // The learners and the chart first; the files left out are few as a rule.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 3);
    split->setStretchFactor(2, 1);
    // Only the splitter stretches, so extra height goes to the panes and not to the notes or the
    // buttons.
    layout->addWidget(split, 1);
    layout->addWidget(totals_);
    status_ = NoteLabel(this, "status");
    layout->addWidget(status_);
    BuildButtons(layout);
    Tell(Tr(QT_TRANSLATE_NOOP("Classroom",
                              "Choose the folder where your learners hand in their progress.")));
    // Sizes follow the font's height, so the window grows with larger text: at 16 pixels it asks
    // for 640 by 576.
    const int em = fontMetrics().height();
    FitOnScreen(this, QSize(40 * em, 36 * em));
}

QWidget* ClassReportWindow::BuildFolderRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(Tr(QT_TRANSLATE_NOOP("Classroom", "Folder:")), row);
    folder_ = new QLineEdit(row);
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setReadOnly(true);
    // A screen reader gets the label's words without the colon, which is removed from a copy.
    folder_->setAccessibleName(QString(label->text()).remove(QLatin1Char(':')));
    label->setBuddy(folder_);
    auto* choose = new QPushButton(Tr(QT_TRANSLATE_NOOP("Classroom", "C&hoose folder...")), row);
    choose->setObjectName(QStringLiteral("chooseFolder"));
    // Push buttons in a dialog are auto-default; without this, Enter could open the folder
    // chooser.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ClassReportWindow::AskFolder);
    line->addWidget(label);
    line->addWidget(folder_, 1);
    line->addWidget(choose);
    return row;
}

QWidget* ClassReportWindow::BuildChartBox() {
    auto* box = new QWidget(this);
    chartPlace_ = new QVBoxLayout(box);
    chartPlace_->setContentsMargins(0, 0, 0, 0);
    chartPlace_->addWidget(
        new QLabel(Tr(QT_TRANSLATE_NOOP("Classroom", "Class average score by set")), box));
    // An empty summary puts a first chart in place, so the box is filled before any folder is
    // read. chartPlace_ must be set by now.
    ShowChart({});
    return box;
}

QWidget* ClassReportWindow::BuildSkipped() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(ClassText(QT_TRANSLATE_NOOP("ClassReport", "Files left out:")), box);
    skipped_ = new QListWidget(box);
    skipped_->setObjectName(QStringLiteral("skipped"));
    skipped_->setAccessibleName(label->text());
    label->setBuddy(skipped_);
    column->addWidget(label);
    column->addWidget(skipped_);
    return box;
}

void ClassReportWindow::BuildTable() {
    model_ = new QStandardItemModel(0, 5, this);
    model_->setHorizontalHeaderLabels({ClassText(QT_TRANSLATE_NOOP("ClassReport", "Learner")),
                                       ClassText(QT_TRANSLATE_NOOP("ClassReport", "Sets")),
                                       ClassText(QT_TRANSLATE_NOOP("ClassReport", "Average score")),
                                       ClassText(QT_TRANSLATE_NOOP("ClassReport", "Trend")),
                                       ClassText(QT_TRANSLATE_NOOP("ClassReport", "Level"))});
    // The proxy sorts by the hidden keys and leaves model_ in the order of the summary. It
    // re-sorts as rows arrive, so FillTable need not sort after a new reading.
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(SortRole);
    sorted_->setSortLocaleAware(true);
    learners_ = new QTableView(this);
    learners_->setObjectName(QStringLiteral("learners"));
    learners_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Classroom", "Learners")));
    learners_->setModel(sorted_);
    learners_->setSortingEnabled(true);
    learners_->sortByColumn(0, Qt::AscendingOrder);
    learners_->setSelectionBehavior(QAbstractItemView::SelectRows);
    learners_->verticalHeader()->hide();
    // A class is a few dozen rows: every column as wide as its widest cell or heading.
    learners_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    learners_->horizontalHeader()->setStretchLastSection(true);
}

void ClassReportWindow::BuildButtons(QVBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    save_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Classroom", "&Save PDF/CSV...")),
                               QDialogButtonBox::ActionRole);
    save_->setObjectName(QStringLiteral("save"));
    print_ = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Classroom", "P&rint...")),
                                QDialogButtonBox::ActionRole);
    print_->setObjectName(QStringLiteral("print"));
    // Nothing has been read yet; Fill enables both once read_ holds a folder.
    save_->setEnabled(false);
    print_->setEnabled(false);
    connect(save_, &QPushButton::clicked, this, &ClassReportWindow::AskSave);
    connect(print_, &QPushButton::clicked, this, &ClassReportWindow::AskPrint);
    // Close has the reject role and so arrives here; the two action-role buttons emit neither
    // accepted nor rejected and are connected by their own clicks.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ClassReportWindow::Open(const QString& folder) {
    // Kept even when the reading fails, so the next folder dialog starts from this choice.
    chosen_ = folder;
    folder_->setText(InertName(folder));
    try {
        read_ = ReadClassFolder(folder);
    } catch (const FileError& e) {
        // A throw leaves the previous folder in read_. It must be dropped before Fill, which looks
        // at read_; otherwise the old class could still be saved or printed under the new folder's
        // name.
        read_.reset();
        Fill({});
        Tell(Tr(QT_TRANSLATE_NOOP("Classroom", "The class report cannot be made: %1."))
                 .arg(FolderFailure(folder, e)));
        return;
    }
    Fill(read_->Summary);
    Tell(QString());
}

// Expects read_ to be up to date already: the totals and the buttons depend on it, not on whether
// the summary is empty. A folder without a single export still shows its zero totals and can be
// saved.
void ClassReportWindow::Fill(const ClassSummary& summary) {
    FillTable(summary);
    FillSkipped(summary);
    ShowChart(summary);
    totals_->setText(
        read_ ? Tr(QT_TRANSLATE_NOOP("Classroom", "Learners: %1    Sets: %2    Average score: %3"))
                    .arg(summary.Learners.size())
                    .arg(summary.Sets)
                    .arg(QLocale().toString(summary.AveragePercent, 'f', 1) + QStringLiteral(" %"))
              : QString());
    save_->setEnabled(read_.has_value());
    print_->setEnabled(read_.has_value());
}

void ClassReportWindow::FillTable(const ClassSummary& summary) {
    // Removes the rows only; clearing the whole model would take the headings with it.
    model_->removeRows(0, model_->rowCount());
    for (const LearnerLine& l : summary.Learners)
        model_->appendRow(LearnerRow(l));
}

// Both values go into one arg call, which fills the places in a single pass. With chained calls, a
// file name containing "%2" would have the reason inserted into it.
void ClassReportWindow::FillSkipped(const ClassSummary& summary) {
    skipped_->clear();
    for (const SkippedFile& s : summary.Skipped)
        skipped_->addItem(QStringLiteral("%1: %2").arg(InertName(s.Name), SkipReason(s)));
}

// A chart is swapped, not updated. chart_ is null only on the first call, from BuildChartBox.
void ClassReportWindow::ShowChart(const ClassSummary& summary) {
    QWidget* chart = MakeClassChart(ClassBySet(summary), chartPlace_->parentWidget());
    if (chart_) {
        // replaceWidget hands back the old layout item, which the caller must delete; the old
        // widget itself is left alone and needs its own delete.
        delete chartPlace_->replaceWidget(chart_, chart); // the old chart's place in the layout
        delete chart_;
    } else {
        chartPlace_->addWidget(chart);
    }
    chart_ = chart;
}

void ClassReportWindow::AskFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, Tr(QT_TRANSLATE_NOOP("Classroom", "Choose the class folder")), chosen_);
    // A cancelled dialog gives an empty name, and the reading on show stays.
    if (!folder.isEmpty())
        Open(folder);
}

void ClassReportWindow::AskSave() {
    const QString pdf = Tr(QT_TRANSLATE_NOOP("Classroom", "PDF files (*.pdf)"));
    const QString csv = Tr(QT_TRANSLATE_NOOP("Classroom", "CSV files for a spreadsheet (*.csv)"));
    QString chosenFilter = pdf;
    QString name = QFileDialog::getSaveFileName(
        this, Tr(QT_TRANSLATE_NOOP("Classroom", "Save the class report")),
        Tr(QT_TRANSLATE_NOOP("Classroom", "class report")) + QStringLiteral(".pdf"),
        pdf + QStringLiteral(";;") + csv, &chosenFilter);
    if (name.isEmpty())
        return;
    // A name without a suffix takes that of the chosen filter: "marks" becomes "marks.csv" under
    // the CSV filter. A typed suffix wins over the filter, so "marks.pdf" stays a PDF whichever
    // filter is set.
    if (QFileInfo(name).suffix().isEmpty())
        name += chosenFilter == csv ? QStringLiteral(".csv") : QStringLiteral(".pdf");
    SaveTo(name);
}

// Does nothing until a folder has been read. After a failure the reading is kept, so another name
// can be tried at once.
void ClassReportWindow::SaveTo(const QString& output) {
    if (!read_)
        return;
    try {
        SaveClassReport(*read_, output);
    } catch (const OutputFileError& e) {
        Tell(QString::fromUtf8(e.what()));
        return;
    }
    Tell(Tr(QT_TRANSLATE_NOOP("Classroom", "Saved as %1.")).arg(InertName(output)));
}

void ClassReportWindow::AskPrint() {
    RunGuarded(this, [this] {
        PrintThroughDialog(this,
                           ClassText(QT_TRANSLATE_NOOP("ClassReport", "Quorvale class report")),
                           [this](QPagedPaintDevice& printer) { return PrintOn(printer); });
    });
}

bool ClassReportWindow::PrintOn(QPagedPaintDevice& printer) {
    // Having nothing to print is not a printer failure, so this returns true, without a message.
    if (!read_)
        return true;
    if (!PrintClassReport(printer, *read_))
        return false;
    Tell(Tr(QT_TRANSLATE_NOOP("Classroom", "Sent to the printer.")));
    return true;
}

void ClassReportWindow::Tell(const QString& text) {
    // An empty text hides the label, so that it takes up no row in the layout.
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

} // namespace quorvale
