// The end of every action: the turn counters and the collapse of the
// dungeon.
#include "character/turn_counters.h"

#include <gtest/gtest.h>

#include <string>

#include "data/monster_kinds.h"
#include "state/level_change_words.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/character/pc_fixture.h"
#include "town/quests.h"
#include "world/level_map.h"

namespace varn::test {
namespace {

// Drives AdvancePCTurnCounters, the step that ends an action, and checks what its countdowns do to
// the PC and the level. SetUp builds the monster, item and equipment state on top of the new
// character, because the dragon reward places a visitor and an item. Each test sets a countdown in
// the quest or game state, advances one action at a time and reads the counters, the captured
// messages and the map. The countdowns keep their value between calls, so the order of the steps
// inside a test matters.
class TurnCounters : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    InitMonsterModule();
    InitializeItems();
    InitializeEquipment();
    AllocateItemMap();
    Game.Vitals.hitPoints = 20;
    // By default an action takes time; with zero here the timed events would stay idle and just
    // the turn counters would move.
    Game.PCActionTookTime = 1;
    Game.Vitals.turnCounter = 50;
  }

  void TearDown() override {
    // Released in the reverse order of SetUp, before the base fixture takes down the character.
    FreeItemMap();
    FreeEquipment();
    FreeMonsterModule();
    NewCharacter::TearDown();
  }
};

TEST_F(TurnCounters, EveryActionCountsButOnlyOneThatTookTimeRunsTheEvents) {
  Quests().DragonRewardCountdown = 10;
  Game.Vitals.level = 40;
  // The first pass takes no time and leaves the countdown at 10, the second takes it to 9; both
  // turn counters rise in either case.
  for (int took_time : {0, 1}) {
    Game.PCActionTookTime = took_time;
    const int turn = Game.Vitals.turnCounter;
    const int on_level = Game.Vitals.turnCounterOnLevel;
    AdvancePCTurnCounters();
    EXPECT_EQ(Game.Vitals.turnCounter, turn + 1);
    EXPECT_EQ(Game.Vitals.turnCounterOnLevel, on_level + 1);
    EXPECT_EQ(Quests().DragonRewardCountdown, took_time != 0 ? 9 : 10);
  }
}

TEST_F(TurnCounters, TheWaterElementalBringsTheTridentOnlyToAFreeSquare) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Monsters on every neighbour: the reward waits.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) {
        ASSERT_NE(PlaceMonster(x + dx, y + dy, CreateMonster(kGoblin)), nullptr);
      }
    }
  }
  // Zero means the reward is due. With no free neighbour it stays zero, so the next action tries
  // again.
  Quests().DragonRewardCountdown = 0;
  AdvancePCTurnCounters();
  EXPECT_EQ(Quests().DragonRewardCountdown, 0);
  EXPECT_FALSE(HasItemsAt(x, y));

  // A hearing PC hears it come; the trident lies at the PC's feet.
  DeleteMonsterAt(x + 1, y);
  ClearCapturedMessages();
  Type({' ', ' ', ' ', ' ', ' ', ' '});  // for the "(more)" before the elemental
  AdvancePCTurnCounters();
  // Drops the keys that were not needed, so they cannot answer a later prompt.
  key_script.clear();
  // -1 marks the reward as handed over, unlike the zero that waits for a free square.
  EXPECT_EQ(Quests().DragonRewardCountdown, -1);
  EXPECT_TRUE(HasItemsAt(x, y) || !BackpackIsEmpty()) << GetCapturedMessages();
  EXPECT_FALSE(IsMonsterAt(x + 1, y));
}

TEST_F(TurnCounters, ADeafPCOutOfSightFindsTheTridentInTheBackpack) {
  // Plugged ears and blindness together leave the PC no way to notice the visitor, which selects
  // the backpack delivery.
  Game.StatusFlags.EarsPlugged = 1;
  Game.StatusCounters.blindness = 5;
  Quests().DragonRewardCountdown = 0;
  AdvancePCTurnCounters();
  EXPECT_EQ(Quests().DragonRewardCountdown, -1);
  EXPECT_NE(GetCapturedMessages().find("Someone crams something into your backpack!"),
            std::string::npos)
      << GetCapturedMessages();
  EXPECT_FALSE(BackpackIsEmpty());
  EXPECT_FALSE(HasItemsAt(Game.Vitals.x, Game.Vitals.y));
}

TEST_F(TurnCounters, TheCollapseWarnsThenEndsTheGame) {
  ChaosVoidActive() = 1;
  Game.CollapseCountdown = 19;
  const char* expected[] = {"The level is shaking heavily!", "A slight tremor shakes the entire dungeon.",
                            "Rocks are starting to fall from the ceiling."};
  for (const char* message : expected) {
    ClearCapturedMessages();
    AdvancePCTurnCounters();
    EXPECT_NE(GetCapturedMessages().find(message), std::string::npos) << GetCapturedMessages();
  }
  // Three warnings have taken the countdown from 19 to 16. The loop runs it down to 1, and the
  // call after it brings the zero that ends the game.
  while (Game.CollapseCountdown > 1) {
    // Cleared on each pass, so the explosions checked after the loop belong to the action that
    // reached 1.
    ClearCapturedMessages();
    AdvancePCTurnCounters();
    ASSERT_GT(Game.Vitals.hitPoints, 0);
    // The void never takes the PC's square.
    ASSERT_NE(GetTile(Game.Vitals.x, Game.Vitals.y), 81);
  }
  EXPECT_NE(GetCapturedMessages().find("Huge explosions are going off!"), std::string::npos);
  ClearCapturedMessages();
  AdvancePCTurnCounters();
  EXPECT_NE(GetCapturedMessages().find("Everything suddenly goes white!"), std::string::npos);
  EXPECT_EQ(Game.GameEndState, 15);
  EXPECT_LE(Game.Vitals.hitPoints, 0);
}

TEST_F(TurnCounters, ACollapseStartedAtZeroNeverEndsAndStandsStillOnTheWildernessMap) {
  ChaosVoidActive() = 1;
  // The end comes on the step from 1 to 0. Starting at zero, the first action already gives -1,
  // and 300 actions give -300 without meeting it.
  Game.CollapseCountdown = 0;
  for (int action = 0; action < 300; ++action) AdvancePCTurnCounters();
  EXPECT_EQ(Game.GameEndState, 0);
  EXPECT_EQ(Game.CollapseCountdown, -300);
  // On the wilderness map the collapse does not count, so one more action leaves -300 as it was.
  SetLevelKind(24);
  AdvancePCTurnCounters();
  EXPECT_EQ(Game.CollapseCountdown, -300);
}

}  // namespace
}  // namespace varn::test
