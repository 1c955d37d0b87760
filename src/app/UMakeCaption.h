// The main window's caption: program title at the left end, credit line at the right end.
#pragma once

#include "CaptionSpacing.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// The text that closes the main window's caption.
QString CreditLine();

// Sets form's caption to left, as many spaces as the title bar has room for, then right,
// measured in the system's title bar font. When the platform cannot say how its title bar
// looks, the caption stays as it was. Nothing is kept between calls.
void MakeCaption(const QString& left, const QString& right, QWidget* form);

namespace quorvale {

// True where Qt itself draws the window's title bar: under Wayland with its
// own decorations. The caption is then measured the way Qt draws it, and is
// known before the window's first frame.
bool QtDrawsWaylandTitleBar(const QWidget* form);

// What the system says about its title bars.
struct TitleBarMetrics {
    CaptionFontSpec font;
    int32_t captionButtonWidth;
    int32_t borderWidth;
};

// A font's character height in pixels. Given in points, it is the height the
// point size makes at the screen's resolution: what a loaded font engine
// reports for any scalable face, worked out without loading one.
int TitleFontPixelSize(const QFont& title);

// The system's title bar metrics, or nothing when they cannot be had.
std::optional<TitleBarMetrics> QueryTitleBarMetrics(const QWidget* form);

// Everything MakeCaption measures for one call; exposed so the layout can be checked.
struct CaptionMeasurements {
    int32_t clientWidth;
    int32_t captionButtonWidth;
    int32_t borderWidth;
    int32_t spaceWidth; // one space in the measuring font
    int32_t textWidth;  // left followed directly by right, as one string
    QFont font;         // the measuring font
};

std::optional<CaptionMeasurements> MeasureCaption(const QString& left, const QString& right,
                                                  const QWidget* form);

} // namespace quorvale
