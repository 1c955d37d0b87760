/*
 * Makes a temporary directory the program folder for the object's lifetime and clears that setting
 * on destruction, before the directory itself is removed.
 */
#include "TempProgramFolder.h"

#include "ProgramFolder.h"

#include <QFile>
#include <stdexcept>

namespace quorvale::testing {

TempProgramFolder::TempProgramFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    SetProgramFolderForTesting(dir_.path());
}

TempProgramFolder::~TempProgramFolder() {
    SetProgramFolderForTesting(std::nullopt);
}

QString TempProgramFolder::Path() const {
    return dir_.path() + QLatin1Char('/');
}

void TempProgramFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile f(File(name));
    // A short write counts as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TempProgramFolder::Read(const QString& name) const {
    QFile f(File(name));
    // A file that cannot be opened reads as empty, just like one with no bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace quorvale::testing
