// The disk layer's rules where Windows has its own ways: names of devices
// and pipes refused, names in any script, a replacement that a reader with
// the old file open never sees half done, and saves side by side.
#include "EngineTestSupport.h"
#include "FolderEntries.h"
#include "OutsideFile.h"
#include "ProfileDisk.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

class DiskOnWindows : public testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::MakeTempFolder("qv-windows-"); }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return dir_ + "\\" + name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : ListFolder(dir_))
            names.push_back(entry.Name);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir_;
};

// Every way in refuses the name, with the kind it is, before it is opened.
void ExpectRefused(const std::string& path, FileKind kind) {
    EXPECT_EQ(ReadWholeFile(path), std::nullopt);
    const auto refusedAs = [&](const std::function<void()>& action, const char* way) {
        try {
            action();
            ADD_FAILURE() << way << " took " << path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.Failure(), FileFailure::NotRegular) << way << ": " << e.what();
            EXPECT_EQ(e.Kind(), kind) << way << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(kind == FileKind::Fifo ? "pipe" : "device"),
                      std::string::npos)
                << "the reason is given: " << e.what();
        }
    };
    refusedAs([&] { ReadRegularFile(path, 1 << 20); }, "the reader");
    refusedAs([&] { ReadFileForUpdate(path); }, "the update's reader");
    refusedAs([&] { WriteFileAtomically(path, "[General]\r\n"); }, "the writer");
    refusedAs([&] { RewriteFileInPlace(path, "[General]\r\n"); }, "the rewrite in place");
}

TEST_F(DiskOnWindows, DeviceNamesAreRefusedWithOrWithoutAnExtension) {
    for (const std::string name : {"NUL", "nul.ini", "CON", "con.txt", "Aux.ini", "PRN", "COM1",
                                   "com9.ini", "LPT1", "lpt3.log", "NUL .ini", "CON:"}) {
        SCOPED_TRACE(name);
        ExpectRefused(name, FileKind::Device);
        ExpectRefused(Path(name), FileKind::Device);
    }
    ExpectRefused("\\\\.\\COM1", FileKind::Device);
    EXPECT_EQ(Entries(), std::vector<std::string>{}) << "nothing was made in the folder";
}

// Names that only look like a device's are ordinary files.
TEST_F(DiskOnWindows, NamesNearADevicesAreFiles) {
    for (const std::string name :
         {"COM10.ini", "LPT0.ini", "console.ini", "nuls.ini", "Quorvale.CON", "auxiliary"}) {
        SCOPED_TRACE(name);
        WriteFileAtomically(Path(name), "[General]\r\nMaxVal=5\r\n");
        EXPECT_EQ(ReadWholeFile(Path(name)), "[General]\r\nMaxVal=5\r\n");
        RewriteFileInPlace(Path(name), "[General]\r\nMaxVal=6\r\n");
        EXPECT_EQ(ReadWholeFile(Path(name)), "[General]\r\nMaxVal=6\r\n");
    }
    EXPECT_EQ(Entries().size(), 6u);
}

// A named pipe would hand the game another program's bytes, or wait for
// them: it is refused, and the pipe stays as its server made it.
TEST_F(DiskOnWindows, ANamedPipeIsRefused) {
    const std::string name =
        "\\\\.\\pipe\\quorvale-test-" + std::to_string(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeA(
        name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT, 4, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    ExpectRefused(name, FileKind::Fifo);
    ExpectRefused("//./pipe/quorvale-test-" + std::to_string(::GetCurrentProcessId()),
                  FileKind::Fifo);
    // No client came, not even one that left again: the server still listens.
    EXPECT_FALSE(::ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_PIPE_LISTENING)) << "a refusal connected to the pipe";
    ::CloseHandle(server);
}

// A user named Zoë, a school folder named 学校: the names go to the system
// as they are, and come back from it the same.
TEST_F(DiskOnWindows, NamesInAnyScriptAreKept) {
    const std::string folder = Path("\xE5\xAD\xA6\xE6\xA0\xA1"); // 学校
    const std::string file = folder + "\\Zo\xC3\xAB.ini";        // Zoë.ini
    ASSERT_TRUE(fs::create_directory(fs::u8path(folder)));
    WriteFileAtomically(file, "[General]\r\nMaxVal=12\r\n");
    EXPECT_TRUE(fs::exists(fs::u8path(file))) << "the file has its name on the disk";
    EXPECT_EQ(ReadWholeFile(file), "[General]\r\nMaxVal=12\r\n");
    RewriteFileInPlace(file, "[General]\r\nMaxVal=13\r\n");
    EXPECT_EQ(ReadWholeFile(file), "[General]\r\nMaxVal=13\r\n");
    const auto entries = ListFolder(folder);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "Zo\xC3\xAB.ini");
    EXPECT_EQ(entries[0].Kind, EntryKind::Regular);
    EXPECT_EQ(IdentityOf(file), IdentityOf(folder + "/Zo\xC3\xAB.ini"));
}

// The new text arrives as a new file moved into place, or not at all: a
// reader that has the old file open reads it whole either way. Where the
// system cannot replace a file that is open (Wine, Windows before POSIX
// renames), the save fails whole and goes through once the reader is done.
TEST_F(DiskOnWindows, AnOpenReaderKeepsTheOldFileWhole) {
    ASSERT_TRUE(testing_support::PutFile(Path("a.ini"), "old content\r\n"));
    const HANDLE reader = ::CreateFileW(fs::u8path(Path("a.ini")).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    bool replaced = true;
    try {
        WriteFileAtomically(Path("a.ini"), "new\r\n");
    } catch (const FileError& e) {
        replaced = false;
        EXPECT_EQ(e.Failure(), FileFailure::WriteFailed) << e.what();
        EXPECT_EQ(ReadWholeFile(Path("a.ini")), "old content\r\n");
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"}) << "a temporary file stayed";
    char buffer[64] = {};
    DWORD got = 0;
    ASSERT_TRUE(::ReadFile(reader, buffer, sizeof buffer, &got, nullptr));
    ::CloseHandle(reader);
    EXPECT_EQ(std::string(buffer, got), "old content\r\n");
    if (!replaced)
        WriteFileAtomically(Path("a.ini"), "new\r\n");
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "new\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"});
}

// A hidden settings file stays hidden once replaced.
TEST_F(DiskOnWindows, AReplacementKeepsTheHiddenAttribute) {
    ASSERT_TRUE(testing_support::PutFile(Path("a.ini"), "old\r\n"));
    const std::wstring wide = fs::u8path(Path("a.ini")).wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
    WriteFileAtomically(Path("a.ini"), "new\r\n");
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "new\r\n");
}

// A read-only file is refused whole, not replaced around its attribute.
TEST_F(DiskOnWindows, AReadOnlyFileIsNotReplaced) {
    ASSERT_TRUE(testing_support::PutFile(Path("a.ini"), "old\r\n"));
    const std::wstring wide = fs::u8path(Path("a.ini")).wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(WriteFileAtomically(Path("a.ini"), "new\r\n"), FileError);
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "old\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"});
}

// Two saves of different lengths at once, each many times over, while
// another reads: on Windows each thread's handle holds its own locks, as
// each process's does, so threads stand for the games.
struct SideBySideCase {
    const char* name;
    void (*write)(const std::string& path, std::string_view text);
};

class SavesSideBySide : public DiskOnWindows, public testing::WithParamInterface<SideBySideCase> {};

TEST_P(SavesSideBySide, LeaveOneWholeText) {
    const std::string path = Path("Quorvale.ini");
    const std::string shortText = "[General]\r\nMaxVal=5\r\n";
    const std::string longText =
        "[General]\r\nUsePlus=1\r\nProblemsPerSet=10\r\nMaxVal=99\r\n" + std::string(300, ';');
    ASSERT_TRUE(testing_support::PutFile(path, longText));
    constexpr int Saves = 150;
    std::atomic<int> failed{0}, running{2};
    std::vector<std::thread> writers;
    for (const std::string* text : {&shortText, &longText})
        writers.emplace_back([&, text] {
            for (int i = 0; i < Saves; ++i) {
                try {
                    GetParam().write(path, *text);
                } catch (const FileError& e) {
                    ++failed;
                    ADD_FAILURE() << e.what();
                }
            }
            --running;
        });
    int mixed = 0, reads = 0;
    while (running > 0) {
        const auto text = ReadWholeFile(path);
        ++reads;
        if (text && *text != shortText && *text != longText)
            ++mixed;
        // A game reads its settings now and then; one that held the file
        // open without a pause would keep every replacement out on Windows.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    const auto last = ReadWholeFile(path);
    EXPECT_TRUE(last == shortText || last == longText);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Quorvale.ini"});
}

INSTANTIATE_TEST_SUITE_P(Saves, SavesSideBySide,
                         testing::Values(SideBySideCase{"InPlace", &RewriteFileInPlace},
                                         SideBySideCase{"Atomic", &WriteFileAtomically}),
                         [](const testing::TestParamInfo<SideBySideCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace quorvale
