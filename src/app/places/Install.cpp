#include "Install.h"

#include "FileName.h"
#include "PrivateFolder.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <vector>
#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Set by the build (src/app/CMakeLists.txt); the paths lead from the
// executable's folder to the installed data and library folders, so that an
// install works wherever its tree is unpacked.
#ifndef QUORVALE_SYSTEM_LAYOUT
#define QUORVALE_SYSTEM_LAYOUT 0
#endif
#ifndef QUORVALE_DATA_FROM_BIN
#define QUORVALE_DATA_FROM_BIN "../share/quorvale"
#endif
#ifndef QUORVALE_MODULE_FROM_BIN
#define QUORVALE_MODULE_FROM_BIN "../lib/quorvale"
#endif

namespace quorvale {

namespace {

std::optional<Install>& Override() {
    static std::optional<Install> install;
    return install;
}

QString Below(const QString& folder, const QString& relative) {
    return WithSlash(QDir::cleanPath(WithSlash(folder) + relative));
}

#ifdef _WIN32
QString AccountHome() {
    return QDir::homePath(); // the profile folder
}

// Where the account keeps a kind of file, wherever the profile or a policy
// has moved it; the profile's default place when the system cannot say.
QString KnownFolder(const KNOWNFOLDERID& id, const QString& fallback) {
    PWSTR path = nullptr;
    QString folder = fallback;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return QDir::cleanPath(folder);
}

void AddKnownFolders(UserFolders& user) {
    const QString profile = AccountHome();
    user.RoamingAppData =
        KnownFolder(FOLDERID_RoamingAppData, profile + QStringLiteral("/AppData/Roaming"));
    user.LocalAppData =
        KnownFolder(FOLDERID_LocalAppData, profile + QStringLiteral("/AppData/Local"));
}

// Windows names its own folders after the program, in its capitals.
constexpr char WindowsFolder[] = "Quorvale";

// The folder of every account's program data, where a policy may have moved it.
QString ProgramData() {
    return KnownFolder(FOLDERID_ProgramData, QStringLiteral("C:/ProgramData"));
}
#else
void AddKnownFolders(UserFolders&) {}

QString AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return FileNameFromBytes(QByteArray(found->pw_dir));
    return QDir::rootPath();
}
#endif

// A variable as its bytes: a folder whose name is not UTF-8 is still that folder.
QString PathVariable(const char* variable) {
    return FileNameFromBytes(qgetenv(variable));
}

// The XDG rules: a relative value is invalid and is ignored.
QString XdgFolder(const char* variable, const QString& home, const char* fallback) {
    const QString value = PathVariable(variable);
    if (value.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(value);
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(fallback));
}

// By its bytes: a name in another encoding must be found too.
bool NameExists(const QString& path) {
#ifdef _WIN32
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
#else
    struct stat entry {};
    return ::lstat(FileNameToBytes(path).constData(), &entry) == 0;
#endif
}

} // namespace

Install CurrentInstall() {
    if (Override())
        return *Override();
    return QUORVALE_SYSTEM_LAYOUT ? Install::System : Install::ProgramFolder;
}

void SetInstallForTesting(std::optional<Install> install) {
    Override() = install;
}

UserFolders UserFoldersFromEnvironment() {
    UserFolders user;
    user.Home = PathVariable("HOME");
    if (!user.Home.startsWith(QLatin1Char('/')))
        user.Home = AccountHome();
    user.Home = QDir::cleanPath(user.Home);
    user.ConfigHome = XdgFolder("XDG_CONFIG_HOME", user.Home, ".config");
    user.DataHome = XdgFolder("XDG_DATA_HOME", user.Home, ".local/share");
    AddKnownFolders(user);
    return user;
}

Folders FoldersFor(Install install, const QString& programFolder, const UserFolders& user) {
    Folders folders;
    if (install == Install::ProgramFolder) {
        const QString here = WithSlash(programFolder);
        folders.Settings = here;
        folders.Rewards = QStringList{here};
        folders.PlayerRewards = here;
        return folders;
    }
#ifdef _WIN32
    folders.Settings = Below(user.RoamingAppData, QLatin1String(WindowsFolder));
    folders.PlayerRewards = Below(folders.Settings, QStringLiteral("Rewards"));
#else
    folders.Settings = Below(user.ConfigHome, QStringLiteral("quorvale"));
    folders.PlayerRewards = Below(user.DataHome, QStringLiteral("quorvale"));
#endif
    folders.Rewards = QStringList{folders.PlayerRewards,
                                  Below(programFolder, QStringLiteral(QUORVALE_DATA_FROM_BIN))};
    return folders;
}

Folders CurrentFolders() {
    const Install install = CurrentInstall();
    // The program-folder layout never looks at the environment.
    return FoldersFor(install, ProgramFolder(),
                      install == Install::System ? UserFoldersFromEnvironment() : UserFolders{});
}

QString RecordFolder() {
    const UserFolders user = UserFoldersFromEnvironment();
#ifdef _WIN32
    // In both layouts: Windows keeps what a program learns on this computer
    // in LocalAppData. A named XDG_DATA_HOME still wins, as on Linux.
    if (!PathVariable("XDG_DATA_HOME").startsWith(QLatin1Char('/')))
        return Below(user.LocalAppData, QLatin1String(WindowsFolder));
#endif
    return Below(user.DataHome, QStringLiteral("quorvale"));
}

QString ModuleFolder() {
    // Beside the executable that runs, also while a test names another
    // program folder.
    if (CurrentInstall() == Install::ProgramFolder)
        return ExecutableFolder();
    return Below(ProgramFolder(), QStringLiteral(QUORVALE_MODULE_FROM_BIN));
}

QString ShippedDataFolder() {
    // The executable's folder as its bytes: Qt's own answer is empty for a
    // folder whose name is not UTF-8.
    const QString here = WithSlash(ExecutableFolder());
    if (CurrentInstall() == Install::ProgramFolder)
        return here;
    return Below(here, QStringLiteral(QUORVALE_DATA_FROM_BIN));
}

QString SchoolClassroomFile() {
#ifdef _WIN32
    return QDir::toNativeSeparators(Below(ProgramData(), QLatin1String(WindowsFolder)) +
                                    QLatin1String("classroom.ini"));
#else
    return QStringLiteral("/etc/xdg/quorvale/classroom.ini");
#endif
}

QString PlayerClassroomFile() {
#ifdef _WIN32
    return Below(UserFoldersFromEnvironment().RoamingAppData, QLatin1String(WindowsFolder)) +
           QLatin1String("classroom.ini");
#else
    return UserFoldersFromEnvironment().ConfigHome + QLatin1String("/quorvale/classroom.ini");
#endif
}

void PrepareSettingsFolder() {
    if (CurrentInstall() == Install::ProgramFolder)
        return;
    MakePrivateFolder(CurrentFolders().Settings);
}

QString RewardFilePath(const QString& name) {
    const Folders folders = CurrentFolders();
    if (folders.Rewards.size() > 1) {
        for (const QString& folder : folders.Rewards) {
            if (NameExists(folder + name))
                return folder + name;
        }
    }
    return folders.Rewards.first() + name;
}

#ifdef _WIN32
// As Explorer's address bar takes it: "%APPDATA%\Quorvale\Rewards\".
std::optional<QString> PlayerRewardsFolderForNote() {
    if (CurrentInstall() == Install::ProgramFolder)
        return std::nullopt;
    const QString roaming = WithSlash(UserFoldersFromEnvironment().RoamingAppData);
    QString folder = CurrentFolders().PlayerRewards;
    if (roaming != QLatin1String("/") && folder.startsWith(roaming, Qt::CaseInsensitive))
        folder = QStringLiteral("%APPDATA%/") + folder.mid(roaming.size());
    return QDir::toNativeSeparators(folder);
}
#else
std::optional<QString> PlayerRewardsFolderForNote() {
    if (CurrentInstall() == Install::ProgramFolder)
        return std::nullopt;
    const QString home = WithSlash(UserFoldersFromEnvironment().Home);
    QString folder = CurrentFolders().PlayerRewards;
    if (home != QLatin1String("/") && folder.startsWith(home))
        folder = QStringLiteral("~/") + folder.mid(home.size());
    return folder;
}
#endif

} // namespace quorvale
