// Initialisation-file ("profile") text: reading and writing keys in sections,
// and whole-file reading and atomic replacement on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// Matching follows the Windows profile-file rules: section and key names
// compare without regard to ASCII case, blanks (space, tab) around names and
// values do not count, lines whose first non-blank is ';' or '#' are
// comments, and the first matching section and key win. Lines before the
// first section header belong to no section.

// The value of key in section, blanks around it removed; nullopt when the
// section or the key is missing. A key with nothing after "=" gives "".
std::optional<std::string> FindProfileString(std::string_view fileText, std::string_view section,
                                             std::string_view key);

// As FindProfileString, with defaultValue for a missing section or key.
std::string ReadProfileString(std::string_view fileText, std::string_view section,
                              std::string_view key, std::string_view defaultValue);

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

// The whole content of the file at path; nullopt when it is missing or
// cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The content of the file at path before it is rewritten: "" when it does
// not exist. Throws SettingsWriteError when it exists but cannot be read, so
// that a rewrite never drops lines it could not see.
std::string ReadFileForUpdate(const std::string& path);

// Replaces the file at path with contents so that it is either wholly old or
// wholly new: a uniquely named temporary file in the same folder is written,
// flushed to disk and renamed over the target, which keeps its permission
// bits. Where the folder forbids creating files but the existing target is
// writable, the target is rewritten in place instead (not atomic). A symbolic
// link is followed and its target replaced. An existing file that cannot be
// opened for writing is left alone, however the folder is set. Throws
// SettingsWriteError.
void WriteFileAtomically(const std::string& path, std::string_view contents);

} // namespace quorvale
