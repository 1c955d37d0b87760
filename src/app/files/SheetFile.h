// Where a worksheet goes on disk. Only a regular file is ever replaced, or a
// new one made: a device, a FIFO, a socket or a folder under the name is
// refused before anything is opened or written. A symbolic link, or a chain
// of them, is followed and the file it ends at is replaced (or made, when
// the link dangles); the links themselves stay as they are.
//
// The sheet is written beside that file under a temporary name and renamed
// over it at the end, so it appears whole or not at all, and it keeps the
// old file's owner, group and mode. Where the file system offers unnamed
// files (O_TMPFILE) a killed write leaves nothing; elsewhere (NFS, vfat) it
// leaves ".NAME.quorvale-XXXXXX.part", locked while its writer lives, and
// the next sheet written into that folder removes such leftovers of dead
// writers that belong to the same user.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

namespace quorvale {

// A sheet that cannot be written; what() is the whole one-line message, UTF-8.
class WorksheetWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SheetFile {
  public:
    // name as FileName.h keeps it (its bytes are the name on disk).
    explicit SheetFile(const QString& name);
    // Without Commit() nothing is left behind.
    ~SheetFile();
    SheetFile(const SheetFile&) = delete;
    SheetFile& operator=(const SheetFile&) = delete;

    // Checks the target and opens the temporary file. Throws WorksheetWriteError.
    void Open();
    // Where the sheet's bytes go after Open(); a failed write is reported by Commit().
    QIODevice& Device();
    // Flushes the sheet and puts it in place. Throws WorksheetWriteError.
    void Commit();

    // "cannot write NAME: REASON", the name shown as DisplayFileName does.
    [[noreturn]] void Fail(const QString& reason) const;

  private:
    friend void CommitBoth(SheetFile& first, SheetFile& second);
    struct Temp;
    void CheckTarget();
    void OpenTemp();
    void KeepOwnerAndMode();
    // Everything that can fail short of the rename: the write's errors, the
    // owner and mode, the flush, and a name for the temporary file.
    void Prepare();
    void NameTemp();
    void PutInPlace();
    void Finish();

    QString name_;
    std::string target_; // the file the links end at, as bytes
    bool exists_ = false;
    unsigned ownerUid_ = 0, ownerGid_ = 0, mode_ = 0;
    std::unique_ptr<Temp> temp_;
};

// Two files that go together (a sheet and its key): both are put in place
// or neither is. Each is made ready first; should the second rename still
// fail, the first file's old contents (or its absence) are put back.
// Throws WorksheetWriteError.
void CommitBoth(SheetFile& first, SheetFile& second);

// The reason for a failed call, in the words of the game's messages.
QString WriteFailureReason(int error);

// Test seam: false writes every sheet under a named temporary file, as on a
// file system without O_TMPFILE.
void SetUnnamedTempFilesForTesting(bool allowed);

} // namespace quorvale
