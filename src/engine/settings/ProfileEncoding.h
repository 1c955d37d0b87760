// Profile files saved as "Unicode" by an editor: UTF-16 after a byte order
// mark, little-endian (FF FE) or big-endian (FE FF). They read like the same
// text in UTF-8 and are written back in the byte order they came in.
#pragma once

#include <string>
#include <string_view>

namespace quorvale {

enum class ProfileEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

struct ProfileText {
    std::string text; // what the profile reader and writer work on
    ProfileEncoding encoding = ProfileEncoding::Bytes;
    std::string oddByte; // the last byte of a UTF-16 file of odd length, kept as it was
};

// The text of a profile file. A UTF-16 file becomes UTF-8 (an unpaired
// surrogate, or an odd last byte, is kept so that it comes back unchanged);
// any other file is its bytes, as they are.
ProfileText DecodeProfileFile(std::string bytes);

// The bytes of a profile file: text.text in text.encoding.
std::string EncodeProfileFile(ProfileText text);

} // namespace quorvale
