// The main window with its dialogs, started as the program starts it: the
// dialogs are made once the first frame is out, as the window's children.
#pragma once

#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace quorvale::testing {

class StartedProgram {
  public:
    StartedProgram() = default;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram();

    // Shows the window and waits until it is exposed and its dialogs are
    // made; null when that does not happen in time.
    TForm1* Start();

    TForm1& Window() { return *window_; }
    Trewarddlg& Reward() { return *reward_; }
    TForm2& Options() { return *options_; }

  private:
    std::unique_ptr<TForm1> window_;
    std::optional<Trewarddlg> reward_;
    std::optional<TForm2> options_;
};

// Gives the window a reward dialog that only opens and closes, named as the
// real one so that a ModalWatcher knows it, and the Options dialog given
// (or none), then shows it and waits for its start (ShowAndAwaitStart).
// False when the window did not start in time.
bool StartWithQuietReward(TForm1& window, std::unique_ptr<QDialog>& reward, QDialog* options);

} // namespace quorvale::testing
