/*
 * Keeps the PC's training in nineteen weapon skills: how marks turn into levels, what bonuses a
 * level gives, how the skills are shown and how they are saved. Marks from fights pass through
 * GainMarks, which may first charge the monster's training reserve, then fills the record in
 * WeaponSkillTable and raises the level once the cost is met. The bonus functions read that same
 * table; for melee skills they add the character's general skill bonus first. InitWeaponSkills
 * must run before AdjustWeaponSkillsForCharacter, which rescales the fresh costs in place. The
 * scaled costs are saved with the levels, so a load needs no second adjustment.
 */
#include "character/weapon_skills.h"

#include <algorithm>
#include <array>

#include "character/info_tabs.h"
#include "character/status_lines.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "state/game_state.h"
#include "core/chunk_framing.h"
#include "state/skill_ids.h"

namespace varn {

// Indexed by skill id. A record holds the trained level without any bonus, the marks gathered
// since the last level, and in marksNeeded[level] the cost of leaving that level. The level is
// used as an index into marksNeeded, so it has to stay within that array.
WeaponSkill WeaponSkillTable[kWeaponSkillCount];

namespace {

// The tags are part of the save format: the outer one opens the whole table, the inner one each
// skill. Changing either makes existing saves unreadable.
constexpr char kSkillsTag[] = "GWPS";
constexpr char kSkillTag[] = "WPNS";
// Skills 0 to 9 are the melee ones. The to-hit, damage and DV tables have rows for these alone, so
// test with IsMeleeSkill before indexing them.
constexpr int kMeleeSkills = 10;

// The position is the skill id, and skills are saved in this same order, so reordering the names
// would attach saved training to the wrong skill.
constexpr std::array<const char*, kWeaponSkillCount> kWeaponSkillNameTable = {
    "Unarmed fighting", "Daggers & knives",   "Clubs & hammers",  "Maces & flails",
    "Swords",           "Axes",               "Whips",            "Pole arms",
    "Twohanded weapons", "Staves",            "Slings",           "Bows",
    "Crossbows",        "Thrown axes & hammers", "Thrown daggers", "Thrown rocks & clubs",
    "Thrown spears",    "Boomerangs & scurgari", "Shields"};

using LevelRow = std::array<int, kWeaponSkillLevels>;

// Each row is indexed by the effective level, starting at 0. Unarmed fighting at level 8, for
// example, gives +6 to hit.
constexpr LevelRow kUnarmedToHit = {0, 1, 2, 2, 3, 3, 3, 4, 6, 6, 9, 10, 10, 10, 12, 12};
constexpr LevelRow kDaggerToHit = {0, 1, 2, 2, 3, 4, 5, 6, 7, 9, 10, 12, 14, 16, 18, 20};
constexpr LevelRow kBluntToHit = {0, 1, 2, 2, 3, 3, 4, 5, 6, 7, 9, 10, 12, 14, 16, 18};
constexpr LevelRow kWhipToHit = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
constexpr LevelRow kPoleToHit = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr LevelRow kTwohandedToHit = {0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20};
// One row for each melee skill, in id order. Clubs, maces, swords and axes share the blunt row and
// staves share the pole arm row, so an edit to a shared row changes several skills.
constexpr std::array<LevelRow, kMeleeSkills> kWeaponSkillToHitTable = {
    kUnarmedToHit, kDaggerToHit, kBluntToHit, kBluntToHit,     kBluntToHit,
    kBluntToHit,   kWhipToHit,   kPoleToHit,  kTwohandedToHit, kPoleToHit};

constexpr LevelRow kUnarmedDamage = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 6, 6, 8, 10, 10, 12};
constexpr LevelRow kCommonDamage = {0, 0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
constexpr LevelRow kAxeDamage = {0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16};
constexpr LevelRow kWhipDamage = {0, 0, 1, 1, 2, 2, 3, 4, 5, 7, 9, 11, 13, 15, 17, 19};
constexpr LevelRow kTwohandedDamage = {0, 1, 2, 3, 4, 6, 8, 9, 10, 12, 14, 16, 18, 21, 25, 30};
constexpr LevelRow kStaffDamage = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 5, 6, 6, 7, 8, 10};
// Same order as the to-hit table, but shared differently: axes have a row of their own here, while
// swords and pole arms use the common one.
constexpr std::array<LevelRow, kMeleeSkills> kWeaponSkillDamageTable = {
    kUnarmedDamage, kCommonDamage, kCommonDamage, kCommonDamage,    kCommonDamage,
    kAxeDamage,     kWhipDamage,   kCommonDamage, kTwohandedDamage, kStaffDamage};

// Rows are melee skills, columns are effective levels: pole arms (row 7) at level 8 give +8,
// staves (row 9) at level 15 give +40.
constexpr std::array<LevelRow, kMeleeSkills> kWeaponSkillDVTable = {{
    {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 8, 10, 12},
    {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
    {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 6},
    {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 6},
    {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 6},
    {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22},
    {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 6, 8},
    {0, 1, 2, 3, 5, 7, 9, 11, 14, 17, 20, 23, 26, 30, 35, 40},
}};

// The value falls as the level rises, from 1000 at level 0 to 595 at level 15. An item type
// without a weapon skill gets kNoSkillSpeed, 1200, which is above even the untrained value.
constexpr LevelRow kWeaponSkillSpeedTable = {1000, 980, 960, 940, 920, 895, 870, 845,
                                             820,  790, 760, 730, 700, 665, 630, 595};

constexpr int kNoWeaponSkill = -1;
constexpr int kNoSkillSpeed = 1200;
constexpr int kRaiseOneLevel = 1;

bool IsValidSkill(int skill) { return skill >= 0 && skill < kWeaponSkillCount; }
bool IsMeleeSkill(int skill) { return skill >= 0 && skill < kMeleeSkills; }
bool IsMissileSkill(int skill) { return skill >= kFirstMissileSkill && skill <= kLastMissileSkill; }
// The skills whose marks a monster's training reserve pays for.
bool DrawsOnReserve(int skill) { return IsMeleeSkill(skill) || skill == kShieldsSkill; }

// Costs are those of an average character; class, birth sign and race are applied later by
// AdjustWeaponSkillsForCharacter.
WeaponSkill FreshWeaponSkill() {
  WeaponSkill skill{};
  for (int k = 0; k < kWeaponSkillLevels; ++k) skill.marksNeeded[k] = WeaponSkillMarksNeeded(k);
  return skill;
}

// Takes up to `marks` marks from the monster's reserve; the marks it can
// still teach.
int TakeFromReserve(Monster* monster, int skill, int marks) {
  // With no monster, or with a missile skill, the marks are granted in full and nothing is
  // charged.
  if (monster == nullptr || !DrawsOnReserve(skill)) return marks;
  if (monster->MonsterTrainingReserve <= 0) return 0;
  // A reserve of 3 asked for 5 marks teaches 3 and drops to 0; after that the monster teaches
  // nothing more in these skills.
  marks = std::min(marks, static_cast<int>(monster->MonsterTrainingReserve));
  monster->MonsterTrainingReserve -= marks;
  return marks;
}

// Reads the level from the table, so it has to be called after the raise to report the new level.
void AnnounceLevelUp(int skill, bool several_marks) {
  ForceMoreForNextMessage();
  const int level = WeaponSkillTable[skill].level;
  if (several_marks) {
    PrintYouMessage("improve your skill with the '%s' weapon category to level %d.",
                    WeaponSkillName(skill).c_str(), level);
  } else if (skill == kShieldsSkill) {
    PrintYouMessage("improve your skill in the shield group to level %d.", level);
  } else {
    PrintYouMessage("improve your skill in the '%s' weapon group to level %d.",
                    WeaponSkillName(skill).c_str(), level);
  }
}

void GainMarks(Monster* monster, int skill, int marks, bool several_marks) {
  if (!IsValidSkill(skill)) {
    TakeFromReserve(monster, skill, marks);
    return;
  }
  // The reserve is charged before the level is looked at, so training a skill that is already at
  // the top still uses up the monster's reserve.
  marks = TakeFromReserve(monster, skill, marks);
  if (marks <= 0) return;
  WeaponSkill& record = WeaponSkillTable[skill];
  if (record.level >= kMaxWeaponSkillLevel) return;
  record.marks += marks;
  // At most one level is gained per call, and the raise sets the marks back to 0. With a cost of
  // 15, a skill at level 1 with 10 marks that gains 30 goes to level 2 and the surplus 25 is lost.
  if (record.marks < record.marksNeeded[record.level]) return;
  // A level-0 skill needs 0 marks, yet a single mark never lifts it: the
  // first level comes from a bout that teaches several marks at once.
  if (!several_marks && record.marksNeeded[record.level] == 0) return;
  RaiseWeaponSkillLevel(skill, kRaiseOneLevel);
  AnnounceLevelUp(skill, several_marks);
}

// x - x / d for every skill of the range.
void ScaleSkills(int first, int last, int numerator, int divisor, bool add) {
  // Divides before multiplying, so the remainder is dropped first: 25 raised by 3/2 becomes 25 +
  // 12 * 3 = 61, and 15 lowered by 1/10 becomes 14. A cost of 0 stays 0, which keeps the special
  // case for level 0 in GainMarks working.
  for (int skill = first; skill <= last; ++skill) {
    for (int32_t& needed : WeaponSkillTable[skill].marksNeeded) {
      const int32_t part = needed / divisor * numerator;
      needed = add ? needed + part : needed - part;
    }
  }
}

void DoubleSkills(int first, int last) {
  for (int skill = first; skill <= last; ++skill) {
    for (int32_t& needed : WeaponSkillTable[skill].marksNeeded) needed *= 2;
  }
}

void HalveSkills(int first, int last) {
  for (int skill = first; skill <= last; ++skill) {
    for (int32_t& needed : WeaponSkillTable[skill].marksNeeded) needed /= 2;
  }
}

// The costs are written too, because they carry the adjustments made for this character. Field
// order must match LoadWeaponSkill.
bool SaveWeaponSkill(ByteSink& file, const WeaponSkill& skill) {
  return WriteChunkHeader(kSkillTag, 1, file) && WriteLittleEndian(file, skill.level) &&
         WriteLittleEndian(file, skill.marks) &&
         WriteLittleEndianValues(file, skill.marksNeeded, kWeaponSkillLevels);
}

bool LoadWeaponSkill(ByteSource& file, WeaponSkill& skill, std::string* error) {
  if (!ReadChunkHeaderOfVersion(kSkillTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, skill.level) || !ReadLittleEndian(file, skill.marks) ||
      !ReadLittleEndianValues(file, skill.marksNeeded, kWeaponSkillLevels)) {
    return RefuseChunk(error, "The file ends inside a weapon skill.");
  }
  // The level indexes the marks needed.
  if (skill.level < 0 || skill.level >= kWeaponSkillLevels) {
    return RefuseChunk(error, Format("Found a weapon skill at level %d.", skill.level));
  }
  bool negative = skill.marks < 0;
  for (int32_t needed : skill.marksNeeded) negative = negative || needed < 0;
  if (negative) return RefuseChunk(error, "Found a weapon skill with negative marks.");
  return true;
}

// ---- The screen -------------------------------------------------------------------------

struct SkillBlock {
  const char* title;
  const char* header;
  const char* rule;
  int first;
  int last;
};

// Underscores stand for blanks that the screen text would otherwise not keep. The columns must
// agree with the widths used in SkillRowValues, and the id ranges with the order of the name
// table.
constexpr SkillBlock kSkillBlocks[] = {
    {"Melee weapon", "_Lvl___Hit___Dam___DV___Level_____________Required marks\n",
     "_---___---___---___--___-------------_____--------------\n", 0, 9},
    {"Missile weapon", "_Lvl___Hit___Dam___Ra___Level_____________Required marks\n",
     "_---___---___---___--___-------------_____--------------\n", 10, 17},
    {"Shields", "_Lvl___DV_______________Level_____________Required marks\n",
     "_---___---______________-------------_____--------------\n", 18, 18},
};

int LongestSkillName() {
  size_t longest = 0;
  for (const char* name : kWeaponSkillNameTable) longest = std::max(longest, std::string(name).size());
  return static_cast<int>(longest);
}

// The level and bonuses shown include the general skill bonus for melee skills, but the marks
// still required follow the trained level. A sword skill trained to 3 with a bonus of 2 is listed
// at level 5, next to the marks it needs to reach a trained level of 4.
std::string SkillRowValues(int skill) {
  const int level = GetWeaponSkillLevel(skill);
  std::string values;
  if (skill == kShieldsSkill) {
    values = Format("  %3d   %+3d              %-13s", level, 2 * level,
                    WeaponSkillLevelName(level).c_str());
  } else {
    const int fourth = IsMeleeSkill(skill) ? WeaponSkillDVBonus(skill) : WeaponSkillRangeBonus(skill);
    values = Format("  %3d   %+3d   %+3d  %+3d   %-13s", level, WeaponSkillToHitBonus(skill),
                    WeaponSkillDamageBonus(skill), fourth, WeaponSkillLevelName(level).c_str());
  }
  const WeaponSkill& record = WeaponSkillTable[skill];
  // At the top level there is no next level to pay for, so the column stays empty.
  if (record.level < kMaxWeaponSkillLevel) {
    values += Format("        %d", record.marksNeeded[record.level] - record.marks);
  }
  return values;
}

void DrawSkillBlock(const SkillBlock& block, int width) {
  std::string title = block.title;
  PadWithBlanks(title, width);
  // Blanks that the screen text keeps, so that the heads stand over their
  // columns.
  std::replace(title.begin(), title.end(), ' ', '_');
  PrintScreenText("%s%s%s", ColorCode(6).c_str(), title.c_str(), block.header);
  std::string blank(static_cast<size_t>(width), '_');
  PrintScreenText("%s%s%s", ColorCode(7).c_str(), blank.c_str(), block.rule);
  for (int skill = block.first; skill <= block.last; ++skill) {
    std::string name = WeaponSkillName(skill);
    // The subtraction is unsigned, so the width must be at least the length of the longest name,
    // which is what LongestSkillName supplies (21 at present).
    std::string padding(static_cast<size_t>(width) - name.size(), '_');
    // Kept together so that the row never wraps between its columns.
    PrintScreenText("%s%s%s%s%c%s%c\n", ColorCode(14).c_str(), name.c_str(), ColorCode(7).c_str(),
                    padding.c_str(), kLiteralCode, SkillRowValues(skill).c_str(), kLiteralCode);
  }
  PrintScreenText("\n");
}

// The rows of a block without the blank row after it.
int SkillBlockRows(const SkillBlock& block) { return block.last - block.first + 3; }

// The key hint on the bottom row; returns the key pressed. Inside the
// character-information view the view's keys work as well.
char WaitForSkillScreenKey(bool more_pages) {
  const std::string space = ColorCode(14) + "SPACE" + ColorCode(6);
  const std::string z = ColorCode(14) + "Z" + ColorCode(6);
  MoveCursor(0, MapHeight - 1);
  SetTextColor(6);
  // The accepted keys differ: inside the view the whole tab key set is taken, so the caller can
  // get a key that switches tabs; outside it only the space bar and Z.
  if (IsInfoTabViewOpen()) {
    const std::string zz = ColorCode(14) + "Zz" + ColorCode(6);
    if (more_pages) {
      PrintCenteredLine(0, "[%s] Next page -- %s -- [%s] Exit", space.c_str(),
                        InfoTabPromptText("--").c_str(), zz.c_str());
    } else {
      PrintCenteredLine(0, "%s -- [%s/%s] Exit", InfoTabPromptText("--").c_str(), space.c_str(),
                        zz.c_str());
    }
    RefreshScreen();
    return WaitForKeyIn(InfoTabKeySet());
  }
  if (more_pages) {
    PrintCenteredLine(0, "[%s] Next page -- [%s] Exit", space.c_str(), z.c_str());
  } else {
    PrintCenteredLine(0, "[%s/%s] Exit", space.c_str(), z.c_str());
  }
  RefreshScreen();
  return WaitForUpperKeyIn(" Z");
}

// A cleared page; inside the view it begins below the tab bar.
void StartSkillPage() {
  ClearScreen();
  MoveCursor(0, 0);
  if (IsInfoTabViewOpen()) DrawInfoTabBar();
}

}  // namespace

// Marks needed to leave the given level. From level 3 on, each cost is the sum of the two before
// it: 0, 15, 25, 40, 65, 105, 170 and so on. For level 4 the loop runs twice, 15 + 25 = 40 and
// then 25 + 40 = 65.
int WeaponSkillMarksNeeded(int level) {
  if (level <= 0) return 0;
  if (level == 1) return 15;
  int before = 15;
  int current = 25;
  for (int k = 3; k <= level; ++k) {
    const int next = before + current;
    before = current;
    current = next;
  }
  return current;
}

// Wipes levels, marks and any adjusted costs, so AdjustWeaponSkillsForCharacter has to follow for
// a new character.
void InitWeaponSkills() {
  for (WeaponSkill& skill : WeaponSkillTable) skill = FreshWeaponSkill();
}

// The table is a static array that owns no memory, so there is nothing to release.
void FreeWeaponSkills() {}

std::string WeaponSkillName(int skill) {
  return IsValidSkill(skill) ? kWeaponSkillNameTable[static_cast<size_t>(skill)] : "";
}

std::string WeaponSkillLevelName(int level) {
  if (level <= 0) return "unskilled";
  if (level <= 3) return "basic";
  if (level <= 7) return "skilled";
  if (level <= 10) return "excellent";
  if (level <= 14) return "Mastery";
  return "Grand Mastery";
}

// The cap stops a bonus from reaching past the last column of the level tables.
int GetEffectiveWeaponSkillLevel(int skill) {
  if (!IsValidSkill(skill)) return 0;
  return std::min(kMaxWeaponSkillLevel,
                  WeaponSkillTable[skill].level + static_cast<int>(Game.Bonuses.weaponSkillBonus));
}

// The general bonus counts for melee skills only; missile skills and shields use the trained level
// as it is.
int GetWeaponSkillLevel(int skill) {
  if (!IsValidSkill(skill)) return 0;
  return IsMeleeSkill(skill) ? GetEffectiveWeaponSkillLevel(skill) : WeaponSkillTable[skill].level;
}

int WeaponSkillToHitBonus(int skill) {
  if (!IsValidSkill(skill)) return 0;
  if (IsMeleeSkill(skill)) {
    return kWeaponSkillToHitTable[static_cast<size_t>(skill)][static_cast<size_t>(
        GetEffectiveWeaponSkillLevel(skill))];
  }
  // Skills without a table row follow a formula on the trained level instead.
  return 2 * WeaponSkillTable[skill].level;
}

int WeaponSkillDamageBonus(int skill) {
  if (!IsValidSkill(skill)) return 0;
  if (IsMeleeSkill(skill)) {
    return kWeaponSkillDamageTable[static_cast<size_t>(skill)][static_cast<size_t>(
        GetEffectiveWeaponSkillLevel(skill))];
  }
  const int level = WeaponSkillTable[skill].level;
  // One and a half times the level, rounded down: level 5 gives 5 + 2 = 7.
  return level + level / 2;
}

int WeaponSkillDVBonus(int skill) {
  if (skill == kShieldsSkill) return 2 * WeaponSkillTable[skill].level;
  if (!IsMeleeSkill(skill)) return 0;
  return kWeaponSkillDVTable[static_cast<size_t>(skill)][static_cast<size_t>(
      GetEffectiveWeaponSkillLevel(skill))];
}

int WeaponSkillRangeBonus(int skill) {
  if (!IsMissileSkill(skill)) return 0;
  // Both divisions round down, one after the other: at level 9 the bonus is 3, and a duelist gets
  // 1.
  const int bonus = WeaponSkillTable[skill].level / 3;
  return Game.Identity.classIndex == kDuelist ? bonus / 2 : bonus;
}

// For a melee skill the general bonus counts, so a skill can be mastered before its training
// reaches the top.
bool IsWeaponSkillMastered(int skill) {
  return IsValidSkill(skill) && GetWeaponSkillLevel(skill) == kMaxWeaponSkillLevel;
}

int WeaponSkillSpeedValue(int item_type) {
  // An item type of -1 means bare hands and is rated by the unarmed skill.
  if (item_type == -1) {
    return kWeaponSkillSpeedTable[static_cast<size_t>(
        GetEffectiveWeaponSkillLevel(kUnarmedFightingSkill))];
  }
  const int skill = WeaponSkillOfType(item_type);
  if (!IsValidSkill(skill)) return kNoSkillSpeed;
  return kWeaponSkillSpeedTable[static_cast<size_t>(GetWeaponSkillLevel(skill))];
}

// Gives 0 unless the PC fights in the duelist style. The right hand is looked at first, and the
// left one is used when the right is empty.
int GetWieldedWeaponSkillLevel() {
  if (!FightsInDuelistStyle()) return 0;
  const int hand = GetItemAtBodyPart(kRightHandPart) != nullptr ? kRightHandPart : kLeftHandPart;
  return GetWeaponSkillLevel(WeaponSkillAtBodyPart(hand));
}

// Compares trained levels without the bonus. On a tie the lowest id wins, so a character with no
// training at all gets skill 0, unarmed fighting.
int GetBestWeaponSkill() {
  int best = 0;
  for (int skill = 1; skill < kWeaponSkillCount; ++skill) {
    if (WeaponSkillTable[skill].level > WeaponSkillTable[best].level) best = skill;
  }
  return best;
}

// The order of the tests decides: a dagger is settled by its skill, then a club by its name, and
// only then an axe or hammer. Whatever matches none of them keeps the skill of its type. The item
// must not be null.
int ThrownWeaponSkillOfItem(const Item* item) {
  const int skill = WeaponSkillOfType(item->id);
  if (skill == kDaggersAndKnivesSkill) return kThrownDaggersSkill;
  // Leaving out the first letter lets the search match both "Club" and "club".
  if (ItemTypeName(item->id).find("lub") != std::string::npos) return kThrownRocksAndClubsSkill;
  if (skill == kAxesSkill || IsHammer(item)) return kThrownAxesSkill;
  static constexpr int kSpears[] = {60, 129, 150, 224, 326, 368, 446, 447, 462, 495, 660, 800};
  if (std::find(std::begin(kSpears), std::end(kSpears), item->id) != std::end(kSpears)) {
    return kThrownSpearsSkill;
  }
  return skill;
}

// A single mark, which can fill up a level but can't lift a skill from level 0.
void ExerciseWeaponSkill(Monster* monster, int skill) { GainMarks(monster, skill, 1, false); }

void AddWeaponSkillMarks(Monster* monster, int skill, int marks) {
  // Passes the several-marks flag whatever the amount, so even one mark given this way can lift a
  // skill from level 0.
  GainMarks(monster, skill, marks, true);
}

void ExerciseMeleeWeaponSkill(Monster* monster, int skill) {
  // Missile skills and shields have higher ids and are ignored here; a negative id gets past this
  // test but is turned away in GainMarks.
  if (skill <= kStavesSkill) ExerciseWeaponSkill(monster, skill);
}

void AddMeleeWeaponSkillMarks(Monster* monster, int skill, int marks) {
  if (skill <= kStavesSkill) AddWeaponSkillMarks(monster, skill, marks);
}

// A negative number of levels lowers the skill. The result is held between 0 and the maximum, and
// the marks gathered so far are lost even when the level does not change.
void RaiseWeaponSkillLevel(int skill, int levels) {
  if (!IsValidSkill(skill)) return;
  WeaponSkill& record = WeaponSkillTable[skill];
  record.level = std::clamp(record.level + levels, 0, kMaxWeaponSkillLevel);
  record.marks = 0;
  StatusRedrawFlags.all = 1;
}

void AddWeaponSkillLevels(int skill, int levels) {
  if (skill != kNoWeaponSkill) RaiseWeaponSkillLevel(skill, levels);
}

// Rescales the costs in place, so it must run once, on fresh costs; a second run would apply
// everything again. The steps stack and round down each time. A wizard without a helpful birth
// sign has a missile cost of 15 halved to 7 and then doubled to 14, while a duelist's goes from 15
// to 30 and then, with 3/2 added, to 75.
void AdjustWeaponSkillsForCharacter() {
  const int profession = Game.Identity.classIndex;
  if (profession == kDuelist) {
    DoubleSkills(kFirstMissileSkill, kLastMissileSkill);
  } else {
    HalveSkills(kFirstMissileSkill, kLastMissileSkill);
  }
  // Counts months of 30 days from day 0, so days 0 to 29 fall in month 0.
  const int month = Game.Birthday / 30;
  if (month == kDragonSign) ScaleSkills(kUnarmedFightingSkill, kWeaponSkillCount - 1, 1, 10, false);
  if (month == kSwordSign) ScaleSkills(kUnarmedFightingSkill, kMeleeSkills - 1, 1, 5, false);
  switch (profession) {
    case kFarmer: ScaleSkills(kPoleArmsSkill, kPoleArmsSkill, 1, 5, false); break;
    case kWizard:
    case kNecromancer:
    case kElementalist: DoubleSkills(kUnarmedFightingSkill, kWeaponSkillCount - 1); break;
    case kPriest:
    case kDruid: ScaleSkills(kUnarmedFightingSkill, kWeaponSkillCount - 1, 1, 2, true); break;
    case kFighter: ScaleSkills(kUnarmedFightingSkill, kWeaponSkillCount - 1, 1, 6, false); break;
    case kDuelist:
      ScaleSkills(kDaggersAndKnivesSkill, kWhipsSkill, 1, 5, false);
      ScaleSkills(kUnarmedFightingSkill, kUnarmedFightingSkill, 3, 2, true);
      // This range runs through the missile skills as well, on top of the doubling they had above.
      ScaleSkills(kPoleArmsSkill, kShieldsSkill, 3, 2, true);
      break;
    default: break;
  }
  if (Game.Identity.race == kHurthling) {
    ScaleSkills(kSlingsSkill, kSlingsSkill, 1, 3, false);
    ScaleSkills(kThrownRocksAndClubsSkill, kThrownRocksAndClubsSkill, 1, 3, false);
  } else if (Game.Identity.race == kGnome) {
    ScaleSkills(kCrossbowsSkill, kCrossbowsSkill, 1, 4, false);
  }
}

void ShowWeaponSkills(InfoTabReaction* reaction) {
  SelectInfoTab(kWeaponSkillsInfoTab);
  const bool in_view = IsInfoTabViewOpen();
  const bool was_colored = IsColoredText();
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  StartSkillPage();
  // Taken after the page is started, since the tab bar may push the first block down. Comparing
  // against it lets a block be drawn on a fresh page even if it is too tall to fit.
  const int first_row = GetCursorY();
  const int width = LongestSkillName();
  // A block that would reach the key hint's row goes on the next page.
  char key = 0;
  for (const SkillBlock& block : kSkillBlocks) {
    // On a screen of 25 rows without the tab bar, the melee block and its blank row end at row 13
    // and the missile block at row 24. The shields need 3 rows more, which passes row 24, so they
    // go on a second page.
    if (GetCursorY() > first_row && GetCursorY() + SkillBlockRows(block) > MapHeight - 1) {
      key = WaitForSkillScreenKey(true);
      if (key != ' ') break;
      // A key of 0 means that no choice is pending, so the last page still waits for one below.
      // Any key other than the space bar leaves the loop with its value kept.
      key = 0;
      StartSkillPage();
    }
    DrawSkillBlock(block, width);
  }
  if (key == 0) key = WaitForSkillScreenKey(false);
  SetColoredText(was_colored);
  SetTextColor(7);
  *reaction = InfoTabReactionForKey(key);
  // Outside the view there are no tabs to switch to, so any key closes the screen; inside it, a
  // key with no reaction of its own does the same.
  if (reaction->kind < 0 || !in_view) SetInfoTabReaction(reaction, kInfoTabClose);
  if (!in_view) {
    ClearAndRefreshScreen();
    RedrawGameScreen();
  }
}

bool SaveWeaponSkillsChunk(ByteSink& file) {
  // The count comes before the records so that a load can tell how many skills the save holds.
  if (!WriteChunkHeader(kSkillsTag, 1, file) ||
      !WriteLittleEndian<int32_t>(file, kWeaponSkillCount)) {
    return false;
  }
  for (const WeaponSkill& skill : WeaponSkillTable) {
    if (!SaveWeaponSkill(file, skill)) return false;
  }
  return true;
}

bool LoadWeaponSkillsChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kSkillsTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) {
    return RefuseChunk(error, "The file ends inside the weapon skills.");
  }
  // Fewer skills than the table holds are accepted, and the rest start fresh. More are refused, as
  // there would be no place for them.
  if (count < 0 || count > kWeaponSkillCount) {
    return RefuseChunk(error, Format("VARN %s only uses %d weapon skills compared to the %d weapon "
                                     "skills contained in the save file for this character.",
                                     kShortVersionText, kWeaponSkillCount, count));
  }
  // Reads into a local copy first, so a save that fails halfway leaves the skills in play
  // unchanged.
  WeaponSkill read[kWeaponSkillCount];
  for (int k = 0; k < kWeaponSkillCount; ++k) {
    read[k] = FreshWeaponSkill();
    if (k < count && !LoadWeaponSkill(file, read[k], error)) return false;
  }
  for (int k = 0; k < kWeaponSkillCount; ++k) WeaponSkillTable[k] = read[k];
  return true;
}

}  // namespace varn
