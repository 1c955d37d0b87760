// Locale-free readers for the whole and decimal numbers of the settings file.
#include "ValueParse.h"

#include "Blanks.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace quorvale {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> ParseHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(d);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // The bit pattern of a 32-bit word; the conversion is modular in C++20.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// An optional sign at text[pos]: a minus is copied to out, and pos moves past
// either sign. True for a minus.
bool TakeSign(std::string_view text, std::size_t& pos, std::string& out) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-'))
        return false;
    const bool negative = text[pos] == '-';
    if (negative)
        out += '-';
    ++pos;
    return negative;
}

// The run of digits at text[pos], copied to out; pos moves past it.
std::string_view TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    const std::string_view digits = text.substr(start, pos - start);
    out += digits;
    return digits;
}

} // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    text = TrimLeadingBlanks(text);
    if (text.empty())
        return std::nullopt;

    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return ParseHex(text.substr(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseHex(text.substr(2));

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;

    // Accumulate the magnitude; INT32_MIN's magnitude is one more than INT32_MAX.
    const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
    int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
    if (decimalSeparator.empty())
        decimalSeparator = ".";
    text = Trim(text);

    // Scan the grammar by hand and rebuild the number in the fixed form that
    // std::from_chars reads: [-]digits[.digits][e[-]digits].
    std::string normal;
    normal.reserve(text.size() + 1);
    std::size_t i = 0;
    const bool negative = TakeSign(text, i, normal);

    // Decimal position of the leading non-zero digit relative to the units
    // digit, before the exponent; tells underflow from overflow below.
    std::optional<int64_t> leadPosition;
    const std::string_view intDigits = TakeDigits(text, i, normal);
    if (const auto k = intDigits.find_first_not_of('0'); k != std::string_view::npos)
        leadPosition = static_cast<int64_t>(intDigits.size() - k - 1);

    std::string_view fracDigits;
    if (text.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        normal += '.';
        fracDigits = TakeDigits(text, i, normal);
        if (const auto k = fracDigits.find_first_not_of('0');
            !leadPosition && k != std::string_view::npos)
            leadPosition = -static_cast<int64_t>(k + 1);
    }
    if (intDigits.empty() && fracDigits.empty())
        return std::nullopt;

    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        normal += 'e';
        const bool expNegative = TakeSign(text, i, normal);
        const std::string_view expDigits = TakeDigits(text, i, normal);
        if (expDigits.empty())
            return std::nullopt;
        // Saturate: far beyond any double exponent, enough to tell the side.
        for (char c : expDigits)
            exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (expNegative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0.0;
    const char* first = normal.data();
    const char* last = normal.data() + normal.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // A non-zero digit exists, otherwise the value would be zero.
        if (leadPosition && *leadPosition + exponent < 0)
            return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

} // namespace quorvale
