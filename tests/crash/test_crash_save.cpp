// Killing the settings writer at random moments: the settings file must
// always read as wholly the old or wholly the new settings. A writer killed
// between creating its temporary file and renaming it leaves that file
// behind (it holds nothing the game reads); there is at most one per kill,
// and the settings file itself is never touched until the rename.
// Rewritten in place (where the folder forbids new files), a file of up to
// a page goes out in one write, which a kill cannot cut; only the last step,
// shortening a file that got shorter, can be missed, and leaves the end of
// the old bytes after the whole new text.
#include "CrashOptions.h"
#include "ProfileDisk.h"
#include "Settings.h"
#include "TempFiles.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
// The in-place writer flushes every save to disk, so each kill takes longer.
constexpr int kInPlaceKills = 150;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "quorvale-crash-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Other sections and comments, long enough that a torn write would cut
// through them; every save has to carry them over unchanged.
std::string Preamble() {
    std::string text = "; Quorvale settings, edited by hand\r\n[Other]\r\n";
    for (int i = 0; i < 2000; ++i)
        text +=
            "Line" + std::to_string(i) + " = kept as it was, number " + std::to_string(i) + "\r\n";
    return text + "\r\n[General]\r\nUseTimes = 1 ; keep this blank style\r\n\r\n[Tail]\r\nx=y\r\n";
}

// A settings file of less than a page, for the in-place writer.
std::string ShortPreamble() {
    std::string text = "; Quorvale settings, edited by hand\r\n[Other]\r\n";
    for (int i = 0; i < 40; ++i)
        text += "Line" + std::to_string(i) + " = kept as it was\r\n";
    return text + "\r\n[General]\r\nUseTimes = 1 ; keep this blank style\r\n\r\n[Tail]\r\nx=y\r\n";
}

enum class Mode { Atomic, InPlace };

std::string Saved(const fs::path& file, const OptionValues& options) {
    SaveOptions(file.string(), options, crash::Separator);
    return ReadWholeFile(file.string()).value();
}

// Whether text is whole wholeText. In place, a missed final shortening
// leaves bytes of the old end after the whole new text, and later saves keep
// them as they keep any other line; the text must still begin with the
// whole of one version.
bool IsWhole(std::string_view text, std::string_view wholeText, Mode mode) {
    return mode == Mode::InPlace ? text.starts_with(wholeText) : text == wholeText;
}

bool SameSettings(const Settings& a, const Settings& b) {
    return a.RewardLevel == b.RewardLevel && a.ProblemsPerSet == b.ProblemsPerSet &&
           a.MaxVal == b.MaxVal && a.OpsAllowed == b.OpsAllowed;
}

struct Writer {
    pid_t pid = -1;
    int out = -1; // its standard output
};

Writer Start(const fs::path& file, Mode mode) {
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        if (mode == Mode::InPlace)
            ::execl(QUORVALE_SAVE_LOOP, QUORVALE_SAVE_LOOP, "--in-place", file.c_str(),
                    static_cast<char*>(nullptr));
        else
            ::execl(QUORVALE_SAVE_LOOP, QUORVALE_SAVE_LOOP, file.c_str(),
                    static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        throw std::runtime_error("fork failed");
    }
    return {pid, fds[0]};
}

// Blocks until the writer has finished its first save; false if it died.
bool WaitReady(const Writer& w) {
    char buffer[6];
    std::size_t got = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(w.out, buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

void KillWhileSaving(Mode mode) {
    TempFolder folder;
    const fs::path file = folder.path / std::string(SettingsFileName);

    // The two files a complete save can leave, and what they load as.
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string preamble = mode == Mode::Atomic ? Preamble() : ShortPreamble();
        ASSERT_EQ(std::fwrite(preamble.data(), 1, preamble.size(), f), preamble.size());
        ASSERT_EQ(std::fclose(f), 0);
    }
    const std::string textA = Saved(file, crash::OptionsA());
    const std::string textB = Saved(file, crash::OptionsB());
    ASSERT_EQ(Saved(file, crash::OptionsA()), textA) << "saving A over B must give A again";
    ASSERT_NE(textA, textB);
    if (mode == Mode::Atomic)
        ASSERT_NE(textA.find("Line1999 = kept as it was, number 1999\r\n"), std::string::npos);
    else
        ASSERT_LT(textA.size(), 4096u) << "the in-place case needs a file of less than a page";
    const Settings settingsA = ParseSettings(textA, crash::Separator);
    const Settings settingsB = ParseSettings(textB, crash::Separator);
    ASSERT_FALSE(SameSettings(settingsA, settingsB));
    ASSERT_EQ(settingsA.MaxVal, crash::OptionsA()["MaxVal"]);
    ASSERT_EQ(settingsB.MaxVal, crash::OptionsB()["MaxVal"]);

    // Any seed reproduces a run; the one used is printed on failure.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMicros(0, 20000);

    int sawA = 0, sawB = 0, reads = 0;
    bool writerAlive = false;
    const auto check = [&](const char* when, int kill) {
        const std::optional<std::string> text = ReadWholeFile(file.string());
        ++reads;
        if (!text) {
            ADD_FAILURE() << when << " kill " << kill << ": the settings file is missing";
            return false;
        }
        const bool isA = IsWhole(*text, textA, mode), isB = IsWhole(*text, textB, mode);
        if (!isA && !isB) {
            const auto differs = [&](const std::string& other) {
                return std::mismatch(text->begin(), text->end(), other.begin(), other.end()).first -
                       text->begin();
            };
            ADD_FAILURE() << when << " kill " << kill << ": the file is neither A nor B ("
                          << text->size() << " bytes; A " << textA.size() << ", B " << textB.size()
                          << "; differs from A at " << differs(textA) << ", from B at "
                          << differs(textB) << ")";
            return false;
        }
        // While the writer runs the file may be replaced between two reads,
        // so the settings come from the same bytes; once it is dead, from the
        // file through the loader the game uses.
        const Settings loaded = writerAlive ? ParseSettings(*text, crash::Separator)
                                            : LoadSettingsFile(file.string(), crash::Separator);
        if (!SameSettings(loaded, isA ? settingsA : settingsB)) {
            ADD_FAILURE() << when << " kill " << kill << ": loads as other settings";
            return false;
        }
        (isA ? sawA : sawB)++;
        return true;
    };

    std::set<long> killed;
    const int kills = mode == Mode::Atomic ? kKills : kInPlaceKills;
    for (int kill = 1; kill <= kills; ++kill) {
        const Writer writer = Start(file, mode);
        ASSERT_TRUE(WaitReady(writer)) << "the writer did not start";
        writerAlive = true;
        // Read the file while the writer works, for the random time until the kill.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(waitMicros(random));
        // Rewritten in place, the file is only whole between writes, so it
        // is read once the writer is dead.
        bool whole = true;
        while (whole && std::chrono::steady_clock::now() < until)
            whole = mode == Mode::InPlace || check("during", kill);
        ::kill(writer.pid, SIGKILL);
        killed.insert(static_cast<long>(writer.pid));
        int status = 0;
        ASSERT_EQ(::waitpid(writer.pid, &status, 0), writer.pid);
        writerAlive = false;
        ::close(writer.out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself (status " << status << ") before kill " << kill;
        ASSERT_TRUE(whole);
        ASSERT_TRUE(check("after", kill));

        // Nothing but the settings file and the writers' own temporary files,
        // at most one for each writer killed so far.
        int strays = 0;
        for (const auto& entry : fs::directory_iterator(folder.path)) {
            const std::string name = entry.path().filename().string();
            if (name == SettingsFileName)
                continue;
            ASSERT_TRUE(name.starts_with(".Quorvale.ini.") && name.ends_with(".tmp"))
                << "unexpected file " << name;
            // The leftover's name is one the next save recognises and can clean up.
            ASSERT_TRUE(killed.count(TempFileOwner(name, std::string(SettingsFileName))))
                << "not recognised as a killed writer's leftover: " << name;
            ++strays;
        }
        ASSERT_LE(strays, kill);
    }

    // Both sets were seen, so the kills fell across many saves, not the first.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
    int strays = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path))
        ++strays;
    --strays; // the settings file
    std::printf("%s: %d kills, %d reads (%d as A, %d as B), %d temporary files left behind\n",
                mode == Mode::Atomic ? "atomic" : "in place", kills, reads, sawA, sawB, strays);
}

TEST(CrashWhileSaving, FileIsAlwaysWhollyOldOrNew) {
    KillWhileSaving(Mode::Atomic);
}

TEST(CrashWhileSaving, FileRewrittenInPlaceIsAlwaysWhollyOldOrNew) {
    KillWhileSaving(Mode::InPlace);
}

} // namespace
} // namespace quorvale
