// The game options: defaults, the score factor and the options code, and the
// GMCP chunk in both of its versions.
#include "session/game_options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "state/game_state.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

using test::MemorySink;
using test::MemorySource;

// Packs the numbers as 32-bit little-endian words, the form of everything in the chunk after its
// four letters.
std::string Words(std::initializer_list<int32_t> words) {
  MemorySink sink;
  for (int32_t word : words) WriteLittleEndian32(sink, word);
  return sink.bytes;
}

TEST(GameOptions, ScoreFactorAndCodeFollowTheOptions) {
  // Puts the defaults into Game.GameOptions, which the last check of this test relies on.
  InitializeGameOptions();
  struct Case {
    GameOptionSet options;
    int factor;
    const char* code;
  };
  // The first row is the default set: factor 100 and an empty code. The parts of the code don't
  // follow the order of the options; the first option gives the H part. In the last row 7 and 9
  // are unknown values: their M and $ parts are left out and the factor stays 100, yet the options
  // still count as different.
  const Case cases[] = {
      {{2, 1, 0, 1, 1, 0, 2}, 100, ""},
      {{2, 1, 0, 1, 1, 0, 0}, 110, "C1 H1 M= D+ $= R:) T0 "},
      {{2, 1, 0, 1, 1, 0, 1}, 105, "C1 H1 M= D+ $= R:) T= "},
      {{0, 0, 1, 0, 1, 0, 2}, 1, "C0 H0 M< D- $= R:) T* "},
      {{2, 1, 0, 1, 1, 2, 2}, 30, "C1 H1 M= D+ $= R:( T* "},
      {{2, 1, 0, 1, 1, 1, 2}, 60, "C1 H1 M= D+ $= R:/ T* "},
      {{1, 1, 0, 2, 0, 0, 2}, 180, "C1 H= M> D+ $< R:) T* "},
      {{2, 1, 0, 1, 2, 0, 2}, 50, "C1 H1 M= D+ $> R:) T* "},
      {{2, 1, 0, 7, 9, 0, 2}, 100, "C1 H1 D+ R:) T* "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GameOptionsScoreFactor(c.options), c.factor);
    EXPECT_EQ(GameOptionsCode(c.options), c.code);
    // The code is empty exactly when the options equal the defaults.
    EXPECT_EQ(GameOptionsDiffer(c.options), c.code[0] != '\0');
  }
  EXPECT_FALSE(GameOptionsDiffer(Game.GameOptions));
}

TEST(GameOptions, TheChunkIsWrittenAtVersionTwoAndReadAtBoth) {
  GameOptionSet options = {0, 1, 1, 2, 0, 1, 0};
  MemorySink sink;
  ASSERT_TRUE(SaveGameOptionsChunk(sink, options));
  // After the version come the seven options in array order.
  EXPECT_EQ(sink.bytes, "GMCP" + Words({2, 0, 1, 1, 2, 0, 1, 0}));
  GameOptionSet read = {};
  MemorySource source(sink.bytes);
  ASSERT_TRUE(LoadGameOptionsChunk(source, read));
  EXPECT_EQ(std::memcmp(read, options, sizeof read), 0);

  struct OldCase {
    int32_t hunger;
    GameOptionSet expected;
  };
  // Version 1 holds five options. Its first one is a switch, where 1 becomes 2 and 0 stays 0; the
  // next four are taken over unchanged, and the two it lacks become 0 and 2.
  for (const OldCase& c : {OldCase{1, {2, 5, 6, 7, 8, 0, 2}}, OldCase{0, {0, 5, 6, 7, 8, 0, 2}}}) {
    MemorySource old("GMCP" + Words({1, c.hunger, 5, 6, 7, 8}));
    // The array still holds the options read before, ending in 1 and 0, so the expected 0 and 2
    // must have been filled in by this load.
    ASSERT_TRUE(LoadGameOptionsChunk(old, read));
    EXPECT_EQ(std::memcmp(read, c.expected, sizeof read), 0);
  }
}

TEST(GameOptions, ChunksThatCannotBeReadLeaveTheOptionsAlone) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"GMCP" + Words({3, 2, 1, 0, 1, 1, 0, 2}), "Found chunk 'GMCP' with invalid version 3."},
      {"GMCP" + Words({2, 2, 1, 0}), "Could not read the game options."},
      {"GMCP" + Words({1, 1, 1}), "Could not read the game options."},
      {"PLYR" + Words({2}), "Expected chunk 'GMCP' not found."},
      // The talent rules know modes 0..2 only.
      {"GMCP" + Words({2, 2, 1, 0, 1, 1, 0, 3}),
       "The game options hold an unknown talent selection mode (3)."},
      {"GMCP" + Words({2, 2, 1, 0, 1, 1, 0, -1}),
       "The game options hold an unknown talent selection mode (-1)."},
  };
  for (const Case& c : cases) {
    // No case holds a 9, so an overwritten option would show.
    GameOptionSet options = {9, 9, 9, 9, 9, 9, 9};
    MemorySource source(c.bytes);
    std::string error;
    EXPECT_FALSE(LoadGameOptionsChunk(source, options, &error));
    EXPECT_EQ(error, c.error);
    // Looks at the first and last option only: 9 + 9 is 18. The chunks with mode 3 or -1 are
    // complete, so the mode has to be checked before the options are stored.
    EXPECT_EQ(options[0] + options[6], 18);
  }
}

}  // namespace
}  // namespace varn
