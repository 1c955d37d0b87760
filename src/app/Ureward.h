// The reward dialog shown after a successful set: a random picture (or a
// cheering text when there is none) and a random sound, both taken from the
// files that lay in the program's folder at start-up.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;
class QTextEdit;

namespace quorvale {
class SoundPlayer;
}

// Empties list and fills it with the bare names of the reward folders'
// entries (the program folder's, Install.h) that match mask (wildcards, case
// ignored), of every kind: hidden files, system files and sub-folders too, in
// the order the folder lists them.
void ListFiles(const QString& mask, QStringList& list);

class Trewarddlg : public QDialog {
    Q_OBJECT

  public:
    // Creating the dialog lists the sound and picture files (FormCreate).
    explicit Trewarddlg(QWidget* parent = nullptr);
    ~Trewarddlg() override;

    // Show it with exec(); each showing draws and starts a sound and shows a
    // picture once the dialog is on screen (FormActivate). An error there is
    // shown in a message box over the dialog, which stays open until the
    // player closes it with Continue or the title bar. The result is always
    // QDialog::Rejected.

    const QStringList& WavNames() const { return WavList; }
    const QStringList& JpgNames() const { return JpgList; }
    // Showings whose drawing is done, error boxes included.
    int ActivationCount() const { return activations_; }

    // Controls; their object names are the form's: Memo1, MediaPlayer1,
    // BitBtn1, Image1.
    QTextEdit* CheerText = nullptr;
    quorvale::SoundPlayer* Sound = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QLabel* Picture = nullptr;

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormActivate();
    void FormCreate();
    void ShowCheeringText();
    void FitCanvas();

    QStringList WavList;
    QStringList JpgList;
    QScrollArea* scroller_ = nullptr;
    QWidget* canvas_ = nullptr;
    bool placed_ = false;
    bool activationPending_ = false;
    int activations_ = 0;
};
