// The game's side of the record of play: the main window reports each step
// of play here, and this keeps the record, shows the finished set's score,
// offers the next level, and adds the Progress, Levels and Forget actions to
// the window's context menu and keys. Nothing is loaded until first needed.
#pragma once

#include "Levels.h"
#include "PlayJournal.h"
#include "ProgressModule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace quorvale {

class LevelsDialog;
class QuietNote;
class RecordWriter;

class PlayRecord : public QObject {
    Q_OBJECT
  public:
    // reloadSettings reads the settings file into the game, as after
    // Options' OK.
    PlayRecord(QWidget* window, std::function<void()> reloadSettings);
    ~PlayRecord() override;

    // Steps of play, as the main window takes them.
    void ProblemDrawn(int pair);
    void SampleShown();
    void SolutionShown();
    void Checked(const CheckOutcome& outcome, const GameCounters& counters);
    // After the check's boxes are closed: offers the next level if earned.
    void AfterCheck();

    // The three actions of the context menu.
    void ShowProgress();
    void ChooseLevel();
    void ForgetProgress();

    // Another entry of the window's context menu, after Levels.
    void AddMenuAction(QAction* action);

    // Writes the level's keys and reloads the settings. False when the
    // settings file cannot be written (the player has been told).
    bool ApplyLevel(std::size_t level);

    // Waits until every row given so far has been tried once (tests).
    void Flush();

  private:
    RecordWriter& Writer();
    void Write(JournalRows rows);
    // At quit: the last try, and the player told of rows it could not write.
    void CloseRecord();
    void ShowProgressWritten();
    void Troubled(const StoreStatus& status);
    void Note(const QString& text, int milliseconds);
    PlayClock Now() const;

    QWidget* window_;
    QAction* gap_ = nullptr; // before Forget
    std::function<void()> reload_;
    PlayJournal journal_;
    LevelCoach coach_;
    std::optional<std::size_t> offer_;
    QElapsedTimer steady_;
    RecordWriter* writer_ = nullptr;
    QuietNote* note_ = nullptr;
    QPointer<QWidget> progressWindow_;
    bool told_ = false;
};

} // namespace quorvale
