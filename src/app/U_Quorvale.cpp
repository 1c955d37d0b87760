// The main window's handlers: start-up, generating, showing a solution,
// checking the player's equation, reset and options.
#include "U_Quorvale.h"

#include "AnswerColumn.h"
#include "AppSettings.h"
#include "CheckMessages.h"
#include "FileName.h"
#include "Fonts.h"
#include "Generator.h"
#include "Halt.h"
#include "Messages.h"
#include "OpText.h"
#include "PlayRecord.h"
#include "Random.h"
#include "ScaledLayout.h"
#include "SheetCodeDialog.h"
#include "Tables.h"
#include "TeacherEntries.h"
#include "Texts.h"
#include "UMakeCaption.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <stdexcept>

using namespace quorvale;

namespace {

// True while no problem was ever put on the board (none could be made with
// the settings): Show and Check then have nothing to read.
bool BoardEmpty(const std::array<std::array<QLineEdit*, 4>, 4>& fields) {
    for (const auto& group : fields)
        for (const QLineEdit* field : group)
            if (!field->text().isEmpty())
                return false;
    return true;
}

bool AnswerWithoutProblem(QWidget* window, const std::array<std::array<QLineEdit*, 4>, 4>& fields) {
    if (!BoardEmpty(fields))
        return false;
    ShowMessage(window, TForm1::tr("There is no problem on the board: no problem could be made "
                                   "with these settings. Choose others in Options."));
    return true;
}

QString ProblemLine(int32_t problemNbr, int32_t problemsPerSet) {
    return TForm1::tr("Problem %1 of %2").arg(problemNbr).arg(problemsPerSet);
}

// The generator's texts the player can meet, named here for the translators'
// tools; each must be the engine's own to the letter.
constexpr const char* GenerationTexts[] = {
    QT_TRANSLATE_NOOP("Generator",
                      "No problem can be made with the allowed operations and a Max Value of "
                      "%1."),
    QT_TRANSLATE_NOOP("Generator", "No problem could be made with these settings."),
};
static_assert(std::string_view(GenerationTexts[0]) == NoWorkablePairText);
static_assert(std::string_view(GenerationTexts[1]) == NoProblemMadeText);

// A problem for the board; when none can be made, the reason in the
// player's language, shown by the handler guard.
GeneratedProblem DrawForBoard(const Settings& s, RandomSource& random) {
    try {
        return DrawProblem(s.OpsAllowed, s.MaxVal, random);
    } catch (const GenerationError& e) {
        QString text = QCoreApplication::translate("Generator", e.Text());
        if (text.contains(QLatin1String("%1")))
            text = text.arg(e.MaxVal());
        throw UserError(text);
    }
}

// The reset score line, named here for the translators' tools.
constexpr const char* ResetScoreText = QT_TRANSLATE_NOOP("TForm1", " Score: 0 of 0");
static_assert(std::string_view(ResetScoreText) == ResetScoreLine);

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    // The caption is padded with spaces for the title bar; readers get the name.
    setAccessibleName(QStringLiteral("Quorvale"));
    // Task bars and window lists that keep a name of their own show it unpadded.
    setWindowIconText(QStringLiteral("Quorvale"));
    setFont(InterfaceFont(8));
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    // The designed client area. The design's 648 x 480 is the outer size,
    // frame and title bar included, which only the window manager adds here.
    resize(640, 453);

    BuildPanels();
    BuildAnswerPanel();
    BuildButtons();
    SetTabOrder();
    WindowMenu menu(this);
    RunMenu(menu);
    OfferTeacherWindows(this, menu);
    PlaceOnScreen();
    // First in the keyboard order, focused (and marked) from the first frame.
    SolveBtn->setFocus();
    FormCreate();
    // A child of the window, following its steps of play.
    auto* record = new PlayRecord(this, menu, [this] { LoadSettings(); });
    record->Follow(this);
}

void TForm1::SetDialogs(QDialog* rewardDialog, QDialog* optionsDialog) {
    rewarddlg_ = rewardDialog;
    Form2_ = optionsDialog;
}

void TForm1::MakeDialogsAfterFirstFrame(std::function<void()> makeDialogs) {
    makeDialogs_ = std::move(makeDialogs);
    if (painted_)
        MakeDialogsNow();
}

void TForm1::MakeDialogsNow() {
    if (!makeDialogs_)
        return;
    // Cleared first: the maker runs once, whatever it does.
    const std::function<void()> make = std::move(makeDialogs_);
    makeDialogs_ = nullptr;
    make();
}

void TForm1::FormCreate() {
    LoadSettings();
}

void TForm1::LoadSettings() {
    sheetRandom_.reset();
    sheet_.reset();
    sheetSetLength_.reset();
    ApplySettings(LoadSettingsFile(SettingsFilePathBytes(), LocaleDecimalSeparator()));
    ShowCode();
}

void TForm1::ApplySettings(const Settings& s) {
    SetCurrentSettings(s);

    // The columns change from code, which must not redraw the equation line.
    QStringList signs;
    for (const OpChar op : OpChars)
        signs << OpText(op);
    for (QListWidget* box : {O1Box, O2Box}) {
        const QSignalBlocker block(box);
        SetColumnItems(box, signs);
    }
    // From the last item back, so the positions of those still to go hold.
    for (int pos = static_cast<int>(OpChars.size()) - 1; pos >= 0; --pos) {
        if (s.OpsAllowed.Contains(OpChars[static_cast<std::size_t>(pos)]))
            continue;
        for (QListWidget* box : {O1Box, O2Box}) {
            const QSignalBlocker block(box);
            delete box->takeItem(pos);
        }
    }
    if (O1Box->count() == 0)
        HaltProgram(tr("No operations available, program halted"));
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !started_)
        Guarded([this] { FormActivate(); });
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // Queued: the frame goes to the screen first, and the caption is
        // set on the next pass of the event loop, before any input of the
        // player's is handled.
        if (captionAfterFrame_)
            QMetaObject::invokeMethod(
                this, [this] { Guarded([this] { SetCaption(); }); }, Qt::QueuedConnection);
        if (makeDialogs_)
            QMetaObject::invokeMethod(
                this, [this] { Guarded([this] { MakeDialogsNow(); }); }, Qt::QueuedConnection);
    }
    return handled;
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    // Enter anywhere on the answer panel checks, so a keyboard player never
    // has to leave the columns.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    QWidget* focus = QApplication::focusWidget();
    if (enter && e->modifiers() == Qt::NoModifier && focus && AnswerPanel->isAncestorOf(focus)) {
        e->accept();
        Guarded([this] { CheckBtnClick(); });
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Where Qt draws the title bar itself, the caption is there from the
    // first frame: nothing else would paint the title bar again soon.
    if (!started_ && captionWidth_ < 0 && QtDrawsWaylandTitleBar(this))
        Guarded([this] { SetCaption(); });
    // Without a window manager nothing ever activates the window, so start
    // right after the first show as well; FormActivate runs only once.
    if (!started_)
        QTimer::singleShot(0, this, [this] { Guarded([this] { FormActivate(); }); });
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (layout_)
        layout_->FitToWindow();
    // The title bar is as wide as the window: a new width needs new spacing.
    if (started_ && !captionAfterFrame_ && width() != captionWidth_)
        Guarded([this] { SetCaption(); });
}

void TForm1::FormActivate() {
    if (started_)
        return;
    started_ = true;
    // Measuring the caption loads the title bar's font, which nothing in the
    // window uses: paid after the first frame when that is still to come.
    if (painted_)
        SetCaption();
    else
        captionAfterFrame_ = true;
    Boxes = {V1Box, O1Box, V2Box, O2Box, V3Box, AnsBox};
    round_.NewSet();
    SeedProgramRandomForStart();
    GenerateBtnClick();
    SolveBtnClick();
    emit SampleShown();
    ProbLbl->setText(ProblemLine(round_.EndSample(), SetLength()));
    ProbLbl->adjustSize();
    ShowScore();
    InstructLbl->setText(tr("SAMPLE, Click \"Generate\" button to start"));
}

void TForm1::SetCaption() {
    captionAfterFrame_ = false;
    captionWidth_ = width();
    MakeCaption(QStringLiteral("Quorvale"), CreditLine(), this);
}

void TForm1::FillGroup(int group, const ProblemValues& shown) {
    const auto g = static_cast<std::size_t>(group - 1);
    for (std::size_t k = 0; k < 4; ++k)
        NumberFields[g][k]->setText(QString::number(shown[g][k]));
}

void TForm1::GenerateBtnClick() {
    const Settings& s = CurrentSettings();
    // A sheet being played draws from its own source, so nothing else the
    // game draws (a reward, say) shifts the sheet's problems.
    const GeneratedProblem problem =
        DrawForBoard(s, sheetRandom_ ? *sheetRandom_ : ProgramRandom());
    const ProblemValues shown = problem.Shown();
    emit ProblemDrawn(problem.Pair);
    for (int g = 1; g <= 4; ++g)
        FillGroup(g, shown);
    for (QLabel* line : SolutionLines)
        line->setText(QStringLiteral("..."));
    ProbLbl->setText(ProblemLine(round_.NewProblem(), SetLength()));
    ProbLbl->adjustSize();
    InstructLbl->setText(tr("Click 4 variables and 2 operations to form an equation that is "
                            "satisfied by the number sets above"));
    for (QListWidget* box : Boxes)
        if (box)
            ClearSelection(box);
    BoxClick();
}

GroupNumbers TForm1::ReadGroup(int group) const {
    if (group < 1 || group > 4)
        throw RangeError(tr("Range check error: group %1").arg(group).toUtf8().toStdString());
    GroupNumbers n{};
    for (std::size_t k = 0; k < 4; ++k) {
        const QString text = NumberFields[static_cast<std::size_t>(group - 1)][k]->text();
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            throw std::invalid_argument(
                tr("'%1' is not a valid integer value").arg(text).toUtf8().toStdString());
        n[k] = value;
    }
    return n;
}

void TForm1::ShowGroupSolution(int group, Solution solution) {
    SolutionLines[static_cast<std::size_t>(group - 1)]->setText(
        FromCp1252(GroupSolutionLine(Values, group, solution)));
}

void TForm1::ClearSelection(QListWidget* box) {
    const QSignalBlocker block(box);
    box->clearSelection();
    box->setCurrentRow(-1);
}

void TForm1::SelectLetter(QListWidget* box, int letter) {
    if (letter < 1 || letter > box->count())
        throw RangeError(tr("Range check error: letter %1").arg(letter).toUtf8().toStdString());
    const QSignalBlocker block(box);
    box->setCurrentRow(letter - 1);
}

void TForm1::SelectOperator(QListWidget* box, OpChar op) {
    const auto found = box->findItems(OpText(op), Qt::MatchExactly);
    if (found.isEmpty()) {
        ClearSelection(box);
        return;
    }
    const QSignalBlocker block(box);
    box->setCurrentItem(found.first());
}

void TForm1::ShowScore() {
    // Laid out with a point, then given the user's separator, so the padding
    // counts characters whatever the separator's encoding.
    const ScoreFields fields =
        ScoreLineFields(round_.Counters().Score, round_.Counters().ProblemNbr, ".");
    ScoreLbl->setText(
        tr("Score: %1 of %2")
            .arg(FromCp1252(fields.Credit).replace(QLatin1Char('.'), QLocale().decimalPoint()),
                 FromCp1252(fields.Count)));
    ScoreLbl->adjustSize();
}

void TForm1::SolveBtnClick() {
    if (AnswerWithoutProblem(this, NumberFields))
        return;
    for (int g = 1; g <= 4; ++g)
        Values[static_cast<std::size_t>(g - 1)] = ReadGroup(g);
    for (QLabel* line : SolutionLines)
        line->setText(QStringLiteral("..."));

    const auto found = FindSolution(Values);
    if (!found) {
        ShowMessage(this, tr("No solution found"));
        return;
    }
    round_.SolutionShown();
    emit SolutionShown();
    for (int g = 1; g <= 4; ++g)
        ShowGroupSolution(g, *found);

    const Arrangement& row = Arrangements[static_cast<std::size_t>(found->Arrangement - 1)];
    SelectLetter(V1Box, row[0]);
    SelectLetter(V2Box, row[1]);
    SelectLetter(V3Box, row[2]);
    SelectLetter(AnsBox, row[3]);
    const OpPair& pair = OpPairs[static_cast<std::size_t>(found->Pair)];
    SelectOperator(O1Box, pair.Op1);
    SelectOperator(O2Box, pair.Op2);
    BoxClick();
    ShowScore();
}

void TForm1::BoxClick() {
    // Every column's choice becomes the byte the equation line is built from:
    // letters are plain ASCII, so the operator conversion passes them as they
    // are, and one path serves all six columns.
    std::array<char, 6> c{};
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        QListWidget* box = Boxes[i];
        const auto selected = box ? box->selectedItems() : QList<QListWidgetItem*>{};
        c[i] = selected.isEmpty() || selected.first()->text().isEmpty()
                   ? '_'
                   : static_cast<char>(OpFromText(selected.first()->text()));
    }
    EqLbl->setText(FromCp1252(EquationLine(c)));
    EqLbl->adjustSize();
    // A screen reader hears the line with each choice.
    for (QListWidget* box : Boxes)
        if (auto* column = qobject_cast<AnswerColumn*>(box))
            column->DescribeChoice(EqLbl->text());
}

void TForm1::CheckBtnClick() {
    if (AnswerWithoutProblem(this, NumberFields))
        return;
    AnswerChoice choice;
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        if (!Boxes[i])
            throw RangeError(
                tr("Range check error: answer column %1").arg(i + 1).toUtf8().toStdString());
        const auto selected = Boxes[i]->selectedItems();
        choice.Positions[i] = selected.isEmpty() ? -1 : Boxes[i]->row(selected.first());
    }
    auto opOf = [](QListWidget* box) -> OpChar {
        const auto selected = box->selectedItems();
        return selected.isEmpty() ? 0 : OpFromText(selected.first()->text());
    };
    choice.Op1 = opOf(O1Box);
    choice.Op2 = opOf(O2Box);

    const Settings& s = CurrentSettings();
    const CheckOutcome outcome = round_.Check(
        choice, [this](int g) { return ReadGroup(g); }, SetLength(), s.RewardLevel);
    emit Checked(outcome, round_.Counters());
    // The encouragement joins its two lines with a carriage return.
    ShowMessage(this, CheckMessageText(outcome.Message));

    switch (outcome.Next) {
    case AfterCheck::Stay:
        break;
    case AfterCheck::NextProblem:
        ShowScore();
        GenerateBtnClick();
        break;
    case AfterCheck::Reward:
        MakeDialogsNow();
        if (rewarddlg_)
            rewarddlg_->exec();
        ResetBtnClick();
        break;
    case AfterCheck::NewSet:
        ResetBtnClick();
        break;
    }
    emit CheckClosed();
}

void TForm1::ResetBtnClick() {
    // A set ends here, by the player or at its end: a sheet's length held
    // for the set it began only.
    sheetSetLength_.reset();
    StartSet();
}

void TForm1::StartSet() {
    ScoreLbl->setText(tr(ResetScoreText));
    ScoreLbl->adjustSize();
    round_.NewSet();
    GenerateBtnClick();
}

int32_t TForm1::SetLength() const {
    return sheetSetLength_ ? *sheetSetLength_ : CurrentSettings().ProblemsPerSet;
}

bool TForm1::PlaySheet(const SheetKey& sheet) {
    // The sample a sheet leaves out, drawn here to learn first whether the
    // code's settings make a problem at all.
    MersenneRandom random(sheet.Seed);
    try {
        DrawProblem(sheet.Ops, sheet.MaxVal, random);
    } catch (const GenerationError&) {
        ShowMessage(this, tr("No problem can be made with this sheet code's settings."));
        return false;
    }
    Settings s = CurrentSettings();
    s.OpsAllowed = sheet.Ops;
    s.MaxVal = sheet.MaxVal;
    ApplySettings(s);
    sheetRandom_ = random;
    sheet_ = sheet;
    sheetSetLength_ = sheet.Problems;
    ShowCode();
    StartSet();
    return true;
}

void TForm1::EnterSheetCode() {
    SheetCodeDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted && dialog.Chosen())
        PlaySheet(*dialog.Chosen());
}

void TForm1::ShowStartCode(uint64_t startSeed) {
    startSeed_ = startSeed;
    ShowCode();
}

void TForm1::ShowCode() {
    const Settings& s = CurrentSettings();
    if (sheet_)
        ProbLbl->setToolTip(SheetToolTip(*sheet_));
    else if (startSeed_)
        ProbLbl->setToolTip(SheetToolTip({*startSeed_, s.OpsAllowed, s.MaxVal}));
}

void TForm1::OptionBtnClick() {
    MakeDialogsNow();
    if (Form2_ && Form2_->exec() == QDialog::Accepted)
        LoadSettings();
}
