// Files that come from outside the program (the settings file, the pictures
// and sounds beside it): opened so that nothing but a regular file of a
// bounded size is ever read, and nothing blocks on the way.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvale {

// Why a file could not be read or written.
enum class FileFailure {
    Missing,      // no such file
    AccessDenied, // the permissions forbid it
    Folder,       // a folder carries the name
    NotRegular,   // a FIFO, a device, a socket
    TooLarge,     // beyond the bound the caller gave
    ReadFailed,   // any other failure to open or read
    WriteFailed,  // any failure to write, flush, rename
};

// The file layer's one error. what() is a plain ASCII/UTF-8 text for logs
// and message boxes; Failure() and Errno() let a caller word it its own way.
class FileError : public std::runtime_error {
  public:
    FileError(FileFailure failure, int error, const std::string& text)
        : std::runtime_error(text), failure_(failure), errno_(error) {}
    FileFailure Failure() const { return failure_; }
    int Errno() const { return errno_; }

  private:
    FileFailure failure_;
    int errno_;
};

// An open file descriptor, closed on every way out.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now so that a failing close can be reported; errno on false.
    bool Close();

  private:
    int fd_ = -1;
};

// An opened regular file and its size when it was opened.
struct OpenedFile {
    FileDescriptor fd;
    std::uint64_t size = 0;
};

// Opens path for reading. A FIFO, a device or a folder is refused without
// waiting for a writer and without reading a byte, and so is a regular file
// larger than maxBytes. Throws FileError.
OpenedFile OpenRegularFile(const std::string& path, std::uint64_t maxBytes);

// Reads up to size bytes of the opened file into buffer; the count read,
// less than size when the file shrank meanwhile. Throws FileError.
std::size_t ReadOpenedFile(const OpenedFile& file, char* buffer, std::size_t size,
                           const std::string& path);

// The whole of the regular file at path, at most maxBytes of it; never more
// memory than the file's size. Throws FileError.
std::string ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// Locks the whole of the open file fd for reading (F_RDLCK, shared) or for
// writing (F_WRLCK, alone), waiting at most `wait` while another holds it.
// The lock is the open file's own (an OFD lock): it conflicts with every
// other open of the file, in this process or any other, on this machine or
// through NFS on another, and it ends when the last descriptor of this open
// is closed, so a killed holder never leaves it behind. 0 on success, else
// the errno: EAGAIN (or EACCES) when another still holds it; EINVAL, ENOLCK
// or EOPNOTSUPP where the file system keeps no locks.
int LockWholeFile(int fd, short type, std::chrono::milliseconds wait);

// Writes all of data to fd; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

} // namespace quorvale
