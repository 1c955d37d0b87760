// What the progress module (libquorvale_progress.so) offers the game. It
// holds Qt SQL, Qt PrintSupport and the Progress window, and is loaded from the
// modules' folder the first time the record is written or read, so a start
// maps none of them.
#pragma once

#include "FolderEntries.h"
#include "Paths.h"
#include "PlayRecords.h"

#include <QObject>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

class QWidget;

namespace quorvale {

// Why the record could not be written; the game goes on either way.
enum class StoreTrouble {
    None,
    NoFolder, // the folder cannot be made
    ReadOnly, // the file or its folder cannot be written
    Full,     // the disk is full
    Busy,     // another game holds the file
    Newer,    // made by a later version of the game: left untouched
    Older,    // read only, of an earlier version: brought up to date by the next write
    Foreign,  // an undamaged database, but not the game's: left untouched
    Damaged,  // was damaged, set aside (Detail names the copy), a new one begun
    Other,
};

struct StoreStatus {
    StoreTrouble Trouble = StoreTrouble::None;
    QString Detail; // the database's own words, or the set-aside file's name
    bool Ok() const { return Trouble == StoreTrouble::None; }
};

// One connection to the record, used from the thread that opened it.
class ProgressBackend {
  public:
    virtual ~ProgressBackend() = default;
    virtual StoreStatus Open(const QString& path) = 0;
    // Writes the rows, and those that earlier games kept beside the record,
    // in one transaction.
    virtual StoreStatus Add(const std::vector<ProblemRecord>& problems,
                            const std::vector<SetRecord>& sets) = 0;
    // Empties the record, the rows kept beside it included.
    virtual StoreStatus Forget() = 0;
    // Keeps rows that could not be written in a new private file beside the
    // record at path, for the next write to take in; Detail names the file.
    virtual StoreStatus Keep(const QString& path, const std::vector<ProblemRecord>& problems,
                             const std::vector<SetRecord>& sets) = 0;
};

class ProgressModuleApi {
  public:
    virtual ~ProgressModuleApi() = default;
    virtual ProgressBackend* CreateBackend() = 0;
    // The Progress window over the record at path; it reads the record
    // afresh each time it is shown.
    virtual QWidget* CreateWindow(const QString& path, QWidget* parent) = 0;
    // Writes the record to output (.csv or .pdf) whole or not at all; on
    // failure returns false with a one-line reason.
    virtual bool Export(const QString& path, const QString& output, QString& error) = 0;
    // Hands the record at path in to the class folder, asking and telling
    // the player in boxes over parent.
    virtual void HandIn(const QString& path, QWidget* parent) = 0;
};

inline constexpr char ProgressModuleFile[] = "libquorvale_progress" QUORVALE_MODULE_SUFFIX;

// Where the install keeps the module.
QString ProgressModulePath();
// The module of the install, loaded once; nullptr with error set when it
// cannot be. Safe from any thread.
ProgressModuleApi* LoadProgressModule(QString& error);

// The record's file: in the player's XDG data folder in both layouts.
QString ProgressFilePath();

// The files of rows kept beside the record at path are named path followed
// by this and a unique ending.
inline constexpr char KeptRowsInfix[] = ".kept-";
// The regular files of that name beside the record whose name is the bytes
// record, each as its path in bytes, oldest first (the names sort by time);
// none when the folder cannot be listed.
inline std::vector<std::string> KeptFilesBeside(const std::string& record) {
    const std::string prefix = BaseOf(record) + KeptRowsInfix;
    std::vector<std::string> paths;
    try {
        for (const FolderEntry& entry : ListFolder(FolderOf(record)))
            if (entry.Kind == EntryKind::Regular && entry.Name.starts_with(prefix))
                paths.push_back(FolderPrefix(record) + entry.Name);
    } catch (const FileError&) {
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}
// Whether any such file lies beside the record; cheap enough for a start.
bool RowsKeptBeside(const QString& path);

} // namespace quorvale

// Changes whenever the classes above do, so that a stale module is refused.
#define QUORVALE_PROGRESS_MODULE_IID "org.quorvale.ProgressModule/2"
Q_DECLARE_INTERFACE(quorvale::ProgressModuleApi, QUORVALE_PROGRESS_MODULE_IID)
