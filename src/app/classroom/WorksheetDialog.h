// "Make a worksheet": the number of problems, a level or the operations and
// Max Value, the seed (shown, and the teacher may type another), the answer
// key at the end or apart; then Save PDF... or Print.... The sheet is the
// one `quorvale --worksheet` makes from the same choices. The saved
// settings are only read, for the first choices.
#pragma once

#include "Settings.h"
#include "WorksheetPdf.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QRadioButton;
class QVBoxLayout;

namespace quorvale {

class SpinField;

class WorksheetDialog : public QDialog {
    Q_OBJECT
  public:
    WorksheetDialog(const Settings& settings, QWidget* parent);

    // What the buttons do, after their file or print dialog.
    void SaveTo(const QString& sheet, const QString& key);
    // False when the printer fails.
    bool PrintOn(QPagedPaintDevice& printer);

  private:
    void BuildChoices(QFormLayout* form);
    QWidget* BuildOperations();
    QWidget* BuildSeed();
    QWidget* BuildKey();
    void BuildButtons(QVBoxLayout* layout);
    void ShowChoices(const Settings& settings);
    void LevelChosen(int index);
    void MatchLevel();
    Settings Chosen() const;
    std::optional<uint64_t> Seed() const;
    // The sheet the choices make; nothing (and the reason shown) when they make none.
    std::optional<WorksheetContent> Content();
    void AskSave();
    void AskPrint();
    void Tell(const QString& text);

    Settings settings_;
    SpinField* count_ = nullptr;
    QComboBox* level_ = nullptr;
    std::array<QCheckBox*, 4> ops_{};
    SpinField* maxVal_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QRadioButton* keyAtEnd_ = nullptr;
    QRadioButton* keyApart_ = nullptr;
    QLabel* status_ = nullptr;
    bool matching_ = false;
};

} // namespace quorvale
