#include "OutsideFile.h"

#include "DiskKinds.h"
#include "Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quorvale {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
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

bool FileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

namespace {

[[noreturn]] void Throw(FileFailure failure, int error, const std::string& path,
                        const std::string& what, FileKind kind = FileKind::Unknown) {
    std::string text = "Cannot read " + path + ": " + what;
    if (error != 0)
        text += std::string(": ") + std::strerror(error);
    throw FileError(failure, error, text, kind);
}

[[noreturn]] void ThrowOpenError(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        Throw(FileFailure::Missing, error, path, "the file does not exist");
    case EACCES:
    case EPERM:
        Throw(FileFailure::AccessDenied, error, path, "access is denied");
    default:
        Throw(FileFailure::ReadFailed, error, path, "cannot open the file");
    }
}

} // namespace

FileKind KindOfMode(unsigned mode) {
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return FileIdentity{info.st_dev, info.st_ino, {}};
    if (errno != ENOENT || path.ends_with('/') || ::stat(FolderOf(path).c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, BaseOf(path)};
}

OpenedFile OpenRegularFile(const std::string& path, std::uint64_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer; O_NOCTTY: a terminal never becomes ours.
    OpenedFile file;
    file.fd = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.fd.IsOpen())
        ThrowOpenError(errno, path);
    struct stat info {};
    if (::fstat(file.fd.get(), &info) != 0)
        Throw(FileFailure::ReadFailed, errno, path, "cannot examine the file");
    if (S_ISDIR(info.st_mode))
        Throw(FileFailure::Folder, 0, path, "it is a folder, not a file", FileKind::Folder);
    if (!S_ISREG(info.st_mode))
        Throw(FileFailure::NotRegular, 0, path, "it is not a regular file",
              KindOfMode(info.st_mode));
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes)
        Throw(FileFailure::TooLarge, 0, path, "the file is too large");
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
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
            Throw(FileFailure::ReadFailed, errno, path, "cannot read the file");
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        if (done > maxBytes)
            Throw(FileFailure::TooLarge, 0, path, "the file is too large");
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
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET; // l_start 0 and l_len 0: the whole file, however it grows
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return 0;
        const int err = errno;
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
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace quorvale
