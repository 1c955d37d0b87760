// quorvale --progress -o FILE: the record of play written without a window.
#pragma once

#include <QString>

namespace quorvale {

// Writes the report on the offscreen platform with an application object of
// its own. Returns 0, or 2 after a one-line error on standard error.
int RunProgressReport(const QString& output, int& argc, char* argv[]);

} // namespace quorvale
