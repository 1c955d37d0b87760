// Reading the settings from the settings file's text, and writing the
// Options dialog's seven keys back into it (the file itself: SettingsFile.cpp).
#include "Settings.h"

#include "ProfileEncoding.h"
#include "ProfileFile.h"
#include "ValueParse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace quorvale {

namespace {

// Every key, looked up together in one pass over the file.
constexpr std::array<std::string_view, SettingCount> AllKeys = [] {
    std::array<std::string_view, SettingCount> keys{};
    for (std::size_t i = 0; i < SettingCount; ++i)
        keys[i] = SettingRows[i].Key;
    return keys;
}();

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

// Sets one setting from its key's text, or to its default when the key is
// missing or unreadable. Values outside the Options dialog's ranges are kept
// as read; the dialog and the game bring them into range where they use them.
void ReadRow(const SettingRow& row, const std::optional<std::string>& text,
             std::string_view decimalSeparator, Settings& settings) {
    switch (row.Kind) {
    case SettingKind::Operator: {
        // Missing or not a whole number reads as allowed; only a real 0 forbids.
        const auto flag = ReadWhole(text);
        if (!flag ? row.Default != 0 : *flag != 0)
            settings.OpsAllowed.Insert(row.Op);
        break;
    }
    case SettingKind::Whole:
        settings.*row.Whole = ReadWhole(text).value_or(static_cast<int32_t>(row.Default));
        break;
    case SettingKind::Level:
        settings.RewardLevel =
            ReadLevel(text, decimalSeparator).value_or(static_cast<float>(row.Default));
        break;
    }
}

// The level in whole percent, in the offered range. Worked in double and
// clamped before the conversion, so a huge, infinite or NaN level from a
// hand-edited file cannot overflow.
int32_t PercentOfLevel(const SettingRow& row, float level) {
    const double percent = static_cast<double>(level) * 100.0;
    if (std::isnan(percent))
        return row.OfferedLow;
    return static_cast<int32_t>(std::round(std::clamp(percent, static_cast<double>(row.OfferedLow),
                                                      static_cast<double>(row.OfferedHigh))));
}

// A stored value as its key's text.
std::string StoredText(const SettingRow& row, int32_t value, std::string_view decimalSeparator) {
    switch (row.Kind) {
    case SettingKind::Operator:
        return value != 0 ? "1" : "0";
    case SettingKind::Whole:
        return std::to_string(value);
    case SettingKind::Level:
        return FormatRewardLevel(value / 100.0, decimalSeparator);
    }
    return {};
}

} // namespace

Settings::Settings() : RewardLevel(0), ProblemsPerSet(0), MaxVal(0) {
    for (const SettingRow& row : SettingRows)
        ReadRow(row, std::nullopt, ".", *this);
}

Settings ParseSettings(std::string_view fileText, std::string_view decimalSeparator) {
    const auto values = FindProfileStrings(fileText, SettingsSection, AllKeys);
    Settings settings;
    settings.OpsAllowed.Clear();
    for (std::size_t i = 0; i < SettingCount; ++i)
        ReadRow(SettingRows[i], values[i], decimalSeparator, settings);
    return settings;
}

int32_t OfferedValue(const SettingRow& row, const Settings& settings) {
    switch (row.Kind) {
    case SettingKind::Operator:
        return settings.OpsAllowed.Contains(row.Op) ? 1 : 0;
    case SettingKind::Whole:
        return std::clamp(settings.*row.Whole, row.OfferedLow, row.OfferedHigh);
    case SettingKind::Level:
        return PercentOfLevel(row, settings.RewardLevel);
    }
    return row.OfferedLow;
}

OptionValues::OptionValues() : OptionValues(Settings()) {}

OptionValues::OptionValues(const Settings& settings) {
    for (std::size_t i = 0; i < SettingCount; ++i)
        values_[i] = OfferedValue(SettingRows[i], settings);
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

std::string SettingsFileWithOptions(std::string fileBytes, const OptionValues& options,
                                    std::string_view decimalSeparator) {
    ProfileText file = DecodeProfileFile(std::move(fileBytes));
    std::array<std::string, SettingCount> texts;
    std::array<ProfileEntry, SettingCount> entries{};
    for (std::size_t i = 0; i < SettingCount; ++i) {
        texts[i] = StoredText(SettingRows[i], options[i], decimalSeparator);
        entries[i] = {SettingRows[i].Key, texts[i]};
    }
    file.text = WriteProfileStrings(file.text, SettingsSection, entries);
    return EncodeProfileFile(std::move(file));
}

} // namespace quorvale
