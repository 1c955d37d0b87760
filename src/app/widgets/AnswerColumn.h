// An answer column of the main window that the player can also fill from the
// keyboard: a letter or an operator key selects the matching item.
#pragma once

#include <QListWidget>

class AnswerColumn : public QListWidget {
    Q_OBJECT

  public:
    explicit AnswerColumn(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
