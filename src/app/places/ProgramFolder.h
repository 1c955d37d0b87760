// The folder of the running executable, where the settings file, the
// pictures and the sounds live.
#pragma once

#include <QString>

namespace quorvale {

// The executable's folder with a trailing "/", whatever the current folder is.
QString ProgramFolder();

// Tests point the program at a folder of their own; an empty path restores
// the executable's folder.
void SetProgramFolderForTesting(const QString& folder);

} // namespace quorvale
