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
#include <algorithm>
#include <limits>
#include <string>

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

// The window frame the window manager actually drew, once the window is on screen.
int32_t MappedBorderWidth(const QWidget* form) {
    if (form == nullptr || !form->isWindow() || !form->isVisible())
        return 0;
    return std::max(0, (form->frameGeometry().width() - form->width()) / 2);
}

} // namespace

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

std::optional<CaptionMeasurements> MeasureCaption(const QString& left, const QString& right,
                                                  const QWidget* form) {
    if (form == nullptr || !HaveWidgets())
        return std::nullopt;
    const std::optional<TitleBarMetrics> metrics = QueryTitleBarMetrics(form);
    if (!metrics)
        return std::nullopt;

    // An off-screen surface: a pixmap takes the screen's logical resolution.
    const QPixmap surface(1, 1);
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
