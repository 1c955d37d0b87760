// The answer check's messages in the player's language.
#pragma once

#include <QString>
#include <string>

namespace quorvale {

// The engine's message (one or two lines joined by a carriage return), each
// line translated, the lines joined by a line feed for the message box.
QString CheckMessageText(const std::string& message);

} // namespace quorvale
