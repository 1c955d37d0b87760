#include "SheetCode.h"

#include <algorithm>
#include <array>

namespace quorvale {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Base = 32;
constexpr Wide OpsChoices = 15; // the non-empty sets of the four operations
constexpr Wide MaxValChoices = GreatestCodeMaxVal - LeastCodeMaxVal + 1;
constexpr Wide ProblemsChoices = GreatestCodeProblems;
// Short seeds still make a code of this many characters before the check.
constexpr std::size_t LeastDigits = 4;
// Written before the digits of a code that carries its number of problems.
// A code without it begins with a 0 only when it is as short as a code
// gets, so a longer code that begins with one carries the number.
constexpr char ProblemsMark = '0';
// A 64-bit seed with the settings needs 16 digits, 18 with the number of
// problems; the mark and the check make 20.
constexpr std::size_t LongestCode = 20;
constexpr std::size_t GroupLength = 4;

int DigitOf(char c) {
    const auto at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn's check over base 32: finds every single wrong character and every
// swap of two neighbours but one (0 and Z), reading from the right. It
// starts from the length, so that a code typed twice is no code either.
int CheckSum(const std::string& digits, bool withCheck) {
    int sum = static_cast<int>(digits.size()) - (withCheck ? 1 : 0);
    bool twice = !withCheck;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int addend = DigitOf(*it) * (twice ? 2 : 1);
        addend = addend / Base + addend % Base;
        sum += addend;
        twice = !twice;
    }
    return sum % Base;
}

unsigned OpsMask(const OpSet& ops) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < OpChars.size(); ++i)
        if (ops.Contains(OpChars[i]))
            mask |= 1u << i;
    return mask;
}

OpSet OpsFromMask(unsigned mask) {
    OpSet ops;
    for (std::size_t i = 0; i < OpChars.size(); ++i)
        if (mask & (1u << i))
            ops.Insert(OpChars[i]);
    return ops;
}

// The key as one number: the seed, then the largest value, the operations
// and, where the key has it, the number of problems, each a digit of its
// own base.
Wide KeyNumber(const SheetKey& key, unsigned mask) {
    Wide n = (Wide{key.Seed} * MaxValChoices + Wide(key.MaxVal - LeastCodeMaxVal)) * OpsChoices +
             (mask - 1);
    if (key.Problems)
        n = n * ProblemsChoices + Wide(*key.Problems - 1);
    return n;
}

// Nothing when the seed would need more than 64 bits.
std::optional<SheetKey> KeyOfNumber(Wide n, bool withProblems) {
    SheetKey key;
    if (withProblems) {
        key.Problems = static_cast<int32_t>(n % ProblemsChoices) + 1;
        n /= ProblemsChoices;
    }
    key.Ops = OpsFromMask(static_cast<unsigned>(n % OpsChoices) + 1);
    n /= OpsChoices;
    key.MaxVal = static_cast<int32_t>(n % MaxValChoices) + LeastCodeMaxVal;
    n /= MaxValChoices;
    if (n >> 64 != 0)
        return std::nullopt;
    key.Seed = static_cast<uint64_t>(n);
    return key;
}

std::string Digits(Wide n) {
    std::string digits;
    while (n > 0 || digits.size() < LeastDigits) {
        digits.insert(digits.begin(), Alphabet[static_cast<std::size_t>(n % Base)]);
        n /= Base;
    }
    return digits;
}

std::string Grouped(const std::string& plain) {
    std::string out;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && i % GroupLength == 0)
            out += '-';
        out += plain[i];
    }
    return out;
}

CodeReading Trouble(CodeTrouble trouble, char strange = 0) {
    CodeReading r;
    r.Trouble = trouble;
    r.Strange = strange;
    return r;
}

} // namespace

std::optional<std::string> MakeSheetCode(const SheetKey& key) {
    const unsigned mask = OpsMask(key.Ops);
    if (mask == 0 || key.MaxVal < LeastCodeMaxVal || key.MaxVal > GreatestCodeMaxVal)
        return std::nullopt;
    if (key.Problems && (*key.Problems < 1 || *key.Problems > GreatestCodeProblems))
        return std::nullopt;
    std::string digits = key.Problems ? std::string(1, ProblemsMark) : std::string();
    digits += Digits(KeyNumber(key, mask));
    digits += Alphabet[static_cast<std::size_t>((Base - CheckSum(digits, false)) % Base)];
    return Grouped(digits);
}

CodeReading ReadSheetCode(std::string_view typed) {
    std::string plain;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t')
            continue;
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (DigitOf(upper) < 0)
            return Trouble(CodeTrouble::StrangeCharacter, c);
        plain += upper;
    }
    if (plain.empty())
        return Trouble(CodeTrouble::Empty);
    if (plain.size() < LeastDigits + 1)
        return Trouble(CodeTrouble::TooShort);
    if (plain.size() > LongestCode)
        return Trouble(CodeTrouble::TooLong);
    if (CheckSum(plain, true) != 0)
        return Trouble(CodeTrouble::Mistyped);
    const bool withProblems = plain.size() > LeastDigits + 1 && plain.front() == ProblemsMark;
    Wide n = 0;
    for (std::size_t i = withProblems ? 1 : 0; i + 1 < plain.size(); ++i)
        n = n * Base + static_cast<Wide>(DigitOf(plain[i]));
    const std::optional<SheetKey> key = KeyOfNumber(n, withProblems);
    // Only the one spelling MakeSheetCode writes: a 0 put in front, or a
    // seed beyond 64 bits, is a typo that the check alone would let pass.
    std::string canonical = key ? MakeSheetCode(*key).value_or(std::string()) : std::string();
    canonical.erase(std::remove(canonical.begin(), canonical.end(), '-'), canonical.end());
    if (canonical != plain)
        return Trouble(CodeTrouble::Mistyped);
    CodeReading r;
    r.Key = key;
    return r;
}

} // namespace quorvale
