// Printing a teacher's pages: the platform's print dialog (Qt PrintSupport,
// which only the teacher's module links), then the pages on the printer
// chosen, at the resolution the pages are measured in.
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace quorvale {

// Offers the locale's paper first. False when the teacher cancels; throws
// UserError when print says the printer failed, and passes on its errors.
bool PrintThroughDialog(QWidget* parent, const QString& document,
                        const std::function<bool(QPagedPaintDevice&)>& print);

} // namespace quorvale
