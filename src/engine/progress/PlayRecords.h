// The rows of the record of play: one per problem that left the board
// (answered or skipped) and one per finished set.
#pragma once

#include "Operators.h"
#include "Settings.h"

#include <cstdint>
#include <string>

namespace quorvale {

// The settings in force when a row was made, as the record keeps them.
struct RecordedSettings {
    std::string Ops; // the allowed operators as typed: "+-x/" for all four
    int32_t MaxVal = 0;
    int32_t ProblemsPerSet = 0;
    double RewardLevel = 0;
    std::string Level; // the key of the level these settings make, or empty
};
RecordedSettings RecordSettings(const Settings& s);

struct ProblemRecord {
    int64_t WhenMs = 0; // wall clock, ms since 1970, when it left the board
    char Op1 = 0;       // the operators the problem was made with, typed: + - x /
    char Op2 = 0;
    int32_t Tries = 0; // checks whose equation was judged, the last included
    double Credit = 0; // 0, 0.5 or 1
    bool SolutionShown = false;
    bool Skipped = false; // replaced by a new problem without a correct check
    double Seconds = 0;   // on the board, from its drawing to its last check
    RecordedSettings In;

    bool FirstTry() const { return !Skipped && Credit == 1.0; }
};

struct SetRecord {
    int64_t WhenMs = 0;
    int32_t Problems = 0; // ProblemNbr at the end of the set
    double Score = 0;
    bool Rewarded = false;
    RecordedSettings In;
};

// The typed form of an operator, as the record and the command line spell it.
char TypedOp(OpChar op);

} // namespace quorvale
