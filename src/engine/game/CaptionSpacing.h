// Arithmetic of the title bar caption: how many spaces put the credit line at the right end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvale {

// Room left for the caption text: the client width less four caption buttons and four borders.
// Computed wide and saturated to the 32-bit range, so absurd metrics cannot wrap into a huge
// positive room; for any real window this equals plain 32-bit arithmetic.
int32_t CaptionRoom(int32_t clientWidth, int32_t captionButtonWidth, int32_t borderWidth);

// The number of spaces to put between the two texts: n = (room - textWidth) / spaceWidth,
// truncating toward zero; n of 3 or less (zero and negative included) gives a single space.
// A space width of 0 or less has no meaningful quotient and also gives a single space: the
// texts stay readable and the title bar cuts the caption as it cuts any long caption.
int32_t CaptionSpaces(int32_t room, int32_t spaceWidth, int32_t textWidth);

// left, then `spaces` spaces (none when not positive), then right.
std::string BuildCaption(std::string_view left, std::string_view right, int32_t spaces);

// The font the caption is measured in, taken from a logical font description.
struct CaptionFontSpec {
    std::string face;
    int32_t height; // logical-font convention: < 0 character height, > 0 cell height, pixels
    bool bold;
    bool italic;
};

// Only weight 700 counts as bold (600 and 800 measure as normal); any non-zero italic byte
// makes it italic. Nothing else of the system's caption font is taken over.
CaptionFontSpec CaptionFontFromLogFont(std::string_view face, int32_t height, int32_t weight,
                                       uint8_t italic);

inline constexpr int32_t CaptionBoldWeight = 700;

} // namespace quorvale
