#include "FolderEntries.h"

#include "DiskKinds.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace quorvale {

namespace {

FolderEntry Examine(const std::string& folder, std::string name) {
    FolderEntry entry;
    entry.Name = std::move(name);
    const std::string path = folder + "/" + entry.Name;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        entry.Kind =
            S_ISREG(info.st_mode) ? EntryKind::Regular : KindOfEntry(KindOfMode(info.st_mode));
        entry.Identity = {info.st_dev, info.st_ino, {}};
        return entry;
    }
    const int error = errno;
    struct stat link {};
    if (error == ELOOP)
        entry.Kind = EntryKind::LinkLoop;
    else if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        entry.Kind = EntryKind::DanglingLink;
    else
        entry.Error = error;
    return entry;
}

} // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        const int error = errno;
        throw FileError(FileFailure::ReadFailed, error,
                        "Cannot read the folder " + folder + ": " + std::strerror(error));
    }
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent* found = ::readdir(dir)) {
        const std::string name = found->d_name;
        if (name != "." && name != "..")
            entries.push_back(Examine(folder, name));
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw FileError(FileFailure::ReadFailed, error,
                        "Cannot read the folder " + folder + ": " + std::strerror(error));
    return entries;
}

} // namespace quorvale
