// The levels as the player reads them, in the player's language.
#pragma once

#include <QString>
#include <cstddef>

namespace quorvale {

QString LevelName(std::size_t level);
// "Starter — operations + -, numbers up to 20"
QString LevelDescription(std::size_t level);

} // namespace quorvale
