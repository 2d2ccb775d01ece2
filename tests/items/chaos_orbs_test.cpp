// The Chaos Orbs: the bonfire's heat, the fifth lock that turns the way up
// into a way down, the price of the orbs' power, the powers on the
// wilderness map, and the rift that only a seeing PC can open.
#include "items/chaos_orbs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "state/ending_description.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn::test {
namespace {

class ChaosOrbTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.Vitals.hitPointBonus += 300 - GetPCMaxHitPoints();
    Game.Vitals.hitPoints = 300;
  }

  static std::string Said() { return GetCapturedMessages(); }

  // Uses an orb of the kind with the answers typed; true when it is used up.
  static bool Use(int kind, const std::string& answers) {
    std::unique_ptr<Item> orb = Stack(kind, 1);
    Type(answers);
    return UseChaosOrb(orb.get());
  }

  static Monster* Put(int x, int y, int kind, int hit_points) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    monster->hit_points = hit_points;
    monster->max_hit_points = hit_points;
    return monster;
  }
};

// One roll of 10d6 reaches the PC and every monster, PV or not; the dead
// count as the PC's kills, and a PC who dies of it was toasted.
TEST_F(ChaosOrbTest, TheBonfireBurnsThePCAndEveryMonsterWithOneRoll) {
  Monster* goblin = Put(28, 7, kGoblin, 1000);
  Monster* rat = Put(22, 6, kGiantRat, 1);
  LightArea(10, 2, 30, 8);
  UpdateView();
  ASSERT_TRUE(CanPCSeeMonster(rat));
  int32_t& kills = Game.KillCountTable[Game.CurrentLevelRow][Game.CurrentLevelColumn];
  kills = 0;
  PlaceFeature(PCX(), PCY(), kFeatureBonfire);
  EXPECT_TRUE(Use(kChaosOrbOfElementalFire, "y"));
  const int burnt = 300 - Game.Vitals.hitPoints;
  EXPECT_GE(burnt, 10);
  EXPECT_LE(burnt, 60);
  EXPECT_EQ(1000 - goblin->hit_points, burnt);
  EXPECT_EQ(GetMonsterAt(22, 6), nullptr);
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(Contains(Said(), "by the flames!")) << Said();
  EXPECT_EQ(GetFeature(PCX(), PCY()), 30);
  EXPECT_EQ(Game.HiddenMechanismUses, 1);

  ClearCapturedMessages();
  Game.Vitals.hitPoints = 1;
  PlaceFeature(PCX(), PCY(), kFeatureBonfire);
  EXPECT_TRUE(Use(kChaosOrbOfElementalFire, "y"));
  EXPECT_LT(Game.Vitals.hitPoints, 1);
  EXPECT_EQ(GetEndingDescription(), "was toasted when opening the lock of elemental fire");
}

// Whatever lock comes fifth, on whatever level: the level's first way up
// leads down from then on.
TEST_F(ChaosOrbTest, TheFifthLockInAnyOrderTurnsTheWayUpDown) {
  struct Lock {
    int orb;
    int feature;
    int opened;
  };
  for (const Lock& lock : {Lock{kChaosOrbOfElementalWater, kFeatureShimmeringPool, 32},
                           Lock{kChaosOrbOfElementalAir, kFeatureWhirlwind, 31}, Lock{kChaosOrbOfElementalFire, kFeatureBonfire, 30},
                           Lock{kChaosOrbOfElementalEarth, kFeatureStoneColumn, 29},
                           Lock{kChaosOrbOfElementalMana, kFeatureRift, 34}}) {
    Game.Vitals.hitPoints = 300;
    Game.HiddenMechanismUses = 3;
    PlaceFeature(12, 3, kFeatureStairsUp);
    PlaceFeature(PCX(), PCY(), lock.feature);
    EXPECT_TRUE(Use(lock.orb, "y")) << lock.orb;
    EXPECT_EQ(GetFeature(12, 3), kFeatureStairsUp) << "the fourth lock, orb " << lock.orb;

    PlaceFeature(PCX(), PCY(), lock.feature);
    EXPECT_TRUE(Use(lock.orb, "y")) << lock.orb;
    EXPECT_EQ(GetFeature(PCX(), PCY()), lock.opened) << lock.orb;
    EXPECT_EQ(Game.HiddenMechanismUses, 5);
    EXPECT_EQ(GetFeature(12, 3), kFeatureStairsDown) << "the fifth lock, orb " << lock.orb;
    EXPECT_TRUE(Contains(Said(), "You hear a grating sound in the distance.")) << Said();
    ClearCapturedMessages();
  }
}

TEST_F(ChaosOrbTest, ElementalGauntletsHalveTheManaPowersPrice) {
  const auto attributes = Game.Attributes;
  const auto corruption = Game.Corruption;
  for (bool gloved : {false, true}) {
    if (gloved) Wear(kGauntletsPart, kElementalGauntlets);
    // The corruptions of the first use change the scale of the second.
    Game.Attributes = attributes;
    Game.Corruption = corruption;
    const int mana = GetPCBaseAttribute(kMana);
    EXPECT_FALSE(Use(kChaosOrbOfElementalMana, "y" + std::string(20, ' ')));
    command_keys.clear();  // SPACE for the (more) prompts of the corruptions it brings
    EXPECT_EQ(GetCorruptionPoints(), gloved ? 2500 : 5000);
    EXPECT_EQ(GetPCBaseAttribute(kMana), mana + 3);
    EXPECT_EQ(GetPCPowerPoints(), GetPCMaxPowerPoints());
  }
}

// The air power is refused on the wilderness map without a question or a
// price; the earth power shakes the wilderness as anywhere else.
TEST_F(ChaosOrbTest, OnTheWildernessMapOnlyTheEarthPowerWorks) {
  SetLevelKind(kLevelKindWilderness);
  Game.PCActionTookTime = 1;
  EXPECT_FALSE(Use(kChaosOrbOfElementalAir, ""));
  EXPECT_TRUE(Contains(Said(), "create a short-lived thunderstorm before aborting your attempt."))
      << Said();
  EXPECT_EQ(GetCorruptionPoints(), 0);
  EXPECT_EQ(Game.PCActionTookTime, 0);

  Game.PCActionTookTime = 1;
  EXPECT_FALSE(Use(kChaosOrbOfElementalEarth, "y" + std::string(20, ' ')));
  command_keys.clear();
  EXPECT_TRUE(Contains(Said(), "sense how the raw forces of Chaos try to shake the earth itself!"))
      << Said();
  EXPECT_EQ(GetCorruptionPoints(), 300);
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

// Blind, the PC is not offered the rift: the one question is the power's.
TEST_F(ChaosOrbTest, ABlindPCAtTheRiftIsOnlyOfferedThePower) {
  PlaceFeature(PCX(), PCY(), kFeatureRift);
  AddPCBlindness(20);
  EXPECT_FALSE(Use(kChaosOrbOfElementalMana, "n"));
  EXPECT_TRUE(Contains(Said(), "cause a small disturbance in the flow of Mana")) << Said();
  EXPECT_EQ(GetFeature(PCX(), PCY()), kFeatureRift);
  EXPECT_EQ(Game.HiddenMechanismUses, 0);
}

}  // namespace
}  // namespace varn::test
