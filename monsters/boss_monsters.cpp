/*
 * Keeps track of the boss monsters of a game and turns ordinary monsters into them. A fixed table
 * describes each boss, and a parallel array of states, under the same index, records whether it is
 * available, generated or killed. A monster points into both through its boss_index, with -1 for
 * an ordinary monster. The states are drawn when the list is set up, decide which bosses may still
 * appear, and travel through the save file in a chunk of their own. InitBossMonsterList or a
 * successful load has to run before the states mean anything.
 */
#include "monsters/boss_monsters.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/failure.h"
#include "core/random.h"
#include "core/text.h"
#include "core/version.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "core/chunk_framing.h"
#include "town/quests.h"
#include "world/level_grid.h"

namespace varn {

namespace {

constexpr int kBossChunkVersion = 1;
constexpr int kBossChance = 125;
constexpr int kHighestMinimumLevel = 46;
constexpr int kBossColor = 5;
constexpr int kNecromancerBoss = 78;

// What each ability code adds to a boss's minimum level.
constexpr std::array<int, kBossAbilityCodes> kCodeLevelBonus = {
    1, 1, 3, 2, 1, 1, 0, 1, 1, 1, 1, 1, 3, 1, 1, 2, 5, 1, 3, 1, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1,
    2, 3, 0, 0, 0, 0, 1, 5, 1, 5, 2, 1, 0, 2, 2, 1, 1, 2, 2, 2, 3, 2, 2, 2, 8, 4, 3, 3, 3, 0, 3};

// Records run parallel to BossMonsterTable. The switch gates new bosses in MaybeMakeBoss and
// leaves existing ones alone.
struct BossStates {
  std::array<BossState, kBossCount> records{};
  bool selection_on = false;
};

BossStates bosses;

// Gives null for a missing monster, an ordinary one or an index outside the table, so callers need
// a single test.
const BossMonsterDefinition* RecordOf(const Monster* monster) {
  if (monster == nullptr || monster->boss_index < 0 || monster->boss_index >= kBossCount) {
    return nullptr;
  }
  return &BossMonsterTable[static_cast<size_t>(monster->boss_index)];
}

void DrawFreshState(BossState& state, const BossMonsterDefinition& record) {
  state.generated = 0;
  state.killed = 0;
  // A coin toss leaves about half of the bosses out of a given game; MaybeMakeBoss skips the
  // unavailable ones.
  state.available = Random(2) == 0 ? 1 : 0;
  state.minimum_level = BossMinimumLevel(record);
}

// Turns the monster into the boss of the record: its name, gender, index and
// the hit points and levels of a boss.
void MakeBoss(Monster* monster, int record_index) {
  const BossMonsterDefinition& record = BossMonsterTable[static_cast<size_t>(record_index)];
  // Set before anything else, because the ability test further down finds the record through this
  // index.
  monster->boss_index = record_index;
  if (record_index == kNecromancerBoss) monster->base_kind = -9;
  // An empty name or "-" marks a boss without a name of its own, which keeps the name of its kind.
  if (!record.name.empty() && record.name != "-") {
    SetMonsterName(monster, std::string(record.name));
    monster->flags |= kMonsterOwnName;
  }
  monster->gender = record.gender;
  // From here on MaybeMakeBoss passes this record over, so it does not pick the same boss twice.
  bosses.records[static_cast<size_t>(record_index)].generated = 1;
  int dungeon_level = GetDungeonLevel();
  // With 40 hit points on dungeon level 10 the new maximum is 40 + 20 + 50 + 20 = 130.
  monster->max_hit_points += monster->max_hit_points / 2 + 5 * dungeon_level + 20;
  monster->hit_points = monster->max_hit_points;
  // The extra levels are worked out from the monster's levels before the raise.
  RaiseMonsterLevels(monster, GetBossExtraLevels(monster));
  if (BossHasAbility(monster, 4)) {
    int maximum = monster->max_hit_points;
    // Ability 4 adds half the maximum or ten times the higher of PC and dungeon level, whichever
    // is more: 130 with levels 12 and 10 gives 130 + max(65, 120) = 250.
    monster->max_hit_points =
        maximum + std::max(maximum / 2, 10 * std::max<int>(Game.Vitals.level, dungeon_level));
    monster->hit_points = monster->max_hit_points;
  }
}

std::string PlainName(const Monster* monster) {
  if (monster == nullptr) return "(none)";
  BeginPlainMonsterNames();
  std::string name = GetMonsterDefiniteName(monster);
  EndPlainMonsterNames();
  return name;
}

// Returns false in each case, so a loader can report and leave in one statement; a null `error`
// drops the text.
bool Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
  return false;
}

}  // namespace

// Adds the bonuses of the record's codes to the level of its kind and caps the sum at 46. A kind
// of level 20 with codes 2 and 16 gives 20 + 3 + 5 = 28. Codes outside the bonus table add
// nothing.
int BossMinimumLevel(const BossMonsterDefinition& record) {
  int level = GetMonsterTypeLevel(record.type);
  for (int code : record.codes) {
    if (code >= 0 && code < kBossAbilityCodes) level += kCodeLevelBonus[static_cast<size_t>(code)];
  }
  return std::min(kHighestMinimumLevel, level);
}

std::string FindBossTableProblem(std::span<const BossMonsterDefinition> table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const BossMonsterDefinition& record = table[i];
    int index = static_cast<int>(i);
    // MaybeMakeBoss refuses unique kinds, so a record of such a kind could never appear.
    if ((GetMonsterDefinition(record.type).special_defenses & kMonsterDefenseUnique) != 0) {
      return Format("Oops: Unique boss monster: %d/%d/%s", index, record.type,
                    GetMonsterTypeName(record.type).c_str());
    }
    // An empty name is allowed; a null data pointer means that no name was given at all.
    if (record.name.data() == nullptr) return Format("%d boss monster has null name!", index);
    if (record.name.size() > static_cast<size_t>(kBossNameLimit)) {
      return Format("Invalid name length for boss monster %d: %d (%s)", index,
                    static_cast<int>(record.name.size()), std::string(record.name).c_str());
    }
  }
  return std::string();
}

void InitBossMonsterList() {
  // The table is checked before any state is drawn, so a bad record stops the program at once.
  std::string problem = FindBossTableProblem(BossMonsterTable);
  if (!problem.empty()) FatalError("%s", problem.c_str());
  for (int i = 0; i < kBossCount; ++i) {
    DrawFreshState(bosses.records[static_cast<size_t>(i)],
                   BossMonsterTable[static_cast<size_t>(i)]);
  }
  bosses.selection_on = true;
}

void FreeBossMonsterList() {
  bosses.records.fill(BossState());
  bosses.selection_on = false;
}

void DisableBossSelection() { bosses.selection_on = false; }
void EnableBossSelection() { bosses.selection_on = true; }

// Tests for -1 alone, while RecordOf also demands an index within the table.
bool IsBossMonster(const Monster* monster) {
  return monster != nullptr && monster->boss_index != -1;
}

// A record may repeat a code, and the count tells how often, 0 for an ordinary monster.
int CountBossAbility(const Monster* monster, int code) {
  const BossMonsterDefinition* record = RecordOf(monster);
  if (record == nullptr) return 0;
  return static_cast<int>(std::count(std::begin(record->codes), std::end(record->codes), code));
}

bool BossHasAbility(const Monster* monster, int code) {
  return CountBossAbility(monster, code) > 0;
}

int CountBossRecordAbility(int record, int code) {
  if (record < 0 || record >= kBossCount) return 0;
  const int* codes = BossMonsterTable[static_cast<size_t>(record)].codes;
  // A record holds three codes, hence the fixed end.
  return static_cast<int>(std::count(codes, codes + 3, code));
}

bool IsBossOfTypes(int record, int code) {
  // No boss is an ordinary answer; any other index outside the table is a program error.
  if (record == -1) return false;
  if (record < -1 || record >= kBossCount) {
    FatalError("Illegal boss monster index (%d/%d).", record, kBossCount);
  }
  return CountBossRecordAbility(record, code) > 0;
}

int GetBossLevel(const Monster* monster) {
  if (RecordOf(monster) == nullptr) FatalError("%s is not a boss!", PlainName(monster).c_str());
  // This is the record's minimum level, not the level the monster has reached.
  return bosses.records[static_cast<size_t>(monster->boss_index)].minimum_level;
}

std::string DescribeBoss(const Monster* monster) {
  const BossMonsterDefinition* record = RecordOf(monster);
  if (record == nullptr) FatalError("%s is not a boss!", PlainName(monster).c_str());
  std::string text =
      record->kind_description_first != 0 ? GetMonsterDescriptionOfKind(monster) : "";
  std::string_view own = record->description;
  // Once her reward has been given, this boss's own text is replaced.
  if (monster->boss_index == kAndraBoss && Quests().AndraRewardGiven != 0) {
    own = AndraRewardedDescription;
  }
  return text + " " + std::string(own);
}

int MonsterDisplayColor(const Monster* monster) {
  const BossMonsterDefinition* record = RecordOf(monster);
  // A colour of -1 in the record asks for the common boss colour.
  if (record != nullptr) return record->color == -1 ? kBossColor : record->color;
  return MonsterTypeColor(monster->type);
}

bool MaybeMakeBoss(Monster* monster, int danger) {
  if (!bosses.selection_on || monster == nullptr) return false;
  if ((GetMonsterDefinition(monster->type).special_defenses & kMonsterDefenseUnique) != 0) {
    return false;
  }
  // One try in 125 goes on, and that before candidates are sought, so the real chance is lower
  // where few bosses fit.
  if (Random(kBossChance) != 0) return false;
  std::vector<int> candidates;
  for (int i = 0; i < kBossCount; ++i) {
    const BossState& state = bosses.records[static_cast<size_t>(i)];
    // A candidate must match the monster's kind exactly, be available, not yet generated, and have
    // a minimum level no higher than the danger.
    if (state.minimum_level <= danger && state.generated == 0 && state.available != 0 &&
        BossMonsterTable[static_cast<size_t>(i)].type == monster->type) {
      candidates.push_back(i);
    }
  }
  if (candidates.empty()) return false;
  MakeBoss(monster, candidates[static_cast<size_t>(Random(static_cast<int>(candidates.size())))]);
  return true;
}

// From PC level 30 on, the boss first catches up with the PC and then gains a share of the PC's
// level: PC 40 against a monster of level 30 gives 10 + 28 + 7 = 45. Below that the gain is flat,
// 7 up to level 15 and 14 from 16 to 29.
int GetBossExtraLevels(const Monster* monster) {
  int pc_level = Game.Vitals.level;
  int behind = std::max(0, pc_level - (monster->level + monster->gained_levels));
  if (pc_level >= 40) return behind + 7 * pc_level / 10 + 7;
  if (pc_level >= 30) return behind + 4 * pc_level / 10 + 7;
  if (pc_level < 16) return 7;
  return 14;
}

// Does nothing for ordinary monsters, so it may be called for any death.
void MarkBossKilled(const Monster* monster) {
  if (RecordOf(monster) != nullptr)
    bosses.records[static_cast<size_t>(monster->boss_index)].killed = 1;
}

int CountKilledBosses() {
  return static_cast<int>(std::count_if(bosses.records.begin(), bosses.records.end(),
                                        [](const BossState& state) { return state.killed != 0; }));
}

// Counts from 0 in table order, not in the order of the kills: with records 3, 8 and 20 killed, n
// = 1 gives record 8. Null when n is negative or not below CountKilledBosses().
const BossMonsterDefinition* GetKilledBoss(int n) {
  if (n < 0) return nullptr;
  for (int i = 0; i < kBossCount; ++i) {
    if (bosses.records[static_cast<size_t>(i)].killed == 0) continue;
    if (n-- == 0) return &BossMonsterTable[static_cast<size_t>(i)];
  }
  return nullptr;
}

// The index is used as it is, so callers must keep it within 0 .. kBossCount - 1.
BossState GetBossState(int record) { return bosses.records[static_cast<size_t>(record)]; }
void SetBossState(int record, const BossState& state) {
  bosses.records[static_cast<size_t>(record)] = state;
}

// ---- Chunk GBSS ----------------------------------------------------------------------------

bool SaveBossChunk(ByteSink& file) {
  if (!WriteChunkHeader("GBSS", kBossChunkVersion, file)) return false;
  if (!WriteLittleEndian<int16_t>(file, kBossCount)) return false;
  // Written field by field, not boss by boss: first every generated mark, then availability, then
  // kills. The loader must keep the same order. Minimum levels are not stored, as they follow from
  // the table.
  for (int BossState::*field : {&BossState::generated, &BossState::available, &BossState::killed}) {
    for (const BossState& state : bosses.records) {
      if (!WriteLittleEndian32(file, static_cast<int32_t>(state.*field))) return false;
    }
  }
  return true;
}

bool LoadBossChunk(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader("GBSS", &version, file, error)) return false;
  if (version != kBossChunkVersion) return Fail(error, InvalidChunkVersionMessage("GBSS", version));
  int16_t count = 0;
  if (!ReadLittleEndian(file, count)) return Fail(error, "The chunk 'GBSS' ends too early.");
  // Extra records would have no table entry here, so a file with more bosses is refused.
  if (count > kBossCount) {
    return Fail(error, Format("VARN %s provides only %d of %d requested monsters.",
                              kShortVersionText, kBossCount, count));
  }
  if (count < 0) return Fail(error, Format("The chunk 'GBSS' holds %d bosses.", count));
  // Reading goes into a copy, so a chunk that breaks off halfway leaves the current states
  // untouched.
  std::array<BossState, kBossCount> loaded = bosses.records;
  for (int BossState::*field : {&BossState::generated, &BossState::available, &BossState::killed}) {
    for (int i = 0; i < count; ++i) {
      int32_t value = 0;
      if (!ReadLittleEndian32(file, value)) return Fail(error, "The chunk 'GBSS' ends too early.");
      // Any nonzero number in the file becomes 1.
      loaded[static_cast<size_t>(i)].*field = value != 0 ? 1 : 0;
    }
  }
  // Bosses an older game did not know yet are drawn anew.
  for (int i = count; i < kBossCount; ++i) {
    DrawFreshState(loaded[static_cast<size_t>(i)], BossMonsterTable[static_cast<size_t>(i)]);
  }
  // Recomputed for the loaded records too, so the levels match the present table.
  for (int i = 0; i < kBossCount; ++i) {
    loaded[static_cast<size_t>(i)].minimum_level =
        BossMinimumLevel(BossMonsterTable[static_cast<size_t>(i)]);
  }
  bosses.records = loaded;
  return true;
}

}  // namespace varn
