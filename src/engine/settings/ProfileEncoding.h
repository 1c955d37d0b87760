// Profile files saved as "Unicode" by a Windows editor: UTF-16 little-endian
// after a byte order mark. They read like the same text in one byte per
// character and are written back as they came.
#pragma once

#include <string>
#include <string_view>

namespace quorvale {

enum class ProfileEncoding { Bytes, Utf16 };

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
