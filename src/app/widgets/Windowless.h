// The platform of the commands that write a file without a window (a
// worksheet, a progress report): one that needs no display.
#pragma once

#include <QtGlobal>

namespace quorvale {

// Before the application object is made. Linux's offscreen platform finds
// the system's fonts; on Windows it would find none (it reads Qt's own font
// folder), and the system's platform needs no display there anyway.
inline void UseWindowlessPlatform() {
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

} // namespace quorvale
