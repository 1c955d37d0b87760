/*
 * Opens, checks, reads, locks and writes files through raw descriptors, turning open and read
 * failures into FileError. Reading goes in two steps: the file is opened and its type and size are
 * checked on the descriptor, then its bytes are read up to a given count. Locking and writing
 * report failure by return value instead, leaving the wording to the caller.
 */
#include "OutsideFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

namespace {

[[noreturn]] void Throw(FileFailure failure, int error, const std::string& path,
                        const std::string& what) {
    std::string text = "Cannot read " + path + ": " + what;
    // Zero marks a refusal decided here, such as a folder, where no system error text applies.
    if (error != 0)
        text += std::string(": ") + std::strerror(error);
    throw FileError(failure, error, text);
}

// Both missing cases share one failure kind, but the errno is kept, so a caller can still tell
// ENOENT from ENOTDIR.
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

OpenedFile OpenRegularFile(const std::string& path, std::uint64_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer; O_NOCTTY: a terminal never becomes ours.
    OpenedFile file;
    file.fd = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.fd.IsOpen())
        ThrowOpenError(errno, path);
    struct stat info {};
    // Examines the open descriptor, not the path, so the checks hold for the very file that is
    // read later, even if the name is replaced meanwhile.
    if (::fstat(file.fd.get(), &info) != 0)
        Throw(FileFailure::ReadFailed, errno, path, "cannot examine the file");
    if (S_ISDIR(info.st_mode))
        Throw(FileFailure::Folder, 0, path, "it is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        Throw(FileFailure::NotRegular, 0, path, "it is not a regular file");
    // A file of exactly maxBytes is accepted.
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes)
        Throw(FileFailure::TooLarge, 0, path, "the file is too large");
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

// One read may return fewer bytes than asked, so it loops until size bytes or the end of the file.
std::size_t ReadOpenedFile(const OpenedFile& file, char* buffer, std::size_t size,
                           const std::string& path) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.fd.get(), buffer + done, size - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Throw(FileFailure::ReadFailed, errno, path, "cannot read the file");
        }
        if (got == 0) // the file shrank while it was read
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::string ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
    const OpenedFile file = OpenRegularFile(path, maxBytes);
    std::string bytes(static_cast<std::size_t>(file.size), '\0');
    // Cuts off the zero bytes left over if the file shrank; bytes appended after opening are not
    // read.
    bytes.resize(ReadOpenedFile(file, bytes.data(), bytes.size(), path));
    return bytes;
}

int LockWholeFile(int fd, short type, std::chrono::milliseconds wait) {
    // The zeroed l_pid matters too: OFD lock commands require it to be 0.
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
        // Checked after an attempt, so a wait of 0 still tries once. An interrupted last try is
        // reported as EAGAIN, as if the lock were held.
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
