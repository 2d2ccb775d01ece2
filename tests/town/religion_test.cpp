// The gods: the grades of favour, how a god reacts to each band of it, the
// decay of favour, the altar's alignment shifts and what a save keeps.
#include "town/religion.h"

#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/status.h"
#include "core/byte_stream.h"
#include "session/game_extension_chunk.h"
#include "state/game_state.h"
#include "session/game_state_chunk.h"
#include "tests/commands/command_fixture.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "state/level_grid_record.h"

namespace varn::test {
namespace {

// Sets favour, alignment, turn counter and altar directly in the game state, calls the religion
// code and reads back grades, messages, flags and shifted values. The fixture initializes the gods
// and makes the PC neutral, so that the favour set by SetOwnFavor() is the one that
// GodFavorLevel() grades. Reading Messages() also empties it, so old text is drained before a
// reaction whose words are checked. The save test wipes the state between writing and reading, so
// what it finds afterwards comes from the saved bytes.
class ReligionTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitializeReligion();
    Game.Misc.alignment = 0;  // neutral: the human god Istaria
  }
  // Writes the neutral god's slot whatever the alignment, so it is the PC's own favour only while
  // the PC stays neutral.
  static void SetOwnFavor(int64_t favor) { Game.Misc.GodFavor[kNeutralGroup] = favor; }
};

TEST_F(ReligionTest, FavourIsGradedAtTheBandEdges) {
  // Neighbouring values pin the edges: 49 is still grade 0 and 50 is grade 1. The outer grades are
  // open-ended, so -1000000 stays at -1 and 1000000 at 6.
  const struct {
    int64_t favor;
    int grade;
  } cases[] = {{-1000000, -1}, {-51, -1}, {-50, 0}, {49, 0},      {50, 1},     {999, 1},
               {1000, 2},      {2999, 2}, {3000, 3}, {14999, 4}, {15000, 5}, {29999, 5},
               {30000, 6},     {1000000, 6}};
  for (const auto& c : cases) {
    SetOwnFavor(c.favor);
    EXPECT_EQ(GodFavorLevel(), c.grade) << c.favor;
  }
}

TEST_F(ReligionTest, EachBandOfFavourHasItsReaction) {
  const struct {
    int64_t favor;
    // Passed on as the second argument of GodReaction(). The same favour of 600 reads as
    // unconcerned with 1 and as pleased with 0.
    int lucky;
    const char* text;
    // The whole flag word expected afterwards, starting from 0: 5000 grants kLucky alone, 9000 and
    // the rows above it kFateSmiles as well.
    uint32_t granted;
  } cases[] = {
      {-51, 0, "For some seconds the ground rumbles.", 0},
      {-2000, 0, "You feel Istaria grumbling in anger.", 0},
      {10, 0, "Istaria seems to be unconcerned.", 0},
      {600, 1, "Istaria luckily otherwise seems to be unconcerned.", 0},
      {600, 0, "Istaria seems to be pleased.", 0},
      {2000, 0, "Istaria seems to be very pleased with you.", 0},
      {5000, 0, "You feel an inner strength lifting your spirits!", kLucky},
      {9000, 0, "You feel spiritually elated!", kLucky | kFateSmiles},
      {16000, 0, "Istaria seems to be very close to you.", kLucky | kFateSmiles},
      {20000, 0, "Istaria favors you.", kLucky | kFateSmiles},
      {28000, 0, "Istaria favors you greatly.", kLucky | kFateSmiles},
      // Balanced within 125 of the middle: the closest words of all.
      {40000, 0, "Istaria seems to be absolutely close to you.", kLucky | kFateSmiles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.favor);
    // Flags left from the row before would change the outcome: a PC who is already lucky gets
    // other words at 5000, as checked after the loop.
    Game.Misc.PCIntrinsicFlags = 0;
    SetOwnFavor(c.favor);
    Messages();
    GodReaction(kNeutralGroup, c.lucky);
    EXPECT_NE(Messages().find(c.text), std::string::npos) << c.text;
    EXPECT_EQ(Game.Misc.PCIntrinsicFlags, c.granted);
  }
  // A lucky PC is only at peace; the highest band lifts curse and doom.
  Game.Misc.PCIntrinsicFlags = kLucky;
  SetOwnFavor(5000);
  GodReaction(kNeutralGroup, 0);
  EXPECT_NE(Messages().find("You feel inner peace."), std::string::npos);
  Game.Misc.PCIntrinsicFlags = kCursed | kDoomed;
  SetOwnFavor(16000);
  GodReaction(kNeutralGroup, 0);
  EXPECT_NE(Messages().find("You feel a terrible gloom being lifted from you."), std::string::npos);
  // Compares the whole word, so a curse or doom left in place fails the test just as a missing
  // blessing does.
  EXPECT_EQ(Game.Misc.PCIntrinsicFlags, kLucky | kFateSmiles);
}

TEST_F(ReligionTest, AnAlignmentNeitherExtremeNorBalancedIsOnlyExtremelyClose) {
  // 600 lies outside the 125 around the middle that counts as balanced, so the favour of 40000
  // that read "absolutely close" at alignment 0 now gets the weaker words.
  Game.Misc.alignment = 600;
  SetOwnFavor(40000);
  GodReaction(kNeutralGroup, 0);
  EXPECT_NE(Messages().find("Istaria seems to be extremely close to you."), std::string::npos);
}

TEST_F(ReligionTest, FavourDecaysEvery220TurnsDownToItsFloor) {
  Game.Misc.GodFavor[0] = 5000;
  Game.Misc.GodFavor[1] = 5000;
  // A full step would take 5000 down to 4950, below this floor, so the favour must stop at 4990.
  Game.Misc.godFavourFloor[1] = 4990;
  Game.Misc.GodFavor[2] = -300;
  // 221 is not a multiple of 220, so the first call changes nothing; 440 is twice 220, and the
  // second call takes 50 off the 5000.
  Game.Vitals.turnCounter = 221;
  DecayGodFavor();
  EXPECT_EQ(Game.Misc.GodFavor[0], 5000);
  Game.Vitals.turnCounter = 440;
  DecayGodFavor();
  EXPECT_EQ(Game.Misc.GodFavor[0], 4950);
  EXPECT_EQ(Game.Misc.GodFavor[1], 4990);
  EXPECT_EQ(Game.Misc.GodFavor[2], -300);  // below its floor of 0: untouched
}

TEST_F(ReligionTest, AnAltarShiftStopsInTheNeutralBand) {
  SetLevelFlag(kLevelFlagAltar);
  // A shift that would carry an aligned altar across the middle is held just past it: 2000 with
  // -5000000 ends at -749, not at the far limit. From 0 there is nothing to cross, and the shift
  // runs up to the limit of 1000000. Small shifts simply add: 500 - 600 = -100.
  const struct {
    int32_t start;
    int64_t delta;
    int32_t end;
  } cases[] = {{2000, -5000000, -749}, {-2000, 5000000, 749}, {0, 5000000, 1000000},
               {500, -600, -100},      {2000, -500, 1500}};
  for (const auto& c : cases) {
    SetAltarAlignment(c.start);
    ShiftAltarAlignment(c.delta);
    EXPECT_EQ(AltarAlignment(), c.end) << c.start << " " << c.delta;
  }
  // The neutral band runs from -999 to 999; -1000 and 1000 already belong to the chaotic and
  // lawful sides.
  SetAltarAlignment(-1000);
  EXPECT_EQ(AltarAlignmentKind(), kChaoticGroup);
  SetAltarAlignment(-999);
  EXPECT_EQ(AltarAlignmentKind(), kNeutralGroup);
  SetAltarAlignment(1000);
  EXPECT_EQ(AltarAlignmentKind(), kLawfulGroup);
}

TEST_F(ReligionTest, AltarsAreFoundColumnByColumn) {
  int x = 0;
  int y = 0;
  // Without an altar both coordinates come back as -1. They start at 0, so the check proves that
  // the call wrote them.
  FindAltar(&x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  // Placed first and in the higher row, this altar would win a search by rows or by age. The one
  // at column 24 is found because columns are searched from the left.
  PlaceFeature(25, 3, kFeatureAltar);
  PlaceFeature(24, 7, kFeatureAltar);
  FindAltar(&x, &y);
  EXPECT_EQ(x, 24);
  EXPECT_EQ(y, 7);
}

TEST_F(ReligionTest, FavoursCrownAndSacrificeWordsComeBackFromASave) {
  // The three favours and three floors all differ, so a swapped or shifted slot shows up; negative
  // and very large values test the sign and the width stored.
  Game.Misc.GodFavor[0] = -1000000;
  Game.Misc.GodFavor[1] = 987654;
  Game.Misc.GodFavor[2] = 12;
  Game.Misc.godFavourFloor[0] = -7;
  Game.Misc.godFavourFloor[1] = 20000;
  Game.Misc.godFavourFloor[2] = 3;
  Game.PCIsCrowned = 1;
  Game.PCFallenChampionFlag = 1;
  Game.SacrificeWarningGiven = 1;
  Game.HerbsSacrificed = 37;
  DivineInterventionCounts[kInterventionHealing] = 3;
  DivineInterventionCounts[kInterventionArtifactGift] = 2;
  const GameState before = Game;
  StringSink sink;
  ASSERT_TRUE(SaveGameStateChunk(sink));
  ASSERT_TRUE(SaveGameExtensionChunk(sink));
  ASSERT_TRUE(SaveGrlgChunk(sink));

  // Without this reset the old values would still be in memory, and a load that restored nothing
  // could pass.
  ResetGameState();
  InitializeReligion();
  StringSource source(sink.bytes());
  std::string error;
  std::string next_header;
  // The chunks share one stream without any seeking, so they are loaded in the order in which they
  // were saved.
  ASSERT_TRUE(LoadGameStateChunk(source, 0, &error)) << error;
  ASSERT_TRUE(LoadGameExtensionChunk(source, next_header, &error)) << error;
  ASSERT_TRUE(LoadGrlgChunk(source, &error)) << error;
  for (int group = 0; group < 3; ++group) {
    EXPECT_EQ(Game.Misc.GodFavor[group], before.Misc.GodFavor[group]);
    EXPECT_EQ(Game.Misc.godFavourFloor[group], before.Misc.godFavourFloor[group]);
  }
  EXPECT_EQ(Game.PCIsCrowned, 1);
  EXPECT_EQ(Game.PCFallenChampionFlag, 1);
  EXPECT_EQ(Game.SacrificeWarningGiven, 1);
  EXPECT_EQ(Game.HerbsSacrificed, 37);
  // The counts are checked through their sum, 3 healings + 2 artifact gifts = 5.
  EXPECT_EQ(TotalDivineInterventions(), 5);
  EXPECT_TRUE(AnyDivineIntervention());
}

}  // namespace
}  // namespace varn::test
