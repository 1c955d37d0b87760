// The four settings that steer the game, and the settings file that keeps them.
#pragma once

#include "Operators.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvale {

struct Settings {
    float RewardLevel = 0.75f;   // share of the possible credit that earns the reward
    int32_t ProblemsPerSet = 10; // problems in one set
    int32_t MaxVal = 99;         // largest intermediate result and answer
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

} // namespace quorvale

#include <stdexcept>

namespace quorvale {

// What the Options dialog stores: all seven keys on every OK.
struct StoredOptions {
    bool UsePlus = true;
    bool UseMinus = true;
    bool UseTimes = true;
    bool UseDivide = true;
    int32_t ProblemsPerSet = 10;
    double RewardLevel = 0.75; // the percentage divided by 100
    int32_t MaxVal = 99;
};

// A level in general decimal notation: at most 15 significant digits, no
// trailing zeros, no separator for a whole number (0.75, 0.7, 0.05, 1, 0).
std::string FormatRewardLevel(double level, std::string_view decimalSeparator);

class SettingsWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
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
