// A save's temporary files on POSIX: made exclusively, checked by lstat and
// fstat, listed with readdir.
#include "DiskKinds.h"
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

} // namespace

bool NameIsFile(const std::string& name, int fd) {
    struct stat byName {};
    struct stat byFd {};
    return ::lstat(name.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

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

FileDescriptor CreateNewFile(const std::string& name, unsigned mode) {
    return FileDescriptor(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
}

std::vector<std::string> NamesInFolder(const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(prefix.empty() ? "." : prefix.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

} // namespace quorvale
