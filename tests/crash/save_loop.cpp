// Test-only writer for the crash test: saves option sets A and B in turn to
// the settings file given as the last argument until it is killed. It says
// "ready" on standard output once the first save is done, so that every
// kill lands while saves are under way, never during start-up. With
// --in-place it rewrites the file in place, the way a save goes where the
// folder forbids new files.
#include "CrashOptions.h"
#include "ProfileDisk.h"
#include "Settings.h"

#include <cstdio>
#include <exception>
#include <string_view>
#include <unistd.h>

int main(int argc, char** argv) {
    const bool inPlace = argc == 3 && std::string_view(argv[1]) == "--in-place";
    if (argc != 2 && !inPlace) {
        std::fprintf(stderr, "usage: %s [--in-place] SETTINGS_FILE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[argc - 1];
    const auto save = [&](const quorvale::OptionValues& options) {
        if (!inPlace)
            return quorvale::SaveOptions(path, options, quorvale::crash::Separator);
        quorvale::RewriteFileInPlace(
            path, quorvale::SettingsFileWithOptions(quorvale::ReadFileForUpdate(path), options,
                                                    quorvale::crash::Separator));
    };
    try {
        save(quorvale::crash::OptionsB());
        if (::write(STDOUT_FILENO, "ready\n", 6) != 6)
            return 1;
        for (unsigned long i = 0;; ++i) {
            const auto options =
                i % 2 == 0 ? quorvale::crash::OptionsA() : quorvale::crash::OptionsB();
            save(options);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "save_loop: %s\n", e.what());
        return 1;
    }
}
