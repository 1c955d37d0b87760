// A save's temporary files on Windows: made with CREATE_NEW, compared by
// volume and file index, removed through the handle that was checked, and
// only when this user owns them.
#include "DiskKinds.h"
#include "TempFiles.h"
#include "WindowsNames.h"

#include <aclapi.h>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace quorvale {

namespace {

bool SameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION one{}, two{};
    return ::GetFileInformationByHandle(a, &one) && ::GetFileInformationByHandle(b, &two) &&
           one.dwVolumeSerialNumber == two.dwVolumeSerialNumber &&
           one.nFileIndexHigh == two.nFileIndexHigh && one.nFileIndexLow == two.nFileIndexLow;
}

// The SID of the user this process runs as.
std::unique_ptr<char[]> ProcessUser() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return nullptr;
    const OwnedHandle owned(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    auto user = std::make_unique<char[]>(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.get(), size, &size))
        return nullptr;
    return user;
}

bool OwnedByThisUser(HANDLE file) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const auto user = ProcessUser();
    const bool mine =
        user && owner && ::EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid);
    ::LocalFree(descriptor);
    return mine;
}

} // namespace

void RemoveIfUnlocked(const std::string& path) {
    // The name itself, never what a link leads to.
    OwnedHandle handle(OpenHandle(path, GENERIC_READ | DELETE | READ_CONTROL, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.IsOpen() || !::GetFileInformationByHandle(handle.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        ::GetFileType(handle.get()) != FILE_TYPE_DISK || !OwnedByThisUser(handle.get()))
        return;
    const FileDescriptor fd(DescriptorOf(handle.release()));
    // A shared lock is refused while a save holds its own.
    if (!fd.IsOpen() || LockWholeFile(fd.get(), F_RDLCK, std::chrono::milliseconds(0)) != 0)
        return;
    FILE_DISPOSITION_INFO gone{};
    gone.DeleteFile = TRUE;
    ::SetFileInformationByHandle(HandleOf(fd.get()), FileDispositionInfo, &gone, sizeof gone);
}

bool NameIsFile(const std::string& name, int fd) {
    const OwnedHandle byName(OpenHandle(name, 0, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
    return byName.IsOpen() && SameFile(byName.get(), HandleOf(fd));
}

// Without modes: the new file's security is the folder's.
FileDescriptor CreateNewFile(const std::string& name, unsigned) {
    const HANDLE handle = OpenHandle(name, GENERIC_READ | GENERIC_WRITE | DELETE, CREATE_NEW, 0);
    return FileDescriptor(handle == INVALID_HANDLE_VALUE ? -1 : DescriptorOf(handle));
}

std::vector<std::string> NamesInFolder(const std::string& prefix) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(WideName(prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(Utf8Name(found.cFileName));
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

} // namespace quorvale
