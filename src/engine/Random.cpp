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

void SeedProgramRandomFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ProgramRandom().Seed(static_cast<uint64_t>(now));
}

} // namespace quorvale
