/*
 * Shows the record of play in a dialog and offers it for export, printing and handing in. Each
 * program-made show calls Refresh, which opens a store for that one call, reads into summary_ and
 * lets Fill pass the figures on to the headline, the chart and the three tables. The chart and the
 * sets model are given the address of summary_.Sets, so summary_ is replaced only in Refresh, with
 * Fill following at once. Export and hand-in start from the record's path, while printing uses
 * summary_ as last read.
 */
#include "ProgressWindow.h"

#include "HandIn.h"
#include "PdfPages.h"
#include "ProgressExport.h"
#include "ProgressReportName.h"
#include "ScoreChart.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvale {

namespace {

// The name given here is read back later as the tab's title, so one translated text serves both
// the screen reader and the tab.
QTableWidget* FigureTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Replaces the whole content, so it can run on every refresh. A row may be shorter than the
// headers, which leaves blank cells, but must not be longer, as there is no column for the extra
// ones.
void FillTable(QTableWidget* table, const QStringList& headers, const QList<QStringList>& rows) {
    // Drops the header labels along with the items, so the labels have to be set again below, once
    // the column count is known.
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    table->resizeColumnsToContents();
}

// Empty means that the system's printer list decides; a set value wins, false included.
std::optional<bool> printerPresentForTesting;

bool PrinterPresent() {
    return printerPresentForTesting.value_or(!QPrinterInfo::availablePrinterNames().isEmpty());
}

QString T(const char* text) {
    return ProgressText(text);
}

// Blocks the caller until the player dismisses the box, though timers still run meanwhile.
void Warn(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvale"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

// Where there is no printer: a PDF to print elsewhere, if the player wants one.
bool WantsPdfInstead(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvale"),
                    T(QT_TRANSLATE_NOOP("Progress", "No printer is set up on this computer. Save "
                                                    "the report as a PDF to print it elsewhere?")),
                    QMessageBox::Cancel, parent);
    QPushButton* pdf =
        box.addButton(T(QT_TRANSLATE_NOOP("Progress", "Save as &PDF...")), QMessageBox::AcceptRole);
    box.setDefaultButton(pdf);
    box.exec();
    // Escape or closing the box counts as Cancel, so only a press of the PDF button gives true.
    return box.clickedButton() == pdf;
}

} // namespace

void SetPrinterPresentForTesting(std::optional<bool> present) {
    printerPresentForTesting = present;
}

// Builds the widgets without reading the record; the figures first arrive with the show event.
ProgressWindow::ProgressWindow(const QString& path, QWidget* parent)
    : QDialog(parent), path_(path) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(ProgressText(QT_TRANSLATE_NOOP("Progress", "Progress")));
    setSizeGripEnabled(true);
    // Sized by the font, so it grows with the player's scaling.
    const int em = fontMetrics().height();
    // With a font 16 pixels high this gives 736 by 544.
    resize(46 * em, 34 * em);

    auto* layout = new QVBoxLayout(this);
    last_ = new QLabel(this);
    QFont big = last_->font();
    // Relative to the label's own font: 10 points become 14.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    last_->setFont(big);
    last_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(last_);
    waiting_ = new QLabel(
        ProgressText(QT_TRANSLATE_NOOP("Progress", "Your newest progress is still on its way to "
                                                   "the record; it is shown here once written.")),
        this);
    waiting_->setObjectName(QStringLiteral("WaitingNote"));
    waiting_->setWordWrap(true);
    waiting_->hide();
    layout->addWidget(waiting_);
    again_ = new QTimer(this);
    // One shot per busy read: Refresh starts it again if the record is still held, so the retries
    // end by themselves with the first read that is not busy.
    again_->setSingleShot(true);
    again_->setInterval(1000);
    // A hidden window lets the retry lapse; showing it again reads the record anyway.
    connect(again_, &QTimer::timeout, this, [this] {
        if (isVisible())
            Refresh();
    });

    chartPlace_ = new QStackedWidget(this);
    chart_ = new ScoreChart(chartPlace_);
    chart_->setObjectName(QStringLiteral("ScoreChart"));
    noSets_ = new QLabel(NoSetsText(), chartPlace_);
    noSets_->setAlignment(Qt::AlignCenter);
    noSets_->setWordWrap(true);
    chartPlace_->addWidget(chart_);
    chartPlace_->addWidget(noSets_);
    // Stretch 3 against the tabs' 2 favours the chart when the window grows.
    layout->addWidget(chartPlace_, 3);

    auto* tabs = new QTabWidget(this);
    figures_ = FigureTable(tabs, ProgressText(QT_TRANSLATE_NOOP("Progress", "Summary")));
    ops_ = FigureTable(tabs, ProgressText(QT_TRANSLATE_NOOP("Progress", "Operations")));
    sets_ = new QTableView(tabs);
    sets_->setAccessibleName(ProgressText(QT_TRANSLATE_NOOP("Progress", "Sets")));
    sets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sets_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sets_->horizontalHeader()->setStretchLastSection(true);
    // Widths from the newest rows only: thousands of sets would cost seconds.
    sets_->horizontalHeader()->setResizeContentsPrecision(50);
    setsModel_ = new SetsModel(this);
    sets_->setModel(setsModel_);
    tabs->addTab(figures_, figures_->accessibleName());
    tabs->addTab(ops_, ops_->accessibleName());
    tabs->addTab(sets_, sets_->accessibleName());
    layout->addWidget(tabs, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto add = [&](const char* text, auto run) {
        QPushButton* b = buttons->addButton(T(text), QDialogButtonBox::ActionRole);
        // Buttons in a dialog are auto-default unless told otherwise; without this, Enter could
        // set off an export or a print.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
    };
    add(QT_TRANSLATE_NOOP("Progress", "&Hand in my progress..."), [this] { HandIn(); });
    add(QT_TRANSLATE_NOOP("Progress", "&Export..."), [this] { Export(false); });
    add(QT_TRANSLATE_NOOP("Progress", "&Print..."), [this] { Print(); });
    layout->addWidget(buttons);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as restoring a minimised window, and do
    // not read the record again.
    if (!event->spontaneous())
        Refresh();
    QDialog::showEvent(event);
}

void ProgressWindow::Refresh() {
    ProgressStore store;
    // With a wait of 0 a held record is reported as busy at once, instead of freezing the window.
    StoreStatus status = store.OpenForReading(path_, 0);
    // Read into a local first, so that a read that fails halfway cannot disturb the figures on
    // show.
    ProgressSummary read;
    if (status.Ok())
        status = store.Read(read);
    // While another holds the record, what was shown stays.
    if (status.Ok())
        summary_ = std::move(read);
    else if (status.Trouble != StoreTrouble::Busy)
        summary_ = {};
    // Has to come before the trouble text, because Fill writes the headline too and would
    // overwrite it.
    Fill();
    if (!status.Ok())
        last_->setText(
            ProgressText(QT_TRANSLATE_NOOP("Progress", "Your progress cannot be read (%1)."))
                .arg(ReadTroubleText(status)));
    if (status.Trouble == StoreTrouble::Busy)
        again_->start();
}

void ProgressWindow::ShowWaiting(bool waiting) {
    // A wrapped label claims no height in the window's least size: reserve
    // what it takes at the narrowest the chart lets the window be, so that
    // the note never squeezes the chart below its own least size.
    waiting_->setMinimumHeight(waiting_->heightForWidth(chart_->minimumSizeHint().width()));
    waiting_->setVisible(waiting);
}

void ProgressWindow::Fill() {
    last_->setText(summary_.Sets.empty()
                       ? ProgressText(QT_TRANSLATE_NOOP("Progress", "No set finished yet."))
                       : ProgressText(QT_TRANSLATE_NOOP("Progress", "Last set: %1"))
                             .arg(ScoreText(summary_.Sets.back())));
    chart_->Show(&summary_.Sets);
    // The two pages are of unrelated pointer types, so one is cast to their common base for the
    // conditional to compile.
    chartPlace_->setCurrentWidget(summary_.Sets.empty() ? static_cast<QWidget*>(noSets_) : chart_);

    QList<QStringList> rows;
    for (const auto& [figure, value] : SummaryRows(summary_))
        rows.append({figure, value});
    FillTable(figures_,
              {ProgressText(QT_TRANSLATE_NOOP("Progress", "Figure")),
               ProgressText(QT_TRANSLATE_NOOP("Progress", "Value"))},
              rows);
    rows.clear();
    for (const OpSummary& op : summary_.Ops)
        rows.append(OperationCells(op));
    FillTable(ops_, OperationHeaders(), rows);
    // The model needs its new rows before the columns are measured against them.
    setsModel_->Reset(&summary_.Sets);
    // Leaves out the last column, which stretches to fill the rest: of five columns, 0 to 3 are
    // fitted.
    for (int column = 0; column + 1 < setsModel_->columnCount(); ++column)
        sets_->resizeColumnToContents(column);
}

void ProgressWindow::Export(bool pdfOnly) {
    const QString csv = T(QT_TRANSLATE_NOOP("Progress", "CSV for a spreadsheet (*.csv)"));
    const QString pdf = T(QT_TRANSLATE_NOOP("Progress", "PDF to print (*.pdf)"));
    const QString suffix = pdfOnly ? QStringLiteral("pdf") : QStringLiteral("csv");
    QFileDialog dialog(this, T(QT_TRANSLATE_NOOP("Progress", "Export my progress")),
                       QDir::home().filePath(QStringLiteral("progress.") + suffix));
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(pdfOnly ? QStringList{pdf} : QStringList{csv, pdf});
    dialog.setDefaultSuffix(suffix);
    // Keeps the default ending in step with the chosen filter, for names typed without one. The
    // filter is compared as text, so it must be the same string that was offered above.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The ending is appended, not exchanged: if "scores.txt" is of no known kind, it becomes
    // "scores.txt.pdf" under the PDF filter.
    QString file = dialog.selectedFiles().first();
    // A name of another ending takes the chosen kind's.
    if (ProgressReportKind(file).isEmpty())
        file += QLatin1Char('.') + dialog.defaultSuffix();
    QString error;
    if (!ExportProgress(path_, file, error))
        Warn(this,
             T(QT_TRANSLATE_NOOP("Progress", "Your progress cannot be exported (%1).")).arg(error));
}

// Without a printer the only way on is the PDF export, and only if the player agrees to it.
void ProgressWindow::Print() {
    if (!PrinterPresent()) {
        if (WantsPdfInstead(this))
            Export(true);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so the locale's paper is a starting value that the player can
    // still change there.
    printer.setPageSize(LocalePaperSize(QLocale()));
    printer.setDocName(T(QT_TRANSLATE_NOOP("Progress", "Quorvale progress report")));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Prints the figures the window holds, without reading the record again.
    if (!PrintProgress(printer, summary_))
        Warn(this, T(QT_TRANSLATE_NOOP("Progress", "The report cannot be printed.")));
}

void ProgressWindow::HandIn() {
    HandInProgress(path_, this);
}

} // namespace quorvale
