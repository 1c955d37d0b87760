/*
 * Connects the steps of play to the journal, the record writer and the level coach. The journal
 * turns steps into rows, and Write hands them to a writer that is made when first needed. The
 * writer answers through Troubled, which shows a note, and through its Written signal, which
 * refreshes a visible Progress window. Checked may leave a level offer that AfterCheck picks up,
 * so the two must come in that order. At quit CloseRecord closes the writer and tells the player
 * about rows that did not reach the record.
 */
#include "PlayRecord.h"

#include "AppSettings.h"
#include "Install.h"
#include "LevelNames.h"
#include "LevelsDialog.h"
#include "Messages.h"
#include "QuietNote.h"
#include "RecordWriter.h"
#include "TranslationContext.h"
#include "WindowMenu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace quorvale {

namespace {

// The same context name has to stand in the QT_TRANSLATE_NOOP marks below, or a text is looked up
// where no translation was stored for it.
constexpr TranslationContext T{"Progress"};

constexpr int ScoreNoteMs = 8000;
constexpr int TroubleNoteMs = 12000;

} // namespace

PlayRecord::PlayRecord(QWidget* window, WindowMenu& menu, std::function<void()> reloadSettings)
    : QObject(window), window_(window), reload_(std::move(reloadSettings)) {
    // Started before any step of play can arrive, because Now reads it and an unstarted
    // QElapsedTimer has no defined elapsed time.
    steady_.start();
    menu.Run(MenuEntry::Progress, [this] { ShowProgress(); });
    menu.Run(MenuEntry::LevelsWindow, [this] { ChooseLevel(); });
    menu.Run(MenuEntry::ForgetProgress, [this] { ForgetProgress(); });
    // Rows an earlier game could not write go in soon after the start; the
    // check is one look at the folder, so a start loads nothing for it.
    QTimer::singleShot(0, this, [this] {
        // Writer() would create the writer, so it is called only when there are rows to take in.
        if (RowsKeptBeside(ProgressFilePath()))
            Writer().TakeInKept();
    });
    // Done at aboutToQuit rather than in the destructor, because the application object is still
    // there then to show a message box.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &PlayRecord::CloseRecord);
    menu.Run(MenuEntry::HandIn, [this] { HandIn(); });
}

PlayRecord::~PlayRecord() {
    delete writer_; // the last try, within its bound; the rest is kept
}

// Creates the writer on the first call. Code that only wants to know about pending work tests
// writer_ itself, so that asking does not create one.
RecordWriter& PlayRecord::Writer() {
    if (!writer_) {
        writer_ = new RecordWriter([this](const StoreStatus& s) { Troubled(s); });
        connect(writer_, &RecordWriter::Written, this, &PlayRecord::ShowProgressWritten);
    }
    return *writer_;
}

// Shows at most one box, for the first case that holds: rows kept, then time run out, then rows
// lost. With Kept 3 the player learns where they are; with Kept 0, no timeout and Lost 2, the
// reason is given as an error.
void PlayRecord::CloseRecord() {
    if (!writer_)
        return;
    const RecordWriter::Closed closed = writer_->Close();
    if (closed.Kept > 0) {
        ShowMessage(nullptr, T(QT_TRANSLATE_NOOP("Progress",
                                                 "Some of this game's progress could not be "
                                                 "written yet. It is kept in %1 and written into "
                                                 "your progress the next time you play."))
                                 .arg(closed.KeptIn));
        return;
    }
    QString text;
    if (closed.TimedOut)
        text = T(QT_TRANSLATE_NOOP("Progress",
                                   "Some of this game's progress was still being written when the "
                                   "game closed, and may be lost."));
    else if (closed.Lost > 0)
        text = T(QT_TRANSLATE_NOOP("Progress",
                                   "Some of this game's progress could neither be written nor "
                                   "kept, and is lost (%1)."))
                   .arg(closed.Why);
    if (!text.isEmpty())
        ShowError(nullptr, text);
}

// Wall time in milliseconds since 1970, paired with the milliseconds since this object was made.
// The second does not jump when the system clock is set.
PlayClock PlayRecord::Now() const {
    return {QDateTime::currentMSecsSinceEpoch(), steady_.elapsed()};
}

// Drawing a problem can also yield a row from the journal; Write ignores the result when it holds
// none.
void PlayRecord::ProblemDrawn(int pair) {
    Write(journal_.NewProblem(pair, CurrentSettings(), Now()));
}

void PlayRecord::SampleShown() {
    journal_.SampleShown();
}

void PlayRecord::SolutionShown() {
    journal_.SolutionShown();
}

void PlayRecord::Checked(const CheckOutcome& outcome, const GameCounters& counters) {
    const Settings& settings = CurrentSettings();
    JournalRows rows = journal_.Checked(outcome, counters, settings, Now());
    if (rows.Set) {
        // Seen while the set's boxes are up and for a while after, since the
        // score line goes back to 0 at once.
        Note(T(QT_TRANSLATE_NOOP("Progress", "Set finished: %1 of %2"))
                 .arg(QLocale().toString(rows.Set->Score, 'f', 1))
                 .arg(rows.Set->Problems),
             ScoreNoteMs);
        // Only stored here, because the check's boxes are still to be closed; AfterCheck asks the
        // question. An offer not yet taken up is replaced by this result.
        offer_ = coach_.SetFinished(settings, rows.Set->Rewarded);
    }
    // Comes last because it moves the rows away, and the note and the coach above still read them.
    Write(std::move(rows));
}

void PlayRecord::AfterCheck() {
    if (!offer_)
        return;
    const std::size_t next = *offer_;
    // Cleared before the question, whose box runs its own event loop, so that the same offer
    // cannot be put twice.
    offer_.reset();
    // The settings may match no named level, and then the offer is dropped, since the question has
    // to name the current one.
    const auto current = LevelOf(CurrentSettings());
    if (!current)
        return;
    // arg fills the lowest numbered place first: the count goes to %1, then both names go in
    // together as %2 and %3, so a percent sign in one name is not taken for a place.
    const auto answer = QMessageBox::question(
        window_, QStringLiteral("Quorvale"),
        T(QT_TRANSLATE_NOOP(
              "Progress",
              "You earned the reward %1 sets in a row at the %2 level. Try the %3 level?"))
            .arg(RewardedSetsBeforeOffer)
            .arg(LevelName(*current), LevelName(next)));
    if (answer == QMessageBox::Yes)
        ApplyLevel(next);
    else
        coach_.Declined(next);
}

// Returns before Writer() is reached, so a step without rows creates no writer.
void PlayRecord::Write(JournalRows rows) {
    if (!rows.Problem && !rows.Set)
        return;
    std::vector<ProblemRecord> problems;
    std::vector<SetRecord> sets;
    if (rows.Problem)
        problems.push_back(*rows.Problem);
    if (rows.Set)
        sets.push_back(*rows.Set);
    Writer().Add(std::move(problems), std::move(sets));
}

void PlayRecord::Troubled(const StoreStatus& status) {
    // One note for each game, whatever troubles follow; only ForgetProgress clears told_. A good
    // status does not use the note up.
    if (told_ || status.Ok())
        return;
    told_ = true;
    QString text;
    switch (status.Trouble) {
    case StoreTrouble::NoFolder:
        text =
            T(QT_TRANSLATE_NOOP(
                  "Progress",
                  "Your progress cannot be kept: the folder %1 cannot be made. The game goes on."))
                .arg(status.Detail);
        break;
    case StoreTrouble::ReadOnly:
        text = T(QT_TRANSLATE_NOOP(
            "Progress",
            "Your progress cannot be kept: its file cannot be written. The game goes on."));
        break;
    case StoreTrouble::Full:
        text = T(QT_TRANSLATE_NOOP(
            "Progress", "Your progress cannot be kept: the disk is full. The game goes on."));
        break;
    case StoreTrouble::Busy:
        text = T(QT_TRANSLATE_NOOP(
            "Progress",
            "Another game is writing your progress; this game's is kept and written later."));
        break;
    case StoreTrouble::Newer:
        text = T(QT_TRANSLATE_NOOP(
            "Progress",
            "Your progress was kept by a newer version of Quorvale; this one leaves it as "
            "it is."));
        break;
    case StoreTrouble::Foreign:
        text = T(QT_TRANSLATE_NOOP("Progress",
                                   "Your progress cannot be kept: %1 is not a Quorvale record and "
                                   "is left as it is. The game goes on."))
                   .arg(status.Detail);
        break;
    case StoreTrouble::Damaged:
        text = T(QT_TRANSLATE_NOOP(
                     "Progress",
                     "Your progress file was damaged. It is kept as %1, and a new one is begun."))
                   .arg(status.Detail);
        break;
    default:
        text =
            T(QT_TRANSLATE_NOOP("Progress", "Your progress cannot be kept (%1). The game goes on."))
                .arg(status.Detail);
        break;
    }
    Note(text, TroubleNoteMs);
}

void PlayRecord::Note(const QString& text, int milliseconds) {
    if (!note_)
        note_ = new QuietNote(window_);
    note_->Show(text, milliseconds);
}

// failed is the untranslated text, marked by the caller with QT_TRANSLATE_NOOP and holding %1 for
// the reason. It is translated only here, when it is shown.
ProgressModuleApi* PlayRecord::Module(const char* failed) {
    QString error;
    ProgressModuleApi* api = LoadProgressModule(error);
    if (!api)
        ShowError(window_, T(failed).arg(error));
    return api;
}

void PlayRecord::ShowProgress() {
    // Never waits for the writer: the window shows what is written, says
    // whether more is on its way, and is shown again once it is written.
    if (!progressWindow_) {
        ProgressModuleApi* api =
            Module(QT_TRANSLATE_NOOP("Progress", "The Progress window cannot be opened: %1"));
        if (!api)
            return;
        // Kept in a QPointer, which turns null if the window is destroyed, so the next call makes
        // a new one.
        progressWindow_ = api->CreateWindow(ProgressFilePath(), window_);
    }
    // Called by name because the window is known here only as a QWidget. The name and the bool
    // argument must match an invokable method of the window; a mismatch shows up only at run time.
    // Without a writer nothing is waiting.
    QMetaObject::invokeMethod(progressWindow_, "ShowWaiting",
                              Q_ARG(bool, writer_ && writer_->Waiting()));
    progressWindow_->show();
    progressWindow_->raise();
    progressWindow_->activateWindow();
}

// writer_ needs no test here, since this runs only on the signal that Writer() connected.
void PlayRecord::ShowProgressWritten() {
    if (!progressWindow_ || !progressWindow_->isVisible())
        return;
    QMetaObject::invokeMethod(progressWindow_, "ShowWaiting", Q_ARG(bool, writer_->Waiting()));
    QMetaObject::invokeMethod(progressWindow_, "Refresh");
}

// The module gets only the path of the record, so pending rows are flushed before it is called.
// Without a writer this game has none pending.
void PlayRecord::HandIn() {
    if (writer_)
        writer_->Flush(); // the set just finished goes in too
    if (ProgressModuleApi* api =
            Module(QT_TRANSLATE_NOOP("Progress", "Your progress cannot be handed in: %1")))
        api->HandIn(ProgressFilePath(), window_);
}

void PlayRecord::ChooseLevel() {
    LevelsDialog dialog(window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // OK can be pressed with no level chosen; then nothing changes.
    if (const auto level = dialog.Chosen())
        ApplyLevel(*level);
}

// Takes an index from 0 to Levels.size() - 1; anything larger returns false without a message.
bool PlayRecord::ApplyLevel(std::size_t level) {
    if (level >= Levels.size())
        return false;
    PrepareSettingsFolder();
    try {
        SaveOptions(SettingsFilePathBytes(), OptionsForLevel(Levels[level], CurrentSettings()),
                    LocaleDecimalSeparator());
    } catch (const std::exception&) {
        // This text belongs to the translation context TForm2, so T, which looks in Progress,
        // cannot be used for it.
        ShowError(window_, QCoreApplication::translate("TForm2", "Unable to write to %1.")
                               .arg(SettingsFilePath()));
        return false;
    }
    // Reached only after a successful save, so that after a failure the game goes on with the
    // settings it had.
    reload_();
    Note(T(QT_TRANSLATE_NOOP("Progress", "Level: %1")).arg(LevelDescription(level)), ScoreNoteMs);
    return true;
}

void PlayRecord::ForgetProgress() {
    // No is the default button, so a stray Enter forgets nothing.
    const auto answer = QMessageBox::question(
        window_, QStringLiteral("Quorvale"),
        T(QT_TRANSLATE_NOOP("Progress",
                            "Forget all the progress recorded for you? This cannot be undone.")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The answer comes through a callback that may run after this object is gone; the QPointer is
    // null by then, and the callback returns.
    QPointer<PlayRecord> self(this);
    Writer().Forget([self](const StoreStatus& status) {
        if (!self)
            return;
        if (status.Ok())
            self->Note(T(QT_TRANSLATE_NOOP("Progress", "Your progress is forgotten.")),
                       ScoreNoteMs);
        else {
            // The player asked for this and must hear that it failed, even if an earlier trouble
            // has already used up the one note.
            self->told_ = false;
            self->Troubled(status);
        }
    });
}

} // namespace quorvale
