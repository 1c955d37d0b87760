/*
 * Turns the figures of a ProgressSummary into text for the player: label and value pairs for the
 * summary, cells for the operations and a table model for the sets. Longer texts are built from
 * the small helpers, so a set's score reads the same in the summary and in the table. SetsModel
 * keeps only the pointer given to Reset, so the vector must stay alive while the model uses it,
 * and Reset must follow any change to it.
 */
#include "ProgressFigures.h"

#include "LevelNames.h"
#include "Levels.h"

#include <QDateTime>
#include <QLocale>

namespace quorvale {

QString OperationName(char typed) {
    switch (typed) {
    case '+':
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Addition (+)"));
    case '-':
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Subtraction (-)"));
    case 'x':
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Multiplication (×)"));
    case '/':
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Division (÷)"));
    default:
        return QString(QLatin1Char(typed));
    }
}

double ShareOf(const SetRecord& set) {
    // A set of no problems gives 0 instead of dividing by zero; 7.5 of 10 gives 750 / 10 = 75.
    return set.Problems > 0 ? 100.0 * set.Score / set.Problems : 0.0;
}

QString SharePercent(const SetRecord& set) {
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "%1 %"))
        .arg(QLocale().toString(ShareOf(set), 'f', 0));
}

QString ScoreText(const SetRecord& set) {
    // Each arg() fills the lowest marker left, so the calls keep this order. The share comes from
    // the unrounded score: 3.17 of 4 shows 3.2 but 79 %, not 80 %.
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "%1 of %2 (%3)"))
        .arg(QLocale().toString(set.Score, 'f', 1))
        .arg(set.Problems)
        .arg(SharePercent(set));
}

QString WhenText(int64_t whenMs) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(whenMs), QLocale::ShortFormat);
}

QString LevelText(const std::string& key) {
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i].Key == key)
            return LevelName(i);
    // A key that no entry of Levels has leaves the level blank.
    return {};
}

QString SecondsText(double seconds) {
    return ProgressText(QT_TRANSLATE_NOOP("Progress", "%1 s"))
        .arg(QLocale().toString(seconds, 'f', 1));
}

QString NoSetsText() {
    return ProgressText(
        QT_TRANSLATE_NOOP("Progress", "Finish a set of problems to see your scores here"));
}

QList<QPair<QString, QString>> SummaryRows(const ProgressSummary& s) {
    QList<QPair<QString, QString>> rows;
    // ReadSets fills Sets oldest first, so back() is the latest set; it may not be called on an
    // empty vector.
    rows.append({ProgressText(QT_TRANSLATE_NOOP("Progress", "Last set's score")),
                 s.Sets.empty() ? ProgressText(QT_TRANSLATE_NOOP("Progress", "no set finished yet"))
                                : ScoreText(s.Sets.back())});
    rows.append({ProgressText(QT_TRANSLATE_NOOP("Progress", "Sets finished")),
                 QLocale().toString(qlonglong(s.Sets.size()))});
    // ReadRuns counts this from the problem rows, so it need not equal the sum over the finished
    // sets.
    rows.append({ProgressText(QT_TRANSLATE_NOOP("Progress", "Problems recorded")),
                 QLocale().toString(s.Problems)});
    rows.append({ProgressText(QT_TRANSLATE_NOOP("Progress", "Longest run of first-try answers")),
                 QLocale().toString(s.LongestFirstTryRun)});
    return rows;
}

// The begin and end calls make attached views drop their old indexes and read the rows again; a
// null pointer gives an empty table.
void SetsModel::Reset(const std::vector<SetRecord>* sets) {
    beginResetModel();
    sets_ = sets;
    endResetModel();
}

int SetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !sets_ ? 0 : int(sets_->size());
}

int SetsModel::columnCount(const QModelIndex& parent) const {
    // Must match the columns 0 to 4 that Header and Cell answer for; a cell has no children, hence
    // 0 under a valid parent.
    return parent.isValid() ? 0 : 5;
}

QString SetsModel::Header(int section) {
    switch (section) {
    case 0:
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Finished"));
    case 1:
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Score"));
    case 2:
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Problems"));
    case 3:
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Rewarded"));
    case 4:
        return ProgressText(QT_TRANSLATE_NOOP("Progress", "Level"));
    default:
        return {};
    }
}

QString SetsModel::Cell(const SetRecord& set, int column) {
    switch (column) {
    case 0:
        return WhenText(set.WhenMs);
    case 1:
        return ScoreText(set);
    case 2:
        return QLocale().toString(set.Problems);
    case 3:
        return set.Rewarded ? ProgressText(QT_TRANSLATE_NOOP("Progress", "yes"))
                            : ProgressText(QT_TRANSLATE_NOOP("Progress", "no"));
    case 4:
        return LevelText(set.In.Level);
    default:
        return {};
    }
}

// With 3 sets, row 0 reads element 2 and row 2 reads element 0. The row must be below rowCount(),
// as the subtraction is unsigned.
QVariant SetsModel::data(const QModelIndex& index, int role) const {
    if (!sets_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    // Newest first: the set just played is the first row.
    const SetRecord& set = (*sets_)[sets_->size() - 1 - std::size_t(index.row())];
    return Cell(set, index.column());
}

QVariant SetsModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return section + 1;
    return Header(section);
}

QStringList OperationHeaders() {
    return {ProgressText(QT_TRANSLATE_NOOP("Progress", "Operation")),
            ProgressText(QT_TRANSLATE_NOOP("Progress", "Problems")),
            ProgressText(QT_TRANSLATE_NOOP("Progress", "Right at the first try")),
            ProgressText(QT_TRANSLATE_NOOP("Progress", "Average time"))};
}

// Cells follow the order of OperationHeaders. Skipped problems count in the share but not in the
// average: of 10 problems with 2 skipped and 6 right at once, the share is 60 % and the time is
// averaged over 8. With none answered a dash stands in for the stored 0.0.
QStringList OperationCells(const OpSummary& op) {
    const double share = op.Problems > 0 ? 100.0 * op.FirstTry / op.Problems : 0.0;
    return {
        OperationName(op.Op), QLocale().toString(op.Problems),
        ProgressText(QT_TRANSLATE_NOOP("Progress", "%1 %")).arg(QLocale().toString(share, 'f', 0)),
        op.Answered > 0 ? SecondsText(op.AverageSeconds) : QStringLiteral("–")};
}

} // namespace quorvale
