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

// New names are drawn until one is free; a folder full of them is an error.
inline constexpr int NameAttempts = 100;

// A new temporary file name of that pattern beside target.
std::string TempFileNameFor(const std::string& target);

// Whether name is a temporary file of that pattern for the file named base,
// and if so which process made it (its pid, else 0).
long TempFileOwner(const std::string& name, const std::string& base);

// Creates a new temporary file of that pattern beside target, open for
// writing and locked for the save, with its name in tempName. A closed
// descriptor with errno set when the folder refuses it.
FileDescriptor CreateLockedTempFile(const std::string& target, std::string& tempName);

// The live writer's lock, which every writer of a temporary file (a save, a
// printed sheet) holds on it until its rename: taken at once or not at all.
// False only when another holds it; where the file system keeps no locks it
// counts as held, and writes go on as they did before locks.
bool HoldAsLiveWriter(int fd);
// Creates name anew (never an existing file or link), open for reading and
// writing with mode, and holds it as a live writer's. A closed descriptor
// with errno EEXIST when the name is taken, or a cleaner removed the file
// before the lock; another errno when the folder refuses it.
FileDescriptor CreateLiveWriterFile(const std::string& name, unsigned mode);
// Removes the leftover at path when it is a regular file of this user that
// no live writer holds. It is opened without following a link, checked to be
// the file examined, and removed while this holds the lock, so a writer that
// starts meanwhile finds its file gone and makes another.
void RemoveIfUnlocked(const std::string& path);

// Removes, in the folder of target, the temporary files of target's pattern
// that are regular files of this user and that no save holds locked. Every
// other entry is left alone: another user's files, links, folders, and the
// files of running saves (this process's, by its pid, included). Errors are
// ignored: this only tidies up.
void RemoveStaleTempFiles(const std::string& target);

} // namespace quorvale
