// The Progress window: the last set's score, the chart of set scores, and
// every figure again in tables that a screen reader walks; the record
// exported, printed or handed in from its buttons.
#pragma once

#include "ProgressFigures.h"

#include <QDialog>
#include <optional>

class QLabel;
class QTimer;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace quorvale {

class ScoreChart;

class ProgressWindow : public QDialog {
    Q_OBJECT
  public:
    ProgressWindow(const QString& path, QWidget* parent);
    // Reads the record again and shows it. Never waits for another
    // program's lock: while one holds the record, it reads again a moment
    // later.
    Q_INVOKABLE void Refresh();
    // Says whether rows of this game are still on their way to the record.
    Q_INVOKABLE void ShowWaiting(bool waiting);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Fill();
    // The file dialog, then the export; pdfOnly where a PDF stands in for print.
    void Export(bool pdfOnly);
    void Print();
    void HandIn();

    QString path_;
    ProgressSummary summary_;
    QLabel* last_ = nullptr;
    QLabel* waiting_ = nullptr;
    QTimer* again_ = nullptr;
    QStackedWidget* chartPlace_ = nullptr;
    ScoreChart* chart_ = nullptr;
    QLabel* noSets_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QTableWidget* ops_ = nullptr;
    QTableView* sets_ = nullptr;
    SetsModel* setsModel_ = nullptr;
};

// Test seam: whether a printer is set up, in place of asking the system.
void SetPrinterPresentForTesting(std::optional<bool> present);

} // namespace quorvale
