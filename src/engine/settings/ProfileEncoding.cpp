/*
 * Converts a profile file's bytes to the text the profile code edits, and back. Decoding looks at
 * the byte order mark: without a UTF-16 one the bytes pass through as they are, otherwise the
 * units after the mark become UTF-8, surrogate pairs joined. Encoding reverses this from the
 * encoding and odd byte kept in ProfileText, so both must travel with the text between the two
 * calls.
 */
#include "ProfileEncoding.h"

#include <cstdint>
#include <utility>

namespace quorvale {

namespace {

constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";

std::string_view MarkOf(ProfileEncoding encoding) {
    return encoding == ProfileEncoding::Utf16BigEndian ? BigEndianMark : LittleEndianMark;
}

ProfileEncoding EncodingOf(std::string_view bytes) {
    if (bytes.starts_with(LittleEndianMark))
        return ProfileEncoding::Utf16LittleEndian;
    if (bytes.starts_with(BigEndianMark))
        return ProfileEncoding::Utf16BigEndian;
    return ProfileEncoding::Bytes;
}

// The two bytes of a UTF-16 code unit in the file's byte order: the first
// one is the low byte in little-endian files.
struct UnitBytes {
    bool bigEndian;
    // Needs i + 1 within bytes. The casts keep bytes from 0x80 up from turning negative where char
    // is signed.
    char32_t Read(std::string_view bytes, std::size_t i) const {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : first | (second << 8);
    }
    void Append(std::string& out, std::uint32_t unit) const {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) { // unpaired surrogates too, so that they come back
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::string& out, char32_t c, UnitBytes order) {
    if (c >= 0x10000) {
        // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
        // give DE00.
        c -= 0x10000;
        order.Append(out, 0xD800 + (c >> 10));
        order.Append(out, 0xDC00 + (c & 0x3FF));
    } else {
        order.Append(out, c);
    }
}

// The next code point of text at pos; U+FFFD for a byte that starts none.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    // Needs pos inside the text and moves it by at least one byte, so a loop over the text ends
    // even on malformed input.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b = byte(pos);
    std::size_t length = b < 0x80         ? 1
                         : (b >> 5) == 6  ? 2
                         : (b >> 4) == 14 ? 3
                         : (b >> 3) == 30 ? 4
                                          : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The shift leaves just the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t c = length == 1 ? b : (b & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            // Passes the lead byte alone, since the byte that broke the sequence may itself start
            // a character.
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    pos += length;
    return c;
}

} // namespace

ProfileText DecodeProfileFile(std::string bytes) {
    const ProfileEncoding encoding = EncodingOf(bytes);
    if (encoding == ProfileEncoding::Bytes)
        return {std::move(bytes), encoding, {}};
    ProfileText result{{}, encoding, {}};
    std::string& out = result.text;
    out.reserve(bytes.size());
    const UnitBytes order{encoding == ProfileEncoding::Utf16BigEndian};
    std::size_t i = MarkOf(encoding).size();
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = order.Read(bytes, i);
        // A high surrogate in the last whole unit has no partner to read; it falls through and is
        // kept unpaired.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = order.Read(bytes, i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low surrogate; the loop's own step then passes the high one.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    // True just when one byte is left that makes no whole unit.
    if (i < bytes.size())
        result.oddByte = bytes.substr(i);
    return result;
}

std::string EncodeProfileFile(ProfileText text) {
    if (text.encoding == ProfileEncoding::Bytes)
        return std::move(text.text);
    std::string out(MarkOf(text.encoding));
    // A UTF-8 byte yields at most two bytes here; the 3 covers the mark and the odd byte.
    out.reserve(2 * text.text.size() + 3);
    const UnitBytes order{text.encoding == ProfileEncoding::Utf16BigEndian};
    for (std::size_t pos = 0; pos < text.text.size();)
        AppendUtf16(out, NextCodePoint(text.text, pos), order);
    return out.append(text.oddByte);
}

} // namespace quorvale
