// What a folder holds on Windows: FindFirstFileW's names, each opened
// (links and junctions followed) to tell what it leads to.
#include "FolderEntries.h"
#include "WindowsNames.h"

#include <cerrno>
#include <cstring>

namespace quorvale {

namespace {

FolderEntry Examine(const std::string& folder, const WIN32_FIND_DATAW& found) {
    FolderEntry entry;
    entry.Name = Utf8Name(found.cFileName);
    const OwnedHandle handle(
        OpenHandle(folder + "\\" + entry.Name, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    FileKind kind = FileKind::Unknown;
    if (handle.IsOpen() && ::GetFileInformationByHandle(handle.get(), &info)) {
        entry.Kind = IsRegularHandle(handle.get(), kind) ? EntryKind::Regular : KindOfEntry(kind);
        entry.Identity = {info.dwVolumeSerialNumber,
                          (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                          {}};
        return entry;
    }
    const int error = handle.IsOpen() ? ErrnoOf(::GetLastError()) : errno;
    if (error == ELOOP)
        entry.Kind = EntryKind::LinkLoop;
    else if (error == ENOENT && (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        entry.Kind = EntryKind::DanglingLink;
    else
        entry.Error = error;
    return entry;
}

// Whether the name, links followed, opens as something other than a folder.
bool OpensAsNonFolder(const std::string& path) {
    const OwnedHandle handle(OpenHandle(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    return handle.IsOpen() && ::GetFileInformationByHandle(handle.get(), &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Why a folder could not be searched, in POSIX's words: a search below a
// file says only that the name is invalid or not found, where POSIX says
// that the file (the folder or one above it) is not a folder.
int ListErrorOf(const std::string& folder, DWORD error) {
    for (std::string path = folder; !path.empty();) {
        if (OpensAsNonFolder(path))
            return ENOTDIR;
        const std::size_t cut = path.find_last_of("\\/");
        if (cut == std::string::npos || cut == 0)
            break;
        path.resize(cut);
    }
    return ErrnoOf(error);
}

[[noreturn]] void ThrowListError(const std::string& folder, int error) {
    throw FileError(FileFailure::ReadFailed, error,
                    "Cannot read the folder " + folder + ": " + std::strerror(error));
}

} // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(WideName(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        ThrowListError(folder, ListErrorOf(folder, ::GetLastError()));
    std::vector<FolderEntry> entries;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back(Examine(folder, found));
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES)
        ThrowListError(folder, ErrnoOf(error));
    return entries;
}

} // namespace quorvale
