// The settings file's rewrite in place on POSIX: fallocate, ftruncate, fsync
// and the open file's locks.
#include "DiskKinds.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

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

} // namespace

short ConflictingLock(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 ? probe.l_type : static_cast<short>(F_UNLCK);
}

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

bool FlushFile(int fd) {
    return ::fsync(fd) == 0;
}

} // namespace quorvale
