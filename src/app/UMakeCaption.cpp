// Title bar caption layout: the platform's title bar metrics and the text measuring around it.
#include "UMakeCaption.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

QString CreditLine() {
    return QCoreApplication::translate("UMakeCaption", "Made by the Quorvale developers");
}

namespace quorvale {

namespace {

bool HaveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QApplication::style() != nullptr;
}

// The logical-font height convention: negative is the character height in pixels, used as
// the pixel size; positive is the cell height (ascent + descent). For the latter the pixel
// size is scaled once by the ratio of the wanted cell to the cell a font of that pixel size
// has, which is close enough for measuring a caption.
int PixelSizeFor(const QFont& base, int32_t height, const QPaintDevice* device) {
    if (height < 0)
        return height == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int>::max()
                                                             : -height;
    if (height == 0)
        return 0; // no preference: keep the default size
    QFont probe(base);
    probe.setPixelSize(height);
    const int cell = QFontMetrics(probe, device).height();
    if (cell <= 0)
        return height;
    const double scaled = static_cast<double>(height) * height / cell + 0.5;
    return static_cast<int>(std::clamp(scaled, 1.0, double{std::numeric_limits<int>::max()}));
}

QFont MeasuringFont(const CaptionFontSpec& wanted, const QPaintDevice* device) {
    QFont font; // the default font, normal weight, upright, until the caption font says more
    if (!wanted.face.empty())
        font.setFamily(QString::fromStdString(wanted.face));
    if (const int px = PixelSizeFor(font, wanted.height, device); px > 0)
        font.setPixelSize(px);
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(wanted.italic);
    return font;
}

#ifndef _WIN32
// The window frame the window manager actually drew, once the window is on screen.
int32_t MappedBorderWidth(const QWidget* form) {
    if (form == nullptr || !form->isWindow() || !form->isVisible())
        return 0;
    return std::max(0, (form->frameGeometry().width() - form->width()) / 2);
}
#endif

// Qt's own title bar under Wayland (its "bradient" decoration, Qt 6.4): the
// title is centred on the whole surface (client plus a 3 px border each side)
// and cut to the room between 8 px from the left edge and the minimise
// button, 77 px from the right edge; since it is centred, the same 74 px from
// the client's edge count on both sides. It draws in the application's font
// at 14 pixels, but it centres the first painting of a new title by the width
// the title has in the application's font as it stands; only later paintings
// go by the 14 px width.
constexpr int32_t DecorationBorder = 3;
// Each side, from the client's edge; two pixels more for the last glyph's
// overhang and the rounding of the centring.
constexpr int32_t DecorationReserve = 74 + 2;
constexpr int DecorationTitlePixels = 14;

// Room as the caption arithmetic takes it: four buttons and four borders.
constexpr int32_t DecorationButton = (2 * DecorationReserve - 4 * DecorationBorder) / 4;
static_assert(4 * DecorationButton + 4 * DecorationBorder == 2 * DecorationReserve);

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QFont DecorationFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(DecorationTitlePixels);
    return font;
}

// A text's width as the decoration needs room for it: the first painting
// places the text by its width in the application font, so a 14 px text
// wider than that ends further right by the difference. Twice the larger
// extent right of the centre, of the two placements.
int32_t DecorationWidth(const QString& text, const QPaintDevice* device) {
    const int32_t drawn = QFontMetrics(DecorationFont(), device).horizontalAdvance(text);
    const int32_t placed = QFontMetrics(QGuiApplication::font(), device).horizontalAdvance(text);
    return std::max(drawn, 2 * drawn - placed);
}

} // namespace

bool QtDrawsWaylandTitleBar(const QWidget* form) {
    if (!OnWayland() || form == nullptr ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        return false;
    const QByteArray plugin = qgetenv("QT_WAYLAND_DECORATION");
    if (!plugin.isEmpty() && plugin != "bradient")
        return false;
    if (form->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    // Once on screen the window says whether Qt framed it: a compositor that
    // draws its own title bar leaves the window without margins.
    const QWindow* window = form->windowHandle();
    if (window != nullptr && window->isExposed())
        return window->frameMargins().top() > 0;
    return true;
}

int TitleFontPixelSize(const QFont& title) {
    if (title.pixelSize() > 0)
        return title.pixelSize();
    // A font without a paint device takes the primary screen's resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || title.pointSizeF() <= 0)
        return QFontInfo(title).pixelSize();
    const int dpi = qRound(screen->logicalDotsPerInchY());
    return qRound(title.pointSizeF() * dpi / 72.0);
}

#ifdef _WIN32
// Windows says all three itself. The wide record, so that a face name in any
// script comes through; its fields are those of the narrow one.
std::optional<TitleBarMetrics> QueryTitleBarMetrics(const QWidget*) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) == 0)
        return std::nullopt;
    const LOGFONTW& title = metrics.lfCaptionFont;
    const QString face = QString::fromWCharArray(title.lfFaceName);
    const CaptionFontSpec font =
        CaptionFontFromLogFont(face.toStdString(), title.lfHeight, title.lfWeight, title.lfItalic);
    return TitleBarMetrics{font, metrics.iCaptionWidth, metrics.iBorderWidth};
}
#else
// The three facts come from Qt: the platform theme's title font, and the style's title bar
// button and frame sizes. A window already decorated by the window manager gives its real frame
// width instead of the style's.
std::optional<TitleBarMetrics> QueryTitleBarMetrics(const QWidget* form) {
    if (!HaveWidgets())
        return std::nullopt;
    QStyle* style = form != nullptr ? form->style() : QApplication::style();

    // Express the title font as a logical font so it goes through the same bold and italic
    // rule; Qt 6 weights use the same 100..900 scale (Bold is 700).
    const QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const int32_t height = -TitleFontPixelSize(title);
    const CaptionFontSpec font =
        CaptionFontFromLogFont(title.family().toStdString(), height, title.weight(),
                               title.italic() ? uint8_t{1} : uint8_t{0});

    int32_t button = style->pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, form);
    if (button <= 0)
        button = std::max(0, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form) - 4);

    int32_t border = MappedBorderWidth(form);
    if (border <= 0)
        border = std::max(0, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, form));

    return TitleBarMetrics{font, button, border};
}
#endif

std::optional<CaptionMeasurements> MeasureCaption(const QString& left, const QString& right,
                                                  const QWidget* form) {
    if (form == nullptr || !HaveWidgets())
        return std::nullopt;
    const std::optional<TitleBarMetrics> metrics = QueryTitleBarMetrics(form);
    if (!metrics)
        return std::nullopt;

    // An off-screen surface: a pixmap takes the screen's logical resolution.
    const QPixmap surface(1, 1);
    if (QtDrawsWaylandTitleBar(form)) {
        return CaptionMeasurements{form->width(),
                                   DecorationButton,
                                   DecorationBorder,
                                   DecorationWidth(QStringLiteral(" "), &surface),
                                   DecorationWidth(left + right, &surface),
                                   DecorationFont()};
    }
    const QFont font = MeasuringFont(metrics->font, &surface);
    const QFontMetrics fm(font, &surface);
    return CaptionMeasurements{form->width(),
                               metrics->captionButtonWidth,
                               metrics->borderWidth,
                               fm.horizontalAdvance(QLatin1Char(' ')),
                               fm.horizontalAdvance(left + right),
                               font};
}

} // namespace quorvale

void MakeCaption(const QString& left, const QString& right, QWidget* form) {
    using namespace quorvale;
    const std::optional<CaptionMeasurements> m = MeasureCaption(left, right, form);
    if (!m)
        return;
    const int32_t room = CaptionRoom(m->clientWidth, m->captionButtonWidth, m->borderWidth);
    const int32_t spaces = CaptionSpaces(room, m->spaceWidth, m->textWidth);
    const std::string caption = BuildCaption(left.toStdString(), right.toStdString(), spaces);
    form->setWindowTitle(QString::fromStdString(caption));
}
