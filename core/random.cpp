#include "core/random.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/failure.h"
#include "core/platform.h"
#include "core/text.h"

namespace varn {

namespace {

constexpr int kDiceTextLimit = 79;

uint64_t lcg_state = 1;
int lcg_mode = 0;

// The indices start at 0 with the program and are never reset by seeding.
RandomGeneratorState generator;

// The seed that VARN_TEST_SEED fixes, read once; a value that is not a
// decimal number of 32 bits is ignored and the clock is used. Only a build
// with test seams reads it: a player's game cannot be replayed.
std::optional<uint32_t> TestSeed() {
#ifndef VARN_TEST_SEAMS
  return std::nullopt;
#else
  static const std::optional<uint32_t> seed = []() -> std::optional<uint32_t> {
    const char* text = std::getenv("VARN_TEST_SEED");
    if (text == nullptr || *text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
  }();
  return seed;
#endif
}

// Reads a run of decimal digits; a count too large for an int is held at
// INT_MAX rather than overflowing.
int ReadDiceNumber(const std::string& text, size_t& position) {
  long long value = 0;
  while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
    value = std::min<long long>(value * 10 + (text[position] - '0'), INT_MAX);
    ++position;
  }
  return static_cast<int>(value);
}

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int Random(int n) { return lcg_mode != 0 ? LcgRandom(n) : RandomNumber(n); }

void ResetLcg() {
  lcg_state = 1;
  lcg_mode = 0;
}

void SeedLcg(uint64_t seed) { lcg_state = seed; }

void SetLcgMode(int flag) { lcg_mode = flag; }

bool IsLcgModeOn() { return lcg_mode != 0; }

int LcgRandom(int n) {
  if (n == 0) return 0;
  lcg_state = lcg_state * 1103515245ULL + 12345ULL;
  int64_t divided = static_cast<int64_t>(lcg_state) / 65536;
  int32_t v = static_cast<int32_t>(static_cast<uint32_t>(divided));
  int32_t r = v % 2147483647;
  if (n > 0) return (r < 0 ? -r : r) % n;
  return r % n;
}

void SeedRandom(uint32_t seed) {
  generator.seed = seed;
  auto& p = generator.permutation;
  for (int k = 0; k < 256; ++k) p[k] = static_cast<uint8_t>(k);
  uint8_t key[4] = {static_cast<uint8_t>(seed), static_cast<uint8_t>(seed >> 8),
                    static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 24)};
  uint8_t s = 0;
  for (int k = 0; k < 256; ++k) {
    s = static_cast<uint8_t>(s + key[k % 4] + p[k]);
    std::swap(p[k], p[s]);
  }
}

void SeedRandomAfresh(uint32_t seed) {
  SeedRandom(seed);
  generator.output_index = 0;
  generator.mixing_index = 0;
}

void SeedRandomFromTime() {
  if (std::optional<uint32_t> seed = TestSeed()) {
    SeedRandom(*seed);
    return;
  }
  // The system generator only stirs the clock into a 32-bit seed.
  srandom(static_cast<unsigned>(CurrentTime()));
  SeedRandom(static_cast<uint32_t>(random()));
}

void SeedRandomGenerator() { SeedRandomFromTime(); }

namespace {

// Four output bytes of the RC4-style generator, the first the lowest. The
// indices stay in registers for the four steps: the level builder draws up
// to some 160,000 numbers for one level, and storing them back after every
// byte cost more than the steps themselves.
uint32_t NextRandomWord() {
  uint8_t i = generator.output_index;
  uint8_t j = generator.mixing_index;
  uint8_t* p = generator.permutation.data();
  uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint8_t a = p[i];
    j = static_cast<uint8_t>(j + a);
    const uint8_t b = p[j];
    p[i] = b;
    p[j] = a;
    value |= static_cast<uint32_t>(p[static_cast<uint8_t>(a + b)]) << shift;
    i = static_cast<uint8_t>(i + 1);
  }
  generator.output_index = i;
  generator.mixing_index = j;
  return value;
}

}  // namespace

int RandomNumber(int n) {
  const uint32_t value = NextRandomWord();
  if (n == 0) return static_cast<int>(value);
  return static_cast<int>(value % static_cast<uint32_t>(n));
}

RandomRange::RandomRange(int n)
    : n_(static_cast<uint32_t>(n)), reciprocal_(UINT64_MAX / static_cast<uint32_t>(n) + 1) {}

int RandomRange::Draw() const {
  if (lcg_mode != 0) return LcgRandom(static_cast<int>(n_));
  // value mod n: the fraction part of value / n, scaled back by n (exact
  // for every 32-bit value and divisor).
  const uint64_t fraction = reciprocal_ * NextRandomWord();
  return static_cast<int>((static_cast<unsigned __int128>(fraction) * n_) >> 64);
}

#ifdef VARN_TEST_SEAMS
RandomGeneratorState GetRandomGeneratorState() { return generator; }

void SetRandomGeneratorState(const RandomGeneratorState& state) { generator = state; }
#endif

int RollDice(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kDiceTextLimit, format, arguments);
  va_end(arguments);
  return RollDice(text);
}

int RollDice(const std::string& dice) {
  std::string text = dice.substr(0, kDiceTextLimit);
  if (text.empty()) return 0;
  size_t position = 0;
  int count = ReadDiceNumber(text, position);
  if (position == text.size()) return count;
  if (text[position] != 'd') {
    FatalError("Illegal die roll format '%s' (<%c>, 1).", text.c_str(), text[position]);
  }
  ++position;
  int sides = ReadDiceNumber(text, position);
  long long modifier = 0;
  if (position < text.size()) {
    char sign = text[position];
    if (sign != '+' && sign != '-') {
      FatalError("Illegal die roll format '%s' (<%c>, 2).", text.c_str(), sign);
    }
    ++position;
    modifier = ReadDiceNumber(text, position);
    if (position < text.size()) {
      FatalError("Illegal die roll format '%s' (<%c>, 3).", text.c_str(), text[position]);
    }
    if (sign == '-') modifier = -modifier;
  }
  long long sum = modifier;
  for (int roll = 0; roll < count; ++roll) sum += static_cast<long long>(Random(sides)) + 1;
  return ClampToInt(sum);
}

int RollDiceSum(int count, int sides) {
  long long sum = 0;
  for (int roll = 0; roll < count; ++roll) sum += static_cast<long long>(Random(sides)) + 1;
  return ClampToInt(sum);
}

int RollOpenEnded(int sides, int cap) {
  // A die without faces has nothing to roll (and Random(0) is a raw value).
  if (cap <= 0 || sides <= 0) return 0;
  long long sum = 0;
  int roll = 0;
  do {
    roll = Random(sides) + 1;
    sum += roll;
  } while (sum < cap && roll == sides);
  return static_cast<int>(std::min<long long>(sum, cap));
}

}  // namespace varn
