// Settings files a hostile or careless user might leave: the game starts
// with what it can read (the defaults where it can read nothing), never
// waits, never takes memory beyond a few times the file's size, and a save
// either writes the whole file or leaves it exactly as it was.
#include "EngineTestSupport.h"
#include "OutsideFile.h"
#include "ProfileDisk.h"
#include "Settings.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quorvale {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t MiB = std::uint64_t(1) << 20;

class HostileSettings : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing_support::MakeTempFolder("qv-hostile-");
        path_ = dir_ + "/" + std::string(SettingsFileName);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string dir_, path_;
};

void Put(const std::string& path, std::string_view text) {
    ASSERT_TRUE(testing_support::PutFile(path, text));
}

// Blank lines before the section: the shape that made the old reader slow.
std::string Padded(std::uint64_t size, std::string_view tail) {
    std::string text(size - tail.size(), '\n');
    return text.append(tail);
}

// The last n bytes of the file at path.
std::string Tail(const std::string& path, std::size_t n) {
    std::string bytes(n, '\0');
    std::ifstream in(path, std::ios::binary);
    in.seekg(-static_cast<std::streamoff>(n), std::ios::end);
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

OptionValues Chosen() {
    OptionValues o;
    o["UseTimes"] = false;
    o["ProblemsPerSet"] = 7;
    o["RewardLevel"] = 50;
    o["MaxVal"] = 55;
    return o;
}

enum class Save { Writes, Refused };

struct HostileCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    int32_t loadedMaxVal; // 99 is the default
    Save save;
    // What must hold of the path after the save (which either wrote the
    // chosen options or was refused).
    std::function<void(const std::string& path)> after;
};

class HostileFileTable : public HostileSettings, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFileTable, LoadsWhatItCanAndSavesWholeOrNotAtAll) {
    const HostileCase& c = GetParam();
    c.make(path_);
    EXPECT_EQ(LoadSettingsFile(path_, ".").MaxVal, c.loadedMaxVal);
    if (c.save == Save::Writes) {
        SaveOptions(path_, Chosen(), ".");
        const Settings s = LoadSettingsFile(path_, ".");
        EXPECT_EQ(s.MaxVal, 55);
        EXPECT_EQ(s.ProblemsPerSet, 7);
        EXPECT_FALSE(s.OpsAllowed.Contains('*'));
    } else {
        EXPECT_THROW(SaveOptions(path_, Chosen(), "."), SettingsWriteError);
    }
    c.after(path_);
    // No temporary file stays behind either way.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFileTable,
    testing::Values(HostileCase{"Folder",
                                [](const std::string& p) { ASSERT_TRUE(fs::create_directory(p)); },
                                99, Save::Refused,
                                [](const std::string& p) { EXPECT_TRUE(fs::is_directory(p)); }},
                    HostileCase{"Sparse8GiB",
                                [](const std::string& p) {
                                    Put(p, "[General]\nMaxVal=42\n");
                                    fs::resize_file(p, std::uintmax_t(8) << 30);
                                },
                                99, Save::Refused,
                                [](const std::string& p) {
                                    EXPECT_EQ(fs::file_size(p), std::uintmax_t(8) << 30);
                                }},
                    HostileCase{"JustBeyondTheBound",
                                [](const std::string& p) {
                                    Put(p,
                                        Padded(MaxProfileFileBytes + 1, "[General]\nMaxVal=42\n"));
                                },
                                99, Save::Refused,
                                [](const std::string& p) {
                                    EXPECT_EQ(fs::file_size(p), MaxProfileFileBytes + 1);
                                    EXPECT_EQ(Tail(p, 20), "[General]\nMaxVal=42\n");
                                }},
                    HostileCase{"FiftyMiBOfBlankLinesBeforeTheSection",
                                [](const std::string& p) {
                                    Put(p, Padded(50 * MiB, "[General]\nMaxVal=42\n"));
                                },
                                42, Save::Writes,
                                [](const std::string& p) {
                                    // Every blank line is kept.
                                    const auto text = ReadWholeFile(p);
                                    ASSERT_TRUE(text);
                                    EXPECT_EQ(text->find_first_not_of('\n'), 50 * MiB - 20);
                                }}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

#ifndef _WIN32
// What only POSIX has under a file's name: a FIFO and a link to a device.
INSTANTIATE_TEST_SUITE_P(
    PosixCases, HostileFileTable,
    testing::Values(
        HostileCase{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    99, Save::Refused, [](const std::string& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
        HostileCase{"LinkToDevZero",
                    [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
                    99, Save::Refused,
                    [](const std::string& p) {
                        EXPECT_TRUE(fs::is_symlink(p));
                        EXPECT_EQ(fs::read_symlink(p), "/dev/zero");
                    }}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Peak memory of the process, in bytes.
std::uint64_t PeakRss() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// Loading and saving a large file take a few times its size, not its size
// times its lines (the old reader kept a record per line for every key).
TEST_F(HostileSettings, MemoryStaysWithinAFewTimesTheFileSize) {
    const std::uint64_t size = 24 * MiB;
    Put(path_, Padded(size, "[General]\nMaxVal=42\n"));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A fresh process: its peak so far is the test program, not the file.
        const std::uint64_t before = PeakRss();
        const bool loaded = LoadSettingsFile(path_, ".").MaxVal == 42;
        SaveOptions(path_, Chosen(), ".");
        const std::uint64_t used = PeakRss() - before;
        // Old text, new text and some slack.
        ::_exit(!loaded ? 2 : used <= 4 * size ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: too much memory, 2: the file did not load";
}

#endif

} // namespace
} // namespace quorvale
