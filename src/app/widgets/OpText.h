// The one place where the engine's Windows-1252 bytes meet Qt's Unicode text.
#pragma once

#include "Operators.h"

#include <QString>
#include <string>
#include <string_view>

namespace quorvale {

QString FromCp1252(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string ToCp1252(const QString& text);

QString OpText(OpChar op);
// The operator byte of an item's text: its first character, or 0 when empty.
OpChar OpFromText(const QString& text);
// The operator a typed character stands for: "+", "-" or the minus sign,
// "x", "X", "*" or "\u00D7" for times, "/", ":" or "\u00F7" for divide; 0 for
// anything else.
OpChar OpFromTyped(QChar typed);

} // namespace quorvale
