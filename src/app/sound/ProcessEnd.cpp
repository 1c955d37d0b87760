#include "ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quorvale {

void LeaveProcess(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The check a normal exit would run from its handlers.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace quorvale
