// Tests of the profile-file text layer and of whole-file reading and atomic
// replacement on disk.
#include "OutsideFile.h"
#include "ProfileFile.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quorvale {
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "test text lacks: " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string ToCrlf(std::string_view lf) {
    std::string out;
    for (char c : lf) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Comments, blank lines, another section with the same key, odd case and
// blanks around names and values.
const std::string Sample = "; Quorvale settings\n"
                           "# edited by hand\n"
                           "\n"
                           "[Other]\n"
                           "UsePlus=7\n"
                           "Key = keep\n"
                           "\n"
                           "[ general ]\n"
                           "  useplus  =  1  \n"
                           "; the reward\n"
                           "RewardLevel=0.75\n"
                           "MaxVal=99\n"
                           "\n"
                           "[Tail]\n"
                           "x=y\n";

// ---- Reading keys ----

struct FindCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

class ProfileTextFind : public testing::TestWithParam<FindCase> {};

TEST_P(ProfileTextFind, FindsTheValue) {
    const auto& c = GetParam();
    EXPECT_EQ(FindProfileString(c.text, c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextFind,
    testing::Values(
        FindCase{"Plain", "[General]\nMaxVal=50\n", "General", "MaxVal", "50"},
        FindCase{"SectionCase", "[GENERAL]\nMaxVal=50\n", "general", "MaxVal", "50"},
        FindCase{"KeyCase", "[General]\nmaxval=50\n", "General", "MAXVAL", "50"},
        FindCase{"BlanksAround", "[ General ]\n \t MaxVal \t= \t50 \t\n", "General", "MaxVal",
                 "50"},
        FindCase{"OddCaseSample", Sample, "General", "UsePlus", "1"},
        FindCase{"OtherSectionSample", Sample, "Other", "UsePlus", "7"},
        FindCase{"BlanksInsideValueKept", "[General]\nK = a  b \n", "General", "K", "a  b"},
        FindCase{"EqualsInValue", "[General]\nK=a=b\n", "General", "K", "a=b"},
        FindCase{"EmptyValueIsPresent", "[General]\nK=\n", "General", "K", ""},
        FindCase{"BlankValueIsPresent", "[General]\nK=   \n", "General", "K", ""},
        FindCase{"Crlf", "[General]\r\nK=5\r\nL=6\r\n", "General", "K", "5"},
        FindCase{"NoFinalNewline", "[General]\nK=5", "General", "K", "5"},
        FindCase{"ByteOrderMark", "\xEF\xBB\xBF[General]\nK=5\n", "General", "K", "5"},
        FindCase{"TextAfterHeader", "[General] ; main\nK=5\n", "General", "K", "5"},
        FindCase{"FirstKeyWins", "[General]\nK=1\nK=2\n", "General", "K", "1"},
        FindCase{"FirstSectionWins", "[General]\nA=1\n[General]\nK=2\n", "General", "K",
                 std::nullopt},
        FindCase{"KeyInOtherSection", "[Other]\nK=1\n[General]\n", "General", "K", std::nullopt},
        FindCase{"KeyBeforeAnySection", "K=1\n[General]\n", "General", "K", std::nullopt},
        FindCase{"SemicolonComment", "[General]\n;K=1\n", "General", "K", std::nullopt},
        FindCase{"HashComment", "[General]\n  #K=1\n", "General", "K", std::nullopt},
        FindCase{"LineWithoutEquals", "[General]\nK\n", "General", "K", std::nullopt},
        FindCase{"PrefixIsNotKey", "[General]\nKey=1\n", "General", "K", std::nullopt},
        FindCase{"MissingSection", "[Other]\nK=1\n", "General", "K", std::nullopt},
        FindCase{"EmptyText", "", "General", "K", std::nullopt}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(ProfileTextRead, EmptyValueIsNotMissing) {
    EXPECT_EQ(FindProfileString("[General]\nK=\n", "General", "K"), "");
    EXPECT_EQ(FindProfileString("[General]\nK=3\n", "General", "K"), "3");
    EXPECT_EQ(FindProfileString("[General]\nL=3\n", "General", "K"), std::nullopt);
    EXPECT_EQ(FindProfileString("", "General", "K"), std::nullopt);
}

// ---- Writing keys ----

struct WriteCase {
    const char* name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

class ProfileTextWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileTextWrite, ChangesOnlyWhatItMust) {
    const auto& c = GetParam();
    const std::string written = WriteProfileString(c.before, c.section, c.key, c.value);
    EXPECT_EQ(written, c.after);
    EXPECT_EQ(FindProfileString(written, c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextWrite,
    testing::Values(
        // Replacing in place keeps the odd key spelling, the blanks and every other byte.
        WriteCase{"ReplaceKeepsEverythingElse", Sample, "General", "UsePlus", "0",
                  Replaced(Sample, "  useplus  =  1  \n", "  useplus  =  0  \n")},
        WriteCase{"ReplaceLongerValue", Sample, "GENERAL", "rewardlevel", "0.333333333333333",
                  Replaced(Sample, "RewardLevel=0.75\n", "RewardLevel=0.333333333333333\n")},
        WriteCase{"ReplaceCrlf", ToCrlf(Sample), "General", "MaxVal", "42",
                  Replaced(ToCrlf(Sample), "MaxVal=99\r\n", "MaxVal=42\r\n")},
        WriteCase{"ReplaceEmptyValue", "[General]\nK=\nL=1\n", "General", "K", "5",
                  "[General]\nK=5\nL=1\n"},
        WriteCase{"ReplaceOnlyFirstOfTwo", "[General]\nK=1\nK=2\n", "General", "K", "9",
                  "[General]\nK=9\nK=2\n"},
        WriteCase{"ReplaceLastLineWithoutNewline", "[General]\nK=1", "General", "K", "2",
                  "[General]\nK=2"},
        WriteCase{"ReplaceKeepsByteOrderMark", "\xEF\xBB\xBF[General]\nK=1\n", "General", "K", "2",
                  "\xEF\xBB\xBF[General]\nK=2\n"},
        // A missing key goes after the last key of its section, before the
        // blank lines and comments that lead into the next section.
        WriteCase{
            "AppendKeyInSection", Sample, "General", "ProblemsPerSet", "10",
            Replaced(Sample, "MaxVal=99\n\n[Tail]", "MaxVal=99\nProblemsPerSet=10\n\n[Tail]")},
        WriteCase{"AppendKeyCrlf", ToCrlf(Sample), "Other", "New", "1",
                  Replaced(ToCrlf(Sample), "Key = keep\r\n", "Key = keep\r\nNew=1\r\n")},
        WriteCase{"AppendKeyBeforeComment", "[General]\nA=1\n; about B\n[B]\n", "General", "K", "2",
                  "[General]\nA=1\nK=2\n; about B\n[B]\n"},
        WriteCase{"AppendKeyEmptySection", "[General]\n\n[Other]\nK=1\n", "General", "K", "2",
                  "[General]\nK=2\n\n[Other]\nK=1\n"},
        WriteCase{"AppendKeyLastLineWithoutNewline", "[General]\nA=1", "General", "K", "2",
                  "[General]\nA=1\nK=2\n"},
        WriteCase{"AppendKeyHeaderWithoutNewline", "[General]", "General", "K", "2",
                  "[General]\nK=2\n"},
        WriteCase{"AppendKeyIntoFirstOfTwoSections", "[General]\nA=1\n[General]\nK=1\n", "General",
                  "K", "2", "[General]\nA=1\nK=2\n[General]\nK=1\n"},
        // A missing section goes at the end of the file, after a blank line.
        WriteCase{"AppendSection", Sample, "New", "K", "1", Sample + "\n[New]\nK=1\n"},
        WriteCase{"AppendSectionCrlf", ToCrlf(Sample), "New", "K", "1",
                  ToCrlf(Sample) + "\r\n[New]\r\nK=1\r\n"},
        WriteCase{"AppendSectionNoFinalNewline", "[Other]\nx=y", "General", "K", "1",
                  "[Other]\nx=y\n\n[General]\nK=1\n"},
        WriteCase{"AppendSectionAfterBlankLine", "[Other]\nx=y\n\n", "General", "K", "1",
                  "[Other]\nx=y\n\n[General]\nK=1\n"},
        WriteCase{"AppendSectionKeyOnlyInOther", "[Other]\nK=1\n", "General", "K", "2",
                  "[Other]\nK=1\n\n[General]\nK=2\n"},
        WriteCase{"NewFile", "", "General", "K", "1", "[General]\nK=1\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(ProfileTextWrite, NewFileKeepsTheOrderWritten) {
    std::string text;
    text = WriteProfileString(text, "General", "Zeta", "1");
    text = WriteProfileString(text, "General", "Alpha", "2");
    text = WriteProfileString(text, "General", "Mid", "3");
    text = WriteProfileString(text, "General", "alpha", "4"); // replaces, no new line
    EXPECT_EQ(text, "[General]\nZeta=1\nAlpha=4\nMid=3\n");
}

TEST(ProfileTextWrite, CrlfFileGetsNoBareLineFeed) {
    std::string text = ToCrlf(Sample);
    text = WriteProfileString(text, "General", "A", "1");
    text = WriteProfileString(text, "Other", "B", "2");
    text = WriteProfileString(text, "Brand", "C", "3");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    EXPECT_EQ(FindProfileString(text, "Brand", "C"), "3");
    EXPECT_EQ(FindProfileString(text, "Other", "Key"), "keep");
}

TEST(ProfileTextWrite, RejectsLineBreaks) {
    EXPECT_THROW(WriteProfileString("", "General", "K", "1\nL=2"), std::invalid_argument);
    EXPECT_THROW(WriteProfileString("", "General", "K\r", "1"), std::invalid_argument);
    EXPECT_THROW(WriteProfileString("", "Gen\neral", "K", "1"), std::invalid_argument);
}

// ---- Files on disk ----

class ProfileFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-profile-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (dir_.empty())
            return;
        ::chmod(dir_.c_str(), 0700);
        std::filesystem::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static void Put(const std::string& path, std::string_view text, mode_t mode = 0644) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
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

    std::string dir_;
};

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
    const mode_t saved = ::umask(022);
    WriteFileAtomically(Path("new.ini"), "[General]\nK=1\n");
    ::umask(saved);
    EXPECT_EQ(ReadWholeFile(Path("new.ini")), "[General]\nK=1\n");
    EXPECT_EQ(Mode(Path("new.ini")), 0644u);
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

TEST_F(ProfileFileOnDisk, WriteFollowsSymbolicLink) {
    Put(Path("real.ini"), "old");
    ASSERT_EQ(::symlink("real.ini", Path("link.ini").c_str()), 0);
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

TEST_F(ProfileFileOnDisk, ReadOnlyFolderWritesWritableFileInPlace) {
    Put(Path("a.ini"), "old old old\n", 0644);
    const auto result = RunWherePermissionsBind([this] {
        if (::chmod(dir_.c_str(), 0555) != 0)
            return OtherFailure;
        return TryWrite(Path("a.ini"), "new\n");
    });
    if (!result)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(*result, Written);
    EXPECT_EQ(ReadWholeFile(Path("a.ini")), "new\n");
    EXPECT_EQ(Mode(Path("a.ini")), 0644u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.ini"});
}

TEST_F(ProfileFileOnDisk, ReadOnlyFileInReadOnlyFolderFailsUnchanged) {
    Put(Path("a.ini"), "old\n", 0444);
    const auto result = RunWherePermissionsBind([this] {
        if (::chmod(dir_.c_str(), 0555) != 0)
            return OtherFailure;
        return TryWrite(Path("a.ini"), "new\n");
    });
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
    const auto result = RunWherePermissionsBind([this] {
        if (::chmod(dir_.c_str(), 0555) != 0)
            return OtherFailure;
        return TryWrite(Path("a.ini"), "new\n");
    });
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

TEST_F(ProfileFileOnDisk, AFileBeyondTheBoundIsNeitherReadNorRewritten) {
    const std::string text = "[General]\nMaxVal=42\n";
    for (const std::uint64_t size : {kMaxProfileFileBytes + 1, std::uint64_t(8) << 30}) {
        SCOPED_TRACE(size);
        Put(Path("big.ini"), text);
        // Sparse: no disk is spent on it, but a reader would take it whole.
        ASSERT_EQ(::truncate(Path("big.ini").c_str(), static_cast<off_t>(size)), 0);
        EXPECT_EQ(ReadWholeFile(Path("big.ini")), std::nullopt);
        EXPECT_THROW(ReadFileForUpdate(Path("big.ini")), FileError);
        EXPECT_EQ(std::filesystem::file_size(Path("big.ini")), size);
    }
    // At the bound it still reads.
    ASSERT_EQ(::truncate(Path("big.ini").c_str(), static_cast<off_t>(kMaxProfileFileBytes)), 0);
    const auto whole = ReadWholeFile(Path("big.ini"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), kMaxProfileFileBytes);
    EXPECT_TRUE(whole->starts_with(text));
}

} // namespace
} // namespace quorvale
