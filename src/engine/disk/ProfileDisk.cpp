// The settings file on disk: bounded reads, atomic and in-place rewrites.
// The calls the rewrite in place makes are the platform's
// (ProfileDiskPosix.cpp, ProfileDiskWindows.cpp).
#include "ProfileDisk.h"

#include "DiskKinds.h"
#include "FileReplacement.h"
#include "OutsideFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace quorvale {

void ThrowWriteError(const std::string& path, const std::string& what, int err) {
    throw FileError(FileFailure::WriteFailed, err,
                    "Unable to write to " + path + ": " + what + ": " + std::strerror(err));
}

namespace {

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

} // namespace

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

namespace {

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

void RewriteInPlace(const std::string& path, const FileUpdate& update, bool readOld) {
    FileDescriptor fd = OpenForRewrite(path);
    if (LockForRewrite(fd.get(), path)) {
        WriteOver(fd.get(), path, update, readOld);
        [[maybe_unused]] const int unlocked = LockWholeFile(fd.get(), F_UNLCK, {});
    } else {
        WriteOver(fd.get(), path, update, readOld);
    }
    if (!FlushFile(fd.get()))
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
