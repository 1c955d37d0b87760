// The record's figures as the player reads them, shared by the Progress
// window, its tables and the exported report.
#pragma once

#include "ProgressStore.h"
#include "TranslationContext.h"

#include <QAbstractTableModel>
#include <QString>

namespace quorvale {

inline constexpr TranslationContext ProgressText{"Progress"};

QString OperationName(char typed);
QString ScoreText(const SetRecord& set);    // "7.5 of 10 (75 %)"
QString SharePercent(const SetRecord& set); // "75 %"
double ShareOf(const SetRecord& set);       // 0..100
QString WhenText(int64_t whenMs);           // in the player's locale
QString LevelText(const std::string& key);  // translated, or empty
QString SecondsText(double seconds);
// What the chart's place says while no set is finished.
QString NoSetsText();

// Rows of the summary: figure and value, in the order shown.
QList<QPair<QString, QString>> SummaryRows(const ProgressSummary& summary);

// The sets, newest first, for a table a screen reader can walk.
class SetsModel : public QAbstractTableModel {
  public:
    explicit SetsModel(QObject* parent) : QAbstractTableModel(parent) {}
    void Reset(const std::vector<SetRecord>* sets);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    static QString Header(int section);
    static QString Cell(const SetRecord& set, int column);

  private:
    const std::vector<SetRecord>* sets_ = nullptr;
};

// Operation, problems, first-try share, average time.
QStringList OperationHeaders();
QStringList OperationCells(const OpSummary& op);

} // namespace quorvale
