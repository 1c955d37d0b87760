// The one way the program writes a file (a sheet, a key, a report, a
// progress export, window.ini, the settings file). Only a regular file is
// ever replaced, or a new one made: a folder, a device, a FIFO, a socket or a
// loop of links under the name is refused before anything is written. A
// symbolic link, or a chain of them, is followed and the file it ends at is
// replaced (or made, when the link dangles); the links stay as they are.
//
// The new bytes go to a temporary file beside that file, locked as a live
// writer's (TempFiles.h), and renamed over it at the end, so the file is
// wholly old or wholly new, with the old file's owner, group and mode (a
// new file's mode is the umask's). Where the file system offers unnamed
// files a killed write leaves nothing; elsewhere it leaves a temporary file
// of TempFiles.h's pattern, which the next write into that folder removes.
#pragma once

#include "OutsideFile.h"

#include <memory>
#include <string>

namespace quorvale {

class FileReplacement {
  public:
    explicit FileReplacement(std::string path);
    // Without Commit() nothing is left behind.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Follows the links and checks the file they end at: it must be a
    // writable regular file or none. Throws FileError (with the kind of a
    // file that is not regular).
    void CheckTarget();
    // Tidies leftovers and opens the temporary file. Throws FileError.
    void OpenTemp();
    void Open() {
        CheckTarget();
        OpenTemp();
    }

    // Appends to the temporary file; 0, else the errno of the first failure,
    // after which nothing more is written.
    int Write(const char* data, std::size_t size);
    // The first failure of Write, which Prepare reports.
    int WriteError() const { return writeError_; }

    // Everything that can fail short of the rename: a failed write, owner
    // and mode, the flush to disk, a name for an unnamed file. Throws FileError.
    void Prepare();
    // The rename over the target. Throws FileError.
    void PutInPlace();
    // Makes the rename durable and lets go of the temporary file.
    void Finish();
    void Commit() {
        Prepare();
        PutInPlace();
        Finish();
    }

    // The path as given, and the file the links end at.
    const std::string& Path() const { return path_; }
    const std::string& Target() const { return target_; }
    bool Exists() const { return exists_; }

  private:
    friend void CommitBoth(FileReplacement& first, FileReplacement& second, int& failed);
    // The temporary file, removed unless it was moved into place.
    struct Temp {
        FileDescriptor fd;
        std::string name; // empty while the file is unnamed
        bool committed = false;
        Temp(FileDescriptor f, std::string n) : fd(std::move(f)), name(std::move(n)) {}
        ~Temp();
    };
    // An unnamed temporary file where the system offers one; false when
    // a named one is to be made instead. Throws FileError.
    bool OpenUnnamedTemp();
    void KeepOwnerAndMode();
    void NameTemp();
    [[noreturn]] void Fail(const std::string& what, int error) const;

    std::string path_;
    std::string target_;
    bool exists_ = false;
    unsigned ownerUid_ = 0, ownerGid_ = 0, mode_ = 0;
    int writeError_ = 0;
    std::unique_ptr<Temp> temp_;
};

// Two files that go together (a sheet and its key): both are put in place
// or neither is. Each is made ready first; should the second rename still
// fail, the first file's old contents (or its absence) are put back.
// Throws FileError, with failed set to the file it is of (1 or 2).
void CommitBoth(FileReplacement& first, FileReplacement& second, int& failed);

// Test seam: false writes every file under a named temporary file, as on a
// file system without unnamed files.
void SetUnnamedTempFilesForTesting(bool allowed);

} // namespace quorvale
