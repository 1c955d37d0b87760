// The sheet code: the seed, the operations, the largest value and the
// number of problems of a worksheet in a few characters a child can type
// into the game. Base 32 without the letters that look like digits (I, L,
// O, U), and a check character at the end, so that a mistyped code is
// refused, never taken for another sheet.
//
// A code that carries the number of problems begins with a 0, which no
// longer code without it ever does: the codes printed before sheets carried
// their length (seed, operations and largest value only) read as they
// always did.
#pragma once

#include "Operators.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

struct SheetKey {
    uint64_t Seed = 0;
    OpSet Ops;
    int32_t MaxVal = 0;
    // The sheet's number of problems; none in a code without it, whose
    // problems are played in sets of the settings' length.
    std::optional<int32_t> Problems = std::nullopt;
    bool operator==(const SheetKey&) const = default;
};

// The largest values a code can hold; the Options dialog offers fewer.
inline constexpr int32_t LeastCodeMaxVal = 1;
inline constexpr int32_t GreatestCodeMaxVal = 999;
inline constexpr int32_t GreatestCodeProblems = 1000;

// "K7MQ-2XZ4-R", or "0K7M-Q2XZ-4R5T" with the number of problems: groups
// of four for the eye. Nothing when the key cannot be coded: no operation,
// or a largest value or a number of problems beyond what a code holds.
std::optional<std::string> MakeSheetCode(const SheetKey& key);

enum class CodeTrouble {
    None,
    Empty,
    StrangeCharacter, // a character no code has; Strange names it
    TooShort,
    TooLong,
    Mistyped, // the check character does not match: a typo somewhere
};

struct CodeReading {
    std::optional<SheetKey> Key;
    CodeTrouble Trouble = CodeTrouble::None;
    char Strange = 0;
};

// Reads a typed code. Blanks and dashes are ignored, small letters taken as
// capitals; anything else that differs from a code as MakeSheetCode writes
// it is refused with the reason.
CodeReading ReadSheetCode(std::string_view typed);

} // namespace quorvale
