/*
 * Chooses the seed once, stores it for start-up and returns that same value.
 */
#include "StartSeed.h"

#include "Random.h"

namespace quorvale {

uint64_t UseStartSeed(const StartOptions& start) {
    const uint64_t seed = ChosenSeed(start.Seed);
    SetStartSeed(seed);
    return seed;
}

} // namespace quorvale
