// The settings file on disk: read whole and bounded, and replaced so that it
// is either wholly old or wholly new (atomically by a rename through
// FileReplacement.h, or in place where the folder forbids new files). The
// text inside is ProfileFile.h's.
//
// Locks: a rewrite in place holds the file's write lock from reading the old
// text to setting the new length, and reads wait a moment for it. Nothing
// else waits on a lock: a replacement by rename needs none (a reader sees
// the old or the new file), and a reader's shared lock keeps a rewrite in
// place back only for a moment.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// The largest profile file read or rewritten. A settings file is a few
// hundred bytes; the bound only keeps a hostile file (a sparse file of
// gigabytes, a link to a device) from taking the memory, while a file of
// tens of megabytes of hand-made padding still reads.
inline constexpr std::uint64_t MaxProfileFileBytes = std::uint64_t(64) << 20;

// The whole content of the regular file at path; nullopt when it is
// missing, not a regular file, larger than MaxProfileFileBytes or
// unreadable. Waits at most a tenth of a second for a rewrite in place.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The content of the file at path before it is rewritten: "" when it does
// not exist. Throws FileError when it exists but cannot be read (or is not
// a regular file, or is too large), so that a rewrite never drops lines it
// could not see.
std::string ReadFileForUpdate(const std::string& path);

// Replaces the file at path with contents so that it is either wholly old or
// wholly new, by the rules of FileReplacement.h (links followed, owner,
// group and mode kept, only a writable regular file replaced). Where the
// folder forbids creating files but the existing target is writable, the
// target is rewritten in place instead (RewriteFileInPlace). Throws FileError.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// The new text of a file made from its old text ("" for a new file).
using FileUpdate = std::function<std::string(std::string old)>;

// WriteFileAtomically of update(the file's text). The old text is read as
// ReadFileForUpdate reads it; rewritten in place, it is read under the
// rewrite's lock, so that two saves never lose each other's lines.
void UpdateFileAtomically(const std::string& path, const FileUpdate& update);

// Rewrites the existing regular file at path with contents, in place. The
// room for the new length is allocated (without changing the length)
// before the first byte changes, the new bytes go out in one write, a
// shorter text is cut to its length only after it, and the file is flushed
// to disk before this returns. So a full disk or a quota leaves the old
// bytes whole and a kill cannot cut a file of up to a page. Throws FileError.
void RewriteFileInPlace(const std::string& path, std::string_view contents);

} // namespace quorvale
