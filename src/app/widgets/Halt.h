// Ending the program when the settings allow no operator at all.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace quorvale {

// Shows the message in a modal box and, once it is dismissed, ends the
// process at once with exit status 0.
[[noreturn]] void HaltProgram(const QString& message);

// Tests replace what the halt does; the replacement must not return (throw).
// std::nullopt restores the halt; an empty function is refused
// (std::invalid_argument).
using HaltHandler = std::function<void(const QString&)>;
void SetHaltHandlerForTesting(std::optional<HaltHandler> handler);

} // namespace quorvale
