// The Options dialog: edits the four settings and writes them to the
// settings file; the main window reloads them after OK.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;

namespace quorvale {
class SpinField;
enum class OptionsControl;
struct SettingRow;
} // namespace quorvale

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The build steps, in the order the constructor runs them.
    void BuildWindow();
    void BuildLabels();
    void BuildFields();
    void BuildButtons();
    void SetTabOrder();
    void CentreOnDesktop();

    // The control that shows a setting (SettingRows): a field, or a tick.
    quorvale::SpinField* FieldFor(quorvale::OptionsControl control) const;
    QListWidgetItem* TickFor(const quorvale::SettingRow& row) const;

    // Fills the fields from the settings in force; runs on every opening.
    void FormActivate();
    // Writes the dialog's values to the settings file and closes with OK.
    void OkBtnClick();

    QFrame* FieldsFrame;
    QLabel* MaxValLabel;
    QLabel* ProbSetLabel;
    QLabel* RewardLabel;
    QLabel* OpsLabel;
    QLabel* NoteLabel;
    quorvale::SpinField* MaxValEdit;
    QListWidget* OpBox;
    quorvale::SpinField* ProbSetEdit;
    quorvale::SpinField* RewardEdit;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;
    bool glyphsSet_ = false;
};
