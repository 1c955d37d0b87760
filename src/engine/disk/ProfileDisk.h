// The settings file on disk: read whole and bounded, and replaced so that it
// is either wholly old or wholly new (atomically by a rename, or in place
// where the folder forbids new files). The text inside is ProfileFile.h's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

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
