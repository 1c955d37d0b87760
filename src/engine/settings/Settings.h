// The four settings that steer the game, and the settings file that keeps them.
#pragma once

#include "Operators.h"
#include "OutsideFile.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvale {

// The settings in force: written only by the main window's LoadSettings,
// read by the game. A new Settings holds the defaults of SettingRows.
struct Settings {
    Settings();
    float RewardLevel;      // share of the credit that earns the reward
    int32_t ProblemsPerSet; // problems in one set
    int32_t MaxVal;         // largest intermediate result and answer
    OpSet OpsAllowed;
};

// How a setting's text reads and writes.
enum class SettingKind {
    Operator, // "1" or "0"; any whole number but 0 allows the operator
    Whole,    // a 32-bit whole number
    Level,    // a decimal fraction in the locale's form, held in single precision
};

// The Options control that shows a setting: a tick of the operator list, or
// one of the three number fields.
enum class OptionsControl { OpBoxTick, MaxValEdit, ProbSetEdit, RewardEdit };

// Each setting, declared once: its key in the settings file, how it reads,
// its default, the range Options offers (in the control's unit: 0 or 1 for
// a tick, the number itself, whole percent for the level), the value the
// control is designed with before an opening fills it, and the control.
// The loader, the writer and the Options dialog's fill and store all loop
// over these rows; adding a setting is one row, its member and its control.
struct SettingRow {
    std::string_view Key;
    SettingKind Kind;
    double Default; // as the file holds it: 1 (allowed), the number, the fraction
    int32_t OfferedLow;
    int32_t OfferedHigh;
    int32_t Designed;
    OptionsControl Control;
    OpChar Op = 0;                      // Operator rows: the operator the key allows
    int32_t Settings::*Whole = nullptr; // Whole rows: where the value is kept
};

// In the order the Options dialog writes them, which is the order of a new
// file; the operators in the order of OpChars (the ticks, the columns).
inline constexpr std::array<SettingRow, 7> SettingRows{{
    {"UsePlus", SettingKind::Operator, 1, 0, 1, 0, OptionsControl::OpBoxTick, OpPlus},
    {"UseMinus", SettingKind::Operator, 1, 0, 1, 0, OptionsControl::OpBoxTick, OpMinus},
    {"UseTimes", SettingKind::Operator, 1, 0, 1, 0, OptionsControl::OpBoxTick, OpTimes},
    {"UseDivide", SettingKind::Operator, 1, 0, 1, 0, OptionsControl::OpBoxTick, OpDivide},
    {"ProblemsPerSet", SettingKind::Whole, 10, 1, 20, 5, OptionsControl::ProbSetEdit, 0,
     &Settings::ProblemsPerSet},
    {"RewardLevel", SettingKind::Level, 0.75, 0, 100, 75, OptionsControl::RewardEdit},
    {"MaxVal", SettingKind::Whole, 99, 10, 99, 99, OptionsControl::MaxValEdit, 0,
     &Settings::MaxVal},
}};
inline constexpr std::size_t SettingCount = SettingRows.size();

// The row of a key; a key no row has does not compile where it is constant.
constexpr std::size_t SettingIndex(std::string_view key) {
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (SettingRows[i].Key == key)
            return i;
    throw std::out_of_range("no setting has this key");
}
constexpr const SettingRow& SettingNamed(std::string_view key) {
    return SettingRows[SettingIndex(key)];
}
static_assert([] {
    for (std::size_t i = 0; i < OpChars.size(); ++i)
        if (SettingRows[i].Kind != SettingKind::Operator || SettingRows[i].Op != OpChars[i])
            return false;
    return true;
}());

// The range the command line's --max-value accepts is the one Options offers.
inline constexpr const SettingRow& MaxValSetting = SettingNamed("MaxVal");

inline constexpr std::string_view SettingsFileName = "Quorvale.ini";
inline constexpr std::string_view SettingsSection = "General";

// Reads the settings from the text of a settings file, key by key with the
// defaults. decimalSeparator is the user's locale separator for RewardLevel.
Settings ParseSettings(std::string_view fileText, std::string_view decimalSeparator);

// Reads the settings file at path; a missing or unreadable file (not a
// regular file, or larger than the profile bound) gives the defaults. Never
// blocks, creates or writes the file.
Settings LoadSettingsFile(const std::string& path, std::string_view decimalSeparator);

// A setting in force as its Options control shows it, brought into the range
// offered: 1 or 0 for an operator, the number, the level in whole percent
// (rounded; a NaN shows the lowest). Values outside the ranges come only
// from a hand-edited file.
int32_t OfferedValue(const SettingRow& row, const Settings& settings);

// What the Options dialog stores: one value of each setting, in its row's
// order and its control's unit (OfferedValue). A new one holds the defaults.
class OptionValues {
  public:
    OptionValues();
    explicit OptionValues(const Settings& settings); // as Options shows them
    int32_t& operator[](std::size_t row) { return values_.at(row); }
    int32_t operator[](std::size_t row) const { return values_.at(row); }
    // By key, for the callers that name one setting.
    int32_t& operator[](std::string_view key) { return values_.at(SettingIndex(key)); }
    int32_t operator[](std::string_view key) const { return values_.at(SettingIndex(key)); }
    bool operator==(const OptionValues&) const = default;

  private:
    std::array<int32_t, SettingCount> values_{};
};

// A level in general decimal notation: at most 15 significant digits, no
// trailing zeros, no separator for a whole number (0.75, 0.7, 0.05, 1, 0).
std::string FormatRewardLevel(double level, std::string_view decimalSeparator);

// Why the settings could not be saved: the file layer's error, kept with
// its cause and errno, so that the dialog can tell the player the real reason.
class SettingsWriteError : public FileError {
  public:
    using FileError::FileError;
};

// The new bytes of a settings file that held fileBytes, with the seven keys
// set, in their fixed order, and every other line kept; in the file's own
// encoding.
std::string SettingsFileWithOptions(std::string fileBytes, const OptionValues& options,
                                    std::string_view decimalSeparator);

// Writes the seven keys, in their fixed order, into section General of the
// settings file at path, keeping every other line; the file is replaced
// atomically, so it is either wholly old or wholly new. Raises
// SettingsWriteError when it cannot be written.
void SaveOptions(const std::string& path, const OptionValues& options,
                 std::string_view decimalSeparator);

} // namespace quorvale
