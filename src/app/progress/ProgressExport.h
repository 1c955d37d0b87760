// The record written out: a CSV file of the sets, or a printable PDF report
// with the summary, the operations, the chart and every set.
#pragma once

#include "ProgressStore.h"

#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace quorvale {

class PdfPages;

// Writes the record at path to output, chosen by its ending (.csv or .pdf).
// The file appears whole or not at all; on failure error holds one line.
bool ExportProgress(const QString& path, const QString& output, QString& error);

// The record at path; false with a one-line error when it cannot be read.
bool ReadProgress(const QString& path, ProgressSummary& summary, QString& error);

// The two forms, written to an open device.
void WriteProgressCsv(QIODevice& out, const ProgressSummary& summary);
void WriteProgressPdf(QIODevice& out, const ProgressSummary& summary);
// The printed form on pages already begun: a PDF file's or a printer's.
void PaintProgressReport(PdfPages& pages, const ProgressSummary& summary);
// The printed form on a printer the player has set up; false when it fails.
bool PrintProgress(QPagedPaintDevice& printer, const ProgressSummary& summary);

} // namespace quorvale
