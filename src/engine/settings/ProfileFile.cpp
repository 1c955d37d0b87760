// Initialisation-file ("profile") text: reading and writing keys in sections,
// and reading and replacing such a file on disk.
#include "ProfileFile.h"

#include "Blanks.h"
#include "OutsideFile.h"
#include "TempFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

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

struct Line {
    std::size_t begin = 0; // offset of the line in the text
    std::string_view body; // without the line ending
    std::string_view eol;  // "\r\n", "\n" or "" for a last line without one
    LineKind kind = LineKind::Other;
    std::string_view name;      // section or key name, trimmed
    std::size_t valueBegin = 0; // value bounds within body (Key lines)
    std::size_t valueEnd = 0;
    std::size_t End() const { return begin + body.size() + eol.size(); }
};

void Classify(Line& line, std::size_t skip) {
    const std::string_view body = line.body.substr(skip);
    const std::string_view t = Trim(body);
    if (t.empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == ';' || t.front() == '#') {
        line.kind = LineKind::Comment;
    } else if (t.front() == '[') {
        line.kind = LineKind::Section;
        std::string_view inner = t.substr(1);
        inner = inner.substr(0, inner.find(']'));
        line.name = Trim(inner);
    } else if (const std::size_t eq = body.find('='); eq != std::string_view::npos) {
        line.name = Trim(body.substr(0, eq));
        if (line.name.empty())
            return; // "=value" names no key
        line.kind = LineKind::Key;
        std::size_t b = eq + 1;
        std::size_t e = body.size();
        while (b < e && IsBlank(body[b]))
            ++b;
        while (e > b && IsBlank(body[e - 1]))
            --e;
        line.valueBegin = skip + b;
        line.valueEnd = skip + e;
    }
}

// The lines of a text, one at a time: memory stays constant however many
// lines the text holds.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text, std::size_t start = 0) : text_(text), pos_(start) {}
    bool Next(Line& line) {
        if (pos_ >= text_.size())
            return false;
        line = Line{};
        line.begin = pos_;
        const std::size_t nl = text_.find('\n', pos_);
        if (nl == std::string_view::npos) {
            line.body = text_.substr(pos_);
            pos_ = text_.size();
        } else {
            line.body = text_.substr(pos_, nl - pos_);
            line.eol = text_.substr(nl, 1);
            if (!line.body.empty() && line.body.back() == '\r') {
                line.body.remove_suffix(1);
                line.eol = text_.substr(nl - 1, 2);
            }
            pos_ = nl + 1;
        }
        // A UTF-8 byte order mark in front of the first line is not part of it.
        const std::size_t skip = (line.begin == 0 && line.body.starts_with(kUtf8Mark)) ? 3 : 0;
        Classify(line, skip);
        return true;
    }

    // Moves to the next line whose first non-blank is '[' (a possible
    // section header), passing the lines before it unread: outside the
    // section that counts, nothing else matters, and a search for '[' runs
    // through a file of padding far faster than line by line.
    void SkipToPossibleHeader() {
        while (pos_ < text_.size()) {
            const std::size_t at = text_.find('[', pos_);
            if (at == std::string_view::npos) {
                pos_ = text_.size();
                return;
            }
            std::size_t b = at;
            while (b > pos_ && IsBlank(text_[b - 1]))
                --b;
            if (b == pos_ || text_[b - 1] == '\n') {
                pos_ = b; // the start of that line
                return;
            }
            if (pos_ == 0 && b == 3 && text_.starts_with(kUtf8Mark))
                return; // the first line, after its byte order mark
            const std::size_t nl = text_.find('\n', at);
            pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
        }
    }

  private:
    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    std::string_view text_;
    std::size_t pos_;
};

// The value as the standard reader gives it: a matching pair of quotation
// marks around it is dropped.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The first line ending of the text, LF when it has none.
std::string_view FirstLineEnding(std::string_view text) {
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos)
        return "\n";
    return (nl > 0 && text[nl - 1] == '\r') ? "\r\n" : "\n";
}

// The ending that completes an unterminated last line. A lone "\n" after a
// CR that ends the text would turn that CR into part of a CRLF and so change
// the line (a header "[ \r" would become "[ "); "\r\n" keeps it as it was.
std::string_view Completion(const Line& last, std::string_view eol) {
    if (eol == "\n" && last.body.ends_with('\r'))
        return "\r\n";
    return eol;
}

// Where the text's last line begins (0 for an empty text).
std::size_t LastLineBegin(std::string_view text) {
    if (text.empty())
        return 0;
    const std::size_t searchEnd = text.back() == '\n' ? text.size() - 1 : text.size();
    if (searchEnd == 0)
        return 0;
    const std::size_t nl = text.find_last_of('\n', searchEnd - 1);
    return nl == std::string_view::npos ? 0 : nl + 1;
}

void RejectLineBreaks(std::string_view s, const char* what) {
    if (s.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument(std::string("profile ") + what + " holds a line break");
}

} // namespace

std::vector<std::optional<std::string>> FindProfileStrings(std::string_view fileText,
                                                           std::string_view section,
                                                           std::span<const std::string_view> keys) {
    section = Trim(section);
    std::vector<std::string_view> wanted;
    wanted.reserve(keys.size());
    for (std::string_view key : keys)
        wanted.push_back(Trim(key));
    std::vector<std::optional<std::string>> values(keys.size());
    std::size_t missing = keys.size();

    LineCursor cursor(fileText);
    Line line;
    bool inSection = false;
    while (missing > 0) {
        if (!inSection)
            cursor.SkipToPossibleHeader();
        if (!cursor.Next(line))
            break;
        if (line.kind == LineKind::Section) {
            if (inSection)
                break; // only the first matching section counts
            inSection = SameName(line.name, section);
            continue;
        }
        if (!inSection || line.kind != LineKind::Key)
            continue;
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (!values[k] && SameName(line.name, wanted[k])) {
                values[k] = std::string(
                    Unquoted(line.body.substr(line.valueBegin, line.valueEnd - line.valueBegin)));
                --missing;
            }
        }
    }
    return values;
}

std::optional<std::string> FindProfileString(std::string_view fileText, std::string_view section,
                                             std::string_view key) {
    return std::move(FindProfileStrings(fileText, section, std::span(&key, 1)).front());
}

std::string WriteProfileStrings(std::string_view fileText, std::string_view section,
                                std::span<const ProfileEntry> entries) {
    RejectLineBreaks(section, "section name");
    section = Trim(section);
    std::vector<ProfileEntry> wanted;
    wanted.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        RejectLineBreaks(key, "key name");
        RejectLineBreaks(value, "value");
        wanted.emplace_back(Trim(key), Trim(value));
    }
    const std::string_view eol = FirstLineEnding(fileText);

    // Where each existing key's value lies, and after which line the missing
    // keys go. One look at every line; the text is copied once below.
    struct Replacement {
        std::size_t line;       // where its line begins
        std::size_t begin, end; // value bounds in the text
    };
    std::vector<std::optional<Replacement>> found(wanted.size());
    bool sectionFound = false, inSection = false;
    Line insertAfter; // last key (or other content) of the section, or its header
    LineCursor cursor(fileText);
    Line line;
    for (;;) {
        if (!inSection)
            cursor.SkipToPossibleHeader();
        if (!cursor.Next(line))
            break;
        if (line.kind == LineKind::Section) {
            if (inSection)
                break; // only the first matching section counts
            if (SameName(line.name, section)) {
                sectionFound = inSection = true;
                insertAfter = line;
            }
            continue;
        }
        if (line.kind == LineKind::Key) {
            for (std::size_t k = 0; k < wanted.size(); ++k)
                if (!found[k] && SameName(line.name, wanted[k].first))
                    found[k] = Replacement{line.begin, line.begin + line.valueBegin,
                                           line.begin + line.valueEnd};
        }
        if (line.kind == LineKind::Key || line.kind == LineKind::Other)
            insertAfter = line;
    }

    std::string added; // the lines of the missing keys
    for (std::size_t k = 0; k < wanted.size(); ++k)
        if (!found[k])
            added.append(wanted[k].first).append("=").append(wanted[k].second).append(eol);

    std::string out;
    std::size_t extra = added.size() + section.size() + 8;
    for (const auto& [key, value] : wanted)
        extra += value.size();
    out.reserve(fileText.size() + extra);

    if (!sectionFound) {
        out.append(fileText);
        Line last;
        if (LineCursor(fileText, LastLineBegin(fileText)).Next(last)) {
            if (last.eol.empty())
                out.append(Completion(last, eol));
            if (last.kind != LineKind::Blank)
                out.append(eol); // keep sections apart by a blank line
        }
        out.append("[").append(section).append("]").append(eol).append(added);
        return out;
    }

    // Copies the text in order, the values replaced and the added lines put
    // in after insertAfter.
    std::vector<std::pair<std::size_t, std::size_t>> cuts; // (value begin, entry index)
    for (std::size_t k = 0; k < wanted.size(); ++k)
        if (found[k])
            cuts.emplace_back(found[k]->begin, k);
    // The added lines go in before the first replaced value whose line
    // starts after insertAfter. A value that ends an unterminated last line
    // lies at the very end of the text, where the added lines go too: the
    // value comes first.
    std::sort(cuts.begin(), cuts.end());
    const std::size_t insertAt = insertAfter.End();
    bool inserted = added.empty();
    std::size_t pos = 0;
    const auto insertAdded = [&] {
        out.append(fileText.substr(pos, insertAt - pos));
        pos = insertAt;
        if (insertAfter.eol.empty())
            out.append(Completion(insertAfter, eol));
        out.append(added);
        inserted = true;
    };
    for (const auto& [begin, k] : cuts) {
        if (!inserted && insertAt <= found[k]->line)
            insertAdded();
        out.append(fileText.substr(pos, begin - pos));
        out.append(wanted[k].second);
        pos = found[k]->end;
    }
    if (!inserted)
        insertAdded();
    out.append(fileText.substr(pos));
    return out;
}

std::string WriteProfileString(std::string_view fileText, std::string_view section,
                               std::string_view key, std::string_view value) {
    const ProfileEntry entry{key, value};
    return WriteProfileStrings(fileText, section, std::span(&entry, 1));
}

namespace {

[[noreturn]] void ThrowWriteError(const std::string& path, const std::string& what, int err) {
    throw FileError(FileFailure::WriteFailed, err,
                    "Unable to write to " + path + ": " + what + ": " + std::strerror(err));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// What a symbolic link at path points at, or path itself.
std::string ResolveTarget(const std::string& path) {
    struct stat linkInfo {};
    if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// A new, uniquely named file beside target; -1 with errno set when the
// folder refuses it.
int CreateTempBeside(const std::string& target, std::string& tempName) {
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = TempFileNameFor(target);
        // 0666 lets the umask decide for a new file; an existing one's bits are copied later.
        fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    try {
        return ReadRegularFile(path, kMaxProfileFileBytes);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string ReadFileForUpdate(const std::string& path) {
    try {
        return ReadRegularFile(path, kMaxProfileFileBytes);
    } catch (const FileError& e) {
        if (e.Failure() == FileFailure::Missing && e.Errno() == ENOENT)
            return {};
        throw FileError(e.Failure(), e.Errno(),
                        "Unable to write to " + path +
                            ": cannot read the file to update it: " + e.what());
    }
}

void RewriteFileInPlace(const std::string& path, std::string_view contents) {
    // No O_TRUNC: if anything fails before the write the file is as it was.
    // O_NONBLOCK: a FIFO put in the file's place must not hold the game.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen())
        ThrowWriteError(path, "cannot open the file", errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        ThrowWriteError(path, "cannot examine the file", errno);
    if (!S_ISREG(info.st_mode))
        ThrowWriteError(path, "it is not a regular file", EINVAL);
    const auto oldSize = static_cast<off_t>(info.st_size);
    const auto newSize = static_cast<off_t>(contents.size());
    if (newSize > oldSize) {
        // The room first: a full disk, a quota or a file-size limit must fail
        // here, while the old bytes are still untouched. The blocks are
        // allocated without changing the length, so a kill meanwhile leaves
        // the old file as it was.
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(newSize) > limit.rlim_cur)
            ThrowWriteError(path, "not enough room for the file", EFBIG);
        int err = ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, newSize) == 0 ? 0 : errno;
        if (err == EOPNOTSUPP) {
            // A file system that cannot allocate ahead: the length grows with
            // the room (zero bytes after the old text until the write).
            err = ::posix_fallocate(fd.get(), 0, newSize);
            if (err != 0) {
                [[maybe_unused]] const int ignored = ::ftruncate(fd.get(), oldSize);
            }
        }
        if (err != 0)
            ThrowWriteError(path, "not enough room for the file", err);
    }
    if (::lseek(fd.get(), 0, SEEK_SET) != 0)
        ThrowWriteError(path, "cannot write the file", errno);
    if (!WriteAll(fd.get(), contents.data(), contents.size()))
        ThrowWriteError(path, "cannot write the file", errno);
    if (newSize != oldSize && ::ftruncate(fd.get(), newSize) != 0)
        ThrowWriteError(path, "cannot set the file's length", errno);
    if (::fsync(fd.get()) != 0)
        ThrowWriteError(path, "cannot flush the file", errno);
    if (!fd.Close())
        ThrowWriteError(path, "cannot close the file", errno);
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    if (path.empty())
        throw FileError(FileFailure::WriteFailed, ENOENT, "Unable to write: empty file name");

    // Replace what a symbolic link points at, not the link itself.
    const std::string target = ResolveTarget(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        if (!S_ISREG(info.st_mode))
            ThrowWriteError(path, "it is not a regular file", EINVAL);
        // A read-only settings file stays as it is, even though the folder
        // would let a rename replace it.
        FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (!probe.IsOpen())
            ThrowWriteError(path, "the file is not writable", errno);
    }

    RemoveStaleTempFiles(target);
    std::string tempName;
    const int tempFd = CreateTempBeside(target, tempName);
    if (tempFd < 0) {
        const int err = errno;
        if ((err == EACCES || err == EPERM || err == EROFS) && exists) {
            RewriteFileInPlace(target, contents);
            return;
        }
        ThrowWriteError(path, "cannot create a file in " + FolderOf(target), err);
    }

    FileDescriptor fd(tempFd);
    const auto fail = [&](const std::string& what) {
        const int err = errno;
        fd.Close();
        ::unlink(tempName.c_str());
        ThrowWriteError(path, what, err);
    };
    if (exists) {
        if (::fchmod(fd.get(), info.st_mode & 07777) != 0)
            fail("cannot copy the file's permissions");
        // Keeping the owner only works with the right to do so; it is not essential.
        if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd.get(), info.st_uid, info.st_gid);
        }
    }
    if (!WriteAll(fd.get(), contents.data(), contents.size()))
        fail("cannot write the temporary file");
    if (::fsync(fd.get()) != 0)
        fail("cannot flush the temporary file");
    if (!fd.Close()) {
        const int err = errno;
        ::unlink(tempName.c_str());
        ThrowWriteError(path, "cannot close the temporary file", err);
    }
    if (::rename(tempName.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        ThrowWriteError(path, "cannot replace the file", err);
    }
    // Make the rename itself durable; the data is already safe, so errors here are not fatal.
    FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.get());
}

} // namespace quorvale
