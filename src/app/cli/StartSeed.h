// The seed the game starts its random source from (the main window shows it
// as a sheet code, TForm1::ShowStartCode).
#pragma once

#include "CommandLine.h"

#include <cstdint>
#include <optional>

namespace quorvale {

// Fixes the seed the main window's start-up uses, ChosenSeed(start.Seed),
// and returns it: the one the game draws from is the one it shows.
uint64_t UseStartSeed(const StartOptions& start);

} // namespace quorvale
