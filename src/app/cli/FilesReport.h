// Where this run of the game finds its files, in words for the command line.
#pragma once

#include <QString>

namespace quorvale {

// The "Files:" paragraph of --help: the settings file and the reward folders.
QString FilesHelp();

// What --files prints: the settings file, the reward folders, then every
// picture and sound the reward dialog would draw from, and the sound module,
// one full path a line (odd bytes and control characters as \xHH).
QString FilesReport();

} // namespace quorvale
