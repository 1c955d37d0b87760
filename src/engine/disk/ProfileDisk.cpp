// The settings file on disk: bounded reads, atomic and in-place rewrites.
#include "ProfileDisk.h"

#include "DiskKinds.h"
#include "FileReplacement.h"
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
#include <thread>
#include <unistd.h>

namespace quorvale {

namespace {

[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& what, int err) {
    throw FileError(FileFailure::WriteFailed, err,
                    "Unable to write to " + path + ": " + what + ": " + std::strerror(err));
}

// How long a read waits for a rewrite in place of the same file to end. An
// honest rewrite holds its lock for one write and one truncation, far less
// than this; past it the file is read as it stands, so that a program that
// holds a lock for good cannot make every start of the game wait.
constexpr std::chrono::milliseconds ReadLockWait{100};
// How long a rewrite in place waits for another writer's lock, the only
// lock that may keep it back.
constexpr std::chrono::milliseconds RewriteLockWait{5000};
// How long a rewrite waits for readers' shared locks: they read for
// microseconds, and a reader that holds on cannot stop a writer.
constexpr std::chrono::milliseconds ReaderGrace{200};

// A regular file of at most MaxProfileFileBytes, read whole from the start
// of fd's open file.
std::string ReadProfileFrom(const OpenedFile& file, const std::string& path) {
    std::string bytes;
    ReadOpenedFile(file, MaxProfileFileBytes, path, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    return bytes;
}

std::string ReadProfileBytes(const std::string& path) {
    const OpenedFile file = OpenRegularFile(path, MaxProfileFileBytes);
    [[maybe_unused]] const int unlocked = LockWholeFile(file.fd.get(), F_RDLCK, ReadLockWait);
    return ReadProfileFrom(file, path);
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
                            ": cannot read the file to update it: " + e.what(),
                        e.Kind());
    }
}

namespace {

// Takes the room for newSize bytes before the first byte changes: a full
// disk, a quota or a file-size limit must fail here, while the old bytes
// are still untouched. The blocks are allocated without changing the
// length, so a kill meanwhile leaves the old file as it was; a file system
// that cannot do that gets no reservation rather than zero bytes after the
// old text.
void ReserveRoom(int fd, off_t newSize, const std::string& path) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(newSize) > limit.rlim_cur)
        ThrowWriteError(path, "not enough room for the file", EFBIG);
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0 && errno != EOPNOTSUPP)
        ThrowWriteError(path, "not enough room for the file", errno);
}

// The kind of lock that keeps fd's file from a write lock now: F_RDLCK,
// F_WRLCK, or F_UNLCK when none does any more.
short ConflictingLock(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 ? probe.l_type : static_cast<short>(F_UNLCK);
}

// Keeps another rewrite in place of the same file out from the write to the
// new length: two of them interleaved would leave a mix of both texts. A
// writer's lock is waited for within RewriteLockWait; readers' shared locks
// only for ReaderGrace, after which the rewrite goes on without a lock. True
// when the lock is held.
bool LockForRewrite(int fd, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    auto readersSince = start;
    for (;;) {
        const int err = LockWholeFile(fd, F_WRLCK, std::chrono::milliseconds(0));
        if (err == 0)
            return true;
        if (err != EAGAIN && err != EACCES)
            return false; // a file system without locks: rewritten as before locks
        const auto now = std::chrono::steady_clock::now();
        if (ConflictingLock(fd) != F_RDLCK)
            readersSince = now;
        else if (now - readersSince >= ReaderGrace)
            return false;
        if (now - start >= RewriteLockWait)
            ThrowWriteError(path, "another program holds the file", EAGAIN);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The open, regular file at path, for a rewrite in place.
FileDescriptor OpenForRewrite(const std::string& path) {
    // No O_TRUNC: if anything fails before the write the file is as it was.
    // O_NONBLOCK: a FIFO put in the file's place must not hold the game.
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen())
        ThrowWriteError(path, "cannot open the file", errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        ThrowWriteError(path, "cannot examine the file", errno);
    if (!S_ISREG(info.st_mode))
        throw FileError(FileFailure::NotRegular, 0,
                        "Unable to write to " + path + ": it is not a regular file",
                        KindOfMode(info.st_mode));
    return fd;
}

// The old text read under the rewrite's lock, the new one written over it.
void WriteOver(int fd, const std::string& path, const FileUpdate& update, bool readOld) {
    OpenedFile file{FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0)), 0};
    if (!file.fd.IsOpen() || ::lseek(fd, 0, SEEK_SET) != 0)
        ThrowWriteError(path, "cannot read the file", errno);
    const std::string text = update(readOld ? ReadProfileFrom(file, path) : std::string());
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        ThrowWriteError(path, "cannot examine the file", errno);
    const auto newSize = static_cast<off_t>(text.size());
    if (newSize > info.st_size)
        ReserveRoom(fd, newSize, path);
    if (::lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, text.data(), text.size()))
        ThrowWriteError(path, "cannot write the file", errno);
    // Only now: a shorter text is cut to its length after it is whole.
    if (newSize != info.st_size && ::ftruncate(fd, newSize) != 0)
        ThrowWriteError(path, "cannot set the file's length", errno);
}

void RewriteInPlace(const std::string& path, const FileUpdate& update, bool readOld) {
    FileDescriptor fd = OpenForRewrite(path);
    if (LockForRewrite(fd.get(), path)) {
        WriteOver(fd.get(), path, update, readOld);
        [[maybe_unused]] const int unlocked = LockWholeFile(fd.get(), F_UNLCK, {});
    } else {
        WriteOver(fd.get(), path, update, readOld);
    }
    if (::fsync(fd.get()) != 0)
        ThrowWriteError(path, "cannot flush the file", errno);
    if (!fd.Close())
        ThrowWriteError(path, "cannot close the file", errno);
}

// Replaces the file through a temporary file, or in place where the folder
// forbids new files but the file may be written.
void Replace(const std::string& path, const FileUpdate& update, bool readOld) {
    FileReplacement out(path);
    out.CheckTarget();
    try {
        out.OpenTemp();
    } catch (const FileError& e) {
        const int err = e.Errno();
        if (!out.Exists() || (err != EACCES && err != EPERM && err != EROFS))
            throw;
        RewriteInPlace(out.Target(), update, readOld);
        return;
    }
    const std::string text = update(readOld ? ReadFileForUpdate(out.Target()) : std::string());
    out.Write(text.data(), text.size());
    out.Commit();
}

} // namespace

void RewriteFileInPlace(const std::string& path, std::string_view contents) {
    RewriteInPlace(
        path, [contents](std::string) { return std::string(contents); }, false);
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    Replace(
        path, [contents](std::string) { return std::string(contents); }, false);
}

void UpdateFileAtomically(const std::string& path, const FileUpdate& update) {
    Replace(path, update, true);
}

} // namespace quorvale
