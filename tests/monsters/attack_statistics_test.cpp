// The statistics screens: which hands attack, the dice and bonuses of bare
// hands, of Monks and Beastfighters, of torches and worn weapons, the
// two-weapon modifier, the kick line and the missile line, and the three
// commands, which cost no time.
#include "monsters/attack_statistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "items/equipment.h"
#include "state/item_record.h"
#include "monsters/melee_values.h"
#include "monsters/missile_values.h"
#include "monsters/pc_melee.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

using test::InfoBoxText;

// The to-hit figure of a hand line ("Right hand: +3 bonus to hit, ...").
int LineToHit(const std::string& line) { return std::atoi(line.c_str() + line.find(": ") + 2); }

// The tests take two roads to the same figures: they ask for a hand's statistics or a formatted
// line directly, or they type the command and read what ends up in the information box. Comparing
// the two shows that the screen repeats what the formatting functions return.
class AttackStatisticsTest : public test::CommandTest {
 protected:
  // A weapon of 1d4 melee dice in the hand.
  static Item* Wield(int hand, int kind) {
    Item* item = Wear(hand, kind);
    // The dice are set after the item is worn, so a range of 1 to 4 reads as "1d4" whatever the
    // kind's own damage is.
    item->memin_damage = 1;
    item->memax_damage = 4;
    return item;
  }

  static std::string HandLine(const char* name, int hand) {
    std::string line;
    FormatPCHandStatistics(name, hand, &line, 0);
    return line;
  }

  // The command with its box closed; whether it took time.
  static bool Command(const std::string& key) {
    // Both keys are queued before the turn runs, because the command and its box are handled
    // within one PlayTurn call; the z is there to answer the box.
    Type(key + "z");
    return PlayTurn();
  }
};

// Which hands strike, and with which bare dice.
TEST_F(AttackStatisticsTest, AShieldedOrEmptyHandStrikesAsABoutDoes) {
  struct Case {
    const char* what;
    // Runs after the equipment and corruptions have been reset, so a row states just what differs
    // from a bare character.
    std::function<void()> set_up;
    bool right;
    bool left;
    const char* dice;  // of the one attacking hand
  };
  const Case cases[] = {
      {"a shield right, nothing left", [] { Wear(kRightHandPart, kSmallShield); }, false, true, "1d3"},
      {"the same with corruption 4",
       [] {
         Wear(kRightHandPart, kSmallShield);
         GiveCorruption(kThornsCorruption);
       },
       false, true, "3d3"},
      {"a weapon left, nothing right", [] { Wield(kLeftHandPart, kDagger); }, false, true, "1d4"},
      {"corruption 4, a weapon left", [] {
         // The corruption changes bare hands but not a wielded weapon: the same corruption gives
         // 3d3 to the empty left hand above, while the dagger keeps its 1d4.
         Wield(kLeftHandPart, kDagger);
         GiveCorruption(kThornsCorruption);
       },
       false, true, "1d4"},
      {"empty hands", [] {}, true, false, "1d3"},
      {"two shields",
       [] {
         // With a shield on both sides neither hand attacks, so the dice of this row are not
         // compared.
         Wear(kRightHandPart, kSmallShield);
         Wear(kLeftHandPart, kMediumShield);
       },
       false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share one fixture, so the items and the corruption mask of the row before must go
    // first. Otherwise the thorns of the second row would still be there when "empty hands"
    // expects 1d3.
    FreeEquipment();
    InitializeEquipment();
    Game.Corruption.corruptionMask = 0;
    c.set_up();
    // The result is an optional: a hand that does not strike has no statistics at all, rather than
    // statistics of zero.
    const auto right = GetPCMeleeStatistics(kRightHandPart);
    const auto left = GetPCMeleeStatistics(kLeftHandPart);
    EXPECT_EQ(right.has_value(), c.right);
    EXPECT_EQ(left.has_value(), c.left);
    // EXPECT_EQ lets the test go on after a mismatch, so the guard is needed to avoid reading an
    // empty optional.
    if (right) {
      EXPECT_EQ(right->dice, c.dice);
    }
    if (left) {
      EXPECT_EQ(left->dice, c.dice);
    }
  }
}

TEST_F(AttackStatisticsTest, TwoShieldsAskForAWeaponAndTheScreenTakesNoTime) {
  Wear(kRightHandPart, kSmallShield);
  Wear(kLeftHandPart, kMediumShield);
  EXPECT_FALSE(Command("W"));
  EXPECT_EQ(InfoBoxWindow->title, "Weapon statistics");
  // With no attacking hand the box still opens and carries this advice, and the command stays
  // free.
  EXPECT_TRUE(Contains(InfoBoxText(), "You should wield a weapon.")) << InfoBoxText();
}

TEST_F(AttackStatisticsTest, BareHandedMastersRollTheirOwnDice) {
  struct Case {
    int profession;
    int level;
    const char* dice;
    // What the profession adds on top of the ordinary damage bonus, not the whole bonus on the
    // screen.
    int extra_bonus;
    const char* kick;
  };
  const Case cases[] = {
      {kMonk, 12, "1d20", 3, "1d18"},
      {kBeastfighter, 30, "1d24", 15, "1d4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dice);
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = c.level;
    // The bonus function below takes no hand argument, so the hand is set through this global
    // before the call.
    CurrentAttackHand = kRightHandPart;
    // Measured rather than written down, so the test depends on the profession's share alone: a
    // level 12 Monk must show this value plus 3, a level 30 Beastfighter this value plus 15.
    const int plain_bonus = GetPCMeleeDamageBonusWithTactic();
    const auto right = GetPCMeleeStatistics(kRightHandPart);
    ASSERT_TRUE(right.has_value());
    EXPECT_EQ(right->dice, c.dice);
    EXPECT_EQ(right->damage_bonus, plain_bonus + c.extra_bonus);
    std::string kick;
    FormatPCKickStatistics(&kick);
    EXPECT_TRUE(Contains(kick, c.kick)) << kick;
  }
}

TEST_F(AttackStatisticsTest, ABurdenedMonkFightsWithPlainFists) {
  // The same profession and level give 1d20 in the table of the test above; the load is the
  // difference here.
  Game.Identity.classIndex = kMonk;
  Game.Vitals.level = 12;
  // A load far above what the Monk carries with ease.
  AddItemToBackpack(test::Stack(kMediumShield, 200));
  const auto right = GetPCMeleeStatistics(kRightHandPart);
  ASSERT_TRUE(right.has_value());
  // 1d3 is what empty hands roll without any training, so the burden takes away the Monk's dice
  // entirely instead of lowering them.
  EXPECT_EQ(right->dice, "1d3");
}

TEST_F(AttackStatisticsTest, TorchesAndWornWeaponsShowTheirDamageAsTheRollDoes) {
  Item* torch = Wield(kRightHandPart, kTorch);
  torch->lit = 1;
  torch->charges = 100;
  EXPECT_EQ(GetPCMeleeStatistics(kRightHandPart)->extra_dice, "+1d4");
  // The charges stay at 100, which shows that the extra die depends on the torch burning and not
  // on the fuel left in it.
  torch->lit = 0;
  EXPECT_EQ(GetPCMeleeStatistics(kRightHandPart)->extra_dice, "");

  Item* dagger = Wield(kLeftHandPart, kDagger);
  // Rust and breakage add up: together they divide the damage by four.
  dagger->rusty = 1;
  dagger->broken = 1;
  const std::string line = HandLine("Left", kLeftHandPart);
  EXPECT_TRUE(line.starts_with("Left hand: ")) << line;
  // The bracket opens before the dice and closes after the bonus, because the division applies to
  // the whole sum.
  EXPECT_TRUE(Contains(line, "bonus to hit, (1d4")) << line;
  EXPECT_TRUE(line.ends_with(" damage)/4")) << line;
}

TEST_F(AttackStatisticsTest, TheLeftLineCarriesTheTwoWeaponModifierTwice) {
  Wield(kRightHandPart, kDagger);
  Wield(kLeftHandPart, kDagger);
  ASSERT_TRUE(IsPCTwoWeaponFighting());
  const int modifier = GetTwoWeaponToHitModifier();
  // With a modifier of zero the comparisons below would hold even if the lines left it out.
  ASSERT_NE(modifier, 0);
  // Cleared so that the two figures taken next are those of a hand on its own. The formatted lines
  // must then bring the modifier in themselves.
  TwoWeaponToHitModifier = 0;
  const int right_alone = GetPCMeleeStatistics(kRightHandPart)->to_hit;
  const int left_alone = GetPCMeleeStatistics(kLeftHandPart)->to_hit;
  std::string right;
  std::string left;
  FormatPCWeaponStatistics(&right, &left, 0);
  EXPECT_EQ(LineToHit(right), right_alone + modifier) << right;
  // The left hand pays twice. If the modifier were -2 and both hands stood at +10 alone, the right
  // line would show +8 and the left line +6.
  EXPECT_EQ(LineToHit(left), left_alone + 2 * modifier) << left;

  EXPECT_FALSE(Command("W"));
  EXPECT_TRUE(Contains(InfoBoxText(), right + "\n" + left + "\n")) << InfoBoxText();
}

TEST_F(AttackStatisticsTest, TheKickScreenShowsTheKickLineForFree) {
  std::string line;
  FormatPCKickStatistics(&line);
  EXPECT_FALSE(Command("K"));
  EXPECT_EQ(InfoBoxWindow->title, "Kick statistics");
  EXPECT_TRUE(Contains(InfoBoxText(), "Kick: " + line)) << InfoBoxText();
}

TEST_F(AttackStatisticsTest, RustyMissilesFromARustyLauncherDealAQuarter) {
  Item* bow = Wear(kMissileWeaponPart, kLongBow);
  Item* arrows = Wear(kMissilesPart, kArrow);
  arrows->mimin_damage = 1;
  arrows->mimax_damage = 6;
  // The bonus comes from the game's own function, so the test pins the dice and the divisor but
  // not the bonus. The format %+d prints a sign even for zero, as in "1d6+0".
  const int bonus = GetPCMissileDamageBonus(bow, arrows);
  char expected[32];
  std::snprintf(expected, sizeof expected, "1d6%+d", bonus);
  EXPECT_EQ(FormatPCMissileDamage(bow, arrows), expected);
  // A rusty launcher alone halves the damage; rust on the arrows as well, set further down, halves
  // it again, which gives the quarter.
  bow->rusty = 1;
  std::snprintf(expected, sizeof expected, "(1d6%+d)/2", bonus);
  EXPECT_EQ(FormatPCMissileDamage(bow, arrows), expected);
  arrows->rusty = 1;
  std::snprintf(expected, sizeof expected, "(1d6%+d)/4", bonus);
  EXPECT_EQ(FormatPCMissileDamage(bow, arrows), expected);
}

TEST_F(AttackStatisticsTest, WithNothingReadiedTheMissileCommandRefusesWithoutABox) {
  // The window is emptied first, so that a title left from before cannot be mistaken for a box
  // opened by this command.
  InfoBoxWindow->lines.clear();
  InfoBoxWindow->title.clear();
  // Typed without the closing z that Command adds, since no box is expected to take it.
  Type("M");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(Contains(Messages(), "You should find some missile weapon first.")) << Messages();
  EXPECT_NE(InfoBoxWindow->title, "Missile statistics");
  // Starting from a filled string shows that the formatter empties its output when there is
  // nothing to fire, rather than leaving it alone.
  std::string line = "unchanged";
  FormatPCMissileStatistics(&line, 1, 0);
  EXPECT_EQ(line, "");
}

TEST_F(AttackStatisticsTest, TheMissileLineNamesAmmunitionRangeBonusAndDamage) {
  Item* bow = Wear(kMissileWeaponPart, kLongBow);
  Item* arrows = Wear(kMissilesPart, kArrow);
  arrows->pieces = 17;
  // The screen asks for identified equipment first.
  bow->known = 1;
  arrows->known = 1;
  int range = 0;
  // Besides giving permission, the call fills in the range that the expected line needs, so it
  // must come before the line is built.
  ASSERT_TRUE(CanPCFireMissiles(0, &range, 1));
  std::string line;
  FormatPCMissileStatistics(&line, 1, 0);
  char expected[160];
  std::snprintf(expected, sizeof expected, "Ammunition: 17, base range: %d, %+d bonus to hit, %s damage",
                range, GetPCMissileToHit(bow, arrows), FormatPCMissileDamage(bow, arrows).c_str());
  EXPECT_EQ(line, expected);
  // Both items were marked as known above, so the command goes on to the statistics box.
  EXPECT_FALSE(Command("M"));
  EXPECT_EQ(InfoBoxWindow->title, "Missile statistics");
  EXPECT_TRUE(Contains(InfoBoxText(), line + "\n")) << InfoBoxText();
}

}  // namespace
}  // namespace varn
