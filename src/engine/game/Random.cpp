#include "Random.h"

#include <chrono>
#include <stdexcept>

namespace quorvale {

int32_t MersenneRandom::Random(int32_t n) {
    if (n < 1)
        throw std::invalid_argument("Random(n) needs n >= 1");
    // uniform_int_distribution rejects the uneven tail, so there is no modulo bias.
    std::uniform_int_distribution<int32_t> dist(0, n - 1);
    return dist(engine_);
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
