// The four operator characters of the puzzle. The model keeps each one as
// its single Windows-1252 byte; only the window layer turns them into
// Unicode text for the screen.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace quorvale {

using OpChar = unsigned char;

inline constexpr OpChar OpPlus = 43;    // "+"
inline constexpr OpChar OpMinus = 45;   // "-"
inline constexpr OpChar OpTimes = 215;  // "×"
inline constexpr OpChar OpDivide = 247; // "÷"

// Fixed order: rows and columns of OpPairs, items of the operator columns,
// order of the settings keys.
inline constexpr std::array<OpChar, 4> OpChars = {OpPlus, OpMinus, OpTimes, OpDivide};

// Position 0..3 of an operator character, or -1 for any other byte.
constexpr int OpPosition(OpChar c) {
    for (int i = 0; i < 4; ++i)
        if (OpChars[static_cast<std::size_t>(i)] == c)
            return i;
    return -1;
}

// A set of 8-bit characters, one bit each.
class OpSet {
  public:
    static OpSet All() {
        OpSet s;
        for (OpChar c : OpChars)
            s.Insert(c);
        return s;
    }
    void Insert(OpChar c) { bits_.set(c); }
    void Clear() { bits_.reset(); }
    bool Contains(OpChar c) const { return bits_.test(c); }
    bool Empty() const { return bits_.none(); }
    bool operator==(const OpSet&) const = default;

  private:
    std::bitset<256> bits_;
};

} // namespace quorvale
