// The source of Random(n): a uniform whole number 0..n - 1. The game draws
// from one process-wide generator; tests inject their own.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace quorvale {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform over 0..n - 1; n must be at least 1.
    virtual int32_t Random(int32_t n) = 0;
};

// A uniform whole number 0..range - 1 (range at least 1) from engine, by an
// exact method fixed here rather than by the standard library, so that the
// draws of a seed are the same on every platform.
uint64_t DrawBelow(std::mt19937_64& engine, uint64_t range);

// Mersenne Twister with an unbiased range reduction (DrawBelow).
class MersenneRandom final : public RandomSource {
  public:
    explicit MersenneRandom(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    int32_t Random(int32_t n) override;

  private:
    std::mt19937_64 engine_;
};

// The program's one generator.
MersenneRandom& ProgramRandom();

// A seed taken from the clock, for a run that was given none.
uint64_t ClockSeed();

// The seed the game's start-up uses; without one it takes a fresh seed from
// the clock. The same seed and the same settings give the same problems in
// the same order, and the same reward draws for the same play.
void SetStartSeed(std::optional<uint64_t> seed);
// Seeds ProgramRandom() as the game does once at start-up; returns the seed.
uint64_t SeedProgramRandomForStart();

} // namespace quorvale
