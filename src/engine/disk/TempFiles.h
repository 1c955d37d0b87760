// The temporary files of a save. A save writes
// ".<name>.<pid>-<count>-<ticks>.tmp" beside the file it replaces and renames
// it over that file; when the process is killed in between, it stays behind.
#pragma once

#include <string>

namespace quorvale {

// A new temporary file name of that pattern beside target.
std::string TempFileNameFor(const std::string& target);

// Whether name is a temporary file of that pattern for the file named base,
// and if so which process made it (its pid, else 0).
long TempFileOwner(const std::string& name, const std::string& base);

// Removes, in the folder of target, the temporary files of target's pattern
// that are regular files of this user made by a process that no longer
// exists. Every other entry is left alone, and so are the files of running
// saves (this process's included). Errors are ignored: this only tidies up.
void RemoveStaleTempFiles(const std::string& target);

} // namespace quorvale
