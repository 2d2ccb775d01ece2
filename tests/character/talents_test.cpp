// Talents: who may take which, the once-only effects, the number a new
// character gets, the game's own choice, the talents of level gains and the
// line of the character log.
#include "character/talents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/skills.h"
#include "character/weapon_skills.h"
#include "data/skill_table.h"
#include "data/talent_table.h"
#include "core/text.h"
#include "records/game_log.h"
#include "state/game_option_words.h"
#include "tests/character/pc_fixture.h"

namespace varn::test {
namespace {

// Checks the talent rules against the global Game state of a freshly made character. The fixture
// leaves the choice of talents to the game, and tests that need the player's menu or no talents at
// all change that option after SetUp. Where a talent is a mere precondition the tests write
// Game.PCTalents directly, which skips its effects; where the effects matter they go through
// GivePCTalent, RemovePCTalent or ChooseTalents. TalentAvailability reuses the fixture for a table
// of prerequisites. TalentLevelGains adds a message hook and a snapshot of the talents, so that it
// can tell which one a level brought.
class Talents : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    Game.GameOptions[kGameOptionTalents] = kTalentsByTheGame;
    SetConfigValue("Hide_Info_Boxes", "true", true);
  }
  static void Give(std::initializer_list<int> talents) {
    for (int talent : talents) Game.PCTalents[talent] = 1;
  }

};

// ---- The table -------------------------------------------------------------------------------

TEST_F(Talents, MarkedTalentsAreExactlyTheLevelOneTalents) {
  int marked = 0;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    const TalentDefinition& row = TalentDefinitionTable[talent];
    // The mark and the table's level limit must agree in both directions: a marked talent without
    // the limit fails, and so does a limited one without the mark.
    EXPECT_EQ(IsLevelOneTalent(talent), row.needs.most_pc_level == 1) << row.name;
    marked += IsLevelOneTalent(talent) ? 1 : 0;
    // A prerequisite slot holds either kNoTalent or an index into the talent table; anything else
    // would name no talent.
    for (int needed : row.needs.talents) {
      EXPECT_TRUE(needed == kNoTalent || (needed >= 0 && needed < kTalentCount)) << row.name;
    }
  }
  // The loop would accept a talent whose mark and level limit were changed together, so the total
  // is pinned as well.
  EXPECT_EQ(marked, 19);
  for (const auto& preferences : TalentClassPreferenceTable) {
    for (int talent : preferences) EXPECT_TRUE(talent >= 0 && talent < kTalentCount);
  }
  // Indices on both sides of the valid range get placeholder text in place of a table row: -1 lies
  // below it and 100 above it.
  EXPECT_EQ(TalentName(-1), "(no talent)");
  EXPECT_EQ(TalentCategoryName(100), "(no category)");
  EXPECT_EQ(TalentDescription(100), "(no talent description)");
  EXPECT_EQ(TalentNameLowercase(kGoodShotTalent), "good shot");
}

// ---- Availability ----------------------------------------------------------------------------

struct AvailabilityCase {
  const char* name;
  int talent;
  // A plain function pointer, so the lambdas in the table must not capture. It runs on the
  // fixture's new character and states just what differs from it.
  void (*prepare)();
  bool available;
};

// The fixture base gives each case its own new character; the parameter interface supplies
// GetParam.
class TalentAvailability : public Talents,
                           public testing::WithParamInterface<AvailabilityCase> {};

TEST_P(TalentAvailability, FollowsThePrerequisites) {
  const AvailabilityCase& c = GetParam();
  c.prepare();
  EXPECT_EQ(IsTalentAvailable(c.talent, ""), c.available);
}

void LevelTwo() { Game.Vitals.level = 2; }
void Nothing() {}
// Sets everything the master talent needs except one more affinity. ThreeMeleeAffinities adds that
// one, so the two cases differ in a single talent and pin the threshold.
void TwoMeleeAffinities() {
  for (int talent : {kDefensiveFighterTalent, kStrongOfWillTalent, 0, 3}) Game.PCTalents[talent] = 1;
}
void ThreeMeleeAffinities() {
  TwoMeleeAffinities();
  Game.PCTalents[kAffinityWithSwordsTalent] = 1;
}
// Leaves the race as the fixture made it; SteelSkinnedDwarf differs in the race alone, which shows
// that the race decides.
void SteelSkinnedHuman() { Game.PCTalents[kSteelSkinTalent] = 1; }
void SteelSkinnedDwarf() {
  SteelSkinnedHuman();
  Game.Identity.race = kDwarf;
}
// Meets the book caster's needs apart from Literacy. LiterateBookCaster adds just that skill, at
// 10, and the answer turns from false to true.
void ReadyForBookCasting() {
  for (int talent : {kStrongAuraTalent, kCarefulTalent}) Game.PCTalents[talent] = 1;
  Game.Attributes.base[kDexterity] = 14;
}
void LiterateBookCaster() {
  ReadyForBookCasting();
  LearnPCSkill(kSkillLiteracy, 10);
}

// Several cases form pairs that differ in one fact, so a failure points at one prerequisite. The
// lambda at the end turns the name field into the test's name, so names must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Talents, TalentAvailability,
    testing::Values(
        AvailabilityCase{"StrongAtLevelOne", kStrongTalent, Nothing, true},
        AvailabilityCase{"StrongAtLevelTwo", kStrongTalent, LevelTwo, false},
        AvailabilityCase{"AlertAtLevelTwo", kAlertTalent, LevelTwo, false},
        AvailabilityCase{"AGoodShotWithoutPrerequisites", kGoodShotTalent, LevelTwo, true},
        AvailabilityCase{"MasterWithTwoAffinities", kMeleeWeaponMasterTalent, TwoMeleeAffinities,
                         false},
        AvailabilityCase{"MasterWithThreeAffinities", kMeleeWeaponMasterTalent,
                         ThreeMeleeAffinities, true},
        AvailabilityCase{"MithrilSkinOfAHuman", kMithrilSkinTalent, SteelSkinnedHuman, false},
        AvailabilityCase{"MithrilSkinOfADwarf", kMithrilSkinTalent, SteelSkinnedDwarf, true},
        AvailabilityCase{"BookCasterWithoutLiteracy", kGoodBookCasterTalent, ReadyForBookCasting,
                         false},
        AvailabilityCase{"BookCasterWithLiteracy", kGoodBookCasterTalent, LiterateBookCaster,
                         true},
        AvailabilityCase{"HardyOfAWeakling", kHardyTalent,
                         [] { Game.Attributes.base[kToughness] = 9; }, false},
        AvailabilityCase{"ATalentTheCharacterHas", kHardyTalent,
                         [] { Game.PCTalents[kHardyTalent] = 1; }, false}),
    [](const testing::TestParamInfo<AvailabilityCase>& param) { return param.param.name; });

TEST_F(Talents, ALevelTwoMenuNeverListsAMarkedTalent) {
  Game.Vitals.level = 2;
  const TalentMenuLayout layout = LayOutTalentMenu("", 80, 25);
  // An empty menu would let the loop below pass without checking anything.
  ASSERT_FALSE(layout.talents.empty());
  for (int talent : layout.talents) EXPECT_FALSE(IsLevelOneTalent(talent)) << TalentName(talent);
}

TEST_F(Talents, TheFilterMatchesNameOrDescriptionInAnyCase) {
  Game.Attributes.base[kDexterity] = 13;
  // The expected list is built without the menu's filter: all available talents whose lowercased
  // text contains "shot", in index order.
  std::vector<int> expected;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    // The bar between name and description keeps a match from running across the end of one into
    // the start of the other.
    const std::string text = LowercaseString(std::string(TalentName(talent)) + "|" +
                                             TalentDescription(talent));
    if (IsTalentAvailable(talent, "") && text.find("shot") != std::string::npos) {
      expected.push_back(talent);
    }
  }
  ASSERT_FALSE(expected.empty());
  for (const char* filter : {"shot", "SHOT", "sHoT"}) {
    std::vector<int> listed = LayOutTalentMenu(filter, 80, 25).talents;
    // The menu orders by category and name while the expected list is in index order, so the
    // listed talents are sorted before the comparison.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected) << filter;
  }
  EXPECT_TRUE(LayOutTalentMenu("no talent says this", 80, 25).talents.empty());
}

// ---- The menu's pages ------------------------------------------------------------------------

TEST_F(Talents, PagesFollowCategoryThenNameAndAlwaysEnd) {
  const TalentMenuLayout layout = LayOutTalentMenu("", 80, 25);
  // With fewer than two entries there would be no neighbouring pair to compare.
  ASSERT_GT(layout.talents.size(), 1u);
  for (size_t n = 1; n < layout.talents.size(); ++n) {
    EXPECT_TRUE(CompareTalents(layout.talents[n - 1], layout.talents[n]));
  }
  // A screen of 25 rows leaves 18 lines for entries, so 7 rows go to the rest of the menu.
  EXPECT_EQ(layout.lines_per_page, 18);
  ASSERT_GT(layout.page_firsts.size(), 1u);
  for (int used : layout.page_lines) EXPECT_LE(used, layout.lines_per_page);
  // A screen too small for any entry still gives every entry a page.
  const TalentMenuLayout tiny = LayOutTalentMenu("", 80, 8);
  // Equal counts mean one entry a page: the layout moves on even when an entry is taller than the
  // page, so paging cannot get stuck.
  EXPECT_EQ(tiny.page_firsts.size(), tiny.talents.size());
}

TEST_F(Talents, DescriptionsBreakAtTheLastBlankWithinTheColumn) {
  // "+2 to hit/damage" is exactly 16 characters and still fits; the blank after it is dropped. "in
  // melee with" takes 13, and " swords" would make it 20, so the last word moves to a third line.
  EXPECT_EQ(WrapTalentDescription("+2 to hit/damage in melee with swords", 16),
            (std::vector<std::string>{"+2 to hit/damage", "in melee with", "swords"}));
  EXPECT_EQ(WrapTalentDescription("short", 16), std::vector<std::string>{"short"});
  // Without a blank to break at, the word is cut at the width: 19 letters at width 8 give 8, 8 and
  // 3.
  EXPECT_EQ(WrapTalentDescription("unbreakablewordhere", 8),
            (std::vector<std::string>{"unbreaka", "blewordh", "ere"}));
}

// The menu of a character that chooses: a letter of the page takes its
// entry, other keys do nothing. (The filter is typed on the real screen:
// tests/e2e/talents_test.cpp.)
TEST_F(Talents, TheChoosingMenuTakesTheLetteredEntry) {
  Game.GameOptions[kGameOptionTalents] = kTalentsByThePlayer;
  // Laid out before the choice, because a talent the character has is no longer available and
  // later entries would move up.
  const TalentMenuLayout layout = LayOutTalentMenu("", 80, 25);
  // The first three keys must be passed over without using up the choice; 'b' is the second letter
  // and so stands for index 1.
  Type({'1', '\\', 'Z', 'b'});
  ChooseTalents(1, 0);
  EXPECT_TRUE(PCHasTalent(layout.talents[1])) << TalentName(layout.talents[1]);
  EXPECT_EQ(CountPCTalents(), 1);
}

TEST_F(Talents, TheViewingMenuClosesWithZ) {
  // In the viewing menu the letter 'a' takes nothing, unlike in the choosing menu; the count of
  // zero proves it.
  Type({'a', 'z'});
  ShowAvailableTalents();
  EXPECT_EQ(CountPCTalents(), 0);
}

// ---- Once-only effects -----------------------------------------------------------------------

TEST_F(Talents, HardyAddsPermanentHitPointsTwiceForAMistElf) {
  // The second race runs on the same character, so the bonus, the talent and the hit points are
  // put back first. A talent still held would make the second gift do nothing.
  for (const auto& [race, gain] : {std::pair{kHuman, 3}, std::pair{kMistElf, 6}}) {
    Game.Identity.race = race;
    Game.Vitals.hitPointBonus = 0;
    Game.PCTalents[kHardyTalent] = 0;
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
    const int maximum = GetPCMaxHitPoints();
    GivePCTalent(kHardyTalent);
    EXPECT_EQ(Game.Vitals.hitPointBonus, gain) << race;
    // The bonus passes through the divisor before it reaches the maximum: with a divisor of 1 the
    // full 3 or 6 arrives, with 2 a bonus of 3 would add 1, as integer division drops the rest.
    EXPECT_EQ(GetPCMaxHitPoints(), maximum + gain / Game.Vitals.hitPointDivisor) << race;
  }
}

TEST_F(Talents, SkilledRaisesEverySkillAboveZeroOnce) {
  LearnPCSkill(kSkillDodge, 10);
  // Entered at zero on purpose: the talent must skip it, while Dodge goes from 10 to 12.
  LearnPCSkill(kSkillClimbing, 0);
  GivePCTalent(kSkilledTalent);
  EXPECT_EQ(GetPCSkill(kSkillDodge), 12);
  EXPECT_EQ(GetPCSkill(kSkillClimbing), 0);
  // A second gift changes nothing.
  GivePCTalent(kSkilledTalent);
  EXPECT_EQ(GetPCSkill(kSkillDodge), 12);
}

TEST_F(Talents, AttributeTalentsRaiseValueAndPotential) {
  // The gift adds 2 to a strength of 10. The potential rises along with the value, and taking the
  // talent away brings the value back to 10.
  GivePCTalent(kStrongTalent);
  EXPECT_EQ(GetPCBaseAttribute(kStrength), 12);
  EXPECT_EQ(GetPCAttributePotential(kStrength), 12);
  RemovePCTalent(kStrongTalent);
  EXPECT_FALSE(PCHasTalent(kStrongTalent));
  EXPECT_EQ(GetPCBaseAttribute(kStrength), 10);
}

TEST_F(Talents, LongLivedStretchesTheLifeSpanAndGivesItBack) {
  Game.Misc.maximumAge = 100;
  GivePCTalent(kLongLivedTalent);
  EXPECT_EQ(Game.Misc.maximumAge, 130);
  // A repeated gift must not stretch the span again. Otherwise the removal below, which takes back
  // 30 once, would not return it to 100.
  GivePCTalent(kLongLivedTalent);
  EXPECT_EQ(Game.Misc.maximumAge, 130);
  RemovePCTalent(kLongLivedTalent);
  EXPECT_EQ(Game.Misc.maximumAge, 100);
}

TEST_F(Talents, AurasRaiseThePowerPointBase) {
  // Starting from 5, the result of 8 shows a gain of 3 points in the base.
  Game.PowerPoints.powerPointBase = 5;
  GivePCTalent(kPotentAuraTalent);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 8);
}

// ---- Creation --------------------------------------------------------------------------------

TEST_F(Talents, CreationCountAddsOneForEachOfFiveRules) {
  const int plain[kAttributeCount] = {10, 10, 10, 10, 10, 10, 10, 10, 11};  // sum 91 = 7 x 13
  // The sum is 92 = 7 x 13 + 1, no multiple of seven, so with this sign, race and class the row
  // gives the baseline of one talent.
  const int odd[kAttributeCount] = {10, 10, 10, 10, 10, 10, 10, 10, 12};
  EXPECT_EQ(CreationTalentCount(odd, kRavenSign, kHuman, kFighter), 1);
  EXPECT_EQ(CreationTalentCount(plain, kRavenSign, kHuman, kFighter), 2);
  // 98 = 7 x 14 is again a multiple of seven. With the value of 18, the sign, the race and the
  // class that makes five additions to the baseline: 1 + 5 = 6.
  const int gifted[kAttributeCount] = {10, 10, 10, 10, 10, 10, 10, 18, 10};  // sum 98
  EXPECT_EQ(CreationTalentCount(gifted, kFalconSign, kGnome, kBard), 6);
  // The sum of 92 adds nothing and no value exceeds 12, so the three extra talents come from sign,
  // race and class: 1 + 3 = 4.
  EXPECT_EQ(CreationTalentCount(odd, kCandleSign, kHurthling, kFarmer), 4);
}

TEST_F(Talents, TheGameTakesTheClassListInOrderAtLevelOne) {
  ChooseTalents(1, 0);
  EXPECT_TRUE(PCHasTalent(kStrongTalent));
  EXPECT_EQ(CountPCTalents(), 1);
  // Aggressive comes next for a Fighter.
  EXPECT_EQ(PickAutomaticTalent(), 17);
}

// ---- Level gains -----------------------------------------------------------------------------

// The level gain's notice goes to the message line while a game runs.
class TalentLevelGains : public Talents {
 protected:
  void SetUp() override {
    Talents::SetUp();
    WindowHooks hooks;
    hooks.game_running = [] { return true; };
    SetWindowHooks(hooks);
    // Newest compares with this copy, so whatever talents the new character starts with do not
    // count as gained.
    std::copy(std::begin(Game.PCTalents), std::end(Game.PCTalents), std::begin(known_));
  }
  void TearDown() override {
    // The hooks outlive the fixture object; left in place they would tell later tests that a game
    // is running.
    SetWindowHooks({});
    Talents::TearDown();
  }
  // The talent gained since the last call.
  int Newest() {
    // Compares with the snapshot and renews it in the same pass, so the next call sees just later
    // changes. Gives -1 when nothing changed and the highest index if several did; GainLevelsUpTo
    // checks that the count rose by one.
    int newest = -1;
    for (int talent = 0; talent < kTalentCount; ++talent) {
      if (Game.PCTalents[talent] != known_[talent]) newest = talent;
      known_[talent] = Game.PCTalents[talent];
    }
    return newest;
  }
  int known_[kTalentCount] = {};

  // Gains one level at a time from level 2 up to `last`; the level of each
  // talent gained.
  std::vector<int> GainLevelsUpTo(int last) {
    std::vector<int> talented;
    Game.Vitals.level = 1;
    Game.Vitals.hitPoints = 10;
    for (int level = 2; level <= last; ++level) {
      const int before = CountPCTalents();
      // Entry 0 of the table is the threshold of level 2, hence the offset of two. Setting the
      // experience to the exact threshold makes each update gain a single level.
      Game.Vitals.experience = Game.PCLevelThresholdTable[level - 2];
      // Cleared before each gain, so a notice found below belongs to this level and not to an
      // earlier one.
      ClearCapturedMessages();
      UpdatePCLevel();
      EXPECT_EQ(Game.Vitals.level, level);
      if (CountPCTalents() > before) {
        EXPECT_EQ(CountPCTalents(), before + 1) << level;
        talented.push_back(level);
        const std::string said = "You gain the talent '" + TalentName(Newest()) + "'.";
        EXPECT_NE(GetCapturedMessages().find(said), std::string::npos) << level;
      } else {
        EXPECT_EQ(GetCapturedMessages().find("You gain the talent"), std::string::npos) << level;
      }
    }
    return talented;
  }
};

TEST_F(TalentLevelGains, EveryThirdLevelBringsOneTalent) {
  std::vector<int> expected;
  // The levels 3, 6 and so on to 48, sixteen in all; the run to the highest level must bring no
  // others.
  for (int level = 3; level <= 48; level += 3) expected.push_back(level);
  EXPECT_EQ(GainLevelsUpTo(kMaxPCLevel), expected);
}

TEST_F(TalentLevelGains, NoTalentsWhenTheyAreSwitchedOff) {
  // Set after SetUp, which chose otherwise. Nine levels cover three at which a talent would be
  // due: 3, 6 and 9.
  Game.GameOptions[kGameOptionTalents] = kTalentsOff;
  EXPECT_TRUE(GainLevelsUpTo(9).empty());
  EXPECT_EQ(CountPCTalents(), 0);
}

// ---- The character log -----------------------------------------------------------------------

TEST_F(Talents, TheLogNamesTheTalentsWithThePronoun) {
  struct LogCase {
    int gender;
    std::vector<int> talents;
    const char* line;
  };
  // The three rows cover the pronouns for genders 0, 1 and 2 together with the wordings for no
  // talent, one talent and a list with a comma.
  const LogCase cases[] = {
      {0, {}, "He was untalented."},
      {1, {kAlertTalent}, "She had the following talent: Alert."},
      {2, {kAlertTalent, kStrongTalent}, "It had the following talents: Alert, Strong."},
  };
  InitGameLog();
  for (const LogCase& c : cases) {
    // Emptied for each case, so the line at index 0 is the one just written.
    ClearGameLog(1);
    std::fill(std::begin(Game.PCTalents), std::end(Game.PCTalents), 0);
    Game.Identity.gender = c.gender;
    for (int talent : c.talents) Game.PCTalents[talent] = 1;
    WriteTalentLogText();
    // Stops the test before the index below could read from an empty log.
    ASSERT_EQ(GameLogLines().size(), 1u) << c.line;
    EXPECT_EQ(GameLogLines()[0], c.line);
  }
  FreeGameLog();
}

}  // namespace
}  // namespace varn::test
