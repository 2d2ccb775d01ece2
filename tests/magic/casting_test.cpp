// Casting: the cost rules, paying within and beyond the power points, where
// a spell can be aimed, and the cast command's refusals and choices.
#include "magic/casting.h"

#include <gtest/gtest.h>

#include <string>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/status.h"
#include "character/talents.h"
#include "data/item_kinds.h"
#include "state/ending_description.h"
#include "items/equipment.h"
#include "magic/spells.h"
#include "tests/magic/spell_fixture.h"
#include "tests/support/text_checks.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// Birthdays are plain day numbers stored in Game.Birthday, so this one is day 60, the Salamander's
// 120 and the Dragon's 150.
constexpr int kWandBirthday = 2 * 30;
constexpr int kSalamanderBirthday = 4 * 30;
constexpr int kDragonBirthday = 5 * 30;
constexpr int kBarelyLawful = 1000;
constexpr int kBarelyChaotic = -1000;
constexpr int kSilvernight = 15;
constexpr int kDarknight = 0;
constexpr int kNormalHungerOption = 2;

// Adds control over the PC's power points to the spell fixture. Tests place points directly in the
// global Game record.
class CastingTest : public test::SpellTest {
 protected:
  // Writes the fields directly. The base of 500 lies well above the 3, 20 and 100 points the tests
  // ask for.
  static void SetPower(int points) {
    Game.PowerPoints.powerPointBase = 500;
    Game.PowerPoints.powerPoints = points;
  }
};

// Compares SpellPowerCost with hand-worked totals, varying a few influences per row so that a
// broken rule shows under its own label.
TEST_F(CastingTest, TheCostFollowsKnowledgeTimeStarsProfessionAndRoom) {
  // The defaults describe a PC on whom no special rule acts, so a row names fields only up to the
  // last one it changes. The initializers are positional: a new field belongs at the end, or the
  // rows shift.
  struct Case {
    const char* what;
    int spell;
    int knowledge;
    int expected;
    int profession = kFighter;
    int level = 1;
    int alignment = 0;
    int day = test::kPlainDay;
    int birthday = test::kCandleBirthday;
    int depth = 1;
    // An index into CorruptionThresholdTable, not a number of corruption points.
    int corruption_level = 0;
    bool mana_absorption = false;
    // -1 leaves the room without a feature.
    int room_feature = -1;
    int effectivity = 0;
  };
  // The rows check one another. Magic Missile has a base of 8, so Silvernight halves it to 4 for a
  // lawful PC and doubles it to 16 for a chaotic one, and Darknight does the reverse. Fireball's
  // base is 20: the Wizard's 40% off gives 12, while the Elementalist pays the plain 20 even at
  // knowledge 0.
  const Case cases[] = {
      {"knowledge 0 doubles the base", kSpellMagicMissile, 0, 16},
      {"knowledge 100 is the base", kSpellMagicMissile, 100, 8},
      {"an Elementalist's own spell", kSpellFireball, 0, 20, kElementalist},
      {"a level-20 Wizard pays 40% less", kSpellFireball, 100, 12, kWizard, 20},
      {"but full price for Wish", kSpellWish, 100, 3000, kWizard, 20},
      {"and Wish never below half its base", kSpellWish, 100, 1500, kWizard, 20, kBarelyLawful,
       kSilvernight, test::kCandleBirthday, 1, 0, true},
      {"Teleportation deep and corrupted", kSpellTeleportation, 100, 41, kFighter, 1, 0,
       test::kPlainDay, test::kCandleBirthday, 10, 2},
      {"and its floor", kSpellTeleportation, 100, 23, kFighter, 1, kBarelyLawful, kSilvernight,
       test::kCandleBirthday, 10, 2},
      {"a neutral Wand-born", kSpellCureLightWounds, 100, 4, kFighter, 1, 0, test::kPlainDay,
       kWandBirthday},
      {"a lawful Wand-born", kSpellCureLightWounds, 100, 5, kFighter, 1, kBarelyLawful, test::kPlainDay,
       kWandBirthday},
      {"a Salamander-born's fire", kSpellFireBolt, 100, 8, kFighter, 1, 0, test::kPlainDay,
       kSalamanderBirthday},
      {"a Dragon-born's attack", kSpellMagicMissile, 100, 7, kFighter, 1, 0, test::kPlainDay,
       kDragonBirthday},
      {"Silvernight, lawful", kSpellMagicMissile, 100, 4, kFighter, 1, kBarelyLawful, kSilvernight},
      {"Silvernight, chaotic", kSpellMagicMissile, 100, 16, kFighter, 1, kBarelyChaotic, kSilvernight},
      {"Silvernight, neutral", kSpellMagicMissile, 100, 8, kFighter, 1, 0, kSilvernight},
      {"Darknight, lawful", kSpellMagicMissile, 100, 16, kFighter, 1, kBarelyLawful, kDarknight},
      {"Darknight, chaotic", kSpellMagicMissile, 100, 4, kFighter, 1, kBarelyChaotic, kDarknight},
      {"mana absorption", kSpellHeal, 100, 32, kFighter, 1, 0, test::kPlainDay,
       test::kCandleBirthday, 1, 0, true},
      {"room feature 8", kSpellMagicMissile, 100, 7, kFighter, 1, 0, test::kPlainDay,
       test::kCandleBirthday, 1, 0, false, 8},
      {"room feature 9", kSpellMagicMissile, 100, 24, kFighter, 1, 0, test::kPlainDay,
       test::kCandleBirthday, 1, 0, false, 9},
      {"effectivity", kSpellHeal, 100, 38, kFighter, 1, 0, test::kPlainDay,
       test::kCandleBirthday, 1, 0, false, -1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is set up once per test, not per row, so each row has to clear what the row
    // before it left in the global state.
    InitializeSpellSystem();
    // Drops the room feature of the previous row. Without this the effectivity row, which asks for
    // none, would still be priced with feature 9.
    FreeRooms();
    SetProfession(c.profession, c.level);
    Game.Misc.alignment = c.alignment;
    GameClock().GameDay = c.day;
    Game.Birthday = static_cast<int16_t>(c.birthday);
    CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(c.depth);
    // Puts the points exactly on the threshold of the wanted level.
    Game.Corruption.corruptionPoints = CorruptionThresholdTable[c.corruption_level];
    // Assigns the whole mask instead of adding a bit, so the corruption of an earlier row does not
    // linger.
    Game.Corruption.corruptionMask = c.mana_absorption ? uint64_t{1} << kManaBatteryCorruption : 0;
    if (c.room_feature >= 0) SetPermanentRoomFeature(c.room_feature);
    SetSpell(c.spell, c.knowledge, static_cast<int16_t>(c.effectivity));
    EXPECT_EQ(SpellPowerCost(c.spell), c.expected);
  }
}

// The steps fall between the listed levels: a Wizard's 40 is reached by level 18 and stays there
// at 25, while a Priest starts later but ends higher, at 50.
TEST_F(CastingTest, TheProfessionsReductionsGrowWithTheLevel) {
  struct Case {
    int level;
    int wizard;
    int priest;
  };
  for (const Case& c : {Case{5, 0, 0}, Case{6, 10, 0}, Case{12, 20, 10}, Case{18, 40, 25},
                        Case{25, 40, 50}}) {
    Game.Vitals.level = static_cast<int16_t>(c.level);
    EXPECT_EQ(WizardSpellCostReduction(), c.wizard) << c.level;
    EXPECT_EQ(PriestSpellCostReduction(), c.priest) << c.level;
  }
}

// Follows one spell through three payments with too little power: accepted, declined and not asked
// about. The second flag of PaySpellPower marks casting from a book, the third asks before life is
// spent.
TEST_F(CastingTest, ACostBeyondThePowerIsPaidWithLifeAndFood) {
  SetSpell(kSpellFireBolt, 100);
  // The numbers below rest on this cost: with 3 points in hand, 7 are lacking.
  ASSERT_EQ(SpellPowerCost(kSpellFireBolt), 10);
  // The expected loss of 21 nutrition holds under this option, so it is set before the payment.
  Game.GameOptions[0] = kNormalHungerOption;
  SetPower(3);
  // Yes to the question; the bolt's direction question is left with Z.
  Type("yZ");
  EXPECT_TRUE(PaySpellPower(kSpellFireBolt, false, true));
  EXPECT_TRUE(Contains(Messages(), "Part of your life energy is drained while casting the spell!"));
  EXPECT_EQ(GetPCPowerPoints(), 0);
  EXPECT_EQ(Game.Vitals.hitPoints, 20 - (3 + GetPCMaxHitPoints() / 20));
  EXPECT_EQ(Game.Misc.nutrition, 1000 - 21);
  // The cause of death is already in place although the PC survives this payment.
  EXPECT_EQ(GetEndingDescription(), "exhausted himself by casting too many spells");

  SetPower(3);
  // Starts at 1 so that the refusal can be seen to clear it.
  Game.PCActionTookTime = 1;
  // Read afresh, because the first casting has already taken some of the 100.
  const int knowledge = SpellKnowledge(kSpellFireBolt);
  Type("n");
  EXPECT_FALSE(PaySpellPower(kSpellFireBolt, false, true));
  EXPECT_TRUE(Contains(Messages(), "You abort your attempt."));
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(GetPCPowerPoints(), 3);
  EXPECT_EQ(SpellKnowledge(kSpellFireBolt), knowledge);

  // Without asking, the power points simply run out.
  Type("Z");
  EXPECT_TRUE(PaySpellPower(kSpellFireBolt, false, false));
  // A cost of 10 against 3 points stops at 0 and does not go negative.
  EXPECT_EQ(GetPCPowerPoints(), 0);
}

// From memory this spell costs 10 at full knowledge. The book makes that 30, or 20 and 15 with the
// two talents tried here.
TEST_F(CastingTest, ABookCostsMoreAndSparesTheKnowledge) {
  struct Case {
    int talent;
    int paid;
  };
  for (const Case& c : {Case{-1, 30}, Case{kGoodBookCasterTalent, 20}, Case{44, 15}}) {
    SCOPED_TRACE(c.talent);
    // The talents are global, so the one from the previous case is cleared before the next is set.
    std::fill(std::begin(Game.PCTalents), std::end(Game.PCTalents), 0);
    if (c.talent >= 0) Game.PCTalents[c.talent] = 1;
    // The cost depends on knowledge, so it is put back to 100 for each case.
    SetSpell(kSpellFireBolt, 100);
    SetPower(100);
    Type("Z");
    EXPECT_TRUE(PaySpellPower(kSpellFireBolt, true, true));
    EXPECT_TRUE(Contains(Messages(), "You focus your magical energies to release the spell."));
    EXPECT_EQ(GetPCPowerPoints(), 100 - c.paid);
    EXPECT_EQ(SpellKnowledge(kSpellFireBolt), 100);
  }
  // Cast from memory, the knowledge falls by 1 to max(6, cost / 4).
  for (int casting = 0; casting < 20; ++casting) {
    SetSpell(kSpellFireBolt, 100);
    SetPower(100);
    Type("Z");
    PaySpellPower(kSpellFireBolt, false, true);
    // For a cost of 10, cost / 4 is 2, so the larger bound of 6 applies and the result lies from
    // 94 to 99. Twenty castings sample the random loss.
    EXPECT_GE(SpellKnowledge(kSpellFireBolt), 94);
    EXPECT_LE(SpellKnowledge(kSpellFireBolt), 99);
  }
}

// CanCastSpellAt takes no spell, so it answers from what the PC knows. The spells are added from
// the shortest reach to the widest, and each refusal is checked before a wider spell could lift
// it.
TEST_F(CastingTest, SpellsAreAimedByTheirReach) {
  SetSpell(kSpellFireball, 10);
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  EXPECT_TRUE(CanCastSpellAt(x, y));
  EXPECT_FALSE(CanCastSpellAt(x + 1, y));
  SetSpell(kSpellMagicMissile, 10);
  // Three steps across and three up lie on a diagonal. The next square tried, three across and two
  // up, is on no straight line and is refused.
  EXPECT_TRUE(CanCastSpellAt(x + 3, y - 3));
  EXPECT_FALSE(CanCastSpellAt(x + 3, y - 2));
  SetSpell(kSpellImprovedFireball, 10);
  EXPECT_TRUE(CanCastSpellAt(x + 3, y - 2));
  // Even a spell that can be aimed off the straight lines stops at the map's edge.
  EXPECT_FALSE(CanCastSpellAt(-1, y));
  EXPECT_TRUE(CanCastSpellNearby());
  // The same spells were castable a line earlier, so the refusals below come from the level kind
  // alone.
  SetLevelKind(kLevelKindWilderness);
  EXPECT_FALSE(CanCastSpells());
  EXPECT_FALSE(CanCastSpellNearby());
}

TEST_F(CastingTest, TwoShieldsAndMutenessForbidCasting) {
  SetSpell(kSpellLight, 10);
  EXPECT_TRUE(CanCastSpells());
  Wear(kRightHandPart, kLargeShield);
  Wear(kLeftHandPart, kLargeShield);
  EXPECT_FALSE(CanCastSpells());
  Type("Z");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(Contains(Messages(), "Wielding two shields does not leave that much room."));
  // Frees a hand first, so that muteness is the one obstacle left.
  DeleteItemAtBodyPart(kLeftHandPart);
  AddPCMuteness(10);
  EXPECT_FALSE(CanCastSpells());
  // This refusal appears in an info box, which the second key closes.
  Type("Zz");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(Contains(test::InfoBoxText(), "You currently are mute and thus can't utter anything!"));
}

TEST_F(CastingTest, AChosenSpellIsPaidAndCast) {
  SetSpell(kSpellLight, 10, 0, 3, 1);
  SetPower(20);
  // Taken before casting, since the casting lowers the knowledge and the cost follows the
  // knowledge.
  const int cost = SpellPowerCost(kSpellLight);
  Type("Z1");
  EXPECT_TRUE(PlayTurn());
  EXPECT_TRUE(Contains(Messages(), "This area seems to get slightly brighter."));
  EXPECT_FALSE(Contains(Messages(), "Not available in this version yet"));
  // The turn that passed may give a point back.
  const int after = GetPCPowerPoints();
  EXPECT_GE(after, 20 - cost);
  EXPECT_LT(after, 20);
  EXPECT_LT(SpellKnowledge(kSpellLight), 10);
  // The question closes with Z, the menu with z, at no cost.
  Type("ZZ");
  EXPECT_FALSE(PlayTurn());
  Type("Z*z");
  EXPECT_FALSE(PlayTurn());
  // Neither cancelled command let a turn pass, so no point has come back either and the numbers
  // must match exactly.
  EXPECT_EQ(GetPCPowerPoints(), after);
  // A pending spell is cast without asking.
  SetPendingSpell(kSpellLight);
  Game.PCActionTookTime = 1;
  // Called directly and not through PlayTurn, so no turn gives a point back and the strict
  // comparison below holds.
  CastSpellCommand();
  // A refusal would have set this to 0, as declining to pay does.
  EXPECT_EQ(Game.PCActionTookTime, 1);
  // The pending spell is used up by the casting; -1 means there is none.
  EXPECT_EQ(PendingSpell(), -1);
  EXPECT_LT(GetPCPowerPoints(), after);
}

}  // namespace
}  // namespace varn
