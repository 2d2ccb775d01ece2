/*
 * Answers what a monster's breath is called, what it did, how it kills, what it damages and how
 * strong it is. The name, effect, death and damage lookups work alike: the kind's table row
 * answers first, a field left blank there passes the question on to the first matching breath
 * ability of a boss, and if that gives nothing either, the program stops. The multiplier comes
 * from the monster's flags instead.
 */
#include "monsters/breath_kinds.h"

#include "core/failure.h"
#include "data/breath_table.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"
#include "state/elements.h"

namespace varn {

namespace {

struct MultiplierFlag {
  uint32_t flag;
  int multiplier;
};
// The order decides when several flags are set: the lookup goes from the smallest multiplier up,
// so a monster with both the times-2 and the times-4 flag gets 2.
constexpr MultiplierFlag kMultiplierFlags[] = {
    {kMonsterFlagBreathTimes1, 1}, {kMonsterFlagBreathTimes2, 2}, {kMonsterFlagBreathTimes3, 3},
    {kMonsterFlagBreathTimes4, 4}, {kMonsterFlagBreathTimes6, 6}, {kMonsterFlagBreathTimes8, 8}};

// A boss's breath ability, in the order the lookups test them: acid, fire,
// cold, lightning, water.
struct BossBreath {
  int code;
  const char* name;
  const char* effect_word;
  const char* death_verb;
  int damage_kind;
};
constexpr BossBreath kBossBreaths[] = {
    {58, "a stream of acid", "partially dissolved", "dissolved", 5},
    {59, "fire", "burned", "torched", 0},
    {60, "a cone of cold", "frozen", "frozen", 6},
    {62, "a lightning bolt", "electrocuted", "electrocuted", 4},
    {61, "water", "washed away", "drowned", 1}};

const BreathKindRow* FindRow(int type) {
  for (const BreathKindRow& row : BreathKindTable) {
    if (row.kind == type) return &row;
  }
  return nullptr;
}

// The first match in table order wins: a boss with codes 61 and 62 breathes lightning, because 62
// stands before 61. Null for a null monster or one without these codes.
const BossBreath* FindBossBreath(const Monster* monster) {
  if (monster == nullptr) return nullptr;
  for (const BossBreath& breath : kBossBreaths) {
    if (BossHasAbility(monster, breath.code)) return &breath;
  }
  return nullptr;
}

// The plain mode is a begin/end pair around the lookup; a return between the two would leave it
// switched on for later names.
std::string PlainIndefiniteName(const Monster* monster) {
  BeginPlainMonsterNamesInSentences();
  std::string name = GetMonsterIndefiniteName(monster);
  EndPlainMonsterNames();
  return name;
}

}  // namespace

std::string GetMonsterBreathName(const Monster* monster, int type) {
  const BreathKindRow* row = FindRow(type);
  if (row != nullptr && !row->name.empty()) return std::string(row->name);
  if (const BossBreath* breath = FindBossBreath(monster)) return breath->name;
  FatalError("Unknown monster breath type (%d) [DMBT].", type);
}

std::string GetMonsterBreathEffectWord(const Monster* monster) {
  const BreathKindRow* row = FindRow(monster->type);
  if (row != nullptr && !row->effect_word.empty()) return std::string(row->effect_word);
  if (const BossBreath* breath = FindBossBreath(monster)) return breath->effect_word;
  FatalError("Unknown monster breath type (%d) [MBA].", monster->type);
}

std::string GetMonsterBreathDeathText(const Monster* monster) {
  const BreathKindRow* row = FindRow(monster->type);
  if (row != nullptr && !row->death_text.empty()) {
    // Some row texts are complete in themselves, others need the breather's name put behind them.
    if (!row->names_breather) return std::string(row->death_text);
    return std::string(row->death_text) + " " + PlainIndefiniteName(monster);
  }
  if (const BossBreath* breath = FindBossBreath(monster)) {
    // For code 59 this gives "was torched by" and the name, while the effect word of the same
    // breath is "burned".
    return std::string("was ") + breath->death_verb + " by " + PlainIndefiniteName(monster);
  }
  FatalError("Unknown monster breath type (%d) [BDC].", monster->type);
}

int GetMonsterBreathDamageKind(const Monster* monster) {
  const BreathKindRow* row = FindRow(monster->type);
  if (row != nullptr && row->damage_kind != kElementNone) return row->damage_kind;
  if (const BossBreath* breath = FindBossBreath(monster)) return breath->damage_kind;
  FatalError("Unknown monster breath type (%d) [BDT].", monster->type);
}

// There is no boss fallback here: MonsterHasFlag must confirm one of the six flags, even where the
// breath itself comes from a boss ability.
int GetMonsterBreathMultiplier(const Monster* monster) {
  for (const MultiplierFlag& entry : kMultiplierFlags) {
    if (MonsterHasFlag(monster, entry.flag) != 0) return entry.multiplier;
  }
  FatalError("Undefined breath damage multiplier for monster type %d (%s).", monster->type,
             GetMonsterDefiniteName(monster).c_str());
}

}  // namespace varn
