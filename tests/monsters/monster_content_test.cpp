// The authored content of the monster module: the boss table against the
// list of kinds, genders, codes and colours it must follow, the bosses'
// names and texts, the name lists, and the fixed lists of the levels with
// monsters of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/monster_name_lists.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "state/tile_codes.h"
#include "tests/support/patterns.h"
#include "tests/support/recorded_lines.h"

namespace varn {
namespace {

// Each boss as "index kind gender codes [k] [colour c]".
const char* const kBossList =
    "0 goblin m 34/35; 1 wolf m 47 k; 2 minotaur m 12/49; 3 will o'wisp f 41/39; "
    "4 least daemon f 58/25; 5 orc scorcher m 44/59; 6 ultimate doppelganger f 24/25; "
    "7 rabid dog f 12/31; 8 tarantula m 8/2; 9 cave tiger m 18/19; 10 hobgoblin m 7/45; "
    "11 vampire f 2/56; 12 assassin m 13/35; 13 claw bug f 26/31; "
    "14 orc scorcher m 17/54; 15 shadow m 54/5; 16 lizard man m 29/31; "
    "17 doppelganger m 5/37; 18 ratling warrior m 17/5; 19 wild cat f 18/41; "
    "20 gorgon m 24/25 k; 21 caveman m 54/52; 22 grizzly bear m 1/4; "
    "23 wild cat m 37/45; 24 vampire m 8/3; 25 shadow troll m 47/41; "
    "26 stone golem m 28/6; 27 large spider m 19/61; 28 ki-rin m 34; 29 troll f 57; "
    "30 frost giant m 42; 31 hell hound m 18; 32 bandit f 31; 33 fire giant f 6; "
    "34 outlaw m 54; 35 troll berserker m 4; 36 gremlin m 32; 37 lich m 31; "
    "38 quickling f 5; 39 giant boar m 1; 40 frost giant f 4; 41 hobgoblin leader m 31; "
    "42 master swordsman m 15; 43 griffon m 59; 44 hill giant m 59; "
    "45 chaos warlord f 56; 46 wraith m 12; 47 skeletal king m 41; 48 fire vortex m 15; "
    "49 gray slayer m 18; 50 berserker emperor m 15; 51 chaos sister f 9; "
    "52 cutpurse m 19; 53 hydra m 13 k; 54 ratling thief m 48; 55 blink dog f 58; "
    "56 will o'wisp m 37 colour 1; 57 barbarian f 35; 58 ratling thief m 34; "
    "59 dark sage m 54; 60 chaos knight m 17; 61 master swordsman f 37; "
    "62 swordsman m 35; 63 lich m 54; 64 chaos warlord f 26; 65 kobold shaman f 54; "
    "66 goblin berserker m 52; 67 ki-rin m 37; 68 wererat m 26; 69 kobold m 35; "
    "70 quasit m 27; 71 displacer beast f 15; 72 diamond golem m 1; 73 wild cat m 18; "
    "74 goblin chieftain m 5; 75 balor m 2; 76 berserker lord m 8; 77 cave lion m 18; "
    "78 necromancer m 47; 79 minotaur mazelord m 35; 80 mummy m 2; 81 ankheg f 18; "
    "82 ogre m 42; 83 ogre magus m 5; 84 black wizard m 59; 85 black wizard f 8; "
    "86 assassin m 37/2/15; 87 giant frog m 41/39/35; 88 hill giant m 42/25/15; "
    "89 fairy dragon f 37/45/39; 90 wild cat m 39/18/3; 91 steel zombie m 59/42/44; "
    "92 black wizard m 37/47/24; 93 fairy dragon f 45/4/35; "
    "94 werewolf lord f 3/17/26 k; 95 goblin m 14/10/7; 96 black hurthling m 54/20/25; "
    "97 giant boar m 24/37/25; 98 wild cat m 5/24/37; 99 blink dog m 48/15 k; "
    "100 master swordsman m 15/2/35; 101 cave tiger m 27/24/18; "
    "102 dark sage m 35/39/59; 103 wolf m 4/1/3; 104 dark elven wizard f 40/37/17 k; "
    "105 werewolf lord m 26/48/3; 106 cave tiger f 35/3/2; "
    "107 frost giant jarl m 2/20/9 k; 108 black wizard m 47/24/45; "
    "109 black wizard m 37/45/35; 110 troll f 7/36/2; 111 hill orc m 5/10/2; "
    "112 greater doppelganger m 41/0/35; 113 orc scorcher m 24/7/25; 114 balor m 2/56/8; "
    "115 diamond golem f 55/37/41; 116 jackal m 2/24/15; 117 water elemental m 5/61/10; "
    "118 tarantula f 31/2/8; 119 green hag f 31/15/42; "
    "120 ancient red dragon f 22/2/24 k; 121 assassin f 7/45/3; 122 wild cat f 41/3/36; "
    "123 dark orc m 13/37/2; 124 assassin f 3/15/45; 125 dark sage m 51/39/35; "
    "126 living wall m 17/55/24; 127 assassin m 45/35/15; 128 ratling thief m 26/0/3; "
    "129 ki-rin m 39/24/41 k; 130 acid vortex f 37/45/3; 131 chaos warrior m 2/44/4; "
    "132 red dragon hatchling m 48/36/37 k; 133 ghost m 47/26/43; "
    "134 dark elven priestess f 50/52/26; 135 eye of destruction m 54/47/16; "
    "136 cave tiger f 45/39/35 k; 137 frost giant berserker m 60/31/22; "
    "138 lich m 47/37/2 k; 139 master swordsman m 2/46/26; 140 stone golem f 9/17/57; "
    "141 troll m 47/24/16; 142 wight m 2/3/20; 143 cyclops m 25/24/42; "
    "144 fire giant m 2/15/59; 145 flesh golem m 2/44/4; 146 carrion crawler f 7/15/12";

// One parsed entry of kBossList. The index names the row of BossMonsterTable to compare with,
// gender is 1 for f and 0 for m, and color is -1 when the entry gives no colour.
struct ExpectedBoss {
  int index;
  std::string kind;
  int gender;
  std::vector<int> codes;
  bool kind_first;
  int color;
};

// Splits the list at semicolons and reads each entry by pattern. "56 will o'wisp m 37 colour 1"
// becomes index 56, kind "will o'wisp", gender 0, codes {37}, kind_first false and color 1. An
// unreadable entry fails the test and is dropped, so the size check in the table test then fails
// as well.
std::vector<ExpectedBoss> ParseBossList() {
  std::vector<ExpectedBoss> bosses;
  std::stringstream list(kBossList);
  std::string item;
  while (std::getline(list, item, ';')) {
    // Entries after the first begin with the space that follows the semicolon, and the pattern
    // must start on a digit.
    item.erase(0, item.find_first_not_of(' '));
    std::vector<std::string> match;
    // The kind is matched lazily because it may hold spaces, as in "frost giant jarl"; it ends
    // where a lone m or f is followed by the codes. Group 5 is the optional k, group 6 the whole
    // colour part and group 7 its number, which is why group 6 is not read below.
    if (!test::MatchesWhole(item, R"((\d+) (.+?) ([mf]) ([\d/]+)( k)?( colour (\d+))?)", &match)) {
      ADD_FAILURE() << "cannot read \"" << item << "\"";
      continue;
    }
    // The values are given by position, so they must follow the member order of ExpectedBoss. The
    // codes start empty and are filled from group 4 below.
    ExpectedBoss boss{std::stoi(match[1]),     match[2],
                      match[3] == "f" ? 1 : 0, {},
                      !match[5].empty(),       match[7].empty() ? -1 : std::stoi(match[7])};
    // "12/49" gives 12 and 49. The written order is kept, since the table test compares the codes
    // as a sequence.
    std::stringstream codes(match[4]);
    std::string code;
    while (std::getline(codes, code, '/')) boss.codes.push_back(std::stoi(code));
    bosses.push_back(boss);
  }
  return bosses;
}

// Counts the full stops, exclamation marks and question marks that stand at the end of the text or
// before a space. "Wait... Go!" counts 2, as the first two dots are followed by another dot. A
// mark followed by a quotation mark is not counted, and a text without any end mark gives 0.
size_t SentenceCount(const std::string& text) {
  size_t count = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    bool end = text[k] == '.' || text[k] == '!' || text[k] == '?';
    if (end && (k + 1 == text.size() || text[k + 1] == ' ')) ++count;
  }
  return count;
}

// Compares the table field by field with the written list, so an intended change to a boss's kind,
// gender, codes or colour has to be made in both places.
TEST(BossMonsterTable, FollowsTheListOfKindsGendersCodesAndColours) {
  std::vector<ExpectedBoss> expected = ParseBossList();
  // These checks stop the test on a mismatch, before the loop reads table rows by the indexes
  // taken from the list.
  ASSERT_EQ(expected.size(), static_cast<size_t>(kBossCount));
  ASSERT_EQ(BossMonsterTable.size(), static_cast<size_t>(kBossCount));
  for (const ExpectedBoss& boss : expected) {
    const BossMonsterDefinition& row = BossMonsterTable[static_cast<size_t>(boss.index)];
    SCOPED_TRACE("boss " + std::to_string(boss.index));
    EXPECT_EQ(GetMonsterTypeName(row.type), boss.kind);
    EXPECT_EQ(row.gender, boss.gender);
    EXPECT_EQ(row.kind_description_first, boss.kind_first ? 1 : 0);
    EXPECT_EQ(row.color, boss.color);
    // A row marks its unused code slots with -1, and these are dropped before the comparison. Code
    // 0 is a real code, as in 41/0/35 of boss 112, so a test for zero would lose it.
    std::vector<int> codes;
    for (int code : row.codes) {
      if (code != -1) codes.push_back(code);
    }
    EXPECT_EQ(codes, boss.codes);
  }
  // The table's own checker answers with an empty string when it finds nothing to report; the
  // broken copies further down show its messages.
  EXPECT_EQ(FindBossTableProblem(BossMonsterTable), "");
}

TEST(BossMonsterTable, EveryBossHasItsOwnNameAndAShortStory) {
  std::set<std::string_view> names;
  for (const BossMonsterDefinition& row : BossMonsterTable) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_FALSE(row.name.empty());
    EXPECT_LE(row.name.size(), static_cast<size_t>(kBossNameLimit));
    EXPECT_EQ(row.name.find('-'), std::string_view::npos);
    // insert reports false in second when the name is already in the set, so the failure falls on
    // the later of two equal names.
    EXPECT_TRUE(names.insert(row.name).second) << "a second boss of that name";
    size_t sentences = SentenceCount(std::string(row.description));
    EXPECT_GE(sentences, 1u);
    EXPECT_LE(sentences, 3u);
  }
  // Andra has two stories: the one in her table row, which must mention the scroll she seeks, and
  // a second text outside the table. The loop above does not reach the second, so its length is
  // checked here.
  const BossMonsterDefinition& andra = BossMonsterTable[kAndraBoss];
  EXPECT_EQ(andra.name, "Andra");
  EXPECT_NE(andra.description.find("scroll of amnesia"), std::string_view::npos);
  EXPECT_GE(SentenceCount(std::string(AndraRewardedDescription)), 1u);
  EXPECT_LE(SentenceCount(std::string(AndraRewardedDescription)), 3u);
}

TEST(BossMonsterTable, BrokenCopiesAreRefusedWithTheirMessage) {
  // The faults are put into a copy, one at a time, so the real table stays whole for the other
  // tests.
  std::vector<BossMonsterDefinition> copy(BossMonsterTable.begin(), BossMonsterTable.end());
  copy[4].type = 160;  // the Snake from Beyond is unique
  // The numbers in the message are the row and the monster type, followed by the name of that
  // type.
  EXPECT_EQ(FindBossTableProblem(copy), "Oops: Unique boss monster: 4/160/Snake from Beyond");
  // Row 4 is put back first, because the next expected message is about row 9.
  copy[4] = BossMonsterTable[4];
  // Sixty letters must be more than the checker accepts. The message repeats both the length and
  // the name, so the expected text is built from the same string.
  const std::string long_name(60, 'n');
  copy[9].name = long_name;
  EXPECT_EQ(FindBossTableProblem(copy),
            "Invalid name length for boss monster 9: 60 (" + long_name + ")");
  // A default string_view has no characters and a null data pointer. The checker has to report
  // this as a missing name, with a message different from the one for a wrong length.
  copy[9].name = std::string_view();
  EXPECT_EQ(FindBossTableProblem(copy), "9 boss monster has null name!");
}

// Both pinned rows are goblins, so the difference between level 1 and level 4 comes from their
// codes alone.
TEST(BossMonsterTable, MinimumLevelsAddTheCodesToTheKind) {
  EXPECT_EQ(BossMinimumLevel(BossMonsterTable[0]), 1);   // goblin, codes 34 and 35
  EXPECT_EQ(BossMinimumLevel(BossMonsterTable[95]), 4);  // goblin, codes 14, 10 and 7
  // No boss may need more than level 46, whatever its kind and codes add up to.
  for (const BossMonsterDefinition& row : BossMonsterTable) {
    EXPECT_LE(BossMinimumLevel(row), 46);
  }
}

// ---- Names ----------------------------------------------------------------------------------

std::vector<std::string> NewNames() {
  // Gathers the names from the invented, guardian and wandering lists, the fixed names, the bosses
  // and the emperor. The listed orc names are left out because the repeat test uses them as names
  // already taken, and the wandering endings because they are only parts of names.
  std::vector<std::string> names;
  // The braces need one common element type, so a table added here must have the same type as the
  // others.
  for (auto list : {InventedMonsterNameTable, RoyalGuardianNameTable, WanderingGivenNameTable}) {
    for (std::string_view name : list) names.emplace_back(name);
  }
  for (const FixedMonsterName& fixed : FixedMonsterNameTable) names.emplace_back(fixed.name);
  for (const BossMonsterDefinition& row : BossMonsterTable) names.emplace_back(row.name);
  names.emplace_back(DwarvenEmperorName);
  return names;
}

// The size alone would miss a repeated name: 69 entries with one of them doubled still count 69,
// but the set built from them holds 68.
TEST(MonsterNameLists, HoldTheirCountsOfDistinctNames) {
  struct Case {
    std::span<const std::string_view> list;
    size_t count;
  };
  for (Case c : {Case{ListedOrcNameTable, 88}, Case{InventedMonsterNameTable, 69},
                 Case{RoyalGuardianNameTable, 12}, Case{WanderingGivenNameTable, 56},
                 Case{WanderingNameEndingTable, 7}}) {
    EXPECT_EQ(c.list.size(), c.count);
    std::set<std::string_view> distinct(c.list.begin(), c.list.end());
    EXPECT_EQ(distinct.size(), c.count);
    for (std::string_view name : c.list) EXPECT_FALSE(name.empty());
  }
  // The first and last entries and one from the middle pin the order, which the counts cannot
  // show.
  EXPECT_EQ(ListedOrcNameTable.front(), "Ok-Luth");
  EXPECT_EQ(ListedOrcNameTable.back(), "Higylund");
  EXPECT_EQ(WanderingNameEndingTable[3], "elia");
}

TEST(MonsterNameLists, TheSingleMonstersBearTheirNames) {
  for (int type : {130, 165, 175, 321, 330, 379, 402, 431}) {
    EXPECT_FALSE(FixedMonsterNameOf(type).empty()) << type;
  }
  EXPECT_EQ(FixedMonsterNameOf(175), "Khelavaster");
  EXPECT_EQ(FixedMonsterNameOf(431), "Durek");
  // A type without a fixed name gives an empty name, so callers can tell the two cases apart by
  // empty().
  EXPECT_TRUE(FixedMonsterNameOf(0).empty());
}

TEST(MonsterNameLists, NoNewNameRepeatsAnotherOrOneOfTheListedNames) {
  // Two sets do separate work: taken holds the names that no new name may use, and seen finds
  // repeats among the new names themselves.
  std::set<std::string> taken(ListedOrcNameTable.begin(), ListedOrcNameTable.end());
  for (const char* name : {"Zuduviz", "Zovezivire", "Katharamandus", "Roderaded", "Yrrigs", "Garth",
                           "Thrundarr", "Dovad Ruzavur", "Gorko Galgenstrick"}) {
    taken.insert(name);
  }
  std::set<std::string> seen;
  for (const std::string& name : NewNames()) {
    // The names the design gives its single monsters are kept as they are.
    if (name == "Khelavaster" || name == "Durek" || name == "Yrrigs" || name == "Andra") continue;
    // The four names skipped above pass neither check. Yrrigs also stands in taken, so it would
    // fail here if it reached this line.
    EXPECT_EQ(taken.count(name), 0u) << name;
    EXPECT_TRUE(seen.insert(name).second) << name << " stands twice";
  }
}

// Both lines are formats that begin with a place for a name and end with a newline. The emperor's
// name must be written out in them, not left to a second placeholder.
TEST(MonsterNameLists, TheEmperorsLinesNameHim) {
  for (std::string_view line : {MetDwarvenEmperorLine, AvengedDwarvenEmperorLine}) {
    EXPECT_EQ(line.substr(0, 3), "%s ");
    EXPECT_NE(line.find(DwarvenEmperorName), std::string_view::npos);
    EXPECT_EQ(line.back(), '\n');
  }
}

// ---- Level-kind lists -----------------------------------------------------------------------

bool Holds(std::span<const int> list, int type) {
  // A plain search from front to back, so the list need not be sorted; an empty list holds
  // nothing.
  return std::find(list.begin(), list.end(), type) != list.end();
}

// Every level kind's own list of kinds, by name in its order: a kind added
// to a list shows in that list's line.
TEST(LevelKindMonstersRecord, EveryListHoldsItsKinds) {
  std::vector<std::string> lines;
  // The arena's number is included. A level kind with a higher number would not enter the record
  // unless this bound is raised.
  for (int level_kind = 0; level_kind <= kLevelKindChaosArena; ++level_kind) {
    std::span<const int> list = LevelKindMonsterTypes(level_kind);
    // Level kinds without a list leave no line, so giving one its first list adds a line to the
    // record.
    if (list.empty()) continue;
    std::string line = "level kind " + std::to_string(level_kind) + ":";
    for (int type : list) {
      // Stops the test at a bad type before its name is looked up.
      ASSERT_TRUE(IsValidMonsterType(type)) << type;
      // The line ends in a colon only before its first name, which therefore gets a space; later
      // names get a comma and a space. The result has the form "level kind 88: first, second".
      line += (line.back() == ':' ? " " : ", ") + GetMonsterTypeName(type);
    }
    lines.push_back(line);
  }
  test::ExpectRecord("level_kind_monsters",
                     "The monster kinds of every level kind with a list of its own, in the\n"
                     "list's order, as LevelKindMonstersRecord.EveryListHoldsItsKinds lists them.",
                     lines);
}

// Looks only for kinds that must be present, so additional kinds pass here and show up in the
// record test instead.
TEST(LevelKindMonsterLists, HoldTheirNamedKinds) {
  EXPECT_TRUE(LevelKindMonsterTypes(5).empty());
  // The assassins' halls hold every kind the list names.
  for (int type : {315, 380, 314, 45, 202, 198, 116, 199}) {
    EXPECT_TRUE(Holds(LevelKindMonsterTypes(83), type)) << type;
  }
  for (int type : {55, 173, 281, 443, 444, 446, 447, 448, 432, 433, 434, 435}) {
    EXPECT_TRUE(Holds(LevelKindMonsterTypes(114), type)) << type;
  }
}

TEST(LevelKindMonsterLists, TheStoneDragonLevelsGrowFiercer) {
  for (int kind = 105; kind <= 109; ++kind) {
    std::span<const int> dragons = StoneDragonTypes(kind);
    // The exact size is required before front() and first(6) are used below.
    ASSERT_EQ(dragons.size(), 7u) << kind;
    EXPECT_EQ(dragons.front(), 449) << "every list starts with hatchlings";
    // Equal neighbours count as sorted. Repeats are bound to occur, since seven entries are drawn
    // from the five types 449 to 453.
    EXPECT_TRUE(std::is_sorted(dragons.begin(), dragons.end())) << kind;
    for (int type : dragons) EXPECT_TRUE(type >= 449 && type <= 453) << type;
  }
  // Leaving out the seventh entry makes this stricter: on level kind 109 type 452 must come before
  // the last place, while on 105 type 451 may not appear among the first six.
  EXPECT_TRUE(Holds(StoneDragonTypes(109).first(6), 452)) << "the great stone wyrm";
  EXPECT_FALSE(Holds(StoneDragonTypes(105).first(6), 451));
  // The level kind just below the range has no dragons.
  EXPECT_TRUE(StoneDragonTypes(104).empty());
}

}  // namespace
}  // namespace varn
