// The reward dialog shown after a successful set: a random picture (or a
// cheering text when there is none) and a random sound, both taken from the
// files that lay in the program's folder at start-up.
#pragma once

#include <QDialog>
#include <QStringList>

class QImage;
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

    void setVisible(bool visible) override;

    // What tests read and press; the game itself uses none of it.
    class ForTesting;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class ForTesting;

    void SetUpWindow();
    void BuildCanvas();
    void BuildCheerText();
    void BuildPlayer();
    void BuildContinueButton();
    void BuildPicture();
    void FormActivate();
    void FormCreate();
    void ShowCheeringText();
    void ShowPicture(const QImage& picture);
    void FitCanvas();

    // Controls; their object names are the form's: Memo1, MediaPlayer1,
    // BitBtn1, Image1.
    QTextEdit* CheerText = nullptr;
    quorvale::SoundPlayer* Sound = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QLabel* Picture = nullptr;

    QStringList WavList;
    QStringList JpgList;
    QScrollArea* scroller_ = nullptr;
    QWidget* canvas_ = nullptr;
    bool placed_ = false;
    bool activationPending_ = false;
    int activations_ = 0;
};

// The dialog's test seam: its lists, its controls, and how many showings
// have finished their drawing (error boxes included).
class Trewarddlg::ForTesting {
  public:
    explicit ForTesting(const Trewarddlg& dialog) : dialog_(dialog) {}
    const QStringList& WavNames() const { return dialog_.WavList; }
    const QStringList& JpgNames() const { return dialog_.JpgList; }
    int ActivationCount() const { return dialog_.activations_; }
    QTextEdit* CheerText() const { return dialog_.CheerText; }
    quorvale::SoundPlayer* Sound() const { return dialog_.Sound; }
    QPushButton* ContinueBtn() const { return dialog_.ContinueBtn; }
    QLabel* Picture() const { return dialog_.Picture; }

  private:
    const Trewarddlg& dialog_;
};
