// Lines the main window shows, built from the game's state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvale {

// The two fields of the score line "Score: %4.1f of %2d": the credit with
// the given decimal separator in place of the point, and the problem count.
struct ScoreFields {
    std::string Credit;
    std::string Count;
};
ScoreFields ScoreLineFields(float score, int32_t problemNbr, std::string_view decimalSeparator);

// " Score: 0 of 0", what a new set shows until the next score update.
inline constexpr std::string_view ResetScoreLine = " Score: 0 of 0";

// The equation line under the answer columns; each character is "_" for a
// column without a selection or the first character of the selected item.
std::string EquationLine(const std::array<char, 6>& c);

} // namespace quorvale
