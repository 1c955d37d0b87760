// A worksheet made from a teacher's choices (the settings' operations and
// Max Value, a seed, a number of problems): one way for the command line
// and the "Make a worksheet" dialog, so that the same choices give the same
// sheet from both.
#pragma once

#include "Settings.h"
#include "UserError.h"
#include "WorksheetPdf.h"

#include <cstdint>
#include <optional>

namespace quorvale {

// No problem can be drawn with the choices; the text says so in words.
class SheetError : public UserError {
  public:
    using UserError::UserError;
};

// What the sheet shows: its seed (the clock's when none is given) and code,
// the level its settings make, the problems as the game would draw them,
// and the worked example. Throws SheetError when no problem can be made.
WorksheetContent SheetContent(const Settings& settings, std::optional<uint64_t> seed, int count);

// Opens the sheet's file and, given one, the key's, which may not be the
// sheet's (a key over its own sheet would leave only the key). Throws
// OutputFileError.
void OpenSheetFiles(OutputFile& sheet, OutputFile* key);

} // namespace quorvale
