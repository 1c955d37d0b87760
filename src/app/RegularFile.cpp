/*
 * Opens the path before examining it, so the type and size checks apply to the very file that is
 * then read. Refusals and system errors alike leave as FileReadError, with text for the player.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvale {

namespace {

QString Tr(const char* text) {
    // This context must match the QT_TRANSLATE_NOOP ones below, or the lookup finds no translation
    // and returns the source text.
    return QCoreApplication::translate("RegularFile", text);
}

QString ErrnoText(int error) {
    switch (error) {
    case ENOENT:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "the file does not exist"));
    case EACCES:
        return Tr(QT_TRANSLATE_NOOP("RegularFile", "access is denied"));
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QByteArray ReadRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        throw FileReadError(ErrnoText(errno));

    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throw FileReadError(ErrnoText(errno));
    if (S_ISDIR(info.st_mode))
        throw FileReadError(Tr(QT_TRANSLATE_NOOP("RegularFile", "it is a folder, not a file")));
    if (!S_ISREG(info.st_mode))
        throw FileReadError(Tr(QT_TRANSLATE_NOOP("RegularFile", "it is not a regular file")));
    // Checked before the buffer is sized, so maxBytes bounds the allocation; a file of exactly
    // maxBytes passes.
    if (info.st_size > maxBytes)
        throw FileReadError(Tr(QT_TRANSLATE_NOOP("RegularFile", "the file is too large")));

    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qsizetype done = 0;
    // One read may return less than asked: with 10 bytes wanted and 6 received, the next asks for
    // 4 at offset 6.
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            // A signal interrupted the read before any data arrived; done is unchanged, so the
            // same range is retried.
            if (errno == EINTR)
                continue;
            throw FileReadError(ErrnoText(errno));
        }
        if (got == 0) // the file shrank while we read it
            break;
        done += got;
    }
    // Drops the unfilled tail after an early end.
    bytes.truncate(done);
    return bytes;
}

} // namespace quorvale
