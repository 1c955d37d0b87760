// Inside the disk layer only: what the POSIX and the Windows side each
// define for the code they share.
#pragma once

#include "OutsideFile.h"
#include "ProfileDisk.h"

#include <string>
#include <vector>

namespace quorvale {

// What a POSIX stat mode tells.
FileKind KindOfMode(unsigned mode);

// One try at LockWholeFile's lock: 0, else the errno (EAGAIN or EACCES while
// another holds it).
int TryLockWholeFile(int fd, short type);

// "Cannot read <path>: <what>[: <the error's text>]".
[[noreturn]] void ThrowReadError(FileFailure failure, int error, const std::string& path,
                                 const std::string& what, FileKind kind = FileKind::Unknown);
// The reader's error for a failed open: Missing, AccessDenied or ReadFailed by errno.
[[noreturn]] void ThrowOpenError(int error, const std::string& path);
// "Unable to write to <path>: <what>: <the error's text>", WriteFailed.
[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& what, int err);

// A regular file of at most MaxProfileFileBytes, read whole from where
// file's descriptor stands.
std::string ReadProfileFrom(const OpenedFile& file, const std::string& path);

// The rewrite in place's calls (ProfileDisk.h), the platform's own:
// The open, regular file at path, for a rewrite in place. Throws FileError.
FileDescriptor OpenForRewrite(const std::string& path);
// The kind of lock that keeps fd's file from a write lock now: F_RDLCK,
// F_WRLCK, or F_UNLCK when none does any more.
short ConflictingLock(int fd);
// The old text read from the start (when readOld), the new one written over
// it with its room taken first and the length set last. Throws FileError.
void WriteOver(int fd, const std::string& path, const FileUpdate& update, bool readOld);
// The file's bytes on the disk; false with errno set when that fails.
bool FlushFile(int fd);

// The writer's calls (FileReplacement.h), the platform's own:
// Removes the name; a failure is ignored, as this only tidies up.
void RemoveName(const std::string& name);
// Renames from over to, which is replaced whole or not at all, durably on
// Windows; false with errno set.
bool MoveOver(const std::string& from, const std::string& to);
// A second name, link, for the file named file (a hard link): 0, else the
// errno (EEXIST when link is taken).
int LinkName(const std::string& file, const std::string& link);
// The writable regular file named file opened for writing, so that the live
// writer's lock can be held on it; closed when it cannot be opened.
FileDescriptor OpenToHold(const std::string& file);

// The temporary files' calls (TempFiles.h), the platform's own:
// Makes name anew, open for reading and writing with mode where the system
// has modes; closed with errno set (EEXIST when the name is taken).
FileDescriptor CreateNewFile(const std::string& name, unsigned mode);
// Whether the name still refers to the file open at fd: a file that a
// cleaner removed before it could be locked is no longer the save's.
bool NameIsFile(const std::string& name, int fd);
// The names in the folder that prefix, a path up to its separator, names
// (the working folder when empty); none when it cannot be listed.
std::vector<std::string> NamesInFolder(const std::string& prefix);

} // namespace quorvale
