// The one reader's loop and the one writer's, over a descriptor that the
// platform's file (OutsideFilePosix.cpp, OutsideFileWindows.cpp) opened.
#include "OutsideFile.h"

#include "DiskKinds.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace quorvale {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test, self-assignment would close the descriptor and then lose it.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Gives up the number before closing, so the destructor cannot close it a second time, even after
// a failure. An object that holds nothing reports success.
bool FileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

void ThrowReadError(FileFailure failure, int error, const std::string& path,
                    const std::string& what, FileKind kind) {
    std::string text = "Cannot read " + path + ": " + what;
    if (error != 0)
        text += std::string(": ") + std::strerror(error);
    throw FileError(failure, error, text, kind);
}

void ThrowOpenError(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        ThrowReadError(FileFailure::Missing, error, path, "the file does not exist");
    case EACCES:
    case EPERM:
        ThrowReadError(FileFailure::AccessDenied, error, path, "access is denied");
    default:
        ThrowReadError(FileFailure::ReadFailed, error, path, "cannot open the file");
    }
}

namespace {

// Room for the next read: the size the file gave, or a step for one that
// gives none (/proc), and one byte more to find a file beyond the bound.
std::size_t NextRoom(std::size_t done, std::uint64_t said, std::uint64_t maxBytes) {
    constexpr std::uint64_t Step = 64 * 1024;
    const std::uint64_t wanted = done < said ? said : std::max<std::uint64_t>(done * 2, Step);
    return static_cast<std::size_t>(std::min(wanted, maxBytes) + 1);
}

} // namespace

void ReadOpenedFile(const OpenedFile& file, std::uint64_t maxBytes, const std::string& path,
                    const ResizeBuffer& resize) {
    std::size_t done = 0;
    std::size_t room = NextRoom(0, file.size, maxBytes);
    char* buffer = resize(room);
    for (;;) {
        const ssize_t got = ::read(file.fd.get(), buffer + done, room - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) // EAGAIN too: a file that would make the game wait
            ThrowReadError(FileFailure::ReadFailed, errno, path, "cannot read the file");
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        if (done > maxBytes)
            ThrowReadError(FileFailure::TooLarge, 0, path, "the file is too large");
        if (done == room)
            buffer = resize(room = NextRoom(done, file.size, maxBytes));
    }
    resize(done);
}

void ReadRegularFile(const std::string& path, std::uint64_t maxBytes, const ResizeBuffer& resize) {
    ReadOpenedFile(OpenRegularFile(path, maxBytes), maxBytes, path, resize);
}

std::string ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
    std::string bytes;
    ReadRegularFile(path, maxBytes, [&bytes](std::size_t size) {
        bytes.resize(size);
        return bytes.data();
    });
    return bytes;
}

int LockWholeFile(int fd, short type, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int err = TryLockWholeFile(fd, type);
        if (err == 0)
            return 0;
        if (err != EAGAIN && err != EACCES && err != EINTR)
            return err;
        if (std::chrono::steady_clock::now() >= deadline)
            return err == EINTR ? EAGAIN : err;
        // A holder keeps it for one short rewrite: poll rather than block, so
        // that a program that never lets go cannot hold the game.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Continues after a partial write: if 4 of 10 bytes went out, the next call gets the
        // remaining 6.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace quorvale
