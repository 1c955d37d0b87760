// Fuzzing the settings file's number readers against references built on the
// C library: every text reads as exactly the value the grammar gives, or as
// nothing; and every finite level written by FormatRewardLevel reads back.
#include "FuzzCheck.h"
#include "Settings.h"
#include "ValueParse.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quorvale::fuzz::Quoted;

// The C library's parsers in the "C" locale, whatever the process has set.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The whole-number grammar, with the value from strtoll/strtoull.
std::optional<int32_t> ReferenceWhole(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    std::string_view hex;
    bool isHex = false;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        hex = s.substr(2);
        isHex = true;
    } else if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
        hex = s.substr(1);
        isHex = true;
    }
    if (isHex) {
        if (hex.empty())
            return std::nullopt;
        for (char c : hex)
            if (!IsHexDigit(c))
                return std::nullopt;
        const std::string digits(hex);
        errno = 0;
        const unsigned long long v = strtoull_l(digits.c_str(), nullptr, 16, CLocale());
        if (errno == ERANGE || v > 0xFFFFFFFFull)
            return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i == s.size())
        return std::nullopt;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!IsDigit(s[k]))
            return std::nullopt;
    const std::string digits(s);
    errno = 0;
    const long long v = strtoll_l(digits.c_str(), nullptr, 10, CLocale());
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

// The decimal grammar checked by hand, the value from strtod on the same
// number spelt with a point.
std::optional<double> ReferenceDecimal(std::string_view s, std::string_view separator) {
    if (separator.empty())
        separator = ".";
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    std::string c;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        c += s[i++];
    std::size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits)
        c += s[i];
    if (s.substr(i).starts_with(separator)) {
        i += separator.size();
        c += '.';
        for (; i < s.size() && IsDigit(s[i]); ++i, ++digits)
            c += s[i];
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        c += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            c += s[i++];
        std::size_t expDigits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits)
            c += s[i];
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    char* end = nullptr;
    const double v = strtod_l(c.c_str(), &end, CLocale());
    if (end != c.c_str() + c.size())
        return std::nullopt; // cannot happen for the grammar above
    // Beyond the double range is no number; below it is a (signed) zero or a
    // denormal, which strtod rounds correctly.
    if (std::isinf(v))
        return std::nullopt;
    return v;
}

bool SameDouble(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

std::string ShowDouble(std::optional<double> v) {
    if (!v)
        return "nullopt";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", *v);
    return buffer;
}

std::string ShowWhole(std::optional<int32_t> v) {
    return v ? std::to_string(*v) : "nullopt";
}

// Separators of real locales, one of several bytes, and the empty one that
// stands for a point. None holds a digit, sign, blank or exponent letter,
// which would make the grammar ambiguous.
constexpr std::array<std::string_view, 6> Separators = {".", ",", "", "::", "\xD9\xAB", "\xC2\xB7"};

void CheckLevelRoundTrip(double level) {
    if (!std::isfinite(level))
        return;
    for (const std::string_view separator : {std::string_view("."), std::string_view(",")}) {
        const std::string text = quorvale::FormatRewardLevel(level, separator);
        // "%.15g" in the C locale is the notation asked for; "-0" is written as "0".
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", level == 0 ? 0.0 : level);
        std::string expected = buffer;
        if (const std::size_t dot = expected.find('.'); dot != std::string::npos)
            expected.replace(dot, 1, separator);
        FUZZ_CHECK(text == expected, "level " + ShowDouble(level) + " written as " + Quoted(text) +
                                         ", expected " + Quoted(expected));

        const std::optional<double> back = quorvale::ParseDecimal(text, separator);
        const double nearest = strtod_l(buffer, nullptr, CLocale());
        // Within a hair of the largest double, fifteen digits round up past
        // it; that text is no number, and reads as the default level.
        if (std::isinf(nearest)) {
            FUZZ_CHECK(!back, "level " + ShowDouble(level) + " written as " + Quoted(text) +
                                  " reads back as " + ShowDouble(back));
            continue;
        }
        FUZZ_CHECK(back.has_value(), "level " + ShowDouble(level) + " written as " + Quoted(text) +
                                         " does not read back");
        FUZZ_CHECK(*back == nearest, "level " + ShowDouble(level) + " written as " + Quoted(text) +
                                         " reads back as " + ShowDouble(back));
        // Fifteen significant digits keep the value to half a unit in the
        // fifteenth digit (relative 5e-15), reading back adds half an ulp.
        if (std::isnormal(level))
            FUZZ_CHECK(std::fabs(*back - level) <= std::fabs(level) * 5.3e-15,
                       "level " + ShowDouble(level) + " drifts to " + ShowDouble(back));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<int32_t> whole = quorvale::ParseWholeNumber(text);
    const std::optional<int32_t> wholeRef = ReferenceWhole(text);
    FUZZ_CHECK(whole == wholeRef, "ParseWholeNumber(" + Quoted(text) + ") = " + ShowWhole(whole) +
                                      ", reference " + ShowWhole(wholeRef));

    for (const std::string_view separator : Separators) {
        const std::optional<double> value = quorvale::ParseDecimal(text, separator);
        const std::optional<double> ref = ReferenceDecimal(text, separator);
        FUZZ_CHECK(SameDouble(value, ref), "ParseDecimal(" + Quoted(text) + ", " +
                                               Quoted(separator) + ") = " + ShowDouble(value) +
                                               ", reference " + ShowDouble(ref));
        if (value)
            CheckLevelRoundTrip(*value);
    }

    // Any bit pattern as a level, denormals and huge magnitudes included.
    if (size >= sizeof(double)) {
        double level = 0;
        std::memcpy(&level, data, sizeof level);
        CheckLevelRoundTrip(level);
    }
    return 0;
}
