// Files that come from outside the program (the settings file, the pictures
// and sounds beside it, window.ini, the exports a class report reads): the
// one reader. A name is opened without waiting, checked on its descriptor to
// be a regular file before a byte is read, and read up to its bound plus one
// byte from that descriptor, so that a file that grows, lies about its size
// (/proc) or never ends (a device behind a link) costs at most the bound.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#ifdef _WIN32
// The kinds of lock LockWholeFile takes, by their POSIX names.
#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2
#else
#include <fcntl.h>
#endif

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

// What a name turned out to be, where that is the reason it was refused.
enum class FileKind { Unknown, Folder, Fifo, Device, Socket, Other };

// The file layer's one error. what() is a plain ASCII/UTF-8 text for logs
// and message boxes; Failure() and Errno() let a caller word it its own way.
class FileError : public std::runtime_error {
  public:
    FileError(FileFailure failure, int error, const std::string& text,
              FileKind kind = FileKind::Unknown)
        : std::runtime_error(text), failure_(failure), errno_(error), kind_(kind) {}
    FileFailure Failure() const { return failure_; }
    int Errno() const { return errno_; }
    FileKind Kind() const { return kind_; }

  private:
    FileFailure failure_;
    int errno_;
    FileKind kind_;
};

// Where a file is: its device and inode once links are followed. A name
// that does not exist yet is known by its folder's and its own last name,
// so that two names of one new file are the same too.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    std::string newName; // empty for an existing file
    bool operator==(const FileIdentity&) const = default;
};

// The identity of path; nullopt when neither it nor its folder can be found.
std::optional<FileIdentity> IdentityOf(const std::string& path);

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
// that says it is larger than maxBytes. Throws FileError.
OpenedFile OpenRegularFile(const std::string& path, std::uint64_t maxBytes);

// Makes the caller's buffer size bytes long and returns where they start.
using ResizeBuffer = std::function<char*(std::size_t size)>;

// Reads the opened file from where it stands to its end into the buffer
// (resized as it fills, and to the count read at the end), whatever size it
// said it had; more than maxBytes is TooLarge, found by reading one byte
// more. Throws FileError.
void ReadOpenedFile(const OpenedFile& file, std::uint64_t maxBytes, const std::string& path,
                    const ResizeBuffer& resize);

// The whole of the regular file at path, at most maxBytes of it, into the
// caller's buffer or as a string. Throws FileError.
void ReadRegularFile(const std::string& path, std::uint64_t maxBytes, const ResizeBuffer& resize);
std::string ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// Locks the whole of the open file fd for reading (F_RDLCK, shared) or for
// writing (F_WRLCK, alone), waiting at most `wait` while another holds it.
// The lock is the open file's own (an OFD lock): it conflicts with every
// other open of the file, in this process or any other, on this machine or
// through NFS on another, and it ends when the last descriptor of this open
// is closed, so a killed holder never leaves it behind. 0 on success, else
// the errno: EAGAIN (or EACCES) when another still holds it; EINVAL, ENOLCK
// or EOPNOTSUPP where the file system keeps no locks. On Windows the lock is
// LockFileEx's on one byte far beyond any file's end, which no read or
// write ever touches: it binds only those who ask for it, as on POSIX, and
// ends with the handle.
int LockWholeFile(int fd, short type, std::chrono::milliseconds wait);

// Writes all of data to fd; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size);

} // namespace quorvale
