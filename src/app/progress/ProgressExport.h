// The record written out: a CSV file of the sets, or a printable PDF report
// with the summary, the operations, the chart and every set.
#pragma once

#include "ProgressStore.h"

#include <QString>

class QIODevice;

namespace quorvale {

// Writes the record at path to output, chosen by its ending (.csv or .pdf).
// The file appears whole or not at all; on failure error holds one line.
bool ExportProgress(const QString& path, const QString& output, QString& error);

// The two forms, written to an open device.
void WriteProgressCsv(QIODevice& out, const ProgressSummary& summary);
void WriteProgressPdf(QIODevice& out, const ProgressSummary& summary);

} // namespace quorvale
