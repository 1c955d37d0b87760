// Leftovers of killed saves: which names are ours, and what a save removes.
#include "ProfileDisk.h"
#include "TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// A pid that certainly belongs to no process: a child that has ended and been reaped.
long DeadPid() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

class StaleTempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quorvale-stale.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    void Touch(const std::string& name) const { std::ofstream(folder_ / name) << "half a save"; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }
    fs::path folder_;
};

TEST_F(StaleTempFolder, SaveRemovesTheLeftoversOfDeadSavesOnly) {
    const std::string dead = std::to_string(DeadPid());
    const std::string alive = std::to_string(::getppid()); // the test runner's parent
    const std::string self = std::to_string(::getpid());
    const std::string stale1 = ".Quorvale.ini." + dead + "-0-12345.tmp";
    const std::string stale2 = ".Quorvale.ini." + dead + "-7-1.tmp";
    const std::set<std::string> kept = {
        "Quorvale.ini",
        ".Quorvale.ini." + alive + "-0-1.tmp", // a save still running elsewhere
        ".Quorvale.ini." + self + "-3-1.tmp",  // this process's own
        ".Other.ini." + dead + "-0-1.tmp",     // another file's leftover
        ".Quorvale.ini.tmp",                   // not of the pattern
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
    fs::create_symlink(folder_ / "picture.jpg", folder_ / (".Quorvale.ini." + dead + "-0-3.tmp"));

    WriteFileAtomically((folder_ / "Quorvale.ini").string(), "[General]\n");

    EXPECT_EQ(Names(), kept);
    EXPECT_TRUE(fs::exists(folder_ / "picture.jpg")) << "the link's target was touched";
}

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
