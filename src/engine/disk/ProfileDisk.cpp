// The settings file on disk: bounded reads, atomic and in-place rewrites.
#include "ProfileDisk.h"

#include "OutsideFile.h"
#include "TempFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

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
