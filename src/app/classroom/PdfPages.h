// The pages of every PDF the program writes (worksheets, answer keys, class
// reports, progress reports): the paper for the reader's locale, margins and
// resolution, one typeface, and where each block goes: on this page while it
// fits, else at the top of a new one. A page may keep a band at its foot for
// a footer, and pages are counted from one in each run that numbers its own.
#pragma once

#include <QFont>
#include <QList>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QLocale;

namespace quorvale {

// Letter where the locale measures in US inches, A4 everywhere else.
QPageSize LocalePaperSize(const QLocale& locale);

// Dots per inch of every page: one device unit is one point.
inline constexpr int PageResolution = 72;

struct PageGeometry {
    int Resolution = PageResolution; // dots per inch
    double MarginMm = 15.0;          // on every side
    double FooterHeight = 0;         // kept free at the foot of each page, in device units
};

// The room for blocks on each page: inside the margins, above the footer
// band, in device units.
QSizeF PageBody(const QPageSize& paper, const PageGeometry& geometry);

// The typeface of the printed pages.
QFont PdfFont(double points, bool bold = false);

class PdfPages {
  public:
    // Begins a PDF on the open device out; Started() tells whether the
    // painter took it.
    PdfPages(QIODevice& out, const QPageSize& paper, const PageGeometry& geometry,
             const QString& title);
    // Pages on a device already chosen and set up (a printer, with the
    // paper the player picked), inside the geometry's margins; its
    // resolution is the device's own.
    PdfPages(QPagedPaintDevice& device, const PageGeometry& geometry);

    QPainter& Painter() { return painter_; }
    bool Started() const { return started_; }
    // Above the footer band.
    QSizeF Body() const { return body_; }
    QRectF FooterBand() const { return {0, body_.height(), body_.width(), footerHeight_}; }
    // The page's number in the present run.
    int Page() const { return page_; }

    // Starts the next page at its top: the first call takes the first page.
    // False when the writer cannot add one.
    bool NewPage();
    // Pages from here are numbered from one again.
    void NumberFromOne() { page_ = 0; }
    // The top of a block height high: below the last one while it fits,
    // else on a new page.
    double Take(double height);
    // Blank room below the last block; a page is never begun for it alone.
    void Skip(double height) { y_ += height; }
    // One line height high of cells side by side, each given its share of
    // the width; a text too long for its cell is cut short as tooLong says.
    void Row(const QStringList& cells, const QList<double>& shares, const QFont& font,
             double height, Qt::TextElideMode tooLong = Qt::ElideNone);
    // Ends the PDF; false when the writer failed.
    bool Finish() { return painter_.end(); }

  private:
    std::unique_ptr<QPdfWriter> ownWriter_;
    QPagedPaintDevice* device_;
    QPainter painter_;
    QSizeF body_;
    double footerHeight_;
    bool started_ = false;
    bool fresh_ = true; // nothing placed yet: the first page is still to take
    int page_ = 0;
    double y_ = 0;
};

} // namespace quorvale
