// The game's side of the record of play: it follows the main window's steps
// of play, keeps the record, shows the finished set's score, offers the next
// level, and runs the Progress, Levels, Forget and Hand-in entries of the
// window's menu. Nothing is loaded until first needed.
#pragma once

#include "Levels.h"
#include "PlayJournal.h"
#include "ProgressModule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace quorvale {

class LevelsDialog;
class QuietNote;
class RecordWriter;
class WindowMenu;

class PlayRecord : public QObject {
    Q_OBJECT
  public:
    // reloadSettings reads the settings file into the game, as after
    // Options' OK.
    PlayRecord(QWidget* window, WindowMenu& menu, std::function<void()> reloadSettings);
    ~PlayRecord() override;

    // Takes the steps of play from the window's signals.
    template <typename Window> void Follow(Window* window) {
        connect(window, &Window::ProblemDrawn, this, &PlayRecord::ProblemDrawn);
        connect(window, &Window::SampleShown, this, &PlayRecord::SampleShown);
        connect(window, &Window::SolutionShown, this, &PlayRecord::SolutionShown);
        connect(window, &Window::Checked, this, &PlayRecord::Checked);
        connect(window, &Window::CheckClosed, this, &PlayRecord::AfterCheck);
    }

    // Steps of play, as the main window takes them.
    void ProblemDrawn(int pair);
    void SampleShown();
    void SolutionShown();
    void Checked(const CheckOutcome& outcome, const GameCounters& counters);
    // After the check's boxes are closed: offers the next level if earned.
    void AfterCheck();

    // The four actions of the context menu.
    void ShowProgress();
    void ChooseLevel();
    void ForgetProgress();
    void HandIn();

    // Writes the level's keys and reloads the settings. False when the
    // settings file cannot be written (the player has been told).
    bool ApplyLevel(std::size_t level);

  private:
    RecordWriter& Writer();
    void Write(JournalRows rows);
    // At quit: the last try, and the player told of rows it could not write.
    void CloseRecord();
    void ShowProgressWritten();
    void Troubled(const StoreStatus& status);
    void Note(const QString& text, int milliseconds);
    // The module, loaded on first use; nullptr after telling the player why
    // what starts with failed.
    ProgressModuleApi* Module(const char* failed);
    PlayClock Now() const;

    QWidget* window_;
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
