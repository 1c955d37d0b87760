// Tests of reading the settings from the settings file and of saving the
// Options dialog's keys into it.
#include "EngineTestSupport.h"
#include "ProfileDisk.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "ValueParse.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace quorvale {
namespace {

// Which operators a case expects, as the characters "+-*/" for + - × ÷.
OpSet Ops(std::string_view which) {
    // Stays without operators when `which` is empty, which is what the AllOff case compares
    // against.
    OpSet set;
    for (char c : which) {
        const std::size_t i = std::string_view("+-*/").find(c);
        if (i != std::string_view::npos)
            set.Insert(OpChars[i]);
    }
    return set;
}

// The four values a settings file sets, each against what is expected; a
// failure names the line that asked.
void ExpectLoaded(const Settings& s, std::string_view ops, int32_t problemsPerSet,
                  float rewardLevel, int32_t maxVal,
                  std::source_location at = std::source_location::current()) {
    // The default argument of `at` is evaluated where ExpectLoaded is called, so the trace carries
    // the caller's line. The trace object lives until the function returns and therefore covers
    // the four checks below.
    const testing::ScopedTrace trace(at.file_name(), static_cast<int>(at.line()), "loaded here");
    EXPECT_TRUE(s.OpsAllowed == Ops(ops)) << "expected operators " << ops;
    EXPECT_EQ(s.ProblemsPerSet, problemsPerSet);
    // Compared exactly, without a tolerance: a level written as 0.8 has to come out as the very
    // float that the literal 0.8f denotes.
    EXPECT_EQ(s.RewardLevel, rewardLevel);
    EXPECT_EQ(s.MaxVal, maxVal);
}

// One file text and the settings it must give. The expected members default to what an empty file
// yields, but the cases fill them by position, so a case about maxVal has to repeat the operators,
// 10 and 0.75f before its own value.
struct LoadCase {
    const char* name;
    std::string text;
    // The decimal separator handed to ParseSettings. It matters to RewardLevel; the whole-number
    // keys read the same without regard to it.
    std::string separator;
    std::string ops = "+-*/";
    int32_t problemsPerSet = 10;
    float rewardLevel = 0.75f;
    int32_t maxVal = 99;
};

// Callers end each of their lines with a newline themselves; this adds just the section header in
// front.
std::string General(std::string_view lines) {
    return "[General]\n" + std::string(lines);
}

class ParseSettingsTable : public testing::TestWithParam<LoadCase> {};

TEST_P(ParseSettingsTable, ReadsEachKeyWithItsDefault) {
    const auto& c = GetParam();
    const Settings s = ParseSettings(c.text, c.separator);
    ExpectLoaded(s, c.ops, c.problemsPerSet, c.rewardLevel, c.maxVal);
}

// googletest appends this to the test name, so the names must be unique within one instantiation
// and hold nothing but letters, digits and underscores. Two instantiations may share a name such
// as Comma8, because their prefixes differ.
std::string CaseName(const testing::TestParamInfo<LoadCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Operators, ParseSettingsTable,
    testing::Values(
        LoadCase{"EmptyFile", "", "."}, LoadCase{"NoSection", "[Other]\nUsePlus=0\n", ".", "+-*/"},
        LoadCase{"UsePlusZeroAlone", General("UsePlus=0\n"), ".", "-*/"},
        LoadCase{"MinusAndDivideOff", General("UseMinus=0\nUseDivide=0\n"), ".", "+*"},
        LoadCase{"AllOff", General("UsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n"), ".", ""},
        LoadCase{"AllOn", General("UsePlus=1\nUseMinus=1\nUseTimes=1\nUseDivide=1\n"), ".", "+-*/"},
        LoadCase{"TimesTwo", General("UseTimes=2\n"), ".", "+-*/"},
        LoadCase{"TimesMinusOne", General("UseTimes=-1\n"), ".", "+-*/"},
        LoadCase{"TimesHexOne", General("UseTimes=0x1\n"), ".", "+-*/"},
        LoadCase{"TimesYes", General("UseTimes=yes\n"), ".", "+-*/"},
        LoadCase{"TimesFalse", General("UseTimes=false\n"), ".", "+-*/"},
        LoadCase{"TimesEmpty", General("UseTimes=\n"), ".", "+-*/"},
        LoadCase{"TimesZero", General("UseTimes=0\n"), ".", "+-/"},
        LoadCase{"TimesZeroBlanks", General("UseTimes =  0  \n"), ".", "+-/"},
        LoadCase{"TimesZeroZero", General("UseTimes=00\n"), ".", "+-/"},
        LoadCase{"TimesHexZero", General("UseTimes=$0\n"), ".", "+-/"},
        LoadCase{"TimesMinusZero", General("UseTimes=-0\n"), ".", "+-/"},
        LoadCase{"OddCase", "[general]\nuseplus=0\nUSEDIVIDE=0\n", ".", "-*"},
        LoadCase{"CommentedOut", General(";UsePlus=0\n# UseMinus=0\n"), ".", "+-*/"},
        LoadCase{"Crlf", "[General]\r\nUsePlus=0\r\nMaxVal=50\r\n", ".", "-*/", 10, 0.75f, 50}),
    CaseName);

// Whole numbers may be hexadecimal after 0x, x or $, so 0x0C gives 12. Trailing text, a decimal
// point or a decimal number outside 32 bits makes the value unreadable and the default stands:
// 2147483648 is one too many and MaxVal stays 99. Eight hex digits are taken as a bit pattern
// instead, so 0xFFFFFFFF gives -1. Loading does not clamp: -3 and 50 are kept although the dialog
// offers neither. Of two equal keys the first counts.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, ParseSettingsTable,
    testing::Values(
        LoadCase{"ProblemsAbc", General("ProblemsPerSet=abc\n"), ".", "+-*/", 10},
        LoadCase{"ProblemsHex0x0C", General("ProblemsPerSet=0x0C\n"), ".", "+-*/", 12},
        LoadCase{"ProblemsHexDollar", General("ProblemsPerSet=$C\n"), ".", "+-*/", 12},
        LoadCase{"ProblemsHexX", General("ProblemsPerSet=x0c\n"), ".", "+-*/", 12},
        LoadCase{"ProblemsLeadingBlank", General("ProblemsPerSet= 12\n"), ".", "+-*/", 12},
        LoadCase{"ProblemsPlus", General("ProblemsPerSet=+12\n"), ".", "+-*/", 12},
        LoadCase{"ProblemsNegativeKept", General("ProblemsPerSet=-3\n"), ".", "+-*/", -3},
        LoadCase{"ProblemsAboveDialogRangeKept", General("ProblemsPerSet=50\n"), ".", "+-*/", 50},
        LoadCase{"ProblemsTrailingText", General("ProblemsPerSet=12 sets\n"), ".", "+-*/", 10},
        LoadCase{"ProblemsDecimal", General("ProblemsPerSet=12.0\n"), ".", "+-*/", 10},
        LoadCase{"MaxValAbove32Bit", General("MaxVal=2147483648\n"), ".", "+-*/", 10, 0.75f, 99},
        LoadCase{"MaxValFarAbove32Bit", General("MaxVal=99999999999\n"), ".", "+-*/", 10, 0.75f,
                 99},
        LoadCase{"MaxValBelow32Bit", General("MaxVal=-2147483649\n"), ".", "+-*/", 10, 0.75f, 99},
        LoadCase{"MaxValInt32Max", General("MaxVal=2147483647\n"), ".", "+-*/", 10, 0.75f,
                 INT32_MAX},
        LoadCase{"MaxValSmallKept", General("MaxVal=5\n"), ".", "+-*/", 10, 0.75f, 5},
        LoadCase{"MaxValHexPattern", General("MaxVal=0xFFFFFFFF\n"), ".", "+-*/", 10, 0.75f, -1},
        LoadCase{"FirstKeyWins", General("MaxVal=20\nMaxVal=30\n"), ".", "+-*/", 10, 0.75f, 20},
        LoadCase{"OtherSectionIgnored", "[Other]\nMaxVal=20\n[General]\nProblemsPerSet=5\n", ".",
                 "+-*/", 5, 0.75f, 99}),
    CaseName);

// With a point as separator, "0,8" is unreadable and gives the default 0.75. Levels outside 0 to 1
// are kept as written, but nan, inf and hexadecimal floats are refused. The two ends of the float
// range differ: a number too large falls back to the default, while one too small, such as 1e-60,
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    RewardLevelPoint, ParseSettingsTable,
    testing::Values(
        LoadCase{"Point8", General("RewardLevel=0.8\n"), ".", "+-*/", 10, 0.8f},
        LoadCase{"Comma8", General("RewardLevel=0,8\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"Exponent", General("RewardLevel=8E-1\n"), ".", "+-*/", 10, 0.8f},
        LoadCase{"Blanks", General("RewardLevel= 0.5 \n"), ".", "+-*/", 10, 0.5f},
        LoadCase{"Point7", General("RewardLevel=0.7\n"), ".", "+-*/", 10, 0.7f},
        LoadCase{"One", General("RewardLevel=1\n"), ".", "+-*/", 10, 1.0f},
        LoadCase{"Zero", General("RewardLevel=0\n"), ".", "+-*/", 10, 0.0f},
        LoadCase{"NegativeKept", General("RewardLevel=-0.2\n"), ".", "+-*/", 10, -0.2f},
        LoadCase{"AboveOneKept", General("RewardLevel=1.5\n"), ".", "+-*/", 10, 1.5f},
        LoadCase{"Nan", General("RewardLevel=nan\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"Inf", General("RewardLevel=inf\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"Empty", General("RewardLevel=\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"Letters", General("RewardLevel=high\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"HexFloat", General("RewardLevel=0x1p-1\n"), ".", "+-*/", 10, 0.75f},
        // Beyond single precision: unreadable, so the default.
        LoadCase{"BeyondFloat", General("RewardLevel=1e300\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"BeyondFloatNegative", General("RewardLevel=-1e39\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"BeyondDouble", General("RewardLevel=1e400\n"), ".", "+-*/", 10, 0.75f},
        LoadCase{"LargestFloat", General("RewardLevel=3.4028234663852886e38\n"), ".", "+-*/", 10,
                 3.4028234663852886e38f},
        LoadCase{"TinyIsZero", General("RewardLevel=1e-60\n"), ".", "+-*/", 10, 0.0f},
        LoadCase{"EmptySeparatorMeansPoint", General("RewardLevel=0.5\n"), "", "+-*/", 10, 0.5f}),
    CaseName);

// The same texts as in the point suite, now under a comma: "0,8" and "0.8" swap their results.
// "8E-1" holds no separator and reads as 0.8 under both.
INSTANTIATE_TEST_SUITE_P(
    RewardLevelComma, ParseSettingsTable,
    testing::Values(LoadCase{"Comma8", General("RewardLevel=0,8\n"), ",", "+-*/", 10, 0.8f},
                    LoadCase{"Point8", General("RewardLevel=0.8\n"), ",", "+-*/", 10, 0.75f},
                    LoadCase{"Exponent", General("RewardLevel=8E-1\n"), ",", "+-*/", 10, 0.8f},
                    LoadCase{"Blanks", General("RewardLevel= 0,5 \n"), ",", "+-*/", 10, 0.5f},
                    LoadCase{"Nan", General("RewardLevel=nan\n"), ",", "+-*/", 10, 0.75f}),
    CaseName);

// Checks one value on each side. The float nearest to 0.8 is about 0.800000012 and the one nearest
// to 0.7 about 0.699999988, so a level widened to double is slightly off the decimal in the file.
// Code that compares it with a ratio computed in double depends on the direction.
TEST(ParseSettings, LevelIsNearestFloatNotTheDouble) {
    const Settings above = ParseSettings(General("RewardLevel=0.8\n"), ".");
    EXPECT_GT(static_cast<double>(above.RewardLevel), 0.8);
    const Settings below = ParseSettings(General("RewardLevel=0.7\n"), ".");
    EXPECT_LT(static_cast<double>(below.RewardLevel), 0.7);
}

TEST(ParseSettings, WholeFileWithEveryKey) {
    // The comment line before the section must not hide it, and the comma in 0,6 is readable
    // because the separator passed below is a comma.
    const Settings s = ParseSettings("; saved\n[General]\nUsePlus=1\nUseMinus=0\nUseTimes=1\n"
                                     "UseDivide=0\nProblemsPerSet=15\nRewardLevel=0,6\n"
                                     "MaxVal=40\n",
                                     ",");
    ExpectLoaded(s, "+*", 15, 0.6f, 40);
}

// ---- Formatting the level ----

struct FormatCase {
    // A double, because a float widened before formatting would show its error: 0.7f has the
    // 15-digit form 0.699999988079071 instead of 0.7.
    double level;
    std::string separator;
    std::string expected;
};

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// FormatCase. The instantiation below gives its cases no names, so this text is what tells a
// numbered case from its neighbours.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.level << " with \"" << c.separator << '"';
}

class FormatRewardLevelTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatRewardLevelTest, WritesGeneralNotation) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatRewardLevel(c.level, c.separator), c.expected);
}

// The text has at most 15 significant digits without trailing zeros, so 1.0 gives "1" and a third
// stops after 15 threes. The exponent form starts below 0.0001 and at 1e15, and negative zero
// loses its sign. A separator may be longer than one byte; in that last case the "5" stands in a
// literal of its own, since it would otherwise be read as part of the hex escape before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRewardLevelTest,
    testing::Values(FormatCase{0.75, ".", "0.75"}, FormatCase{0.7, ".", "0.7"},
                    FormatCase{0.05, ".", "0.05"}, FormatCase{1.0, ".", "1"},
                    FormatCase{0.0, ".", "0"}, FormatCase{-0.0, ".", "0"},
                    FormatCase{0.75, ",", "0,75"}, FormatCase{1.0, ",", "1"},
                    FormatCase{0.29, ".", "0.29"}, FormatCase{0.57, ".", "0.57"},
                    FormatCase{-0.2, ".", "-0.2"}, FormatCase{1.0 / 3, ".", "0.333333333333333"},
                    FormatCase{2.0 / 3, ",", "0,666666666666667"},
                    FormatCase{0.0001, ".", "0.0001"}, FormatCase{1e-05, ".", "1e-05"},
                    FormatCase{1.5e-07, ",", "1,5e-07"}, FormatCase{1e15, ".", "1e+15"},
                    FormatCase{0.5, "", "0.5"},
                    FormatCase{0.5, "\xD9\xAB",
                               "0\xD9\xAB"
                               "5"}));

TEST(FormatRewardLevel, ExponentFormsReadBack) {
    for (const std::string sep : {".", ","}) {
        // None of these has more than 15 significant digits, so the formatted text names the same
        // decimal and must read back to the identical double. That is why the comparison below can
        // be exact.
        for (double level : {1e-05, 1.5e-07, 1e15, 1.23456789012345e+20, -3e-10}) {
            const auto back = ParseDecimal(FormatRewardLevel(level, sep), sep);
            ASSERT_TRUE(back.has_value()) << FormatRewardLevel(level, sep);
            EXPECT_EQ(*back, level) << FormatRewardLevel(level, sep);
        }
    }
}

// What the Options dialog stores for a percentage must show that percentage
// again after a reload, under either separator.
TEST(FormatRewardLevel, EveryPercentageSurvivesTheFile) {
    for (const std::string sep : {".", ","}) {
        for (int p = 0; p <= 100; ++p) {
            // Divides by 100.0 because p / 100 would be an integer division and give 0 for each
            // percentage below 100.
            const std::string text = FormatRewardLevel(p / 100.0, sep);
            const auto parsed = ParseDecimal(text, sep);
            ASSERT_TRUE(parsed.has_value()) << text;
            // Narrowed to float because that is how Settings holds the level, so the check
            // includes the loss of precision a reload brings.
            const float level = static_cast<float>(*parsed);
            // Rounding is what recovers the percentage: for 70 the float times 100.0 is about
            // 69.9999988, which truncation would turn into 69.
            EXPECT_EQ(std::lround(level * 100.0), p) << text;
            // Two decimals are enough for each percentage, as in "0.29"; a longer text would mean
            // that a binary rounding error got into the file.
            EXPECT_LE(text.size(), 4u) << "short form expected: " << text;
        }
    }
}

// ---- The file on disk ----

class SettingsFileOnDisk : public testing::Test {
  protected:
    // Each test gets a folder of its own. path_ is only a name at this point: the tests that need
    // a file there create it themselves.
    void SetUp() override {
        dir_ = testing_support::MakeTempFolder("qv-settings-");
        path_ = dir_ + "/" + std::string(SettingsFileName);
    }
    void TearDown() override {
        // dir_ stays empty until SetUp has a folder name, and then there is nothing to remove.
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return; a
    // failed write is recorded as a failure of the running test.
    void Put(std::string_view text) const { ASSERT_TRUE(testing_support::PutFile(path_, text)); }
    // The names in the test's folder, to show whether a load or save left anything beside the
    // settings file. The iteration order is unspecified, so compare the result with an empty list
    // or a single name, or sort it first.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    std::string dir_;
    std::string path_;
};

TEST_F(SettingsFileOnDisk, MissingFileGivesDefaultsAndIsNotCreated) {
    const Settings s = LoadSettingsFile(path_, ".");
    ExpectLoaded(s, "+-*/", 10, 0.75f, 99);
    // Loading must not write the defaults out as a side effect.
    EXPECT_TRUE(Entries().empty());
}

// For loading, a path that exists but cannot be read counts like a missing file. Saving to such a
// path raises instead, as SaveOverUnreadableFileRaises shows.
TEST_F(SettingsFileOnDisk, UnreadableFileGivesDefaults) {
    std::filesystem::create_directory(path_); // a folder where the file should be
    const Settings s = LoadSettingsFile(path_, ".");
    EXPECT_TRUE(s.OpsAllowed == OpSet::All());
    EXPECT_EQ(s.MaxVal, 99);
}

TEST_F(SettingsFileOnDisk, LoadsTheFile) {
    Put("[General]\nUsePlus=0\nProblemsPerSet=7\nRewardLevel=0,5\nMaxVal=30\n");
    const Settings s = LoadSettingsFile(path_, ",");
    ExpectLoaded(s, "-*/", 7, 0.5f, 30);
}

TEST_F(SettingsFileOnDisk, SaveCreatesFileWithSevenKeysInOrder) {
    // Starts from the default of each option, so UsePlus and UseTimes, which are not set here,
    // still reach the file as 1.
    OptionValues o;
    o["UseMinus"] = false;
    o["UseDivide"] = false;
    o["ProblemsPerSet"] = 20;
    // Options hold the level as a whole percentage, the file as a fraction: 70 is written as 0.7.
    o["RewardLevel"] = 70;
    o["MaxVal"] = 10;
    SaveOptions(path_, o, ".");
    EXPECT_EQ(
        ReadWholeFile(path_),
        testing_support::NativeLines("[General]\nUsePlus=1\nUseMinus=0\nUseTimes=1\nUseDivide=0\n"
                                     "ProblemsPerSet=20\nRewardLevel=0.7\nMaxVal=10\n"));
    // The save must leave no helper file behind in the folder.
    EXPECT_EQ(Entries(), std::vector<std::string>{std::string(SettingsFileName)});
}

TEST_F(SettingsFileOnDisk, SaveWritesLocaleSeparator) {
    SaveOptions(path_, OptionValues{}, ",");
    const auto text = ReadWholeFile(path_);
    ASSERT_TRUE(text.has_value());
    // Looks at the raw text of the value, so a wrong separator shows here even if the number
    // parser would accept it. The load on the next line then checks that the text is readable as
    // well.
    EXPECT_EQ(FindProfileString(*text, "General", "RewardLevel"), "0,75");
    EXPECT_EQ(LoadSettingsFile(path_, ",").RewardLevel, 0.75f);
}

TEST_F(SettingsFileOnDisk, SaveKeepsOtherLinesAndReplacesInPlace) {
    const std::string before = "; my settings\r\n"
                               "[Window]\r\n"
                               "MaxVal=1234\r\n"
                               "\r\n"
                               "[general]\r\n"
                               "maxval = 50\r\n"
                               "Colour=blue\r\n"
                               "UsePlus=0\r\n";
    // MaxVal stands in two sections and the wanted one is spelled in lower case, so the save has
    // to find the right section regardless of case and leave the 1234 under [Window] alone.
    Put(before);
    OptionValues o;
    o["MaxVal"] = 60;
    o["RewardLevel"] = 100;
    SaveOptions(path_, o, ".");
    // An existing line keeps its key's spelling and its blanks: "maxval = 50" becomes "maxval =
    // 60". UsePlus turns to 1 because the default options have it on. The five keys that were
    // absent follow at the end of the section in table order, with the CR LF line ends the file
    // already uses.
    EXPECT_EQ(ReadWholeFile(path_), "; my settings\r\n"
                                    "[Window]\r\n"
                                    "MaxVal=1234\r\n"
                                    "\r\n"
                                    "[general]\r\n"
                                    "maxval = 60\r\n"
                                    "Colour=blue\r\n"
                                    "UsePlus=1\r\n"
                                    "UseMinus=1\r\n"
                                    "UseTimes=1\r\n"
                                    "UseDivide=1\r\n"
                                    "ProblemsPerSet=10\r\n"
                                    "RewardLevel=1\r\n");
}

TEST_F(SettingsFileOnDisk, SavedOptionsLoadBack) {
    OptionValues o;
    o["UsePlus"] = false;
    o["UseTimes"] = false;
    o["ProblemsPerSet"] = 3;
    o["RewardLevel"] = 5;
    o["MaxVal"] = 77;
    SaveOptions(path_, o, ".");
    const Settings s = LoadSettingsFile(path_, ".");
    ExpectLoaded(s, "-/", 3, 0.05f, 77);
}

// Saving what was loaded, again and again, never drifts the level.
TEST_F(SettingsFileOnDisk, RepeatedSavesKeepEveryPercentage) {
    for (int p = 0; p <= 100; ++p) {
        OptionValues o;
        o["RewardLevel"] = p;
        // One save and load could hide a small error, so the percentage read back is stored again
        // in the next round and a drift would add up.
        for (int round = 0; round < 3; ++round) {
            SaveOptions(path_, o, ",");
            const float level = LoadSettingsFile(path_, ",").RewardLevel;
            ASSERT_EQ(std::lround(level * 100.0), p);
            o["RewardLevel"] = static_cast<int32_t>(std::lround(level * 100.0));
        }
    }
    // After 303 saves, three for each of 101 percentages, the folder still holds the one file.
    EXPECT_EQ(Entries(), std::vector<std::string>{std::string(SettingsFileName)});
}

// A missing folder is not created on the way; the caller gets the error and has to handle it.
TEST_F(SettingsFileOnDisk, SaveIntoMissingFolderRaises) {
    EXPECT_THROW(
        SaveOptions(dir_ + "/missing/" + std::string(SettingsFileName), OptionValues{}, "."),
        SettingsWriteError);
}

// A file that exists but cannot be read is not overwritten with only the
// seven keys.
TEST_F(SettingsFileOnDisk, SaveOverUnreadableFileRaises) {
    std::filesystem::create_directory(path_);
    EXPECT_THROW(SaveOptions(path_, OptionValues{}, "."), SettingsWriteError);
    // The failed save must also leave what stands at the path in place, not remove or replace it.
    EXPECT_TRUE(std::filesystem::is_directory(path_));
}

} // namespace
} // namespace quorvale

namespace quorvale {
namespace {

// ---- The settings table ----

// What an Options opening shows for settings in force, each in its control's
// unit and offered range: hand-edited values outside it are brought in.
TEST(SettingRows, OfferedValuesAreInTheRangeOptionsOffers) {
    struct Case {
        const char* Name;
        float Level;
        int32_t PerSet;
        int32_t MaxVal;
        const char* Ops; // "+-*/" for the allowed ones
        // In the order of SettingRows: plus, minus, times, divide, problems per set, level in
        // percent, largest value.
        std::array<int32_t, SettingCount> Shown;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The offered ranges are 1 to 20 problems, 0 to 100 percent and 10 to 99 for MaxVal, so 50,
    // -0.2 and 5 show as 20, 0 and 10. The level is rounded, so 0.7f shows 70 and 0.999f shows
    // 100. Not-a-number shows 0, and 3e38 fits no int32_t, so it has to be bounded before it
    // becomes an integer.
    const Case cases[] = {
        {"defaults", 0.75f, 10, 99, "+-*/", {1, 1, 1, 1, 10, 75, 99}},
        {"hand-edited beyond", 0.999f, 50, 5, "-", {0, 1, 0, 0, 20, 100, 10}},
        {"hand-edited below", -0.2f, -3, -7, "+/", {1, 0, 0, 1, 1, 0, 10}},
        {"single-precision 0.7", 0.7f, 1, 10, "*", {0, 0, 1, 0, 1, 70, 10}},
        {"not a number", nan, 20, 99, "+-*/", {1, 1, 1, 1, 20, 0, 99}},
        {"huge", 3e38f, 20, 2147483647, "+", {1, 0, 0, 0, 20, 100, 99}},
    };
    for (const Case& c : cases) {
        Settings s;
        s.RewardLevel = c.Level;
        s.ProblemsPerSet = c.PerSet;
        s.MaxVal = c.MaxVal;
        s.OpsAllowed = Ops(c.Ops);
        // This constructor does the conversion to control units and the clamping under test; the
        // Settings themselves keep the raw values.
        const OptionValues shown(s);
        for (std::size_t i = 0; i < SettingCount; ++i)
            EXPECT_EQ(shown[i], c.Shown[i]) << c.Name << ": " << SettingRows[i].Key;
    }
}

// Every value Options can store reads back as the same shown value, through
// the writer and the loader that loop over the same rows.
TEST(SettingRows, StoredValuesLoadBackAsShown) {
    for (int32_t percent = 0; percent <= 100; percent += 7) {
        OptionValues v;
        v["RewardLevel"] = percent;
        // The remainders keep each value inside its offered range; outside it, the clamping on the
        // way back would break the equality. For 98 percent this gives 19 problems, a MaxVal of 18
        // and UseTimes 0.
        v["ProblemsPerSet"] = 1 + percent % 20;
        v["MaxVal"] = 10 + percent % 90;
        v["UseTimes"] = percent % 2;
        // Starting from an empty text, the writer has to produce the section and all the keys
        // itself.
        const std::string file = SettingsFileWithOptions("", v, ",");
        EXPECT_EQ(OptionValues(ParseSettings(file, ",")), v) << file;
    }
}

TEST(SettingRows, DefaultsLieInTheOfferedRanges) {
    // The defaults live in more than one place: OptionValues, the Designed column and Settings.
    // Changing a default or a range in one of them without the others is what this test is meant
    // to catch.
    const OptionValues defaults;
    const Settings settings;
    for (std::size_t i = 0; i < SettingCount; ++i) {
        const SettingRow& row = SettingRows[i];
        EXPECT_GE(defaults[i], row.OfferedLow) << row.Key;
        EXPECT_LE(defaults[i], row.OfferedHigh) << row.Key;
        EXPECT_GE(row.Designed, row.OfferedLow) << row.Key;
        EXPECT_LE(row.Designed, row.OfferedHigh) << row.Key;
    }
    // Default-constructed Settings must equal what the EmptyFile case expects from parsing an
    // empty text.
    ExpectLoaded(settings, "+-*/", 10, 0.75f, 99);
}

} // namespace
} // namespace quorvale
