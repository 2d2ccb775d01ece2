// Altars under the PC's feet: kicks and stomps, junk dropped on another
// god's altar, and the dwarven city's temple.
#include "town/altars.h"

#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// Gives each test a lawful altar at (21, 5) on an ordinary level and a neutral PC, so the altar
// belongs to another god. Most tests call DesecrateAltar directly, with 1 for a stomp and 0 for a
// kick.
class AltarTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitializeReligion();
    SetLevelKind(kLevelKindOrdinary);
    PlaceFeature(21, 5, kFeatureAltar);
    // The level's flag is kept apart from the square's feature, so both are set here and both are
    // checked after a stomp.
    SetLevelFlag(kLevelFlagAltar);
    SetAltarAlignment(3000);  // lawful; the PC is neutral
    Game.Misc.alignment = 0;
  }
};

TEST_F(AltarTest, AltarsOfTheGreatPlacesResistEvenAStomp) {
  for (int kind : {kLevelKindDripping, kLevelKindFlameTowerTop, kLevelKindStormy, kLevelKindColdDark,
                   kLevelKindManaTemple}) {
    SetLevelKind(kind);
    DesecrateAltar(21, 5, 1);
    EXPECT_NE(Messages().find("The altar resists!"), std::string::npos) << kind;
    EXPECT_EQ(GetFeature(21, 5), kFeatureAltar);
    EXPECT_NE(HasLevelFlag(kLevelFlagAltar), 0u);
  }
}

TEST_F(AltarTest, AShatteredAltarCostsItsGodDearly) {
  // The favour after is an upper bound. 500 less 10000 gives -9500; 50000 must still fall to -100
  // or lower, though the same loss would leave 40000; -995000 less 10000 would pass -1000000,
  // where the bound stands.
  const struct {
    int64_t favor;
    int64_t after;
  } cases[] = {{500, -9500}, {50000, -100}, {-995000, -1000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.favor);
    // The stomp of the case before took away the altar and its flag, so each case builds them
    // anew.
    PlaceFeature(21, 5, kFeatureAltar);
    SetLevelFlag(kLevelFlagAltar);
    SetAltarAlignment(3000);
    Game.Misc.GodFavor[kLawfulGroup] = c.favor;
    Game.Misc.GodFavor[kChaoticGroup] = 0;
    Game.Misc.alignment = 0;
    Game.Vitals.hitPoints = 20;
    Type("     ");  // the god's voice waits for the player
    DesecrateAltar(21, 5, 1);
    // Drops the blanks the god's voice did not use, which the next case would otherwise find
    // waiting.
    command_keys.clear();
    EXPECT_NE(Messages().find("The altar shatters!"), std::string::npos);
    // The god's reaction is its own business; the favour left is set first.
    EXPECT_LE(Game.Misc.GodFavor[kLawfulGroup], c.after);
    EXPECT_EQ(HasLevelFlag(kLevelFlagAltar), 0u);
    EXPECT_EQ(GetFeature(21, 5), kFeatureNone);
    EXPECT_EQ(Game.Misc.GodFavor[kChaoticGroup], 1000);
  }
}

TEST_F(AltarTest, AFailedKickHurtsTheFootAndAngersTheGod) {
  Game.Attributes.base[kStrength] = 1;
  Game.Attributes.potential[kStrength] = 1;
  Game.Misc.GodFavor[kLawfulGroup] = 0;
  Game.Misc.GodFavor[kChaoticGroup] = 0;
  // A strength of 1 almost never breaks the altar.
  int kicks = 0;
  while (GetFeature(21, 5) == kFeatureAltar && kicks < 3) {
    // Restored before each kick, so the harm of several kicks does not add up and the last check
    // sees the last kick's harm alone.
    Game.Vitals.hitPoints = 20;
    DesecrateAltar(21, 5, 0);
    ++kicks;
  }
  // Past this line three kicks have failed, so the sums below come to -300 for the lawful god and
  // 60 for the chaotic one.
  ASSERT_EQ(GetFeature(21, 5), kFeatureAltar);
  const std::string told = Messages();
  EXPECT_NE(told.find("You kick the altar."), std::string::npos);
  EXPECT_NE(told.find("Ouch! That hurt..."), std::string::npos);
  EXPECT_EQ(Game.Misc.GodFavor[kLawfulGroup], -100 * kicks);
  EXPECT_EQ(Game.Misc.GodFavor[kChaoticGroup], 20 * kicks);
  EXPECT_LT(Game.Vitals.hitPoints, 20);
}

TEST_F(AltarTest, ATempleBuiltForAChaoticPCHasANeutralAltar) {
  // The fixture's own altar goes first, so that FindAltar can find none but the temple's.
  ClearLevelFlag(kLevelFlagAltar);
  PlaceFeature(21, 5, kFeatureNone);
  SetLevelKind(kLevelKindDwarvenCity);
  Floor(1, 1, 78, 19);
  Game.Misc.alignment = -3000;
  BuildDwarvenTemple();
  int x = 0;
  int y = 0;
  FindAltar(&x, &y);
  ASSERT_GE(x, 0);
  EXPECT_EQ(x, 1 + 11);
  // The PC's -3000 is not doubled to -6000 here: a chaotic PC gets an altar of alignment 0.
  EXPECT_EQ(CurrentLevelInfo().altar_alignment, 0);
  EXPECT_NE(HasLevelFlag(kLevelFlagAltar), 0u);
  const Monster* priest = GetMonsterAt(x, y);
  ASSERT_NE(priest, nullptr);
  EXPECT_STREQ(priest->name, "Ruun");
  EXPECT_EQ(priest->attitude, kAttitudePeaceful);
  EXPECT_NE(priest->flags & kMonsterCountsNeutral, 0u);
  DeleteAllMonsters();
  // A lawful PC's temple is lawful, at twice the PC's alignment.
  ClearLevel();
  Floor(1, 1, 78, 19);
  Game.Misc.alignment = 1500;
  BuildDwarvenTemple();
  EXPECT_EQ(CurrentLevelInfo().altar_alignment, 3000);
  DeleteAllMonsters();
}

TEST_F(AltarTest, JunkOnAForeignAltarMayBeBurnedByItsGod) {
  SetConfigValue("Repetitive_Drop", "false", true);
  Game.Misc.capacityBase = 1000;
  PlacePC(21, 5);
  // The god answers as the dice fall; a fixed seed that burns the dagger.
  bool burned = false;
  for (uint32_t seed = 1; seed < 200 && !burned; ++seed) {
    // A club that an earlier seed left unburned would spoil the count of clubs on the altar below.
    if (HasItemsAt(21, 5)) DeleteItemListAt(21, 5);
    AddItemToBackpack(Stack(kClub, 1));
    // Seeded after the club is made and just before the turn, so the turn's draws start from this
    // seed whatever was drawn earlier.
    SeedRandom(seed);
    Type("da");
    // Whatever the god did, the PC stops dropping.
    Type("n");
    PlayTurn();
    const std::string told = Messages();
    // Without a burning, the unread keys, the monsters and the backpack's items are cleared away,
    // so that the next seed starts from the same state.
    if (told.find("*THANKS, HERETIC!*") == std::string::npos) {
      command_keys.clear();
      DeleteAllMonsters();
      while (BackpackIsNotEmpty()) DeleteItemFromBackpack(GetBackpackItem(0));
      continue;
    }
    burned = true;
    EXPECT_NE(told.find(" is destroyed by a column of flames."), std::string::npos) << told;
    EXPECT_EQ(PiecesOfKind(GetItemListAt(21, 5), kClub), 0);
    EXPECT_TRUE(BackpackIsEmpty());
  }
  // The checks inside the loop run only after a burning; without this line, 199 seeds that burn
  // nothing would pass unnoticed.
  EXPECT_TRUE(burned);
  DeleteAllMonsters();
}

}  // namespace
}  // namespace varn::test
