#include "PrivateFolder.h"

#include "FileName.h"

#include <QDir>
#include <string>
#ifdef _WIN32
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

namespace quorvale {

#ifdef _WIN32
// A folder of the player's own profile is private by its place there.
bool MakePrivateFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    return QDir().mkpath(clean) && QFileInfo(clean).isDir();
}
#else
namespace {

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Each folder above path that is missing, from the top down; one that cannot
// be made shows in the last step.
void MakeParents(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string parent = path.substr(0, slash);
        if (!IsFolder(parent))
            ::mkdir(parent.c_str(), 0777);
    }
}

} // namespace

bool MakePrivateFolder(const QString& folder) {
    const std::string path = FileNameToBytes(QDir::cleanPath(folder)).toStdString();
    if (IsFolder(path))
        return true;
    MakeParents(path);
    ::mkdir(path.c_str(), 0700);
    return IsFolder(path);
}

#endif

} // namespace quorvale
