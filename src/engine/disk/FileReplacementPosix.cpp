#include "FileReplacement.h"

#include "DiskKinds.h"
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
// New names are drawn until one is free; a folder full of them is an error.
constexpr int NameAttempts = 100;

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

struct FileReplacement::Temp {
    FileDescriptor fd;
    std::string name; // empty while the file is unnamed
    bool committed = false;
    Temp(FileDescriptor f, std::string n) : fd(std::move(f)), name(std::move(n)) {}
    ~Temp() {
        if (!committed && !name.empty())
            ::unlink(name.c_str());
    }
};

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Fail(const std::string& what, int error) const {
    throw FileError(FileFailure::WriteFailed, error,
                    "Unable to write to " + path_ + ": " + what + ": " + std::strerror(error));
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

void FileReplacement::OpenTemp() {
    RemoveStaleTempFiles(target_);
    if (unnamedTempFiles) {
        FileDescriptor fd(::open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        // Held from the start: once it is given a name, it is no leftover.
        if (fd.IsOpen() && HoldAsLiveWriter(fd.get())) {
            temp_ = std::make_unique<Temp>(std::move(fd), std::string());
            return;
        }
        if (!fd.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            Fail("cannot create a file in " + FolderOf(target_), errno);
    }
    std::string name;
    FileDescriptor fd = CreateLockedTempFile(target_, name);
    if (!fd.IsOpen())
        Fail("cannot create a file in " + FolderOf(target_), errno);
    temp_ = std::make_unique<Temp>(std::move(fd), std::move(name));
}

int FileReplacement::Write(const char* data, std::size_t size) {
    if (writeError_ == 0 && !WriteAll(temp_->fd.get(), data, size))
        writeError_ = errno == 0 ? EIO : errno;
    return writeError_;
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

void FileReplacement::Prepare() {
    if (writeError_ != 0)
        Fail("cannot write the temporary file", writeError_);
    KeepOwnerAndMode();
    // NFS tells a full disk only here; the lock stays until the rename is done.
    if (::fsync(temp_->fd.get()) != 0)
        Fail("cannot flush the temporary file", errno);
    NameTemp();
}

void FileReplacement::PutInPlace() {
    if (::rename(temp_->name.c_str(), target_.c_str()) != 0)
        Fail("cannot replace the file", errno);
    temp_->committed = true;
}

void FileReplacement::Finish() {
    const FileDescriptor folder(
        ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.get()); // the file is already safe; this only makes the rename durable
    temp_.reset();
}

namespace {

// The first file's old contents under a second name, locked as a live
// writer's temporary file is, until both files are in place.
struct OldCopy {
    std::string target, name;
    bool existed = false;
    FileDescriptor lock;
    ~OldCopy() {
        if (!name.empty())
            ::unlink(name.c_str());
    }
    void Keep(const std::string& file, bool exists) {
        target = file;
        existed = exists;
        if (!exists)
            return;
        // Opened for writing, as the live writer's lock needs; the file is
        // known to be writable.
        lock = FileDescriptor(::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (lock.IsOpen())
            HoldAsLiveWriter(lock.get());
        for (int attempt = 0; attempt < NameAttempts && name.empty(); ++attempt) {
            std::string candidate = TempFileNameFor(file);
            if (::link(file.c_str(), candidate.c_str()) == 0)
                name = std::move(candidate);
            else if (errno != EEXIST)
                return; // no links here (vfat): the first file cannot be put back
        }
    }
    void PutBack() {
        if (!existed) {
            ::unlink(target.c_str());
        } else if (!name.empty() && ::rename(name.c_str(), target.c_str()) == 0) {
            name.clear();
        }
    }
};

} // namespace

void CommitBoth(FileReplacement& first, FileReplacement& second, int& failed) {
    failed = 1;
    first.Prepare();
    failed = 2;
    second.Prepare();
    OldCopy old;
    old.Keep(first.target_, first.exists_);
    failed = 1;
    first.PutInPlace();
    failed = 2;
    try {
        second.PutInPlace();
    } catch (const FileError&) {
        old.PutBack();
        throw;
    }
    first.Finish();
    second.Finish();
}

} // namespace quorvale
