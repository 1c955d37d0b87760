#include "Generator.h"

#include "Tables.h"

#include <algorithm>
#include <limits>

namespace quorvale {

namespace {

// Loops that redraw until a condition holds succeed with chance at least 1/4
// per draw; this bound is never reached by a working random source.
constexpr int MaxRedraws = 100'000;

struct GroupResult {
    bool Ok;
    int32_t R1;
    int32_t R2;
};

// The generator's own test of one candidate group: every intermediate and
// the answer within 1..maxVal, every division exact.
constexpr GroupResult Try(const OpPair& p, int32_t n1, int32_t n2, int32_t n3, int32_t maxVal) {
    const int32_t r1 = Calc(n1, p.Op1, n2);
    if (r1 <= 0 || r1 > maxVal || (p.Op1 == OpDivide && int64_t{n2} * r1 != n1))
        return {false, r1, 0};
    const int32_t r2 = Calc(r1, p.Op2, n3);
    if (r2 <= 0 || r2 > maxVal || (p.Op2 == OpDivide && int64_t{n3} * r2 != r1))
        return {false, r1, r2};
    return {true, r1, r2};
}

constexpr std::array<int32_t, OpPairCount> ComputeThresholds() {
    std::array<int32_t, OpPairCount> least{};
    const int32_t big = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < OpPairCount; ++i) {
        const OpPair& p = OpPairs[static_cast<std::size_t>(i)];
        int32_t best = big;
        for (int32_t a = p.Ranges[0].Lo + 1; a <= p.Ranges[0].Hi; ++a)
            for (int32_t b = p.Ranges[1].Lo + 1; b <= p.Ranges[1].Hi; ++b)
                for (int32_t c = p.Ranges[2].Lo + 1; c <= p.Ranges[2].Hi; ++c) {
                    const GroupResult g = Try(p, a, b, c, big);
                    if (g.Ok)
                        best = std::min(best, std::max(g.R1, g.R2));
                }
        least[static_cast<std::size_t>(i)] = best;
    }
    return least;
}

// Worked out by the compiler: at run time the search through every draw
// would come before the first problem could be shown.
constexpr std::array<int32_t, OpPairCount> Thresholds = ComputeThresholds();

int32_t Draw(RandomSource& random, const StoredRange& r) {
    return r.Lo + 1 + random.Random(r.Hi - r.Lo);
}

bool Usable(const OpSet& allowed, int32_t maxVal, int pair) {
    const OpPair& p = OpPairs[static_cast<std::size_t>(pair)];
    return allowed.Contains(p.Op1) && allowed.Contains(p.Op2) &&
           maxVal >= SmallestWorkableMaxVal(pair);
}

int ChoosePair(const OpSet& allowed, int32_t maxVal, RandomSource& random) {
    auto op1Usable = [&](int a) {
        for (int e = 0; e < 4; ++e)
            if (Usable(allowed, maxVal, 4 * a + e))
                return true;
        return false;
    };
    for (int i = 0; i < MaxRedraws; ++i) {
        const int a = random.Random(4);
        if (!allowed.Contains(OpPairs[static_cast<std::size_t>(4 * a)].Op1) || !op1Usable(a))
            continue;
        for (int j = 0; j < MaxRedraws; ++j) {
            const int e = random.Random(4);
            if (Usable(allowed, maxVal, 4 * a + e))
                return 4 * a + e;
        }
        break;
    }
    throw GenerationError("The random source never drew an allowed operator", maxVal);
}

} // namespace

int32_t SmallestWorkableMaxVal(int pair) {
    if (pair < 0 || pair >= OpPairCount)
        throw RangeError("Range check error: operator pair " + std::to_string(pair));
    return Thresholds[static_cast<std::size_t>(pair)];
}

ProblemValues GeneratedProblem::Shown() const {
    ProblemValues v{};
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t k = 0; k < 4; ++k)
            v[g][k] = N[g][static_cast<std::size_t>(P[k] - 1)];
    return v;
}

int GeneratedProblem::PlantedArrangement() const {
    // The letter k that shows number i is the one with P[k] = i.
    Arrangement planted{};
    for (int32_t k = 1; k <= 4; ++k)
        planted[static_cast<std::size_t>(P[static_cast<std::size_t>(k - 1)] - 1)] = k;
    const auto it = std::find(Arrangements.begin(), Arrangements.end(), planted);
    return static_cast<int>(it - Arrangements.begin()) + 1;
}

namespace {

// The letters are shuffled by this many swaps of two of A, B and C: enough
// that every one of their six orders is about equally likely, and the
// number of draws a seed's later problems depend on.
constexpr int LetterSwaps = 100;

// One group under pair p: attempts go on while the counter, raised after
// each one, is at most MaxAttemptsPerGroup. False when they all failed.
bool DrawGroup(const OpPair& p, int32_t maxVal, RandomSource& random, GenerationStats& stats,
               std::array<int32_t, 4>& group) {
    for (int counter = 0; counter <= MaxAttemptsPerGroup; ++counter) {
        ++stats.Attempts;
        group[0] = Draw(random, p.Ranges[0]);
        group[1] = Draw(random, p.Ranges[1]);
        group[2] = Draw(random, p.Ranges[2]);
        const GroupResult r = Try(p, group[0], group[1], group[2], maxVal);
        if (r.Ok) {
            group[3] = r.R2;
            return true;
        }
    }
    return false;
}

// Steps 1 to 3: a pair and four groups that satisfy it; a try whose group
// fails is given up and drawn afresh from the pair on.
void DrawGroups(const OpSet& opsAllowed, int32_t maxVal, RandomSource& random,
                GenerationStats& stats, GeneratedProblem& problem) {
    for (int64_t tries = 0;; ++tries) {
        if (tries > MaxRestarts)
            throw GenerationError(NoProblemMadeText, maxVal);
        problem.Pair = ChoosePair(opsAllowed, maxVal, random);
        const OpPair& p = OpPairs[static_cast<std::size_t>(problem.Pair)];
        bool allGroups = true;
        for (auto& group : problem.N) {
            if (!DrawGroup(p, maxVal, random, stats, group)) {
                allGroups = false;
                break;
            }
        }
        if (allGroups)
            return;
        ++stats.Restarts;
    }
}

// Step 4: one shuffle of the letters A, B and C for all four groups; D
// always shows the answer.
void ShuffleLetters(RandomSource& random, int32_t maxVal, std::array<int32_t, 4>& order) {
    order = {1, 2, 3, 4};
    for (int swap = 0; swap < LetterSwaps; ++swap) {
        const int32_t i = random.Random(3) + 1;
        int32_t j = random.Random(3) + 1;
        for (int redraw = 0; j == i; ++redraw) {
            if (redraw >= MaxRedraws)
                throw GenerationError("The random source never drew a second letter", maxVal);
            j = random.Random(3) + 1;
        }
        std::swap(order[static_cast<std::size_t>(i - 1)], order[static_cast<std::size_t>(j - 1)]);
    }
}

} // namespace

GenerationError::GenerationError(const char* text, int32_t maxVal)
    : std::runtime_error([&] {
          std::string filled = text;
          if (const std::size_t at = filled.find("%1"); at != std::string::npos)
              filled.replace(at, 2, std::to_string(maxVal));
          return filled;
      }()),
      text_(text), maxVal_(maxVal) {}

GeneratedProblem DrawProblem(const OpSet& opsAllowed, int32_t maxVal, RandomSource& random,
                             GenerationStats* stats) {
    bool anyUsable = false;
    for (int p = 0; p < OpPairCount; ++p)
        anyUsable = anyUsable || Usable(opsAllowed, maxVal, p);
    if (!anyUsable)
        throw GenerationError(NoWorkablePairText, maxVal);

    GenerationStats local;
    GeneratedProblem problem;
    DrawGroups(opsAllowed, maxVal, random, stats ? *stats : local, problem);
    ShuffleLetters(random, maxVal, problem.P);
    return problem;
}

} // namespace quorvale
