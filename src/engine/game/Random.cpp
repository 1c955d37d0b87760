#include "Random.h"

#include <chrono>
#include <stdexcept>

namespace quorvale {

namespace {

// The 128-bit product of two 64-bit numbers as (high, low) halves, in plain
// 64-bit arithmetic so that no compiler extension is needed.
struct Wide {
    uint64_t High;
    uint64_t Low;
};
Wide Multiply(uint64_t a, uint64_t b) {
    const uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow;
    const uint64_t highLow = aHigh * bLow;
    const uint64_t lowHigh = aLow * bHigh;
    const uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

} // namespace

uint64_t DrawBelow(std::mt19937_64& engine, uint64_t range) {
    // Lemire's nearly divisionless method (ACM TOMACS 29(1), 2019): the high
    // half of draw * range is uniform over 0..range - 1 once the draws whose
    // low half falls below 2^64 mod range are rejected. Written out here so
    // that a seed gives the same problems with every standard library; it is
    // the reduction libstdc++ uses for a 64-bit generator, so the seeds and
    // sheets of earlier builds on it stay valid.
    Wide product = Multiply(engine(), range);
    if (product.Low < range) {
        const uint64_t threshold = (0 - range) % range; // 2^64 mod range
        while (product.Low < threshold)
            product = Multiply(engine(), range);
    }
    return product.High;
}

int32_t MersenneRandom::Random(int32_t n) {
    if (n < 1)
        throw std::invalid_argument("Random(n) needs n >= 1");
    return static_cast<int32_t>(DrawBelow(engine_, static_cast<uint64_t>(n)));
}

MersenneRandom& ProgramRandom() {
    static MersenneRandom generator;
    return generator;
}

namespace {
std::optional<uint64_t>& StartSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}
} // namespace

uint64_t ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now);
}

void SetStartSeed(std::optional<uint64_t> seed) {
    StartSeed() = seed;
}

uint64_t SeedProgramRandomForStart() {
    const uint64_t seed = StartSeed().value_or(ClockSeed());
    ProgramRandom().Seed(seed);
    return seed;
}

} // namespace quorvale
