// The printed worksheet: a header, the problems laid out as the main window
// shows them with room to write, and the answer key on the last pages.
#pragma once

#include "Settings.h"
#include "SheetFile.h"
#include "WorksheetProblems.h"

#include <QLocale>
#include <QPageSize>
#include <cstdint>
#include <vector>

namespace quorvale {

struct WorksheetContent {
    Settings Used; // the operations and the largest value the problems were drawn with
    uint64_t Seed = 0;
    std::vector<WorksheetProblem> Problems;
};

// Letter where the locale measures in US inches, A4 everywhere else.
QPageSize LocalePaperSize(const QLocale& locale);

// Writes the sheet as a PDF into an opened file and commits it. Raises
// WorksheetWriteError, with a one-line reason; the file is then left out.
void WriteWorksheetPdf(SheetFile& file, const WorksheetContent& content, const QPageSize& paper);

} // namespace quorvale
