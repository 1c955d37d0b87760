// --reset-settings: the way back for a player whose settings stop the game
// (every operation switched off). It says which file it removes, then removes
// it; the next start plays with the defaults.
#pragma once

#include <QString>

namespace quorvale {

// Removes the settings file, after printing its path on standard output.
// 0 when it is gone (or was never there), 1 when it could not be removed.
// told, when given, receives what was printed, for a window to show it.
int ResetSettings(QString* told = nullptr);

} // namespace quorvale
