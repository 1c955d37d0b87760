// The one reader on POSIX: open without waiting, fstat before a byte is read;
// the open file's own locks.
#include "DiskKinds.h"
#include "OutsideFile.h"
#include "Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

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
        ThrowReadError(FileFailure::ReadFailed, errno, path, "cannot examine the file");
    if (S_ISDIR(info.st_mode))
        ThrowReadError(FileFailure::Folder, 0, path, "it is a folder, not a file",
                       FileKind::Folder);
    if (!S_ISREG(info.st_mode))
        ThrowReadError(FileFailure::NotRegular, 0, path, "it is not a regular file",
                       KindOfMode(info.st_mode));
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes)
        ThrowReadError(FileFailure::TooLarge, 0, path, "the file is too large");
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

int TryLockWholeFile(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET; // l_start 0 and l_len 0: the whole file, however it grows
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

} // namespace quorvale
