// The spells' numbers for the PC, their labels, and the spell menu: its
// entries and key lines, binding digits, and choosing a spell.
#include "magic/spell_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/info_tabs.h"
#include "character/status.h"
#include "core/key_recorder.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "magic/spells.h"
#include "tests/magic/spell_fixture.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Runs the spell menu on a headless screen of 25 by 80 with scripted keys. The replay hooks set in
// SetUp copy the whole screen into this vector at each wait for a key and then hand over the next
// key, so entry n is what the player saw before key n was answered. The tests set the spells'
// state, type the keys, and check both the returned spell and the kept screens. The vector is at
// file scope because the hooks capture nothing; CastMenu clears it, so that index 0 belongs to the
// latest menu.
std::vector<std::string> screens_at_keys;

class SpellMenuTest : public test::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    // Each key is answered from the script, and the screen as it stood at
    // that wait is kept.
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] {
      screens_at_keys.push_back(test::HeadlessScreenText());
      return test::NextScriptedKey();
    };
    SetKeyRecorderHooks(replay);
    screens_at_keys.clear();
  }

  void TearDown() override {
    CloseScreen();
    SpellTest::TearDown();
  }

  // The cast menu answered with the keys; the chosen spell.
  static int CastMenu(const std::string& keys) {
    // The keys must be queued before the menu opens, since its first wait already takes one. A
    // result of -1 means that the menu closed without a choice.
    Type(keys);
    screens_at_keys.clear();
    return SpellMenu(nullptr, true);
  }
};

TEST_F(SpellMenuTest, TheNumbersFollowLevelWillpowerAndEffectivity) {
  SetProfession(kFighter, 12);
  SetAttribute(kWillpower, 16);
  SetSpell(kSpellMagicMissile, 10, 3);
  SpellNumbers missile = SpellDamageDice(kSpellMagicMissile);
  EXPECT_EQ(missile.range, 9);
  // The missile's text keeps a literal %d and reports its effectivity of 3 in a field of its own,
  // while the Fireball's text below has its bonus already written in.
  EXPECT_EQ(missile.effect, "5d4+%d");
  EXPECT_EQ(missile.effectivity, 3);

  SetProfession(kWizard, 1);
  SetSpell(kSpellFireball, 10, 2);
  EXPECT_EQ(SpellDamageDice(kSpellFireball).effect, "3d6+3");
  EXPECT_EQ(SpellDamageDice(kSpellLight).range, 4);
  EXPECT_EQ(SpellDamageDice(kSpellWish).range, 0);
  EXPECT_EQ(StripControlCharacters(QuickCastLabel(kSpellWish)), "P:+0");

  SetSpell(kSpellScareMonster, 10);
  const std::string label = StripControlCharacters(QuickCastLabel(kSpellScareMonster));
  EXPECT_EQ(label, "P:+0, R:LOS, D:1d4");
  // Magic Missile still has the effectivity 3 set above, hence P:+3, but its range has dropped
  // from 9 to 6 with the change from a Fighter of level 12 to a Wizard of level 1.
  EXPECT_EQ(StripControlCharacters(QuickCastLabel(kSpellMagicMissile)), "P:+3, R:6, E:2d4+R*");
  EXPECT_EQ(StripControlCharacters(QuickCastLabel(kSpellBless)), "P:+0, R:1, D:1d16+20, E:4d4+16");
}

TEST_F(SpellMenuTest, OneKnownSpellOffersItsLettersAndCanBeChosen) {
  SetSpell(kSpellLight, 12);
  EXPECT_EQ(CastMenu("a"), kSpellLight);
  ASSERT_EQ(screens_at_keys.size(), 1u);
  const std::string& screen = screens_at_keys[0];
  EXPECT_TRUE(Contains(screen, "SELECT A SPELL TO CAST")) << screen;
  EXPECT_TRUE(Contains(screen, "[PP: ")) << screen;
  EXPECT_TRUE(Contains(screen, Format("    Aa - Light:    12, %4dpp [P:+0, R:4]",
                                     SpellPowerCost(kSpellLight))))
      << screen;
  EXPECT_TRUE(Contains(screen, "[a] Choose spell -- [A] Specific spell details")) << screen;
  EXPECT_TRUE(Contains(screen, "[0-9] Quick-mark spells - [W] Wipe quick-marks")) << screen;
  EXPECT_EQ(CastMenu("z"), -1);
}

TEST_F(SpellMenuTest, ADigitBindsTheLetteredSpellAndMovesFromAnother) {
  SetSpell(kSpellLight, 12);
  SetSpell(kSpellDarkness, 12);
  SortSpellsByName();
  // Darkness is listed first.
  EXPECT_EQ(CastMenu("3b3az"), -1);
  EXPECT_EQ(SpellQuickCastDigit(kSpellDarkness), 3);
  EXPECT_EQ(SpellQuickCastDigit(kSpellLight), -1);
  EXPECT_TRUE(Contains(screens_at_keys.back(), "{3} Aa - Darkness")) << screens_at_keys.back();
  // Z aborts a binding; W wipes them all.
  EXPECT_EQ(CastMenu("5zWz"), -1);
  EXPECT_EQ(SpellForQuickCastDigit(3), -1);
  // Index 1 is the wait after 5, where the menu asks for a letter.
  EXPECT_TRUE(Contains(screens_at_keys[1], "Enter the letter of the spell (Z = Abort):"));
}

TEST_F(SpellMenuTest, WithoutSpellsTheMenuOnlyCloses) {
  EXPECT_EQ(CastMenu("z"), -1);
  ASSERT_EQ(screens_at_keys.size(), 1u);
  EXPECT_TRUE(Contains(screens_at_keys[0], "[No spells learned]")) << screens_at_keys[0];
}

TEST_F(SpellMenuTest, TheSpellsTabCastsThroughTheCastCommand) {
  SetSpell(kSpellLight, 12);
  Game.Vitals.hitPoints = 12;
  Game.PowerPoints.powerPointBase = 500;
  Game.PowerPoints.powerPoints = 30;
  Type("a");
  const int cost = SpellPowerCost(kSpellLight);
  ShowCharacterInfoTabs(kSpellsInfoTab);
  EXPECT_TRUE(Contains(Messages(), "This area seems to get slightly brighter."));
  EXPECT_EQ(Game.PowerPoints.powerPoints, 30 - cost);
  ASSERT_FALSE(screens_at_keys.empty());
  EXPECT_TRUE(Contains(screens_at_keys[0], "[a] Cast spell")) << screens_at_keys[0];
  EXPECT_TRUE(Contains(screens_at_keys[0], "[PP: 30]")) << screens_at_keys[0];
  // A PC who cannot cast only looks.
  AddPCMuteness(5);
  Type("z");
  ShowCharacterInfoTabs(kSpellsInfoTab);
  // A castable spell is listed as "Aa - Light", which does not contain "A - Light", so this match
  // proves that the casting letter is gone.
  EXPECT_TRUE(Contains(screens_at_keys.back(), "A - Light")) << screens_at_keys.back();
  EXPECT_FALSE(Contains(screens_at_keys.back(), "Cast spell")) << screens_at_keys.back();
}

}  // namespace
}  // namespace varn
