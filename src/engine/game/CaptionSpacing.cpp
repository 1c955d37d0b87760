// Caption spacing and caption font rules, free of any toolkit.
#include "CaptionSpacing.h"

#include <algorithm>
#include <limits>

namespace quorvale {

namespace {

int32_t Saturate(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

} // namespace

int32_t CaptionRoom(int32_t clientWidth, int32_t captionButtonWidth, int32_t borderWidth) {
    return Saturate(int64_t{clientWidth} - 4 * int64_t{captionButtonWidth} -
                    4 * int64_t{borderWidth});
}

int32_t CaptionSpaces(int32_t room, int32_t spaceWidth, int32_t textWidth) {
    if (spaceWidth <= 0)
        return 1;
    // The difference is saturated like the room; with a positive divisor the quotient then
    // always fits, and C++ division truncates toward zero as required.
    const int32_t n = Saturate(int64_t{room} - int64_t{textWidth}) / spaceWidth;
    return n <= 3 ? 1 : n;
}

std::string BuildCaption(std::string_view left, std::string_view right, int32_t spaces) {
    const size_t count = spaces > 0 ? static_cast<size_t>(spaces) : 0;
    std::string caption;
    caption.reserve(left.size() + count + right.size());
    caption.append(left);
    caption.append(count, ' ');
    caption.append(right);
    return caption;
}

CaptionFontSpec CaptionFontFromLogFont(std::string_view face, int32_t height, int32_t weight,
                                       uint8_t italic) {
    // The face is a zero-terminated field: stop at the first zero byte.
    const auto end = face.find('\0');
    return CaptionFontSpec{std::string(face.substr(0, end)), height, weight == CaptionBoldWeight,
                           italic != 0};
}

} // namespace quorvale
