// The monster memory: the PC's chance to learn from what it sees, what the
// recorders keep, the sentences of a kind's recall page, the PC's own page
// and the pages of beings of legend, and the AMMY chunk.
#include "monsters/monster_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/skills.h"
#include "commands/look_mode.h"
#include "core/byte_stream.h"
#include "core/text.h"
#include "core/terminal.h"
#include "core/version.h"
#include "data/breath_table.h"
#include "data/monster_kinds.h"
#include "data/named_being_table.h"
#include "data/skill_table.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/pc_defence.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "tests/commands/command_fixture.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Feeds observations into MonsterMemoryTable, one record per kind, and reads them back as page
// text, as drawn screens and as saved bytes. Most tests go through the recorders with a PC keen
// enough to learn from each observation, while some write the record directly to get states that
// are hard to reach by play. The table is global, so a test clears or refills it before relying on
// its contents. Screens are captured when a key is read, which ties a page to the key that closes
// it. The chunk tests need no PC or screen and compare whole saves.
constexpr uint32_t kBreathBit = 0x100;
constexpr uint32_t kThiefBit = 0x10000;

// The screens as they stood whenever the game read a key.
std::vector<std::string> screens_at_keys;

// Stores the screen before the key is handed over, so entry n shows what stood there when key n
// was asked for.
int KeyWithScreen() {
  std::string screen;
  // Rows are joined from the top with a line end after each, so a position within the first row is
  // also its column.
  for (int y = 0; y < kMinScreenHeight; ++y) screen += HeadlessScreenRow(y) + "\n";
  screens_at_keys.push_back(screen);
  return NextScriptedKey();
}

class MemoryTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // The screen has to be open before the first key is read, since KeyWithScreen copies its rows.
    OpenHeadlessScreen(kMinScreenHeight, kMinScreenWidth);
    KeyRecorderHooks replay;
    // Claiming a replay makes the game take its keys from replay_key, which is how the scripted
    // keys pass through KeyWithScreen.
    replay.is_replaying = [] { return true; };
    replay.replay_key = KeyWithScreen;
    SetKeyRecorderHooks(replay);
    // The list outlives a single test, so screens left by the one before must go, or the indices
    // would be off.
    screens_at_keys.clear();
    InitMonsterMemory();
  }

  void TearDown() override {
    CloseScreen();
    CommandTest::TearDown();
  }

  static Monster* Place(int kind, int x, int y) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    UpdateView();
    return monster;
  }

  // Le 10 and Pe 12 at level 4: the chance is 64.
  static void MakeSixtyFourPC() {
    SetPCAttribute(kLearning, 10);
    SetPCAttribute(kPerception, 12);
    Game.Vitals.level = 4;
  }

  // A PC that learns from every observation.
  static void MakeKeenPC() {
    // Starts from the chance of 64; class, gender and the skill together add 40 and bring it to
    // 104, which leaves nothing to luck.
    MakeSixtyFourPC();
    Game.Identity.classIndex = kHealer;
    Game.Identity.gender = kFemale;
    LearnPCSkill(kSkillFindWeakness, 30);
  }

  // Passes no monster, so the page must be built from the kind's memory alone.
  static std::string Page(int type) { return MonsterMemoryPageText(nullptr, type); }
};

TEST_F(MemoryTest, TheLearningChanceGrowsWithPerceptionLearningLevelAndFindWeakness) {
  Monster* goblin = Place(kGoblin, 22, 5);
  MakeSixtyFourPC();
  EXPECT_EQ(MonsterLearningChance(goblin), 64);
  Game.Identity.race = kTroll;
  // The troll loses 30 points against a goblin: 64 becomes 34.
  EXPECT_EQ(MonsterLearningChance(goblin), 34);
  Game.Identity.race = kHuman;
  MakeKeenPC();
  ASSERT_EQ(GetPCSkill(kSkillFindWeakness), 30);
  EXPECT_EQ(MonsterLearningChance(goblin), 104);
  // A chance of 104 is above 100, so a single failure in 200 tries is an error and not bad luck.
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(LearnsAboutMonster(goblin));
}

TEST_F(MemoryTest, ATrollLosesOnlyAgainstKindsOfMediumSizeOrLess) {
  MakeSixtyFourPC();
  Game.Identity.race = kTroll;
  int large = -1;
  // Takes the first kind above medium size that is not unique; -1 remains if there is none, and
  // the assertion after the loop stops the test before it is used.
  for (int type = 0; type < kMonsterKindCount && large < 0; ++type) {
    if (GetMonsterTypeSize(type) > kMonsterSizeMedium && !IsUniqueMonsterType(type)) large = type;
  }
  ASSERT_GE(large, 0);
  Monster* big = Place(large, 22, 5);
  ASSERT_NE(big, nullptr);
  // The full 64, where the same troll has 34 against a goblin.
  EXPECT_EQ(MonsterLearningChance(big), 64);
}

TEST_F(MemoryTest, ABossMarksItsKindMetButTeachesNothing) {
  // With a PC that learns from each observation, an empty memory below must come from the boss
  // rule and not from a failed roll.
  MakeKeenPC();
  Monster* boss = Place(kGoblin, 22, 5);
  boss->boss_index = 0;
  RecordMonsterDV(boss, 7);
  RecordMonsterHP(boss, 30);
  RecordMonsterAbility(boss, kThiefBit);
  RecordMonsterKillExperience(boss, 40);
  // The four recorders must leave even the known mark alone; the sighting that follows is what
  // sets it.
  EXPECT_FALSE(IsMonsterKindKnown(kGoblin));
  RecordMonsterSeen(boss);
  EXPECT_TRUE(IsMonsterKindKnown(kGoblin));
  const MonsterMemory& m = MonsterMemoryTable[kGoblin];
  EXPECT_EQ(m.dvCount, 0);
  EXPECT_EQ(m.hpCount, 0);
  EXPECT_EQ(m.abilitiesSeen, 0u);
  EXPECT_EQ(m.experienceCount, 0);
  // The sighting keeps gender and serial although it teaches no values, since the page's
  // description is built from these two.
  EXPECT_EQ(m.gender, boss->gender);
  EXPECT_EQ(m.serial, boss->serial);
}

TEST_F(MemoryTest, ForgettingADefenseRemovesOnlyItsBits) {
  MakeKeenPC();
  Monster* goblin = Place(kGoblin, 22, 5);
  RecordMonsterDefense(goblin, 0x400 | 0x800);
  // Two bits go in and one comes out, which catches both a record wiped as a whole and one left
  // unchanged.
  ForgetMonsterDefense(goblin, 0x400);
  EXPECT_EQ(MonsterMemoryTable[kGoblin].defensesSeen, 0x800u);
}

TEST_F(MemoryTest, ValueSentencesTellTheRangeOrTheAverage) {
  struct Case {
    std::vector<int> dvs;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
  };
  // Averages are rounded down: 5, 5, 9 sum to 19 and give 6, and 7, 8 sum to 15 and give 7. An
  // average strictly between minimum and maximum is told as a range. Where it equals the minimum,
  // as for 7 and 8, the average and the maximum are told instead, and three equal values leave the
  // average alone.
  const Case cases[] = {
      {{5, 7, 9}, {"Goblins have a DV of 5-9 (7 on average)."}, {"average DV", "minimum DV"}},
      {{5, 5, 9}, {"Goblins have a DV of 5-9 (6 on average)."}, {"average DV"}},
      {{7, 8},
       {"Goblins have an average DV of 7. The maximum DV encountered was 8."},
       {"minimum DV", "DV of 7-"}},
      {{6, 6, 6}, {"Goblins have an average DV of 6.\n"}, {"maximum DV", "minimum DV"}},
  };
  MakeKeenPC();
  Monster* goblin = Place(kGoblin, 22, 5);
  for (const Case& c : cases) {
    // Wipes the values of the case before, which would otherwise enter the sums.
    InitMonsterMemory();
    for (int dv : c.dvs) RecordMonsterDV(goblin, dv);
    const std::string page = Page(kGoblin);
    for (const std::string& text : c.said) EXPECT_TRUE(Contains(page, text)) << page;
    for (const std::string& text : c.unsaid) EXPECT_FALSE(Contains(page, text)) << page;
  }

  InitMonsterMemory();
  RecordMonsterDV(goblin, 7);
  RecordMonsterPV(goblin, 2);
  RecordMonsterHP(goblin, 1);
  RecordMonsterAttacks(goblin, 1);
  RecordMonsterAttacks(goblin, 1);
  // Attacks of 1, 1 and 3 sum to 5 and average 1 after rounding down, so the page speaks of 1 time
  // and adds the maximum of 3.
  RecordMonsterAttacks(goblin, 3);
  RecordMonsterDamage(goblin, 4);
  RecordMonsterSpeed(goblin, 100);
  // The first sentence names the kind and the later ones say "They". Values of 1 also check the
  // singular in "1 hit point" and "1 time".
  EXPECT_TRUE(Contains(Page(kGoblin),
                  "Goblins have an average DV of 7. They have a PV of 2. They have 1 hit point "
                  "on average. Usually they attack 1 time. You noticed a maximum of 3 attacks. An "
                  "average hit causes 4 points of damage. They have an average speed of 100."))
      << Page(kGoblin);
  // With attacks as the sole observation their sentence comes first, so it has to name the kind
  // itself, in lower case within the sentence.
  InitMonsterMemory();
  RecordMonsterAttacks(goblin, 2);
  EXPECT_TRUE(Contains(Page(kGoblin), "Usually goblins attack 2 times.")) << Page(kGoblin);
}

TEST_F(MemoryTest, NegativeValuesCountAsZeroAndNeverAsAMaximum) {
  MakeKeenPC();
  Monster* goblin = Place(kGoblin, 22, 5);
  // Counts as an observation of 0: with the 4 that follows the sum is 4 over two observations,
  // which gives the average of 2 on the page.
  RecordMonsterPV(goblin, -3);
  RecordMonsterPV(goblin, 4);
  const MonsterMemory& m = MonsterMemoryTable[kGoblin];
  EXPECT_EQ(m.pvMinimum, 0);
  EXPECT_EQ(m.pvMaximum, 4);
  EXPECT_EQ(m.pvSum, 4);
  EXPECT_TRUE(Contains(Page(kGoblin), "Goblins have a PV of 0-4 (2 on average)."))
      << Page(kGoblin);
}

TEST_F(MemoryTest, AKindOnlyMetShowsItsDescriptionAndNothingElse) {
  Monster* goblin = Place(kGoblin, 22, 5);
  RecordMonsterSeen(goblin);
  // Compares the whole page, so the empty sections may leave their line ends and nothing more.
  // Gender and serial come from the sighting, hence the goblin's own values.
  EXPECT_EQ(Page(kGoblin),
            FormatMonsterDescription(nullptr, kGoblin, goblin->gender, goblin->serial) + "\n\n\n\n");
}

TEST_F(MemoryTest, AUniqueFemaleBeingSpeaksOfHerself) {
  int unique = -1;
  for (int type = 0; type < kMonsterKindCount && unique < 0; ++type) {
    if (IsUniqueMonsterType(type) && type != kShopkeeper && type != kVileSpirit) unique = type;
  }
  ASSERT_GE(unique, 0);
  // Written directly, since no roll or living monster is needed to test the wording. Minimum,
  // maximum and sum agree with a count of 1, as after one observation.
  MonsterMemory& m = MonsterMemoryTable[unique];
  m.known = 1;
  m.gender = kFemale;
  m.dvMinimum = m.dvMaximum = 12;
  m.dvSum = 12;
  m.dvCount = 1;
  m.pvMinimum = m.pvMaximum = 3;
  m.pvSum = 3;
  m.pvCount = 1;
  m.abilitiesSeen = 0x800 | 0x8;
  m.defensesSeen = 0x80000 | 0x400000;
  // A unique being is named with "The" and a singular verb, and the later sentences take their
  // pronoun from the recorded gender.
  const std::string name = GetMonsterTypeName(unique);
  const std::string page = Page(unique);
  EXPECT_TRUE(Contains(page, "The " + name + " has an average DV of 12. She has a PV of 3.")) << page;
  EXPECT_TRUE(Contains(page, "She dies when hitting an enemy. Her song is a deadly wail.")) << page;
  EXPECT_TRUE(Contains(page, "She is a karmic being. She is able to drain mana in her surroundings."))
      << page;
  // No kill was counted, so the closing section must be missing.
  EXPECT_FALSE(Contains(page, "So far you have killed")) << page;
  // A gender from a file that no monster has speaks of "It".
  m.gender = 7;
  EXPECT_TRUE(Contains(Page(unique), "It has a PV of 3.")) << Page(unique);
}

TEST_F(MemoryTest, KillsAndExperienceCloseThePage) {
  MakeKeenPC();
  Monster* goblin = Place(kGoblin, 22, 5);
  RecordMonsterSeen(goblin);
  CountMonsterTypeKill(kGoblin);
  EXPECT_TRUE(Contains(Page(kGoblin), "\nSo far you have killed but one goblin.")) << Page(kGoblin);
  // Four more make five, which moves the sentence from "but one goblin" to a number with the
  // plural.
  for (int i = 0; i < 4; ++i) CountMonsterTypeKill(kGoblin);
  RecordMonsterKillExperience(goblin, 6);
  // 6 and 9 average 7.5, told as 7.
  RecordMonsterKillExperience(goblin, 9);
  EXPECT_TRUE(Contains(Page(kGoblin),
                  "So far you have killed 5 goblins. One kill on average seems to be worth 7 "
                  "experience points.\n"))
      << Page(kGoblin);
  // Clears the kills as well; the experience sentence must appear without them, and with the
  // singular for 1.
  InitMonsterMemory();
  RecordMonsterKillExperience(goblin, 1);
  EXPECT_TRUE(Contains(Page(kGoblin), "seems to be worth 1 experience point.\n")) << Page(kGoblin);
}

TEST_F(MemoryTest, AbilitySentencesFollowWhatWasSeen) {
  MakeKeenPC();
  Monster* goblin = Place(kGoblin, 22, 5);
  RecordMonsterAbility(goblin, kThiefBit | 0x800000);
  EXPECT_TRUE(Contains(Page(kGoblin), "They are damned thieves. They use missile weapons.")) << Page(kGoblin);
  // The memory stays the same and only the PC's class changes, so the wording is chosen when the
  // page is made and not when the ability is recorded.
  Game.Identity.classIndex = kThief;
  EXPECT_TRUE(Contains(Page(kGoblin), "They are thieves.")) << Page(kGoblin);
  EXPECT_FALSE(Contains(Page(kGoblin), "damned")) << Page(kGoblin);

  // Without a value sentence the corrupting touch names the kind.
  InitMonsterMemory();
  RecordMonsterAbility(goblin, 0x1 | 0x8000);
  EXPECT_TRUE(Contains(Page(kGoblin), "\nGoblins have a corrupting touch. They are able to teleport."))
      << Page(kGoblin);
}

TEST_F(MemoryTest, TheBreathSentenceNamesTheBreathOrCallsItVarious) {
  // Looks for the first breather with a named breath that is not unique, because the expected
  // sentence uses the plural "They". The pointer refers to the table itself and stays valid after
  // the loop.
  const BreathKindRow* named = nullptr;
  for (const BreathKindRow& row : BreathKindTable) {
    if (!row.name.empty() && !IsUniqueMonsterType(row.kind)) {
      named = &row;
      break;
    }
  }
  ASSERT_NE(named, nullptr);
  // Both kinds get the same single ability bit, so the difference between their sentences comes
  // from the breath's name alone.
  for (int type : {named->kind, kKarmicDragon}) {
    MonsterMemory& m = MonsterMemoryTable[type];
    m.known = 1;
    m.abilitiesSeen = kBreathBit;
  }
  EXPECT_TRUE(Contains(Page(named->kind), "They are able to breathe " + std::string(named->name) + "."))
      << Page(named->kind);
  // A karmic breather's breath has no one name; its page must not ask for it.
  EXPECT_TRUE(Contains(Page(kKarmicDragon), "They are able to breathe various types of energy."))
      << Page(kKarmicDragon);
}

TEST_F(MemoryTest, ThePCsPageDescribesItsExperienceAttributesAndDefence) {
  std::string page = PCPageText();
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // page begins.
  EXPECT_EQ(page.rfind("A novice human fighter. He is moderately strong, ", 0), 0u) << page;
  for (const char* word : {"an idiot,", "dumb,", "bright,", "learned,"}) {
    EXPECT_FALSE(Contains(page, word)) << page;
  }
  EXPECT_TRUE(Contains(page, "moderately connected to the flow of mana and moderately alert.")) << page;

  struct PV {
    int bonus;
    const char* said;
  };
  for (const PV& c : {PV{-3, "He is a full-body Achilles' heel."}, PV{0, "He is unarmored."},
                      PV{5, "He is moderately armored."}}) {
    Game.PCPermanentPVBonus = c.bonus;
    // Asserts that the bonus is the PC's whole PV; armour adding to it would move the case into
    // another band.
    ASSERT_EQ(GetPCPV(), c.bonus);
    EXPECT_TRUE(Contains(PCPageText(), c.said)) << PCPageText();
  }

  SetPCAttribute(kDexterity, 1);
  Game.Misc.tactic = 0;
  // The sentence belongs to the lowest band of DV. Checking the value first tells a change in the
  // DV rules apart from a change in the wording.
  ASSERT_LE(GetPCDV(), 4);
  EXPECT_TRUE(Contains(PCPageText(), "He can't dodge even the slowest attacks.")) << PCPageText();

  // The same PC is changed in place and the page made anew, so title, pronoun and attribute words
  // must all follow the current state.
  Game.Vitals.level = 36;
  Game.Identity.gender = kFemale;
  SetPCAttribute(kDexterity, 30);
  SetPCAttribute(kPerception, 2);
  page = PCPageText();
  EXPECT_EQ(page.rfind("A legendary human fighter. She is", 0), 0u) << page;
  EXPECT_TRUE(Contains(page, "cat-like in her movements,")) << page;
  EXPECT_TRUE(Contains(page, "and almost blind.")) << page;
}

TEST_F(MemoryTest, TheHighestDodgingSplitsAtSixty) {
  // A mental shield and two dodging corruptions lift a level-50 PC's DV
  // into the forties or fifties; great dexterity and a coward's tactic lift
  // it far above.
  Game.MentalShieldActive = 1;
  Game.Vitals.level = 50;
  SetPCAttribute(kWillpower, 99);
  GiveCorruption(kLeanBodyCorruption);
  GiveCorruption(kUnholyAuraCorruption);
  // Both sides of the band are pinned, so a change in how DV is reckoned fails here and not at the
  // sentence.
  ASSERT_GE(GetPCDV(), 40);
  ASSERT_LE(GetPCDV(), 59);
  EXPECT_TRUE(Contains(PCPageText(), "He evades even the quickest foes.")) << PCPageText();
  SetPCAttribute(kDexterity, 99);
  Game.Misc.tactic = 6;
  // From 60 on the other sentence applies; with the upper bound of 59 above, the two checks meet
  // at the boundary.
  ASSERT_GE(GetPCDV(), 60);
  EXPECT_TRUE(Contains(PCPageText(), "He surely has displacer beast blood in his veins.")) << PCPageText();
}

TEST_F(MemoryTest, RecallingShowsThePageOfTheNameAndWaitsForZ) {
  struct Case {
    std::string query;
    std::string name;
    std::string text;
  };
  const std::string being(NamedBeingTable.front().name);
  // Twenty characters are short enough to stand on one row, so the wrapping of the portrait does
  // not split them.
  const std::string portrait_start(NamedBeingTable.front().portrait.substr(0, 20));
  // The PC answers to "me" and to its own name in whatever case, and a being of legend to its name
  // in lower case; the title shows the proper spelling either way.
  for (const Case& c : {Case{"me", "Ferrin", "A novice human fighter."},
                        Case{"ME", "Ferrin", "A novice"}, Case{"fERRIN", "Ferrin", "A novice"},
                        Case{LowercaseString(being), being, portrait_start}}) {
    SCOPED_TRACE(c.query);
    screens_at_keys.clear();
    // The x must be ignored and the Z must close the page. Two screens are therefore expected, and
    // the second shows the page still standing after the x.
    Type("xZ");
    EXPECT_TRUE(RecallNamedBeing(c.query));
    ASSERT_EQ(screens_at_keys.size(), 2u);
    const std::string& screen = screens_at_keys[1];
    // The title starts there; a word that does not start a row gets a blank.
    const size_t column = (kMinScreenWidth - 24 - c.name.size()) / 2 + 1;
    // With a width of 80 and a name of six letters the title starts at (80 - 24 - 6) / 2 + 1 = 26.
    // The position found counts from the top left corner, so it also proves that the title is in
    // the first row.
    EXPECT_EQ(screen.find("<<<<<--- " + c.name + " (@) --->>>>>"), column) << screen;
    EXPECT_TRUE(Contains(screen, c.text)) << screen;
    EXPECT_TRUE(Contains(screen, "[Z] - Exit")) << screen;
  }
  EXPECT_FALSE(RecallNamedBeing("nobody at all"));
  // Still the two screens of the last case: an unknown name is refused without waiting for a key.
  EXPECT_TRUE(screens_at_keys.size() == 2u);
}

TEST_F(MemoryTest, TheRecallCommandShowsAKnownKindAtNoCost) {
  Type("&goblin\nz");
  // PlayTurn answers false when the command has cost the PC no turn, and that holds for a failed
  // recall as well as for a shown page.
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(Contains(InfoBoxText(), "You don't know anything about that.")) << InfoBoxText();

  Monster* goblin = Place(kGoblin, 22, 5);
  RecordMonsterSeen(goblin);
  screens_at_keys.clear();
  // Before it was the singular and now the plural; a kind can be asked for by either.
  Type("&goblins\nZ");
  EXPECT_FALSE(PlayTurn());
  ASSERT_FALSE(screens_at_keys.empty());
  // The last key read is the Z that closes the page, so the last screen still shows it.
  const std::string& page = screens_at_keys.back();
  EXPECT_TRUE(Contains(page, "<<<<<--- Goblins (g) --->>>>>")) << page;
  EXPECT_TRUE(Contains(page, "[Z] - Exit")) << page;
}

TEST_F(MemoryTest, TheLookModesMShowsThePageOfTheMonsterUnderTheCursor) {
  Place(kGoblin, 22, 5);
  screens_at_keys.clear();
  // The + moves the cursor to the monster, M opens its page, the first Z closes the page and the
  // second leaves the look mode. Screens count from 0, so number 2 shows the page and number 3 the
  // look mode again.
  Type("+MZZ");
  LookCommand();
  ASSERT_GE(screens_at_keys.size(), 3u);
  EXPECT_TRUE(Contains(screens_at_keys[2], "<<<<<--- Goblins (g) --->>>>>")) << screens_at_keys[2];
  EXPECT_TRUE(Contains(screens_at_keys[3], "You see...")) << screens_at_keys[3];
}

TEST_F(MemoryTest, ASectionWithoutObservationsPrintsNothing) {
  MonsterMemory& m = MonsterMemoryTable[kGoblin];
  m.known = 1;
  // A file may claim a minimum and a maximum without any observation.
  m.dvMinimum = 3;
  m.dvMaximum = 9;
  // The counts stay at 0, and they decide whether a section is printed. Going by the maximum or
  // the sum instead would lead to an average divided by zero.
  m.dvSum = 12;
  m.hpMaximum = 40;
  const std::string page = MonsterMemoryPageText(nullptr, kGoblin);
  EXPECT_FALSE(Contains(page, "DV")) << page;
  EXPECT_FALSE(Contains(page, "hit point")) << page;
}

// ---- Saving ---------------------------------------------------------------------------------

constexpr size_t kHeaderBytes = 8;
// The payload of one kind, so a kind takes 8 + 114 = 122 bytes with its header. Adding or widening
// a saved field changes this number, and with it the layout of the file.
constexpr size_t kRecordBytes = 114;

std::string Le32(int32_t value) {
  StringSink sink;
  WriteLittleEndian(sink, value);
  return sink.bytes();
}

// Serves both as the file to load and as a snapshot: two equal results mean that the whole table
// is the same as far as it is saved.
std::string SavedMemory() {
  StringSink sink;
  EXPECT_TRUE(SaveAllMonsterMemoryChunk(sink));
  return sink.bytes();
}

// Every field of every kind gets a value of its own.
void FillEveryField() {
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    MonsterMemory& m = MonsterMemoryTable[kind];
    // Starts at 1, so that kind 0 does not get zeros that look like a cleared record.
    const int v = kind + 1;
    // The values are matched to the fields by position, so a field added or moved in MonsterMemory
    // has to be followed here. The negative value checks the sign, the shift by 33 needs more than
    // 32 bits, and the remainders keep the one-byte fields in range.
    m = {1,          v % 3,      v * 7,     uint16_t(v), uint16_t(v + 1), v + 2,  v + 3,
         uint16_t(v + 4), uint16_t(v + 5), v + 6, v + 7,  -v,     v + 8,  v + 9, v + 10,
         uint8_t(v % 200), uint8_t(v % 250), v + 11, v + 12, uint16_t(v + 13), uint16_t(v + 14),
         v + 15,     v + 16,     uint32_t(v) << 8, uint32_t(v) << 4, uint32_t(v) << 12,
         uint32_t(v) << 2, uint16_t(v + 17), uint16_t(v + 18), v + 19, v + 20,
         int64_t{v} << 33, v + 21};
  }
}

TEST(MonsterMemoryChunk, EveryFieldOfEveryKindIsKept) {
  FillEveryField();
  const std::string saved = SavedMemory();
  // One outer header, four bytes for the number of kinds, then 122 bytes per kind. A field left
  // out by both save and load would escape the round trip, but not this size.
  ASSERT_EQ(saved.size(), kHeaderBytes + 4 + kMonsterKindCount * (kHeaderBytes + kRecordBytes));
  EXPECT_EQ(saved.substr(kHeaderBytes + 4, 4), "MSMY");
  // Wipes the table, so that whatever is found after loading came from the bytes.
  InitMonsterMemory();
  StringSource source(saved);
  std::string error;
  ASSERT_TRUE(LoadAllMonsterMemoryChunk(source, &error)) << error;
  EXPECT_EQ(SavedMemory(), saved);
  // Two fields are read from the table itself, since a mistake made alike in saving and loading
  // would cancel out in the comparison of bytes.
  EXPECT_EQ(MonsterMemoryTable[kMonsterKindCount - 1].experienceSum,
            int64_t{kMonsterKindCount} << 33);
  // Kind 12 was filled from v = 13, and its minimum from -v.
  EXPECT_EQ(MonsterMemoryTable[12].hpMinimum, -13);
}

TEST(MonsterMemoryChunk, FewerKindsLoadAndMoreAreRefused) {
  FillEveryField();
  std::string saved = SavedMemory();
  // Saves a cleared table to learn how unknown kinds look in bytes. It wipes the memory in play as
  // a side effect, so the table is filled again before the load.
  const std::string empty_fill = [] {
    InitMonsterMemory();
    return SavedMemory();
  }();

  // An older build's file with 80 kinds fewer: those are unknown.
  constexpr int kOlderKinds = kMonsterKindCount - 80;
  const size_t older_end = kHeaderBytes + 4 + kOlderKinds * (kHeaderBytes + kRecordBytes);
  std::string fewer = saved.substr(0, older_end);
  // The number of kinds follows the outer header, in bytes 8 to 11.
  fewer.replace(kHeaderBytes, 4, Le32(kOlderKinds));
  // The load starts from a full table: the 80 kinds missing from the file must be cleared by it
  // and not merely be left as they were.
  FillEveryField();
  StringSource source(fewer);
  std::string error;
  ASSERT_TRUE(LoadAllMonsterMemoryChunk(source, &error)) << error;
  // The last kind in the file and the first one beyond it mark the boundary exactly.
  EXPECT_TRUE(IsMonsterKindKnown(kOlderKinds - 1));
  EXPECT_FALSE(IsMonsterKindKnown(kOlderKinds));
  EXPECT_EQ(SavedMemory().substr(older_end), empty_fill.substr(older_end));

  // A newer build's file with one kind more: refused, and the memory in
  // play is kept.
  FillEveryField();
  std::string more = saved;
  // Just the number is raised and no record is added, since the number by itself must lead to the
  // refusal.
  more.replace(kHeaderBytes, 4, Le32(kMonsterKindCount + 1));
  StringSource refused(more);
  // Makes the table differ from the bytes on offer. A load that copied some records before
  // refusing would set this mark again and show up in the comparison.
  MonsterMemoryTable[3].known = 0;
  const std::string before = SavedMemory();
  EXPECT_FALSE(LoadAllMonsterMemoryChunk(refused, &error));
  EXPECT_EQ(error, Format("VARN %s provides only %d of %d requested monsters.", kShortVersionText,
                          kMonsterKindCount, kMonsterKindCount + 1));
  EXPECT_EQ(SavedMemory(), before);

  // Another version of either chunk is refused the same way.
  for (size_t version_at : {size_t{4}, kHeaderBytes + 4 + 4}) {
    std::string other = saved;
    other[version_at] = 2;
    StringSource wrong(other);
    // Emptied first, so that a message found afterwards comes from this load.
    error.clear();
    EXPECT_FALSE(LoadAllMonsterMemoryChunk(wrong, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SavedMemory(), before);
  }
}

}  // namespace
}  // namespace varn::test
