/*
 * Takes hit points from monsters on the map and carries out what follows: death, anger, panic,
 * experience, breeding, moves and the deadly wail. Elemental damage first fits the amount to the
 * level and the monster's defenses, then goes through DamageMonsterAt, which subtracts PV and
 * hands a monster without hit points to KillMonsterAt. Killing deletes the record, so a Monster
 * pointer must not be used after a result of 1. Game.CurrentAttackerSerial tells who is behind the
 * damage, with 0 standing for the PC, and has to be set before the call.
 */
#include "monsters/monster_damage.h"

#include <algorithm>
#include <vector>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "records/ghosts.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// These four kinds have an immunity and a vulnerability. RulesOf refuses any other number, and
// such damage reaches DamageMonsterAt without resistance, multiplication or panic.
constexpr int kDamageFire = 0;
constexpr int kDamageShock = 4;
constexpr int kDamageAcid = 5;
constexpr int kDamageCold = 6;
constexpr int kRoomFeatureGrowth = 19;
constexpr uint32_t kTraitNeverPanics = 0x10000;
constexpr uint32_t kExtraNoBreeding = 0x300000;
constexpr uint32_t kInventoryFlagCarrying = 0x1;
constexpr uint32_t kWailSurvivors = kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagPlant;

// The two defense bits tested for one kind of damage. The immunity is tested first and cancels the
// whole hit, so a monster with both bits takes nothing.
struct DamageKindRules {
  uint32_t immunity;
  uint32_t vulnerability;
};

// For a kind without rules *rules stays as it was, so it may be read only after a true result.
bool RulesOf(int kind, DamageKindRules* rules) {
  switch (kind) {
    case kDamageFire:
      *rules = {kMonsterDefenseFireImmune, kMonsterDefenseFireVulnerable};
      return true;
    case kDamageShock:
      *rules = {kMonsterDefenseShockImmune, kMonsterDefenseShockVulnerable};
      return true;
    case kDamageAcid:
      *rules = {kMonsterDefenseAcidImmune, kMonsterDefenseAcidVulnerable};
      return true;
    case kDamageCold:
      *rules = {kMonsterDefenseColdImmune, kMonsterDefenseColdVulnerable};
      return true;
    default: return false;
  }
}

// Ends the sentence that the caller began with a separate message. It is asked only about kinds
// that RulesOf accepted, so the default case means cold.
std::string ResistText(int kind, int x, int y) {
  switch (kind) {
    case kDamageFire:
      return IsTowerOfFlamesLevel() || GetTile(x, y) == kTileMagma ? "searing heat."
                                                                   : "searing flames.";
    case kDamageShock: return "shock waves.";
    case kDamageAcid: return "acidic fluids.";
    default: return "icy blast.";
  }
}

// The message needs two %d, which take x and y.
Monster* MonsterToDamage(int x, int y, const char* message) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError(message, x, y);
  return monster;
}

bool IsQuiet() { return Game.MonsterDamageQuiet != 0; }

// Concerns only a peaceful shopkeeper who sees the PC. One hurt by another monster goes for that
// monster and stays peaceful, without a shop alarm; a serial of 0 or the shopkeeper's own puts the
// blame on the PC.
void AngerShopkeeper(Monster* m) {
  if (m->type != kShopkeeper || m->attitude != kAttitudePeaceful || !MonsterCanSeePC(m)) {
    return;
  }
  if (CanPCSeeMonster(m)) {
    PrintMessage("%s does not seem to be amused.", GetMonsterSubjectName(m).c_str());
  }
  const int attacker = Game.CurrentAttackerSerial;
  if (attacker != 0 && attacker != m->serial) {
    SetMinorMonsterAction(m, kMonsterActionAttackTarget, attacker, kNoLimit);
    return;
  }
  RaiseShopAlarm();
  m->attitude = kAttitudeAggravated;
  m->flags |= kMonsterAwake;
  m->ActionChanged = 1;
}

// Two rolls must succeed. The first passes for 1 to chance - 1, so a chance of 45 gives 44 in 100.
// The second passes with the monster's intelligence as its percentage, so cleverer monsters flee
// more readily.
void MaybePanic(Monster* m, int chance) {
  if (Random(100) + 1 >= chance) return;
  if (MonsterSpecialDefense(m, kMonsterDefenseUnique) != 0 || MonsterHasTrait(m, kTraitNeverPanics) ||
      Random(100) >= MonsterIntelligence(m)) {
    return;
  }
  if (CanPCSeeMonster(m)) PrintMessage("%s panics!", GetMonsterSubjectName(m).c_str());
  const int attacker = Game.CurrentAttackerSerial != 0 ? Game.CurrentAttackerSerial : kTargetPC;
  // The flight gets a limit of 10 to 39 and is from the attacking monster if there is one,
  // otherwise from the PC.
  SetMinorMonsterAction(m, kMonsterActionFlee, attacker, 10 + Random(30));
}

void StepHeavily(const Monster* m, int x, int y) {
  if (MonsterHasFlag(m, kMonsterFlagHeavySteps) == 0 || IsPCDeaf()) return;
  // The Listening check is rolled only when the PC cannot see the square.
  if (PCCanSeeSquare(x, y) || PCSkillCheck(kSkillListening, 110) != 0) PrintMessage("*THUMB*");
}

// A monster that comes upon a corpse of its own kind turns hostile. Peaceful monsters, companions
// and those already awake or enraged are left out, and so are kinds that are neither dragon,
// humanoid nor demon.
void RageAtCorpse(Monster* m, int x, int y) {
  if ((!HasMapFlag(x, y, kMapFlagLit) && !IsSquareInView(x, y)) || !HasItemsAt(x, y)) return;
  ItemListNode* pile = GetItemListAt(x, y);
  // The head node is skipped and the item after it counts as the top of the pile. Only that one is
  // checked, so a corpse under another item goes unnoticed.
  const Item* first = pile != nullptr && pile->next != nullptr ? pile->next->item : nullptr;
  if (first == nullptr || first->id != kCorpse || first->special != m->type) return;
  if (m->attitude == kAttitudePeaceful || m->attitude == kAttitudeCompanion) return;
  if ((m->flags & (kMonsterEnraged | kMonsterAwake)) != 0) return;
  if (MonsterHasFlag(m, kMonsterFlagDragon | kMonsterFlagHumanoid | kMonsterFlagDemon) == 0) return;
  // Only the two aggravated attitudes bring rage and a message; other monsters that get this far
  // merely turn hostile below.
  if (m->attitude == kAttitudeAggravated || m->attitude == kAttitudeSlightlyAggravated) {
    m->flags |= kMonsterEnraged | kMonsterAwake;
    if (IsSquareInView(x, y)) {
      const std::string name = GetMonsterSubjectName(m);
      PrintMessage("%s %s the %s and becomes enraged!", name.c_str(),
                   MonsterHasFlag(m, kMonsterFlagHumanoid) != 0 ? "steps on" : "passes over",
                   ItemName(first).c_str());
    }
  }
  TurnHostile(m);
}

// (x, y) is the square left and (x2, y2) the one entered. The shop closes only on a step of one
// square out of a shop room: from (10, 5) to (11, 6) counts, to (12, 5) does not.
void CloseShopBehind(const Monster* m, int x, int y, int x2, int y2) {
  if (m->type != kShopkeeper || m->attitude == kAttitudePeaceful) return;
  if (!IsShopRoomAt(x, y) || IsShopRoomAt(x2, y2) || std::abs(x - x2) >= 2 ||
      std::abs(y - y2) >= 2) {
    return;
  }
  // The square becomes a door below, so its items have to go first.
  if (HasItemsAt(x, y)) MoveItemsIntoShop(x, y);
  const std::string name = GetMonsterSubjectName(m);
  if (IsDoorAt(x, y)) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("%s locks the door to the shop and attaches a sign.", name.c_str());
    }
  } else if (CanPCSeeMonster(m)) {
    PrintMessage("%s waves %s hand and a shop door with a sign appears!", name.c_str(),
                 GetMonsterPossessive(m).c_str());
  }
  ChangeTile(x, y, kTileTrappedLockedDoor);
  UpdateView();
}

// The song's victims, gathered before any of them dies.
std::vector<Monster*> WailVictims(int x, int y, int range) {
  std::vector<Monster*> victims;
  for (int cx = 0; cx < MapWidth; ++cx) {
    for (int cy = 0; cy < MapHeight - 5; ++cy) {
      if (cx == x && cy == y) continue;  // the wailer does not hear its own song
      Monster* victim = GetMonsterAt(cx, cy);
      if (victim == nullptr || !IsWithinRange(x, y, cx, cy, range)) continue;
      if (MonsterHasFlag(victim, kWailSurvivors) != 0 ||
          MonsterSpecialDefense(victim, kMonsterDefenseDeathMagic) != 0) {
        continue;
      }
      victims.push_back(victim);
    }
  }
  return victims;
}

bool SharesRoomWithPC(int x, int y) {
  return RoomAt(x, y) == RoomAt(Game.Vitals.x, Game.Vitals.y);
}

}  // namespace

int DamageMonsterAt(int x, int y, int amount) {
  Monster* m = MonsterToDamage(x, y, "Trying to damage a non-existent monster at (%d, %d)");
  // Ambushers nearby wake only when the PC is the attacker.
  if (Game.CurrentAttackerSerial == 0) WakeAmbushersAround(x, y);
  MonsterNotesWound(m);
  // PV can stop a hit but not turn it into healing, hence the 0. The 64-bit difference keeps a
  // huge amount against a negative PV from overflowing. A hit of 10 against PV 4 costs 6; with 5
  // hit points that leaves -1, which is death.
  const int64_t loss = std::max<int64_t>(0, static_cast<int64_t>(amount) - GetMonsterPV(m));
  const int64_t left = static_cast<int64_t>(m->hit_points) - loss;
  // The rest may lie below the range of int, so it is clamped before the cast.
  SetMonsterHP(m, static_cast<int>(std::max<int64_t>(left, INT32_MIN)), kMonsterHPDamage);
  if (m->hit_points <= 0) {
    KillMonsterAt(x, y);
    return 1;
  }
  // Has to follow the death check, since it works on the record that KillMonsterAt deletes.
  AngerShopkeeper(m);
  // The square decides here, not the hit points: a monster no longer standing on it counts as
  // gone.
  return GetMonsterAt(x, y) == nullptr ? 1 : 0;
}

int DamageMonsterAtIgnoringPV(int x, int y, int amount) {
  const Monster* m = MonsterToDamage(x, y, "Trying to damage the non-existent monster at (%d, %d)");
  // DamageMonsterAt takes the PV off again: 10 against PV 7 goes in as 17 and costs 10.
  return DamageMonsterAt(x, y, amount + GetMonsterPV(m));
}

int ElementalDamageMonsterAt(int x, int y, int kind, int amount) {
  Monster* m = MonsterToDamage(x, y, "Trying to damage a non-existent monster at (%d, %d)");
  const int level_kind = CurrentLevelKind();
  // Fire is weak under water and in the flame tower. The integer division turns 20 into 3 and
  // amounts from 0 to 5 into 0.
  if (kind == kDamageFire &&
      (level_kind == kLevelKindUnderwaterCave ||
       (level_kind >= kLevelKindFlameTowerBasement && level_kind <= kLevelKindFlameTowerSecond))) {
    amount /= 6;
  }
  const bool quiet = IsQuiet();
  int panic_chance = 0;
  DamageKindRules rules{};
  if (RulesOf(kind, &rules)) {
    if (MonsterSpecialDefense(m, rules.immunity) != 0) {
      if (CanPCSeeMonster(m) && !quiet) {
        PrintMessage("%s resists the", GetMonsterSubjectName(m).c_str());
        PrintMessage("%s", ResistText(kind, x, y).c_str());
        RecordMonsterDefense(m, rules.immunity);
      }
      // An immune monster is finished here. DamageMonsterAt is not reached, so the hit neither
      // wakes ambushers nor angers a shopkeeper.
      return 0;
    }
    if (MonsterSpecialDefense(m, rules.vulnerability) != 0) {
      // The factor is 2 to 4. With amount 20, PV 5 and factor 3 the normal way gives 60 - 5 = 55
      // and the quiet way 3 * 15 = 45. PV is added back further down because DamageMonsterAt
      // subtracts it again, so 55 or 45 is also what the monster loses.
      const int factor = 2 + Random(3);
      const int pv = GetMonsterPV(m);
      if (quiet) {
        amount = factor * std::max(1, amount - GetMonsterPVAt(x, y));
      } else {
        amount = amount * factor - pv;
        // 30, 45 or 60 for the factors 2, 3 and 4. Without a vulnerability the chance stays 0 and
        // no panic is rolled.
        panic_chance = 15 * factor;
      }
      if (CanPCSeeMonster(m) && amount > 0 && !quiet) {
        // More than a fifth of the current hit points counts as badly: at 50 hit points, from 11
        // on.
        PrintMessage("%s is %s%s by the", GetMonsterSubjectName(m).c_str(),
                     amount > m->hit_points / 5 ? "badly " : "", GetInjureVerb(m).c_str());
        PrintMessage("%s", ResistText(kind, x, y).c_str());
        RecordMonsterDefense(m, rules.vulnerability);
      }
      ForgetMonsterDefense(m, rules.immunity);
      if (amount > 0) amount += pv;
    } else {
      ForgetMonsterDefense(m, rules.immunity);
    }
  }
  MonsterNotesWound(m);
  // The same comparison as in DamageMonsterAt, where a difference of 0 or less costs no hit
  // points.
  if (amount - GetMonsterPV(m) <= 0 && CanPCSeeMonster(m) && !quiet) {
    PrintMessage("The defenses of %s hold!", GetMonsterDefiniteName(m).c_str());
  }
  // After a 1 the record may be gone, so panic is left to survivors.
  if (DamageMonsterAt(x, y, amount) != 0) return 1;
  if (quiet) return 0;
  if (panic_chance > 0) MaybePanic(m, panic_chance);
  return 0;
}

int ElementalDamageMonsterAtIgnoringPV(int x, int y, int kind, int amount) {
  const Monster* m = MonsterToDamage(
      x, y, "Trying to cause elemental damage to non-existent monster at (%d, %d)");
  return ElementalDamageMonsterAt(x, y, kind, amount + GetMonsterPV(m));
}

void DecayMonsterSpeedChange(Monster* monster) {
  if (monster->speed_change <= 0) return;
  int step = 1;
  if (MonsterHasBehaviour(monster, kMonsterBehaviourCharges) != 0) {
    // A charging monster loses its change faster: an ability value of 25 gives steps of 3. The
    // floor of 0 below keeps a large step from making the change negative.
    step += GetMonsterDefinition(monster->type).ability_value / 10;
  }
  monster->speed_change = std::max(0, monster->speed_change - step);
}

void GiveMonsterExperience(Monster* monster, int64_t amount) {
  monster->experience += amount;
  const int64_t g = monster->gained_levels;
  const int64_t l = monster->level;
  const int64_t k = GetMonsterTypeLevel(monster->type);
  // With g = 0, l = 5 and k = 5 this is 20 / 4 * 6 * 30 = 900, or 600 for a companion. With g = 3
  // it is 29 / 4 = 7, times 9 * 30 = 1890, then 2173 after the 115 percent below and 4346 after
  // the doubling. The divisions drop fractions, so the order of the factors matters.
  int64_t threshold = ((g + l) * 3 + k) / 4 * (g + l + 1) * 30;
  if (monster->attitude == kAttitudeCompanion) threshold = threshold * 2 / 3;
  threshold = threshold * (5 * g + 100) / 100;
  // Further levels grow dearer in steps. For k = 5 the threshold is doubled from g = 3, multiplied
  // by 5 from g = 6, by 10 from 16, by 25 from 26, and from 46 on by g + 5, which starts at 51.
  const int64_t x = std::max(6 * k, k + 40);
  if (g > x) {
    threshold *= g + 50 - x;
  } else if (g > std::max(4 * k, k + 20)) {
    threshold *= 25;
  } else if (g > std::max(2 * k, k + 10)) {
    threshold *= 10;
  } else if (g > k) {
    threshold *= 5;
  } else if (g > k / 2) {
    threshold *= 2;
  }
  // Tested once per call, however large the amount is.
  if (monster->experience >= threshold) EmpowerMonsterOnce(monster, 0);
  // A stone ooze also multiplies on a gain above 20, without CanMonsterBreed being asked.
  if (monster->type == kStoneOoze && amount > 20) MonsterMultiplies(monster);
}

// MonsterMultiplies repeats none of these tests, and whether there is a free square is found out
// only there.
int CanMonsterBreed(const Monster* monster) {
  return MonsterHasAbility(monster, kMonsterAbilitySwarms) &&
         (monster->extra_flags & kExtraNoBreeding) == 0 &&
         GetLiveMonsterCount() < GetMaxMonstersForLevel() && !IsMonsterConfused(monster) &&
         !IsMonsterStunned(monster);
}

// Serves both ways of multiplying: a monster that splits shares its hit points and orders with the
// child, while any other gets a fresh one.
int MonsterMultiplies(Monster* monster) {
  int x = -1;
  int y = -1;
  if (!FindFreeAdjacentSquare(monster->x, monster->y, &x, &y)) return 0;
  if (GetTile(x, y) == kTileMagma &&
      MonsterSpecialDefense(monster, kMonsterDefenseFireImmune) == 0) {
    return 0;
  }
  int type = monster->type;
  // An ordinary battle bunny has a mutated child 1 time in 10, except on one kind of level; a
  // mutated one keeps its type either way.
  if ((type == kBattleBunny || type == kMutatedBattleBunny) &&
      CurrentLevelKind() != kLevelKindIntenseTension && Random(10) == 0) {
    type = kMutatedBattleBunny;
  }
  Monster* child = CreateMonster(type);
  const bool duplicator = MonsterHasAbility(monster, kMonsterAbilitySplits);
  child->flags |= (monster->flags & kMonsterArenaFighter) != 0 ? 0xA80u : 0x280u;
  child->attitude = monster->attitude;
  if (duplicator) {
    // Halved without the fraction, but at least 1: a parent with 9 leaves 4 to each. The child
    // takes over the full maximum.
    monster->hit_points = std::max(1, monster->hit_points / 2);
    child->hit_points = monster->hit_points;
    child->max_hit_points = monster->max_hit_points;
    child->major_action = monster->major_action;
    child->major_target = monster->major_target;
    child->major_value = monster->major_value;
    child->minor_action = monster->minor_action;
    child->minor_target = monster->minor_target;
    child->minor_value = monster->minor_value;
    child->target_x = monster->target_x;
    child->target_y = monster->target_y;
  } else if (GetRoomFeatureAt(monster->x, monster->y) == kRoomFeatureGrowth) {
    RaiseMonsterLevels(child, GetDungeonLevel());
  }
  // The attitude copied above lasts for 1 companion's child in 20; the other 19 begin as standard
  // monsters.
  if (monster->attitude == kAttitudeCompanion && Random(20) != 0) {
    child->attitude = kAttitudeStandard;
    child->ActionChanged = 1;
  }
  // Asked about the child and not the parent, since the two can differ in type. The child is not
  // on the map yet, so it is deleted directly.
  if (!CanMonsterEnter(child, x, y)) {
    DeleteMonster(&child);
    return 0;
  }
  if (PlaceMonster(x, y, child) == nullptr) return 0;
  if (PCCanSeeSquare(monster->x, monster->y)) DrawSquare(monster->x, monster->y);
  // Counted only once the child stands on the map, so a refused square costs no budget.
  --(duplicator ? Game.SplitBudget : Game.SpawnBudget);
  if (PCCanSeeSquare(x, y)) {
    if (CanPCSeeMonster(monster)) {
      const std::string parent = GetMonsterSubjectName(monster);
      const std::string other = GetMonsterBaseName(child, child->type);
      if (duplicator) {
        PrintMessage("%s duplicates and another %s appears!", parent.c_str(), other.c_str());
        RecordMonsterAbility(monster, kMonsterAbilitySplits);
      } else {
        PrintMessage("%s spawns another %s!", parent.c_str(), other.c_str());
        RecordMonsterAbility(monster, kMonsterAbilitySpawns);
      }
    } else {
      PrintMessage("Suddenly %s appears!", GetMonsterIndefiniteName(child).c_str());
    }
  } else if (!IsPCDeaf() && (Random(1000) == 0 || PCSkillCheck(kSkillListening, 600) != 0)) {
    PrintYouMessage(duplicator ? "hear a popping sound." : "hear a burping sound.");
  }
  CheckMonsterTrapAt(x, y);
  return 1;
}

int MoveMonsterTo(int x, int y, int x2, int y2, Monster* monster) {
  // Everything is checked before the monster is lifted off the map, so a refusal here changes
  // nothing.
  if (GetMonsterAt(x, y) != monster || !IsOnMap(x2, y2) || IsMonsterAt(x2, y2) ||
      !CanMonsterEnter(monster, x2, y2)) {
    return 0;
  }
  RemoveMonsterFromMap(x, y);
  if (PlaceMonster(x2, y2, monster) == nullptr) return 0;
  StepHeavily(monster, x2, y2);
  RageAtCorpse(monster, x2, y2);
  // Comes after the move because it turns the square just left into a door.
  CloseShopBehind(monster, x, y, x2, y2);
  monster->MonsterInventoryFlags &= ~kInventoryFlagCarrying;
  return MonsterSneaksUp(monster);
}

// Needs a running action with turns left that is not interrupted yet, so a second monster cannot
// interrupt it again.
int MonsterSneaksUp(Monster* monster) {
  if (MultiTurnState().MultiTurnActionRunning == 0 ||
      MultiTurnState().MultiTurnActionTurnsLeft < 1 ||
      MultiTurnState().MultiTurnActionInterrupted != 0) {
    return 0;
  }
  if (IsPCParalyzed() || IsPCAsleep() || IsMonsterFriendly(monster) || !CanPCSeeMonster(monster) ||
      IsMonsterMimicking(monster)) {
    return 0;
  }
  const int perception = GetPCAttribute(kPerception);
  // The chance is Perception / (Perception + 10 * turns left + 20). Perception 20 gives 20 in 50
  // with one turn left, but 20 in 140 with ten.
  if (Random(perception + 10 * MultiTurnState().MultiTurnActionTurnsLeft + 20) >= perception)
    return 0;
  MultiTurnState().MultiTurnActionInterrupted = 1;
  PrintMessage("%s sneaks up on you!", GetMonsterSubjectName(monster).c_str());
  return 1;
}

void NoticeAttackNoise(int kind) {
  // Lowered for the scan and set to 1 afterwards, whatever it was before.
  StealthNoticeFlag = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight - 5; ++y) {
      Monster* m = GetMonsterAt(x, y);
      if (m == nullptr || !IsSquareInView(x, y)) continue;
      if (m->attitude == kAttitudeAmbushing || m->attitude == kAttitudePeaceful) {
        MonsterNoticesPC(x, y, m);
      }
    }
  }
  StealthNoticeFlag = 1;
  // In the palace yard the attack also wakes the statue guardians, unless its victim was a stone
  // statue or stone golem itself.
  if (CurrentLevelKind() == kLevelKindPalaceYard && kind != kStoneStatue &&
      kind != kStoneGolem) {
    AwakenStatueGuardians();
  }
}

void TurnMonsterAgainstPC(Monster* monster) {
  if (monster->type == kShopkeeper && IsShopAttended()) RaiseShopAlarm();
  monster->attitude = kAttitudeAggravated;
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, kTargetPC, kNoLimit);
}

// What the PC sees or hears comes first and settles whether the PC is spared, then the monsters in
// range die, and the harm to the PC comes last. The ring or deafness protects the PC alone.
void MonsterDeathWail(Monster* monster, int x, int y) {
  const int range = GetMonsterAbilityPower(monster, kMonsterAbilityDeadlyWail);
  const bool deaf = IsPCDeaf();
  bool spared = false;
  const bool ring_in_hand = ItemTypeAtBodyPart(6) == kWeddingRing ||
                            ItemTypeAtBodyPart(5) == kWeddingRing;
  if (Game.Identity.gender == kMale && ring_in_hand &&
      (MonsterCanSeePC(monster) || SharesRoomWithPC(x, y))) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s regards you in astonishment.", GetMonsterSubjectName(monster).c_str());
    }
    if (!deaf) {
      MonsterSays(monster, "utters a horrible wail", "%s",
                  IsGhostMonster(monster) ? "This is the end, my only friend!"
                                          : "My beloooovvveed huuuusbaaaaaaaaaaannnd!");
    }
    spared = true;
  } else if (deaf) {
    if (PCCanSeeSquare(x, y) && !IsInvisibleMonsterAt(x, y)) {
      PrintMessage("%s seems to scream!", GetMonsterSubjectName(monster).c_str());
    }
    spared = true;
  } else if (IsSquareInView(x, y) && CanPCSeeMonster(monster)) {
    const std::string verb =
        IsGhostMonster(monster) ? GetMonsterCryVerb(11) : GetMonsterSoundVerb(monster);
    PrintMessage("%s %s %s horrible song!", GetMonsterSubjectName(monster).c_str(), verb.c_str(),
                 GetMonsterPossessive(monster).c_str());
  } else if (IsSquareInView(x, y)) {
    PrintYouMessage("hear a terrible wailing sound!");
  } else {
    PrintYouMessage("hear a horrible %s in the distance!", GetMonsterSoundNoun(monster).c_str());
  }
  int deaths = 0;
  for (Monster* victim : WailVictims(x, y, range)) {
    const bool seen = CanPCSeeMonster(victim);
    if (seen && CanPCSeeMonster(monster)) RecordMonsterAbility(monster, kMonsterAbilityDeadlyWail);
    if (seen) {
      PrintMessage("%s %sdrops dead!", GetMonsterSubjectName(victim).c_str(),
                   deaf ? "suddenly " : "");
    }
    // Has to come before the kill, which deletes the victim whose value is read here.
    GiveMonsterExperience(monster, MonsterExperienceValue(victim));
    KillMonsterAt(victim->x, victim->y);
    ++deaths;
  }
  // Falling bodies are heard by a PC who is blind or stands in the dark, and only nearby: with
  // sight range 5 and Perception 28 the distance must be below 7.
  if ((!IsIlluminated(Game.Vitals.x, Game.Vitals.y) || IsPCBlind()) && !deaf && deaths > 0 &&
      DistanceToPC(x, y) < std::max(GetPCSightRange(), GetPCAttribute(kPerception) / 4)) {
    PrintYouMessage("hear %sthumbing sound%s!", deaths == 1 ? "a " : "", deaths == 1 ? "" : "s");
  }
  if (spared || deaf || !IsWithinRangeOfPC(x, y, range)) return;
  if (ItemTypeAtBodyPart(1) == kAmuletOfProtectionFromUndead || ItemTypeAtBodyPart(0) == kCircletOfThePureMind) {
    PrintMessage("Your amulet vibrates in an attempt to deflect the bone-charring sounds!");
    // 20 to 300 points, where a PC without either item drops straight to 0.
    DamagePC(RollDice("20d15"));
    if (Game.Vitals.hitPoints <= 0) {
      EndMessageLine();
      PrintMessage(
          "In the last moments of your life, you wonder whether its powers will be sufficient.");
      EndMessageLine();
    }
  } else {
    PrintMessage("The bone-charring sounds rip your heart apart!");
    SetPCHitPoints(0, kHitPointsByDamage);
  }
  SetEndingDescription(FormatContinued("was killed by the %s of %s", GetMonsterSoundNoun(monster).c_str(),
                              GetMonsterIndefiniteName(monster).c_str())
                           .c_str());
  if (MonsterHasFlag(monster, kMonsterFlagUndead) != 0) {
    AddGhostCreationBonus(15);
    SetGhostKillerKind(kSpectre);
  }
}

}  // namespace varn
