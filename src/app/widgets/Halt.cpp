#include "Halt.h"

#include "Messages.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace quorvale {

namespace {

std::optional<HaltHandler>& Override() {
    static std::optional<HaltHandler> handler;
    return handler;
}

} // namespace

void HaltProgram(const QString& message) {
    if (Override()) {
        (*Override())(message);
        std::abort(); // a test handler must throw instead of returning
    }
    // Also on the terminal, for whoever started the game from one.
    std::fprintf(stderr, "Quorvale: %s\n", message.toLocal8Bit().constData());
    ShowMessage(nullptr, message);
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetHaltHandlerForTesting(std::optional<HaltHandler> handler) {
    if (handler && !*handler)
        throw std::invalid_argument("an empty halt handler; std::nullopt restores the halt");
    Override() = std::move(handler);
}

} // namespace quorvale
