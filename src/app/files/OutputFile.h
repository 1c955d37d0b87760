// The one file a command or the game writes (a sheet, a key, a report, a
// progress export, window.ini), in the player's language: the disk layer's
// FileReplacement (regular files only, links followed, owner and mode kept,
// whole or not at all) behind a QIODevice, with every refusal put in words.
#pragma once

#include "FileReplacement.h"

#include <QIODevice>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quorvale {

// A file that cannot be written; what() is the whole one-line message, UTF-8.
class OutputFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class OutputFile {
  public:
    // name as FileName.h keeps it (its bytes are the name on disk).
    explicit OutputFile(const QString& name);
    // Without Commit() nothing is left behind.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks the target and opens the temporary file. A target that is one
    // of inputs (after links, by device and inode) is refused with
    // sameFileReason. Throws OutputFileError.
    void Open(const std::vector<FileIdentity>& inputs = {}, const QString& sameFileReason = {});
    // Where the file's bytes go after Open(); a failed write is reported by Commit().
    QIODevice& Device();
    // Flushes the file and puts it in place. Throws OutputFileError.
    void Commit();
    // Where the file is after Open(), to keep another output off it.
    const FileIdentity& Identity() const { return identity_; }
    // The name as the messages show it.
    QString ShownName() const;

    // "cannot write NAME: REASON", the name shown as DisplayFileName does.
    [[noreturn]] void Fail(const QString& reason) const;

  private:
    friend void CommitBoth(OutputFile& first, OutputFile& second);
    class Bytes;
    [[noreturn]] void Fail(const FileError& e) const;

    QString name_;
    FileReplacement file_;
    FileIdentity identity_;
    std::unique_ptr<Bytes> device_;
};

// Two files that go together (a sheet and its key): both are put in place
// or neither is (FileReplacement.h's CommitBoth). Throws OutputFileError.
void CommitBoth(OutputFile& first, OutputFile& second);

// The reason for a failed call, in the words of the game's messages.
QString WriteFailureReason(int error);

} // namespace quorvale
