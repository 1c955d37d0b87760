/*
 * On Windows, points standard output and standard error at the parent's console, each only when
 * its own handle leads nowhere; elsewhere the call is empty.
 */
#include "ParentConsole.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h>
#endif

namespace quorvale {

#ifdef _WIN32
namespace {

bool LeadsNowhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
           GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

} // namespace

void JoinParentConsole() {
    const bool out = LeadsNowhere(STD_OUTPUT_HANDLE);
    const bool err = LeadsNowhere(STD_ERROR_HANDLE);
    // Attaching comes before either reopening, because CONOUT$ names the console the process is
    // attached to.
    if ((!out && !err) || AttachConsole(ATTACH_PARENT_PROCESS) == 0)
        return;
    if (out && std::freopen("CONOUT$", "w", stdout) == nullptr)
        return;
    if (err)
        std::freopen("CONOUT$", "w", stderr);
}
#else
void JoinParentConsole() {}
#endif

} // namespace quorvale
