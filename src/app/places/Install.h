// Where the game keeps its files. There are two kinds of install:
// - the program folder: the settings file, the pictures, the sounds and the
//   modules all beside the executable, in a folder the player owns;
// - the system install: the game in bin/, the modules under the
//   library folder and the shipped rewards under share/quorvale/, none of
//   them ever written; the settings file and the player's own rewards live in
//   the player's XDG folders.
// On Windows the system install is the installer's: the game, its modules and
// its shipped files in one folder (%LOCALAPPDATA%\Programs\Quorvale), never
// written; the settings file in %APPDATA%\Quorvale, the player's own rewards
// in its Rewards folder and the record of play in %LOCALAPPDATA%\Quorvale.
// The kind is fixed when the game is built (QUORVALE_LAYOUT), so that it is
// never guessed from the folders the game happens to find.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quorvale {

enum class Install { ProgramFolder, System };

// The install this build was made for, unless a test has chosen another.
Install CurrentInstall();
void SetInstallForTesting(std::optional<Install> install);

// The parts of the environment that place the player's files.
struct UserFolders {
    QString Home;       // $HOME, else the account's home folder
    QString ConfigHome; // $XDG_CONFIG_HOME when absolute, else Home/.config
    QString DataHome;   // $XDG_DATA_HOME when absolute, else Home/.local/share
    // The account's known folders on Windows (empty elsewhere): roaming with
    // the profile, and kept on this computer.
    QString RoamingAppData;
    QString LocalAppData;
};
UserFolders UserFoldersFromEnvironment();

// Every folder ends in "/".
struct Folders {
    QString Settings;      // holds Quorvale.ini
    QStringList Rewards;   // listed for pictures and sounds, the player's own first
    QString PlayerRewards; // where the player adds pictures and sounds
};

// The folders of an install, for an executable in programFolder.
Folders FoldersFor(Install install, const QString& programFolder, const UserFolders& user);
// The folders of the running game.
Folders CurrentFolders();

// The folder that holds the record of play (progress.sqlite): the XDG data
// folder's quorvale/, on Windows %LOCALAPPDATA%\Quorvale unless XDG_DATA_HOME
// names a folder.
QString RecordFolder();

// The folder the game's modules (the sound player, the record of play) are
// loaded from.
QString ModuleFolder();
// The folder of the files shipped with the game (translations): beside the
// executable in a program folder, share/quorvale/ in a system install
// (beside the executable again in Windows' installed folder).
QString ShippedDataFolder();

// classroom.ini, which names the folder "Hand in my progress..." copies into:
// the school's for every account ("/etc/xdg/quorvale/classroom.ini";
// "%ProgramData%\Quorvale\classroom.ini" on Windows), and the player's own
// (in the XDG configuration folder; in %APPDATA%\Quorvale on Windows).
QString SchoolClassroomFile();
QString PlayerClassroomFile();

// Creates the settings folder of a system install (mode 0700) before the first
// save; a program folder is left as it is. Failures show up in the save.
void PrepareSettingsFolder();

// The file a listed reward name stands for: the first reward folder that holds
// an entry of that name (the program folder plus the name in that layout).
QString RewardFilePath(const QString& name);

// The player's reward folder as the Options note shows it ("~/..." inside the
// home folder, "%APPDATA%\..." on Windows); nullopt in the program-folder layout, whose note stays
// as it is.
std::optional<QString> PlayerRewardsFolderForNote();

} // namespace quorvale
