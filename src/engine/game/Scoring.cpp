#include "Scoring.h"

namespace quorvale {

namespace {

bool GroupHolds(const GroupNumbers& n, const AnswerChoice& c) {
    auto at = [&n](int pos) {
        if (pos < 0 || pos > 3)
            throw RangeError("Range check error: letter position " + std::to_string(pos));
        return n[static_cast<std::size_t>(pos)];
    };
    const int32_t r = Calc(at(c.Positions[0]), c.Op1, at(c.Positions[2]));
    return Calc(r, c.Op2, at(c.Positions[4])) == at(c.Positions[5]);
}

} // namespace

bool EarnsReward(float score, int32_t problemNbr, float rewardLevel) {
    const double ratio = static_cast<double>(score) / static_cast<double>(problemNbr);
    return ratio >= static_cast<double>(rewardLevel);
}

CheckOutcome CheckAnswer(GameCounters& game, const AnswerChoice& choice,
                         const GroupReader& readGroup, int32_t problemsPerSet, float rewardLevel) {
    for (int pos : choice.Positions)
        if (pos < 0)
            return {std::string(BlanksMsg), AfterCheck::Stay};

    // Letter columns V1, V2, V3, Ans, compared pairwise in this order.
    const int letters[4] = {choice.Positions[0], choice.Positions[2], choice.Positions[4],
                            choice.Positions[5]};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (letters[i] == letters[j])
                return {std::string(RepeatMsg), AfterCheck::Stay};

    for (int g = 1; g <= 4; ++g)
        if (!GroupHolds(readGroup(g), choice)) {
            game.FirstTry = false;
            return {std::string(WrongMsg), AfterCheck::Stay};
        }

    if (game.SolutionShown)
        return {std::string(TwiceMsg), AfterCheck::NextProblem};

    std::string credit(game.FirstTry ? FirstTryMsg : HalfMsg);
    game.Score = game.Score + (game.FirstTry ? FullCredit : HalfCredit);

    if (game.ProblemNbr < problemsPerSet)
        return {credit, AfterCheck::NextProblem};
    // A set ends only at a credited check, so ProblemNbr is at least 1 here
    // unless a hand-edited set length is 0 or negative and no problem was made.
    if (game.ProblemNbr > 0 && EarnsReward(game.Score, game.ProblemNbr, rewardLevel))
        return {credit, AfterCheck::Reward};
    credit += '\r';
    credit += NiceTryMsg;
    return {credit, AfterCheck::NewSet};
}

} // namespace quorvale
