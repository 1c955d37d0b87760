// An answer column of the main window that the player can also fill from the
// keyboard: a letter or an operator key selects the matching item.
#pragma once

#include <QListWidget>
#include <QSize>
#include <QStringList>

namespace quorvale {

class AnswerColumn : public QListWidget {
    Q_OBJECT

  public:
    explicit AnswerColumn(QWidget* parent = nullptr);

    // The column drawn at a multiple of its designed size: its cells follow.
    void SetCellScale(double factor);
    double CellScale() const { return cellScale_; }

    // The chosen item tells screen readers the text (the equation line as it
    // now reads) after its own; the others tell nothing more.
    void DescribeChoice(const QString& description);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Choose(QListWidgetItem* item);

    double cellScale_ = 1.0;
};

// The cell of one item: four rows of it fill the designed 17 x 73 column.
inline constexpr QSize ColumnCellSize(13, 16);

// Replaces a column's items with texts, each centred in its cell (of the
// column's present scale, for an AnswerColumn).
void SetColumnItems(QListWidget* column, const QStringList& texts);

} // namespace quorvale
