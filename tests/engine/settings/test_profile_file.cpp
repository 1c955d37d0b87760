// Tests of the profile-file text layer: finding keys and splicing values.
#include "EngineTestSupport.h"
#include "ProfileFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvale {
namespace {

using namespace std::string_literals;

// Builds an expected text from a base text by swapping one passage, so a row of the write table
// shows just the bytes that may differ. The text is taken by value, which leaves the shared Sample
// untouched. It is called while the table's rows are being built, not inside a test body.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first match is replaced, so the passage has to be long enough to be unique.
    // "MaxVal=99\n\n[Tail]", for instance, fixes both the key line and the blank line that must
    // stay behind it.
    const std::size_t at = text.find(from);
    // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_NE(at, std::string::npos) << "test text lacks: " << from;
    // Calling replace with npos as the position would throw std::out_of_range. With the check, a
    // passage that does not occur is reported above and the text comes back unchanged.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Gives a text written with LF the CRLF endings of a Windows file. The input must hold bare LFs
// only, since "a\r\n" would become "a\r\r\n", which the text layer reads as a line end followed by
// an empty line. Sample has 15 lines, so its converted form is 15 bytes longer.
std::string ToCrlf(std::string_view lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Comments, blank lines, another section with the same key, odd case and
// blanks around names and values.
const std::string Sample = "; Quorvale settings\n"
                           "# edited by hand\n"
                           "\n"
                           "[Other]\n"
                           "UsePlus=7\n"
                           "Key = keep\n"
                           "\n"
                           "[ general ]\n"
                           "  useplus  =  1  \n"
                           "; the reward\n"
                           "RewardLevel=0.75\n"
                           "MaxVal=99\n"
                           "\n"
                           "[Tail]\n"
                           "x=y\n";

// ---- Reading keys ----

struct FindCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique there and use only characters GoogleTest accepts in names.
    const char* name;
    // The complete file content. These tests work on strings alone and touch no disk.
    std::string text;
    std::string section;
    // Section and key are matched without regard to case: MAXVAL finds the line "maxval=50".
    std::string key;
    // nullopt means that the key is not found. An empty string means that the key is there with
    // nothing, or only blanks, after its "=".
    std::optional<std::string> expected;
};

// Holds no state. Each row runs as a test of its own, so one failing row does not hide the results
// of the others.
class ProfileTextFind : public testing::TestWithParam<FindCase> {};

TEST_P(ProfileTextFind, FindsTheValue) {
    const auto& c = GetParam();
    // Compares two optionals, so an empty value returned for a missing key fails just as a wrong
    // value does.
    EXPECT_EQ(FindProfileString(c.text, c.section, c.key), c.expected);
}

// Most rows turn on where a line ends or what counts as a header. Only the first section of a name
// is searched: in "[General]\nA=1\n[General]\nK=2\n" K is not found, although a later section of
// that name has it. A bracket inside a value opens nothing, so "a=[b" stays a key line and the
// indented header after it still counts. "\n\r" is an LF ending and then an empty line ended by
// CR, while "\r\r\n" is a CR ending and then an empty line ended by CRLF.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextFind,
    testing::Values(
        FindCase{"Plain", "[General]\nMaxVal=50\n", "General", "MaxVal", "50"},
        FindCase{"SectionCase", "[GENERAL]\nMaxVal=50\n", "general", "MaxVal", "50"},
        FindCase{"KeyCase", "[General]\nmaxval=50\n", "General", "MAXVAL", "50"},
        FindCase{"BlanksAround", "[ General ]\n \t MaxVal \t= \t50 \t\n", "General", "MaxVal",
                 "50"},
        FindCase{"OddCaseSample", Sample, "General", "UsePlus", "1"},
        FindCase{"OtherSectionSample", Sample, "Other", "UsePlus", "7"},
        FindCase{"BlanksInsideValueKept", "[General]\nK = a  b \n", "General", "K", "a  b"},
        FindCase{"EqualsInValue", "[General]\nK=a=b\n", "General", "K", "a=b"},
        FindCase{"EmptyValueIsPresent", "[General]\nK=\n", "General", "K", ""},
        FindCase{"BlankValueIsPresent", "[General]\nK=   \n", "General", "K", ""},
        FindCase{"Crlf", "[General]\r\nK=5\r\nL=6\r\n", "General", "K", "5"},
        FindCase{"NoFinalNewline", "[General]\nK=5", "General", "K", "5"},
        FindCase{"ByteOrderMark", "\xEF\xBB\xBF[General]\nK=5\n", "General", "K", "5"},
        FindCase{"TextAfterHeader", "[General] ; main\nK=5\n", "General", "K", "5"},
        // The Windows reader skips the blanks in front of every line, so an
        // indented header opens its section wherever it stands.
        FindCase{"IndentedHeader", "  [General]\nK=5\n", "General", "K", "5"},
        FindCase{"IndentedHeaderAfterLines", "x=1\n\n  [General]\nK=5\n", "General", "K", "5"},
        FindCase{"TabIndentedHeaderAfterSection", "[Other]\nK=1\n \t [General]\nK=5\n", "General",
                 "K", "5"},
        FindCase{"IndentedHeaderCrlf", "[Other]\r\nK=1\r\n  [General]\r\nK=5\r\n", "General", "K",
                 "5"},
        FindCase{"IndentedHeaderAfterByteOrderMark", "\xEF\xBB\xBF  [General]\nK=5\n", "General",
                 "K", "5"},
        FindCase{"IndentedHeaderAfterBracketInValue", "a=[b\n  [General]\nK=5\n", "General", "K",
                 "5"},
        FindCase{"IndentedHeaderEndsSection", "[General]\nA=1\n  [Other]\nK=5\n", "General", "K",
                 std::nullopt},
        FindCase{"FirstKeyWins", "[General]\nK=1\nK=2\n", "General", "K", "1"},
        FindCase{"FirstSectionWins", "[General]\nA=1\n[General]\nK=2\n", "General", "K",
                 std::nullopt},
        FindCase{"KeyInOtherSection", "[Other]\nK=1\n[General]\n", "General", "K", std::nullopt},
        FindCase{"KeyBeforeAnySection", "K=1\n[General]\n", "General", "K", std::nullopt},
        FindCase{"SemicolonComment", "[General]\n;K=1\n", "General", "K", std::nullopt},
        FindCase{"HashComment", "[General]\n  #K=1\n", "General", "K", std::nullopt},
        FindCase{"LineWithoutEquals", "[General]\nK\n", "General", "K", std::nullopt},
        FindCase{"PrefixIsNotKey", "[General]\nKey=1\n", "General", "K", std::nullopt},
        FindCase{"MissingSection", "[Other]\nK=1\n", "General", "K", std::nullopt},
        FindCase{"EmptyText", "", "General", "K", std::nullopt},
        // A CR alone ends a line, as in old Mac files and other editors.
        FindCase{"LoneCrEndsLines", "[General]\rA=1\rK=5\rL=6\r", "General", "K", "5"},
        FindCase{"LoneCrIsNoPartOfTheValue", "[General]\nK=1\r", "General", "K", "1"},
        FindCase{"LoneCrBeforeHeader", "[Other]\rK=1\r[General]\rK=5\r", "General", "K", "5"},
        FindCase{"LoneCrBeforeIndentedHeader", "x=[1\r \t[General]\rK=5", "General", "K", "5"},
        FindCase{"LoneCrHeaderEndsSection", "[General]\rA=1\r[Other]\rK=5\r", "General", "K",
                 std::nullopt},
        FindCase{"CrCrLfBetweenLines", "[General]\r\r\nK=5\r\r\nL=6", "General", "L", "6"},
        FindCase{"LfCrIsTwoEndings", "[Other]\nK=1\n\r[General]\n\rK=5\n\r", "General", "K", "5"},
        // A header needs its closing bracket; the name runs to the last one.
        FindCase{"HeaderWithoutBracket", "[General\nK=5\n", "General", "K", std::nullopt},
        FindCase{"UnclosedBracketDoesNotEndSection", "[General]\n[MaxVal=42\nK=5\n", "General", "K",
                 "5"},
        FindCase{"UnclosedBracketLineIsAKey", "[General]\n[MaxVal=42\n", "General", "[MaxVal",
                 "42"},
        FindCase{"NameRunsToLastBracket", "[a]b]\nK=5\n", "a]b", "K", "5"},
        FindCase{"NameIsNotCutAtFirstBracket", "[General]x]\nK=5\n", "General", "K", std::nullopt}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(ProfileTextRead, EmptyValueIsNotMissing) {
    // An optional without a value is not equal to "", so this passes only if the key was really
    // found.
    EXPECT_EQ(FindProfileString("[General]\nK=\n", "General", "K"), "");
    EXPECT_EQ(FindProfileString("[General]\nK=3\n", "General", "K"), "3");
    EXPECT_EQ(FindProfileString("[General]\nL=3\n", "General", "K"), std::nullopt);
    EXPECT_EQ(FindProfileString("", "General", "K"), std::nullopt);
}

// ---- Writing keys ----

struct WriteCase {
    const char* name;
    // A std::string and not a char pointer, so that a row can hold a NUL byte. Such a row needs
    // the s suffix on its literal, because a plain literal would be cut at the NUL.
    std::string before;
    std::string section;
    std::string key;
    // Has no blanks at either end in any row. The reader strips those, so the value read back
    // would no longer equal the one written.
    std::string value;
    // The whole text expected after the write, not just the changed line, so a byte altered
    // anywhere else fails the row.
    std::string after;
};

// The rows run in a suite named Cases/ProfileTextWrite, so the plain TESTs further down can use
// the name ProfileTextWrite without two fixtures meeting in one suite.
class ProfileTextWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileTextWrite, ChangesOnlyWhatItMust) {
    const auto& c = GetParam();
    const std::string written = WriteProfileString(c.before, c.section, c.key, c.value);
    EXPECT_EQ(written, c.after);
    // Checks that reader and writer agree on the place. With K only in the second of two [General]
    // sections, the writer has to add K to the first one, because the reader looks no further.
    EXPECT_EQ(FindProfileString(written, c.section, c.key), c.value);
}

// The rows cover three situations: the key exists and its value is replaced, the section exists
// without the key, or the section is missing. In the last, the writer adds only the line ends that
// are lacking. After "x=y" without an ending it adds two, one to finish the line and one for the
// blank line; after "x=y\n" it adds one; after "x=y\n\n" none. In "[Other]\nx=y\r" the new lines
// end in CR, like the last line and unlike the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextWrite,
    testing::Values(
        // Replacing in place keeps the odd key spelling, the blanks and every other byte.
        WriteCase{"ReplaceKeepsEverythingElse", Sample, "General", "UsePlus", "0",
                  Replaced(Sample, "  useplus  =  1  \n", "  useplus  =  0  \n")},
        WriteCase{"ReplaceLongerValue", Sample, "GENERAL", "rewardlevel", "0.333333333333333",
                  Replaced(Sample, "RewardLevel=0.75\n", "RewardLevel=0.333333333333333\n")},
        WriteCase{"ReplaceCrlf", ToCrlf(Sample), "General", "MaxVal", "42",
                  Replaced(ToCrlf(Sample), "MaxVal=99\r\n", "MaxVal=42\r\n")},
        WriteCase{"ReplaceEmptyValue", "[General]\nK=\nL=1\n", "General", "K", "5",
                  "[General]\nK=5\nL=1\n"},
        WriteCase{"ReplaceOnlyFirstOfTwo", "[General]\nK=1\nK=2\n", "General", "K", "9",
                  "[General]\nK=9\nK=2\n"},
        WriteCase{"ReplaceLastLineWithoutNewline", "[General]\nK=1", "General", "K", "2",
                  "[General]\nK=2"},
        WriteCase{"ReplaceUnderIndentedHeader", "x=1\n  [General]\nK=1\n", "General", "K", "2",
                  "x=1\n  [General]\nK=2\n"},
        WriteCase{"AppendKeyUnderIndentedHeader", "[Other]\nK=1\n\t[General]\nA=1\n", "General",
                  "K", "2", "[Other]\nK=1\n\t[General]\nA=1\nK=2\n"},
        WriteCase{"ReplaceKeepsByteOrderMark", "\xEF\xBB\xBF[General]\nK=1\n", "General", "K", "2",
                  "\xEF\xBB\xBF[General]\nK=2\n"},
        // A missing key goes after the last key of its section, before the
        // blank lines and comments that lead into the next section.
        WriteCase{
            "AppendKeyInSection", Sample, "General", "ProblemsPerSet", "10",
            Replaced(Sample, "MaxVal=99\n\n[Tail]", "MaxVal=99\nProblemsPerSet=10\n\n[Tail]")},
        WriteCase{"AppendKeyCrlf", ToCrlf(Sample), "Other", "New", "1",
                  Replaced(ToCrlf(Sample), "Key = keep\r\n", "Key = keep\r\nNew=1\r\n")},
        WriteCase{"AppendKeyBeforeComment", "[General]\nA=1\n; about B\n[B]\n", "General", "K", "2",
                  "[General]\nA=1\nK=2\n; about B\n[B]\n"},
        WriteCase{"AppendKeyEmptySection", "[General]\n\n[Other]\nK=1\n", "General", "K", "2",
                  "[General]\nK=2\n\n[Other]\nK=1\n"},
        WriteCase{"AppendKeyLastLineWithoutNewline", "[General]\nA=1", "General", "K", "2",
                  "[General]\nA=1\nK=2\n"},
        // Nothing in the text says which line ends it has: the platform's.
        WriteCase{"AppendKeyHeaderWithoutNewline", "[General]", "General", "K", "2",
                  testing_support::NativeLines("[General]\nK=2\n")},
        WriteCase{"AppendKeyIntoFirstOfTwoSections", "[General]\nA=1\n[General]\nK=1\n", "General",
                  "K", "2", "[General]\nA=1\nK=2\n[General]\nK=1\n"},
        // A missing section goes at the end of the file, after a blank line.
        WriteCase{"AppendSection", Sample, "New", "K", "1", Sample + "\n[New]\nK=1\n"},
        WriteCase{"AppendSectionCrlf", ToCrlf(Sample), "New", "K", "1",
                  ToCrlf(Sample) + "\r\n[New]\r\nK=1\r\n"},
        WriteCase{"AppendSectionNoFinalNewline", "[Other]\nx=y", "General", "K", "1",
                  "[Other]\nx=y\n\n[General]\nK=1\n"},
        WriteCase{"AppendSectionAfterBlankLine", "[Other]\nx=y\n\n", "General", "K", "1",
                  "[Other]\nx=y\n\n[General]\nK=1\n"},
        WriteCase{"AppendSectionKeyOnlyInOther", "[Other]\nK=1\n", "General", "K", "2",
                  "[Other]\nK=1\n\n[General]\nK=2\n"},
        WriteCase{"NewFile", "", "General", "K", "1",
                  testing_support::NativeLines("[General]\nK=1\n")},
        // Lone CRs end lines: the value alone is replaced, the sections after
        // it stay.
        WriteCase{"ReplaceBeforeLoneCrSection", "[General]\r\nMaxVal=42\r[Other]\rName=Anna\r\n",
                  "General", "MaxVal", "10", "[General]\r\nMaxVal=10\r[Other]\rName=Anna\r\n"},
        WriteCase{"AppendKeyBeforeLoneCrSection", "[General]\rA=1\r[Other]\rB=2\r", "General", "K",
                  "2", "[General]\rA=1\rK=2\r[Other]\rB=2\r"},
        // A CR CR LF is a line end and an empty line; the key goes between.
        WriteCase{"AppendKeyBeforeCrCrLf", "[General]\r\r\nA=1\r\r\n", "General", "K", "2",
                  "[General]\r\r\nA=1\rK=2\r\r\n"},
        // An added line takes the ending of the line it follows: the file's
        // first ending (CR) would join the LF after it and swallow a blank line.
        WriteCase{"AddedLineKeepsTheBlankLineAfterIt", "[General]\rA=1\n\n[B]\r", "General", "K",
                  "2", "[General]\rA=1\nK=2\n\n[B]\r"},
        WriteCase{"AppendSectionAfterFinalCr", "[Other]\nx=y\r", "General", "K", "1",
                  "[Other]\nx=y\r\r[General]\rK=1\r"},
        WriteCase{"AppendSectionAfterBlankLoneCrLine", "[Other]\rx=y\r\r", "General", "K", "1",
                  "[Other]\rx=y\r\r[General]\rK=1\r"},
        WriteCase{"AppendSectionAfterCrCompletesWithCr", "[Other]\rx=y", "General", "K", "1",
                  "[Other]\rx=y\r\r[General]\rK=1\r"},
        // Only a line with its closing bracket is a header.
        WriteCase{"HeaderWithoutBracketIsNoSection", "[General\nK=1\n", "General", "K", "2",
                  "[General\nK=1\n\n[General]\nK=2\n"},
        WriteCase{"UnclosedBracketKeepsTheSection", "[General]\n[MaxVal=42\nMaxVal=1\n", "General",
                  "MaxVal", "2", "[General]\n[MaxVal=42\nMaxVal=2\n"},
        // Bytes after a NUL are kept, line by line, as every other byte is.
        WriteCase{"BytesAfterNulStay", "[General]\nA=\0x\r[B]\nK=1\n"s, "General", "K", "2",
                  "[General]\nA=\0x\rK=2\r[B]\nK=1\n"s},
        WriteCase{"ReplaceUnderNameWithBracket", "[a]b]\nK=1\n", "a]b", "K", "2", "[a]b]\nK=2\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Keys stay in the order in which they were first written and are not sorted. The first call
// starts from an empty text and so creates the header too; each later call works on the result of
// the one before.
TEST(ProfileTextWrite, NewFileKeepsTheOrderWritten) {
    std::string text;
    text = WriteProfileString(text, "General", "Zeta", "1");
    text = WriteProfileString(text, "General", "Alpha", "2");
    text = WriteProfileString(text, "General", "Mid", "3");
    text = WriteProfileString(text, "General", "alpha", "4"); // replaces, no new line
    // "alpha" matched the line "Alpha=2", so that line keeps its spelling and its place and only
    // the 2 becomes 4. The empty start offers no ending to copy, hence the platform's line ends
    // here.
    EXPECT_EQ(text, testing_support::NativeLines("[General]\nZeta=1\nAlpha=4\nMid=3\n"));
}

// Adds a line in each of the two ways there are: A and B go into sections that exist, C brings a
// new section with its blank line and header. All of these lines must take over the CRLF of the
// text around them.
TEST(ProfileTextWrite, CrlfFileGetsNoBareLineFeed) {
    std::string text = ToCrlf(Sample);
    text = WriteProfileString(text, "General", "A", "1");
    text = WriteProfileString(text, "Other", "B", "2");
    text = WriteProfileString(text, "Brand", "C", "3");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // The test i > 0 comes first because i is unsigned and i - 1 would wrap around for an
            // LF at byte 0. ASSERT ends the test at the first bare LF, so the message names the
            // earliest one.
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    EXPECT_EQ(FindProfileString(text, "Brand", "C"), "3");
    // B was added directly below the line "Key = keep", so this shows that the neighbouring value
    // did not take in any of the new line.
    EXPECT_EQ(FindProfileString(text, "Other", "Key"), "keep");
}

// A line break in any of the three parts would change the structure of the file, so the writer
// throws instead of writing. The value "1\nL=2" would otherwise put a second key, L, into the
// section.
TEST(ProfileTextWrite, RejectsLineBreaks) {
    EXPECT_THROW(WriteProfileString("", "General", "K", "1\nL=2"), std::invalid_argument);
    // A CR alone is refused as well, because the reader takes it as the end of a line.
    EXPECT_THROW(WriteProfileString("", "General", "K\r", "1"), std::invalid_argument);
    // Written out, this name would give the lines "[Gen" and "eral]", and neither is a header, so
    // the key could not be found again.
    EXPECT_THROW(WriteProfileString("", "Gen\neral", "K", "1"), std::invalid_argument);
}

} // namespace
} // namespace quorvale
