// Test-only writer for the crash test: saves option sets A and B in turn to
// the settings file given as the only argument until it is killed. It says
// "ready" on standard output once the first save is done, so that every
// kill lands while saves are under way, never during start-up.
#include "CrashOptions.h"
#include "Settings.h"

#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    try {
        quorvale::SaveOptions(path, quorvale::crash::OptionsB(), quorvale::crash::Separator);
        if (::write(STDOUT_FILENO, "ready\n", 6) != 6)
            return 1;
        for (unsigned long i = 0;; ++i) {
            const auto options =
                i % 2 == 0 ? quorvale::crash::OptionsA() : quorvale::crash::OptionsB();
            quorvale::SaveOptions(path, options, quorvale::crash::Separator);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "save_loop: %s\n", e.what());
        return 1;
    }
}
