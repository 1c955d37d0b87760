// The temporary files of a save. A save writes
// ".<name>.<pid>-<count>-<ticks>.tmp" beside the file it replaces and renames
// it over that file; when the process is killed in between, it stays behind.
// A live save holds a lock on its temporary file (LockWholeFile) from its
// creation until the rename: that lock, not the pid, tells a leftover from a
// save still running, in another PID namespace or on another machine
// sharing the folder as well.
#pragma once

#include "OutsideFile.h"

#include <string>

namespace quorvale {

// A new temporary file name of that pattern beside target.
std::string TempFileNameFor(const std::string& target);

// Whether name is a temporary file of that pattern for the file named base,
// and if so which process made it (its pid, else 0).
long TempFileOwner(const std::string& name, const std::string& base);

// Creates a new temporary file of that pattern beside target, open for
// writing and locked for the save, with its name in tempName. A closed
// descriptor with errno set when the folder refuses it.
FileDescriptor CreateLockedTempFile(const std::string& target, std::string& tempName);

// Removes, in the folder of target, the temporary files of target's pattern
// that are regular files of this user and that no save holds locked. Every
// other entry is left alone: another user's files, links, folders, and the
// files of running saves (this process's, by its pid, included). Errors are
// ignored: this only tidies up.
void RemoveStaleTempFiles(const std::string& target);

} // namespace quorvale
