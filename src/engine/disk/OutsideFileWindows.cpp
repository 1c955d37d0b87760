// The one reader on Windows: a name is opened without waiting (a device's
// name is refused before it is opened), GetFileType and the file's
// attributes tell a regular file before a byte is read; locks on a byte no
// read or write touches.
#include "DiskKinds.h"
#include "OutsideFile.h"
#include "Paths.h"
#include "WindowsNames.h"

#include <cerrno>

namespace quorvale {

namespace {

// The byte the locks are taken on: past the end of any file the game reads,
// so that a lock, mandatory on Windows, keeps no reader from the bytes.
constexpr DWORD LockOffsetHigh = 0x40000000;

std::optional<FileIdentity> IdentityOfExisting(const std::string& path) {
    const OwnedHandle handle(OpenHandle(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.IsOpen() || !::GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                        {}};
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    if (auto identity = IdentityOfExisting(path))
        return identity;
    if (errno != ENOENT || LastSeparator(path) == path.size() - 1)
        return std::nullopt;
    auto folder = IdentityOfExisting(FolderOf(path));
    if (folder)
        folder->newName = BaseOf(path);
    return folder;
}

OpenedFile OpenRegularFile(const std::string& path, std::uint64_t maxBytes) {
    if (const FileKind device = DeviceKindOf(path); device != FileKind::Unknown)
        ThrowDeviceName(path, device, false);
    // Backup semantics opens a folder too, so that it is named as one.
    OwnedHandle handle(OpenHandle(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    if (!handle.IsOpen())
        ThrowOpenError(errno, path);
    FileKind kind = FileKind::Unknown;
    if (!IsRegularHandle(handle.get(), kind)) {
        if (kind == FileKind::Folder)
            ThrowReadError(FileFailure::Folder, 0, path, "it is a folder, not a file", kind);
        ThrowReadError(FileFailure::NotRegular, 0, path, "it is not a regular file", kind);
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size))
        ThrowReadError(FileFailure::ReadFailed, ErrnoOf(::GetLastError()), path,
                       "cannot examine the file");
    if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > maxBytes)
        ThrowReadError(FileFailure::TooLarge, 0, path, "the file is too large");
    OpenedFile file;
    file.fd = FileDescriptor(DescriptorOf(handle.release()));
    if (!file.fd.IsOpen())
        ThrowReadError(FileFailure::ReadFailed, errno, path, "cannot open the file");
    file.size = static_cast<std::uint64_t>(size.QuadPart);
    return file;
}

int TryLockWholeFile(int fd, short type) {
    const HANDLE handle = HandleOf(fd);
    if (handle == INVALID_HANDLE_VALUE)
        return EBADF;
    OVERLAPPED at{};
    at.OffsetHigh = LockOffsetHigh;
    BOOL done = FALSE;
    if (type == F_UNLCK) {
        done = ::UnlockFileEx(handle, 0, 1, 0, &at);
    } else {
        const DWORD flags =
            LOCKFILE_FAIL_IMMEDIATELY | (type == F_WRLCK ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        done = ::LockFileEx(handle, flags, 0, 1, 0, &at);
    }
    return done ? 0 : ErrnoOf(::GetLastError());
}

} // namespace quorvale
