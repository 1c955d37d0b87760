// The sheet code: every sheet's settings come back from its code, with or
// without its number of problems, the codes of earlier sheets still read as
// they did, and a code with a typo is refused with its reason, never read as
// another sheet.
#include "SheetCode.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace quorvale {
namespace {

OpSet OpsOf(std::initializer_list<OpChar> ops) {
    OpSet s;
    for (OpChar c : ops)
        s.Insert(c);
    return s;
}

std::string Plain(std::string code) {
    std::erase(code, '-');
    return code;
}

const SheetKey Keys[] = {
    {0, OpsOf({OpPlus}), 10},
    {42, OpsOf({OpPlus, OpMinus}), 20},
    {42, OpsOf({OpPlus, OpMinus}), 21},
    {43, OpsOf({OpPlus, OpMinus}), 20},
    {7, OpSet::All(), 99},
    {(1u << 24) - 1, OpsOf({OpTimes, OpDivide}), 50},
    {std::numeric_limits<uint64_t>::max(), OpSet::All(), GreatestCodeMaxVal},
    {std::numeric_limits<uint64_t>::max(), OpsOf({OpDivide}), LeastCodeMaxVal},
    {42, OpsOf({OpPlus, OpMinus}), 20, 20},
    {42, OpsOf({OpPlus, OpMinus}), 20, 21},
    {0, OpsOf({OpPlus}), 1, 1},
    {0, OpsOf({OpPlus}), 10, 10},
    {(1u << 24) - 1, OpSet::All(), 99, GreatestCodeProblems},
    {std::numeric_limits<uint64_t>::max(), OpSet::All(), GreatestCodeMaxVal, GreatestCodeProblems},
    {std::numeric_limits<uint64_t>::max(), OpsOf({OpDivide}), LeastCodeMaxVal, 1},
};

TEST(SheetCode, EverySheetsSettingsComeBackFromItsCode) {
    std::set<std::string> seen;
    for (const SheetKey& key : Keys) {
        const auto code = MakeSheetCode(key);
        ASSERT_TRUE(code.has_value());
        SCOPED_TRACE(*code);
        EXPECT_TRUE(seen.insert(*code).second) << "two sheets, one code";
        const CodeReading read = ReadSheetCode(*code);
        EXPECT_EQ(read.Trouble, CodeTrouble::None);
        ASSERT_TRUE(read.Key.has_value());
        EXPECT_EQ(*read.Key, key);
        // Small letters, blanks and no dashes name the same sheet.
        std::string loose;
        for (char c : Plain(*code))
            loose += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c, loose += ' ';
        EXPECT_EQ(ReadSheetCode(loose).Key, key) << loose;
    }
}

// Codes as the game printed them before a code carried the number of
// problems: each still names its sheet, and plays in sets of the settings'
// length.
TEST(SheetCode, CodesWithoutTheNumberOfProblemsStillReadAsBefore) {
    struct Printed {
        const char* Code;
        SheetKey Key;
    };
    const Printed printed[] = {
        {"0000-W", {0, OpsOf({OpPlus}), 1}},
        {"0047-A", {0, OpsOf({OpPlus}), 10}},
        {"0EM9-T", {1, OpsOf({OpPlus}), 1}},
        {"K6WS-E", {42, OpsOf({OpPlus, OpMinus}), 20}},
        {"WYGR-ZC", {2026, OpsOf({OpPlus, OpMinus, OpTimes}), 50}},
        {"7A4F-ZJT3-Q", {(1u << 24) - 1, OpSet::All(), 99}},
        {"7A4F-ZZZZ-ZZZZ-ZZZZ-Z", {~uint64_t{0}, OpSet::All(), GreatestCodeMaxVal}},
        {"7A4F-ZZZZ-ZZZZ-ZHBY-H", {~uint64_t{0}, OpsOf({OpDivide}), LeastCodeMaxVal}},
    };
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.Code);
        const CodeReading read = ReadSheetCode(p.Code);
        ASSERT_TRUE(read.Key.has_value());
        EXPECT_EQ(*read.Key, p.Key);
        EXPECT_FALSE(read.Key->Problems.has_value());
        EXPECT_EQ(MakeSheetCode(p.Key), std::string(p.Code));
    }
}

TEST(SheetCode, ACodeWithTheNumberOfProblemsIsAnotherCodeThanWithout) {
    for (const SheetKey& key : Keys) {
        if (key.Problems)
            continue;
        SheetKey counted = key;
        for (const int32_t problems : {1, 10, 20, GreatestCodeProblems}) {
            counted.Problems = problems;
            const auto with = MakeSheetCode(counted);
            ASSERT_TRUE(with.has_value());
            SCOPED_TRACE(*with);
            // Its mark, and never a code of the same sheet without the number.
            EXPECT_EQ(with->front(), '0');
            EXPECT_NE(*with, *MakeSheetCode(key));
            EXPECT_EQ(ReadSheetCode(*with).Key, counted);
        }
    }
    // A sheet holds 1 to GreatestCodeProblems problems; a code no other number.
    for (const int32_t problems : {0, -1, GreatestCodeProblems + 1})
        EXPECT_FALSE(MakeSheetCode({42, OpSet::All(), 20, problems})) << problems;
}

TEST(SheetCode, IsShortForTheSeedsASheetDrawsAndHasNoLookalikeLetters) {
    const auto small = MakeSheetCode({42, OpsOf({OpPlus, OpMinus}), 20});
    const auto drawn = MakeSheetCode({(1u << 24) - 1, OpSet::All(), 99});
    const auto longest = MakeSheetCode({~uint64_t{0}, OpSet::All(), GreatestCodeMaxVal});
    const auto sheet = MakeSheetCode({(1u << 24) - 1, OpSet::All(), 99, 20});
    const auto longestSheet =
        MakeSheetCode({~uint64_t{0}, OpSet::All(), GreatestCodeMaxVal, GreatestCodeProblems});
    ASSERT_TRUE(small && drawn && longest && sheet && longestSheet);
    EXPECT_LE(Plain(*small).size(), 6u) << *small;
    EXPECT_LE(Plain(*drawn).size(), 9u) << *drawn;
    EXPECT_EQ(Plain(*longest).size(), 17u) << *longest;
    EXPECT_LE(Plain(*sheet).size(), 12u) << *sheet;
    EXPECT_EQ(Plain(*longestSheet).size(), 20u) << *longestSheet;
    for (const auto& code : {*small, *drawn, *longest, *sheet, *longestSheet})
        EXPECT_EQ(code.find_first_of("ILOU"), std::string::npos) << code;
}

TEST(SheetCode, CannotCodeSettingsWithoutOperationsOrBeyondItsLargestValues) {
    EXPECT_FALSE(MakeSheetCode({1, OpSet{}, 20}));
    EXPECT_FALSE(MakeSheetCode({1, OpSet::All(), 0}));
    EXPECT_FALSE(MakeSheetCode({1, OpSet::All(), GreatestCodeMaxVal + 1}));
}

static const std::string_view CodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Every character changed to every other: none is taken, with or without
// the number of problems.
TEST(SheetCode, RefusesEveryChangeOfOneCharacter) {
    const SheetKey key{2026, OpsOf({OpPlus, OpMinus, OpTimes}), 50};
    SheetKey counted = key;
    counted.Problems = 20;
    for (const std::string& code : {Plain(*MakeSheetCode(key)), Plain(*MakeSheetCode(counted))}) {
        SCOPED_TRACE(code);
        std::vector<std::string> typos;
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (char c : CodeAlphabet)
                if (c != code[i])
                    typos.push_back(code.substr(0, i) + c + code.substr(i + 1));
        }
        for (const std::string& typo : typos) {
            const CodeReading r = ReadSheetCode(typo);
            EXPECT_EQ(r.Trouble, CodeTrouble::Mistyped) << typo;
            EXPECT_FALSE(r.Key.has_value()) << typo;
        }
    }
}

TEST(SheetCode, RefusesEveryTypoWithItsReason) {
    const std::string code = Plain(*MakeSheetCode({2026, OpsOf({OpPlus, OpMinus, OpTimes}), 50}));
    static const std::string_view alphabet = CodeAlphabet;
    // Neighbours swapped, over many codes: Luhn's check misses only a swap
    // of 0 and Z, the two ends of the alphabet.
    for (uint64_t seed = 0; seed < 3000; seed += 7) {
        const std::string other =
            Plain(*MakeSheetCode({seed, OpSet::All(), 99, static_cast<int32_t>(seed % 40 + 1)}));
        for (std::size_t i = 0; i + 1 < other.size(); ++i) {
            if (other[i] == other[i + 1])
                continue;
            std::string swapped = other;
            std::swap(swapped[i], swapped[i + 1]);
            const bool ends = std::string{other[i], other[i + 1]} == "0Z" ||
                              std::string{other[i], other[i + 1]} == "Z0";
            if (!ends) {
                EXPECT_FALSE(ReadSheetCode(swapped).Key.has_value()) << other << " " << swapped;
            }
        }
    }

    struct Case {
        std::string Typed;
        CodeTrouble Trouble;
        char Strange;
    };
    const Case cases[] = {
        {"", CodeTrouble::Empty, 0},
        {" - ", CodeTrouble::Empty, 0},
        {code.substr(0, 4), CodeTrouble::TooShort, 0},
        {code + code + code + code, CodeTrouble::TooLong, 0},
        // The check counts the length: a code typed twice is no code.
        {code + code, CodeTrouble::Mistyped, 0},
        {code + "-" + code.substr(0, 5), CodeTrouble::Mistyped, 0},
        {code.substr(0, 3) + "O" + code.substr(4), CodeTrouble::StrangeCharacter, 'O'},
        {code.substr(0, 3) + "i" + code.substr(4), CodeTrouble::StrangeCharacter, 'i'},
        {code + "!", CodeTrouble::StrangeCharacter, '!'},
        {code.substr(0, code.size() - 1), CodeTrouble::Mistyped, 0},
        {code.substr(1), CodeTrouble::Mistyped, 0},
        // A 0 in front keeps the check right but is no code the game writes.
        {"0" + code, CodeTrouble::Mistyped, 0},
        // Seventeen characters whose number is beyond any 64-bit seed.
        {"ZZZZZZZZZZZZZZZZZ", CodeTrouble::Mistyped, 0},
        // Longer than any code, even one with the number of problems.
        {std::string(21, '1'), CodeTrouble::TooLong, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const CodeReading r = ReadSheetCode(c.Typed);
        EXPECT_EQ(r.Trouble, c.Trouble);
        EXPECT_EQ(r.Strange, c.Strange);
        EXPECT_FALSE(r.Key.has_value());
    }
    // The largest number seventeen characters hold, with its check: still refused.
    for (char check : alphabet)
        for (const std::string& huge :
             {std::string(16, 'Z') + check, "0" + std::string(18, 'Z') + check}) {
            EXPECT_FALSE(ReadSheetCode(huge).Key.has_value()) << huge;
        }
}

} // namespace
} // namespace quorvale
