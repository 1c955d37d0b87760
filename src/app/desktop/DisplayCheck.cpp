#include "DisplayCheck.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#ifndef _WIN32
#include <dlfcn.h>
#endif
#include <mutex>
#include <string_view>
#include <thread>

namespace quorvale {

namespace {

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A start still short of its window after SlowStart asks its X server on a
// connection of its own, given ProbeTimeout to answer. Only a server that
// never answers ends the program: a start slow for another reason (a font
// cache being built) goes on.
constexpr auto SlowStart = std::chrono::seconds(3);
constexpr auto ProbeTimeout = std::chrono::seconds(3);

// The line a failed start prints, made before anything can fail.
std::string failureLine;

void PrintFailureAndExit() {
    std::fputs(failureLine.c_str(), stderr);
    std::fflush(stderr);
    // Mid-construction of the application object: nothing to tidy that the
    // system does not.
    std::_Exit(1);
}

struct ProbeState {
    std::mutex m;
    std::condition_variable cv;
    bool answered = false;
};

// libxcb is the X plugin's own library, already loaded by the time this runs.
// Windows draws through no server that could keep the game waiting.
bool XServerAnswers(const std::string& display) {
#ifdef _WIN32
    (void)display;
    return true;
#else
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    using Connect = void* (*)(const char*, int*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(xcb ? ::dlsym(xcb, "xcb_connect") : nullptr);
    const auto disconnect =
        reinterpret_cast<Disconnect>(xcb ? ::dlsym(xcb, "xcb_disconnect") : nullptr);
    if (!connect || !disconnect)
        return true; // nothing to ask with
    auto state = std::make_shared<ProbeState>();
    // Left behind, blocked, when the server never answers: the program ends then.
    std::thread([state, connect, disconnect, display] {
        disconnect(connect(display.empty() ? nullptr : display.c_str(), nullptr));
        const std::lock_guard lock(state->m);
        state->answered = true;
        state->cv.notify_all();
    }).detach();
    std::unique_lock lock(state->m);
    return state->cv.wait_for(lock, ProbeTimeout, [&] { return state->answered; });
#endif
}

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
    PrintFailureAndExit();
}

const char NoDisplayLine[] =
    "Quorvale: no display found (DISPLAY is not set); start it from a desktop session.\n";

} // namespace

// The platform Qt takes when none is named: X on Linux, the system's own
// windows (no display to name) on Windows.
#ifdef _WIN32
constexpr bool DefaultIsX = false;
#else
constexpr bool DefaultIsX = true;
#endif

bool DisplayTarget::NeedsDisplay() const {
    const std::string_view p(Platform);
    return (p.empty() && DefaultIsX) || p.starts_with("xcb") || p.starts_with("wayland");
}

bool DisplayTarget::IsX() const {
    return (Platform.empty() && DefaultIsX) || std::string_view(Platform).starts_with("xcb");
}

DisplayTarget TargetDisplay(int argc, char* argv[]) {
    DisplayTarget target;
    const char* display = nullptr;
    if (const char* platform = Env("QT_QPA_PLATFORM"))
        target.Platform = platform;
    // Qt takes "--platform" for "-platform", and the last one given.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg(argv[i]);
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg == "-platform")
            target.Platform = argv[++i];
        else if (arg == "-display")
            display = argv[++i];
    }
    if (!target.IsX())
        display = Env("WAYLAND_DISPLAY");
    else if (!display || !*display)
        display = Env("DISPLAY") ? Env("DISPLAY") : Env("WAYLAND_DISPLAY");
    target.Display = display ? display : "";
    return target;
}

void FollowSystemDarkMode([[maybe_unused]] const DisplayTarget& target) {
#ifdef _WIN32
    if (target.Platform.empty())
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
#endif
}

bool CheckDisplayNamed(const DisplayTarget& target) {
    if (!target.NeedsDisplay() || !target.Display.empty())
        return true;
    std::fputs(NoDisplayLine, stderr);
    return false;
}

struct DisplayFailureGuard::Watch {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread thread;

    explicit Watch(const std::string& display) : thread([this, display] { Run(display); }) {}
    ~Watch() {
        {
            const std::lock_guard lock(m);
            done = true;
        }
        cv.notify_all();
        thread.join();
    }
    void Run(const std::string& display) {
        std::unique_lock lock(m);
        if (cv.wait_for(lock, SlowStart, [&] { return done; }))
            return;
        lock.unlock();
        if (!XServerAnswers(display))
            PrintFailureAndExit();
    }
};

DisplayFailureGuard::DisplayFailureGuard(const DisplayTarget& target) {
    failureLine = target.Display.empty() ? std::string(NoDisplayLine)
                                         : "Quorvale: cannot open the display " + target.Display +
                                               "; start it from a desktop session.\n";
    held = new QList<Held>;
    previousHandler = qInstallMessageHandler(OnMessage);
    if (target.IsX())
        watch_ = std::make_unique<Watch>(target.Display);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    watch_.reset();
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
