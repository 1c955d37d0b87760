// The settings in force, process-wide. Only the main window's LoadSettings
// writes them; everything else reads.
#pragma once

#include "Settings.h"

#include <QString>

namespace quorvale {

const Settings& CurrentSettings();
void SetCurrentSettings(const Settings& settings);

// Full path of the settings file: beside the executable, or the player's own
// in a system install (Install.h).
QString SettingsFilePath();
// The same path as the file system's bytes, for the engine's file functions.
std::string SettingsFilePathBytes();
// The user's locale decimal separator, as the settings file uses it.
std::string LocaleDecimalSeparator();

} // namespace quorvale
