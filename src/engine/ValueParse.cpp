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
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative)
            normal += '-';
        ++i;
    }

    std::size_t intDigits = 0;
    std::size_t fracDigits = 0;
    // Decimal position of the leading non-zero digit relative to the units
    // digit, before the exponent; tells underflow from overflow below.
    std::optional<int64_t> leadPosition;
    std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        normal += text[i];
        ++i;
    }
    intDigits = i - intStart;
    for (std::size_t k = 0; k < intDigits; ++k) {
        if (text[intStart + k] != '0') {
            leadPosition = static_cast<int64_t>(intDigits - k - 1);
            break;
        }
    }

    if (text.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        normal += '.';
        const std::size_t fracStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            normal += text[i];
            ++i;
        }
        fracDigits = i - fracStart;
        for (std::size_t k = 0; k < fracDigits && !leadPosition; ++k) {
            if (text[fracStart + k] != '0')
                leadPosition = -static_cast<int64_t>(k + 1);
        }
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;

    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        normal += 'e';
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            if (expNegative)
                normal += '-';
            ++i;
        }
        const std::size_t expStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            normal += text[i];
            // Saturate: far beyond any double exponent, enough to tell the side.
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
            ++i;
        }
        if (i == expStart)
            return std::nullopt;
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
