// Class powers on the headless console: each profession's page and the
// letters it offers, the class powers tab opened as the command, the box
// of a new power and the Bard's, the Healer's and the Duelist's rewards.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/class_powers.h"
#include "character/info_tabs.h"
#include "character/weapon_skills.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "magic/spells.h"
#include "state/skill_ids.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Overlapping hits count as well, because the search resumes one character after the last hit:
// "aa" is found twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The keys still to be typed. Tests fill it before they call the game, PowerKey takes from the
// front, and TearDown fails the test if anything is left.
std::deque<int> power_keys;
// One screen for each key asked for, so its size tells how often the game waited for the player,
// including a request that found no key left.
std::vector<std::string> screens_at_keys;

// The screen is stored before the key is handed over, so screens_at_keys[n] is what the player saw
// when key n was awaited. Once the script runs out the test fails, and the 'z' leaves the view by
// its exit key instead of letting the loop wait for ever.
int PowerKey() {
  screens_at_keys.push_back(test::HeadlessScreenText());
  if (power_keys.empty()) {
    ADD_FAILURE() << "the screen asked for more keys than the test typed";
    return 'z';
  }
  const int key = power_keys.front();
  power_keys.pop_front();
  return key;
}

class ClassPowers : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    // The old windows go before the new screen opens and are made again after it, so that they
    // belong to the 25 by 80 screen which the tests read.
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    // The first function delivers a key, the second tells whether one is waiting, and the third
    // does nothing.
    SetKeySource({PowerKey, [] { return !power_keys.empty(); }, [] {}});
    power_keys.clear();
    screens_at_keys.clear();
    // Spell knowledge and weapon skills start anew here, because the reward tests expect zero
    // before a reward and exact values after it.
    InitializeSpellSystem();
    InitWeaponSkills();
    Game.Vitals.hitPoints = 12;  // the view runs while the PC lives
  }

  void TearDown() override {
    // A leftover key means the game waited less often than the test assumed, for instance because
    // a box was not shown. Being an EXPECT, it lets the clean-up below run all the same.
    EXPECT_TRUE(power_keys.empty()) << "keys left unread";
    CloseScreen();
    // Rewards raise tables that outlive the fixture, so they are set up once more for whichever
    // test comes next.
    InitializeSpellSystem();
    InitWeaponSkills();
    NewCharacter::TearDown();
  }

  // Writes class and level straight into the game state. No level gain runs, so a test sees just
  // the reward or announcement it calls itself.
  static void Be(int profession, int level) {
    Game.Identity.classIndex = profession;
    Game.Vitals.level = level;
  }

  // The page as the screen shows it, its lines run together, and the
  // letters it offers.
  static std::string Page(std::string* letters) {
    // Without clearing, words of the page before could satisfy or spoil the next case. The
    // run-together text lets an expected phrase match even where the screen wraps it.
    ClearScreen();
    MoveCursor(0, 0);
    DescribeClassPowers(letters);
    return Squeezed(test::HeadlessScreenText());
  }

  // Replaces the key script and forgets earlier screens, so indices into screens_at_keys start at
  // 0 for each command. With an empty string, any request for a key fails the test.
  static void OpenAsCommand(const std::string& keys) {
    power_keys.assign(keys.begin(), keys.end());
    screens_at_keys.clear();
    ShowCharacterInfoTabs(kClassPowersInfoTab);
  }
};

TEST_F(ClassPowers, EachPageShowsTheLinesOfItsLevelAndOffersTheirLetters) {
  struct Case {
    const char* what;
    int profession;
    int level;
    // The rows below fill these fields by position, so a new field belongs at the end. A row that
    // stops early takes the defaults; without letters it claims that the page offers none.
    int race = kHuman;
    int alignment = 0;
    int power_points = 0;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    const char* letters = "";
  };
  // Several rows stand on either side of a condition. With 120 power points the Elementalist is
  // offered U and S, with 119 just S, although the storm is described both times. The Necromancer
  // gets G and W with alignment -2000 but not with 0. The letters are compared as a whole string,
  // so their order counts too.
  const Case cases[] = {
      {"a Fighter below the first power level", kFighter, 5, kHuman, 0, 0,
       {"You do not possess any special class powers at your current level."},
       {"armor knowledge"}},
      {"a Fighter at the top", kFighter, 50, kHuman, 0, 0,
       {"You can use a bash attack to greatly damage opponents (cost: 1500 energy points).",
        "You can use a mighty all-round attack"},
       {},
       "BA"},
      {"a Paladin whose god does not favour him enough", kPaladin, 32, kHuman, 2000, 0,
       {"You currently are not in sufficient standing with your deity to invoke or use any "
        "special powers."},
       {"cure disease", "turn undead", "healing touch"}},
      {"a Priest likewise", kPriest, 50, kHuman, 0, 0,
       {"You currently are not in sufficient standing with your deity"},
       {"turn undead", "destroy"}},
      {"a neutral Mist Elf Necromancer", kNecromancer, 50, kMistElf, 0, 0,
       {"You are able to command your unliving thralls.", "You are able turn undead.",
        "The creation of unliving thralls up to clay golems costs but one-half",
        "(90% base resistance)"},
       {"ghuls", "wraiths", "undead slaves"},
       "CT"},
      {"a chaotic Mist Elf Necromancer raises the dead", kNecromancer, 32, kMistElf, -2000, 0,
       {"You are able to command your undead slaves.",
        "You are able to raise all corpses in sight as ghuls (cost: 10pp per corpse).",
        "as wraiths (cost: 20pp per corpse)."},
       {"thralls"},
       "CTGW"},
      {"a Monk of level 12", kMonk, 12, kHuman, 0, 0,
       {"You are able to use a circular kick (doing so costs 2500 energy points).",
        "A normal move costs you but 800 energy points."},
       {"hostile opponents"},
       "C"},
      {"a Monk of level 32", kMonk, 32, kHuman, 0, 0,
       {"killing hits against humanoids of up to medium size."}, {}, "C"},
      {"a Mindcrafter of level 1", kMindcrafter, 1, kHuman, 0, 0,
       {"You are able to use mindcraft."}, {"confusion", "enemies"}, "M"},
      {"a Mindcrafter of level 40", kMindcrafter, 40, kHuman, 0, 0,
       {"You receive a bonus of 3d5+1d6 power points per level.",
        "sense the number of your enemies in your vicinity (cost: 16pp)."},
       {"a bonus of 1d6"},
       "ME"},
      {"an Elementalist with power for the storm", kElementalist, 40, kHuman, 0, 120,
       {"You can unleash an elemental storm (cost: 120 power points).",
        "You can summon an elemental as your companion (cost: 2 mana points)."},
       {},
       "US"},
      {"an Elementalist without", kElementalist, 40, kHuman, 0, 119,
       {"You can unleash an elemental storm"}, {}, "S"},
      {"a Wizard of too little Mana to uncurse", kWizard, 40, kHuman, 0, 0,
       {"All spell costs are reduced by", "You are able to recharge wands."},
       {"uncurse"},
       "R"},
      {"a Merchant of level 40", kMerchant, 40, kHuman, 0, 0,
       {"you need to pay but 40% of the price reserved for mundane customers.",
        "your carrying capacity is doubled.",
        "You can try to calm monsters by giving items to them."},
       {"create new items"},
       "C"},
      {"a Chaos Knight who is not chaotic", kChaosKnight, 50, kHuman, 0, 0,
       {"You have lost all your chaos powers!"}, {"corruption"}},
      {"a chaotic Chaos Knight", kChaosKnight, 32, kHuman, -2000, 0,
       {"You gain a speed bonus of +1d32 (newly determined each turn).",
        "You gain a bonus of +1d2 to strength, dexterity and toughness",
        "Corruption is less effective the more corrupted you become."},
       {}},
      {"a Farmer of level 25", kFarmer, 25, kHuman, 0, 0,
       {"You are able to turn corpses into iron rations."}, {}, "T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Be(c.profession, c.level);
    Game.Identity.race = c.race;
    Game.Misc.alignment = c.alignment;
    // The same low Mana is set for all rows; the Wizard's row relies on it, since it expects no
    // line about uncursing.
    Game.Attributes.base[kMana] = 1;
    Game.PowerPoints.powerPoints = c.power_points;
    // The placeholder makes a page that never writes its letters fail, even where the expected
    // string is empty.
    std::string letters = "?";
    const std::string page = Page(&letters);
    for (const char* text : c.shown) EXPECT_TRUE(Contains(page, text)) << text << "\n" << page;
    for (const char* text : c.hidden) EXPECT_FALSE(Contains(page, text)) << text << "\n" << page;
    EXPECT_EQ(letters, c.letters);
  }
}

TEST_F(ClassPowers, AProfessionOrALetterTheGameDoesNotKnowStopsIt) {
  const struct {
    int profession;
    char letter;
    const char* message;
  } cases[] = {
      {kFighter, 'Q', "Unknown fighter power invoked ('Q')."},
      {kAssassin, 'R', "Unknown assassin power ('R')."},
      {kNecromancer, 'X', "Unknown necromancer power invoked ('X')."},
      {kDuelist, 'A', "Class 21 is not yet supported with class powers."},
  };
  // EXPECT_EXIT runs the statement in a child process, which starts with the class and level set
  // here, so the exit does not end the test program. The message is matched as literal text,
  // because its brackets and dots would mean something else in a pattern.
  for (const auto& c : cases) {
    Be(c.profession, 50);
    EXPECT_EXIT((QuietFailure(), InvokeClassPower(c.letter)), testing::ExitedWithCode(1),
                LiteralPattern(c.message));
  }
  // The count is the first number past the last profession: the Duelist is 21, so this is class
  // 22.
  Be(kPCClassCount, 1);
  std::string letters;
  EXPECT_EXIT((QuietFailure(), DescribeClassPowers(&letters)), testing::ExitedWithCode(1),
              LiteralPattern("Class 22 is not yet supported with class powers."));
}

TEST_F(ClassPowers, TheCommandWithoutPowersSaysSoAndTakesNoTime) {
  // Level 5 lies below the Fighter's first power, as in the first row of the page test. The view
  // must not open at all, hence no key and no stored screen.
  Be(kFighter, 5);
  OpenAsCommand("");
  EXPECT_TRUE(screens_at_keys.empty());
  EXPECT_TRUE(Contains(GetCapturedMessages(), "You are not yet able to invoke any special abilities."))
      << GetCapturedMessages();
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_FALSE(IsInfoTabViewOpen());
}

TEST_F(ClassPowers, TheTabOffersTheLettersAndALetterInvokesItsPower) {
  Be(kMonk, 6);
  // The page offers a capital C, and the small letter must invoke the power as well. One key is
  // enough, since the view closes by itself once a power is chosen.
  OpenAsCommand("c");
  ASSERT_EQ(screens_at_keys.size(), 1u);
  const std::string& screen = screens_at_keys[0];
  EXPECT_TRUE(Contains(screen, " Class Powers ")) << screen;
  EXPECT_TRUE(Contains(screen, "[C] Select special power - [<>] Change menu - [Zz ] Exit"))
      << screen;
  // The circular kick runs and takes the turn, with no one to kick.
  EXPECT_FALSE(Contains(GetCapturedMessages(), "Not available")) << GetCapturedMessages();
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_FALSE(IsInfoTabViewOpen());

  // A page without letters only changes tabs or closes.
  Be(kBard, 6);
  // The first screen is the Bard's page, taken before '>' is read; the second is the neighbouring
  // tab, taken before 'z' closes the view.
  OpenAsCommand(">z");
  ASSERT_EQ(screens_at_keys.size(), 2u);
  EXPECT_TRUE(Contains(screens_at_keys[0], "[<>] Change menu - [Zz ] Exit")) << screens_at_keys[0];
  EXPECT_FALSE(Contains(screens_at_keys[0], "Select special power"));
  EXPECT_TRUE(Contains(screens_at_keys[1], "Quick-mark skill")) << screens_at_keys[1];
  // The kick above left this at 1, so the command itself has to set it back to 0.
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(ClassPowers, APowerLevelShowsTheNewPowerInABox) {
  // Level 5 brings the Monk nothing new: no key is scripted, so a box waiting for one would fail
  // here. Level 6 brings the circular kick, and the space dismisses its box.
  Be(kMonk, 5);
  AnnounceClassPowerGain();
  EXPECT_TRUE(screens_at_keys.empty());
  Be(kMonk, 6);
  power_keys = {' '};
  AnnounceClassPowerGain();
  ASSERT_EQ(screens_at_keys.size(), 1u);
  const std::string words = BoxWords(screens_at_keys[0]);
  EXPECT_TRUE(Contains(words, "You gain a new power!")) << words;
  EXPECT_TRUE(Contains(words, "You are now able to use circular kicks.")) << words;
}

TEST_F(ClassPowers, ADuelistReachingFortyGainsSixRanksInTheFirstSixWeaponSkills) {
  Be(kDuelist, 40);
  power_keys = {' '};
  // The announcement does more than show text: the same call also hands out the Duelist's ranks.
  // The loop checks the remaining weapon skills too, which must stay at 0.
  AnnounceClassPowerGain();
  for (int skill = 0; skill < kWeaponSkillCount; ++skill) {
    EXPECT_EQ(GetWeaponSkillLevel(skill), skill >= kDaggersAndKnivesSkill && skill <= kWhipsSkill ? 6 : 0) << skill;
  }
}

TEST_F(ClassPowers, ABardAtTheTopGainsSixInEveryAttributeBelowNinetyNine) {
  Be(kBard, 50);
  // Toughness is already at the limit and must stay there. Dexterity at 98 has room for one point
  // of the six and must stop at 99.
  Game.Attributes.base[kToughness] = 99;
  Game.Attributes.potential[kToughness] = 99;
  Game.Attributes.base[kDexterity] = 98;
  Game.Attributes.potential[kDexterity] = 98;
  ApplyBardLevelReward();
  for (int a = 0; a < kAttributeCount; ++a) {
    const int expected = a == kToughness ? 99 : a == kDexterity ? 99 : 16;
    EXPECT_EQ(GetPCBaseAttribute(a), expected) << a;
  }
  // Every attribute that rises reports it with one exclamation mark. Toughness stays silent, while
  // Dexterity counts although it gains a single point, so the total is one less than the number of
  // attributes.
  EXPECT_EQ(CountOf(GetCapturedMessages(), "!"), kAttributeCount - 1) << GetCapturedMessages();
  EXPECT_TRUE(Contains(GetCapturedMessages(), "Your muscles feel stronger!"));
}

TEST_F(ClassPowers, ABardLearnsWeaponsSpellsAndSkillsOnTheirLevels) {
  const struct {
    int level;
    const char* message;
    int count;
  } cases[] = {{12, "weapon category.", 6}, {18, " spell.", 4}, {25, " skill.", 6}, {13, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Messages are cleared for each level, but ranks and spells pile up over the loop and are
    // summed after it. Level 13 is the counterexample that brings nothing.
    ClearCapturedMessages();
    Be(kBard, c.level);
    ApplyBardLevelReward();
    if (c.count == 0) {
      EXPECT_EQ(GetCapturedMessages(), "");
    } else {
      EXPECT_EQ(CountOf(GetCapturedMessages(), c.message), c.count) << GetCapturedMessages();
    }
  }
  int ranks = 0;
  for (int skill = 0; skill < kWeaponSkillCount; ++skill) ranks += GetWeaponSkillLevel(skill);
  // The ranks are drawn at random, so bounds are checked: six gains of one to three ranks each
  // give 6 to 18.
  EXPECT_GE(ranks, 6);
  EXPECT_LE(ranks, 18);
  int known = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) known += SpellKnowledge(spell) > 0 ? 1 : 0;
  // The four gains may fall on the same spell, so between one and four different spells end up
  // known.
  EXPECT_GE(known, 1);
  EXPECT_LE(known, 4);
}

TEST_F(ClassPowers, AHealerGainsHealingKnowledgeFromLevelTwentyFive) {
  const int minor[] = {kSpellCureLightWounds, kSpellCalmMonster, kSpellSlowPoison,
                       kSpellCureDisease};
  const int major[] = {kSpellCureSeriousWounds, kSpellNeutralizePoison};
  Be(kHealer, 24);
  ApplyHealerLevelReward();
  for (int spell : minor) EXPECT_EQ(SpellKnowledge(spell), 0);
  Be(kHealer, 25);
  ApplyHealerLevelReward();
  for (int spell : minor) EXPECT_EQ(SpellKnowledge(spell), 100);
  for (int spell : major) EXPECT_EQ(SpellKnowledge(spell), 0);
  // The rewards add up on the same character: the minor spells go from 100 to 450, and the major
  // ones, still 0 after level 25, reach 300.
  Be(kHealer, 50);
  ApplyHealerLevelReward();
  for (int spell : minor) EXPECT_EQ(SpellKnowledge(spell), 450);
  for (int spell : major) EXPECT_EQ(SpellKnowledge(spell), 300);
  EXPECT_EQ(GetPCBaseAttribute(kToughness), 18);
}

}  // namespace
}  // namespace varn::test
