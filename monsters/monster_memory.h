// What the player remembers of monster kinds.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kRememberedMonsterKinds = 480;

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
extern MonsterMemory MonsterMemoryTable[kRememberedMonsterKinds];

// Every kind unknown again (between games too).
void InitMonsterMemory();
void FreeMonsterMemory();

struct Monster;

// The PC has seen the monster act: its kind is known, with its gender and
// serial.
void RecordMonsterSeen(const Monster* monster);
// The memory learns, by chance, one observed value or trait of the kind.
void RecordMonsterSpeed(const Monster* monster, int speed);
void RecordMonsterDefense(const Monster* monster, unsigned int bits);
// The kind turned out to lack the defenses after all: the memory, by the
// same chance, forgets them.
void ForgetMonsterDefense(const Monster* monster, unsigned int bits);
void RecordMonsterBehaviour(const Monster* monster, unsigned int bits);
void RecordMonsterAbility(const Monster* monster, unsigned int bits);
// The PC saw the monster cast the spell of the bit.
void RecordMonsterSpell(const Monster* monster, uint32_t spell);
// The combat values the PC saw: the DV and PV of the monster, the damage of
// one of its blows and its attacks in one bout.
void RecordMonsterDV(const Monster* monster);
void RecordMonsterPV(const Monster* monster);
void RecordMonsterDamage(const Monster* monster, int damage);
void RecordMonsterAttacks(const Monster* monster, int attacks);

// The kind is not immune to the damage kind; its hit points were seen; a
// kill of it gave `amount` experience.
void RecordMonsterNotImmune(const Monster* monster, int damage_kind);
void RecordMonsterHitPoints(const Monster* monster);
void RecordMonsterKillExperience(const Monster* monster, int64_t amount);
// The memory knows the kind well enough to have a page of it.
bool IsMonsterKindKnown(int type);
// Shows the page of a named being the query names; false when none fits.
bool RecallNamedBeing(const std::string& query);
// The recall page of what the PC knows of the monster's kind.
void DescribeMonsterMemory(const Monster* monster);

// The AMMY chunk: the count, then one MSMY chunk per kind. The reader
// refuses another version and more kinds than there are, with the reason;
// kinds the file lacks are unknown.
bool SaveAllMonsterMemoryChunk(ByteSink& file);
bool LoadAllMonsterMemoryChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
