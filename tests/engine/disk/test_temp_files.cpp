// Leftovers of killed saves: which names are ours, and what a save removes.
#include "EngineTestSupport.h"
#include "OutsideFile.h"
#include "ProfileDisk.h"
#include "TempFiles.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#endif

namespace quorvale {
namespace {

namespace fs = std::filesystem;

TEST(StaleTempFiles, RecognisesOnlyItsOwnPattern) {
    struct Case {
        const char* name;
        long owner;
    };
    const Case cases[] = {
        {".Quorvale.ini.4242-0-123456.tmp", 4242},
        {".Quorvale.ini.1-17-0.tmp", 1},
        {"Quorvale.ini.4242-0-1.tmp", 0},         // not hidden
        {".Quorvale.ini.tmp", 0},                 // no numbers
        {".Quorvale.ini.4242-0.tmp", 0},          // one number short
        {".Quorvale.ini.4242-0-1-2.tmp", 0},      // one too many
        {".Quorvale.ini.42x2-0-1.tmp", 0},        // not a number
        {".Quorvale.ini.-0-1.tmp", 0},            // empty pid
        {".Quorvale.ini.4242-0-1.tmp~", 0},       // another ending
        {".Quorvale.ini.4242-0-1.TMP", 0},        // case counts
        {".quorvale.ini.4242-0-1.tmp", 0},        // another file's
        {".Other.ini.4242-0-1.tmp", 0},           // another file's
        {".Quorvale.ini.bak.4242-0-1.tmp", 0},    // another file's
        {".Quorvale.ini.99999999999-0-1.tmp", 0}, // beyond any pid
        {"Quorvale.ini", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TempFileOwner(c.name, "Quorvale.ini"), c.owner) << c.name;
}

#ifdef _WIN32
// A pid that belongs to no process now.
long DeadPid() {
    for (DWORD pid = 4000000;; pid += 4) {
        const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
        if (!process)
            return static_cast<long>(pid);
        ::CloseHandle(process);
    }
}

// A pid of another process than this one.
long OtherPid() {
    return DeadPid() + 4;
}
#else
// A pid that certainly belongs to no process: a child that has ended and been reaped.
long DeadPid() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

long OtherPid() {
    return static_cast<long>(::getppid()); // the test runner's parent
}
#endif

class StaleTempFolder : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = testing_support::MakeTempFolder("quorvale-stale."); }
    void TearDown() override { fs::remove_all(folder_); }
    void Touch(const std::string& name) const { std::ofstream(folder_ / name) << "half a save"; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Opens the file and locks it as a live save does: as long as the
    // descriptor is open, some save somewhere is still writing it.
    FileDescriptor HoldAsLiveSave(const std::string& name) const {
        FileDescriptor fd(::open((folder_ / name).string().c_str(), O_RDWR));
        EXPECT_TRUE(fd.IsOpen()) << name;
        EXPECT_EQ(LockWholeFile(fd.get(), F_WRLCK, std::chrono::milliseconds(0)), 0) << name;
        return fd;
    }
    fs::path folder_;
};

TEST_F(StaleTempFolder, SaveRemovesTheLeftoversOfDeadSavesOnly) {
    const std::string dead = std::to_string(DeadPid());
    const std::string alive = std::to_string(OtherPid());
    const std::string self = std::to_string(::getpid());
    const std::string live = ".Quorvale.ini." + alive + "-0-1.tmp";
    const std::string stale1 = ".Quorvale.ini." + dead + "-0-12345.tmp";
    const std::string stale2 = ".Quorvale.ini." + dead + "-7-1.tmp";
    std::set<std::string> kept = {
        "Quorvale.ini",
        live,                                 // a save still running elsewhere
        ".Quorvale.ini." + self + "-3-1.tmp", // this process's own
        ".Other.ini." + dead + "-0-1.tmp",    // another file's leftover
        ".Quorvale.ini.tmp",                  // not of the pattern
        "picture.jpg",
        ".Quorvale.ini." + dead + "-0-2.tmp", // a folder, made below
        ".Quorvale.ini." + dead + "-0-3.tmp", // a symbolic link, made below
    };
    Touch("Quorvale.ini");
    Touch(stale1);
    Touch(stale2);
    for (const std::string& name : kept)
        if (name.find(dead + "-0-2") == std::string::npos &&
            name.find(dead + "-0-3") == std::string::npos && name != "Quorvale.ini")
            Touch(name);
    fs::create_directory(folder_ / (".Quorvale.ini." + dead + "-0-2.tmp"));
    std::error_code noLinks;
    fs::create_symlink(folder_ / "picture.jpg", folder_ / (".Quorvale.ini." + dead + "-0-3.tmp"),
                       noLinks);
    if (noLinks) // Wine makes none
        kept.erase(".Quorvale.ini." + dead + "-0-3.tmp");
    const FileDescriptor liveSave = HoldAsLiveSave(live);

    WriteFileAtomically((folder_ / "Quorvale.ini").string(), "[General]\n");

    EXPECT_EQ(Names(), kept);
    EXPECT_TRUE(fs::exists(folder_ / "picture.jpg")) << "the link's target was touched";
}

// The pid in a name tells nothing of a save in another PID namespace or on
// another machine sharing the folder (an NFS home): there it may name no
// process here, or an unrelated one. The save's lock tells; once the save
// is gone, so is its lock, and the leftover goes.
TEST_F(StaleTempFolder, ALockedFileIsALiveSaveWhateverItsPid) {
    const std::string elsewhere = ".Quorvale.ini." + std::to_string(DeadPid()) + "-0-9.tmp";
    const std::string unrelated = ".Quorvale.ini.1-0-9.tmp"; // pid 1 is alive here
    Touch(elsewhere);
    Touch(unrelated);
    {
        const FileDescriptor save1 = HoldAsLiveSave(elsewhere);
        const FileDescriptor save2 = HoldAsLiveSave(unrelated);
        RemoveStaleTempFiles((folder_ / "Quorvale.ini").string());
        EXPECT_EQ(Names(), (std::set<std::string>{elsewhere, unrelated}));
    }
    RemoveStaleTempFiles((folder_ / "Quorvale.ini").string());
    EXPECT_EQ(Names(), std::set<std::string>{});
}

#ifndef _WIN32
// Saves running side by side, each cleaning up before it writes, never take
// each other's temporary file: every one of them succeeds.
TEST_F(StaleTempFolder, SavesSideBySideNeverRemoveEachOthersFile) {
    const std::string target = (folder_ / "Quorvale.ini").string();
    constexpr int Writers = 4;
    constexpr int Saves = 150;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < Saves; ++i) {
                try {
                    WriteFileAtomically(target, "[General]\nMaxVal=" + std::to_string(w) + "\n");
                } catch (const std::exception&) {
                    ++failed;
                }
            }
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(Names(), std::set<std::string>{"Quorvale.ini"});
}

// A leftover of another user is never removed, though its save is long
// dead: it is not ours to remove, even where root could. Made by that user
// (nobody, through setpriv, as the package test plays), not by chown.
TEST_F(StaleTempFolder, AnotherUsersLeftoverStays) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file as another user needs root (setpriv)";
    const std::string theirs = ".Quorvale.ini." + std::to_string(DeadPid()) + "-0-4.tmp";
    const std::string mine = ".Quorvale.ini." + std::to_string(DeadPid()) + "-0-5.tmp";
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const std::string make = "setpriv --reuid=nobody --regid=nogroup --clear-groups "
                             "sh -c 'echo half a save > \"$0\"' " +
                             (folder_ / theirs).string();
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    struct stat info {};
    ASSERT_EQ(::lstat((folder_ / theirs).c_str(), &info), 0);
    ASSERT_NE(info.st_uid, ::geteuid()) << "setpriv made the file as root";
    Touch(mine);

    WriteFileAtomically((folder_ / "Quorvale.ini").string(), "[General]\n");

    EXPECT_EQ(Names(), (std::set<std::string>{"Quorvale.ini", theirs}));
}

#endif

TEST_F(StaleTempFolder, WorksOnARelativeTargetInTheCurrentFolder) {
    const std::string stale = ".Quorvale.ini." + std::to_string(DeadPid()) + "-0-1.tmp";
    Touch(stale);
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    RemoveStaleTempFiles("Quorvale.ini");
    fs::current_path(before);
    EXPECT_EQ(Names(), std::set<std::string>{});
}

TEST(StaleTempFiles, AMissingFolderIsNoError) {
    RemoveStaleTempFiles("/nonexistent-quorvale-folder/Quorvale.ini");
    EXPECT_THROW(WriteFileAtomically("/nonexistent-quorvale-folder/Quorvale.ini", "x"),
                 std::exception);
}

} // namespace
} // namespace quorvale
