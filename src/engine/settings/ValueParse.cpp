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

namespace {

// A decimal number as read: rebuilt in the fixed form std::from_chars reads,
// [-]digits[.digits][e[-]digits], and what tells underflow from overflow.
struct ScannedDecimal {
    std::string Normal;
    bool Negative = false;
    // Decimal position of the leading non-zero digit relative to the units
    // digit, before the exponent; none when every digit is zero.
    std::optional<int64_t> LeadPosition;
    int64_t Exponent = 0;
};

// The exponent after "e" or "E", saturated far beyond any double's so that
// only its side matters; false when the "e" has no digits.
bool TakeExponent(std::string_view text, std::size_t& i, ScannedDecimal& scan) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E'))
        return true;
    ++i;
    scan.Normal += 'e';
    const bool negative = TakeSign(text, i, scan.Normal);
    const std::string_view digits = TakeDigits(text, i, scan.Normal);
    if (digits.empty())
        return false;
    for (char c : digits)
        scan.Exponent = std::min<int64_t>(scan.Exponent * 10 + (c - '0'), 1'000'000'000);
    if (negative)
        scan.Exponent = -scan.Exponent;
    return true;
}

// Scans the grammar by hand; nothing when the text is not one number.
std::optional<ScannedDecimal> ScanDecimal(std::string_view text,
                                          std::string_view decimalSeparator) {
    ScannedDecimal scan;
    scan.Normal.reserve(text.size() + 1);
    std::size_t i = 0;
    scan.Negative = TakeSign(text, i, scan.Normal);
    const std::string_view intDigits = TakeDigits(text, i, scan.Normal);
    if (const auto k = intDigits.find_first_not_of('0'); k != std::string_view::npos)
        scan.LeadPosition = static_cast<int64_t>(intDigits.size() - k - 1);

    std::string_view fracDigits;
    if (text.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        scan.Normal += '.';
        fracDigits = TakeDigits(text, i, scan.Normal);
        if (const auto k = fracDigits.find_first_not_of('0');
            !scan.LeadPosition && k != std::string_view::npos)
            scan.LeadPosition = -static_cast<int64_t>(k + 1);
    }
    if (intDigits.empty() && fracDigits.empty())
        return std::nullopt;
    if (!TakeExponent(text, i, scan) || i != text.size())
        return std::nullopt;
    return scan;
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
    if (decimalSeparator.empty())
        decimalSeparator = ".";
    const std::optional<ScannedDecimal> scan = ScanDecimal(Trim(text), decimalSeparator);
    if (!scan)
        return std::nullopt;

    double value = 0.0;
    const char* first = scan->Normal.data();
    const char* last = first + scan->Normal.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // A non-zero digit exists, otherwise the value would be zero.
        if (scan->LeadPosition && *scan->LeadPosition + scan->Exponent < 0)
            return scan->Negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

} // namespace quorvale
