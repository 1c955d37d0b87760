// The Levels window: one named level to choose, each a set of operators and
// a largest value, written to the settings as the Options dialog writes them.
#pragma once

#include <QDialog>
#include <optional>

class QButtonGroup;

namespace quorvale {

class LevelsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LevelsDialog(QWidget* parent);
    // The level chosen with OK.
    std::optional<std::size_t> Chosen() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QButtonGroup* group_ = nullptr;
};

} // namespace quorvale
