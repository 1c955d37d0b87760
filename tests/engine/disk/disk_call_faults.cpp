// The settings file's save when a system call fails or the process dies
// between two of them. This program defines rename, fsync, fallocate and
// ftruncate itself: the disk layer's calls land here, are passed on to the
// C library, and can be made to fail, to kill the process right after the
// call, or to note what was flushed.
#include "OutsideFile.h"
#include "ProfileDisk.h"
#include "Settings.h"

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What the calls below do besides their work; all off between tests.
struct Faults {
    int renameError = 0; // rename fails with this errno
    int fsyncError = 0;  // fsync fails with this errno
    bool killAfterFallocate = false;
    bool killAfterTruncate = false;
    bool noteFlushes = false;
};
Faults faults;

// A file's identity and its whole content when it was flushed.
struct Flush {
    dev_t device;
    ino_t inode;
    std::string content;
};
std::vector<Flush> flushes;

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void NoteFlush(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return;
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
    const ssize_t n = ::pread(fd, content.data(), content.size(), 0);
    content.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    flushes.push_back({info.st_dev, info.st_ino, content});
}

int Truncate(int fd, off_t length, const char* name) {
    const int result = Next<int (*)(int, off_t)>(name)(fd, length);
    if (faults.killAfterTruncate)
        ::raise(SIGKILL);
    return result;
}

int Allocate(int fd, int mode, off_t offset, off_t length, const char* name) {
    const int result = Next<int (*)(int, int, off_t, off_t)>(name)(fd, mode, offset, length);
    if (faults.killAfterFallocate)
        ::raise(SIGKILL);
    return result;
}

} // namespace

extern "C" {

int rename(const char* from, const char* to) {
    if (faults.renameError != 0) {
        errno = faults.renameError;
        return -1;
    }
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int fsync(int fd) {
    if (faults.fsyncError != 0) {
        errno = faults.fsyncError;
        return -1;
    }
    if (faults.noteFlushes)
        NoteFlush(fd);
    return Next<int (*)(int)>("fsync")(fd);
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    return Allocate(fd, mode, offset, length, "fallocate");
}
int fallocate64(int fd, int mode, off_t offset, off_t length) {
    return Allocate(fd, mode, offset, length, "fallocate64");
}
int ftruncate(int fd, off_t length) {
    return Truncate(fd, length, "ftruncate");
}
int ftruncate64(int fd, off_t length) {
    return Truncate(fd, length, "ftruncate64");
}
}

namespace quorvale {
namespace {

namespace fs = std::filesystem;

class DiskCallFaults : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qv-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        flushes.clear();
    }
    void TearDown() override {
        faults = Faults();
        fs::remove_all(dir_);
    }
    std::string Path() const { return (dir_ / "Quorvale.ini").string(); }
    void Put(const std::string& text) const {
        const int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
    }
    std::string Text() const { return ReadWholeFile(Path()).value_or("<none>"); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }
    fs::path dir_;
};

constexpr const char* OldText = "[General]\nMaxVal=10\n";

// The save of Options, as the OK button makes it, when the last step fails.
TEST_F(DiskCallFaults, AFailedRenameIsReportedAndLeavesTheOldFileAlone) {
    Put(OldText);
    for (const bool flushFails : {false, true}) {
        SCOPED_TRACE(flushFails ? "the flush fails" : "the rename fails");
        (flushFails ? faults.fsyncError : faults.renameError) = EIO;
        EXPECT_THROW(SaveOptions(Path(), OptionValues(), "."), SettingsWriteError);
        faults = Faults();
        EXPECT_EQ(Text(), OldText);
        EXPECT_EQ(Entries(), std::vector<std::string>{"Quorvale.ini"}) << "a temporary file stays";
    }
}

struct KillCase {
    const char* name;
    bool Faults::*kill;
    std::string after;    // the text the rewrite writes
    std::string expected; // the file once the rewrite is killed there
};

class KilledRewrite : public DiskCallFaults, public testing::WithParamInterface<KillCase> {};

// Killed in the middle of a rewrite in place, the file is the old text or
// the new one, never either with zero bytes after it.
TEST_P(KilledRewrite, LeavesOneWholeText) {
    const KillCase& c = GetParam();
    Put(OldText);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        faults.*c.kill = true;
        try {
            RewriteFileInPlace(Path(), c.after);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the rewrite did not reach the call";
    EXPECT_EQ(Text(), c.expected);
}

const std::string Longer = "[General]\nMaxVal=99\nUsePlus=0\n";
const std::string Shorter = "[General]\nK=1\n"; // shorter than the old text, longer than its header

INSTANTIATE_TEST_SUITE_P(
    InPlace, KilledRewrite,
    testing::Values(KillCase{"AfterTheRoomIsTaken", &Faults::killAfterFallocate, Longer, OldText},
                    KillCase{"AfterTheLengthIsSet", &Faults::killAfterTruncate, Shorter, Shorter},
                    KillCase{"AfterALongerLengthIsSet", &Faults::killAfterTruncate, Longer + ";",
                             Longer + ";"}),
    [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// Reported as saved, the new text has reached the disk: the file was
// flushed holding it.
TEST_F(DiskCallFaults, ASaveIsFlushedBeforeItReturns) {
    using Write = void (*)(const std::string&, std::string_view);
    for (const Write write : {Write(&RewriteFileInPlace), Write(&WriteFileAtomically)}) {
        Put(OldText);
        flushes.clear();
        faults.noteFlushes = true;
        write(Path(), "[General]\nMaxVal=42\n");
        faults = Faults();
        struct stat info {};
        ASSERT_EQ(::stat(Path().c_str(), &info), 0);
        bool flushed = false;
        for (const Flush& f : flushes)
            flushed = flushed || (f.device == info.st_dev && f.inode == info.st_ino &&
                                  f.content == "[General]\nMaxVal=42\n");
        EXPECT_TRUE(flushed) << (write == Write(&RewriteFileInPlace) ? "in place" : "atomically");
    }
}

} // namespace
} // namespace quorvale
