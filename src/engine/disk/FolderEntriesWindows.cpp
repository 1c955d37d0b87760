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

[[noreturn]] void ThrowListError(const std::string& folder, int error) {
    throw FileError(FileFailure::ReadFailed, error,
                    "Cannot read the folder " + folder + ": " + std::strerror(error));
}

} // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(WideName(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        ThrowListError(folder, ErrnoOf(::GetLastError()));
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
