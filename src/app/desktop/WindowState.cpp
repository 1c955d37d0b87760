/*
 * Works out zoom steps and the window's opening place, and keeps its size and maximized flag in a
 * small profile file. Loading and saving both ask for the file's path first and do nothing where
 * there is none. They share one section name and key list, so what one writes the other finds. The
 * placement takes a remembered size as just a wish, to be fitted to the present screen.
 */
#include "WindowState.h"

#include "Centring.h"
#include "Install.h"
#include "OutputFile.h"
#include "PrivateFolder.h"
#include "ProfileFile.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>

namespace quorvale {

namespace {

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

QSize Times(QSize s, double f) {
    return {Round(s.width() * f), Round(s.height() * f)};
}

// The largest factor at which designed fits the room both ways; the tighter side decides. Both
// sides of designed must be above zero, as they are divisors.
double Fit(QSize room, QSize designed) {
    return std::min(static_cast<double>(room.width()) / designed.width(),
                    static_cast<double>(room.height()) / designed.height());
}

} // namespace

double ZoomedIn(double factor) {
    // From 1.1: 1.1 / 0.25 is 4.4, floored to 4, plus 1 gives 5 steps, so 1.25. The 1e-9 counts a
    // factor a rounding error below a step as on it, so a key press is not spent on reaching that
    // same step.
    const double step = std::floor(factor / ZoomStep + 1e-9) + 1;
    return std::clamp(step * ZoomStep, SmallestZoom, LargestZoom);
}

double ZoomedOut(double factor) {
    // From 1.1 this gives ceil(4.4) - 1 = 4 steps, so 1.0. From 0.75 it gives 2 steps, 0.5, which
    // the clamp raises to 0.7.
    const double step = std::ceil(factor / ZoomStep - 1e-9) - 1;
    return std::clamp(step * ZoomStep, SmallestZoom, LargestZoom);
}

std::optional<QString> WindowStateFile() {
    if (CurrentInstall() != Install::System)
        return std::nullopt;
    return CurrentFolders().Settings + QStringLiteral("window.ini");
}

namespace {

// window.ini holds three short lines; anything larger is not ours.
constexpr qint64 LargestWindowFile = 64 * 1024;
constexpr std::string_view Section = "Window";
constexpr std::array<std::string_view, 3> Keys{"Width", "Height", "Maximized"};

// The file's text; "" when it is missing or not a file that may be read.
std::string WindowFileText(const QString& file) {
    try {
        return ReadPlayerFile(file, LargestWindowFile).toStdString();
    } catch (const FileReadError&) {
        return {};
    }
}

std::optional<int> Positive(const std::optional<std::string>& text) {
    bool ok = false;
    // toInt clears ok for text that is no number or overflows an int, so those end as nothing,
    // like zero and negative values.
    const int value = text ? QString::fromStdString(*text).toInt(&ok) : 0;
    return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<WindowState> LoadWindowState() {
    const std::optional<QString> file = WindowStateFile();
    if (!file)
        return std::nullopt;
    // The values are read by position, in the order of Keys.
    const auto values = FindProfileStrings(WindowFileText(*file), Section, Keys);
    const std::optional<int> width = Positive(values[0]);
    const std::optional<int> height = Positive(values[1]);
    if (!width || !height)
        return std::nullopt;
    const QString maximized = QString::fromStdString(values[2].value_or(std::string()));
    return WindowState{QSize(*width, *height),
                       maximized.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                           maximized == QLatin1String("1")};
}

void SaveWindowState(const WindowState& state) {
    const std::optional<QString> file = WindowStateFile();
    if (!file)
        return;
    // The settings folder, private as the settings' own save makes it.
    MakePrivateFolder(QFileInfo(*file).absolutePath());
    const std::string width = std::to_string(state.Client.width());
    const std::string height = std::to_string(state.Client.height());
    const std::array<ProfileEntry, 3> entries{
        ProfileEntry{Keys[0], width}, ProfileEntry{Keys[1], height},
        ProfileEntry{Keys[2], state.Maximized ? "true" : "false"}};
    // Other lines of the file stay as they are.
    const std::string text = WriteProfileStrings(WindowFileText(*file), Section, entries);
    OutputFile out(*file);
    try {
        out.Open();
        out.Device().write(text.data(), static_cast<qint64>(text.size()));
        out.Commit();
    } catch (const OutputFileError&) {
        // Only a convenience: the window opens at its designed size next time.
    }
}

Placement PlaceWindow(QSize designed, QSize frame, QRect available,
                      std::optional<QSize> remembered) {
    const QSize room = available.size() - frame;
    const double fit = Fit(room, designed);
    // Capped at 1.0, so a large screen does not push the least size above the designed one.
    const QSize smallest = Times(designed, std::clamp(fit, SmallestZoom, 1.0));
    QSize client = remembered.value_or(designed);
    // With designed 1000x800 and room 800x600, fit is 0.75. A remembered 900x500 is too wide, so
    // the window gets 750x600: the designed shape, not the remembered one.
    if (client.width() > room.width() || client.height() > room.height())
        client = Times(designed, fit);
    // Can exceed the room again: at a fit of 0.5 the least size is still 0.7 of designed. Hence
    // the corner limits below.
    client = client.expandedTo(smallest);
    const QSize outer = client + frame;
    QPoint at = CentredTopLeft(available, outer);
    // A window larger than the area starts at its corner, title bar showing.
    at.setX(std::max(at.x(), available.left()));
    at.setY(std::max(at.y(), available.top()));
    return Placement{at, client, smallest};
}

} // namespace quorvale
