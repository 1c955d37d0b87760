// "Class report": the progress exports in a folder the teacher chooses, one
// row a learner in a table that sorts by any column, the class's totals and
// chart, the files left out with their reasons, and the report saved (PDF
// or CSV, as `quorvale --class-report` writes it) or printed. The folder is
// only read; the saved settings are not touched.
#pragma once

#include "ClassReport.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

namespace quorvale {

class ClassReportWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ClassReportWindow(QWidget* parent);

    // Reads the folder and shows it; one that cannot be listed is said so.
    Q_INVOKABLE void Open(const QString& folder);
    // What the buttons do, after their file or print dialog.
    void SaveTo(const QString& output);
    // False when the printer fails.
    bool PrintOn(QPagedPaintDevice& printer);

  private:
    QWidget* BuildFolderRow();
    void BuildTable();
    QWidget* BuildChartBox();
    QWidget* BuildSkipped();
    void BuildButtons(QVBoxLayout* layout);
    void Fill(const ClassSummary& summary);
    void FillTable(const ClassSummary& summary);
    void FillSkipped(const ClassSummary& summary);
    void ShowChart(const ClassSummary& summary);
    void AskFolder();
    void AskSave();
    void AskPrint();
    void Tell(const QString& text);

    QString chosen_; // the folder as the file system names it; shown inert
    std::optional<ClassFolder> read_;
    QLineEdit* folder_ = nullptr;
    QTableView* learners_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QLabel* totals_ = nullptr;
    QWidget* chart_ = nullptr;
    QVBoxLayout* chartPlace_ = nullptr;
    QListWidget* skipped_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
};

} // namespace quorvale
