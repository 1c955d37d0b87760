/*
 * Builds the score fields and the equation line as text padded with blanks, so that columns keep
 * their places.
 */
#include "Texts.h"

#include <charconv>
#include <system_error>

namespace quorvale {

namespace {

std::string PadLeft(std::string s, std::size_t width) {
    // Longer text is kept whole, not cut: a credit of 100.0 takes five places.
    if (s.size() < width)
        s.insert(0, width - s.size(), ' ');
    return s;
}

} // namespace

ScoreFields ScoreLineFields(float score, int32_t problemNbr, std::string_view decimalSeparator) {
    // to_chars ignores the C locale, so the separator is exactly the one given.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(score),
                                 std::chars_format::fixed, 1);
    std::string credit(buf, r.ec == std::errc{} ? r.ptr : buf);
    // The separator goes in before the padding, so it counts towards the width: 7.5 with a comma
    // becomes a blank and 7,5.
    if (const auto dot = credit.find('.'); dot != std::string::npos)
        credit.replace(dot, 1, decimalSeparator);
    return {PadLeft(credit, 4), PadLeft(std::to_string(problemNbr), 2)};
}

std::string EquationLine(const std::array<char, 6>& c) {
    std::string s = "( ";
    s += c[0];
    s += "      ";
    s += c[1];
    s += "      ";
    s += c[2];
    s += " )    ";
    s += c[3];
    s += "     ";
    s += c[4];
    s += "  =  ";
    s += c[5];
    return s;
}

} // namespace quorvale
