// Tests of the settings file on disk: whole-file reading, atomic
// replacement and rewriting in place.
#include "EngineTestSupport.h"
#include "OutsideFile.h"
#include "ProfileDisk.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quorvale {
namespace {

class ProfileFileOnDisk : public testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::MakeTempFolder("qv-profile-"); }
    void TearDown() override {
        if (dir_.empty())
            return;
#ifndef _WIN32
        ::chmod(dir_.c_str(), 0700);
#endif
        std::filesystem::remove_all(dir_);
    }
    std::string Path(const std::string& name) const {
        return dir_ + "/" + name;
    }
#ifdef _WIN32
    static void Put(const std::string& path, std::string_view text) {
        ASSERT_TRUE(testing_support::PutFile(path, text));
    }
#else
    static void Put(const std::string& path, std::string_view text, mode_t mode = 0644) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
#endif
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
#ifndef _WIN32
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    }

    // Runs action where folder permissions bind: directly for an ordinary
    // user; as root (who ignores them) in a child process that has dropped
    // to an unprivileged user owning the folder. Returns action's result, or
    // nullopt when that cannot be arranged.
    std::optional<int> RunWherePermissionsBind(const std::function<int()>& action) {
        if (::geteuid() != 0)
            return action();
        constexpr uid_t nobody = 65534;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
            if (::chown(e.path().c_str(), nobody, nobody) != 0)
                return std::nullopt;
        if (::chown(dir_.c_str(), nobody, nobody) != 0)
            return std::nullopt;
        const pid_t pid = ::fork();
        if (pid < 0)
            return std::nullopt;
        if (pid == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(100);
            ::_exit(action());
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 100)
            return std::nullopt;
        return WEXITSTATUS(status);
    }

#endif

    std::string dir_;
};

#ifndef _WIN32
// Result codes of a write run by RunWherePermissionsBind.
constexpr int Written = 0;
constexpr int Refused = 1;
constexpr int OtherFailure = 2;

int TryWrite(const std::string& path, std::string_view text) {
    try {
        WriteFileAtomically(path, text);
        return Written;
    } catch (const FileError&) {
        return Refused;
    } catch (...) {
        return OtherFailure;
    }
}

// TryWrite of text to path, once the folder has been made read-only.
std::function<int()> WriteInReadOnlyFolder(const std::string& folder, const std::string& path,
                                           std::string text) {
    return [=] {
        if (::chmod(folder.c_str(), 0555) != 0)
            return OtherFailure;
        return TryWrite(path, text);
    };
}

#endif

TEST_F(ProfileFileOnDisk, ReadsEveryByte) {
    const std::string text = std::string("[General]\r\nK=1\n\0x\xFF", 18);
    Put(Path("a.ini"), text);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), text);
    EXPECT_EQ(ReadFileForUpdate(Path("a.ini")), text);
}

TEST_F(ProfileFileOnDisk, MissingOrUnreadableFileReadsAsNothing) {
    EXPECT_EQ(ReadWholeFile(Path("missing.ini")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir_), std::nullopt); // a folder cannot be read as a file
    EXPECT_EQ(ReadFileForUpdate(Path("missing.ini")), "");
    // An existing file that cannot be read must not be taken as empty when
    // it is about to be rewritten.
    EXPECT_THROW(ReadFileForUpdate(dir_), FileError);
}

TEST_F(ProfileFileOnDisk, WriteCreatesNewFile) {
#ifdef _WIN32
    WriteFileAtomically(Path("new.ini"), "[General]\nK=1\n");
#else
    const mode_t saved = ::umask(022);
    WriteFileAtomically(Path("new.ini"), "[General]\nK=1\n");
    ::umask(saved);
    EXPECT_EQ(Mode(Path("new.ini")), 0644u);
#endif
    EXPECT_EQ(ReadWholeFile(Path("new.ini")), "[General]\nK=1\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.ini"});
}

TEST_F(ProfileFileOnDisk, WriteReplacesWholeFileAndLeavesNoTempFiles) {
    Put(Path("a.ini"), std::string(10000, 'x'));
    Put(Path("other.txt"), "other");
    WriteFileAtomically(Path("a.ini"), "short");
    WriteFileAtomically(Path("a.ini"), "");
    WriteFileAtomically(Path("a.ini"), "final\n");
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "final\n");
    EXPECT_EQ(ReadWholeFile(Path("other.txt")), "other");
    EXPECT_EQ((Entries()), (std::vector<std::string>{"a.ini", "other.txt"}));
}

#ifndef _WIN32
// The new content arrives as a new file renamed into place: a reader that
// opened the old file still sees it whole.
TEST_F(ProfileFileOnDisk, WriteDoesNotTouchTheOldFile) {
    Put(Path("a.ini"), "old content\n");
    const int reader = ::open(Path("a.ini").c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    WriteFileAtomically(Path("a.ini"), "new\n");
    char buffer[64] = {};
    const ssize_t n = ::pread(reader, buffer, sizeof buffer, 0);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "old content\n");
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "new\n");
}

TEST_F(ProfileFileOnDisk, WriteKeepsPermissions) {
    Put(Path("a.ini"), "x", 0640);
    WriteFileAtomically(Path("a.ini"), "y");
    EXPECT_EQ(Mode(Path("a.ini")), 0640u);
    Put(Path("b.ini"), "x", 0600);
    WriteFileAtomically(Path("b.ini"), "y");
    EXPECT_EQ(Mode(Path("b.ini")), 0600u);
}

#endif

TEST_F(ProfileFileOnDisk, WriteFollowsSymbolicLink) {
    Put(Path("real.ini"), "old");
    std::error_code error;
    std::filesystem::create_symlink("real.ini", Path("link.ini"), error);
    if (error)
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    WriteFileAtomically(Path("link.ini"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.ini")));
    EXPECT_EQ(ReadWholeFile(Path("real.ini")), "new");
    EXPECT_EQ((Entries()), (std::vector<std::string>{"link.ini", "real.ini"}));
}

TEST_F(ProfileFileOnDisk, WriteIntoMissingFolderFails) {
    try {
        WriteFileAtomically(Path("nowhere/a.ini"), "x");
        FAIL() << "no error raised";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(Path("nowhere/a.ini")), std::string::npos)
            << "the message names the file: " << e.what();
    }
}

#ifndef _WIN32
TEST_F(ProfileFileOnDisk, ReadOnlyFolderWritesWritableFileInPlace) {
    Put(Path("a.ini"), "old old old\n", 0644);
    const auto result =
        RunWherePermissionsBind(WriteInReadOnlyFolder(dir_, Path("a.ini"), "new\n"));
    if (!result)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(*result, Written);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "new\n");
    EXPECT_EQ(Mode(Path("a.ini")), 0644u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"});
}

TEST_F(ProfileFileOnDisk, ReadOnlyFileInReadOnlyFolderFailsUnchanged) {
    Put(Path("a.ini"), "old\n", 0444);
    const auto result =
        RunWherePermissionsBind(WriteInReadOnlyFolder(dir_, Path("a.ini"), "new\n"));
    if (!result)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(*result, Refused);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "old\n");
}

TEST_F(ProfileFileOnDisk, ReadOnlyFileInWritableFolderFailsUnchanged) {
    Put(Path("a.ini"), "old\n", 0444);
    const auto result =
        RunWherePermissionsBind([this] { return TryWrite(Path("a.ini"), "new\n"); });
    if (!result)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(*result, Refused);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "old\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"});
}

TEST_F(ProfileFileOnDisk, ReadOnlyFolderCannotCreateFile) {
    const auto result =
        RunWherePermissionsBind(WriteInReadOnlyFolder(dir_, Path("a.ini"), "new\n"));
    if (!result)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(*result, Refused);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), std::nullopt);
}

// A disk that holds only `room` bytes of the file: the file-size limit makes
// writes (and allocations) beyond it fail, as a full disk or a quota does.
void LimitFileSize(rlim_t room) {
    std::signal(SIGXFSZ, SIG_IGN); // a plain error, not the end of the process
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

struct InPlaceCase {
    const char* name;
    std::string before;
    std::string after;
    rlim_t room; // bytes the disk holds for the file
    bool written;
};

class InPlaceRewrite : public ProfileFileOnDisk, public testing::WithParamInterface<InPlaceCase> {};

// Rewritten in place, the file is either the new text or the old one, byte
// for byte: never the new text cut where the disk ran out.
TEST_P(InPlaceRewrite, IsWholeOrUntouched) {
    const InPlaceCase& c = GetParam();
    Put(Path("a.ini"), c.before);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        LimitFileSize(c.room);
        try {
            RewriteFileInPlace(Path("a.ini"), c.after);
            ::_exit(Written);
        } catch (const FileError&) {
            ::_exit(Refused);
        } catch (...) {
            ::_exit(OtherFailure);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.written ? Written : Refused);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), c.written ? c.after : c.before);
}

INSTANTIATE_TEST_SUITE_P(
    FullDisk, InPlaceRewrite,
    testing::Values(InPlaceCase{"LongerThanTheRoom", "[General]\nMaxVal=10\n",
                                "[General]\nMaxVal=100\n", 20, false},
                    InPlaceCase{"MuchLongerThanTheRoom", "[General]\nMaxVal=10\n",
                                "[General]\nMaxVal=99\n" + std::string(100000, ';') + "\n", 8192,
                                false},
                    InPlaceCase{"LongerWithinTheRoom", "[General]\nMaxVal=10\n",
                                "[General]\nMaxVal=100\n", 21, true},
                    InPlaceCase{"SameLengthOnAFullDisk", "[General]\nMaxVal=10\n",
                                "[General]\nMaxVal=42\n", 20, true},
                    InPlaceCase{"ShorterOnAFullDisk", "[General]\nMaxVal=10\n",
                                "[General]\nMaxVal=9\n", 20, true}),
    [](const testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.name); });

// The same through the whole save, where a folder that forbids new files
// leaves only the in-place way.
TEST_F(ProfileFileOnDisk, ReadOnlyFolderOnAFullDiskKeepsTheOldFile) {
    const std::string before = "[General]\nMaxVal=99\n";
    Put(Path("a.ini"), before, 0644);
    const auto result = RunWherePermissionsBind([this, &before] {
        if (::chmod(dir_.c_str(), 0555) != 0)
            return OtherFailure;
        LimitFileSize(before.size());
        return TryWrite(Path("a.ini"), "[General]\nMaxVal=12\nMinVal=1\n");
    });
    if (!result)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(*result, Refused);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"});
}

TEST_F(ProfileFileOnDisk, NothingButARegularFileIsReadOrRewritten) {
    ASSERT_EQ(::mkfifo(Path("fifo.ini").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", Path("zero.ini").c_str()), 0);
    for (const std::string name : {"fifo.ini", "zero.ini"}) {
        SCOPED_TRACE(name);
        // Opening a FIFO nobody writes to, or reading /dev/zero, never ends.
        EXPECT_EQ(ReadWholeFile(Path(name)), std::nullopt);
        EXPECT_THROW(ReadFileForUpdate(Path(name)), FileError);
        EXPECT_THROW(WriteFileAtomically(Path(name), "x"), FileError);
        EXPECT_THROW(RewriteFileInPlace(Path(name), "x"), FileError);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(Path("fifo.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(Path("zero.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

#endif

TEST_F(ProfileFileOnDisk, AFileBeyondTheBoundIsNeitherReadNorRewritten) {
    const std::string text = "[General]\nMaxVal=42\n";
    for (const std::uint64_t size : {MaxProfileFileBytes + 1, std::uint64_t(8) << 30}) {
        SCOPED_TRACE(size);
        Put(Path("big.ini"), text);
        // Sparse: no disk is spent on it, but a reader would take it whole.
        std::filesystem::resize_file(Path("big.ini"), size);
        EXPECT_EQ(ReadWholeFile(Path("big.ini")), std::nullopt);
        EXPECT_THROW(ReadFileForUpdate(Path("big.ini")), FileError);
        EXPECT_EQ(std::filesystem::file_size(Path("big.ini")), size);
    }
    // At the bound it still reads.
    std::filesystem::resize_file(Path("big.ini"), MaxProfileFileBytes);
    const auto whole = ReadWholeFile(Path("big.ini"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), MaxProfileFileBytes);
    EXPECT_TRUE(whole->starts_with(text));
}

// ---- Locks held by other programs ----

// A second open of the file holding a lock, as another program would.
FileDescriptor HoldLock(const std::string& path, short type) {
    FileDescriptor fd(::open(path.c_str(), type == F_RDLCK ? O_RDONLY : O_RDWR));
    EXPECT_TRUE(fd.IsOpen());
    EXPECT_EQ(LockWholeFile(fd.get(), type, std::chrono::milliseconds(0)), 0);
    return fd;
}

TEST_F(ProfileFileOnDisk, AReadersSharedLockCannotStopARewriteInPlace) {
    Put(Path("a.ini"), "[General]\nMaxVal=10\n");
    const FileDescriptor reader = HoldLock(Path("a.ini"), F_RDLCK);
    EXPECT_NO_THROW(RewriteFileInPlace(Path("a.ini"), "[General]\nMaxVal=42\n"));
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "[General]\nMaxVal=42\n");
}

TEST_F(ProfileFileOnDisk, AnotherWritersLockKeepsARewriteInPlaceOut) {
    Put(Path("a.ini"), "[General]\nMaxVal=10\n");
    const FileDescriptor writer = HoldLock(Path("a.ini"), F_WRLCK);
    try {
        RewriteFileInPlace(Path("a.ini"), "[General]\nMaxVal=42\n");
        ADD_FAILURE() << "rewritten under another writer's lock";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Errno(), EAGAIN) << e.what();
    }
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "[General]\nMaxVal=10\n");
}

// A start of the game reads the settings while another program holds the
// write lock for good: it reads the file as it stands, without waiting out
// a rewrite's bound (seconds) for it.
TEST_F(ProfileFileOnDisk, AHeldWriteLockDoesNotHoldUpARead) {
    Put(Path("a.ini"), "[General]\nMaxVal=10\n");
    const FileDescriptor writer = HoldLock(Path("a.ini"), F_WRLCK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "[General]\nMaxVal=10\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

#ifndef _WIN32
// ---- The one reader ----

// A size taken from the file's own word would read nothing of a file that
// says it is empty, and everything of one that never ends.
TEST(OutsideFileReader, ReadsFromTheDescriptorUpToTheBoundPlusOne) {
    struct stat info {};
    ASSERT_EQ(::stat("/proc/self/status", &info), 0);
    ASSERT_EQ(info.st_size, 0) << "the kernel gives /proc files a size after all";
    EXPECT_NE(ReadRegularFile("/proc/self/status", 1 << 20).find("Name:"), std::string::npos);
    try {
        ReadRegularFile("/proc/self/maps", 16);
        ADD_FAILURE() << "a file beyond the bound was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Failure(), FileFailure::TooLarge);
    }
    std::size_t largest = 0;
    EXPECT_THROW(ReadRegularFile("/proc/self/maps", 100,
                                 [&largest](std::size_t size) -> char* {
                                     static std::string buffer;
                                     largest = std::max(largest, size);
                                     buffer.resize(size);
                                     return buffer.data();
                                 }),
                 FileError);
    EXPECT_LE(largest, 101u) << "more room taken than the bound and one byte";
}

#endif

} // namespace
} // namespace quorvale

namespace quorvale {
namespace {

#ifndef _WIN32
// ---- Two games saving at once ----

// Two saves of different lengths at the same moment, each many times over,
// while a third game reads: every read and the end state are one whole text,
// never the short text over the tail of the long one or fragments of both.
struct ConcurrentCase {
    const char* name;
    void (*write)(const std::string& path, std::string_view text);
};

class ConcurrentWriters : public ProfileFileOnDisk,
                          public testing::WithParamInterface<ConcurrentCase> {};

TEST_P(ConcurrentWriters, LeaveOneWholeText) {
    const std::string path = Path("Quorvale.ini");
    const std::string shortText = "[General]\nMaxVal=5\n";
    const std::string longText =
        "[General]\nUsePlus=1\nUseMinus=1\nUseTimes=1\nUseDivide=1\nProblemsPerSet=10\n"
        "RewardLevel=0.75\nMaxVal=99\n" +
        std::string(300, ';') + "\n";
    Put(path, longText);
    constexpr int Saves = 400;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<pid_t> writers;
    for (const std::string* text : {&shortText, &longText}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            char go = 0;
            ::close(ready[1]);
            if (::read(ready[0], &go, 1) != 0) // both start when the pipe closes
                ::_exit(OtherFailure);
            try {
                for (int i = 0; i < Saves; ++i)
                    GetParam().write(path, *text);
            } catch (...) {
                ::_exit(Refused);
            }
            ::_exit(Written);
        }
        writers.push_back(pid);
    }
    ::close(ready[0]);
    ::close(ready[1]);
    int mixed = 0;
    int reads = 0;
    for (int running = static_cast<int>(writers.size()); running > 0;) {
        const auto text = ReadWholeFile(path);
        ++reads;
        if (text != shortText && text != longText)
            ++mixed;
        int status = 0;
        while (running > 0 && ::waitpid(-1, &status, WNOHANG) > 0) {
            --running;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == Written) << "a save failed";
        }
    }
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    const auto last = ReadWholeFile(path);
    EXPECT_TRUE(last == shortText || last == longText) << *last;
    EXPECT_EQ(Entries(), std::vector<std::string>{"Quorvale.ini"});
}

INSTANTIATE_TEST_SUITE_P(Saves, ConcurrentWriters,
                         testing::Values(ConcurrentCase{"InPlace", &RewriteFileInPlace},
                                         ConcurrentCase{"Atomic", &WriteFileAtomically}),
                         [](const testing::TestParamInfo<ConcurrentCase>& info) {
                             return std::string(info.param.name);
                         });

#endif

} // namespace
} // namespace quorvale
