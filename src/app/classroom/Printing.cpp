#include "Printing.h"

#include "PdfPages.h"

#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

namespace quorvale {

bool PrintThroughDialog(QWidget* parent, const QString& document,
                        const std::function<void(QPagedPaintDevice&)>& print) {
    QPrinter printer;
    printer.setPageSize(LocalePaperSize(QLocale()));
    printer.setDocName(document);
    printer.setCreator(QStringLiteral("Quorvale"));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setResolution(PageResolution);
    print(printer);
    return true;
}

} // namespace quorvale
