// The printed worksheet: a header, the problems laid out as the main window
// shows them with room to write, and the answer key on the last pages.
#pragma once

#include "Settings.h"
#include "WorksheetProblems.h"

#include <QLocale>
#include <QPageSize>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quorvale {

struct WorksheetContent {
    Settings Used; // the operations and the largest value the problems were drawn with
    uint64_t Seed = 0;
    std::vector<WorksheetProblem> Problems;
};

class WorksheetWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Letter where the locale measures in US inches, A4 everywhere else.
QPageSize LocalePaperSize(const QLocale& locale);

// Opens the file the sheet goes to. It appears whole or not at all: it is
// written beside its name under another one and renamed by the commit at
// the end of WriteWorksheetPdf. Needs no application object, so a path
// that cannot be written is told before anything else starts. Raises
// WorksheetWriteError, with a one-line reason.
void OpenWorksheetFile(QSaveFile& file);

// Writes the sheet as a PDF into an opened file and commits it. Raises
// WorksheetWriteError, with a one-line reason; the file is then left out.
void WriteWorksheetPdf(QSaveFile& file, const WorksheetContent& content, const QPageSize& paper);

} // namespace quorvale
