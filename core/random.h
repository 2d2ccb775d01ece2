// Random numbers and dice. Every draw of the game goes through Random, which
// asks one of two generators: the RC4-style byte generator of ordinary play,
// seeded from the clock at start-up, or the linear congruential generator
// that the weekly challenge game seeds from the week so that every player
// creates the same character. Dice texts ("3d6+2") are rolled by RollDice.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn {

// 0..n-1 for n > 0, from the LCG while its mode is on, else from the RC4-style
// generator (see LcgRandom and RandomNumber for n <= 0).
int Random(int n);
// Random(n) for a bound that may come from data: 0 for a bound of 0 or less,
// so such a roll never passes a "greater than" test and adds nothing.
inline int Draw(int n) { return n > 0 ? Random(n) : 0; }

// Linear congruential generator.
void ResetLcg();  // state 1, mode off
void SeedLcg(uint64_t seed);
void SetLcgMode(int flag);
bool IsLcgModeOn();
// One step. n = 0 gives 0 without a step; n > 0 gives 0..n-1; n < 0 gives a
// value strictly between -|n| and |n| that takes the sign of the raw step.
int LcgRandom(int n);

// RC4-style generator.
void SeedRandom(uint32_t seed);  // key schedule; the two indices keep their values
// The key schedule with both indices back at 0, as at program start, so that
// what follows depends on the seed alone (benchmarks and tests that rebuild
// the same level from its seed).
void SeedRandomAfresh(uint32_t seed);
// Seeds from the clock, or, in a build with test seams, from VARN_TEST_SEED
// when that is set (read once; the release build ignores it).
void SeedRandomFromTime();
void SeedRandomGenerator();  // the command line's entry to SeedRandomFromTime
// Four output bytes as one unsigned 32-bit value: the value itself (as an
// int) for n = 0, else the value modulo n, both read as unsigned.
int RandomNumber(int n);

// Random(n) for one n drawn from many times in a row (the level builder's
// placement tries): the same numbers from the same generator state, but the
// division by n is replaced by a multiplication with its reciprocal, which
// is worked out once. n must be positive.
class RandomRange {
 public:
  explicit RandomRange(int n);
  int Draw() const;

 private:
  uint32_t n_;
  uint64_t reciprocal_;  // 2^64 / n, rounded up
};

// The whole RC4-style state.
struct RandomGeneratorState {
  std::array<uint8_t, 256> permutation{};
  uint8_t output_index = 0;
  uint8_t mixing_index = 0;
  uint32_t seed = 0;
};
#ifdef VARN_TEST_SEAMS
// Tests copy the state out and in as one, to start from known indices.
RandomGeneratorState GetRandomGeneratorState();
void SetRandomGeneratorState(const RandomGeneratorState& state);
#endif

// Dice. The formatted text (at most 79 characters) has the form N, NdM,
// NdM+K or NdM-K; anything else is an internal error of the program's own
// tables and stops through FatalError.
int RollDice(const char* format, ...) __attribute__((format(printf, 1, 2)));
int RollDice(const std::string& dice);
// The sum of `count` values Random(sides) + 1; 0 for a count below 1.
int RollDiceSum(int count, int sides);
// Rolls again while the last roll was the highest face and the sum is below
// the cap; the result is the sum of all rolls, at most the cap (0 for a cap
// or a number of sides below 1).
int RollOpenEnded(int sides, int cap);

}  // namespace varn
