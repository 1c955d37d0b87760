// The one writer on Windows: links and junctions followed by the system to
// the file they end at (GetFinalPathNameByHandleW), a device's name refused,
// the new bytes in a locked temporary file beside the target, flushed
// (FlushFileBuffers) and moved over it with MoveFileExW, which replaces the
// file whole and returns once the move is on the disk.
#include "DiskKinds.h"
#include "FileReplacement.h"
#include "Paths.h"
#include "TempFiles.h"
#include "WindowsNames.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace quorvale {

namespace {

// The attributes a replaced file keeps; read-only is refused before.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// How long a move waits for a reader that has the target open: the game's
// own reader holds it for one read, and a file open elsewhere cannot be
// replaced on Windows.
constexpr std::chrono::milliseconds ReaderWait{1000};

[[noreturn]] void ThrowNotRegular(const std::string& path, FileKind kind, const char* why) {
    throw FileError(kind == FileKind::Folder ? FileFailure::Folder : FileFailure::NotRegular, 0,
                    "Unable to write to " + path + ": " + why, kind);
}

} // namespace

void SetUnnamedTempFilesForTesting(bool) {
    // Windows has no unnamed files: every save goes through a named one.
}

bool MoveOver(const std::string& from, const std::string& to) {
    const std::wstring source = WideName(from);
    const std::wstring target = WideName(to);
    const auto deadline = std::chrono::steady_clock::now() + ReaderWait;
    for (;;) {
        if (::MoveFileExW(source.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        errno = ErrnoOf(error);
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RemoveName(const std::string& name) {
    ::DeleteFileW(WideName(name).c_str());
}

int LinkName(const std::string& file, const std::string& link) {
    if (::CreateHardLinkW(WideName(link).c_str(), WideName(file).c_str(), nullptr))
        return 0;
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : ErrnoOf(error);
}

FileDescriptor OpenToHold(const std::string& file) {
    const HANDLE handle = OpenHandle(file, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, 0);
    return FileDescriptor(handle == INVALID_HANDLE_VALUE ? -1 : DescriptorOf(handle));
}

void FileReplacement::CheckTarget() {
    target_ = path_;
    if (path_.empty())
        Fail("no file name", ENOENT);
    if (const FileKind device = DeviceKindOf(path_); device != FileKind::Unknown)
        ThrowDeviceName(path_, device, true);
    OwnedHandle found(OpenHandle(path_, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    if (!found.IsOpen()) {
        const int error = errno;
        const DWORD attributes = ::GetFileAttributesW(WideName(path_).c_str());
        if (error != ENOENT)
            Fail("cannot follow the name", error);
        // A link that leads nowhere: the system cannot say where to make the file.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            Fail("cannot follow the name", ENOENT);
        if (LastSeparator(path_) == path_.size() - 1)
            Fail("it is not a file", ENOENT);
        exists_ = false;
        return;
    }
    exists_ = true;
    FileKind kind = FileKind::Unknown;
    if (!IsRegularHandle(found.get(), kind))
        ThrowNotRegular(path_, kind, "it is not a regular file");
    if (const std::string final = FinalNameOf(found.get()); !final.empty())
        target_ = final;
    // Opening proves the right to write it (a read-only file, a read-only share).
    const OwnedHandle probe(OpenHandle(target_, GENERIC_WRITE, OPEN_EXISTING, 0));
    if (!probe.IsOpen())
        Fail("the file is not writable", errno);
    if (!IsRegularHandle(probe.get(), kind))
        ThrowNotRegular(path_, kind, "it is not a regular file");
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(probe.get(), &info))
        Fail("cannot examine the file", ErrnoOf(::GetLastError()));
    // The attribute, not only the open, tells: an administrator's open succeeds.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        Fail("the file is not writable", EACCES);
    mode_ = info.dwFileAttributes & KeptAttributes;
}

bool FileReplacement::OpenUnnamedTemp() {
    return false; // Windows has no unnamed files
}

// A hidden or system file stays one; the new file's security is the
// folder's, as for any new file there.
void FileReplacement::KeepOwnerAndMode() {
    if (!exists_ || mode_ == 0)
        return;
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = mode_;
    if (!::SetFileInformationByHandle(HandleOf(temp_->fd.get()), FileBasicInfo, &basic,
                                      sizeof basic))
        Fail("cannot copy the file's attributes", ErrnoOf(::GetLastError()));
}

void FileReplacement::NameTemp() {
    // Named from the start on Windows.
}

void FileReplacement::Finish() {
    temp_.reset(); // MOVEFILE_WRITE_THROUGH made the move durable
}

} // namespace quorvale
