// What the command line asks of one run of the program.
#pragma once

#include <QStringList>
#include <optional>

namespace quorvale {

struct StartOptions {
    // Set when the run ends before any window: after --help or --version
    // (0), or after a command line that cannot be used (2).
    std::optional<int> ExitCode;
    // --files: list where the settings and the rewards are, then end (0).
    bool ShowFiles = false;
};

// Reads the arguments (argv, the program's name first). --help, --version
// and errors are answered here, on standard output and standard error, so
// that they need no display. The toolkit's own options (-platform, -display,
// ...) are accepted and left to it.
StartOptions ParseCommandLine(const QStringList& arguments);

// argv as the program received it, decoded as the system's file names are.
QStringList ArgumentList(int argc, char* argv[]);

} // namespace quorvale
