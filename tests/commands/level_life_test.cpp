// What levels do to the PC who arrives and stays: the arrival feelings, the
// eruptions of awakened volcanoes and the magma, the icy and the stormy
// level, the herbs, a blocked hive, the memorial statues, and the small
// surroundings predicates.
#include <gtest/gtest.h>

#include <string>

#include "commands/eruptions.h"
#include "data/monster_kinds.h"
#include "state/level_change_words.h"
#include "commands/surroundings.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/random.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/commands/command_fixture.h"
#include "world/level_arrival.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// Calls the level effects directly instead of playing turns. A test prepares the level kind, map,
// flags or clock in the global Game state, runs one effect, and then checks the messages and the
// state it left. Reading Messages() also empties it, so loops read it every round to keep old text
// out of the next check. Effects that depend on chance are repeated up to a fixed number of
// rounds. Slot must run before ShowLevelFeeling, because it chooses the current level and gives it
// its kind.
class LevelLifeTest : public test::CommandTest {
 protected:
  static bool Says(const std::string& text, const std::string& message) {
    return text.find(message) != std::string::npos;
  }
  static void Slot(int row, int column, int kind) {
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    CurrentLevelInfo().Kind = kind;
  }
};

TEST_F(LevelLifeTest, VezavozGreetsTheFirstVisitOnlyUnlessFeelingsAreVerbose) {
  Slot(5, 1, 25);
  ShowLevelFeeling();
  EXPECT_TRUE(Says(Messages(),
                   "You enter Vezavoz, a tiny hamlet consisting of a few primitive cottages, a shop "
                   "and a village hall. Trees grow peacefully between the small homes of the local "
                   "populace. You feel at ease."));
  // Blindness replaces the long description of the hamlet with the short feeling.
  Game.StatusCounters.blindness = 5;
  ShowLevelFeeling();
  EXPECT_TRUE(Says(Messages(), "You feel that you have entered a safe place."));
  // Row 5 and column 1 are the slot chosen above. Marking it as kept turns the next call into a
  // repeated visit, which is silent.
  Game.LevelKeptTable[5][1] = 1;
  ShowLevelFeeling();
  EXPECT_EQ(Messages(), "");
  // The verbose option brings the feeling back on a kept level. The PC is still blind here, so the
  // short text is expected again.
  SetConfigValue("Verbose_Level_Messages", "true", true);
  ShowLevelFeeling();
  EXPECT_TRUE(Says(Messages(), "You feel that you have entered a safe place."));
  SetConfigValue("Verbose_Level_Messages", "", true);
}

TEST_F(LevelLifeTest, TheSinisterDungeonWarnsALevelOnePCOfDeath) {
  Slot(13, 4, -1);
  // The row and column must match the slot made current above, since the feeling is about the
  // current level.
  SetDungeonLevel(13, 4, 10, 0);
  ShowLevelFeeling();
  const std::string text = Messages();
  EXPECT_TRUE(Says(text, "You enter a sinister dungeon."));
  EXPECT_TRUE(Says(text, "You sense death looming... your sixth sense tells you to leave quickly!"));
  Slot(8, 0, 2);
  ShowLevelFeeling();
  EXPECT_TRUE(Says(Messages(), "The air of this level is filled with a strange smell."));
}

// In message mode 2 a feeling waits for a key, except on ordinary levels.
TEST_F(LevelLifeTest, MessageModeTwoForcesAMoreAfterEveryKindButOrdinaryLevels) {
  StoreMessageBufferMode(2);
  for (int kind : {-1, 2, 25}) {
    Slot(8, 0, kind);
    // All three kinds share one slot, so the mark is cleared to make every round a first visit.
    Game.LevelKeptTable[8][0] = 0;
    // Drops a request left by the previous round; otherwise kind 2 could make the check for a
    // later kind pass.
    ClearForcedMore();
    ShowLevelFeeling();
    EXPECT_EQ(IsForcedMore(), kind != -1) << kind;
    Messages();
  }
  ClearForcedMore();
  StoreMessageBufferMode(0);
}

TEST_F(LevelLifeTest, AwakeVolcanoesShakeTheEarthButNeverThrowALevitatingPC) {
  Game.VolcanoActive = 1;
  Wear(11, 782);  // boots of levitation
  bool shook = false;
  for (int turn = 0; turn < 3000; ++turn) {
    CheckEruptions();
    const std::string text = Messages();
    shook = shook || Says(text, "Heavy eruptions shake the earth!");
    ASSERT_FALSE(Says(text, "are thrown to the ground!")) << turn;
  }
  // Proves that eruptions did happen in the 3000 turns. Without it the check inside the loop could
  // pass on a quiet volcano.
  EXPECT_TRUE(shook);
  // Nothing here applies the land changes, so those the eruptions queued are still waiting.
  EXPECT_GT(PendingLandChanges(), 0);
}

TEST_F(LevelLifeTest, LandChangesSpareThePCsSquareAndTheIntervalStaysAtFive) {
  SetLevelKind(kLevelKindWilderness);
  // One tile over the whole map makes a changed square recognisable, the PC's own included.
  Floor(0, 0, MapWidth - 1, MapRows() - 1, 21);
  Game.VolcanoActive = 1;
  EruptionInterval() = 5;
  for (int turn = 0; turn < 400; ++turn) {
    CheckEruptions();
    // The queue is worked off in the same loop that fills it, so changes really reach the map
    // while the PC stands there.
    ApplyLandChange(1);
    Messages();
  }
  EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), 21);
  EXPECT_EQ(EruptionInterval(), 5);
  // Volcanoes must have appeared, or the untouched square of the PC would prove nothing.
  EXPECT_GT(VolcanoCount(), 0);
}

TEST_F(LevelLifeTest, MagmaThatReachesThePCSquareIsAnnounced) {
  bool floated = false;
  for (int round = 0; round < 200 && !floated; ++round) {
    // Rebuilds the pocket each round, the PC's square as tile 10 and its eight neighbours as tile
    // 76, so that every try starts from the same ground.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) PlaceTile(20 + dx, 5 + dy, dx == 0 && dy == 0 ? 10 : 76);
    }
    SpreadMagma();
    floated = Says(Messages(), "Magma starts to float your position!!!");
  }
  EXPECT_TRUE(floated);
  EXPECT_NE(HasLevelFlag(kLevelFlagMagma), 0u);
}

TEST_F(LevelLifeTest, TheIcyLevelMakesThePCSneezeOrShudder) {
  SetLevelKind(16);
  const int hit_points = Game.Vitals.hitPoints;
  ApplyLevelEnvironment();
  const std::string text = Messages();
  // Either reaction may come up, but both must cost hit points, as the next check demands.
  EXPECT_TRUE(Says(text, "You sneeze.") || Says(text, "You shudder.")) << text;
  EXPECT_LT(Game.Vitals.hitPoints, hit_points);
}

TEST_F(LevelLifeTest, LightningNeverHurtsOnOrRightOfTheMiddle) {
  SetLevelKind(11);
  Floor(0, 2, MapWidth - 1, 8);
  Wear(2, 18);  // something of metal on the body
  const int hit_points = Game.Vitals.hitPoints;
  for (int x : {MapWidth / 2, MapWidth / 2 + 5, MapWidth - 2}) {
    for (int turn = 1; turn <= 40; ++turn) {
      PlacePC(x, 5);
      // Makes the PC look as if it had just stepped in from the left.
      Game.Vitals.previousX = x - 1;
      Game.Vitals.turnCounterOnLevel = turn;
      Game.Vitals.turnCounter = turn;
      ApplyLevelEnvironment();
    }
  }
  EXPECT_EQ(Game.Vitals.hitPoints, hit_points);
  // No message was read in the 120 turns (three columns of 40), so this finds lightning from any
  // of them and shows that the unhurt PC was really exposed to it.
  EXPECT_TRUE(Says(Messages(), "The air reeks of ozone!"));
}

TEST_F(LevelLifeTest, HerbsAreBornAtThreeNeighboursAndSurviveAtTwoOrThree) {
  SetLevelFlag(kLevelFlagHerbs);
  // With an interval of 1 growth is due on any turn, so a single call is enough.
  HerbGrowthInterval() = 1;
  Game.Vitals.turnCounter = 100;
  // An L of three herbs: the square in its corner has three herb neighbours.
  PlaceFeature(14, 3, 20);
  PlaceFeature(15, 3, 20);
  PlaceFeature(14, 4, 20);
  PlacePC(16, 5);
  // The blossom message is checked below, so the PC must have the square in view.
  ASSERT_TRUE(PCCanSeeSquare(15, 4));
  GrowHerbs();
  // The new bush is feature 21 while the planted ones are 20, which tells a birth from a survivor.
  EXPECT_EQ(GetFeature(15, 4), 21);
  EXPECT_TRUE(Says(Messages(), "A new herb bush blossoms."));
  // Each planted herb touches the other two. For example (15,3) has (14,3) beside it and (14,4)
  // diagonally, so all three survive with two neighbours.
  for (auto [x, y] : {std::pair{14, 3}, std::pair{15, 3}, std::pair{14, 4}}) {
    EXPECT_EQ(GetFeature(x, y), 20) << x << "," << y;
  }
}

TEST_F(LevelLifeTest, ABlockedHiveWithOnlyItsQueenShakesTheLevel) {
  LevelInfo& info = CurrentLevelInfo();
  info.hive_present = 1;
  info.HiveType = 1;
  info.hive_population = 1;
  info.hive_x = 15;
  info.hive_y = 5;
  Monster* blocker = CreateMonster(kGiantRat);
  ASSERT_NE(blocker, nullptr);
  // The rat stands on the hive's own square and so blocks it.
  PlaceMonster(15, 5, blocker);
  bool shook = false;
  for (int turn = 1; turn < 500 && !shook; ++turn) {
    Game.Vitals.turnCounter = turn;
    UpdateHive();
    shook = Says(Messages(), "The whole dungeon level is shaking violently!");
    // Restores the lone queen in case the update changed the count, so that the next turn meets
    // the same condition.
    info.hive_population = 1;
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(GetMonsterAt(15, 5), blocker);
}

TEST_F(LevelLifeTest, EachHeroPrayedToAfterTheFirstGrantsTheNextBoon) {
  // Gives each memorial its own level row, from 10 upwards, and its own hero, so that changing the
  // row below is enough to move the PC to the next statue.
  for (int place = 0; place < kMemorialPlaces; ++place) {
    Game.MemorialPlaceRow[place] = static_cast<int16_t>(10 + place);
    Game.MemorialPlaceColumn[place] = 0;
    Game.MemorialHero[place] = static_cast<int8_t>(place);
  }
  Game.Misc.alignment = 0;
  const char* const boons[] = {
      "You feel blessed by some higher power!",
      "You suddenly feel as if Fate will be slightly less cruel towards you in order to repay an "
      "old friendship!",
      "You suddenly feel as if you have won a guardian angel!",
      "You sense that from now on a higher power is protecting your very life!",
  };
  for (int place = 0; place < kMemorialPlaces; ++place) {
    Game.CurrentLevelRow = static_cast<int16_t>(10 + place);
    PrayAtMemorialStatue();
    EXPECT_TRUE(Says(Messages(), boons[place])) << place;
  }
  // The row still points at the last statue, whose hero has already been prayed to. A repeated
  // prayer falls back to the first boon.
  PrayAtMemorialStatue();
  EXPECT_TRUE(Says(Messages(), "You feel blessed by some higher power!"));
  DescribeMemorialStatue();
  const std::string text = Messages();
  EXPECT_TRUE(Says(text, "mist elven archmage"));
  EXPECT_TRUE(Says(text, "At least that's your recollection from an old fairy tale..."));
}

TEST_F(LevelLifeTest, KeyHintsAndKickableSquares) {
  const std::string hints = HighlightKeyHints("[+-] Paging - [a-%c] Act - [zZ ] Exit ");
  const std::string y = ColorCode(14);
  const std::string w = ColorCode(15);
  const std::string g = ColorCode(7);
  // Colour 14 appears once, at the start. Keys in brackets get colour 15, and 7 returns before the
  // closing bracket and after each space. The space inside [zZ ] counts too, hence two 7s in a row
  // there.
  EXPECT_EQ(hints, y + "[" + w + "+-" + g + "] " + g + "Paging " + g + "- " + g + "[" + w + "a-%c" +
                       g + "] " + g + "Act " + g + "- " + g + "[" + w + "zZ " + g + g + "] " + g +
                       "Exit " + g);
  PlaceTile(21, 5, 8);
  EXPECT_TRUE(CanKickAt(21, 5, 0));
  PlaceTile(21, 5, 7);
  EXPECT_FALSE(CanKickAt(21, 5, 0));
}

}  // namespace
}  // namespace varn
