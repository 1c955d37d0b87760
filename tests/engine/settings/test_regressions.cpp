// Inputs the fuzz targets found that once broke an invariant, kept so that
// the fault stays fixed.
#include "ProfileFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvale {
namespace {

// A text whose last line ends in a bare CR: completing that line with a
// lone LF made the CR part of a CRLF, so the line changed. The CR is that
// line's ending, and what is added after it must neither join it into a
// CR LF nor lose the blank line before the new section.
TEST(Regressions, AppendingAfterAFinalCrKeepsIt) {
    const std::string written = WriteProfileString("[A]\nx=1\n[ \r", "", "k", "v");
    EXPECT_EQ(written, "[A]\nx=1\n[ \r\r[]\rk=v\r");
    EXPECT_EQ(FindProfileString(written, "", "k"), "v");
}

// The same when the key goes after a last key line: that key keeps its value.
TEST(Regressions, AddingAfterLastKeyKeepsItsFinalCr) {
    const std::string before = "[General]\nK=1\r";
    ASSERT_EQ(FindProfileString(before, "General", "K"), "1");
    const std::string written = WriteProfileString(before, "General", "L", "2");
    EXPECT_EQ(written, "[General]\nK=1\rL=2\r");
    EXPECT_EQ(FindProfileString(written, "General", "K"), "1");
    EXPECT_EQ(FindProfileString(written, "General", "L"), "2");
}

// A '[' line without ']' before the section is a key line of no section:
// the writer took it for the key's place and then, the section missing,
// wrote the key nowhere (found by fuzz_profile).
TEST(Regressions, KeyLineBeforeTheSectionIsNotItsPlace) {
    const std::string written = WriteProfileString("[K=1\n", "General", "[K", "2");
    EXPECT_EQ(written, "[K=1\n\n[General]\n[K=2\n");
    EXPECT_EQ(FindProfileString(written, "General", "[K"), "2");
    EXPECT_EQ(WriteProfileString("[K=1\n[General]\nA=1\n", "General", "[K", "2"),
              "[K=1\n[General]\nA=1\n[K=2\n");
}

// Several keys written in one pass into a text whose unterminated last line
// is one of those keys with an empty value: the added keys went in between
// that key's "=" and its new value (found by fuzz_profile).
TEST(Regressions, OnePassWriteIntoAnUnterminatedLastKey) {
    const ProfileEntry entries[] = {{"UsePlus", "1"}, {"UseMinus", "0"}};
    EXPECT_EQ(WriteProfileStrings("[General]\nUsePlus=", "General", entries),
              "[General]\nUsePlus=1\nUseMinus=0\n");
    EXPECT_EQ(WriteProfileStrings("[General]\nUsePlus = 7", "General", entries),
              "[General]\nUsePlus = 1\nUseMinus=0\n");
}

} // namespace
} // namespace quorvale
