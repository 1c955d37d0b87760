// A save's temporary files on POSIX: made exclusively, checked by lstat and
// fstat, listed with readdir.
#include "Paths.h"
#include "TempFiles.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

// Two saves never wait on each other's temporary files: a lock that cannot
// be had at once belongs to a live save.
constexpr std::chrono::milliseconds NoWait{0};

// Whether the name still refers to the file open at fd: a file that a
// cleaner removed before it could be locked is no longer the save's.
bool NameIsFile(const std::string& name, int fd) {
    struct stat byName {};
    struct stat byFd {};
    return ::lstat(name.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

} // namespace

void RemoveIfUnlocked(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return;
    FileDescriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd.IsOpen() || ::fstat(fd.get(), &opened) != 0 || opened.st_dev != info.st_dev ||
        opened.st_ino != info.st_ino || opened.st_uid != ::geteuid())
        return;
    // A shared lock is refused while a save holds its own.
    if (LockWholeFile(fd.get(), F_RDLCK, NoWait) != 0)
        return;
    ::unlink(path.c_str());
}

FileDescriptor CreateLiveWriterFile(const std::string& name, unsigned mode) {
    FileDescriptor fd(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!fd.IsOpen())
        return fd;
    if (HoldAsLiveWriter(fd.get()) && NameIsFile(name, fd.get()))
        return fd;
    // A cleaner took it in the moment before the lock: it removes it.
    errno = EEXIST;
    return FileDescriptor();
}

void RemoveStaleTempFiles(const std::string& target) {
    const std::string prefix = FolderPrefix(target);
    const std::string folder = prefix.empty() ? "." : prefix;
    const std::string base = BaseOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const long self = static_cast<long>(::getpid());
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const long pid = TempFileOwner(name, base);
        if (pid > 0 && pid != self)
            RemoveIfUnlocked(prefix + name);
    }
    ::closedir(dir);
}

} // namespace quorvale
