// Inside the disk layer on Windows: the file layer's UTF-8 names as the
// system's UTF-16 ones, its errors as errno values, its handles as the C
// runtime's descriptors, and the names that are devices, not files.
#pragma once

#include "OutsideFile.h"

#include <string>
#include <windows.h>

namespace quorvale {

// The UTF-16 form of a UTF-8 name, with \\?\ before a long absolute one;
// empty with errno EINVAL when the bytes are not UTF-8.
std::wstring WideName(const std::string& name);
// The UTF-8 form of a UTF-16 name.
std::string Utf8Name(const std::wstring& name);

// The errno that tells a Windows error (GetLastError) to the shared code.
int ErrnoOf(DWORD error);

// What path names when it is no file's name: a named pipe (\\.\pipe\...),
// or a device (a last name of CON, PRN, AUX, NUL, COM1-9 or LPT1-9, with or
// without an extension; anything else in the device namespace \\.\).
// FileKind::Unknown for the name of a file.
FileKind DeviceKindOf(const std::string& path);
// The refusal of such a name, for reading ("Cannot read") or writing
// ("Unable to write to"). Throws FileError.
[[noreturn]] void ThrowDeviceName(const std::string& path, FileKind kind, bool writing);

// CreateFileW of path, shared for reading, writing and deleting (another
// program may read the file, or replace it, while it is open, as on POSIX).
// INVALID_HANDLE_VALUE with errno set on failure.
HANDLE OpenHandle(const std::string& path, DWORD access, DWORD disposition, DWORD flags);
// An open handle as a binary descriptor that owns it from now on; the
// handle is closed and -1 returned with errno set when that fails.
int DescriptorOf(HANDLE handle);
HANDLE HandleOf(int fd);

// Whether the handle is a regular file; otherwise kind says what it is.
bool IsRegularHandle(HANDLE handle, FileKind& kind);
// The name the handle's file has once links and junctions are followed;
// empty when the system cannot tell.
std::string FinalNameOf(HANDLE handle);

// A handle closed on every way out.
class OwnedHandle {
  public:
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    ~OwnedHandle() {
        if (IsOpen())
            ::CloseHandle(handle_);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Hands the handle on (to DescriptorOf).
    HANDLE release() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }

  private:
    HANDLE handle_;
};

} // namespace quorvale
