// The tools of the use command: the whip, the stethoscope, the ring of
// djinni summoning, the stone heart and the weird fire starter.
#include "items/tools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/level_change_words.h"
#include "items/equipment.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "world/tile_codes.h"

namespace varn::test {
namespace {

constexpr int kWhip = 546;
constexpr int kStethoscope = 65;
constexpr int kDjinniRing = 162;
constexpr int kStoneHeart = 827;
constexpr int kOrbOfElementalFire = 304;
constexpr int kDjinni = 59;

class ToolTest : public CommandTest {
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
  std::unique_ptr<Item> ring = Stack(kDjinniRing, 1);
  ring->status = 0;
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

TEST_F(ToolTest, TheStoneHeartWithTheFireOrbWakesTheVolcanoes) {
  AddItemToBackpack(Stack(kOrbOfElementalFire, 1));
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
