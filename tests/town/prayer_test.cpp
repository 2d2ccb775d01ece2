// Prayer: how far down the list of troubles the god looks, what each help
// costs, the wrathful prayer, crowning, and the favour charge.
#include "town/prayer.h"

#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/player_character.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

class PrayerTest : public CommandTest {
 protected:
  // The base fixture comes first, since the religion and alignment set here build on its game
  // state. At alignment 600 a rich favour brings healing without a crown.
  void SetUp() override {
    CommandTest::SetUp();
    InitializeReligion();
    SetLevelKind(kLevelKindOrdinary);
    Game.Misc.alignment = 600;  // neutral, neither balanced nor extreme
  }

  // Both helpers use the neutral god's entry directly, so they show the PC's own favour only while
  // the alignment stays neutral, as it does at 600 and at 0.
  static void SetOwnFavor(int64_t favor) { Game.Misc.GodFavor[kNeutralGroup] = favor; }
  static int64_t OwnFavor() { return Game.Misc.GodFavor[kNeutralGroup]; }

  // Prays, closing the god's box; returns the messages and the box.
  static std::string Pray() {
    // The window keeps its last contents, so a prayer that opens no box would otherwise return the
    // previous one.
    InfoBoxWindow->title.clear();
    InfoBoxWindow->lines.clear();
    Type("   ");
    PrayCommand();
    // Drops the spaces that the prayer did not use, which would answer the next command's
    // questions.
    command_keys.clear();
    return Messages() + "|" + InfoBoxWindow->title + "|" + InfoBoxText();
  }
};

TEST_F(PrayerTest, EachHealingCostsMoreThanTheOneBefore) {
  SetOwnFavor(100000);
  // The prices are 150 times 1, 3 and 6. The hit points go back to 5 each time, so that every
  // prayer finds the same trouble.
  for (int64_t price : {150, 450, 900}) {
    Game.Vitals.hitPoints = 5;
    const int64_t before = OwnFavor();
    const std::string told = Pray();
    EXPECT_NE(told.find("You pray to Istaria."), std::string::npos);
    EXPECT_NE(told.find("Istaria reacted..."), std::string::npos) << told;
    EXPECT_NE(told.find("You are healed by a silvery light surrounding you."), std::string::npos) << told;
    EXPECT_EQ(Game.Vitals.hitPoints, 20);
    EXPECT_EQ(before - OwnFavor(), price);
  }
  EXPECT_EQ(DivineInterventionCounts[kInterventionHealing], 3);
  // Neither extreme nor balanced: no crown at the highest grade.
  EXPECT_EQ(Game.PCIsCrowned, 0);
}

TEST_F(PrayerTest, ACurseLowersHowFarTheGodLooks) {
  SetOwnFavor(100);  // grade 1
  Game.Vitals.hitPoints = 5;
  Game.Misc.PCIntrinsicFlags = kCursed;
  // Entry 0 has no healing: the lit, fed PC is not heard.
  EXPECT_NE(Pray().find("Your prayer remains unheard."), std::string::npos);
  EXPECT_EQ(Game.Vitals.hitPoints, 5);
  // Doomed, the same PC prays in wrath: at this favour the gods stay silent.
  Game.Misc.PCIntrinsicFlags = kDoomed;
  const std::string told = Pray();
  // The bars come from Pray: the silence must be the title of the box and not a message.
  EXPECT_NE(told.find("|There is silence...|\nThe gods seem to ignore you."), std::string::npos) << told;
  EXPECT_EQ(Game.Vitals.hitPoints, 5);
}

TEST_F(PrayerTest, TheWrathfulPrayer) {
  // Favour 0 with a curse meets silence, while -51 and -2000 anger the god without any curse.
  const struct {
    int64_t favor;
    uint32_t intrinsics;
    bool silence;
    bool nuisance;
  } cases[] = {{0, kCursed, true, false}, {-51, 0, false, true}, {-2000, 0, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.favor);
    SetOwnFavor(c.favor);
    Game.Misc.PCIntrinsicFlags = c.intrinsics;
    const std::string told = Pray();
    EXPECT_EQ(told.find("There is silence...") != std::string::npos, c.silence) << told;
    EXPECT_EQ(told.find("A voice in your head roars: \"Mortal, ye art a nuisance!\"") != std::string::npos,
              c.nuisance)
        << told;
  }
  // The nuisance is followed by the god's reaction.
  SetOwnFavor(-51);
  EXPECT_NE(Pray().find("For some seconds the ground rumbles."), std::string::npos);
}

TEST_F(PrayerTest, NobodyListensOnceTheGodIsGone) {
  SetOwnFavor(100000);
  Game.Vitals.hitPoints = 5;
  SetPCFateFlags(static_cast<uint32_t>(kFateSilencedGod), 0);
  // Calls the command directly with no keys queued, since it must end before any box opens. Low
  // hit points and this much favour would otherwise bring healing, as in the first test.
  PrayCommand();
  EXPECT_EQ(Messages(), "Nobody seems to be listening...");
  EXPECT_EQ(Game.Vitals.hitPoints, 5);
  EXPECT_EQ(OwnFavor(), 100000);
}

TEST_F(PrayerTest, DivineMannaCostsByTheHunger) {
  SetOwnFavor(100);
  Game.Misc.nutrition = 249;
  const std::string told = Pray();
  EXPECT_NE(told.find("You are satiated by divine manna."), std::string::npos) << told;
  EXPECT_EQ(Game.Misc.nutrition, 2000);
  // The price may exceed what the PC has: the help is still given, and favour drops to -337.
  EXPECT_EQ(OwnFavor(), 100 - 437);
}

TEST_F(PrayerTest, TheChargeIsScaledWhereAndWhoThePCIs) {
  // A crown halves the charge and sign month 9 cuts it to two thirds; together they leave one
  // third, so -6000000000 becomes -2000000000. The amounts are 64-bit because these do not fit in
  // 32 bits.
  const struct {
    bool crowned;
    int sign_month;
    int64_t amount;
    int64_t charged;
  } cases[] = {{false, 0, -900, -900}, {true, 0, -900, -450}, {false, 9, -900, -600},
               {true, 9, -6000000000LL, -2000000000LL}};
  for (const auto& c : cases) {
    SetOwnFavor(0);
    Game.PCIsCrowned = c.crowned ? 1 : 0;
    Game.Birthday = static_cast<int16_t>(c.sign_month * 30);
    ChargePrayerFavour(c.amount);
    // The god's favour stops at its bound; the charge itself never wraps.
    EXPECT_EQ(OwnFavor(), std::max<int64_t>(c.charged, -kMostFavor)) << c.amount;
  }
  SetOwnFavor(0);
  // The last case left a crown and sign month 9 behind. Both are reset so that only the flag
  // scales the charge: 150 times 100 is 15000.
  Game.PCIsCrowned = 0;
  Game.SaveTamperedFlag = 1;
  Game.Birthday = 0;
  ChargePrayerFavour(-150);
  EXPECT_EQ(OwnFavor(), -15000);
}

TEST_F(PrayerTest, ABalancedPCAtTheTopIsCrownedWithItsGifts) {
  SelectGameArtifacts();
  SetOwnFavor(100000);
  // Alignment 0 is balanced. With the same favour at 600 the PC was healed but not crowned.
  Game.Misc.alignment = 0;
  Game.Vitals.hitPoints = 5;
  const std::string told = Pray();
  EXPECT_NE(told.find("Hereby ye art crowned to be my champion!"), std::string::npos) << told;
  EXPECT_EQ(Game.PCIsCrowned, 1);
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
  // 40000 is taken in all, with no separate price for the healing that comes with the crown.
  EXPECT_EQ(OwnFavor(), 60000);
  EXPECT_EQ(PiecesOfKind(GetItemListAt(20, 5), kAmuletOfBalance), 1);
  EXPECT_GE(PiecesOfKind(GetItemListAt(20, 5), Game.GameArtifactKind), 1);
  // A crowned PC is not crowned twice.
  SetOwnFavor(100000);
  EXPECT_EQ(Pray().find("crowned to be my champion"), std::string::npos);
}

TEST_F(PrayerTest, ACrownedChampionIsImmuneToOneElementMore) {
  // Three of the four immunities are held, which leaves ice as the only one to grant. The second
  // call finds nothing left and must stay silent.
  Game.Misc.PCIntrinsicFlags = kFireImmunity | kAcidImmunity | kShockImmunity;
  GrantElementImmunity();
  EXPECT_EQ(Messages(), "You feel prepared for the most chilling tasks.");
  EXPECT_TRUE(PCHasIntrinsic(kIceImmunity));
  GrantElementImmunity();
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace varn::test
