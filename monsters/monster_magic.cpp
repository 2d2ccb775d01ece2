/*
 * Decides whether a monster casts a spell, which one, and carries it out. MonsterTryMagic handles
 * healing and hiding, MonsterCastsAtClose the hexes at a PC next to the caster, and
 * MonsterCastAtTarget the bolts and confusion. Each first asks whether the monster is able and
 * clever enough, then goes through its spells in a fixed order, casts the first whose conditions
 * and dice agree, and returns true. The casting routines open with BeginSpell and take their
 * strength from MonsterSpellPower; bolts then travel square by square through FlyBolt. What a
 * caster learns about the PC's defences is kept in its ResistedSpells, which later choices read.
 */
#include "monsters/monster_magic.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/teleportation.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/blast_effects.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/combat_events.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// One spell: its bit in the kind's spell word, the number a front end
// shows it by, and the boss ability that grants it (-1 none).
struct MonsterSpellRow {
  // Exactly one bit for each row: SpellRow looks for an equal value, while MonsterHasSpell tests
  // the bit against a mask that may hold several.
  uint32_t bit;
  int code;
  int boss_ability;
};

// In the order in which a boss's abilities are tried.
constexpr MonsterSpellRow kMonsterSpellTable[] = {
    {kMonsterSpellInvisibility, 12, 45},   {kMonsterSpellHealWounds, 9, -1},
    {kMonsterSpellHealFully, 10, 46},      {kMonsterSpellDarkness, 13, 47},
    {kMonsterSpellTeleportOther, 8, 48},   {kMonsterSpellDrainAttribute, 6, 49},
    {kMonsterSpellCurse, 7, 50},           {kMonsterSpellShockBolt, 2, 51},
    {kMonsterSpellIcyBlast, 3, 52},        {kMonsterSpellMagicMissiles, 4, 53},
    {kMonsterSpellConfusion, 11, 54},      {kMonsterSpellEnergyBlast, 1, 55},
    {kMonsterSpellEnergyBolt, 5, 56},
};

// Lets MonsterCastAtTarget turn away a monster without any of these spells in a single test,
// before it rolls for intelligence.
constexpr uint32_t kRangedSpells = kMonsterSpellShockBolt | kMonsterSpellIcyBlast |
                                   kMonsterSpellMagicMissiles | kMonsterSpellConfusion |
                                   kMonsterSpellEnergyBlast | kMonsterSpellEnergyBolt;

// The extra flag of a monster that has turned its magic on the PC.
constexpr uint32_t kExtraAttackedPC = 0x4000000;
// The same number as in the teleport row of the table: a boss with this ability has the spell and
// also casts it at the PC with a power of at least 30.
constexpr int kBossAbilityStrongTeleport = 48;

constexpr int kNewMoonDay = 0;
constexpr int kFullMoonDay = 15;

// Reasons of interrupted walks.
constexpr int kWalkReasonMonster = 3;
constexpr int kWalkReasonMind = 5;
constexpr int kWalkReasonMagic = 7;
constexpr int kWalkReasonHarm = 12;

// What MaterialAtBodyPart answers for an empty body part.
constexpr int kNoMaterial = 16;

// The colours of the bolts.
constexpr int kShockColor = 1;
constexpr int kIcyColor = 15;
constexpr int kEnergyBlastColor = 14;
constexpr int kMissileColor = 1;
constexpr int kEnergyBoltColor = 4;

// Random(n) for a bound that may have fallen to 0.
int RandomBelow(int n) { return n > 0 ? Random(n) : 0; }
// Rolled anew on each call, so two tests in a row may see different luck. Separate statements fix
// the order of the two rolls, which a single subtraction would leave open.
int PCLuck() {
  const int luck = RollLuck();
  return luck - RollBadLuck();
}
// Intelligence is the chance in percent. Callers ask two or three times in a row, which punishes
// dull monsters: at 50, two passes succeed in 25 of 100 cases and three in about 12.
bool PassesIntelligence(const Monster* monster) {
  return Random(100) < MonsterIntelligence(monster);
}

// Takes one spell bit; a combined mask or an unknown bit matches no row and ends in the fatal
// error.
const MonsterSpellRow& SpellRow(uint32_t bit) {
  for (const MonsterSpellRow& row : kMonsterSpellTable) {
    if (row.bit == bit) return row;
  }
  FatalError("No monster spell %u.", bit);
}

// Null means "not a ghost", or a ghost whose index lies outside the table, so callers need just
// one test. The pointer leads into Game.GhostTable itself, not to a copy.
const Ghost* GhostOf(const Monster* monster) {
  if (!IsGhostMonster(monster) || monster->ghost_index < 0 ||
      monster->ghost_index >= kGhostTableSize) {
    return nullptr;
  }
  return &Game.GhostTable[monster->ghost_index];
}

// The caster is neither stunned nor confused, and the mana flows.
bool IsAbleToCast(const Monster* monster) {
  // The comparison is strict: with a disturbance until turn 500, casting still fails on turn 500
  // and works again from 501.
  return monster->stun_timer == 0 && monster->confusion_timer == 0 &&
         Game.ManaFlowDisturbedUntil < Game.Vitals.turnCounter;
}

// A chaotic caster is stronger at new moon and weaker at full moon; a
// lawful one the other way round.
int WithMoon(const Monster* monster, int value, int divisor) {
  const int day = DayOfMonth(CalendarDay(GameClock().GameDay));
  if (day != kNewMoonDay && day != kFullMoonDay) return value;
  const int alignment = GetMonsterAlignment(monster);
  // Whole-number division: a power of 20 with divisor 3 shifts by 6, so a chaotic caster has 26 at
  // new moon and 14 at full moon. A value below the divisor doesn't change.
  const int shift = value / divisor;
  if (alignment == kMonsterChaotic) return day == kNewMoonDay ? value + shift : value - shift;
  if (alignment == kMonsterLawful) return day == kNewMoonDay ? value - shift : value + shift;
  return value;
}

void InterruptPC(int reason) {
  InterruptWalkingUnlessAttacking(reason);
  InterruptPCUnlessParalyzed(0);
}

// Used instead of InterruptPC where the PC's situation has plainly changed: a monster vanished,
// darkness fell, or an attribute or item was harmed. It makes no exception for attacks.
void StopPC(int reason) {
  InterruptWalking(reason);
  InterruptPCUnlessParalyzed(0);
}

// The opening of every casting routine.
void BeginSpell(const Monster* caster, uint32_t bit) {
  AnnounceMonsterSpell(caster);
  // Teleportation is left out here because MonsterTeleportsTarget records it itself, and only once
  // the PC has failed to resist.
  if (bit != kMonsterSpellTeleportOther) RecordMonsterSpell(caster, bit);
  SendMonsterSpellEvent(caster->x, caster->y, SpellRow(bit).code);
}

// The caster named in a death's description.
void SetEndingByCaster(const char* format, const Monster* caster) {
  // The plain naming mode is switched on just for this one name and must be ended again, or later
  // messages would be affected by it.
  BeginPlainMonsterNamesInSentences();
  const std::string name = GetMonsterIndefiniteName(caster);
  EndPlainMonsterNames();
  SetEndingDescription(FormatContinued(format, name.c_str()).c_str());
}

// Action and target must match within the same pair; a major attack on one target and a minor
// action against another don't mix.
bool IsAttacking(const Monster* monster, int target) {
  return (monster->major_action == kMonsterActionAttack && monster->major_target == target) ||
         (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == target);
}

// The monster whose serial is the target, standing where the map has it;
// null when it is gone.
Monster* TargetMonster(int serial) {
  Monster* other = FindMonsterBySerial(serial);
  // The position is checked against the map before GetMonsterAt is asked about it. The last
  // comparison rejects a monster whose recorded square is empty or holds another one.
  if (other == nullptr || !IsOnMap(other->x, other->y) || GetMonsterAt(other->x, other->y) != other) {
    return nullptr;
  }
  return other;
}

// ---- Healing and hiding ------------------------------------------------------------------

// Hit points below the threshold: a clever monster tries at once; any
// wound: with chance 1 in `chance`.
bool WantsToHeal(const Monster* monster, int threshold, int chance) {
  // The roll runs from 1 to 100 and must be below the intelligence, so 20 gives 19 chances in 100.
  // A monster that fails here still gets the second roll for any wound.
  if (monster->hit_points < threshold && Random(100) + 1 < MonsterIntelligence(monster)) return true;
  return monster->hit_points < monster->max_hit_points && Random(chance) == 0;
}

// A fleeing monster next to its target rarely stops to heal.
bool HealGoesAhead(const Monster* monster, int tx, int ty) {
  if (std::abs(tx - monster->x) <= 1 && std::abs(ty - monster->y) <= 1 &&
      monster->minor_action == kMonsterActionFlee) {
    return Random(10) == 0;
  }
  return true;
}

bool TriesToTurnInvisible(const Monster* monster) {
  // A monster that is already invisible doesn't cast again, except on the last count of its timer,
  // when a clever one may renew the spell before it runs out.
  if (monster->invisibility_timer != 0 &&
      !(monster->invisibility_timer == 1 && Random(100) + 1 < MonsterIntelligence(monster))) {
    return false;
  }
  // Without sight of its target the monster goes on in just 1 case of 20, and the coin toss at the
  // end halves that again.
  if (!MonsterCanSeeTarget(monster) && Random(20) != 0) return false;
  if (monster->type == kAncientSage && IsMonsterFriendly(monster)) return false;
  if (monster->minor_target == kTargetSquare || monster->minor_target == kTargetNone) return false;
  return Random(2) == 0;
}

bool TriesDarkness(const Monster* monster) {
  if (!MonsterCanSeeTarget(monster)) return false;
  if (monster->minor_action != kMonsterActionFlee &&
      monster->minor_action != kMonsterActionAttackTarget) {
    return false;
  }
  if (!IsLitSquare(monster->x, monster->y) || IsTorchLit(monster->x, monster->y)) return false;
  // Kinds that can't see in the dark would blind themselves too, so they pass here 1 time in 10;
  // with the final roll that makes 1 in 40 against 1 in 4 for the others.
  if (MonsterSpecialDefense(monster, kMonsterDefenseSeesInDark) == 0 && Random(10) != 0) {
    return false;
  }
  return Random(4) == 0;
}

// ---- Bolts ---------------------------------------------------------------------------------

enum class BoltKind { kShock, kIcy, kEnergyBlast, kMissiles, kEnergyBolt };

struct BoltLook {
  bool direction_line;  // drawn as a line in the flight's direction, else '*'
  int color;
  const char* evaded;   // what the PC is told when it dodges
};

BoltLook LookOf(BoltKind kind) {
  switch (kind) {
    case BoltKind::kShock: return {true, kShockColor, "barely avoid the shock bolt."};
    case BoltKind::kIcy: return {true, kIcyColor, "barely avoid the icy blast."};
    case BoltKind::kEnergyBlast:
      return {true, kEnergyBlastColor, "barely avoid the energy blast."};
    case BoltKind::kMissiles: return {false, kMissileColor, "barely evade the magical barrage."};
    case BoltKind::kEnergyBolt: return {false, kEnergyBoltColor, "barely evade the energy bolt."};
  }
  // Reached by no listed kind. The switch has no default, so a compiler can warn when a new bolt
  // kind is added without a look.
  return {false, 0, ""};
}

struct Bolt {
  BoltKind kind;
  // Weighs against saving throws and magic resistance, and decides whether an energy bolt kills
  // outright; the hit points lost come from the damage instead.
  int power;
  int damage;  // rolled when the spell is cast
};

// An empty body part has no material and must not count as insulation, hence the first test.
bool IsNonMetalAt(int body_part) {
  const int material = MaterialAtBodyPart(body_part);
  return material != kNoMaterial && !IsMetalMaterial(material);
}

void ShockBoltHitsPC(Monster* caster, const Bolt& bolt) {
  if (!IsPCBlind()) PrintMessage("Tiny bolts of blue lightning are creeping about your body!");
  // The inner maximum prevents a division by zero: levels 0 and 1 both leave the damage whole,
  // while level 3 turns 20 into 6.
  const int damage = std::max(0, bolt.damage / std::max(1, PCShockResistanceLevel()));
  // One non-metal piece on head, body or feet is enough; more of them don't improve the chance of
  // 4 in 5.
  const bool insulated = IsNonMetalAt(kHeadPart) || IsNonMetalAt(kBodyArmorPart) ||
                         IsNonMetalAt(kBootsPart);
  if ((insulated && Random(5) < 4) || damage == 0) {
    if (IsPCBlind()) {
      PrintMessage("Your body tingles.");
    } else {
      PrintMessage("The bolts tingle slightly.");
    }
    // Leaves before the companions are called: a shock bolt that merely tingles doesn't draw them
    // into a fight.
    return;
  }
  InterruptPC(kWalkReasonHarm);
  PrintMessage("Shock waves rip through your body for %d damage!", damage);
  SetEndingDescription(
      Format("was killed by vile %s magic", GetMonsterTypeName(caster->type).c_str()).c_str());
  DamagePC(damage);
  AddGhostCreationBonus(5);
  CompanionsJoinAttack(caster->x, caster->y);
}

void IcyBlastHitsPC(const Monster* caster, const Bolt& bolt) {
  const bool lit = PCCanSeeSquare(PCX(), PCY());
  int damage = bolt.damage;
  if (lit) {
    PrintYouMessage("are hit by a cone of magical ice!");
    // Only a PC who can see its own square gets this chance. Dexterity 15 halves the damage in 15
    // of 20 cases, and 20 or more does so every time.
    if (Random(20) < GetPCAttribute(kDexterity)) damage /= 2;
  } else {
    PrintYouMessage("are splattered by an icy blast!");
  }
  // The description is set before the damage, because the damage may kill the PC and the cause
  // must be in place by then. The other bolts keep the same order.
  SetEndingByCaster("was frozen to death by %s", caster);
  ElementalDamagePC(damage, kElementCold);
}

void MissilesHitPC(Monster* caster, const Bolt& bolt) {
  PrintYouMessage("are hit by a barrage of glowing balls!");
  SetEndingByCaster("was blasted with magic missiles by %s", caster);
  ElementalDamagePC(bolt.damage, kElementFire);
  const int resistance = PCFireResistanceLevel();
  // The caster may conclude that missiles are wasted on this PC, and MonsterCastAtTarget then
  // skips them. With intelligence 30 that takes 31 rolls of 120 at resistance 0, but 31 of 70 at
  // resistance 5. Testing for more than 10 first keeps the bound of Random at 20 or above.
  if (resistance > 10 || Random(120 - 10 * resistance) <= MonsterIntelligence(caster)) {
    caster->ResistedSpells |= kMonsterSpellMagicMissiles;
  }
}

void EnergyBoltHitsPC(Monster* caster, const Bolt& bolt) {
  PrintYouMessage("feel an energy bolt slicing through your body.");
  const int roll = RandomBelow(bolt.power);
  // With power 30, mana 15 and no luck either way, rolls 16 to 29 kill, which is 14 cases in 30.
  // The intrinsic prevents the instant death but not the damage below.
  if (roll > GetPCAttribute(kMana) + PCLuck() && !PCHasIntrinsic(kDeathRayResistance)) {
    PrintYouMessage("are instantly killed.");
    SetEndingByCaster("was extinguished by %s", caster);
    SetPCHitPoints(0, kHitPointsByDamage);
    return;
  }
  SetEndingByCaster("was blasted by %s", caster);
  DamagePC(bolt.damage);
  // The caster compares the bolt with a fresh roll of its ordinary damage and gives the spell up
  // against the PC when the bolt did less.
  if (bolt.damage < RollMonsterDamageAt(caster->x, caster->y)) {
    caster->ResistedSpells |= kMonsterSpellEnergyBolt;
  }
}

void BoltHitsPC(Monster* caster, const Bolt& bolt) {
  switch (bolt.kind) {
    case BoltKind::kShock: ShockBoltHitsPC(caster, bolt); return;
    case BoltKind::kIcy: IcyBlastHitsPC(caster, bolt); return;
    case BoltKind::kEnergyBlast:
      PrintYouMessage("are hit by a painful stream of energy for %d damage!", bolt.damage);
      SetEndingByCaster("was blasted with energy by %s", caster);
      DamagePC(bolt.damage);
      return;
    case BoltKind::kMissiles: MissilesHitPC(caster, bolt); return;
    case BoltKind::kEnergyBolt: EnergyBoltHitsPC(caster, bolt); return;
  }
}

// What a bolt does to a monster that does not shrug it off; the texts of
// the hit and the resistance name the monster with %s.
struct MonsterBoltTexts {
  // Both texts are used as the format itself with the name as sole argument, so each may contain
  // one %s and no other conversion.
  const char* hit;
  const char* shrugged;
};

MonsterBoltTexts MonsterTextsOf(BoltKind kind) {
  switch (kind) {
    case BoltKind::kShock: return {"%s is hit by shock waves!", "%s shrugs off some shock waves!"};
    case BoltKind::kIcy: return {"%s is hit by an icy blast!", "%s shrugs off an icy blast!"};
    case BoltKind::kEnergyBlast:
      return {"%s is hit by strong magical energies!", "%s shrugs off strong magical energies!"};
    case BoltKind::kMissiles:
      return {"%s is hit by a barrage of magic missiles!",
              "%s shrugs off a barrage of magic missiles!"};
    // The second text is empty since EnergyBoltHitsMonster has no shrug: a monster that withstands
    // the death still takes the damage.
    case BoltKind::kEnergyBolt: return {"%s is hit by incredible magical energies!", ""};
  }
  return {"", ""};
}

// The energy bolt: damage for a monster that saves, resists or is immune
// to death magic, else death outright.
void EnergyBoltHitsMonster(const Bolt& bolt, Monster* victim, int x, int y, bool seen,
                           const std::string& name) {
  if (seen) PrintMessage(MonsterTextsOf(bolt.kind).hit, name.c_str());
  // Any one of the three defences turns death into damage. Like the PC, the victim needs the roll
  // not to exceed its value, so a tie goes to the victim.
  if (RandomBelow(bolt.power) <= MonsterSavingThrow(victim) ||
      MonsterSpecialDefense(victim, kMonsterDefenseDeathMagic) != 0 ||
      MonsterResistsMagic(victim, bolt.power)) {
    DamageMonsterAtIgnoringPV(x, y, bolt.damage);
    return;
  }
  if (seen) PrintMessage("%s is instantly killed!", name.c_str());
  KillMonsterAt(x, y);
}

void BoltHitsMonster(Monster* caster, const Bolt& bolt, Monster* victim, int x, int y) {
  // Damage can change the monster list, so the caster is remembered by serial and looked up again
  // afterwards rather than used through its pointer.
  const int caster_serial = caster->serial;
  // Read while the victim still exists; after its death there would be no record to work the value
  // out from.
  const int64_t experience = GetKillExperience(victim);
  TurnMonsterAgainst(victim, caster);
  if (victim->attitude == kAttitudeCompanion) CompanionsJoinAttack(caster->x, caster->y);
  // The victim may die: what the texts need is taken now.
  const bool seen = CanPCSeeMonster(victim);
  const std::string name = GetMonsterSubjectName(victim);
  const int caster_save = MonsterSavingThrow(caster);
  // Names the caster as the attacker just while the blow is dealt. It must go back to 0 below, or
  // later damage would be credited to this monster.
  Game.CurrentAttackerSerial = caster_serial;
  if (bolt.kind == BoltKind::kEnergyBolt) {
    EnergyBoltHitsMonster(bolt, victim, x, y, seen, name);
  } else {
    const MonsterBoltTexts texts = MonsterTextsOf(bolt.kind);
    // Shock immunity counts against the shock bolt alone; general magic resistance is tried for
    // each kind handled here.
    const bool resists =
        (bolt.kind == BoltKind::kShock &&
         MonsterSpecialDefense(victim, kMonsterDefenseShockImmune) != 0) ||
        MonsterResistsMagic(victim, bolt.power);
    if (resists) {
      if (seen) PrintMessage(texts.shrugged, name.c_str());
    } else {
      if (seen) PrintMessage(texts.hit, name.c_str());
      switch (bolt.kind) {
        case BoltKind::kIcy: {
          const int damage = Random(30) > caster_save ? bolt.damage / 2 : bolt.damage;
          ElementalDamageMonsterAtIgnoringPV(x, y, kElementCold, damage);
          break;
        }
        case BoltKind::kMissiles:
          ElementalDamageMonsterAtIgnoringPV(x, y, kElementFire, bolt.damage);
          break;
        default: DamageMonsterAtIgnoringPV(x, y, bolt.damage); break;
      }
    }
  }
  Game.CurrentAttackerSerial = 0;
  // An empty square is taken as the sign that the victim died. The caster gets the experience only
  // if its serial can still be found.
  if (!IsMonsterAt(x, y)) {
    if (Monster* killer = FindMonsterBySerial(caster_serial)) {
      GiveMonsterExperience(killer, experience);
    }
  }
}

// Water that the PC sees on the icy blast's way freezes; true when some did.
bool FreezeSeenWater(int x, int y) {
  if (GetTile(x, y) != kTileWater || !PCCanSeeSquare(x, y)) return false;
  PlaceTile(x, y, kTileIce);
  return true;
}

void ShowBoltAt(const BoltLook& look, BoltKind kind, int x, int y, int direction) {
  if (!PCCanSeeSquare(x, y)) return;
  const char glyph = look.direction_line ? DirectionSlashCharacter(direction) : '*';
  // The icy blast is drawn by hand: glyph, pause, then the square again to wipe the glyph out. The
  // other bolts leave this to FlashGlyph.
  if (kind == BoltKind::kIcy) {
    DrawHighlightedGlyph(x, y, look.color, glyph);
    AnimationDelay();
    DrawSquare(x, y);
  } else {
    FlashGlyph(x, y, look.color, glyph);
  }
}

// The bolt flies from the caster towards (tx, ty): it hits the first
// monster on its way, or the PC unless the PC dodges, and ends at the
// target square at the latest.
void FlyBolt(Monster* caster, int tx, int ty, int range, const Bolt& bolt) {
  const BoltLook look = LookOf(bolt.kind);
  // The starting point is kept because each step is computed along the whole line from it, and
  // because the companions are sent there.
  const int sx = caster->x;
  const int sy = caster->y;
  const int direction = DirectionTowards(sx, sy, tx, ty);
  bool water_frozen = false;
  int x = sx;
  int y = sy;
  // Even a range of 0 allows one step, so a bolt at an adjacent target gets there. A target on the
  // caster's own square ends the loop at once.
  for (int step = 0; step < std::max(range, 1) && !(x == tx && y == ty); ++step) {
    StepAlongLine(&x, &y, sx, sy, tx, ty);
    if (!IsOnMap(x, y)) break;
    // Freezing comes before drawing, so that the square restored after the glyph already shows
    // ice.
    if (bolt.kind == BoltKind::kIcy && FreezeSeenWater(x, y)) water_frozen = true;
    ShowBoltAt(look, bolt.kind, x, y, direction);
    if (Monster* victim = GetMonsterAt(x, y)) {
      BoltHitsMonster(caster, bolt, victim, x, y);
      break;
    }
    if (IsPCSquare(x, y)) {
      InterruptPC(kWalkReasonMagic);
      // Companions react at once to the other bolts, hit or miss. For a shock bolt they wait: a
      // dodge calls them here, a harmful hit calls them in ShockBoltHitsPC, and a mere tingle
      // doesn't.
      if (bolt.kind != BoltKind::kShock) CompanionsJoinAttack(sx, sy);
      if (PCEvadesMonsterBolt()) {
        if (bolt.kind == BoltKind::kShock) CompanionsJoinAttack(sx, sy);
        PrintYouMessage("%s", look.evaded);
        // A dodged bolt flies on and may still hit a monster behind the PC, provided the target
        // lies farther along the line.
        continue;
      }
      BoltHitsPC(caster, bolt);
      break;
    }
  }
  // Told once after the flight, however many squares froze.
  if (water_frozen) PrintMessage("Some water is frozen!");
}

void CastBolt(Monster* caster, int x, int y, int range, BoltKind kind, int damage) {
  FlyBolt(caster, x, y, range, Bolt{kind, MonsterSpellPower(caster), damage});
}

// ---- Choosing a ranged spell ----------------------------------------------------------------

bool CanConfuse(const Monster* monster, int x, int y, int range, bool at_pc) {
  // Confusion is no bolt: it needs sight and range but no free line, so whoever stands in between
  // doesn't matter.
  if (!MonsterCanSeeTarget(monster)) return false;
  if (std::abs(x - monster->x) > range || std::abs(y - monster->y) > range) return false;
  if (Random(2) != 0) return false;
  return !(at_pc && IsPCConfused());
}

}  // namespace

// ---- Numbers --------------------------------------------------------------------------------

bool MonsterHasSpell(const Monster* monster, uint32_t mask) {
  // One matching bit of the mask is enough. The kind's definition, a ghost's own spells and a
  // boss's abilities are asked in turn.
  if ((GetMonsterDefinition(monster->type).spells_1 & mask) != 0) return true;
  if (const Ghost* ghost = GhostOf(monster); ghost != nullptr && (ghost->spells & mask) != 0) {
    return true;
  }
  if (!IsBossMonster(monster)) return false;
  for (const MonsterSpellRow& row : kMonsterSpellTable) {
    // Rows with -1 are passed over, so no boss ability grants the lesser healing; a boss has it
    // only through its kind or ghost record.
    if ((mask & row.bit) != 0 && row.boss_ability >= 0 && BossHasAbility(monster, row.boss_ability)) {
      return true;
    }
  }
  return false;
}

int MonsterSpellPower(const Monster* monster) {
  // The low six bits hold a base of 0 to 63. A base of 12 for a boss of level 20 becomes 25, an
  // effective level of 4 makes it 29, and for a chaotic caster the new moon lifts it to 38.
  int power = static_cast<int>(GetMonsterDefinition(monster->type).spells_2 & 0x3f);
  if (IsBossMonster(monster)) power = std::max(power, GetBossLevel(monster) + 5);
  // A ghost's level replaces what was worked out so far, even if that was higher, and counts as at
  // least 1.
  if (const Ghost* ghost = GhostOf(monster)) power = std::max(1, static_cast<int>(ghost->level));
  power += GetMonsterEffectiveLevel(monster);
  return WithMoon(monster, power, 3);
}

int MonsterSpellRange(const Monster* monster) {
  // The four bits above the power give 0 to 15 squares. A boss gets at least 8 plus a tenth of its
  // level, capped at 14: level 35 means 11. A ghost's own value replaces both, so level 23 means
  // 7.
  int range = static_cast<int>((GetMonsterDefinition(monster->type).spells_2 >> 6) & 0xf);
  if (IsBossMonster(monster)) range = std::max(range, std::min(14, GetBossLevel(monster) / 10 + 8));
  if (const Ghost* ghost = GhostOf(monster)) range = ghost->level / 10 + 5;
  range += GetMonsterEffectiveLevel(monster) / 4;
  return WithMoon(monster, range, 5);
}

// Follows the same StepAlongLine as FlyBolt, so the squares examined are those the bolt will
// cross.
bool HasBoltLine(const Monster* monster, int x, int y, int range) {
  const int sx = monster->x;
  const int sy = monster->y;
  if (std::abs(x - sx) > range || std::abs(y - sy) > range) return false;
  int cx = sx;
  int cy = sy;
  while (true) {
    StepAlongLine(&cx, &cy, sx, sy, x, y);
    // The target square ends the search before anything is asked about it; what stands there is
    // the caller's concern.
    if (cx == x && cy == y) return true;
    if (IsPCSquare(cx, cy)) {
      // The monster holds its fire only for someone it can see and isn't attacking. An unseen
      // bystander doesn't stop it and may be hit.
      if (MonsterCanSeePC(monster) && !IsAttacking(monster, kTargetPC)) return false;
      continue;
    }
    if (const Monster* other = GetMonsterAt(cx, cy)) {
      if (MonsterCanSeeMonster(monster, other) && !IsAttacking(monster, other->serial)) return false;
      continue;
    }
    // Tested only for squares with neither the PC nor a monster, as the branches above go straight
    // to the next step.
    if (!IsPassable(cx, cy)) return false;
  }
}

bool HasStraightBoltLine(const Monster* monster, int x, int y, int range) {
  const int dx = std::abs(x - monster->x);
  const int dy = std::abs(y - monster->y);
  // Accepts rows, columns and exact diagonals: offsets of 0 and 5 or 3 and 3 pass, 3 and 4 don't.
  if (dx != 0 && dy != 0 && dx != dy) return false;
  return HasBoltLine(monster, x, y, range);
}

// Compares just the row, so the caller must already know that the target square is the PC's, as
// both callers here do.
bool KnowsPCResistsSpell(const Monster* monster, uint32_t spell, int y) {
  return y == PCY() && (monster->ResistedSpells & spell) != 0;
}

// A chain of separate chances, of which one success is enough. Each except the mana roll is worse
// when the PC can't see its own square.
bool PCEvadesMonsterBolt() {
  const bool lit = PCCanSeeSquare(PCX(), PCY());
  const int dexterity = GetPCAttribute(kDexterity);
  // With dexterity 20 and no luck, rolls 0 to 20 succeed: 21 of 60 when the square is seen, 21 of
  // 140 otherwise.
  if (Random(dexterity + (lit ? 40 : 120)) <= dexterity + PCLuck()) return true;
  if (Random(1000) < GetPCAttribute(kMana) + PCLuck()) return true;
  const int speed = GetPCSpeed();
  if (speed > 100) {
    // Speed helps by its excess over 100: at 130 the chance is 30 in 100 when the square is seen
    // and 30 in 200 otherwise. A roll of exactly 100 fails at any speed.
    const int m = 1 + Random(lit ? 100 : 200);
    if (m != 100 && speed - 100 >= m) return true;
  }
  if (PCSkillCheck(kSkillDodge, lit ? 1000 : 2000) != 0) return true;
  return PCSkillCheck(kSkillAlertness, lit ? 200 : 400) != 0;
}

void AnnounceMonsterSpell(const Monster* monster) {
  // A deaf PC gets no message and isn't interrupted either, even when the caster is in plain view.
  if (IsPCDeaf()) return;
  static constexpr const char* kVerbs[] = {"mumbles arcane formulae", "mumbles cryptic words",
                                           "screams words of magic", "invokes an incantation"};
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s %s!", GetMonsterSubjectName(monster).c_str(), kVerbs[Random(4)]);
  } else if (PCCanSeeSquare(monster->x, monster->y)) {
    PrintYouMessage("hear some low mumbling.");
  } else {
    // Neither the caster nor its square is in sight: the casting goes unnoticed and the PC carries
    // on undisturbed.
    return;
  }
  InterruptPC(kWalkReasonMonster);
}

bool MayMonsterHealNow(Monster* monster) {
  // Weak casters, up to a power of 14, are not held back at all.
  if (MonsterSpellPower(monster) <= 14) return true;
  if (monster->HealCooldown > 0) {
    // The counter falls with each attempt, not with each turn. After a roll of 4, four attempts
    // are refused and the fifth heals and rolls again.
    --monster->HealCooldown;
    return false;
  }
  monster->HealCooldown = RollDiceSum(1, 10);
  return true;
}

// ---- Entry points ------------------------------------------------------------------------------

bool MonsterTryMagic(Monster* monster) {
  if (!IsAbleToCast(monster)) return false;
  if (!PassesIntelligence(monster) || !PassesIntelligence(monster)) return false;
  int tx = -1;
  int ty = -1;
  // The coordinates start off the map, so a target without a position fails the next test. Such a
  // monster uses none of these spells, not even to heal.
  GetTargetPosition(monster, monster->minor_target, &tx, &ty, false);
  if (!IsOnMap(tx, ty)) return false;
  const int max = monster->max_hit_points;
  // MayMonsterHealNow has to stay last: it counts down or restarts the cooldown, which should
  // happen only when the monster would really heal.
  if (MonsterHasSpell(monster, kMonsterSpellHealFully) && WantsToHeal(monster, max / 4, 8) &&
      HealGoesAhead(monster, tx, ty) && MayMonsterHealNow(monster)) {
    MonsterHealsFully(monster);
    return true;
  }
  if (MonsterHasSpell(monster, kMonsterSpellInvisibility) && TriesToTurnInvisible(monster)) {
    MonsterTurnsInvisible(monster);
    return true;
  }
  // Shares its cooldown with the full healing, so either one delays the other. If the full healing
  // was refused just above, the counter can fall a second time here.
  if (MonsterHasSpell(monster, kMonsterSpellHealWounds) && WantsToHeal(monster, max / 3, 20) &&
      HealGoesAhead(monster, tx, ty) && MayMonsterHealNow(monster)) {
    MonsterHealsWounds(monster);
    return true;
  }
  if (MonsterHasSpell(monster, kMonsterSpellDarkness) && TriesDarkness(monster)) {
    MonsterCastsDarkness(monster);
    return true;
  }
  return false;
}

bool MonsterCastsAtClose(Monster* monster, int x, int y) {
  if (!IsAbleToCast(monster)) return false;
  if (std::abs(x - monster->x) > 1 || std::abs(y - monster->y) > 1) return false;
  if (monster->minor_target < kTargetPC) return false;
  if (monster->minor_action != kMonsterActionFlee &&
      monster->minor_action != kMonsterActionAttackTarget) {
    return false;
  }
  if (!PassesIntelligence(monster) || !PassesIntelligence(monster)) return false;
  if (!IsPCSquare(x, y) || !MonsterCanSeePC(monster) || IsMonsterFriendly(monster)) return false;
  // The order favours the earlier hexes. If all three are known, unresisted and possible, draining
  // happens in 9 of 27 cases, the curse in 6, teleportation in 4, and nothing in 8.
  if (MonsterHasSpell(monster, kMonsterSpellDrainAttribute) &&
      !KnowsPCResistsSpell(monster, kMonsterSpellDrainAttribute, y) && Random(3) == 0) {
    MonsterDrainsAttribute(monster);
    return true;
  }
  if (MonsterHasSpell(monster, kMonsterSpellCurse) &&
      !KnowsPCResistsSpell(monster, kMonsterSpellCurse, y) && Random(3) == 0) {
    MonsterCursesPC(monster);
    return true;
  }
  if (MonsterHasSpell(monster, kMonsterSpellTeleportOther) && MonsterCanSeeTarget(monster) &&
      Random(3) == 0 && !KnowsPCResistsSpell(monster, kMonsterSpellTeleportOther, y) &&
      HasLevelFlag(kLevelFlagNoTeleport) == 0) {
    MonsterTeleportsTarget(monster, x, y);
    return true;
  }
  return false;
}

bool MonsterCastAtTarget(Monster* monster, int target) {
  if (!IsAbleToCast(monster) || monster->minor_target < kTargetPC) return false;
  if (monster->minor_action == kMonsterActionFlee) {
    // A fleeing monster turns to cast in 1 case of 3; one that attacks goes straight on.
    if (Random(3) != 0) return false;
  } else if (monster->minor_action != kMonsterActionAttackTarget) {
    return false;
  }
  if (!MonsterHasSpell(monster, kRangedSpells)) return false;
  // Three passes make ranged magic rarer than the other kinds: intelligence 60 gets through in
  // about 22 of 100 cases.
  if (!PassesIntelligence(monster) || !PassesIntelligence(monster) ||
      !PassesIntelligence(monster)) {
    return false;
  }
  const int range = MonsterSpellRange(monster);
  int x = -1;
  int y = -1;
  if (target == kTargetPC) {
    if (!MonsterCanSeePC(monster) || IsMonsterFriendly(monster)) return false;
    x = PCX();
    y = PCY();
    // Set as soon as the PC is a valid target, even if no spell below ends up being cast.
    SetMonsterExtraFlags(monster, kExtraAttackedPC);
  } else {
    // A target that another monster has killed earlier in the turn is no
    // target any more: the caster does something else.
    if (monster->minor_target >= 0 && TargetMonster(monster->minor_target) == nullptr) return false;
    // The position comes from minor_target; the parameter merely tells the PC from other targets,
    // so the two have to agree.
    GetTargetPosition(monster, monster->minor_target, &x, &y, false);
    // The tests above have ruled out a vanished monster, so a missing square or victim means
    // inconsistent records and stops the program.
    if (!IsOnMap(x, y)) FatalError("Invalid magic target.");
    const Monster* other = GetMonsterAt(x, y);
    if (other == nullptr) FatalError("No target monster at (%d, %d).", x, y);
    if (!MonsterCanSeeMonster(monster, other)) return false;
  }
  const bool at_pc = IsPCSquare(x, y);
  // Resistance learned from the PC matters only when the PC is the target; against monsters,
  // knowing the spell is enough.
  auto skipped = [&](uint32_t bit) {
    return !MonsterHasSpell(monster, bit) || (at_pc && KnowsPCResistsSpell(monster, bit, y));
  };
  // The order sets the odds. With each spell known, nothing resisted and a free straight line, 24
  // castings split into 8 energy bolts, 8 energy blasts, 4 icy blasts, 2 missiles, 1 confusion and
  // 1 shock bolt. The first two need a straight line, so at odd angles the rest share their part.
  if (!skipped(kMonsterSpellEnergyBolt) && HasStraightBoltLine(monster, x, y, range) &&
      Random(3) == 0) {
    MonsterCastsEnergyBolt(monster, x, y, range);
    return true;
  }
  if (!skipped(kMonsterSpellEnergyBlast) && HasStraightBoltLine(monster, x, y, range) &&
      Random(2) == 0) {
    MonsterCastsEnergyBlast(monster, x, y, range);
    return true;
  }
  if (!skipped(kMonsterSpellIcyBlast) && HasBoltLine(monster, x, y, range) && Random(2) == 0) {
    MonsterCastsIcyBlast(monster, x, y, range);
    return true;
  }
  if (!skipped(kMonsterSpellMagicMissiles) && HasBoltLine(monster, x, y, range) &&
      Random(2) == 0) {
    MonsterCastsMagicMissiles(monster, x, y, range);
    return true;
  }
  if (!skipped(kMonsterSpellConfusion) && CanConfuse(monster, x, y, range, at_pc)) {
    MonsterCastsConfusion(monster, x, y);
    return true;
  }
  // The shock bolt is the fallback and rolls no dice: if the monster knows it and the line is
  // free, it is cast.
  if (!MonsterHasSpell(monster, kMonsterSpellShockBolt)) return false;
  if (at_pc && KnowsPCResistsSpell(monster, kMonsterSpellShockBolt, y)) return false;
  if (!HasBoltLine(monster, x, y, range)) return false;
  MonsterCastsShockBolt(monster, x, y, range);
  return true;
}

// ---- Spells on the caster -------------------------------------------------------------------

void MonsterTurnsInvisible(Monster* monster) {
  BeginSpell(monster, kMonsterSpellInvisibility);
  // Noted before the change, so that the message appears only if the spell really took the monster
  // out of the PC's sight.
  const bool seen = CanPCSeeMonster(monster);
  // Half the power in four-sided dice: a power of 20 gives 10 to 40.
  MakeMonsterInvisible(monster, RollDiceSum(MonsterSpellPower(monster) / 2, 4));
  if (seen && !CanPCSeeMonster(monster)) {
    PrintMessage("Suddenly %s is gone!", GetMonsterPronoun(monster).c_str());
    StopPC(kWalkReasonMonster);
  }
  DrawSquare(monster->x, monster->y);
}

void MonsterHealsWounds(Monster* monster) {
  BeginSpell(monster, kMonsterSpellHealWounds);
  // The sentence is printed in two halves, since its ending depends on whether any wounds are left
  // after the healing.
  if (CanPCSeeMonster(monster)) PrintMessage("%s heals", GetMonsterSubjectName(monster).c_str());
  const int healed = monster->hit_points + RollDiceSum(MonsterSpellPower(monster), 5);
  SetMonsterHP(monster, std::min(monster->max_hit_points, healed), kMonsterHPHealing);
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s%s wounds.", monster->hit_points < monster->max_hit_points ? "some of " : "",
                 GetMonsterPossessive(monster).c_str());
  }
}

void MonsterHealsFully(Monster* monster) {
  BeginSpell(monster, kMonsterSpellHealFully);
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s heals %s wounds.", GetMonsterSubjectName(monster).c_str(),
                 GetMonsterPossessive(monster).c_str());
  }
  SetMonsterHP(monster, monster->max_hit_points, kMonsterHPHealing);
  // Full healing also stops the bleeding, a step that MonsterHealsWounds doesn't take.
  monster->bleeding = 0;
}

void MonsterCastsDarkness(Monster* monster) {
  BeginSpell(monster, kMonsterSpellDarkness);
  // Remembered from before the change; the message at the end needs to know that the PC has lost
  // sight of its own square, not just that it can't see it.
  const bool saw_own_square = PCCanSeeSquare(PCX(), PCY());
  const int radius = std::max(4, MonsterSpellRange(monster));
  bool seen_change = false;
  const int rows = MapRows();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (!IsWithinRange(monster->x, monster->y, x, y, radius)) continue;
      const bool was_lit = IsLitSquare(x, y);
      SetSquareLit(x, y, 0);
      SendLightEvent(x, y, 0, Distance(monster->x, monster->y, x, y));
      if (PCCanSeeSquare(x, y)) {
        // Counts only squares that were lit and have now gone dark, so darkness cast over dark
        // ground brings no message.
        if (was_lit && !IsLitSquare(x, y)) seen_change = true;
        MakeSquareKnown(x, y, 1);
        DrawSquare(x, y);
      }
    }
  }
  // Must come before the test below, which asks what the PC can see after the light is gone.
  UpdateView();
  if (seen_change && saw_own_square && !PCCanSeeSquare(PCX(), PCY()) &&
      !IsTorchLit(PCX(), PCY())) {
    PrintMessage("Suddenly everything is dark.");
    StopPC(kWalkReasonMagic);
  }
}

// ---- Hexes at the PC beside it ------------------------------------------------------------------

void MonsterTeleportsTarget(Monster* monster, int x, int y) {
  BeginSpell(monster, kMonsterSpellTeleportOther);
  SendMonsterSpellTargetEvent(x, y, SpellRow(kMonsterSpellTeleportOther).code);
  int power = MonsterSpellPower(monster);
  if (IsPCSquare(x, y)) {
    if (IsBossMonster(monster) && BossHasAbility(monster, kBossAbilityStrongTeleport)) {
      power = std::max(power, 30);
    }
    // With power 30, mana 12 and no luck, rolls 0 to 12 fail, 13 cases in 30. The PC then gets no
    // further message and the spell isn't recorded.
    if (RandomBelow(power) <= GetPCAttribute(kMana) + PCLuck()) return;
    RecordMonsterSpell(monster, kMonsterSpellTeleportOther);
    if (TeleportPC(1)) {
      InterruptWalking(kWalkReasonMagic);
    } else {
      InterruptWalkingUnlessAttacking(kWalkReasonMagic);
    }
    UpdateView();
    InterruptPCUnlessParalyzed(0);
    // Against a PC with teleport control the caster may learn that the spell is pointless;
    // MonsterCastsAtClose then no longer picks it.
    if (PCHasIntrinsic(kTeleportControl) && Random(100) <= MonsterIntelligence(monster)) {
      monster->ResistedSpells |= kMonsterSpellTeleportOther;
    }
    return;
  }
  Monster* victim = GetMonsterAt(x, y);
  if (victim == nullptr) return;
  // These three kinds can't be sent away, and since the routine ends before TurnMonsterAgainst,
  // the attempt doesn't provoke them.
  if (victim->type == kFool || victim->type == kMadMinstrel ||
      victim->type == kOldCrone) {
    return;
  }
  // The victim turns on the caster before its saving throw, so a failed spell provokes it as well.
  TurnMonsterAgainst(victim, monster);
  if (RandomBelow(power) <= MonsterSavingThrow(victim)) return;
  // The victim's own memory must not learn that it teleports by itself.
  Game.NoteOwnTeleport = 0;
  TeleportMonsterAt(x, y, power, 1);
  if (CanPCSeeMonster(monster)) Game.NoteOwnTeleport = 1;
}

void MonsterDrainsAttribute(Monster* monster) {
  BeginSpell(monster, kMonsterSpellDrainAttribute);
  const int power = MonsterSpellPower(monster);
  // Good luck weakens the spell and bad luck strengthens it. The result must beat a fresh roll
  // below the PC's mana, and a tie saves the PC.
  const int strength = RandomBelow(power) - RollLuck() + RollBadLuck();
  if (strength <= RandomBelow(GetPCAttribute(kMana))) return;
  SendMonsterSpellTargetEvent(PCX(), PCY(), SpellRow(kMonsterSpellDrainAttribute).code);
  const int attribute = Random(kAttributeCount);
  // The loss is 1 to 3 points of an attribute picked evenly from all of them.
  ChangePCAttribute(attribute, -RollDiceSum(1, 3));
  EndMessageLine();
  PrintMessage("%s!", AttributeLossMessage(attribute));
  StopPC(kWalkReasonHarm);
}

void MonsterCursesPC(Monster* monster) {
  BeginSpell(monster, kMonsterSpellCurse);
  const int power = MonsterSpellPower(monster);
  const int code = SpellRow(kMonsterSpellCurse).code;
  int source = -1;
  Item* item = RandomCarriedItem(&source);
  // A carried item takes the curse in place of the PC. With nothing carried, or when the pick
  // falls on gold, the curse goes for the PC itself.
  if (item != nullptr && item->id != kGoldPiece) {
    SendMonsterSpellTargetEvent(PCX(), PCY(), code);
    const bool sees_own_square = PCCanSeeSquare(PCX(), PCY());
    if (RandomBelow(power) > GetPCAttribute(kMana) + PCLuck()) {
      item->status = kCursedStatus;
      if (sees_own_square) {
        PrintMessage("Your %s glow%s black for a moment!", ItemName(item).c_str(),
                     ItemNameIsPlural(item) ? "" : "s");
      }
      // The new status can make the item match another stack. Merging waits until the message is
      // out, because the item's record may not outlast it.
      MergeBackpackStacks();
      StopPC(kWalkReasonHarm);
    } else if (sees_own_square && !IsPCDeaf()) {
      PrintMessage("Nothing happens.");
    }
  } else {
    const int strength = RandomBelow(power) + RollBadLuck() - RollLuck();
    if (strength > RandomBelow(GetPCAttribute(kMana))) {
      bool added = false;
      // The first curse to succeed makes the PC cursed. Later ones can add doom, in 1 case of 6
      // and only if the PC isn't doomed already.
      if (!PCHasIntrinsic(kCursed)) {
        AddPCIntrinsics(kCursed);
        added = true;
      } else if (Random(6) == 0 && !PCHasOwnOrInnateIntrinsic(kDoomed)) {
        AddPCIntrinsics(kDoomed);
        added = true;
      }
      // A curse that changed nothing stays silent, so the player can't tell it from one that was
      // resisted.
      if (added) {
        SendMonsterSpellTargetEvent(PCX(), PCY(), code);
        EndMessageLine();
        if (!CanPCSeeMonster(monster)) {
          PrintMessage("You have a bad feeling");
        } else if (IsPCDeaf()) {
          PrintMessage("%s gestures at you in a menacing manner!",
                       GetMonsterSubjectName(monster).c_str());
        } else {
          PrintMessage("%s curses you!", GetMonsterSubjectName(monster).c_str());
        }
      }
    }
  }
  InterruptPC(kWalkReasonMagic);
}

// ---- Spells at the target ------------------------------------------------------------------------

void MonsterCastsShockBolt(Monster* monster, int x, int y, int range) {
  BeginSpell(monster, kMonsterSpellShockBolt);
  const int power = MonsterSpellPower(monster);
  // Each die shows at least 1, so taking off power - 1 brings the minimum down to 1: a power of 10
  // gives 1 to 21.
  CastBolt(monster, x, y, range, BoltKind::kShock,
           RollDiceSum(power, 3) - (power - 1));
}

void MonsterCastsIcyBlast(Monster* monster, int x, int y, int range) {
  BeginSpell(monster, kMonsterSpellIcyBlast);
  CastBolt(monster, x, y, range, BoltKind::kIcy,
           RollDiceSum(MonsterSpellPower(monster), 4));
}

void MonsterCastsMagicMissiles(Monster* monster, int x, int y, int range) {
  BeginSpell(monster, kMonsterSpellMagicMissiles);
  // Half as many dice, but six-sided: a power of 10 gives 5 to 30, against 10 to 40 for the icy
  // blast.
  CastBolt(monster, x, y, range, BoltKind::kMissiles,
           RollDiceSum(MonsterSpellPower(monster) / 2, 6));
}

void MonsterCastsEnergyBlast(Monster* monster, int x, int y, int range) {
  BeginSpell(monster, kMonsterSpellEnergyBlast);
  CastBolt(monster, x, y, range, BoltKind::kEnergyBlast,
           RollDiceSum(MonsterSpellPower(monster) + 2, 4));
}

void MonsterCastsEnergyBolt(Monster* monster, int x, int y, int range) {
  BeginSpell(monster, kMonsterSpellEnergyBolt);
  const int power = MonsterSpellPower(monster);
  // At least 15 dice are rolled, so even a weak caster hits hard: a power of 10 gives 15 to 45,
  // plus 0 to 14.
  CastBolt(monster, x, y, range, BoltKind::kEnergyBolt,
           RollDiceSum(std::max(15, power), 3) + RandomBelow(power + 5));
}

void MonsterCastsConfusion(Monster* monster, int x, int y) {
  BeginSpell(monster, kMonsterSpellConfusion);
  const int code = SpellRow(kMonsterSpellConfusion).code;
  SendMonsterSpellTargetEvent(x, y, code);
  const int power = MonsterSpellPower(monster);
  // At least one die, since a power below 4 would otherwise give none. A power of 20 rolls 5 dice,
  // a confusion of 5 to 10.
  const int turns_dice = std::max(1, power / 4);
  if (IsPCSquare(x, y)) {
    const int roll = RollOpenEnded(power, 120);
    // Each worn item that grants confusion resistance adds 6, so several of them add up.
    const int will = GetPCAttribute(kWillpower) + PCLuck() +
                     6 * CountWornItemsGrantingIntrinsic(kConfusionResistance);
    if (roll > will) {
      PrintMessage("Everything suddenly %s so different.", IsPCBlind() ? "seems" : "looks");
      AddPCConfusion(RollDiceSum(turns_dice, 2));
    } else {
      PrintMessage("Some kind of force seems to attack your mind.");
    }
    // Reached whether or not the PC withstood the spell: the attempt alone interrupts it and
    // brings the companions in.
    InterruptPC(kWalkReasonMind);
    CompanionsJoinAttack(monster->x, monster->y);
    return;
  }
  Monster* victim = GetMonsterAt(x, y);
  if (victim == nullptr) return;
  TurnMonsterAgainst(victim, monster);
  const bool seen = CanPCSeeMonster(victim);
  // The roll must beat the saving throw, and immunity or magic resistance can each still stop the
  // spell. The victim has turned on the caster by then in any case.
  if (RandomBelow(power) > MonsterSavingThrow(victim) &&
      MonsterSpecialDefense(victim, kMonsterDefenseConfusionImmune) == 0 &&
      !MonsterResistsMagic(victim, GetMonsterPowerLevel(monster))) {
    if (seen) PrintMessage("%s appears to be confused.", GetMonsterSubjectName(victim).c_str());
    ConfuseMonster(victim, RollDiceSum(turns_dice, 2));
    // A companion that withstands the spell doesn't call the others; one that is confused does.
    if (victim->attitude == kAttitudeCompanion) CompanionsJoinAttack(monster->x, monster->y);
  } else if (seen) {
    PrintMessage("Nothing seems to happen.");
  }
}

}  // namespace varn
