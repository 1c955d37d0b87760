#include "TempFiles.h"

#include "Paths.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

// The clock part of a name is the tick count modulo this prime: below 2^31,
// so it always reads back through Digits (a 32-bit long), and a prime, so
// the remainders of a steady clock's ticks do not fall into a few classes.
// Only uniqueness beyond pid and counter matters (a pid reused after a
// restart, or in another PID namespace sharing the folder).
constexpr unsigned long long TicksModulus = 1'000'000'007ULL;

// Two saves never wait on each other's temporary files: a lock that cannot
// be had at once belongs to a live save.
constexpr std::chrono::milliseconds NoWait{0};

// Reads a run of decimal digits at pos; false when there is none or it overflows.
bool Digits(const std::string& text, std::size_t& pos, long& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value > (2147483647L - (text[pos] - '0')) / 10)
            return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

bool Expect(const std::string& text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

std::string TempFileNameFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = FolderPrefix(target);
    const std::string base = BaseOf(target);
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return folder + "." + base + "." + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + "-" + std::to_string(ticks % TicksModulus) +
           ".tmp";
}

long TempFileOwner(const std::string& name, const std::string& base) {
    const std::string head = "." + base + ".";
    const std::string tail = ".tmp";
    if (base.empty() || name.size() <= head.size() + tail.size() || name.rfind(head, 0) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
    std::size_t pos = 0;
    long pid = 0;
    long unused = 0;
    if (!Digits(middle, pos, pid) || !Expect(middle, pos, '-') || !Digits(middle, pos, unused) ||
        !Expect(middle, pos, '-') || !Digits(middle, pos, unused) || pos != middle.size())
        return 0;
    return pid;
}

namespace {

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

bool HoldAsLiveWriter(int fd) {
    const int err = LockWholeFile(fd, F_WRLCK, NoWait);
    return err == 0 || (err != EAGAIN && err != EACCES);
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

FileDescriptor CreateLockedTempFile(const std::string& target, std::string& tempName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = TempFileNameFor(target);
        // 0666 lets the umask decide for a new file; an existing one's bits are copied later.
        FileDescriptor fd = CreateLiveWriterFile(tempName, 0666);
        if (fd.IsOpen() || errno != EEXIST)
            return fd;
    }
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
