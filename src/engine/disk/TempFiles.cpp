// The temporary files' names, the live writer's lock and the tidying of
// leftovers, on every platform.
#include "TempFiles.h"

#include "DiskKinds.h"
#include "Paths.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <unistd.h>

namespace quorvale {

namespace {

// The clock part of a name is the tick count modulo this prime: below 2^31,
// so it always reads back through Digits (a 32-bit long), and a prime, so
// the remainders of a steady clock's ticks do not fall into a few classes.
// Only uniqueness beyond pid and counter matters (a pid reused after a
// restart, or in another PID namespace sharing the folder).
constexpr unsigned long long TicksModulus = 1'000'000'007ULL;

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

bool HoldAsLiveWriter(int fd) {
    const int err = LockWholeFile(fd, F_WRLCK, std::chrono::milliseconds(0));
    return err == 0 || (err != EAGAIN && err != EACCES);
}

FileDescriptor CreateLockedTempFile(const std::string& target, std::string& tempName) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        tempName = TempFileNameFor(target);
        // 0666 lets the umask decide for a new file; an existing one's bits are copied later.
        FileDescriptor fd = CreateLiveWriterFile(tempName, 0666);
        if (fd.IsOpen() || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return FileDescriptor();
}

FileDescriptor CreateLiveWriterFile(const std::string& name, unsigned mode) {
    FileDescriptor fd = CreateNewFile(name, mode);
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
    const std::string base = BaseOf(target);
    const long self = static_cast<long>(::getpid());
    for (const std::string& name : NamesInFolder(prefix)) {
        const long pid = TempFileOwner(name, base);
        if (pid > 0 && pid != self)
            RemoveIfUnlocked(prefix + name);
    }
}

} // namespace quorvale
