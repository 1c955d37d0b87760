// What a folder holds, each entry with what its name leads to once links are
// followed, so that a caller that reads only regular files can name every
// other entry and why it was left.
#pragma once

#include "OutsideFile.h"

#include <string>
#include <vector>

namespace quorvale {

enum class EntryKind { Regular, Folder, Fifo, Device, Socket, LinkLoop, DanglingLink, Unknown };

struct FolderEntry {
    std::string Name; // as the folder holds it: bytes
    EntryKind Kind = EntryKind::Unknown;
    int Error = 0;         // why an Unknown entry could not be examined
    FileIdentity Identity; // of what the name leads to, for a Regular entry
};

// The entry kind of what a name leads to, as the file layer tells it.
inline EntryKind KindOfEntry(FileKind kind) {
    switch (kind) {
    case FileKind::Folder:
        return EntryKind::Folder;
    case FileKind::Fifo:
        return EntryKind::Fifo;
    case FileKind::Device:
        return EntryKind::Device;
    case FileKind::Socket:
        return EntryKind::Socket;
    case FileKind::Unknown:
    case FileKind::Other:
        break;
    }
    return EntryKind::Unknown;
}

// Every entry of folder but "." and "..", in the folder's order. Throws
// FileError when the folder cannot be listed.
std::vector<FolderEntry> ListFolder(const std::string& folder);

} // namespace quorvale
