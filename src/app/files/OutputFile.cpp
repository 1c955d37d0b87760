/*
 * Sends a file's bytes to a FileReplacement and turns its FileError into an OutputFileError with a
 * translated reason. Open() comes first: it checks the target, records its identity, opens the
 * temporary file and creates the device that Device() hands out. The bytes written there go
 * straight to file_, and Commit() or CommitBoth() then puts the result in place.
 */
#include "OutputFile.h"

#include "FileName.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvale {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// untranslated text comes back.
QString Tr(const char* text) {
    return QCoreApplication::translate("Worksheet", text);
}

QString KindReason(FileKind kind) {
    switch (kind) {
    case FileKind::Folder:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a folder"));
    case FileKind::Device:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a device, not a regular file"));
    case FileKind::Fifo:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a named pipe (FIFO), not a regular file"));
    case FileKind::Socket:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is a socket, not a regular file"));
    case FileKind::Unknown:
    case FileKind::Other:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("Worksheet", "it is not a regular file"));
}

} // namespace

// Hands every byte to the replacement; its first error waits for Commit().
class OutputFile::Bytes final : public QIODevice {
  public:
    explicit Bytes(FileReplacement& file) : file_(file) { QIODevice::open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_.Write(data, static_cast<std::size_t>(size)) == 0 ? size : -1;
    }

  private:
    FileReplacement& file_;
};

QString WriteFailureReason(int error) {
    switch (error) {
    case ENOSPC:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "no space is left on the device"));
#ifdef EDQUOT // Windows tells a quota as a full disk
    case EDQUOT:
        return Tr(QT_TRANSLATE_NOOP("Worksheet", "the disk quota is used up"));
#endif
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

OutputFile::OutputFile(const QString& name)
    : name_(name), file_(FileNameToBytes(name).toStdString()) {}

// Defined here because unique_ptr needs the complete Bytes to delete it, and the header only
// declares that class.
OutputFile::~OutputFile() = default;

QString OutputFile::ShownName() const {
    return DisplayFileName(name_);
}

// Both values go into one arg() call, so a %2 inside the file name stays text instead of taking
// the reason.
void OutputFile::Fail(const QString& reason) const {
    throw OutputFileError(Tr(QT_TRANSLATE_NOOP("Worksheet", "cannot write %1: %2"))
                              .arg(ShownName(), reason)
                              .toStdString());
}

// Errno() is used for a failed write only; the other failures are told by what kind of thing the
// target is.
void OutputFile::Fail(const FileError& e) const {
    Fail(e.Failure() == FileFailure::WriteFailed ? WriteFailureReason(e.Errno())
                                                 : KindReason(e.Kind()));
}

void OutputFile::Open(const std::vector<FileIdentity>& inputs, const QString& sameFileReason) {
    try {
        file_.CheckTarget();
        identity_ = IdentityOf(file_.Target()).value_or(FileIdentity{});
        // The comparison comes before OpenTemp(), so a refused target gets no temporary file.
        // Fail() throws OutputFileError, which the FileError handler below does not catch.
        if (std::find(inputs.begin(), inputs.end(), identity_) != inputs.end())
            Fail(sameFileReason);
        file_.OpenTemp();
    } catch (const FileError& e) {
        Fail(e);
    }
    // Reached only when the steps above passed; until then device_ is null and Device() must not
    // be called.
    device_ = std::make_unique<Bytes>(file_);
}

QIODevice& OutputFile::Device() {
    return *device_;
}

void OutputFile::Commit() {
    try {
        file_.Commit();
    } catch (const FileError& e) {
        Fail(e);
    }
}

void CommitBoth(OutputFile& first, OutputFile& second) {
    int failed = 0;
    try {
        // The call sets failed to tell which file to blame: 1 names first, while any other value,
        // 0 included, names second.
        CommitBoth(first.file_, second.file_, failed);
    } catch (const FileError& e) {
        (failed == 1 ? first : second).Fail(e);
    }
}

} // namespace quorvale
