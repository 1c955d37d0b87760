// Reading the settings from the settings file, and writing the Options
// dialog's seven keys back into it.
#include "Settings.h"

#include "ProfileFile.h"
#include "ValueParse.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace quorvale {

namespace {

std::optional<int32_t> ReadWhole(std::string_view fileText, std::string_view key) {
    const auto text = FindProfileString(fileText, SettingsSection, key);
    if (!text)
        return std::nullopt;
    return ParseWholeNumber(*text);
}

std::optional<float> ReadLevel(std::string_view fileText, std::string_view decimalSeparator) {
    const auto text = FindProfileString(fileText, SettingsSection, RewardLevelSetting.Key);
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
    Settings settings;
    settings.OpsAllowed.Clear();
    for (const OpSetting& op : OpSettings) {
        // Missing or not a whole number reads as allowed; only a real 0 forbids.
        const auto flag = ReadWhole(fileText, op.Key);
        if (!flag || *flag != 0)
            settings.OpsAllowed.Insert(op.Op);
    }
    // Values outside the Options dialog's ranges are kept as read; the
    // dialog and the game bring them into range where they use them.
    settings.ProblemsPerSet =
        ReadWhole(fileText, ProblemsPerSetSetting.Key).value_or(ProblemsPerSetSetting.Default);
    settings.RewardLevel =
        ReadLevel(fileText, decimalSeparator).value_or(RewardLevelSetting.Default);
    settings.MaxVal = ReadWhole(fileText, MaxValSetting.Key).value_or(MaxValSetting.Default);
    return settings;
}

Settings LoadSettingsFile(const std::string& path, std::string_view decimalSeparator) {
    return ParseSettings(ReadWholeFile(path).value_or(std::string()), decimalSeparator);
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

void SaveOptions(const std::string& path, const StoredOptions& options,
                 std::string_view decimalSeparator) {
    std::string text = ReadFileForUpdate(path);
    for (const OpSetting& op : OpSettings)
        text = WriteProfileString(text, SettingsSection, op.Key, options.*op.Stored ? "1" : "0");
    text = WriteProfileString(text, SettingsSection, ProblemsPerSetSetting.Key,
                              std::to_string(options.ProblemsPerSet));
    text = WriteProfileString(text, SettingsSection, RewardLevelSetting.Key,
                              FormatRewardLevel(options.RewardLevel, decimalSeparator));
    text = WriteProfileString(text, SettingsSection, MaxValSetting.Key,
                              std::to_string(options.MaxVal));
    WriteFileAtomically(path, text);
}

} // namespace quorvale
