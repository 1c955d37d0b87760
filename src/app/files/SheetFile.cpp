#include "SheetFile.h"

#include "FileName.h"
#include "OutsideFile.h"
#include "Paths.h"
#include "TempFiles.h"
#include "TranslationContext.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

bool unnamedTempFiles = true;

// Linux follows 40 links before it gives up with ELOOP; so does the sheet.
constexpr int MaxLinkHops = 40;
// New names are drawn until one is free; a folder full of them is an error.
constexpr int NameAttempts = 100;
// The leftover pattern: "." NAME ".quorvale-" + RandomChars + ".part".
constexpr std::string_view LeftoverTag = ".quorvale-";
constexpr std::string_view LeftoverSuffix = ".part";
constexpr std::size_t RandomChars = 6;
// Room left in NAME_MAX for the dot, the tag, the random part and the suffix.
constexpr std::size_t MaxBaseInTempName = 200;

constexpr TranslationContext Tr{"Worksheet"};

// Writes straight to the descriptor and keeps the first error for Commit().
class DescriptorDevice final : public QIODevice {
  public:
    explicit DescriptorDevice(int fd) : fd_(fd) { QIODevice::open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    int Error() const { return error_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        for (qint64 done = 0; done < size && !error_;) {
            const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(size - done));
            if (n > 0)
                done += n;
            else if (n == 0 || errno != EINTR)
                error_ = n == 0 ? EIO : errno;
        }
        return error_ ? -1 : size;
    }

  private:
    int fd_;
    int error_ = 0;
};

bool IsLeftoverName(std::string_view name) {
    const std::size_t tail = LeftoverTag.size() + RandomChars + LeftoverSuffix.size();
    if (name.size() < 2 + tail || name.front() != '.' || !name.ends_with(LeftoverSuffix))
        return false;
    return name.substr(name.size() - tail, LeftoverTag.size()) == LeftoverTag;
}

std::string LeftoverNameBeside(const std::string& target) {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof chars - 2);
    std::string name = FolderOf(target) + "/." + BaseOf(target).substr(0, MaxBaseInTempName);
    name += LeftoverTag;
    for (std::size_t i = 0; i < RandomChars; ++i)
        name += chars[pick(draw)];
    return name + std::string(LeftoverSuffix);
}

// A leftover's writer is gone when nobody holds it as a live writer (the
// lock a save of the settings holds too): that works across PID namespaces
// and, on NFS, across machines. Tidying only: every failure is ignored.
void RemoveDeadLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
        if (IsLeftoverName(entry->d_name))
            RemoveIfUnlocked(folder + "/" + entry->d_name);
    ::closedir(dir);
}

// Follows symbolic links from path to the name they end at; info holds what
// lstat said of it. Returns errno, or 0 (ENOENT counts as 0: a new file).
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
        path = link.starts_with('/') || path.find('/') == std::string::npos
                   ? link
                   : FolderOf(path) + "/" + link;
    }
}

QString KindReason(mode_t mode) {
    if (S_ISDIR(mode))
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a folder"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a device, not a regular file"));
    if (S_ISFIFO(mode))
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a named pipe (FIFO), not a regular file"));
    if (S_ISSOCK(mode))
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a socket, not a regular file"));
    return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is not a regular file"));
}

mode_t NewFileMode() {
    // Read back at once: nothing else runs meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

struct SheetFile::Temp {
    FileDescriptor fd;
    std::string name; // empty while the file is unnamed
    DescriptorDevice device;
    bool committed = false;
    Temp(FileDescriptor f, std::string n)
        : fd(std::move(f)), name(std::move(n)), device(fd.get()) {}
    ~Temp() {
        if (!committed && !name.empty())
            ::unlink(name.c_str());
    }
};

QString WriteFailureReason(int error) {
    switch (error) {
    case ENOSPC:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "no space is left on the device"));
    case EDQUOT:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the disk quota is used up"));
    case EACCES:
    case EPERM:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "access is denied"));
    case ENOENT:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the folder does not exist"));
    case ENOTDIR:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "a part of the path is not a folder"));
    case EISDIR:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a folder"));
    case EROFS:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the file system is read-only"));
    case ELOOP:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the symbolic links form a loop"));
    case ENAMETOOLONG:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the name is too long"));
    case EIO:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the device reported an input/output error"));
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

void SetUnnamedTempFilesForTesting(bool allowed) {
    unnamedTempFiles = allowed;
}

SheetFile::SheetFile(const QString& name) : name_(name) {}

SheetFile::~SheetFile() = default;

void SheetFile::Fail(const QString& reason) const {
    throw WorksheetWriteError(Tr(QT_TRANSLATE_NOOP("Worksheet", "cannot write %1: %2"))
                                  .arg(DisplayFileName(name_), reason)
                                  .toStdString());
}

void SheetFile::Open() {
    CheckTarget();
    RemoveDeadLeftovers(FolderOf(target_));
    OpenTemp();
}

QIODevice& SheetFile::Device() {
    return temp_->device;
}

// The name must end at a regular file that may be written, or at none.
void SheetFile::CheckTarget() {
    target_ = FileNameToBytes(name_).toStdString();
    struct stat info {};
    if (const int error = FollowLinks(target_, info, exists_))
        Fail(WriteFailureReason(error));
    if (target_.ends_with('/'))
        Fail(exists_ ? KindReason(info.st_mode) : WriteFailureReason(ENOENT));
    if (!exists_) {
        mode_ = NewFileMode();
        return;
    }
    if (!S_ISREG(info.st_mode))
        Fail(KindReason(info.st_mode));
    // Opening proves the right to write it (root's too, on a read-only mount);
    // O_NONBLOCK and the second look keep a FIFO swapped in meanwhile harmless.
    const FileDescriptor probe(
        ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!probe.IsOpen())
        Fail(WriteFailureReason(errno));
    if (::fstat(probe.get(), &info) != 0 || !S_ISREG(info.st_mode))
        Fail(KindReason(info.st_mode));
    ownerUid_ = info.st_uid;
    ownerGid_ = info.st_gid;
    mode_ = info.st_mode & 07777;
}

void SheetFile::OpenTemp() {
    const std::string folder = FolderOf(target_);
    if (unnamedTempFiles) {
        FileDescriptor fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        // Held from the start: once it is given a name, it is no leftover.
        if (fd.IsOpen() && HoldAsLiveWriter(fd.get())) {
            temp_ = std::make_unique<Temp>(std::move(fd), std::string());
            return;
        }
        if (!fd.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            Fail(WriteFailureReason(errno));
    }
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        std::string name = LeftoverNameBeside(target_);
        // EEXIST also when a cleaner took the new file first: draw another name.
        FileDescriptor fd = CreateLiveWriterFile(name, 0600);
        if (fd.IsOpen()) {
            temp_ = std::make_unique<Temp>(std::move(fd), std::move(name));
            return;
        }
        if (errno != EEXIST)
            Fail(WriteFailureReason(errno));
    }
    Fail(WriteFailureReason(EEXIST));
}

// Root writing over a player's sheet gives it back to the player. Without
// the right to give a file away the owner cannot be kept; the group may.
void SheetFile::KeepOwnerAndMode() {
    const int fd = temp_->fd.get();
    if (exists_ && (ownerUid_ != ::geteuid() || ownerGid_ != ::getegid()) &&
        ::fchown(fd, ownerUid_, ownerGid_) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), ownerGid_);
    }
    // After fchown, which clears the set-id bits.
    if (::fchmod(fd, mode_) != 0)
        Fail(WriteFailureReason(errno));
}

void SheetFile::NameTemp() {
    Temp& temp = *temp_;
    if (!temp.name.empty())
        return;
    // An unnamed file cannot be renamed: it gets a name of the leftover
    // pattern first, still locked by this process.
    const std::string self = "/proc/self/fd/" + std::to_string(temp.fd.get());
    for (int attempt = 0; attempt < NameAttempts && temp.name.empty(); ++attempt) {
        std::string name = LeftoverNameBeside(target_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            temp.name = std::move(name);
        else if (errno != EEXIST)
            Fail(WriteFailureReason(errno));
    }
    if (temp.name.empty())
        Fail(WriteFailureReason(EEXIST));
}

void SheetFile::Prepare() {
    if (const int error = temp_->device.Error())
        Fail(WriteFailureReason(error));
    KeepOwnerAndMode();
    // NFS tells a full disk only here; the lock stays until the rename is done.
    if (::fsync(temp_->fd.get()) != 0)
        Fail(WriteFailureReason(errno));
    NameTemp();
}

void SheetFile::PutInPlace() {
    if (::rename(temp_->name.c_str(), target_.c_str()) != 0)
        Fail(WriteFailureReason(errno));
    temp_->committed = true;
}

void SheetFile::Finish() {
    const FileDescriptor folder(
        ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.get()); // the sheet is already safe; this only makes the rename durable
    temp_.reset();
}

void SheetFile::Commit() {
    Prepare();
    PutInPlace();
    Finish();
}

namespace {

// The first file's old contents under a second name, locked as a live
// writer's leftover is, until both files are in place.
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
        // Opened for writing, as the live writer's lock needs; the sheet is
        // known to be writable.
        lock = FileDescriptor(::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (lock.IsOpen())
            HoldAsLiveWriter(lock.get());
        for (int attempt = 0; attempt < NameAttempts && name.empty(); ++attempt) {
            std::string candidate = LeftoverNameBeside(file);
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

void CommitBoth(SheetFile& first, SheetFile& second) {
    first.Prepare();
    second.Prepare();
    OldCopy old;
    old.Keep(first.target_, first.exists_);
    first.PutInPlace();
    try {
        second.PutInPlace();
    } catch (const WorksheetWriteError&) {
        old.PutBack();
        throw;
    }
    first.Finish();
    second.Finish();
}

} // namespace quorvale
