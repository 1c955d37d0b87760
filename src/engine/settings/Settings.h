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

// What each setting is, in one place: its key in the settings file, the value
// a missing or unreadable key gives, and what the Options dialog offers (its
// range, and the value its field is designed with before an opening fills it).
struct WholeSetting {
    std::string_view Key;
    int32_t Default;
    int32_t OfferedLow;
    int32_t OfferedHigh;
    int32_t Designed;
};
inline constexpr WholeSetting ProblemsPerSetSetting{"ProblemsPerSet", 10, 1, 20, 5};
inline constexpr WholeSetting MaxValSetting{"MaxVal", 99, 10, 99, 99};

// The reward level is kept as a fraction and offered in whole percent.
struct LevelSetting {
    std::string_view Key;
    float Default;
    int32_t OfferedLowPercent;
    int32_t OfferedHighPercent;
    int32_t DesignedPercent;
};
inline constexpr LevelSetting RewardLevelSetting{"RewardLevel", 0.75f, 0, 100, 75};

struct Settings {
    float RewardLevel = RewardLevelSetting.Default; // share of the credit that earns the reward
    int32_t ProblemsPerSet = ProblemsPerSetSetting.Default; // problems in one set
    int32_t MaxVal = MaxValSetting.Default; // largest intermediate result and answer
    OpSet OpsAllowed = OpSet::All();
};

inline constexpr std::string_view SettingsFileName = "Quorvale.ini";
inline constexpr std::string_view SettingsSection = "General";

// Reads the settings from the text of a settings file, key by key with the
// defaults. decimalSeparator is the user's locale separator for RewardLevel.
Settings ParseSettings(std::string_view fileText, std::string_view decimalSeparator);

// Reads the settings file at path; a missing or unreadable file (not a
// regular file, or larger than the profile bound) gives the defaults. Never
// blocks, creates or writes the file.
Settings LoadSettingsFile(const std::string& path, std::string_view decimalSeparator);

// What the Options dialog stores: all seven keys on every OK.
struct StoredOptions {
    bool UsePlus = true;
    bool UseMinus = true;
    bool UseTimes = true;
    bool UseDivide = true;
    int32_t ProblemsPerSet = ProblemsPerSetSetting.Default;
    double RewardLevel = RewardLevelSetting.Default; // the percentage divided by 100
    int32_t MaxVal = MaxValSetting.Default;
};

// One operator's setting: a key that is 0 forbids the operator, and the tick
// of the Options dialog's list that stands for it. The rows are in the order
// of OpChars, which is also the order of the ticks, of the items in the
// answer columns and of the keys in the file.
struct OpSetting {
    OpChar Op;
    std::string_view Key;
    bool StoredOptions::*Stored;
};
inline constexpr std::array<OpSetting, 4> OpSettings{{
    {OpPlus, "UsePlus", &StoredOptions::UsePlus},
    {OpMinus, "UseMinus", &StoredOptions::UseMinus},
    {OpTimes, "UseTimes", &StoredOptions::UseTimes},
    {OpDivide, "UseDivide", &StoredOptions::UseDivide},
}};
static_assert([] {
    for (std::size_t i = 0; i < OpSettings.size(); ++i)
        if (OpSettings[i].Op != OpChars[i])
            return false;
    return true;
}());

// A level in general decimal notation: at most 15 significant digits, no
// trailing zeros, no separator for a whole number (0.75, 0.7, 0.05, 1, 0).
std::string FormatRewardLevel(double level, std::string_view decimalSeparator);

// Why the settings could not be saved: the file layer's cause and errno,
// so that the dialog can tell the player the real reason.
class SettingsWriteError : public std::runtime_error {
  public:
    SettingsWriteError(const std::string& text, FileFailure failure, int error)
        : std::runtime_error(text), failure_(failure), errno_(error) {}
    FileFailure Failure() const { return failure_; }
    int Errno() const { return errno_; }

  private:
    FileFailure failure_;
    int errno_;
};

// The new bytes of a settings file that held fileBytes, with the seven keys
// set, in their fixed order, and every other line kept; in the file's own
// encoding.
std::string SettingsFileWithOptions(std::string fileBytes, const StoredOptions& options,
                                    std::string_view decimalSeparator);

// Writes the seven keys, in their fixed order, into section General of the
// settings file at path, keeping every other line; the file is replaced
// atomically, so it is either wholly old or wholly new. Raises
// SettingsWriteError when it cannot be written.
void SaveOptions(const std::string& path, const StoredOptions& options,
                 std::string_view decimalSeparator);

} // namespace quorvale
