// File-name masks ("*.wav") matched without a regular-expression engine.
#pragma once

#include <QStringView>
#include <string>

namespace quorvale {

// A mask in the usual wildcard notation, matched against whole names with
// case ignored (Unicode case folding):
//   *      any run of characters, the empty run and a leading dot included
//   ?      any one character
//   [...]  one character of the set; a-z is a range; [!...] or [^...] one
//          character not in it; a ] right after [ (or [! / [^) is a member;
//          a range holds a character when it holds any case of it
// A [ without its closing ] and every other character (\ included) stand for
// themselves.
class WildcardMask {
  public:
    explicit WildcardMask(QStringView mask);
    bool Matches(QStringView name) const;

  private:
    std::u32string mask_;   // code points
    std::u32string folded_; // the same, case folded
};

bool WildcardMatch(QStringView mask, QStringView name);

} // namespace quorvale
