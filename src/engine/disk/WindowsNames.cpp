/*
 * Translates between the Win32 API and the UTF-8 paths, errno values and C descriptors the other
 * disk code works with. A path is widened and opened as a handle, the handle is checked for being
 * an ordinary disk file, and it is then handed over to a descriptor that owns it. Win32 failures
 * in opening become errno values, so the shared code can branch on them as on POSIX. No state is
 * kept here besides errno.
 */
#include "WindowsNames.h"

#include "Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace quorvale {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD DiskQuotaExceeded = 1295;

// Past this length a path needs \\?\ (MAX_PATH less room for a file name).
constexpr std::size_t LongPath = MAX_PATH - 12;

bool IsDriveAbsolute(const std::wstring& name) {
    return name.size() >= 3 && name[1] == L':' && (name[2] == L'\\' || name[2] == L'/');
}

// ASCII only, so neither the locale nor the bytes of a UTF-8 character affect the device name
// tests.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// An empty result means an empty name, with errno untouched, or invalid UTF-8, with errno EINVAL.
// Bad bytes are refused rather than replaced, so a damaged name cannot turn into that of another
// file.
std::wstring WideName(const std::string& name) {
    if (name.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(),
                                           static_cast<int>(name.size()), nullptr, 0);
    if (size <= 0) {
        errno = EINVAL;
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                          wide.data(), size);
    // With MAX_PATH at 260 the prefix starts at 248 characters. Windows does not normalize a path
    // behind \\?\, so forward slashes have to become backslashes first.
    if (wide.size() >= LongPath && IsDriveAbsolute(wide)) {
        for (wchar_t& c : wide)
            if (c == L'/')
                c = L'\\';
        wide.insert(0, L"\\\\?\\");
    }
    return wide;
}

// An unpaired surrogate becomes U+FFFD instead of failing, so such a name does not convert back to
// the same file.
std::string Utf8Name(const std::wstring& name) {
    if (name.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), narrow.data(),
                          size, nullptr, nullptr);
    return narrow;
}

// Callers branch on these values: EEXIST makes CreateLockedTempFile draw another name, EAGAIN and
// EACCES tell HoldAsLiveWriter that the lock is taken, and EOPNOTSUPP or EINVAL lets ReserveRoom
// go on without a reservation.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_LOCK_VIOLATION:
        return EAGAIN;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case DiskQuotaExceeded:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
        return EOPNOTSUPP;
    case ERROR_NOT_LOCKED:
        return ENOLCK;
    default:
        return EIO;
    }
}

// Judges by the spelling alone, before anything is opened. Unknown means only that no device name
// was recognized; IsRegularHandle still has to check what was opened.
FileKind DeviceKindOf(const std::string& path) {
    std::string head = path.substr(0, 16);
    for (char& c : head)
        c = c == '/' ? '\\' : Upper(c);
    if (head.starts_with("\\\\.\\PIPE\\"))
        return FileKind::Fifo;
    if (head.starts_with("\\\\.\\") || head.starts_with("\\\\?\\GLOBAL"))
        return FileKind::Device;
    std::string name = BaseOf(path);
    // "nul.ini", "con .txt" and "COM1:" are the devices themselves.
    name = name.substr(0, name.find_first_of(".:"));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
        c = Upper(c);
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL")
        return FileKind::Device;
    // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 do not.
    const bool port = name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) &&
                      name[3] >= '1' && name[3] <= '9';
    return port ? FileKind::Device : FileKind::Unknown;
}

void ThrowDeviceName(const std::string& path, FileKind kind, bool writing) {
    const std::string what =
        kind == FileKind::Fifo ? "it names a pipe, not a file" : "it names a device, not a file";
    throw FileError(FileFailure::NotRegular, 0,
                    (writing ? "Unable to write to " : "Cannot read ") + path + ": " + what, kind);
}

// Returns INVALID_HANDLE_VALUE with errno set on failure. Sharing reads, writes and deletion keeps
// this handle from blocking others that open, rename or remove the file meanwhile.
HANDLE OpenHandle(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    const std::wstring wide = WideName(path);
    if (wide.empty()) {
        // WideName leaves errno alone for an empty path, so it is set here for both cases.
        errno = path.empty() ? ENOENT : EINVAL;
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, disposition, flags | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        errno = ErrnoOf(::GetLastError());
    return handle;
}

// Takes over the handle even on failure, when it is closed here; callers therefore release their
// own hold first. After success, closing the descriptor closes the handle.
int DescriptorOf(HANDLE handle) {
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
        return -1;
    }
    ::_setmode(fd, _O_BINARY);
    return fd;
}

// The handle is only borrowed: the descriptor still owns it, so it must not be closed separately.
HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Sets kind only when it returns false.
bool IsRegularHandle(HANDLE handle, FileKind& kind) {
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE: // named pipes and sockets alike
        kind = FileKind::Fifo;
        return false;
    case FILE_TYPE_CHAR: // NUL, CON, a COM port
        kind = FileKind::Device;
        return false;
    default:
        kind = FileKind::Other;
        return false;
    }
    // Folders count as FILE_TYPE_DISK too, so only the attributes tell them apart.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        kind = FileKind::Other;
        return false;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        kind = FileKind::Folder;
        return false;
    }
    return true;
}

std::string FinalNameOf(HANDLE handle) {
    std::wstring name(MAX_PATH, L'\0');
    DWORD size = ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                             FILE_NAME_NORMALIZED);
    // On success the size excludes the terminator; when the buffer is too small it is the needed
    // size including it. A result no smaller than the buffer therefore means a retry.
    if (size >= name.size()) {
        name.resize(size + 1);
        size = ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                           FILE_NAME_NORMALIZED);
    }
    // The path may have grown between the two calls; an empty name reports that like any other
    // failure.
    if (size == 0 || size >= name.size())
        return {};
    // A prefixed drive path of 251 characters shrinks to 247 and loses its prefix; from 252 on it
    // keeps it, matching the length at which WideName would add it.
    name.resize(size);
    // \\?\C:\... is C:\..., \\?\UNC\server\share is \\server\share.
    if (name.starts_with(L"\\\\?\\UNC\\"))
        name.replace(0, 8, L"\\\\");
    else if (name.starts_with(L"\\\\?\\") && name.size() < LongPath + 4)
        name.erase(0, 4);
    return Utf8Name(name);
}

} // namespace quorvale
