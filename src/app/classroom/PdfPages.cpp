#include "PdfPages.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QPageLayout>

namespace quorvale {

namespace {

QPageLayout LayoutFor(const QPageSize& paper, const PageGeometry& geometry) {
    const double m = geometry.MarginMm;
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

// Room left between a cell's text and the next cell.
constexpr double CellGap = 4;

// Windows has no DejaVu Sans of its own: the program's folder brings the two
// faces the pages use, loaded when the first page is set.
void LoadShippedFaces() {
#ifdef _WIN32
    static const bool loaded = [] {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
        for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(folder + QLatin1String(face));
        return true;
    }();
    (void)loaded;
#endif
}

} // namespace

QPageSize LocalePaperSize(const QLocale& locale) {
    // British English measures in imperial units too, but prints on A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                   : QPageSize(QPageSize::A4);
}

QSizeF PageBody(const QPageSize& paper, const PageGeometry& geometry) {
    const QSizeF inside = LayoutFor(paper, geometry).paintRectPixels(geometry.Resolution).size();
    return {inside.width(), inside.height() - geometry.FooterHeight};
}

QFont PdfFont(double points, bool bold) {
    LoadShippedFaces();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    // The face's own advances and heights, which every platform's font
    // engine gives alike: hinted ones are rounded to whole dots at 72 dots
    // per inch by some (Windows'), and lines and columns would move.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

PdfPages::PdfPages(QIODevice& out, const QPageSize& paper, const PageGeometry& geometry,
                   const QString& title)
    : ownWriter_(std::make_unique<QPdfWriter>(&out)), device_(ownWriter_.get()),
      body_(PageBody(paper, geometry)), footerHeight_(geometry.FooterHeight) {
    ownWriter_->setResolution(geometry.Resolution);
    ownWriter_->setPageLayout(LayoutFor(paper, geometry));
    ownWriter_->setTitle(title);
    ownWriter_->setCreator(QStringLiteral("Quorvale"));
    started_ = painter_.begin(ownWriter_.get());
}

PdfPages::PdfPages(QPagedPaintDevice& device, const PageGeometry& geometry)
    : device_(&device), footerHeight_(geometry.FooterHeight) {
    const double m = geometry.MarginMm;
    device.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    const QSizeF inside = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    body_ = QSizeF(inside.width(), inside.height() - footerHeight_);
    started_ = painter_.begin(&device);
}

bool PdfPages::NewPage() {
    y_ = 0;
    ++page_;
    if (fresh_) {
        fresh_ = false;
        return true;
    }
    return device_->newPage();
}

double PdfPages::Take(double height) {
    if (fresh_)
        NewPage();
    else if (y_ > 0 && y_ + height > body_.height())
        NewPage();
    const double top = y_;
    y_ += height;
    return top;
}

void PdfPages::Row(const QStringList& cells, const QList<double>& shares, const QFont& font,
                   double height, Qt::TextElideMode tooLong) {
    painter_.setFont(font);
    const double top = Take(height);
    const double width = body_.width();
    double x = 0;
    for (qsizetype i = 0; i < cells.size() && i < shares.size(); ++i) {
        const double cell = shares[i] * width;
        const QString text = tooLong == Qt::ElideNone
                                 ? cells[i]
                                 : painter_.fontMetrics().elidedText(
                                       cells[i], tooLong, static_cast<int>(cell - CellGap));
        painter_.drawText(QRectF(x, top, cell, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += cell;
    }
}

} // namespace quorvale
