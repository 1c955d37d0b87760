#include "ProgressWindow.h"

#include <QChartView>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvale {

namespace {

QTableWidget* FigureTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void FillTable(QTableWidget* table, const QStringList& headers, const QList<QStringList>& rows) {
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    table->resizeColumnsToContents();
}

bool DarkPalette(const QPalette& p) {
    return p.color(QPalette::Window).lightness() < 128;
}

} // namespace

ProgressWindow::ProgressWindow(const QString& path, QWidget* parent)
    : QDialog(parent), path_(path) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(ProgressText(QT_TRANSLATE_NOOP("Progress", "Progress")));
    setSizeGripEnabled(true);
    // Sized by the font, so it grows with the player's scaling.
    const int em = fontMetrics().height();
    resize(46 * em, 34 * em);

    auto* layout = new QVBoxLayout(this);
    last_ = new QLabel(this);
    QFont big = last_->font();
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
    again_->setSingleShot(true);
    again_->setInterval(1000);
    connect(again_, &QTimer::timeout, this, [this] {
        if (isVisible())
            Refresh();
    });

    chart_ = new QChartView(this);
    chart_->setRenderHint(QPainter::Antialiasing);
    // Tall enough at the least for the score axis's title, which Qt Charts
    // cuts to the plot's height.
    chart_->setMinimumHeight(16 * em);
    chart_->setAccessibleName(ProgressText(QT_TRANSLATE_NOOP("Progress", "Set scores over time")));
    chart_->setAccessibleDescription(ProgressText(
        QT_TRANSLATE_NOOP("Progress", "The same scores are in the Sets table below.")));
    layout->addWidget(chart_, 3);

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
    layout->addWidget(buttons);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Refresh();
    QDialog::showEvent(event);
}

void ProgressWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && chart_->chart())
        Fill();
    QDialog::changeEvent(event);
}

void ProgressWindow::Refresh() {
    ProgressStore store;
    StoreStatus status = store.OpenForReading(path_, 0);
    ProgressSummary read;
    if (status.Ok())
        status = store.Read(read);
    // While another holds the record, what was shown stays.
    if (status.Ok())
        summary_ = std::move(read);
    else if (status.Trouble != StoreTrouble::Busy)
        summary_ = {};
    Fill();
    if (!status.Ok())
        last_->setText(
            ProgressText(QT_TRANSLATE_NOOP("Progress", "Your progress cannot be read (%1)."))
                .arg(ReadTroubleText(status)));
    if (status.Trouble == StoreTrouble::Busy)
        again_->start();
}

void ProgressWindow::ShowWaiting(bool waiting) {
    waiting_->setVisible(waiting);
}

void ProgressWindow::Fill() {
    last_->setText(summary_.Sets.empty()
                       ? ProgressText(QT_TRANSLATE_NOOP("Progress", "No set finished yet."))
                       : ProgressText(QT_TRANSLATE_NOOP("Progress", "Last set: %1"))
                             .arg(ScoreText(summary_.Sets.back())));
    QChart* old = chart_->chart();
    chart_->setChart(MakeScoreChart(summary_, DarkPalette(palette())));
    delete old;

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
    setsModel_->Reset(&summary_.Sets);
    for (int column = 0; column + 1 < setsModel_->columnCount(); ++column)
        sets_->resizeColumnToContents(column);
}

} // namespace quorvale
