#include "HandIn.h"

#include "FileName.h"
#include "Install.h"
#include "OutputFile.h"
#include "PrivateFolder.h"
#include "ProfileFile.h"
#include "ProgressExport.h"
#include "ProgressFigures.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <stdexcept>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace quorvale {

namespace {

constexpr std::string_view Section = "General";
constexpr std::string_view FolderKey = "HandInFolder";
// classroom.ini holds a line or two; anything larger is not ours.
constexpr qint64 LargestClassroomFile = 64 * 1024;

// The file's text; "" when it is missing or not a file that may be read.
std::string FileText(const QString& path) {
    try {
        return ReadPlayerFile(path, LargestClassroomFile).toStdString();
    } catch (const FileReadError&) {
        return {};
    }
}

// The folder a classroom.ini names; only an absolute one counts.
std::optional<QString> FolderIn(const QString& file) {
    const std::string text = FileText(file);
    auto value = FindProfileString(text, Section, FolderKey);
    // A school's file of the one line "HandInFolder=..." counts too: the
    // help names the line, not a section.
    if (!value) {
        std::string headed = "[";
        headed.append(Section).append("]\n").append(text);
        value = FindProfileString(headed, Section, FolderKey);
    }
    const QString folder = value ? QString::fromStdString(*value).trimmed() : QString();
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return std::nullopt;
    return QDir::cleanPath(folder);
}

// The school's classroom.ini files, first the one that counts: on Linux one
// in each of the system's configuration folders, the player's own left out.
QStringList SchoolFiles() {
#ifdef Q_OS_WIN
    return {SchoolClassroomFile()};
#else
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    folders.removeAll(UserFoldersFromEnvironment().ConfigHome);
    for (QString& folder : folders)
        folder += QLatin1String("/quorvale/classroom.ini");
    return folders;
#endif
}

QString LoginName() {
#ifdef Q_OS_WIN
    QString name = qEnvironmentVariable("USERNAME");
#else
    QString name = qEnvironmentVariable("USER");
    if (const passwd* account = ::getpwuid(::getuid()))
        name = QString::fromLocal8Bit(account->pw_name);
#endif
    return name;
}

// A login name as a file name: no separators, no control characters, and
// not hidden.
QString SafeFileStem(QString name) {
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("pupil") : name;
}

QString T(const char* text) {
    return ProgressText(text);
}

std::optional<ClassFolder> AskForFolder(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent, T(QT_TRANSLATE_NOOP("Progress", "Choose the class folder")),
                       start.isEmpty() ? QDir::homePath() : start);
    dialog.setObjectName(QStringLiteral("ClassFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ClassFolder{QDir::cleanPath(dialog.selectedFiles().first()), false};
}

void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Quorvale"), text, QMessageBox::Ok, parent);
    box.exec();
}

// The failure, and for a folder of the pupil's own a way to choose another.
bool AskAgain(QWidget* parent, const ClassFolder& folder, const QString& error) {
    const QString text =
        T(QT_TRANSLATE_NOOP("Progress", "Your progress cannot be handed in (%1).")).arg(error);
    if (folder.SetBySchool) {
        Tell(parent, QMessageBox::Warning,
             text + QLatin1Char('\n') +
                 T(QT_TRANSLATE_NOOP("Progress",
                                     "Your school has chosen the class folder; tell your "
                                     "teacher.")));
        return false;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvale"), text, QMessageBox::Close,
                    parent);
    QPushButton* other = box.addButton(
        T(QT_TRANSLATE_NOOP("Progress", "Choose another &folder...")), QMessageBox::AcceptRole);
    box.setDefaultButton(other);
    box.exec();
    return box.clickedButton() == other;
}

} // namespace

std::optional<ClassFolder> FindClassFolder() {
    for (const QString& file : SchoolFiles())
        if (auto school = FolderIn(file))
            return ClassFolder{*school, true};
    if (auto own = FolderIn(PlayerClassroomFile()))
        return ClassFolder{*own, false};
    return std::nullopt;
}

bool RememberClassFolder(const QString& folder) {
    const QString file = PlayerClassroomFile();
    MakePrivateFolder(QFileInfo(file).absolutePath());
    try {
        // Other lines of the file stay as they are.
        const std::string text =
            WriteProfileString(FileText(file), Section, FolderKey, folder.toStdString());
        OutputFile out(file);
        out.Open();
        out.Device().write(text.data(), qint64(text.size()));
        out.Commit();
    } catch (const std::exception&) {
        return false; // a line break in the name, or a file that cannot be written
    }
    return true;
}

QString HandInFileIn(const QString& folder) {
    return QDir(folder).filePath(SafeFileStem(LoginName()) + QStringLiteral(".csv"));
}

void HandInProgress(const QString& recordPath, QWidget* parent) {
    std::optional<ClassFolder> folder = FindClassFolder();
    if (!folder)
        folder = AskForFolder(parent, {});
    while (folder) {
        const QString file = HandInFileIn(folder->Path);
        QString error;
        if (ExportProgress(recordPath, file, error)) {
            if (!folder->SetBySchool)
                RememberClassFolder(folder->Path);
            Tell(parent, QMessageBox::Information,
                 T(QT_TRANSLATE_NOOP("Progress", "Your progress is handed in as %1."))
                     .arg(DisplayFileName(QDir::toNativeSeparators(file))));
            return;
        }
        if (!AskAgain(parent, *folder, error))
            return;
        folder = AskForFolder(parent, folder->Path);
    }
}

} // namespace quorvale
