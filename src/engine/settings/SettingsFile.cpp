// The settings file itself: read whole and bounded, and replaced whole,
// through the disk layer; the text inside is Settings.cpp's.
#include "ProfileDisk.h"
#include "ProfileEncoding.h"
#include "Settings.h"

#include <string>
#include <string_view>
#include <utility>

namespace quorvale {

Settings LoadSettingsFile(const std::string& path, std::string_view decimalSeparator) {
    const ProfileText file = DecodeProfileFile(ReadWholeFile(path).value_or(std::string()));
    return ParseSettings(file.text, decimalSeparator);
}

void SaveOptions(const std::string& path, const OptionValues& options,
                 std::string_view decimalSeparator) {
    try {
        UpdateFileAtomically(path, [&](std::string old) {
            return SettingsFileWithOptions(std::move(old), options, decimalSeparator);
        });
    } catch (const FileError& e) {
        throw SettingsWriteError(e.Failure(), e.Errno(), e.what());
    }
}

} // namespace quorvale
