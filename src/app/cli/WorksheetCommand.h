// quorvale --worksheet: the settings, the seed and the problems of a sheet,
// written without a window.
#pragma once

#include "CommandLine.h"

#include <optional>

namespace quorvale {

// Writes the sheet the request asks for on the offscreen platform, with an
// application object of its own named by argv[0]; the toolkit's options
// are ignored. Returns the exit status: 0, or 2 after a one-line error on
// standard error.
int RunWorksheet(const WorksheetRequest& request, std::optional<uint64_t> seed, char* argv[]);

} // namespace quorvale
