#include "Halt.h"

#include "Messages.h"

#include <cstdio>
#include <cstdlib>

namespace quorvale {

namespace {
std::function<void(const QString&)>& Handler() {
    static std::function<void(const QString&)> handler;
    return handler;
}
} // namespace

void HaltProgram(const QString& message) {
    if (Handler()) {
        Handler()(message);
        std::abort(); // a test handler must throw instead of returning
    }
    // Also on the terminal, for whoever started the game from one.
    std::fprintf(stderr, "Quorvale: %s\n", message.toLocal8Bit().constData());
    ShowMessage(nullptr, message);
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetHaltHandlerForTesting(std::function<void(const QString&)> handler) {
    Handler() = std::move(handler);
}

} // namespace quorvale
