// Where hand-edited settings files depend on how the standard Windows
// profile reader reads them: quotation marks around a value, files saved as
// "Unicode" (UTF-16 after a byte order mark) and lines that end in a lone CR.
#include "ProfileEncoding.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvale {
namespace {

struct QuoteCase {
    const char* name;
    std::string line; // the value part of "K=..."
    // Optional because FindProfileString tells a key with an empty value from a key that is not
    // there; the EmptyPair case expects an empty string, not nullopt.
    std::optional<std::string> value;
};

class QuotedValue : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedValue, ReadsAsTheStandardReader) {
    const QuoteCase& c = GetParam();
    // The text goes between "K=" and the newline, so blanks at either end of it are blanks around
    // the value in the file.
    EXPECT_EQ(FindProfileString("[General]\nK=" + c.line + "\n", "General", "K"), c.value);
}

// Blanks around the value are dropped first, then one pair of equal marks, double or single. What
// was inside the pair stays as it is, blanks included. A lone mark, a mismatched pair or a mark at
// one end is part of the value. Just one layer goes: two double marks on each side of 42 leave one
// on each side.
INSTANTIATE_TEST_SUITE_P(
    Marks, QuotedValue,
    testing::Values(QuoteCase{"Double", "\"42\"", "42"}, QuoteCase{"Single", "'42'", "42"},
                    QuoteCase{"BlanksOutsideTheMarks", "  \"42\"  ", "42"},
                    QuoteCase{"BlanksInsideAreKept", "\" 42 \"", " 42 "},
                    QuoteCase{"EmptyPair", "\"\"", ""}, QuoteCase{"LoneMark", "\"", "\""},
                    QuoteCase{"Mismatched", "\"42'", "\"42'"},
                    QuoteCase{"OnlyOpening", "\"42", "\"42"},
                    QuoteCase{"OnlyClosing", "42\"", "42\""},
                    QuoteCase{"OnePairOnly", "\"\"42\"\"", "\"42\""},
                    QuoteCase{"MarksInside", "a\"b\"c", "a\"b\"c"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

// TEST does not use the fixture class of this name; it runs in the plain suite QuotedValue, while
// the table above runs as Marks/QuotedValue. The marks are gone before a value is parsed, so
// numbers, the level and the operator switches can all be quoted.
TEST(QuotedValue, QuotedSettingsLoad) {
    const Settings s = ParseSettings("[General]\nMaxVal=\"42\"\nProblemsPerSet='7'\n"
                                     "RewardLevel=\"0.5\"\nUseTimes=\"0\"\n",
                                     ".");
    EXPECT_EQ(s.MaxVal, 42);
    EXPECT_EQ(s.ProblemsPerSet, 7);
    EXPECT_EQ(s.RewardLevel, 0.5f);
    EXPECT_FALSE(s.OpsAllowed.Contains('*'));
}

TEST(QuotedValue, WritingReplacesTheMarksWithTheValue) {
    // The value reaches to the end of the line, so the text after the semicolon is replaced along
    // with it. The key and the blanks around the equals sign stay.
    EXPECT_EQ(WriteProfileString("[General]\nMaxVal = \"42\" ; note\n", "General", "MaxVal", "10"),
              "[General]\nMaxVal = 10\n");
    EXPECT_EQ(WriteProfileString("[General]\nMaxVal = \"42\"\n", "General", "MaxVal", "10"),
              "[General]\nMaxVal = 10\n");
}

// The text as an editor saves it as "Unicode", in either byte order.
std::string Utf16(std::u16string_view text, ProfileEncoding order) {
    const bool big = order == ProfileEncoding::Utf16BigEndian;
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    // A character beyond U+FFFF already arrives as two char16_t units, so writing unit by unit
    // also covers surrogate pairs.
    for (char16_t c : text) {
        // Splitting by value instead of copying memory makes the result independent of the byte
        // order of the machine: U+20AC gives AC 20 in little endian and 20 AC in big endian.
        const char low = static_cast<char>(c & 0xFF);
        const char high = static_cast<char>(c >> 8);
        bytes += big ? high : low;
        bytes += big ? low : high;
    }
    return bytes;
}

class Utf16File : public testing::TestWithParam<ProfileEncoding> {};

TEST_P(Utf16File, ReadsLikeTheSameText) {
    const std::string file = Utf16(
        u"; Einstellungen f\u00FCr Quorvale\r\n[General]\r\nMaxVal=42\r\nProblemsPerSet=7\r\n",
        GetParam());
    // Decoding drops the mark, turns the text into UTF-8 and remembers the byte order in
    // `encoding`, which EncodeProfileFile needs to restore the file. ParseSettings is then given
    // the decoded text, not the raw bytes.
    const ProfileText text = DecodeProfileFile(file);
    EXPECT_EQ(text.encoding, GetParam());
    EXPECT_EQ(text.text, "; Einstellungen f\xC3\xBCr Quorvale\r\n[General]\r\nMaxVal=42\r\n"
                         "ProblemsPerSet=7\r\n");
    const Settings s = ParseSettings(text.text, ".");
    EXPECT_EQ(s.MaxVal, 42);
    EXPECT_EQ(s.ProblemsPerSet, 7);
}

TEST_P(Utf16File, IsWrittenBackInItsOwnByteOrder) {
    // The comment and the other section hold characters of different UTF-8 lengths, one of them a
    // surrogate pair in UTF-16, so a loss in either direction of the conversion would show.
    const std::string before = Utf16(
        u"; f\u00FCr \U0001F600\r\n[General]\r\nMaxVal=42\r\n[Other]\r\nK=\u20AC\r\n", GetParam());
    OptionValues o;
    o["MaxVal"] = 10;
    // Takes and returns the bytes of the file, not decoded text, so the mark and byte order of
    // `before` must reappear in `after`. MaxVal changes in place, and the six absent keys go to
    // the end of [General], ahead of [Other].
    const std::string after = SettingsFileWithOptions(before, o, ".");
    EXPECT_EQ(after, Utf16(u"; f\u00FCr \U0001F600\r\n[General]\r\nMaxVal=10\r\nUsePlus=1\r\n"
                           u"UseMinus=1\r\nUseTimes=1\r\nUseDivide=1\r\nProblemsPerSet=10\r\n"
                           u"RewardLevel=0.75\r\n[Other]\r\nK=\u20AC\r\n",
                           GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16File,
                         testing::Values(ProfileEncoding::Utf16LittleEndian,
                                         ProfileEncoding::Utf16BigEndian),
                         [](const testing::TestParamInfo<ProfileEncoding>& info) {
                             // Names the two runs; without this function googletest would number
                             // them 0 and 1.
                             return info.param == ProfileEncoding::Utf16BigEndian
                                        ? std::string("BigEndian")
                                        : std::string("LittleEndian");
                         });

struct RoundTripCase {
    const char* name;
    // Cases that contain a NUL pass their length explicitly, since a string built from a bare
    // literal ends at the first NUL. The mark stands in a separate literal so that a following "A"
    // is not taken as another hex digit of its escape.
    std::string bytes;
};

class Utf16RoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Bytes that are no proper UTF-16 still come back as they were.
TEST_P(Utf16RoundTrip, KeepsEveryByte) {
    const std::string& bytes = GetParam().bytes;
    // Saving rewrites the whole file, so decoding must not replace what it cannot interpret: a
    // substitute character would change parts of the file the user never touched.
    EXPECT_EQ(EncodeProfileFile(DecodeProfileFile(bytes)), bytes);
}

// Half a surrogate pair and an odd byte at the end are the inputs a strict decoder would reject or
// replace. They appear in both byte orders, next to a proper pair for comparison. The last two
// cases have no UTF-16 mark at the start and must pass through unchanged as well.
INSTANTIATE_TEST_SUITE_P(
    Odd, Utf16RoundTrip,
    testing::Values(RoundTripCase{"MarkOnly", "\xFF\xFE"},
                    RoundTripCase{"OddLength", std::string("\xFF\xFE"
                                                           "A\0B",
                                                           5)},
                    RoundTripCase{"LoneHighSurrogate", std::string("\xFF\xFE"
                                                                   "\x3D\xD8"
                                                                   "A\0",
                                                                   6)},
                    RoundTripCase{"LoneLowSurrogate", std::string("\xFF\xFE"
                                                                  "\x00\xDE",
                                                                  4)},
                    RoundTripCase{"HighSurrogateAtTheEnd", std::string("\xFF\xFE"
                                                                       "A\0\x3D\xD8",
                                                                       6)},
                    RoundTripCase{"Pair", std::string("\xFF\xFE"
                                                      "\x3D\xD8\x00\xDE",
                                                      6)},
                    RoundTripCase{"Nul", std::string("\xFF\xFE"
                                                     "\0\0",
                                                     4)},
                    RoundTripCase{"BigEndianMarkOnly", "\xFE\xFF"},
                    RoundTripCase{"BigEndianOddLength", std::string("\xFE\xFF"
                                                                    "\0A\0",
                                                                    5)},
                    RoundTripCase{"BigEndianLoneHighSurrogate", std::string("\xFE\xFF"
                                                                            "\xD8\x3D"
                                                                            "\0A",
                                                                            6)},
                    RoundTripCase{"BigEndianPair", std::string("\xFE\xFF"
                                                               "\xD8\x3D\xDE\x00",
                                                               6)},
                    RoundTripCase{"NotUtf16", "plain \xFF\xFE text"},
                    RoundTripCase{"Utf8Mark", "\xEF\xBB\xBF[General]\n"}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Only a file that starts with a mark is UTF-16, in the order of its mark.
TEST(Utf16Mark, NamesTheByteOrder) {
    // The length 4 is needed because the text contains a NUL byte.
    EXPECT_EQ(DecodeProfileFile(std::string("\xFE\xFF\0[", 4)).encoding,
              ProfileEncoding::Utf16BigEndian);
    EXPECT_EQ(DecodeProfileFile(std::string("\xFF\xFE[\0", 4)).encoding,
              ProfileEncoding::Utf16LittleEndian);
    // A mark that is not at the very start is ordinary content, and the file is handled as plain
    // bytes.
    EXPECT_EQ(DecodeProfileFile("x\xFF\xFE").encoding, ProfileEncoding::Bytes);
    EXPECT_EQ(DecodeProfileFile("x\xFE\xFF").encoding, ProfileEncoding::Bytes);
}

// Files whose lines end in a lone CR (old Mac files, a text-mode write of
// CR LF lines) read and save line by line, as the Windows reader has them.
TEST(LoneCrFile, ReadsEveryLine) {
    // Were CR not a line end of its own, the whole text would be a single line and MaxVal would
    // stay at 99.
    const Settings s = ParseSettings("[General]\rUsePlus=0\rMaxVal=42\r", ".");
    EXPECT_FALSE(s.OpsAllowed.Contains(OpPlus));
    EXPECT_TRUE(s.OpsAllowed.Contains(OpMinus));
    EXPECT_EQ(s.MaxVal, 42);
}

TEST(LoneCrFile, SaveKeepsTheOtherSections) {
    // The four keys not set here keep their defaults and are written too, which is why they appear
    // in the result.
    OptionValues o;
    o["UsePlus"] = 0;
    o["MaxVal"] = 50;
    const std::string after =
        SettingsFileWithOptions("[General]\r\nMaxVal=42\r[Other]\rName=Anna\r\n", o, ".");
    // The new value must end at the CR after 42; if the line ran on to the next LF, [Other] and
    // its key would count as part of the old value and be lost. The six added lines end in a lone
    // CR like the MaxVal line they follow, while the header keeps its CR LF.
    EXPECT_EQ(after, "[General]\r\nMaxVal=50\rUsePlus=0\rUseMinus=1\rUseTimes=1\rUseDivide=1\r"
                     "ProblemsPerSet=10\rRewardLevel=0.75\r[Other]\rName=Anna\r\n");
    // Reads the result back through the same line rules, to show that the mixed line ends still
    // separate the sections.
    EXPECT_EQ(FindProfileString(after, "Other", "Name"), "Anna");
    EXPECT_EQ(ParseSettings(after, ".").MaxVal, 50);
}

} // namespace
} // namespace quorvale
