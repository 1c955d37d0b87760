// Reading the settings from the settings file, and writing the Options
// dialog's seven keys back into it.
#include "Settings.h"

#include "ProfileEncoding.h"
#include "ProfileDisk.h"
#include "ProfileFile.h"
#include "ValueParse.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace quorvale {

namespace {

// Every key the file holds, looked up together in one pass over the file:
// the operator keys in the order of OpSettings, then the three values.
enum KeyIndex : std::size_t {
    kProblemsPerSet = OpSettings.size(),
    kRewardLevel,
    kMaxVal,
    kKeyCount
};
constexpr std::array<std::string_view, kKeyCount> AllKeys = {
    OpSettings[0].Key,         OpSettings[1].Key,      OpSettings[2].Key, OpSettings[3].Key,
    ProblemsPerSetSetting.Key, RewardLevelSetting.Key, MaxValSetting.Key};

std::optional<int32_t> ReadWhole(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    return ParseWholeNumber(*text);
}

std::optional<float> ReadLevel(const std::optional<std::string>& text,
                               std::string_view decimalSeparator) {
    if (!text)
        return std::nullopt;
    const auto value = ParseDecimal(*text, decimalSeparator);
    // A magnitude the single-precision level cannot hold counts as unreadable,
    // like any other text that is no level: converting it would be undefined,
    // and clamping would invent a level the file never held.
    if (!value || !(std::fabs(*value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

} // namespace

Settings ParseSettings(std::string_view fileText, std::string_view decimalSeparator) {
    const auto values = FindProfileStrings(fileText, SettingsSection, AllKeys);
    Settings settings;
    settings.OpsAllowed.Clear();
    for (std::size_t i = 0; i < OpSettings.size(); ++i) {
        // Missing or not a whole number reads as allowed; only a real 0 forbids.
        const auto flag = ReadWhole(values[i]);
        if (!flag || *flag != 0)
            settings.OpsAllowed.Insert(OpSettings[i].Op);
    }
    // Values outside the Options dialog's ranges are kept as read; the
    // dialog and the game bring them into range where they use them.
    settings.ProblemsPerSet =
        ReadWhole(values[kProblemsPerSet]).value_or(ProblemsPerSetSetting.Default);
    settings.RewardLevel =
        ReadLevel(values[kRewardLevel], decimalSeparator).value_or(RewardLevelSetting.Default);
    settings.MaxVal = ReadWhole(values[kMaxVal]).value_or(MaxValSetting.Default);
    return settings;
}

Settings LoadSettingsFile(const std::string& path, std::string_view decimalSeparator) {
    const ProfileText file = DecodeProfileFile(ReadWholeFile(path).value_or(std::string()));
    return ParseSettings(file.text, decimalSeparator);
}

std::string FormatRewardLevel(double level, std::string_view decimalSeparator) {
    if (decimalSeparator.empty())
        decimalSeparator = ".";
    if (level == 0)
        level = 0; // no "-0"
    // General notation with 15 significant digits, as "%.15g" but free of the
    // C locale. Very small or large levels keep the exponent form ("1e-05",
    // "1.5e+20"), which ParseDecimal reads back.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), level,
                                         std::chars_format::general, 15);
    std::string text;
    if (ec != std::errc())
        return text; // cannot happen: 64 bytes hold any %.15g form
    for (const char* p = buffer.data(); p != end; ++p) {
        if (*p == '.')
            text.append(decimalSeparator);
        else
            text += *p;
    }
    return text;
}

std::string SettingsFileWithOptions(std::string fileBytes, const StoredOptions& options,
                                    std::string_view decimalSeparator) {
    ProfileText file = DecodeProfileFile(std::move(fileBytes));
    const std::string perSet = std::to_string(options.ProblemsPerSet);
    const std::string level = FormatRewardLevel(options.RewardLevel, decimalSeparator);
    const std::string maxVal = std::to_string(options.MaxVal);
    std::array<ProfileEntry, kKeyCount> entries{};
    for (std::size_t i = 0; i < OpSettings.size(); ++i)
        entries[i] = {AllKeys[i], options.*OpSettings[i].Stored ? "1" : "0"};
    entries[kProblemsPerSet] = {AllKeys[kProblemsPerSet], perSet};
    entries[kRewardLevel] = {AllKeys[kRewardLevel], level};
    entries[kMaxVal] = {AllKeys[kMaxVal], maxVal};
    file.text = WriteProfileStrings(file.text, SettingsSection, entries);
    return EncodeProfileFile(std::move(file));
}

void SaveOptions(const std::string& path, const StoredOptions& options,
                 std::string_view decimalSeparator) {
    try {
        // Steps of a save, each its own: read what is there, make the new
        // text, replace the file.
        std::string old = ReadFileForUpdate(path);
        const std::string text = SettingsFileWithOptions(std::move(old), options, decimalSeparator);
        WriteFileAtomically(path, text);
    } catch (const FileError& e) {
        throw SettingsWriteError(e.what(), e.Failure(), e.Errno());
    }
}

} // namespace quorvale
