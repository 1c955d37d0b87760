// Initialisation-file ("profile") text: reading and writing keys in sections,
// and reading and replacing such a file on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvale {

// Matching follows the Windows profile-file rules: section and key names
// compare without regard to ASCII case, blanks (space, tab) around names and
// values do not count, lines whose first non-blank is ';' or '#' are
// comments, and the first matching section and key win. Lines before the
// first section header belong to no section. A value enclosed in a matching
// pair of double or single quotation marks is read without them.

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
// the end of the file, after a blank line. Added lines use the line ending
// of the existing text (CRLF or LF), LF for a text without one; an
// unterminated last line that ends in a CR is completed with CRLF, so that
// the CR stays part of that line rather than of its ending. Names and
// value must not hold line breaks (std::invalid_argument otherwise).
std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value);

// Several distinct keys of one section written as WriteProfileString would
// write them one after the other, in one pass: the missing ones are added
// together, in the order given.
using ProfileEntry = std::pair<std::string_view, std::string_view>; // key, value
std::string WriteProfileStrings(std::string_view fileText, std::string_view section,
                                std::span<const ProfileEntry> entries);

// The largest profile file read or rewritten. A settings file is a few
// hundred bytes; the bound only keeps a hostile file (a sparse file of
// gigabytes, a link to a device) from taking the memory, while a file of
// tens of megabytes of hand-made padding still reads.
inline constexpr std::uint64_t kMaxProfileFileBytes = std::uint64_t(64) << 20;

// The whole content of the regular file at path; nullopt when it is
// missing, not a regular file, larger than kMaxProfileFileBytes or
// unreadable. Never blocks.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The content of the file at path before it is rewritten: "" when it does
// not exist. Throws FileError when it exists but cannot be read (or is not
// a regular file, or is too large), so that a rewrite never drops lines it
// could not see.
std::string ReadFileForUpdate(const std::string& path);

// Replaces the file at path with contents so that it is either wholly old or
// wholly new: a uniquely named temporary file in the same folder is written,
// flushed to disk and renamed over the target, which keeps its permission
// bits. Where the folder forbids creating files but the existing target is
// writable, the target is rewritten in place instead (RewriteFileInPlace).
// A symbolic link is followed and its target replaced. An existing file that
// is not a regular file or cannot be opened for writing is left alone,
// however the folder is set. Throws FileError.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Rewrites the existing regular file at path with contents, in place. The
// room for the new length is allocated before the first byte changes, and
// the new bytes go out in one write, so a full disk or a quota leaves the
// old bytes whole and a kill cannot cut a file of up to a page. Throws
// FileError.
void RewriteFileInPlace(const std::string& path, std::string_view contents);

} // namespace quorvale
