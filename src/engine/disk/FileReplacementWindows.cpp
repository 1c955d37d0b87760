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

// New names are drawn until one is free; a folder full of them is an error.
constexpr int NameAttempts = 100;

// The attributes a replaced file keeps; read-only is refused before.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// How long a move waits for a reader that has the target open: the game's
// own reader holds it for one read, and a file open elsewhere cannot be
// replaced on Windows.
constexpr std::chrono::milliseconds ReaderWait{1000};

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

void Remove(const std::string& name) {
    ::DeleteFileW(WideName(name).c_str());
}

[[noreturn]] void ThrowNotRegular(const std::string& path, FileKind kind, const char* why) {
    throw FileError(kind == FileKind::Folder ? FileFailure::Folder : FileFailure::NotRegular, 0,
                    "Unable to write to " + path + ": " + why, kind);
}

} // namespace

void SetUnnamedTempFilesForTesting(bool) {
    // Windows has no unnamed files: every save goes through a named one.
}

struct FileReplacement::Temp {
    FileDescriptor fd;
    std::string name;
    bool committed = false;
    Temp(FileDescriptor f, std::string n) : fd(std::move(f)), name(std::move(n)) {}
    ~Temp() {
        if (!committed)
            Remove(name); // while the handle, opened to share deleting, is still open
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

void FileReplacement::OpenTemp() {
    RemoveStaleTempFiles(target_);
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

void FileReplacement::Prepare() {
    if (writeError_ != 0)
        Fail("cannot write the temporary file", writeError_);
    KeepOwnerAndMode();
    // The lock stays until the move is done.
    if (!::FlushFileBuffers(HandleOf(temp_->fd.get())))
        Fail("cannot flush the temporary file", ErrnoOf(::GetLastError()));
    NameTemp();
}

void FileReplacement::PutInPlace() {
    if (!MoveOver(temp_->name, target_))
        Fail("cannot replace the file", errno);
    temp_->committed = true;
}

void FileReplacement::Finish() {
    temp_.reset(); // MOVEFILE_WRITE_THROUGH made the move durable
}

namespace {

// The first file's old contents under a second name (a hard link), locked
// as a live writer's temporary file is, until both files are in place.
struct OldCopy {
    std::string target, name;
    bool existed = false;
    FileDescriptor lock;
    ~OldCopy() {
        if (!name.empty())
            Remove(name);
    }
    void Keep(const std::string& file, bool exists) {
        target = file;
        existed = exists;
        if (!exists)
            return;
        lock = FileDescriptor(
            DescriptorOf(OpenHandle(file, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, 0)));
        if (lock.IsOpen())
            HoldAsLiveWriter(lock.get());
        for (int attempt = 0; attempt < NameAttempts && name.empty(); ++attempt) {
            std::string candidate = TempFileNameFor(file);
            if (::CreateHardLinkW(WideName(candidate).c_str(), WideName(file).c_str(), nullptr))
                name = std::move(candidate);
            else if (::GetLastError() != ERROR_ALREADY_EXISTS &&
                     ::GetLastError() != ERROR_FILE_EXISTS)
                return; // no links here (FAT): the first file cannot be put back
        }
    }
    void PutBack() {
        if (!existed)
            Remove(target);
        else if (!name.empty() && MoveOver(name, target))
            name.clear();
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
