// Splitting a path at its last separator, the one way the file layer does
// it: a slash, and on Windows a backslash too.
#pragma once

#include <string>

namespace quorvale {

#ifdef _WIN32
inline constexpr const char* PathSeparators = "/\\";
#else
inline constexpr const char* PathSeparators = "/";
#endif

inline std::size_t LastSeparator(const std::string& path) {
    return path.find_last_of(PathSeparators);
}

// The folder that holds path: "." when path names none, "/" for the root.
inline std::string FolderOf(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// The path up to and including its last separator; empty when it names no folder.
inline std::string FolderPrefix(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The last name of path.
inline std::string BaseOf(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace quorvale
