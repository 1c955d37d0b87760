// The settings file's rewrite in place on Windows: the room taken with the
// file's allocation (its length unchanged), the length set with
// SetEndOfFile, the bytes flushed with FlushFileBuffers.
#include "DiskKinds.h"
#include "WindowsNames.h"

#include <cerrno>
#include <io.h>

namespace quorvale {

namespace {

// Takes the room for newSize bytes before the first byte changes, so that a
// full disk or a quota fails here while the old bytes are untouched; a file
// system that keeps no allocation apart from the length gets none.
void ReserveRoom(HANDLE file, std::int64_t newSize, const std::string& path) {
    FILE_ALLOCATION_INFO room{};
    room.AllocationSize.QuadPart = newSize;
    if (::SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room))
        return;
    const int error = ErrnoOf(::GetLastError());
    if (error != EOPNOTSUPP && error != EINVAL) // Wine keeps no allocation
        ThrowWriteError(path, "not enough room for the file", error);
}

bool SetLength(HANDLE file, std::int64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    if (::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end))
        return true;
    errno = ErrnoOf(::GetLastError());
    return false;
}

} // namespace

// Windows tells no holder's kind: a write lock that cannot be had while a
// shared one can is held by readers alone.
short ConflictingLock(int fd) {
    if (TryLockWholeFile(fd, F_WRLCK) == 0) {
        TryLockWholeFile(fd, F_UNLCK);
        return F_UNLCK;
    }
    if (TryLockWholeFile(fd, F_RDLCK) == 0) {
        TryLockWholeFile(fd, F_UNLCK);
        return F_RDLCK;
    }
    return F_WRLCK;
}

FileDescriptor OpenForRewrite(const std::string& path) {
    if (const FileKind device = DeviceKindOf(path); device != FileKind::Unknown)
        ThrowDeviceName(path, device, true);
    // OPEN_EXISTING, no truncation: if anything fails before the write the
    // file is as it was.
    OwnedHandle handle(OpenHandle(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, 0));
    if (!handle.IsOpen())
        ThrowWriteError(path, "cannot open the file", errno);
    FileKind kind = FileKind::Unknown;
    if (!IsRegularHandle(handle.get(), kind))
        throw FileError(FileFailure::NotRegular, 0,
                        "Unable to write to " + path + ": it is not a regular file", kind);
    FileDescriptor fd(DescriptorOf(handle.release()));
    if (!fd.IsOpen())
        ThrowWriteError(path, "cannot open the file", errno);
    return fd;
}

void WriteOver(int fd, const std::string& path, const FileUpdate& update, bool readOld) {
    OpenedFile file{FileDescriptor(::_dup(fd)), 0};
    if (!file.fd.IsOpen() || ::_lseeki64(fd, 0, SEEK_SET) != 0)
        ThrowWriteError(path, "cannot read the file", errno);
    const std::string text = update(readOld ? ReadProfileFrom(file, path) : std::string());
    const HANDLE handle = HandleOf(fd);
    LARGE_INTEGER oldSize{};
    if (!::GetFileSizeEx(handle, &oldSize))
        ThrowWriteError(path, "cannot examine the file", ErrnoOf(::GetLastError()));
    const auto newSize = static_cast<std::int64_t>(text.size());
    if (newSize > oldSize.QuadPart)
        ReserveRoom(handle, newSize, path);
    if (::_lseeki64(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, text.data(), text.size()))
        ThrowWriteError(path, "cannot write the file", errno);
    // Only now: a shorter text is cut to its length after it is whole.
    if (newSize != oldSize.QuadPart && !SetLength(handle, newSize))
        ThrowWriteError(path, "cannot set the file's length", errno);
}

bool FlushFile(int fd) {
    if (::FlushFileBuffers(HandleOf(fd)))
        return true;
    errno = ErrnoOf(::GetLastError());
    return false;
}

} // namespace quorvale
