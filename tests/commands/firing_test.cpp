// The flight of a missile on the small level of the command tests: its
// strength square by square, the thundering hit that never stuns a unique,
// a potion of healing thrown at a hurt companion, the question before a
// shot at a peaceful monster, a returning artifact that now and then stays
// where it fell, the shop door an anvil breaks, and the recoil on ice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/firing.h"
#include "character/alignment.h"
#include "core/configuration.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_orders.h"
#include "state/monster_flags.h"
#include "monsters/monster_definition.h"
#include "items/item_list.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "tests/commands/command_fixture.h"

namespace varn::test {
namespace {

constexpr int kPrefixUnerring = 35;
constexpr int kMissileSuffixOfThunder = 20;
constexpr int kEast = 2;
constexpr int kSuffixNone = -1;

// An unerring arrow with the suffix and damage bonus given.
std::unique_ptr<Item> ThunderArrowFor(int suffix, int damage_mod = 0) {
  std::unique_ptr<Item> arrow = Stack(kArrow, 1);
  arrow->known = 1;
  arrow->mi_damage_mod = damage_mod;
  arrow->prefix = kPrefixUnerring;
  arrow->suffix = suffix;
  return arrow;
}

class FiringTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // No pause for the missile's animation.
    SetConfigValue("Base_Delay_Factor", "0", true);
  }

  static Monster* Sturdy(int x, int y, int kind) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    if (monster != nullptr) monster->hit_points = monster->max_hit_points = 30000;
    return monster;
  }

  static std::unique_ptr<Item> ThunderArrow() { return ThunderArrowFor(kMissileSuffixOfThunder); }

  // The share of kills by an unerring arrow from `bow` that leave a corpse
  // of a one-hit-point giant rat.
  static double CorpseShare(Item* bow, int kills) {
    int corpses = 0;
    for (int kill = 0; kill < kills; ++kill) {
      Monster* rat = PlaceMonster(23, 5, CreateMonster(kGiantRat));
      EXPECT_NE(rat, nullptr);
      if (rat == nullptr) return 0;
      rat->hit_points = 1;
      FlyMissile(bow, ThunderArrowFor(kSuffixNone, 20), kEast, 6, 23, 5);
      EXPECT_EQ(GetMonsterAt(23, 5), nullptr);
      DeleteAllMonsters();
      if (HasCorpseAt(23, 5)) ++corpses;
      if (HasItemsAt(23, 5)) DeleteItemListAt(23, 5);
      Messages();
    }
    return static_cast<double>(corpses) / kills;
  }
};

TEST_F(FiringTest, StrengthFallsSquareBySquareNeverBelowTen) {
  struct Case {
    int range;
    int squares;
    int strength;
  };
  const Case cases[] = {{6, 1, 100}, {6, 2, 94}, {6, 3, 88}, {6, 7, 64},  {6, 16, 10},
                        {6, 40, 10}, {1, 1, 100}, {1, 10, 10}, {91, 1, 100}, {91, 2, 99}};
  for (const Case& c : cases) {
    EXPECT_EQ(FlightStrength(c.range, c.squares), c.strength) << c.range << " " << c.squares;
  }
}

TEST_F(FiringTest, AThunderingHitStunsAGoblinButNeverAUnique) {
  Item* bow = Wear(kMissileWeaponPart, kLongBow);
  bow->known = 1;
  Monster* goblin = Sturdy(23, 5, kGoblin);
  ASSERT_NE(goblin, nullptr);
  std::string seen;
  for (int shot = 0; shot < 20; ++shot) {
    FlyMissile(bow, ThunderArrow(), kEast, 6, 23, 5);
    seen += Messages();
  }
  EXPECT_NE(seen.find("is stunned by the thundering hit!"), std::string::npos) << seen;
  DeleteAllMonsters();

  Monster* unique = Sturdy(23, 5, kMasterSummoner);
  ASSERT_NE(unique, nullptr);
  seen.clear();
  for (int shot = 0; shot < 40; ++shot) {
    FlyMissile(bow, ThunderArrow(), kEast, 6, 23, 5);
    seen += Messages();
  }
  EXPECT_NE(seen.find("You hit "), std::string::npos) << seen;
  EXPECT_EQ(seen.find("stunned"), std::string::npos) << seen;
}

TEST_F(FiringTest, ABlessedLongBowOfHuntingForcesACorpseFortyTimesInAHundred) {
  Monster* animal = PlaceMonster(23, 5, CreateMonster(kGiantRat));
  ASSERT_NE(animal, nullptr);
  ASSERT_NE(MonsterHasFlag(animal, kMonsterFlagAnimal), 0u);
  DeleteAllMonsters();
  constexpr int kKills = 1500;
  Item* plain = Wear(kMissileWeaponPart, kLongBow);
  plain->known = 1;
  const double natural = CorpseShare(plain, kKills);
  DeleteItemAtBodyPart(kMissileWeaponPart);
  Item* hunting = Wear(kMissileWeaponPart, kLongBowOfHunting, 2);
  hunting->known = 1;
  // A forced corpse only matters where the rat would have left none.
  const double expected = natural + 0.4 * (1 - natural);
  EXPECT_NEAR(CorpseShare(hunting, kKills), expected, 0.06) << "natural share " << natural;
}

TEST_F(FiringTest, AKillAtTwiceTheHitPointsIsRightAway) {
  Item* bow = Wear(kMissileWeaponPart, kLongBow);
  bow->known = 1;
  struct Case {
    int max_hit_points;
    const char* text;
    const char* never;
  };
  const Case cases[] = {{1, "and kill it right away!", "and kill it."},
                        {30000, "and kill it.", "right away!"}};
  for (const Case& c : cases) {
    Monster* rat = PlaceMonster(23, 5, CreateMonster(kGiantRat));
    ASSERT_NE(rat, nullptr);
    rat->max_hit_points = c.max_hit_points;
    rat->hit_points = 1;
    FlyMissile(bow, ThunderArrowFor(kSuffixNone, 20), kEast, 6, 23, 5);
    const std::string messages = Messages();
    EXPECT_NE(messages.find(c.text), std::string::npos) << messages;
    EXPECT_EQ(messages.find(c.never), std::string::npos) << messages;
    DeleteAllMonsters();
    if (HasItemsAt(23, 5)) DeleteItemListAt(23, 5);
  }
}

TEST_F(FiringTest, ACrystalOfFireSmokesInTheSnowStorm) {
  struct Case {
    int level_kind;
    const char* text;
  };
  const Case cases[] = {{kLevelKindIceCastleFirst, "explodes in a cloud of dark smoke."},
                        {CurrentLevelKind(), "explodes in a huge fireball."}};
  for (const Case& c : cases) {
    SetLevelKind(c.level_kind);
    std::unique_ptr<Item> crystal = Stack(kCrystalOfFire, 1);
    crystal->known = 1;
    FlyMissile(nullptr, std::move(crystal), kEast, 4, 24, 5);
    const std::string messages = Messages();
    EXPECT_NE(messages.find(c.text), std::string::npos) << messages;
    EXPECT_EQ(FindItemOfTypeAt(kCrystalOfFire, 24, 5), nullptr);
  }
}

TEST_F(FiringTest, APotionOfHealingHealsAHurtCompanionAndAngersNothing) {
  SetConfigValue("Auto_Lock_Nearest", "false", true);
  std::unique_ptr<Item> potions = CreateItemWithStatus(kPotionOfHealing, 1, 1, 1);
  potions->pieces = 2;
  PutItemAtBodyPart(kMissilesPart, std::move(potions));
  Monster* friend_monster = PlaceMonster(22, 5, CreateMonster(kGoblin));
  ASSERT_NE(friend_monster, nullptr);
  friend_monster->attitude = kAttitudeCompanion;
  friend_monster->max_hit_points = 40;
  friend_monster->hit_points = 5;
  const int alignment = Game.Misc.alignment;
  // The target two squares east, and yes to "Really throw a potion at the
  // goblin?" (every key typed must be read).
  Type("66Ty");
  FireCommand();
  const std::string messages = Messages();
  EXPECT_GT(friend_monster->hit_points, 5) << messages;
  EXPECT_EQ(friend_monster->attitude, kAttitudeCompanion);
  EXPECT_EQ(Game.Misc.alignment, alignment);
  EXPECT_EQ(Game.CompanionBetrayalCount, 0);
}

TEST_F(FiringTest, ShootingAPeacefulMonsterAsksFirstAndCostsAlignment) {
  struct Case {
    const char* what;
    int kind;
    int attitude;
    int penalty;
    int betrayals;
  };
  // The giant rat is neutral, the goblin chaotic; a living companion costs
  // 600 more and counts as betrayed.
  const Case cases[] = {{"a neutral one", 3, kAttitudePeaceful, -400, 0},
                        {"a chaotic one", kGoblin, kAttitudePeaceful, -250, 0},
                        {"a companion", 3, kAttitudeCompanion, -1000, 1}};
  // What the alignment rules make of a penalty, from a lawful standing too
  // near the group's edge for their damping to blur the penalties.
  constexpr int kStart = 1500;
  auto after_penalty = [](int penalty) {
    Game.Misc.alignment = kStart;
    ChangePCAlignment(penalty);
    return Game.Misc.alignment;
  };
  SetConfigValue("Auto_Lock_Nearest", "false", true);
  Wear(kMissileWeaponPart, kLongBow)->known = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int expected = after_penalty(c.penalty);
    ASSERT_NE(expected, after_penalty(c.penalty == -400 ? -250 : -400));
    Game.Misc.alignment = kStart;
    Game.CompanionBetrayalCount = 0;
    Item* arrows = Wear(kMissilesPart, kArrow);
    arrows->pieces = 5;
    arrows->known = 1;
    Monster* monster = Sturdy(23, 5, c.kind);
    ASSERT_NE(monster, nullptr);
    monster->attitude = c.attitude;
    SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, 0);
    SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, 0);

    // "Really attack the ...?" answered no: free, nothing happens.
    Game.TargetMonsterSerial = -1;
    Game.PCActionTookTime = 1;
    Type("666Tn");
    FireCommand();
    EXPECT_EQ(Game.PCActionTookTime, 0);
    EXPECT_EQ(arrows->pieces, 5);
    EXPECT_EQ(monster->attitude, c.attitude);

    Game.TargetMonsterSerial = -1;
    Type("666Ty");
    FireCommand();
    const std::string messages = Messages();
    EXPECT_EQ(monster->attitude, kAttitudeAggravated);
    EXPECT_EQ(Game.Misc.alignment, expected);
    EXPECT_EQ(Game.CompanionBetrayalCount, c.betrayals) << messages;
    DeleteAllMonsters();
    DeleteItemAtBodyPart(kMissilesPart);
  }
}

TEST_F(FiringTest, AReturningArtifactFailsToComeBackOneTimeInForty) {
  // Thrown against the rock east of the room, it either comes back or
  // falls before the rock.
  constexpr int kThrows = 1200;
  int stayed = 0;
  for (int i = 0; i < kThrows; ++i) {
    std::unique_ptr<Item> arrow = Stack(kSilveryArrow, 1);
    arrow->known = 1;
    arrow->prefix = -1;
    arrow->suffix = -1;
    FlyMissile(nullptr, std::move(arrow), kEast, 15, 31, 5);
    if (FindItemOfTypeAt(kSilveryArrow, 30, 5) != nullptr) {
      ++stayed;
      DeleteItemListAt(30, 5);
    }
    // Caught, or dropped at the PC's feet.
    if (GetItemAtBodyPart(kMissilesPart) != nullptr) DeleteItemAtBodyPart(kMissilesPart);
    if (HasItemsAt(20, 5)) DeleteItemListAt(20, 5);
    Messages();
  }
  // 30 expected; the bounds lie more than four deviations away.
  EXPECT_GE(stayed, 9);
  EXPECT_LE(stayed, 55);
}

TEST_F(FiringTest, AnAnvilThatBreaksAnAttendedShopsDoorAddsToTheDebt) {
  ASSERT_NE(OpenShop(9, 1, 31, 9, 25, 7), nullptr);
  ASSERT_TRUE(IsShopAttended());
  Game.Attributes.base[kStrength] = Game.Attributes.potential[kStrength] = 40;
  int broken = 0;
  std::string seen;
  for (int i = 0; i < 20; ++i) {
    PlaceTile(31, 5, kTileClosedDoor);
    std::unique_ptr<Item> anvil = Stack(kAnvil, 1);
    anvil->known = 1;
    FlyMissile(nullptr, std::move(anvil), kEast, 15, 31, 5);
    if (GetTile(31, 5) == kTileBrokenDoor) ++broken;
    for (int x : {30, 31}) {
      if (HasItemsAt(x, 5)) DeleteItemListAt(x, 5);
    }
    seen += Messages();
  }
  ASSERT_GT(broken, 0) << seen;
  EXPECT_NE(seen.find("Ye'll pay for that!"), std::string::npos) << seen;
  EXPECT_EQ(Game.ShopDebt, 2000 * broken) << seen;
}

TEST_F(FiringTest, TheRecoilOnIceNamesWhatStopsIt) {
  struct Case {
    const char* what;
    int pc_x;
    bool monster_behind;
    const char* text;
    bool slides;
  };
  // The room's floor begins at x = 10; rock lies west of it.
  const Case cases[] = {{"a goblin behind", 20, true, "You bump into the goblin.", false},
                        {"rock behind", 10, false, "You bump against the wall.", false},
                        {"open ice behind", 20, false, "You slide to the west.", true}};
  SetConfigValue("Auto_Lock_Nearest", "false", true);
  SetLevelKind(kLevelKindIcy);
  Wear(kMissileWeaponPart, kLongBow)->known = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteAllMonsters();
    PlacePC(c.pc_x, 5);
    if (c.monster_behind) {
      Monster* goblin = Sturdy(c.pc_x - 1, 5, kGoblin);
      ASSERT_NE(goblin, nullptr);
      goblin->attitude = kAttitudePeaceful;
      UpdateView();
    }
    Item* arrows = Wear(kMissilesPart, kArrow);
    arrows->pieces = 5;
    arrows->known = 1;
    Type("666T");
    FireCommand();
    const std::string messages = Messages();
    EXPECT_NE(messages.find(c.text), std::string::npos) << messages;
    if (c.monster_behind) {
      EXPECT_EQ(messages.find("wall"), std::string::npos) << messages;
    }
    if (c.slides) {
      EXPECT_LT(Game.Vitals.x, c.pc_x) << messages;
    } else {
      EXPECT_EQ(Game.Vitals.x, c.pc_x) << messages;
    }
    DeleteItemAtBodyPart(kMissilesPart);
  }
}

}  // namespace
}  // namespace varn::test
