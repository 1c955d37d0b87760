// The folder of the running executable, where the settings file, the
// pictures and the sounds live.
#pragma once

#include <QString>
#include <optional>

namespace quorvale {

// The program's folder with a trailing "/", whatever the current folder is:
// the executable's own (ExecutableFolder), unless a test has named another.
QString ProgramFolder();
// Tests point the program at a folder of their own; std::nullopt restores
// the executable's folder. An empty name is refused (std::invalid_argument).
void SetProgramFolderForTesting(std::optional<QString> folder);

// The folder that holds the running executable, with a trailing "/", read as
// bytes and kept as FileName.h keeps names, so that a folder whose name is
// not UTF-8 is found too; never a test's folder. Where it cannot be found at
// all, the program prints one line and ends with status 1, as for a start
// without a display: nothing it could read or write instead is its own.
QString ExecutableFolder();

// A folder as the places keep every folder: its name ending in "/".
QString WithSlash(QString folder);

} // namespace quorvale
