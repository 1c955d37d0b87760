// --reset-settings: the way back for a player whose settings stop the game
// (every operation switched off). It says which file it removes, then removes
// it; the next start plays with the defaults. From the desktop's menu
// (--reset-settings --ask) it asks first, in a message box, and says there
// what it did.
#pragma once

#include <QString>

namespace quorvale {

// Removes the settings file, after printing its path on standard output.
// 0 when it is gone (or was never there), 1 when it could not be removed.
// told, when given, receives what was printed, for a window to show it.
int ResetSettings(QString* told = nullptr);

// Asks in a message box whether to remove the settings file (or says there
// is none), then does as ResetSettings and says in a box what was done; a
// file kept is no failure. Needs the application object of a display.
int AskAndResetSettings();

} // namespace quorvale
