// The printed worksheet: the pupil's pages (a header with blanks, the sheet
// code, a worked example and a score box, then the problems laid out as the
// main window shows them with room to work) and the answer key, on pages of
// its own at the end or in a file of its own.
#pragma once

#include "OutputFile.h"
#include "Settings.h"
#include "WorksheetProblems.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvale {

struct WorksheetContent {
    Settings Used; // the operations and the largest value the problems were drawn with
    uint64_t Seed = 0;
    std::string Code;                 // the sheet code; empty when the settings cannot be coded
    std::optional<std::size_t> Level; // the level the settings make, if any
    WorksheetProblem Example;         // solved at the top of the first page
    std::vector<WorksheetProblem> Problems;
};

// How many problems go on each of the pupil's pages: as few pages as the
// problems need, none of them split, and the problems spread so that no
// page holds a lone one when a better break exists.
std::vector<int> ProblemsOnPages(const QPageSize& paper, int problemCount);

// Writes the sheet as a PDF into an opened file, with the key on its last
// pages or, given keyFile, into that one; and commits both or neither.
// Raises OutputFileError, with a one-line reason; no file is then left.
void WriteWorksheetPdf(OutputFile& file, OutputFile* keyFile, const WorksheetContent& content,
                       const QPageSize& paper);

// The same pages on a printer set to PageResolution, broken for the paper
// it was given: one job, or with keyApart the key as a job of its own after
// the pupil's pages. False when the printer fails.
bool PrintWorksheet(QPagedPaintDevice& printer, const WorksheetContent& content, bool keyApart);

} // namespace quorvale
