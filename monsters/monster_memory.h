// What the player remembers of monster kinds.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "data/monster_table.h"

namespace varn {

// What the PC has learnt of one kind; the fields keep the order and widths
// of the MSMY chunk. The minimums start high (none observed yet).
struct MonsterMemory {
  int32_t known;
  int32_t gender;
  int32_t serial;
  uint16_t dvMinimum;
  uint16_t dvMaximum;
  int32_t dvSum;
  int32_t dvCount;
  uint16_t pvMinimum;
  uint16_t pvMaximum;
  int32_t pvSum;
  int32_t pvCount;
  int32_t hpMinimum;
  int32_t hpMaximum;
  int32_t hpSum;
  int32_t hpCount;
  uint8_t attacksMinimum;
  uint8_t attacksMaximum;
  int32_t attacksSum;
  int32_t attacksCount;
  uint16_t damageMinimum;
  uint16_t damageMaximum;
  int32_t damageSum;
  int32_t damageCount;
  uint32_t abilitiesSeen;
  uint32_t behavioursSeen;
  uint32_t defensesSeen;
  uint32_t spellsSeen;
  uint16_t speedMinimum;
  uint16_t speedMaximum;
  int32_t speedSum;
  int32_t speedCount;
  int64_t experienceSum;
  int32_t experienceCount;
};
// One entry a monster kind.
extern MonsterMemory MonsterMemoryTable[kMonsterKindCount];

// Every kind unknown again (between games too).
void InitMonsterMemory();
void FreeMonsterMemory();

struct Monster;

// Whether the PC learns from what it observes of the monster now: a chance
// by Perception, Learning, level and Find weakness.
bool LearnsAboutMonster(const Monster* monster);
// The chance in 100 of that.
int MonsterLearningChance(const Monster* monster);
// The PC has seen the monster act: its kind is known, with its gender and
// serial. Bosses too, and without a learning chance.
void RecordMonsterSeen(const Monster* monster);
// The values the PC saw of the monster: its DV and PV, its maximum of hit
// points, its attacks in one bout, the damage of one of its blows and its
// speed. Nothing is learnt of a boss, or when the learning chance fails.
void RecordMonsterDV(const Monster* monster, int value);
void RecordMonsterPV(const Monster* monster, int value);
void RecordMonsterHP(const Monster* monster, int value);
void RecordMonsterAttacks(const Monster* monster, int value);
void RecordMonsterDamage(const Monster* monster, int value);
void RecordMonsterSpeed(const Monster* monster, int value);
// Traits the PC saw: special abilities, behaviours, special defenses, and
// the spell bits of a cast; the same chance, never of a boss.
void RecordMonsterAbility(const Monster* monster, uint32_t bits);
void RecordMonsterBehaviour(const Monster* monster, uint32_t bits);
void RecordMonsterDefense(const Monster* monster, uint32_t bits);
void RecordMonsterSpell(const Monster* monster, uint32_t bits);
// The kind turned out to lack the defenses after all: the memory, by the
// same chance (of a boss as well), forgets them.
void ForgetMonsterDefense(const Monster* monster, uint32_t bits);
// A kill of the monster gave this much experience.
void RecordMonsterKillExperience(const Monster* monster, int64_t experience);
// The memory knows the kind: it has a page. Callers ask before they show it.
bool IsMonsterKindKnown(int type);

// The recall page of a known kind; a gender of -1 takes the gender and
// serial last seen, another gender and serial are remembered first. The
// monster, when given, lends the page a boss's description. A kind that is
// not known stops the program: callers ask IsMonsterKindKnown first.
void DescribeMonsterMemory(const Monster* monster, int type, int gender, int serial);
// The page of the monster's kind, as that monster (the look mode).
void DescribeMonster(const Monster* monster);
// The page of a being of legend, or of the PC itself for its name or "me";
// false, with nothing shown, when the text names neither.
bool RecallNamedBeing(const std::string& query);

// ---- The page texts, for tests ----------------------------------------------

// What a kind's page says below its title, up to the exit line.
std::string MonsterMemoryPageText(const Monster* monster, int type);
// What the PC's page says below its title, up to the exit line.
std::string PCPageText();

// The AMMY chunk: the count, then one MSMY chunk per kind. The reader
// refuses another version and more kinds than there are, with the reason;
// kinds the file lacks are unknown.
bool SaveAllMonsterMemoryChunk(ByteSink& file);
bool LoadAllMonsterMemoryChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
