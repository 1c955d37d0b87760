// The Progress window: the last set's score, the chart of set scores over
// time, and every figure again in tables that a screen reader walks.
#pragma once

#include "ProgressFigures.h"

#include <QDialog>

class QChartView;
class QLabel;
class QTimer;
class QTableView;
class QTableWidget;

namespace quorvale {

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
    void changeEvent(QEvent* event) override;

  private:
    void Fill();

    QString path_;
    ProgressSummary summary_;
    QLabel* last_ = nullptr;
    QLabel* waiting_ = nullptr;
    QTimer* again_ = nullptr;
    QChartView* chart_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QTableWidget* ops_ = nullptr;
    QTableView* sets_ = nullptr;
    SetsModel* setsModel_ = nullptr;
};

} // namespace quorvale
