// The phrases and short codes that name the current level.
#include "world/location_names.h"

#include <gtest/gtest.h>

#include "tests/world/world_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::WorldTest;

// Puts the current level's slot (row and column), its kind and some other world state into place,
// then checks the long phrase and the short code built from them. The table test drives both
// functions from the same state, so a change to one naming scheme shows up beside the other. The
// second test keeps changing one world step by step, so its blocks depend on their order and on
// values left by earlier ones.
struct NameCase {
  int row;
  int column;
  // A kind of -1 marks the rows whose expected names have to come from row and column alone.
  int kind;
  const char* phrase;
  const char* code;
};

TEST_F(WorldTest, LevelsAreNamedBySlotThenByKind) {
  // The two strings may count differently: in the deep rift, row 34 is level 1 but RL9, and row 42
  // is level 9 but RL1. Slot 45/4 appears twice to show that the kind matters too: 96 names the
  // training grounds, while 134 yields the error phrase.
  const NameCase cases[] = {
      {3, 0, 0, " on level 3 of the caverns of chaos", "D: 3"},
      {50, 0, 17, " on level 50 of the caverns of chaos", "D: 50"},
      {50, 3, 104, "on the final level of a moldy dungeon", "R1: 5"},
      {47, 3, -1, " on level 2 of a moldy dungeon", "R1: 2"},
      {41, 3, -1, " on level 2 of the caves of the frost giant jarl", "FGJC2"},
      {4, 1, 24, " in the wilderness", "DrCh"},
      {49, 1, -1, " in a dusty dungeon", "DDL"},
      {36, 5, -1, " on level 2 of the caverns of the ultimate challenge", "UQ: 2"},
      {15, 5, -1, " on level 1 of some volcanic caves", "Vo:1"},
      {41, 2, 83, " in the halls of the assassins guild", "????"},
      {34, 1, 55, " on level 1 of the deep rift", "RL9"},
      {42, 1, 63, " on level 9 of the deep rift", "RL1"},
      {5, 4, -1, " on level 5 of a shadowy dungeon", "R2: 5"},
      {32, 4, 18, " on level 2 of a putrid cave", "R5: 2"},
      {45, 4, 96, " in the training grounds of the castle of the ice queen", "IC: 3"},
      {45, 4, 94 + 40, "(internal-error)", "????"},
      {30, 3, 95, " in the guardhouse of the castle of the ice queen", "IC: 2"},
      {37, 3, 102, " in the throne room of the castle of the ice queen", "ICT"},
      {10, 2, -1, " in an unremarkable dungeon on level 3", "UD: 3"},
      {45, 2, 20, " on level 4 of a wondrous cave", "SC: 4"},
      {25, 3, 90, " in an unremarkable cave", "UCa"},
      {27, 3, 92, " on level 2 of an unremarkable cave", "UCa:2"},
      {12, 1, 33, " in the small village dungeon on dungeon level 4", "VD: 4"},
      {31, 1, 52, " on level 2 of an ancient pyramid", "PL2"},
      {3, 2, 73, " in a sinister dungeon on level 3", "DD: 3"},
      {6, 5, 110, " on an ancient dwarven battlefield", "DB"},
      {2, 5, 106, " on level 2 of some long-forgotten caverns harbouring a stony death", "SDC:2"},
      {32, 5, 120, " on level 2 of dank fungus-covered caverns", "FC: 2"},
      {39, 3, 128, " in the arena of ChAoS", "ARENA"},
      {26, 1, 9, " on the top level of the tower of eternal flames", "TF: 4"},
  };
  for (const NameCase& c : cases) {
    Game.CurrentLevelRow = static_cast<int16_t>(c.row);
    Game.CurrentLevelColumn = static_cast<int16_t>(c.column);
    SetKind(c.kind);
    EXPECT_EQ(CurrentLevelDescription(), c.phrase) << c.row << "," << c.column;
    EXPECT_EQ(LevelShortCode(), c.code) << c.row << "," << c.column;
    // The codes in the table have at most five characters, as in FGJC2, so a new case may use one
    // more.
    EXPECT_LE(LevelShortCode().size(), 6u);
  }
}

TEST_F(WorldTest, SomeNamesReadTheWorldsWords) {
  Game.CurrentLevelRow = 1;
  Game.CurrentLevelColumn = 1;
  SetKind(21);
  // The row stays 1, so the 2 in both names has to come from the dungeon level set here.
  SetDungeonLevel(1, 1, 2, 0);
  EXPECT_EQ(CurrentLevelDescription(), " on dungeon level 2 of the caverns of chaos");
  EXPECT_EQ(LevelShortCode(), "S: 2");

  Game.CurrentLevelRow = 6;
  SetKind(26);
  EXPECT_EQ(CurrentLevelDescription(), " in some underwater cave");
  // Slot and kind stay the same; this quest value alone changes the phrase.
  Quests().WaterDragonMet = 1;
  EXPECT_EQ(CurrentLevelDescription(), " in the cave of the water dragon");

  Game.CurrentLevelRow = 44;
  SetKind(65);
  Game.InfiniteDungeonDepth = 12;
  EXPECT_EQ(CurrentLevelDescription(), " on level 12 of some ancient caves");
  EXPECT_EQ(LevelShortCode(), "I12");
  // From 12 to 10000 the code changes from the depth's digits to a question mark.
  Game.InfiniteDungeonDepth = 10000;
  EXPECT_EQ(LevelShortCode(), "I?");

  Game.CurrentLevelRow = 45;
  SetKind(66);
  Game.EncounterTerrain = 24;
  EXPECT_EQ(CurrentLevelDescription(), " somewhere in the hills");
  EXPECT_EQ(LevelShortCode(), "WE");
  Game.EncounterTerrain = 30;
  EXPECT_EQ(CurrentLevelDescription(), "*** BUG ***");
  // The terrain is still 30, which has just produced the bug text, so the jungle flag must take
  // precedence over it.
  Game.EndlessJungleActive = 1;
  EXPECT_EQ(CurrentLevelDescription(), " deep in some antediluvian jungle hell");
  EXPECT_EQ(LevelShortCode(), "ADJ");

  // The jungle flag is still set here, but the new slot and kind no longer let it decide the name.
  Game.CurrentLevelRow = 10;
  Game.CurrentLevelColumn = 3;
  SetKind(86);
  EXPECT_EQ(CurrentLevelDescription(), " on level 3 of a strange maze");
  EXPECT_EQ(LevelShortCode(), "ML3");
}

}  // namespace
}  // namespace varn
