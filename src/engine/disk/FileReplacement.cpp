// The one writer's rules on every platform: the temporary file let go of
// unless it was moved into place, and a sheet with its key put in place
// together. The system calls are each platform's own (DiskKinds.h).
#include "FileReplacement.h"

#include "DiskKinds.h"
#include "Paths.h"
#include "TempFiles.h"

#include <cerrno>
#include <cstring>

namespace quorvale {

FileReplacement::Temp::~Temp() {
    if (!committed && !name.empty())
        RemoveName(name); // on Windows while the handle, opened to share deleting, is still open
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Fail(const std::string& what, int error) const {
    throw FileError(FileFailure::WriteFailed, error,
                    "Unable to write to " + path_ + ": " + what + ": " + std::strerror(error));
}

void FileReplacement::OpenTemp() {
    RemoveStaleTempFiles(target_);
    if (OpenUnnamedTemp())
        return;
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

void FileReplacement::Prepare() {
    if (writeError_ != 0)
        Fail("cannot write the temporary file", writeError_);
    KeepOwnerAndMode();
    // A network file system tells a full disk only here; the lock stays
    // until the move is done.
    if (!FlushFile(temp_->fd.get()))
        Fail("cannot flush the temporary file", errno);
    NameTemp();
}

void FileReplacement::PutInPlace() {
    if (!MoveOver(temp_->name, target_))
        Fail("cannot replace the file", errno);
    temp_->committed = true;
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
            RemoveName(name);
    }
    void Keep(const std::string& file, bool exists) {
        target = file;
        existed = exists;
        if (!exists)
            return;
        // The file is known to be writable, as the live writer's lock needs.
        lock = OpenToHold(file);
        if (lock.IsOpen())
            HoldAsLiveWriter(lock.get());
        for (int attempt = 0; attempt < NameAttempts && name.empty(); ++attempt) {
            std::string candidate = TempFileNameFor(file);
            const int error = LinkName(file, candidate);
            if (error == 0)
                name = std::move(candidate);
            else if (error != EEXIST)
                return; // no links here (FAT): the first file cannot be put back
        }
    }
    void PutBack() {
        if (!existed)
            RemoveName(target);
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
