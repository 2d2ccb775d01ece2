// The live monster record. One heap record per monster on the current level
// (owned by the monster list), in the companion table or in the traveller
// table. The fields keep the order and the widths in which the MSTR chunk
// stores them (monster_chunks.h), 342 bytes in all.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

inline constexpr int kMonsterNameSize = 60;  // 59 characters and the terminator

// MonsterAttitude: the game stores and compares these numbers.
inline constexpr int kAttitudeAggravated = 0;
inline constexpr int kAttitudeStandard = 1;
inline constexpr int kAttitudeFriendly = 2;
inline constexpr int kAttitudeSlightlyAggravated = 3;
inline constexpr int kAttitudeAmbushing = 4;
inline constexpr int kAttitudePeaceful = 5;
inline constexpr int kAttitudeCompanion = 6;
inline constexpr int kAttitudeCount = 7;

// MonsterStatusBits: which timers run.
inline constexpr uint32_t kMonsterStatusPoison = 0x1;
inline constexpr uint32_t kMonsterStatusParalysis = 0x2;
inline constexpr uint32_t kMonsterStatusSleep = 0x4;
inline constexpr uint32_t kMonsterStatusWeb = 0x8;
inline constexpr uint32_t kMonsterStatusConfusion = 0x10;
inline constexpr uint32_t kMonsterStatusBlessing = 0x20;
inline constexpr uint32_t kMonsterStatusBlindness = 0x40;
inline constexpr uint32_t kMonsterStatusStun = 0x80;
inline constexpr uint32_t kMonsterStatusInvisibility = 0x100;
inline constexpr uint32_t kMonsterStatusBleeding = 0x200;
inline constexpr uint32_t kMonsterStatusSlowness = 0x400;

// Instance flags (the monster's own first flag word).
inline constexpr uint32_t kMonsterOwnName = 0x1;
inline constexpr uint32_t kMonsterFromPit = 0x2;
inline constexpr uint32_t kMonsterFromDeeper = 0x4;
inline constexpr uint32_t kMonsterGarrison = 0x8;
inline constexpr uint32_t kMonsterFreshArrival = 0x10;
inline constexpr uint32_t kMonsterNoticedPC = 0x20;
inline constexpr uint32_t kMonsterMissileUsedUp = 0x40;
inline constexpr uint32_t kMonsterLeavesNothing = 0x80;
inline constexpr uint32_t kMonsterIgnoresPV = 0x100;
inline constexpr uint32_t kMonsterGrownFromPC = 0x200;
inline constexpr uint32_t kMonsterAwake = 0x400;
inline constexpr uint32_t kMonsterArenaFighter = 0x800;
inline constexpr uint32_t kMonsterQuestTarget = 0x1000;
inline constexpr uint32_t kMonsterWoundedByMonster = 0x2000;
inline constexpr uint32_t kMonsterWoundedByPC = 0x4000;
inline constexpr uint32_t kMonsterSeesInvisible = 0x8000;
inline constexpr uint32_t kMonsterSummonedAlly = 0x10000;
inline constexpr uint32_t kMonsterPoisonedByPC = 0x20000;
inline constexpr uint32_t kMonsterBoundServant = 0x40000;
inline constexpr uint32_t kMonsterShotMissiles = 0x80000;
inline constexpr uint32_t kMonsterInnocent = 0x100000;
inline constexpr uint32_t kMonsterEnraged = 0x200000;
inline constexpr uint32_t kMonsterCountsLawful = 0x400000;
inline constexpr uint32_t kMonsterCountsNeutral = 0x800000;
inline constexpr uint32_t kMonsterShotAtByPC = 0x1000000;
inline constexpr uint32_t kMonsterTalkedTo = 0x2000000;
inline constexpr uint32_t kMonsterOneTimeEvent = 0x4000000;
inline constexpr uint32_t kMonsterPitMember = 0x8000000;
inline constexpr uint32_t kMonsterExhausted = 0x10000000;
inline constexpr uint32_t kMonsterAdjustsToPC = 0x20000000;
inline constexpr uint32_t kMonsterAdjustsToPCAlways = 0x40000000;
inline constexpr uint32_t kMonsterAbilitiesDrained = 0x80000000;

// Extra flags (the second flag word), markers of single rules.
inline constexpr uint32_t kMonsterHarmedByPC = 0x1;
inline constexpr uint32_t kMonsterSurrendered = 0x40;
inline constexpr uint32_t kMonsterAttackedAfterSurrender = 0x80;
inline constexpr uint32_t kMonsterKeepsHome = 0x100;
inline constexpr uint32_t kMonsterStaysBehind = 0x800;
inline constexpr uint32_t kMonsterLostInnocence = 0x2000;

// Actions (the major and minor action words): 7 is none.
inline constexpr int kMonsterActionAttack = 0;
inline constexpr int kMonsterActionFlee = 4;
inline constexpr int kMonsterActionAttackTarget = 6;
inline constexpr int kMonsterActionNone = 7;
// Targets: a serial, or one of these.
inline constexpr int kTargetPC = -1;
inline constexpr int kTargetSquare = -2;
inline constexpr int kTargetNone = -4;

struct Monster {
  char name[kMonsterNameSize] = {};        // 1: own name; empty for an ordinary monster
  int32_t type = 0;                        // 2: index into the MonsterDefinitionTable
  int32_t serial = 0;                      // 3: unique for the game (copies share it)
  int32_t group = 0;                       // 4: 0 none, 1..9 fixed, 1000 and up made in play
  int32_t special_role = 0;                // 5: marks of designed levels; 2 chaos-tainted
  int16_t ghost_index = -1;                // 6: -1 no ghost
  int32_t attitude = kAttitudeAggravated;  // 7: MonsterAttitude
  int32_t hit_points = 0;                  // 8
  int32_t max_hit_points = 0;              // 9
  int32_t level = 0;                       // 10: rolled at creation
  int32_t x = -1;                          // 11-12: -1 while not placed
  int32_t y = -1;
  int32_t previous_x = -1;  // 13-14
  int32_t previous_y = -1;
  int32_t home_x = -1;  // 15-16: a stationary guardian's first square
  int32_t home_y = -1;
  int32_t Facing = 0;        // 17: direction 0..7
  int32_t to_hit_bonus = 0;  // 18-20
  int32_t damage_bonus = 0;
  int32_t dv_bonus = 0;
  int32_t regeneration_interval = 0;  // 21: copied from the kind
  int32_t blessing_timer = 0;         // 22-32: a negative timer lasts
  int32_t slowness_timer = 0;
  int32_t invisibility_timer = 0;
  int32_t revealed = 0;  // seen although invisible
  int32_t blindness_timer = 0;
  int32_t confusion_timer = 0;
  int32_t stun_timer = 0;
  int32_t sleep_timer = 0;
  int32_t paralysis_timer = 0;
  int32_t poison_strength = 0;
  int32_t poison_interval = 0;
  uint16_t summoning_pause = 0;   // 33: turns until it may summon again
  int16_t summoning_reserve = 0;  // 34: allies it may still summon
  int32_t StuckInWeb = 0;         // 35
  int32_t MonsterRobbedMark = 0;  // 36: nothing more to pilfer
  int32_t SwappedThisTurn = 0;    // 37: displaced; its next turn skips the upkeep
  int32_t bleeding = 0;           // 38
  int64_t gold = 0;               // 39
  int64_t experience = 0;         // 40
  int32_t gained_levels = 0;      // 41
  int32_t corruption = 0;         // 42
  uint32_t status_bits = 0;       // 43: MonsterStatusBits
  uint32_t flags = 0;             // 44: instance flags
  uint32_t extra_flags = 0;       // 45
  int32_t trader_stock = 0;       // 46
  int32_t gender = 0;             // 47: 0 male, 1 female, 2 neuter
  int32_t base_kind = -1;         // 48: the living kind of an undead; -2..-13 a shopkeeper
  int32_t speed = 100;            // 49: base speed of this instance
  int32_t energy = 0;             // 50: 1000 to act
  int32_t speed_change = 0;       // 51
  int32_t major_action = kMonsterActionNone;  // 52-53
  int32_t minor_action = kMonsterActionNone;
  int16_t major_value = 0;  // 54-55
  int16_t minor_value = 0;
  int32_t major_target = kTargetNone;  // 56-57
  int32_t minor_target = kTargetNone;
  int32_t target_x = -1;  // 58-59
  int32_t target_y = -1;
  int32_t WoundNoted = 0;              // 60
  int32_t ActionChanged = 0;           // 61: idle, must choose a new action
  int32_t last_move_turn = 0;          // 62
  int32_t wounded_hit_points = 0;      // 63
  int32_t MonsterTrainingReserve = 0;  // 64: weapon-skill marks still to earn on it
  int32_t HealCooldown = 0;            // 65: spell pause
  int32_t InventoryHook = -1;          // 66: -1 none
  uint32_t MonsterInventoryFlags = 0;  // 67
  int32_t loyalty = 0;                 // 68
  int32_t boss_index = -1;             // 69: -1 none
  int32_t boss_introduced = 0;         // 70
  int32_t alignment_known = 0;         // 71
  uint32_t ResistedSpells = 0;         // 72: spell effects of monster magic
};

// The own name as a text; SetMonsterName keeps at most 59 characters.
std::string MonsterOwnName(const Monster* monster);
void SetMonsterName(Monster* monster, const std::string& name);
inline bool HasMonsterOwnName(const Monster* monster) { return monster->name[0] != '\0'; }
inline bool IsBlind(const Monster* monster) { return monster->blindness_timer != 0; }
inline bool IsGhostMonster(const Monster* monster) {
  return monster != nullptr && monster->ghost_index != -1;
}

// Kept for the callers of the world code.
inline int GetMonsterAttitude(const Monster* monster) { return monster->attitude; }
inline void SetMonsterAttitude(Monster* monster, int attitude) { monster->attitude = attitude; }

// The monster turns on the PC and chooses its next action afresh.
inline void TurnHostile(Monster* monster) {
  monster->attitude = kAttitudeAggravated;
  monster->ActionChanged = 1;
}
// Its current action (or the one beside it) is an attack on the PC.
inline bool IsSetAgainstPC(const Monster* monster) {
  return (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC) ||
         (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC);
}

}  // namespace varn
