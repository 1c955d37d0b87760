// The two option sets that the crash test's writer saves in turn. They
// differ in every one of the seven keys, so a file that mixed them would
// show it.
#pragma once

#include "Settings.h"

#include <string_view>

namespace quorvale::crash {

inline OptionValues OptionsA() {
    OptionValues o;
    o["UsePlus"] = true;
    o["UseMinus"] = false;
    o["UseTimes"] = true;
    o["UseDivide"] = false;
    o["ProblemsPerSet"] = 10;
    o["RewardLevel"] = 75;
    o["MaxVal"] = 99;
    return o;
}

inline OptionValues OptionsB() {
    OptionValues o;
    o["UsePlus"] = false;
    o["UseMinus"] = true;
    o["UseTimes"] = false;
    o["UseDivide"] = true;
    o["ProblemsPerSet"] = 17;
    o["RewardLevel"] = 30;
    o["MaxVal"] = 42;
    return o;
}

inline constexpr std::string_view Separator = ".";

} // namespace quorvale::crash
