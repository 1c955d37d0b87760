#include "TempFiles.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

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
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return folder + "." + base + "." + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + "-" + std::to_string(ticks % 1000000007ULL) +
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

void RemoveStaleTempFiles(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const long self = static_cast<long>(::getpid());
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const long pid = TempFileOwner(name, base);
        if (pid <= 0 || pid == self)
            continue;
        // A process that exists (or that we may not signal) may still be saving.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = (slash == std::string::npos ? "" : folder) + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

} // namespace quorvale
