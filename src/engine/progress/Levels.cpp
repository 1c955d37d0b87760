/*
 * Matches settings against the named levels, turns a level back into option values, and counts
 * rewarded sets to time an offer. LevelOps is the shared step, so recognising a level and storing
 * one agree on its operators.
 */
#include "Levels.h"

#include "PlayRecords.h"

namespace quorvale {

OpSet LevelOps(const Level& level) {
    OpSet ops;
    for (OpChar op : OpChars)
        if (level.Ops.find(TypedOp(op)) != std::string_view::npos)
            ops.Insert(op);
    return ops;
}

std::optional<std::size_t> LevelOf(const Settings& settings) {
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (settings.OpsAllowed == LevelOps(Levels[i]) && settings.MaxVal == Levels[i].MaxVal)
            return i;
    return std::nullopt;
}

OptionValues OptionsForLevel(const Level& level, const Settings& current) {
    // What Options would store now, with the level's operators and largest value.
    OptionValues options(current);
    const OpSet ops = LevelOps(level);
    // Rows of other kinds keep the value copied from current.
    for (std::size_t row = 0; row < SettingCount; ++row)
        if (SettingRows[row].Kind == SettingKind::Operator)
            options[row] = ops.Contains(SettingRows[row].Op) ? 1 : 0;
    options["MaxVal"] = level.MaxVal;
    return options;
}

std::optional<std::size_t> LevelCoach::SetFinished(const Settings& settings, bool rewarded) {
    const auto level = LevelOf(settings);
    if (!level || !rewarded) {
        level_ = level;
        inARow_ = 0;
        return std::nullopt;
    }
    // A set at another level starts a new row and counts as its first.
    if (level_ != level)
        inARow_ = 0;
    level_ = level;
    ++inARow_;
    const std::size_t next = *level + 1;
    if (inARow_ < RewardedSetsBeforeOffer || next >= Levels.size() || declined_[*level])
        return std::nullopt;
    // The count restarts with each offer, so an offer neither taken nor declined returns after
    // three more rewarded sets.
    inARow_ = 0;
    return next;
}

void LevelCoach::Declined(std::size_t offered) {
    // The refusal is kept under the level played, one below the one offered: declining 1 sets
    // entry 0, which SetFinished looks up.
    if (offered > 0 && offered <= Levels.size())
        declined_[offered - 1] = true;
}

} // namespace quorvale
