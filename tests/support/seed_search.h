// For end-to-end tests that need the game to draw something: no monster in
// sight of the first level's stairs, a reading that nothing breaks off. A
// fixed seed gives it only until new content (a monster kind, an item kind)
// changes what the seed draws, so such a test finds its seed at run time: it
// plays the game under one seed after another, from the test's own
// VARN_TEST_SEED on, until one draws what it needs, and goes on with that
// game. The searched condition must be common (most seeds give it), or the
// search costs seconds: a test that needs something rare, a shop or a vault
// on the first level, has it built (tests/drivers/first_level_save.cpp).
//
//   SeededGame game;
//   ASSERT_TRUE(StartSeededGame(
//       {.what = "no monster beside the PC on the first level",
//        .reach = [](SeedTry& attempt) {
//          ... play from the start menu to the place, with ASSERT_TRUE
//          ... on every wait as in a test's body; then:
//          attempt.suits = MonsterSquaresNear(attempt.term, 1).empty();
//        }},
//       &game));
//   Terminal& term = game.term();  // the game stands where `reach` left it
//
// A seed that does not suit must be recognised before anything is checked
// with EXPECT: a failed check counts whichever seed the search keeps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {

// Seeds tried before a search gives up.
inline constexpr int kSeedTries = 12;

// One game of a search, just started under its seed in a fresh home.
struct SeedTry {
  Terminal& term;
  const TempHome& home;
  const std::string& seed;
  const std::string& dump;  // the game's level dump (VARN_TEST_LEVEL_DUMP)
  // Set to false when the seed drew something else than the test needs;
  // `drawn` then says what, for the message of a search that finds nothing.
  bool suits = true;
  std::string drawn{};
};

struct SeedSearch {
  // What the test needs the seed to draw, for the message.
  std::string what;
  // Plays the game from its start to the place the test needs and says
  // whether the seed suits. A fatal failure (a failed ASSERT) is a fault of
  // the game or the test, not of the seed, and ends the search.
  std::function<void(SeedTry&)> reach;
  // Files the game finds in its home, written before it starts.
  std::function<void(const TempHome&)> prepare{};
  // The search adds the seed and the level dump to the environment.
  TerminalOptions options{};
  int tries = kSeedTries;
};

// The game a search kept, and its home.
class SeededGame {
 public:
  Terminal& term() { return *term_; }
  const TempHome& home() const { return *home_; }
  const std::string& seed() const { return seed_; }
  const std::string& dump() const { return dump_; }

 private:
  friend ::testing::AssertionResult StartSeededGame(const SeedSearch& search, SeededGame* game);
  // Declared before the terminal: the game ends before its home goes.
  std::unique_ptr<TempHome> home_;
  std::unique_ptr<Terminal> term_;
  std::string seed_;
  std::string dump_;
};

// The test's own seed: VARN_TEST_SEED of its environment (ctest sets it),
// else 1.
unsigned long FirstTestSeed();

// The seed ctest gives every test (tests/CMakeLists.txt).
inline constexpr uint32_t kStandardTestSeed = VARN_STANDARD_TEST_SEED;

// A seed of the game's own range (32 bits) for a case that starts its game
// under a seed of its own: `standard` under the standard test seed, and a
// different one under every other, so that a sweep of test seeds reaches
// the case while the standard run keeps its draws.
uint32_t DerivedTestSeed(uint32_t standard);

// Runs the search; on success `game` holds the first game whose seed suits.
// Fails naming what was looked for, the seeds tried and what each drew.
::testing::AssertionResult StartSeededGame(const SeedSearch& search, SeededGame* game);

// The screen squares (column, row) of the map rows that show a monster (a
// letter) or another person ('@' off the cursor), within `distance` squares
// of the PC, whose square the cursor marks while the game reads a command;
// distance < 0 for the whole map.
std::vector<std::pair<int, int>> MonsterSquaresNear(const Terminal& term, int distance);

// Passes the seed over when a monster stands within `distance` squares of
// the PC, by the level dump or on the screen (one in the dark shows only in
// the dump), while the game reads a command on a level that fits the
// screen.
void PassOverAMonsterNear(SeedTry& attempt, int distance);

// The PC's square of a level that fits the screen (the map's row 0 stands
// on screen row 2), from the cursor while the game reads a command.
std::pair<int, int> PCLevelSquare(const Terminal& term);

}  // namespace varn::test
