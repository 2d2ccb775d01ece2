// The tools of the use command: the whip, the stethoscope, the ring of
// djinni summoning, the writing set, the stone heart and the weird fire
// starter.
#include "items/tools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/skills.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/level_change_words.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/character/skill_check_probe.h"
#include "tests/magic/multi_turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

class ToolTest : public MultiTurnTest {
 protected:
  static std::string Said() { return GetCapturedMessages(); }
};

// From 1 hit point no cap holds the blow back; the death raises the
// alignment by 2000.
TEST_F(ToolTest, AWhipAtOneHitPointCanKill) {
  std::unique_ptr<Item> whip = Stack(kWhip, 1);
  whip->memin_damage = 5;
  whip->memax_damage = 5;
  Game.Vitals.hitPoints = 1;
  const int64_t alignment = Game.Misc.alignment;
  Type("y");
  WhipSelf(whip.get());
  EXPECT_LT(Game.Vitals.hitPoints, 1);
  EXPECT_GT(Game.Misc.alignment, alignment);
}

TEST_F(ToolTest, AHealerListensToItsOwnHeartForFree) {
  Game.Identity.classIndex = kHealer;
  std::unique_ptr<Item> stethoscope = Stack(kStethoscope, 1);
  Game.PCActionTookTime = 1;
  Type(".");
  UseStethoscope(stethoscope.get());
  EXPECT_TRUE(Contains(Said(), "Thum! Thum! Thum!")) << Said();
  EXPECT_TRUE(Contains(Said(), "You seem to be alive.")) << Said();
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(ToolTest, ACursedDjinniRingBringsAHostileDjinniAndShatters) {
  std::unique_ptr<Item> ring = Stack(kRingOfDjinniSummoning, 1);
  ring->status = kCursedStatus;
  Type("    ");  // the (more) prompts of the speech
  EXPECT_TRUE(RubDjinniRing(ring.get()));
  command_keys.clear();
  EXPECT_TRUE(Contains(Said(), "The ring shatters.")) << Said();
  const Monster* djinni = nullptr;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster->type == kDjinni) djinni = node->monster;
  }
  ASSERT_NE(djinni, nullptr);
  EXPECT_EQ(djinni->attitude, kAttitudeAggravated);
}

// The first wish comes to nothing, the second is granted; the djinni is
// gone and the ring is plain brass.
TEST_F(ToolTest, ABlessedDjinniRingGrantsASecondWishAndLeavesABrassRing) {
  std::unique_ptr<Item> ring = Stack(kRingOfDjinniSummoning, 1);
  ring->status = kBlessedStatus;
  Type("\n\npotion of water\n");
  Type(std::string(20, ' '));  // the (more) prompts of the speech
  EXPECT_FALSE(RubDjinniRing(ring.get()));
  command_keys.clear();
  EXPECT_EQ(ring->id, kBrassRing);
  EXPECT_TRUE(Contains(Said(), "That's a foolish wish. Try once more!")) << Said();
  EXPECT_TRUE(Contains(Said(), "So be it!")) << Said();
  EXPECT_GE(PiecesOfKind(GetBackpack(), kPotionOfWater), 1);
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    EXPECT_NE(node->monster->type, kDjinni);
  }
}

// An uncursed set and blank scroll, the Literacy checks passed: the scroll
// of corruption removal is worth (8 + 15) x 10 = 230 and costs 460 power
// points; a Fighter pays m = 23: 13 hit points over its Mana of 10, 6 Mana
// and 17 x (500..999) exercise marks.
TEST_F(ToolTest, ScribingCorruptionRemovalIsWorth230AndCosts460) {
  while (GetPCSkill(kSkillLiteracy) < 100) LearnPCSkill(kSkillLiteracy, 100);
  SetItemTypeKnown(kScrollOfCorruptionRemoval, true);
  AddItemToBackpack(Stack(kBlankScroll, 1));
  AddPCBaseMaxPowerPoints(1000);
  SetPCPowerPoints(1000);
  const int exercise = Game.Attributes.exercise[kMana];
  std::unique_ptr<Item> set = Stack(kMagicalWritingSet, 1);
  set->charges = 5;
  // Both Literacy checks draw below the skill: the one of the extra
  // difficulty now, the one of the finished work after the last turn.
  AdvanceUntil([] { return PeekDraws({130})[0] < 100; });
  during_action = [] { AdvanceUntil([] { return PeekDraws({300})[0] < 100; }); };
  Type("acorruption removal\n");
  ScribeScroll(set.get());
  EXPECT_TRUE(Contains(Said(), "succeed!")) << Said();
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kScrollOfCorruptionRemoval), 1);
  EXPECT_EQ(GetPCPowerPoints(), 1000 - 460);
  EXPECT_EQ(GetPCBaseAttribute(kMana), 4);
  EXPECT_EQ(Game.Vitals.hitPoints, 20 - 13);
  const int lost = exercise - Game.Attributes.exercise[kMana];
  EXPECT_GE(lost, 17 * 500);
  EXPECT_LE(lost, 17 * 999);
  EXPECT_EQ(set->charges, 4);
}

TEST_F(ToolTest, TheStoneHeartWithTheFireOrbWakesTheVolcanoes) {
  AddItemToBackpack(Stack(kChaosOrbOfElementalFire, 1));
  std::unique_ptr<Item> heart = Stack(kStoneHeart, 1);
  InvokeArtifactPower(heart.get());
  EXPECT_EQ(StoneHeartInvoked(), 1);
  EXPECT_EQ(Game.VolcanoActive, 1);
  EXPECT_GE(PendingLandChanges(), 20);
  EXPECT_LE(PendingLandChanges(), 39);
  EXPECT_EQ(Game.Attributes.base[kMana], 9);
}

TEST_F(ToolTest, TheFireStarterFailsAwayFromTheVolcano) {
  Type(std::string(20, ' '));  // the (more) prompts of the attempts
  EXPECT_FALSE(MakeFire());
  EXPECT_TRUE(Contains(Said(), "Not the right place!")) << Said();
  PlaceTile(20, 5, kTileDormantVolcano);
  EXPECT_FALSE(MakeFire());
  EXPECT_TRUE(Contains(Said(), "Not the right time!")) << Said();
  Game.Misc.ChaosIncursionStopped = 1;
  EXPECT_TRUE(MakeFire());
  command_keys.clear();
  EXPECT_EQ(GetTile(20, 5), kTileVolcano);
}

}  // namespace
}  // namespace varn::test
