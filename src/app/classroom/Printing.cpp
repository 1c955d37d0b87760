/*
 * Shows the print dialog on a printer preset with the locale's paper, then hands that printer to
 * print for the painting; cancelling leaves print uncalled.
 */
#include "Printing.h"

#include "PdfPages.h"
#include "TranslationContext.h"
#include "UserError.h"

#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Classroom"};

} // namespace

bool PrintThroughDialog(QWidget* parent, const QString& document,
                        const std::function<bool(QPagedPaintDevice&)>& print) {
    QPrinter printer;
    printer.setPageSize(LocalePaperSize(QLocale()));
    printer.setDocName(document);
    printer.setCreator(QStringLiteral("Quorvale"));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Set before print runs, since PdfPages reads the printer's own resolution and its lengths are
    // counted at 72 dots per inch.
    printer.setResolution(PageResolution);
    if (!print(printer))
        throw UserError(Tr(QT_TRANSLATE_NOOP("Classroom", "The printer did not take the pages.")));
    return true;
}

} // namespace quorvale
