// The one writer on POSIX: links followed by lstat and readlink, the new
// bytes in an unnamed (O_TMPFILE) or locked temporary file beside the
// target, owner and mode copied, fsync, and rename over the target.
#include "DiskKinds.h"
#include "FileReplacement.h"
#include "Paths.h"
#include "TempFiles.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

bool unnamedTempFiles = true;

// Linux follows 40 links before it gives up with ELOOP; so does the writer.
constexpr int MaxLinkHops = 40;

// Follows symbolic links from path to the name they end at; info holds what
// lstat said of it. Returns errno, or 0 (ENOENT counts as 0: a new file). A
// relative link is read from the folder of the link, wherever the program runs.
int FollowLinks(std::string& path, struct stat& info, bool& exists) {
    for (int hops = 0;; ++hops) {
        if (::lstat(path.c_str(), &info) != 0) {
            exists = false;
            return errno == ENOENT ? 0 : errno;
        }
        exists = true;
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (hops == MaxLinkHops)
            return ELOOP;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0)
            return errno;
        link.resize(static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : FolderPrefix(path) + link;
    }
}

unsigned NewFileMode() {
    // Read back at once: nothing else runs meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void SetUnnamedTempFilesForTesting(bool allowed) {
    unnamedTempFiles = allowed;
}

void RemoveName(const std::string& name) {
    ::unlink(name.c_str());
}

bool MoveOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

int LinkName(const std::string& file, const std::string& link) {
    return ::link(file.c_str(), link.c_str()) == 0 ? 0 : errno;
}

FileDescriptor OpenToHold(const std::string& file) {
    return FileDescriptor(::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

void FileReplacement::CheckTarget() {
    target_ = path_;
    struct stat info {};
    if (path_.empty())
        Fail("no file name", ENOENT);
    if (const int error = FollowLinks(target_, info, exists_))
        Fail("cannot follow the name", error);
    const FileKind kind = exists_ ? KindOfMode(info.st_mode) : FileKind::Unknown;
    if (exists_ && !S_ISREG(info.st_mode))
        throw FileError(kind == FileKind::Folder ? FileFailure::Folder : FileFailure::NotRegular, 0,
                        "Unable to write to " + path_ + ": it is not a regular file", kind);
    if (target_.ends_with('/'))
        Fail("it is not a file", ENOENT);
    if (!exists_) {
        mode_ = NewFileMode();
        return;
    }
    // Opening proves the right to write it (root's too, on a read-only mount);
    // O_NONBLOCK and the second look keep a FIFO swapped in meanwhile harmless.
    const FileDescriptor probe(
        ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!probe.IsOpen())
        Fail("the file is not writable", errno);
    if (::fstat(probe.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError(FileFailure::NotRegular, 0,
                        "Unable to write to " + path_ + ": it is not a regular file",
                        KindOfMode(info.st_mode));
    ownerUid_ = info.st_uid;
    ownerGid_ = info.st_gid;
    mode_ = info.st_mode & 07777;
}

bool FileReplacement::OpenUnnamedTemp() {
    if (!unnamedTempFiles)
        return false;
    FileDescriptor fd(::open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    // Held from the start: once it is given a name, it is no leftover.
    if (fd.IsOpen() && HoldAsLiveWriter(fd.get())) {
        temp_ = std::make_unique<Temp>(std::move(fd), std::string());
        return true;
    }
    if (!fd.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        Fail("cannot create a file in " + FolderOf(target_), errno);
    return false;
}

// Root writing over a player's file gives it back to the player. Without
// the right to give a file away the owner cannot be kept; the group may.
void FileReplacement::KeepOwnerAndMode() {
    const int fd = temp_->fd.get();
    if (exists_ && (ownerUid_ != ::geteuid() || ownerGid_ != ::getegid()) &&
        ::fchown(fd, ownerUid_, ownerGid_) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), ownerGid_);
    }
    // After fchown, which clears the set-id bits.
    if (::fchmod(fd, mode_) != 0)
        Fail("cannot copy the file's permissions", errno);
}

void FileReplacement::NameTemp() {
    Temp& temp = *temp_;
    if (!temp.name.empty())
        return;
    // An unnamed file cannot be renamed: it gets a name of the temporary
    // pattern first, still locked by this process.
    const std::string self = "/proc/self/fd/" + std::to_string(temp.fd.get());
    for (int attempt = 0; attempt < NameAttempts && temp.name.empty(); ++attempt) {
        std::string name = TempFileNameFor(target_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            temp.name = std::move(name);
        else if (errno != EEXIST)
            Fail("cannot name the temporary file", errno);
    }
    if (temp.name.empty())
        Fail("cannot name the temporary file", EEXIST);
}

void FileReplacement::Finish() {
    const FileDescriptor folder(
        ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.get()); // the file is already safe; this only makes the rename durable
    temp_.reset();
}

} // namespace quorvale
