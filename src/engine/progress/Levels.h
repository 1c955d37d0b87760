// The named levels: each is a set of operators and a largest value, written
// to the settings file exactly as the Options dialog would write them.
#pragma once

#include "Operators.h"
#include "Settings.h"

#include <array>
#include <optional>
#include <string_view>

namespace quorvale {

struct Level {
    std::string_view Key;  // stable, as the record keeps it
    std::string_view Name; // English; the window translates it
    std::string_view Ops;  // typed: + - x /
    int32_t MaxVal;
};

// From the easiest up. The generator makes every pair from a largest value
// of 8 on, so each of these always yields problems.
inline constexpr std::array<Level, 3> Levels{{
    {"starter", "Starter", "+-", 20},
    {"explorer", "Explorer", "+-x", 50},
    {"master", "Master", "+-x/", 99},
}};

OpSet LevelOps(const Level& level);

// The level the settings make (its operators and largest value), if any.
std::optional<std::size_t> LevelOf(const Settings& settings);

// What choosing a level stores: its operators and largest value, with the
// set length and the reward level kept as they are.
OptionValues OptionsForLevel(const Level& level, const Settings& current);

// Rewarded sets in a row at one level after which the next one is offered.
inline constexpr int RewardedSetsBeforeOffer = 3;

// Watches finished sets and says when to offer the next level. A learner
// who says no is not asked again at that level in this game.
class LevelCoach {
  public:
    // Returns the index of the level to offer, if this set earns an offer.
    std::optional<std::size_t> SetFinished(const Settings& settings, bool rewarded);
    void Declined(std::size_t offered);

  private:
    std::optional<std::size_t> level_;
    int inARow_ = 0;
    std::array<bool, Levels.size()> declined_{};
};

} // namespace quorvale
