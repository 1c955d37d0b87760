// Initialisation-file ("profile") text: reading and writing keys in sections,
// and whole-file reading and atomic replacement on disk.
#include "ProfileFile.h"

#include "Settings.h"
#include "StaleTempFiles.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#if __has_include(<unistd.h>)
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Set where unistd.h exists. Elsewhere the name stays undefined, the #if further down reads it as
// 0, and the stream versions are compiled.
#define QUORVALE_POSIX_FILES 1
#else
#include <fstream>
#include <iterator>
#endif

namespace quorvale {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Leaves the C locale out of it, so names match the same way whatever locale the program runs in.
// Bytes outside A to Z pass through unchanged.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

enum class LineKind { Blank, Comment, Section, Key, Other };

// The views point into the text given to SplitLines and own nothing, so that text must outlive the
// lines.
struct Line {
    std::string_view body; // without the line ending
    std::string_view eol;  // "\r\n", "\n" or "" for a last line without one
    LineKind kind = LineKind::Other;
    std::string_view name;      // section or key name, trimmed
    std::size_t valueBegin = 0; // value bounds within body (Key lines)
    std::size_t valueEnd = 0;
};

// skip counts the bytes in front of the line's real content (a byte order mark). They stay in
// line.body, so that writing the line back keeps them, but take no part in deciding its kind.
void Classify(Line& line, std::size_t skip) {
    const std::string_view body = line.body.substr(skip);
    const std::string_view t = Trim(body);
    // The order of the tests matters: "; a=b" is a comment and "[a=b]" a section header, though
    // both hold an equals sign.
    if (t.empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == ';' || t.front() == '#') {
        line.kind = LineKind::Comment;
    } else if (t.front() == '[') {
        line.kind = LineKind::Section;
        std::string_view inner = t.substr(1);
        // Without a "]", find gives npos and the rest of the line is the name; text after the
        // bracket is ignored. So "[General" and "[General] x" both name General.
        inner = inner.substr(0, inner.find(']'));
        line.name = Trim(inner);
    } else if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
        line.name = Trim(body.substr(0, eq));
        // The kind stays Other, so lookups pass over the line, yet it still counts as content when
        // WriteProfileString looks for a place to add a key.
        if (line.name.empty())
            return; // "=value" names no key
        line.kind = LineKind::Key;
        // For "Key = 5 " the sign is at 4, b moves from 5 to 6 and e from 8 to 7, leaving just the
        // "5". A blank value ends with b equal to e, an empty range at the end of the body.
        std::size_t b = eq + 1;
        std::size_t e = body.size();
        while (b < e && IsBlank(body[b]))
            ++b;
        while (e > b && IsBlank(body[e - 1]))
            --e;
        // The bounds were found in the shortened body; adding skip makes them valid in line.body,
        // which readers and writers cut from.
        line.valueBegin = skip + b;
        line.valueEnd = skip + e;
    }
}

// Loses nothing: joining body and eol of the lines in order gives the text back byte for byte,
// which WriteProfileString relies on. Only "\n" ends a line; a CR elsewhere stays in the body.
// Empty text gives no lines.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        Line line;
        if (nl == std::string_view::npos) {
            line.body = text.substr(pos);
            pos = text.size();
        } else {
            line.body = text.substr(pos, nl - pos);
            line.eol = text.substr(nl, 1);
            // Moves the CR from the body to the ending. Left in the body, it would become part of
            // a value, since Trim removes only spaces and tabs.
            if (!line.body.empty() && line.body.back() == '\r') {
                line.body.remove_suffix(1);
                line.eol = text.substr(nl - 1, 2);
            }
            pos = nl + 1;
        }
        // A UTF-8 byte order mark in front of the first line is not part of it.
        const std::size_t skip = (lines.empty() && line.body.starts_with("\xEF\xBB\xBF")) ? 3 : 0;
        Classify(line, skip);
        lines.push_back(line);
    }
    return lines;
}

// Index of the header of the first section named section, or lines.size().
std::size_t FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, section))
            return i;
    return lines.size();
}

// One past the last line of the section whose header is at index header: the next header of
// whatever name, or lines.size(). header must be a found index, not the lines.size() that
// FindSection gives for a missing section.
std::size_t SectionEnd(const std::vector<Line>& lines, std::size_t header) {
    std::size_t i = header + 1;
    while (i < lines.size() && lines[i].kind != LineKind::Section)
        ++i;
    return i;
}

// The ending that completes an unterminated last line. A lone "\n" after a
// CR that ends the text would turn that CR into part of a CRLF and so change
// the line (a header "[ \r" would become "[ "); "\r\n" keeps it as it was.
std::string_view Completion(const Line& last, std::string_view eol) {
    if (eol == "\n" && last.body.ends_with('\r'))
        return "\r\n";
    return eol;
}

// A line break inside a name or value would split the written line in two, and the second half
// could be read back as a key or section of its own.
void RejectLineBreaks(std::string_view s, const char* what) {
    if (s.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument(std::string("profile ") + what + " holds a line break");
}

} // namespace

std::optional<std::string> FindProfileString(std::string_view fileText, std::string_view section,
                                             std::string_view key) {
    // Names in the file are stored trimmed, so the wanted ones must be trimmed too before SameName
    // compares their lengths.
    section = Trim(section);
    key = Trim(key);
    const std::vector<Line> lines = SplitLines(fileText);
    const std::size_t header = FindSection(lines, section);
    if (header == lines.size())
        return std::nullopt;
    const std::size_t end = SectionEnd(lines, header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const Line& line = lines[i];
        // Copies the value out, because the line only views the caller's text.
        if (line.kind == LineKind::Key && SameName(line.name, key))
            return std::string(line.body.substr(line.valueBegin, line.valueEnd - line.valueBegin));
    }
    return std::nullopt;
}

std::string ReadProfileString(std::string_view fileText, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
    // A key that is present but empty gives "", not the default.
    if (auto value = FindProfileString(fileText, section, key))
        return *std::move(value);
    return std::string(defaultValue);
}

// Splits the text, finds the section, then takes one of three ways: append section and key,
// replace the value of the first matching key, or insert a new key line. Lines that are not
// changed are copied with their own endings.
std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value) {
    RejectLineBreaks(section, "section name");
    RejectLineBreaks(key, "key name");
    RejectLineBreaks(value, "value");
    section = Trim(section);
    key = Trim(key);
    value = Trim(value);

    const std::vector<Line> lines = SplitLines(fileText);
    // The first line that has an ending decides for added lines, even when the file mixes both
    // kinds.
    std::string_view eol = "\n";
    for (const Line& line : lines) {
        if (!line.eol.empty()) {
            eol = line.eol;
            break;
        }
    }
    const std::string keyLine = std::string(key) + "=" + std::string(value);

    std::string out;
    out.reserve(fileText.size() + keyLine.size() + section.size() + 8);
    const std::size_t header = FindSection(lines, section);
    // Setting Key to 5 in a missing section General turns "a=1" without a line ending into "a=1",
    // an empty line, "[General]" and "Key=5". The first append ends the old line and the second
    // makes the gap; a last line that is already blank serves as the gap.
    if (header == lines.size()) {
        out.append(fileText);
        if (!lines.empty()) {
            if (lines.back().eol.empty())
                out.append(Completion(lines.back(), eol));
            if (lines.back().kind != LineKind::Blank)
                out.append(eol); // keep sections apart by a blank line
        }
        out.append("[").append(section).append("]").append(eol);
        out.append(keyLine).append(eol);
        return out;
    }

    const std::size_t end = SectionEnd(lines, header);
    // lines.size() stands for "key not found", an index that the copying loop below does not
    // reach.
    std::size_t replace = lines.size();
    std::size_t insertAfter = header; // last key (or other content) of the section
    for (std::size_t i = header + 1; i < end; ++i) {
        const Line& line = lines[i];
        if (line.kind == LineKind::Key && SameName(line.name, key)) {
            replace = i;
            break;
        }
        // Blank lines and comments do not move the place, so a new key goes directly below the
        // last key and above the gap before the next section. In an empty section it follows the
        // header.
        if (line.kind == LineKind::Key || line.kind == LineKind::Other)
            insertAfter = i;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (i == replace) {
            // Only the value range changes; the key's spelling, the blanks around it and a byte
            // order mark stay. Writing 25 over "Max = 10 " gives "Max = 25 ".
            out.append(line.body.substr(0, line.valueBegin));
            out.append(value);
            out.append(line.body.substr(line.valueEnd));
            out.append(line.eol);
            continue;
        }
        out.append(line.body).append(line.eol);
        // Without the first test, a key that was replaced would also be added a second time.
        if (replace == lines.size() && i == insertAfter) {
            // An unterminated last line must be ended first, or the new key would run on from its
            // text.
            if (line.eol.empty())
                out.append(Completion(line, eol));
            out.append(keyLine).append(eol);
        }
    }
    return out;
}

#if QUORVALE_POSIX_FILES

namespace {

// Takes the error number as an argument because callers that clean up first must save errno before
// their own calls change it.
[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& what, int err) {
    throw SettingsWriteError("Unable to write to " + path + ": " + what + ": " +
                             std::strerror(err));
}

// Reads everything from fd; false with errno set on failure.
bool ReadAll(int fd, std::string& out) {
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Zero bytes means the end of the file; a short read before that just leads to another
        // turn of the loop.
        if (n == 0)
            return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// Writes all of data to fd; false with errno set on failure.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than offered, so the loop goes on with what is left.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Sole owner of a descriptor. Copying is barred because two owners would close the same number
// twice, and by then it might belong to another open file. A negative number means nothing is
// open.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // A close error is dropped here; code that must know of it calls Close first.
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now so that a failing close can be reported; errno on false.
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the number again even when this
        // close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Gives "a" for "a/b.ini", "/" for "/b.ini" and "." for "b.ini".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Makes a hidden name beside the target, as rename works only within one file system. The process
// id separates running programs and the atomic counter separates calls within one; the caller's
// O_EXCL catches a clash that remains.
std::string TempNameFor(const std::string& target) {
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

// Rewrites the existing file in place; only where the folder forbids new files.
void WriteInPlace(const std::string& path, std::string_view contents) {
    // No O_TRUNC: if opening fails the file is left as it was.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowWriteError(path, "cannot open the file", errno);
    if (!WriteAll(fd.get(), contents))
        ThrowWriteError(path, "cannot write the file", errno);
    // Cuts off the old tail: writing 80 bytes over a file of 100 would otherwise leave 20 old ones
    // at the end.
    if (::ftruncate(fd.get(), static_cast<off_t>(contents.size())) != 0)
        ThrowWriteError(path, "cannot set the file's length", errno);
    if (::fsync(fd.get()) != 0)
        ThrowWriteError(path, "cannot flush the file", errno);
    if (!fd.Close())
        ThrowWriteError(path, "cannot close the file", errno);
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    std::string text;
    // What was read before a failure is discarded, so a caller does not mistake part of a file for
    // the whole.
    if (!ReadAll(fd.get(), text))
        return std::nullopt;
    return text;
}

std::string ReadFileForUpdate(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // Only a missing file counts as empty. SaveOptions writes this text back with its keys
        // set, so treating another error as empty would wipe the other lines.
        if (errno == ENOENT)
            return {};
        ThrowWriteError(path, "cannot read the file to update it", errno);
    }
    std::string text;
    if (!ReadAll(fd.get(), text))
        ThrowWriteError(path, "cannot read the file to update it", errno);
    return text;
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    if (path.empty())
        throw SettingsWriteError("Unable to write: empty file name");

    // Replace what a symbolic link points at, not the link itself.
    std::string target = path;
    struct stat linkInfo {};
    if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        // Given a null buffer, realpath allocates the result with malloc, hence the free below.
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        // A read-only settings file stays as it is, even though the folder
        // would let a rename replace it.
        FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
        // The probe changes nothing, as it opens without O_TRUNC and writes no bytes; it closes at
        // the end of this block.
        if (probe.get() < 0)
            ThrowWriteError(path, "the file is not writable", errno);
    }

    RemoveStaleTempFiles(target);
    std::string tempName;
    int tempFd = -1;
    // Only a name already taken is worth another try; other errors end the loop at once, with
    // errno still telling the reason.
    for (int attempt = 0; attempt < 100 && tempFd < 0; ++attempt) {
        tempName = TempNameFor(target);
        // 0666 lets the umask decide for a new file; an existing one's bits are copied below.
        tempFd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (tempFd < 0 && errno != EEXIST)
            break;
    }
    if (tempFd < 0) {
        const int err = errno;
        // Falls back only when creation was refused for lack of rights or a read-only file system,
        // and the target is an existing regular file. A full disk, for one, goes on to the error
        // below and leaves the old contents alone.
        if ((err == EACCES || err == EPERM || err == EROFS) && exists && S_ISREG(info.st_mode)) {
            WriteInPlace(target, contents);
            return;
        }
        ThrowWriteError(path, "cannot create a file in " + FolderOf(target), err);
    }

    FileDescriptor fd(tempFd);
    // Saves errno before Close and unlink can change it, removes the temporary file and throws, so
    // code after a call to it does not run. It is meant for the time while fd is open; the
    // failures of close and rename below do their own cleanup.
    const auto fail = [&](const std::string& what) {
        const int err = errno;
        fd.Close();
        ::unlink(tempName.c_str());
        ThrowWriteError(path, what, err);
    };
    if (exists) {
        // The mask drops the file type and keeps the permission and special mode bits. Unlike the
        // mode given to open, fchmod is not narrowed by the umask.
        if (::fchmod(fd.get(), info.st_mode & 07777) != 0)
            fail("cannot copy the file's permissions");
        // Keeping the owner only works with the right to do so; it is not essential.
        if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd.get(), info.st_uid, info.st_gid);
        }
    }
    if (!WriteAll(fd.get(), contents))
        fail("cannot write the temporary file");
    // Must come before the rename: otherwise a crash could leave the target's name on a file whose
    // data had not reached the disk.
    if (::fsync(fd.get()) != 0)
        fail("cannot flush the temporary file");
    // A delayed write error can still show up at close, so the target is not touched until this
    // has succeeded.
    if (!fd.Close()) {
        const int err = errno;
        ::unlink(tempName.c_str());
        ThrowWriteError(path, "cannot close the temporary file", err);
    }
    // The switch happens in one step: whoever opens the target gets the old file or the complete
    // new one.
    if (::rename(tempName.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        ThrowWriteError(path, "cannot replace the file", err);
    }
    // Make the rename itself durable; the data is already safe, so errors here are not fatal.
    const int dirFd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

#else // no POSIX file interface: plain streams, without the atomic replacement

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Binary mode keeps CRLF endings as they are, so that WriteProfileString sees the file's own
    // line endings.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

std::string ReadFileForUpdate(const std::string& path) {
    return ReadWholeFile(path).value_or(std::string());
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the buffer, so the test below also covers errors that appear only when the
    // last bytes are written.
    out.close();
    if (!out)
        throw SettingsWriteError("Unable to write to " + path);
}

#endif

} // namespace quorvale
