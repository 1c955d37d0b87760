/*
 * Turns a display that is missing or cannot be opened into one line on standard error. The check
 * looks at environment variables alone; the guard covers the toolkit's start-up by installing a
 * message handler that stores ordinary messages and exits on a fatal one. Its destructor puts the
 * old handler back and replays the stored messages in order.
 */
#include "DisplayCheck.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorvale {

namespace {

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Whether the platform chosen talks to a display server at all.
bool PlatformNeedsDisplay() {
    const char* platform = Env("QT_QPA_PLATFORM");
    if (!platform)
        return true;
    const std::string_view p(platform);
    return p.starts_with("xcb") || p.starts_with("wayland");
}

// Owns copies of the strings, since a log context holds bare pointers that need not outlive the
// handler call.
struct Held {
    QtMsgType type;
    QString text;
    QByteArray file, function, category;
    int line;
};

QtMessageHandler previousHandler = nullptr;
QList<Held>* held = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->append(
            Held{type, text, context.file, context.function, context.category, context.line});
        return;
    }
    const char* display = Env("DISPLAY");
    const char* wayland = Env("WAYLAND_DISPLAY");
    const char* named = display ? display : wayland ? wayland : "";
    std::fprintf(stderr, "Quorvale: cannot open the display %s; start it from a desktop session.\n",
                 named);
    // _Exit does no stdio clean-up, so the line is flushed by hand.
    std::fflush(stderr);
    // Mid-construction of the application object: nothing to tidy that the
    // system does not.
    std::_Exit(1);
}

} // namespace

bool CheckDisplayNamed() {
    if (!PlatformNeedsDisplay() || Env("DISPLAY") || Env("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr, "Quorvale: no display found (DISPLAY is not set); start it from a "
                         "desktop session.\n");
    return false;
}

DisplayFailureGuard::DisplayFailureGuard() {
    held = new QList<Held>;
    previousHandler = qInstallMessageHandler(OnMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    // Restored before the replay: qt_message_output calls the installed handler, and OnMessage
    // would by then find held null.
    qInstallMessageHandler(previousHandler);
    const QList<Held> messages = std::move(*held);
    delete held;
    held = nullptr;
    for (const Held& m : messages) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace quorvale
