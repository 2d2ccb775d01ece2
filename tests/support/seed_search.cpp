/*
 * Plays the game under successive seeds until one draws what a test needs, and reads monsters and
 * the PC's square off the screen. StartSeededGame gives each seed a fresh home, terminal and dump
 * path, hands them to the search's reach callback as a SeedTry, and lets its suits flag decide
 * whether the game is kept. A callback can clear that flag through PassOverAMonsterNear, which
 * looks in both the level dump and the screen.
 */
#include "tests/support/seed_search.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/level_dump.h"

namespace varn::test {

namespace {

constexpr int kMapTopRow = 2;  // the screen row of the map's row 0, below the two message rows
constexpr int kStatusRows = 3;  // the status lines and the row below them

}  // namespace

unsigned long FirstTestSeed() {
  const char* seed = std::getenv("VARN_TEST_SEED");
  if (seed == nullptr || *seed == '\0') return 1;
  return std::strtoul(seed, nullptr, 10);
}

// Shifts the case's seed by the distance of the test seed from the standard one: a test seed three
// above it turns 100 into 103.
uint32_t DerivedTestSeed(uint32_t standard) {
  // Unsigned arithmetic wraps: one seed for each test seed.
  return static_cast<uint32_t>(FirstTestSeed()) - kStandardTestSeed + standard;
}

::testing::AssertionResult StartSeededGame(const SeedSearch& search, SeededGame* game) {
  const unsigned long first = FirstTestSeed();
  std::string passed_over;
  for (int attempt = 0; attempt < search.tries; ++attempt) {
    // The old game goes before the new home is made. A TempHome records the HOME and working
    // directory to put back, so one made first would record the old home's folders, and the old
    // destructor would then undo its switch.
    game->term_.reset();
    game->home_.reset();
    game->seed_ = std::to_string(first + static_cast<unsigned long>(attempt));
    game->home_ = std::make_unique<TempHome>();
    game->dump_ = game->home_->root() + "/level.dump";
    if (search.prepare) search.prepare(*game->home_);
    TerminalOptions options = search.options;
    options.environment.emplace_back("VARN_TEST_SEED", game->seed_);
    options.environment.emplace_back("VARN_TEST_LEVEL_DUMP", game->dump_);
    game->term_ = std::make_unique<Terminal>(*game->home_, options);
    SeedTry one{*game->term_, *game->home_, game->seed_, game->dump_};
    search.reach(one);
    // A failed ASSERT inside reach returns only from the callback, so the loop has to look for it
    // here.
    if (::testing::Test::HasFatalFailure()) {
      return ::testing::AssertionFailure()
             << "the game failed under seed " << game->seed_ << " (see above), looking for "
             << search.what;
    }
    if (one.suits) {
      if (!passed_over.empty()) {
        std::printf("Seed %s gives %s; passed over:%s\n", game->seed_.c_str(), search.what.c_str(),
                    passed_over.c_str());
      }
      return ::testing::AssertionSuccess();
    }
    passed_over += "\n  seed " + game->seed_ + ": " + (one.drawn.empty() ? "no" : one.drawn);
  }
  // After a failed search term() and home() have nothing to return, so the caller must stop there,
  // as ASSERT_TRUE does.
  game->term_.reset();
  game->home_.reset();
  return ::testing::AssertionFailure()
         << "no seed from " << first << " to " << first + search.tries - 1 << " gives "
         << search.what << ":" << passed_over;
}

std::vector<std::pair<int, int>> MonsterSquaresNear(const Terminal& term, int distance) {
  const ScreenPosition pc = term.GetCursor();
  std::vector<std::pair<int, int>> squares;
  for (int row = kMapTopRow; row < term.rows() - kStatusRows; ++row) {
    for (int column = 0; column < term.columns(); ++column) {
      if (row == pc.row && column == pc.column) continue;
      // A diagonal step counts as one: distance 1 covers the eight squares around the PC.
      if (distance >= 0 &&
          (std::abs(row - pc.row) > distance || std::abs(column - pc.column) > distance)) {
        continue;
      }
      const ScreenCell cell = term.GetCell(row, column);
      // The quick hints stand over the map in black on light gray.
      if (cell.text.size() != 1 || cell.background == kQuickHintBackground) continue;
      const unsigned char glyph = static_cast<unsigned char>(cell.text[0]);
      if (std::isalpha(glyph) != 0 || glyph == '@') squares.emplace_back(column, row);
    }
  }
  return squares;
}

void PassOverAMonsterNear(SeedTry& attempt, int distance) {
  const auto [x, y] = PCLevelSquare(attempt.term);
  if (!ReadLevelDump(attempt.dump).MonstersWithin(x, y, distance).empty() ||
      !MonsterSquaresNear(attempt.term, distance).empty()) {
    attempt.suits = false;
    attempt.drawn = "a monster within " + std::to_string(distance) + " squares of the PC";
  }
}

// A cursor on screen row 7 gives level row 5.
std::pair<int, int> PCLevelSquare(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  return {cursor.column, cursor.row - kMapTopRow};
}

}  // namespace varn::test
