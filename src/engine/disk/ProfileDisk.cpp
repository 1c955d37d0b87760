// The settings file on disk: bounded reads, atomic and in-place rewrites.
#include "ProfileDisk.h"

#include "OutsideFile.h"
#include "Paths.h"
#include "TempFiles.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& what, int err) {
    throw FileError(FileFailure::WriteFailed, err,
                    "Unable to write to " + path + ": " + what + ": " + std::strerror(err));
}

// What a symbolic link at path points at, or path itself.
std::string ResolveTarget(const std::string& path) {
    struct stat linkInfo {};
    if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// How long a save or a read waits for another game's rewrite in place of
// the same file: such a rewrite takes milliseconds, so only a program that
// holds the file for good waits this out.
constexpr std::chrono::milliseconds RewriteLockWait{5000};

// A regular file of at most MaxProfileFileBytes, read whole while no game
// rewrites it in place. Where the file system keeps no locks, or a lock
// cannot be had within the wait, it is read as it stands.
std::string ReadProfileBytes(const std::string& path) {
    const OpenedFile file = OpenRegularFile(path, MaxProfileFileBytes);
    [[maybe_unused]] const int unlocked = LockWholeFile(file.fd.get(), F_RDLCK, RewriteLockWait);
    struct stat info {};
    std::uint64_t size = file.size;
    if (::fstat(file.fd.get(), &info) == 0 && info.st_size >= 0 &&
        static_cast<std::uint64_t>(info.st_size) <= MaxProfileFileBytes)
        size = static_cast<std::uint64_t>(info.st_size); // as the rewrite left it
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(ReadOpenedFile(file, bytes.data(), bytes.size(), path));
    return bytes;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    try {
        return ReadProfileBytes(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string ReadFileForUpdate(const std::string& path) {
    try {
        return ReadProfileBytes(path);
    } catch (const FileError& e) {
        if (e.Failure() == FileFailure::Missing && e.Errno() == ENOENT)
            return {};
        throw FileError(e.Failure(), e.Errno(),
                        "Unable to write to " + path +
                            ": cannot read the file to update it: " + e.what());
    }
}

namespace {

// Takes the room for newSize bytes before the first byte changes: a full
// disk, a quota or a file-size limit must fail here, while the old bytes
// are still untouched. The blocks are allocated without changing the
// length, so a kill meanwhile leaves the old file as it was.
void ReserveRoom(int fd, off_t oldSize, off_t newSize, const std::string& path) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(newSize) > limit.rlim_cur)
        ThrowWriteError(path, "not enough room for the file", EFBIG);
    int err = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0 ? 0 : errno;
    if (err == EOPNOTSUPP) {
        // A file system that cannot allocate ahead: the length grows with
        // the room (zero bytes after the old text until the write).
        err = ::posix_fallocate(fd, 0, newSize);
        if (err != 0) {
            [[maybe_unused]] const int ignored = ::ftruncate(fd, oldSize);
        }
    }
    if (err != 0)
        ThrowWriteError(path, "not enough room for the file", err);
}

// Keeps another game's rewrite of the same file out from the write to the
// new length: two of them interleaved would leave a mix of both texts.
void LockForRewrite(int fd, const std::string& path) {
    const int err = LockWholeFile(fd, F_WRLCK, RewriteLockWait);
    if (err == EAGAIN || err == EACCES)
        ThrowWriteError(path, "another program holds the file", err);
    // Any other error: a file system without locks, rewritten as before.
}

} // namespace

void RewriteFileInPlace(const std::string& path, std::string_view contents) {
    // No O_TRUNC: if anything fails before the write the file is as it was.
    // O_NONBLOCK: a FIFO put in the file's place must not hold the game.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen())
        ThrowWriteError(path, "cannot open the file", errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        ThrowWriteError(path, "cannot examine the file", errno);
    if (!S_ISREG(info.st_mode))
        ThrowWriteError(path, "it is not a regular file", EINVAL);
    LockForRewrite(fd.get(), path);
    if (::fstat(fd.get(), &info) != 0) // the length another rewrite left
        ThrowWriteError(path, "cannot examine the file", errno);
    const auto oldSize = static_cast<off_t>(info.st_size);
    const auto newSize = static_cast<off_t>(contents.size());
    if (newSize > oldSize)
        ReserveRoom(fd.get(), oldSize, newSize, path);
    if (::lseek(fd.get(), 0, SEEK_SET) != 0)
        ThrowWriteError(path, "cannot write the file", errno);
    if (!WriteAll(fd.get(), contents.data(), contents.size()))
        ThrowWriteError(path, "cannot write the file", errno);
    if (newSize != oldSize && ::ftruncate(fd.get(), newSize) != 0)
        ThrowWriteError(path, "cannot set the file's length", errno);
    if (::fsync(fd.get()) != 0)
        ThrowWriteError(path, "cannot flush the file", errno);
    if (!fd.Close())
        ThrowWriteError(path, "cannot close the file", errno);
}

namespace {

// The target as it stands: nothing but a writable regular file is replaced,
// even where the folder would let a rename replace a read-only one.
bool CheckExistingTarget(const std::string& path, const std::string& target, struct stat& info) {
    if (::stat(target.c_str(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode))
        ThrowWriteError(path, "it is not a regular file", EINVAL);
    FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!probe.IsOpen())
        ThrowWriteError(path, "the file is not writable", errno);
    return true;
}

// Writes the temporary file and renames it over target. The temporary
// file's lock is held until the rename is done (by a second descriptor of
// the same open file, as the first is closed to learn of a failing close),
// so no cleanup takes the file of this save.
void ReplaceByRename(const std::string& path, const std::string& target, const struct stat* old,
                     FileDescriptor fd, const std::string& tempName, std::string_view contents) {
    const FileDescriptor lockHolder(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    const auto fail = [&](const std::string& what, int err) {
        fd.Close();
        ::unlink(tempName.c_str());
        ThrowWriteError(path, what, err);
    };
    if (old) {
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0)
            fail("cannot copy the file's permissions", errno);
        // Keeping the owner only works with the right to do so; it is not essential.
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd.get(), old->st_uid, old->st_gid);
        }
    }
    if (!WriteAll(fd.get(), contents.data(), contents.size()))
        fail("cannot write the temporary file", errno);
    if (::fsync(fd.get()) != 0)
        fail("cannot flush the temporary file", errno);
    if (!fd.Close())
        fail("cannot close the temporary file", errno);
    if (::rename(tempName.c_str(), target.c_str()) != 0)
        fail("cannot replace the file", errno);
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    if (path.empty())
        throw FileError(FileFailure::WriteFailed, ENOENT, "Unable to write: empty file name");

    // Replace what a symbolic link points at, not the link itself.
    const std::string target = ResolveTarget(path);
    struct stat info {};
    const bool exists = CheckExistingTarget(path, target, info);

    RemoveStaleTempFiles(target);
    std::string tempName;
    FileDescriptor fd = CreateLockedTempFile(target, tempName);
    if (!fd.IsOpen()) {
        const int err = errno;
        if ((err == EACCES || err == EPERM || err == EROFS) && exists) {
            RewriteFileInPlace(target, contents);
            return;
        }
        ThrowWriteError(path, "cannot create a file in " + FolderOf(target), err);
    }
    ReplaceByRename(path, target, exists ? &info : nullptr, std::move(fd), tempName, contents);
    // Make the rename itself durable; the data is already safe, so errors here are not fatal.
    FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.get());
}

} // namespace quorvale
