// The main window: the four number panels, the rules, the answer panel, and
// the handlers that run the game over the engine.
#pragma once

#include "Evaluate.h"
#include "Messages.h"
#include "Random.h"
#include "Round.h"
#include "Search.h"
#include "Settings.h"
#include "SheetCode.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QAction;

namespace quorvale {
class ScaledLayout;
class HelpWindow;
class WindowMenu;
} // namespace quorvale

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // Creating the window loads the settings (FormCreate); with no operator
    // allowed that ends the program before anything is shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The two dialogs the window opens; they are created after the window.
    void SetDialogs(QDialog* rewardDialog, QDialog* optionsDialog);
    // Or made by makeDialogs (which calls SetDialogs) once the first frame is
    // on screen, or as soon as one is needed if that comes first: building
    // them costs the start-up time the player waits for the window.
    void MakeDialogsAfterFirstFrame(std::function<void()> makeDialogs);

    // Event handlers. The window's own connections run each one guarded, so
    // an error raised inside is shown in a message box and the game goes on;
    // called directly, as the tests do, the error reaches the caller.
    void SolveBtnClick();
    void FormActivate();
    void GenerateBtnClick();
    void CheckBtnClick();
    void BoxClick();
    void ResetBtnClick();
    void OptionBtnClick();

    // A worksheet's problems in its order, as its code holds them: its
    // operations and Max Value for this game only (the settings file stays
    // as it is; Options or a level ends it), drawn from a source of its own
    // so that a reward's draws move nothing; a code with the sheet's number
    // of problems plays them as one set, and the sets after it have the
    // settings' length again. False, after a message, when the code's
    // settings make no problem.
    bool PlaySheet(const quorvale::SheetKey& sheet);
    // "Sheet code...": asks for a code and plays it.
    void EnterSheetCode();
    // The problem line's tool tip shows the code of the problems played:
    // the sheet's, or the start seed's with the settings in use, where a
    // teacher finds it to hand the same problems to a class.
    void ShowStartCode(uint64_t startSeed);

    // The window's one test seam: the round as it stands, which no control
    // shows whole (whether the solution was shown, whether a try was the first).
    const quorvale::Round& RoundForTesting() const { return round_; }

    // The desktop's ways in, beside the designed controls (U_QuorvaleDesktop):
    // the keys and the background's menu run these.
    void ShowHelp();
    void ShowAboutBox();
    void ToggleFullScreen();
    void ZoomIn();
    void ZoomOut();
    void ZoomActualSize();
    // The layout's present factor (1 as designed).
    double LayoutFactor() const;

  signals:
    // The steps of play, as the handlers take them, for the record of play.
    void ProblemDrawn(int pair);
    void SampleShown();
    void SolutionShown();
    void Checked(const quorvale::CheckOutcome& outcome, const quorvale::GameCounters& counters);
    // The check's boxes are closed and what it led to (a new problem, the
    // reward, a new set) is done.
    void CheckClosed();

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void FormCreate();
    void LoadSettings();
    void ApplySettings(const quorvale::Settings& s);
    void ShowCode();
    void BuildPanels();
    void BuildAnswerPanel();
    void BuildAnswerColumns();
    void BuildButtons();
    void SetTabOrder();
    void SetCaption();
    void MakeDialogsNow();
    void PlaceOnScreen();
    // The window's own entries of its right-click menu.
    void RunMenu(quorvale::WindowMenu& menu);
    void ZoomTo(double factor);

    void FillGroup(int group, const quorvale::ProblemValues& shown);
    quorvale::GroupNumbers ReadGroup(int group) const;
    void ShowGroupSolution(int group, quorvale::Solution solution);
    void SelectLetter(QListWidget* box, int letter);
    void SelectOperator(QListWidget* box, quorvale::OpChar op);
    void ClearSelection(QListWidget* box);
    void ShowScore();
    void StartSet();
    int32_t SetLength() const;

    template <typename F> void Guarded(F&& handler) {
        quorvale::RunGuarded(this, std::forward<F>(handler));
    }

    // Controls, named as the game knows them.
    QFrame* AnswerPanel = nullptr;
    // Number fields [group][letter A..D].
    std::array<std::array<QLineEdit*, 4>, 4> NumberFields{};
    std::array<QLabel*, 4> SolutionLines{}; // Label1..Label4
    QPlainTextEdit* RulesText = nullptr;
    QPushButton* GenerateBtn = nullptr;
    QPushButton* SolveBtn = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* OptionBtn = nullptr;
    QPushButton* CheckBtn = nullptr;
    QLabel* ScoreLbl = nullptr;
    QLabel* InstructLbl = nullptr;
    QLabel* EqLbl = nullptr;
    QLabel* ProbLbl = nullptr;
    QListWidget* V1Box = nullptr;
    QListWidget* O1Box = nullptr;
    QListWidget* V2Box = nullptr;
    QListWidget* O2Box = nullptr;
    QListWidget* V3Box = nullptr;
    QListWidget* AnsBox = nullptr;

    // Game state.
    quorvale::ProblemValues Values{};
    quorvale::Round round_;
    std::array<QListWidget*, 6> Boxes{}; // equation order, filled at start-up

    QDialog* rewarddlg_ = nullptr;
    QDialog* Form2_ = nullptr;
    std::function<void()> makeDialogs_;                   // until they are made
    std::optional<quorvale::MersenneRandom> sheetRandom_; // while a sheet is played
    std::optional<quorvale::SheetKey> sheet_;
    std::optional<int32_t> sheetSetLength_; // while the set a sheet began is played
    std::optional<uint64_t> startSeed_;     // once the program has told it
    bool started_ = false;
    bool painted_ = false;           // the first frame is on screen
    bool captionAfterFrame_ = false; // the caption waits for it

    // The designed layout scaled with the window.
    std::unique_ptr<quorvale::ScaledLayout> layout_;
    QPointer<quorvale::HelpWindow> help_;
    bool maximizedBeforeFullScreen_ = false;
    int captionWidth_ = -1; // the width the caption was laid out for
};
