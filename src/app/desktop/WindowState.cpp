/*
 * Steps the zoom factor, keeps the window's size in an ini file and works out where the window
 * opens. Loading and saving both ask WindowStateFile first and do nothing when it gives no path.
 * PlaceWindow reads no file: the remembered size reaches it as an argument.
 */
#include "WindowState.h"

#include "Centring.h"
#include "Install.h"
#include "PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace quorvale {

namespace {

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

QSize Times(QSize s, double f) {
    return {Round(s.width() * f), Round(s.height() * f)};
}

// The largest factor at which designed fits in both directions: 1000x800 in a room of 900x600
// gives min(0.9, 0.75) = 0.75.
double Fit(QSize room, QSize designed) {
    return std::min(static_cast<double>(room.width()) / designed.width(),
                    static_cast<double>(room.height()) / designed.height());
}

} // namespace

double ZoomedIn(double factor) {
    // The 1e-9 makes a factor a hair under a step count as on it, so the zoom moves a whole step.
    // 1.0 gives 1.25, and 0.7 gives 0.75.
    const double step = std::floor(factor / ZoomStep + 1e-9) + 1;
    return std::clamp(step * ZoomStep, SmallestZoom, LargestZoom);
}

double ZoomedOut(double factor) {
    const double step = std::ceil(factor / ZoomStep - 1e-9) - 1;
    return std::clamp(step * ZoomStep, SmallestZoom, LargestZoom);
}

std::optional<QString> WindowStateFile() {
    if (CurrentInstall() != Install::System)
        return std::nullopt;
    return UserFoldersFromEnvironment().ConfigHome + QStringLiteral("/quorvale/window.ini");
}

std::optional<WindowState> LoadWindowState() {
    const std::optional<QString> file = WindowStateFile();
    if (!file || !QFileInfo::exists(*file))
        return std::nullopt;
    const QSettings s(*file, QSettings::IniFormat);
    bool wide = false;
    bool high = false;
    const int width = s.value(QStringLiteral("Window/Width")).toInt(&wide);
    const int height = s.value(QStringLiteral("Window/Height")).toInt(&high);
    // A missing or non-numeric value fails the conversion; zero and negative sizes are refused
    // too.
    if (!wide || !high || width <= 0 || height <= 0)
        return std::nullopt;
    return WindowState{QSize(width, height), s.value(QStringLiteral("Window/Maximized")).toBool()};
}

void SaveWindowState(const WindowState& state) {
    const std::optional<QString> file = WindowStateFile();
    if (!file)
        return;
    // The settings folder, private as the settings' own save makes it.
    MakePrivateFolder(QFileInfo(*file).absolutePath());
    QSettings s(*file, QSettings::IniFormat);
    s.setValue(QStringLiteral("Window/Width"), state.Client.width());
    s.setValue(QStringLiteral("Window/Height"), state.Client.height());
    s.setValue(QStringLiteral("Window/Maximized"), state.Maximized);
}

Placement PlaceWindow(QSize designed, QSize frame, QRect available,
                      std::optional<QSize> remembered) {
    const QSize room = available.size() - frame;
    const double fit = Fit(room, designed);
    // A small screen lowers the least size, but not below SmallestZoom; a large one never raises
    // it above designed.
    const QSize smallest = Times(designed, std::clamp(fit, SmallestZoom, 1.0));
    QSize client = remembered.value_or(designed);
    // A size too large in either direction is replaced by designed scaled to fill the room, not
    // trimmed, so the proportions stay.
    if (client.width() > room.width() || client.height() > room.height())
        client = Times(designed, fit);
    // Where fit is under SmallestZoom this makes the window larger than the room.
    client = client.expandedTo(smallest);
    const QSize outer = client + frame;
    QPoint at = CentredTopLeft(available, outer);
    // A window larger than the area starts at its corner, title bar showing.
    at.setX(std::max(at.x(), available.left()));
    at.setY(std::max(at.y(), available.top()));
    return Placement{at, client, smallest};
}

} // namespace quorvale
