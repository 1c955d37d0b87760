// Caption spacing and caption font rules.
#include "CaptionSpacing.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace quorvale;

namespace {

// Checks the arithmetic that pads a caption to a window's width, then the string and font rules
// that go with it. Client width, button size and border size give a room in pixels; that room, the
// width of one space and the width of the text give a space count, which in turn is what the
// string builder inserts between two words. The tables pin exact results, while the extremes and
// the sweep check that the count stays sensible over the whole 32-bit range. The tests share no
// state.
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// The inputs stand in the order the two calls consume them: the first three make the room, the
// next two turn it into a count.
struct SpacingCase {
    const char* name;
    int32_t client, button, border, space, text;
    int32_t spaces;
};

// The full chain: room from the metrics, then the space count.
int32_t SpacesFor(const SpacingCase& c) {
    return CaptionSpaces(CaptionRoom(c.client, c.button, c.border), c.space, c.text);
}

TEST(CaptionSpacing, Table) {
    // A quotient below four collapses to one space, so the count jumps from 1 to 4: (100 - 84) / 4
    // = 4 stays 4, but (100 - 88) / 4 = 3 gives 1. A space width of zero or less also gives 1,
    // without dividing.
    const SpacingCase cases[] = {
        // 640 - 72 - 4 = 564; (564 - 250) / 3 = 104 remainder 2.
        {"worked example", 640, 18, 1, 3, 250, 104},
        {"exactly four", 100, 0, 0, 4, 84, 4},
        {"four with remainder", 100, 0, 0, 4, 81, 4},
        {"three gives one", 100, 0, 0, 4, 88, 1},
        {"three with remainder gives one", 100, 0, 0, 4, 85, 1},
        {"zero gives one", 100, 0, 0, 4, 98, 1},
        {"negative -5 / 4 gives one", 100, 0, 0, 4, 105, 1},
        {"far too narrow", 50, 18, 1, 3, 250, 1},
        {"borders count four times", 100, 0, 2, 1, 80, 12},
        {"buttons count four times", 100, 2, 0, 1, 80, 12},
        {"zero space width", 640, 18, 1, 0, 250, 1},
        {"negative space width", 640, 18, 1, -3, 250, 1},
        {"wide window", 1 << 20, 0, 0, 1, 0, 1 << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpacesFor(c), c.spaces);
    }
}

TEST(CaptionSpacing, RoomIsClientLessFourButtonsAndFourBorders) {
    EXPECT_EQ(CaptionRoom(640, 18, 1), 564);
    EXPECT_EQ(CaptionRoom(0, 0, 0), 0);
    EXPECT_EQ(CaptionRoom(10, 5, 0), -10);
}

TEST(CaptionSpacing, ExtremeMetricsSaturateInsteadOfWrapping) {
    // Wrapped 32-bit arithmetic would turn these into large values of the other sign.
    EXPECT_EQ(CaptionRoom(Min32, Max32, Max32), Min32);
    EXPECT_EQ(CaptionRoom(Max32, Min32, Min32), Max32);
    EXPECT_EQ(CaptionSpaces(Min32, 1, Max32), 1);
    // The difference is Max32 + 1, one more than the result type holds, so the count is clamped to
    // Max32.
    EXPECT_EQ(CaptionSpaces(Max32, 1, -1), Max32);
    EXPECT_EQ(CaptionSpaces(Min32, Max32, 0), 1);
}

TEST(CaptionSpacing, WiderWindowNeverGetsFewerSpaces) {
    const int32_t spaceWidths[] = {1, 3, 4, 7};
    const int32_t textWidths[] = {0, 97, 250};
    for (int32_t s : spaceWidths) {
        for (int32_t t : textWidths) {
            // Restarts for each pair of widths, since counts are comparable only while the space
            // and text widths stay fixed.
            int32_t previous = 0;
            for (int32_t client = 0; client <= 2000; ++client) {
                const int32_t n = CaptionSpaces(CaptionRoom(client, 18, 1), s, t);
                ASSERT_GE(n, previous) << "s=" << s << " t=" << t << " client=" << client;
                ASSERT_GE(n, 1);
                previous = n;
            }
            // The sweep must have reached the many-spaces regime to mean anything.
            EXPECT_GT(previous, 3) << "s=" << s << " t=" << t;
        }
    }
}

TEST(CaptionText, Build) {
    const struct {
        int32_t spaces;
        const char* expected;
    } cases[] = {
        {4, "Quorvale    credit"},
        {1, "Quorvale credit"},
        {0, "Quorvalecredit"},
        {-2, "Quorvalecredit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spaces);
        EXPECT_EQ(BuildCaption("Quorvale", "credit", c.spaces), c.expected);
    }
    // The spaces do not depend on the words: two empty ones still leave all three.
    EXPECT_EQ(BuildCaption("", "", 3), "   ");
    // Bytes outside ASCII pass through untouched.
    EXPECT_EQ(BuildCaption("a\xd7", "\xf7z", 2), "a\xd7  \xf7z");
}

TEST(CaptionFont, WeightAndItalicRule) {
    // Bold needs a weight of exactly 700, so 699, 701 and even 800 are not bold. Any nonzero
    // italic byte counts, 255 as well as 1.
    const struct {
        int32_t weight;
        uint8_t italic;
        bool bold, isItalic;
    } cases[] = {
        {700, 0, true, false},   {600, 0, false, false}, {800, 0, false, false},
        {400, 0, false, false},  {0, 0, false, false},   {699, 0, false, false},
        {701, 0, false, false},  {400, 1, false, true},  {700, 1, true, true},
        {400, 255, false, true},
    };
    for (const auto& c : cases) {
        // The braces widen the byte to int; streamed as uint8_t it would print as a character.
        SCOPED_TRACE(testing::Message() << "weight " << c.weight << " italic " << int{c.italic});
        const CaptionFontSpec font = CaptionFontFromLogFont("Tahoma", -11, c.weight, c.italic);
        EXPECT_EQ(font.bold, c.bold);
        EXPECT_EQ(font.italic, c.isItalic);
    }
}

TEST(CaptionFont, FaceStopsAtZeroAndHeightIsKept) {
    // The explicit length keeps the bytes behind the zeros: 8 for the name, 2 zeros and 4 of junk
    // make 14. Without it the string would end at the first zero and the cut would go untested.
    const std::string field("Segoe UI\0\0junk", 14);
    const CaptionFontSpec font = CaptionFontFromLogFont(field, -12, 400, 0);
    EXPECT_EQ(font.face, "Segoe UI");
    EXPECT_EQ(font.height, -12);
    EXPECT_EQ(CaptionFontFromLogFont("Arial", 16, 400, 0).height, 16);
    EXPECT_EQ(CaptionFontFromLogFont(std::string_view("\0x", 2), 0, 400, 0).face, "");
}

} // namespace
