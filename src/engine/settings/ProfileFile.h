// Initialisation-file ("profile") text: finding keys in sections and
// splicing new values in. Text in, text out: the file on disk is
// ProfileDisk.h's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvale {

// The line ending a new settings file gets: what the platform's own editors
// and profile functions write.
#ifdef _WIN32
inline constexpr std::string_view NativeLineEnd = "\r\n";
#else
inline constexpr std::string_view NativeLineEnd = "\n";
#endif

// Matching follows the Windows profile-file rules: a CR, an LF or a CR LF
// ends a line; section and key names compare without regard to ASCII case,
// blanks (space, tab) around names and values do not count, lines whose
// first non-blank is ';' or '#' are comments, and the first matching section
// and key win. A section header is a line whose first non-blank is '[' and
// that holds a ']'; its name runs to the last ']'. Lines before the first
// section header belong to no section. A value enclosed in a matching pair
// of double or single quotation marks is read without them.

// The value of key in section; nullopt when the section or the key is
// missing. A key with nothing after "=" gives "".
std::optional<std::string> FindProfileString(std::string_view fileText, std::string_view section,
                                             std::string_view key);

// The values of several keys of one section, in the order of keys, found in
// one pass over the text.
std::vector<std::optional<std::string>> FindProfileStrings(std::string_view fileText,
                                                           std::string_view section,
                                                           std::span<const std::string_view> keys);

// The file text with key set to value in section. Every other byte stays:
// an existing key has only its value replaced in place; a missing key is
// added after the last key of its section; a missing section is added at
// the end of the file, after a blank line. Added lines take the ending of
// the line they follow; after an unterminated last line, which they first
// complete, the text's first line ending (the platform's own, NativeLineEnd,
// for a text without one). Names and value must not hold line breaks
// (std::invalid_argument otherwise).
std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value);

// Several distinct keys of one section written as WriteProfileString would
// write them one after the other, in one pass: the missing ones are added
// together, in the order given.
using ProfileEntry = std::pair<std::string_view, std::string_view>; // key, value
std::string WriteProfileStrings(std::string_view fileText, std::string_view section,
                                std::span<const ProfileEntry> entries);

} // namespace quorvale
