// The seed the game starts its random source from, and where the player
// can read it.
#pragma once

#include "CommandLine.h"

#include <cstdint>
#include <optional>

class QWidget;

namespace quorvale {

// Fixes the seed the main window's start-up uses, ChosenSeed(start.Seed),
// and returns it: the one the game draws from is the one it shows.
uint64_t UseStartSeed(const StartOptions& start);

// Tells the sheet code of the seed and the settings in the tool tip of the
// main window's problem line, where a teacher finds it to hand the same
// problems to a class.
void ShowStartSeed(QWidget* mainWindow, uint64_t seed);

} // namespace quorvale
