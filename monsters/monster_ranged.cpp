/*
 * Carries out a monster's two attacks from afar, the breath and the missile. Each attack checks
 * its target, settles what is sent out, tells the player, then moves square by square and lets
 * whatever stands there take the effect. A breath can pass through several victims, while a
 * missile ends in one square and may be left there as an item. Since a flight can kill monsters,
 * the attacker's serial and square are copied beforehand and the attacker is looked up again
 * before later use. Both attacks return false, before anything is shown, when the targeted monster
 * is gone.
 */
#include "monsters/monster_ranged.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_table.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_colors.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "magic/blast_effects.h"
#include "magic/bolts.h"
#include "monsters/attack_range.h"
#include "monsters/boss_monsters.h"
#include "monsters/breath_kinds.h"
#include "monsters/combat_events.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "monsters/pc_defence.h"
#include "monsters/pc_melee.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kDamageFire = 0;
constexpr int kDamageWater = 1;
constexpr int kDamageLightning = 4;
constexpr int kDamageAcid = 5;
constexpr int kDamageCold = 6;
constexpr int kDamageCorruption = 7;
constexpr int kDamageSmashing = 8;

constexpr int kWalkReasonBreath = 6;
constexpr int kWalkReasonMissile = 8;
constexpr int kCrystalRadius = 3;
constexpr int kMonsterHurtCause = 5;

constexpr uint32_t kExtraAttackedPC = 0x4000000;
// Kept on the monster itself, so it tells its first softened breath from the later ones, which are
// reduced far less.
constexpr uint32_t kExtraSoftenedBreath = 0x2000000;
// Plants, undead and constructs: no lungs for the spores.
constexpr uint32_t kSporeProofFlags = 0x806;
constexpr int kFirstBossBreathCode = 58;
constexpr int kLastBossBreathCode = 62;

// ---- Breath --------------------------------------------------------------------------------

struct Breath {
  int kind = kDamageFire;
  std::string name;
  BreathColors colors{};
  int multiplier = 1;
  int range = 0;
  // These three follow the breather's type, so at most one is set. With none set, the breath is a
  // plain element described by kind.
  bool gas = false;
  bool spores = false;
  bool chaos = false;
  // The items and the ground take the element: not the gas or the spores.
  bool elemental() const { return !gas && !spores; }
};

// Everything random about the element is drawn here once, so the message, the colors and every
// square of the flight agree. Gas and spores carry the fire kind, which is why code touching items
// or the ground must ask elemental() before it trusts kind.
Breath ChooseBreath(const Monster* monster) {
  Breath breath;
  breath.gas = monster->type == kGorgon;
  breath.spores = monster->type == kFungoidSporecaster;
  breath.chaos = monster->type == kMultiHeadedChaosDragon;
  if (MonsterHasAbility(monster, kMonsterAbilityVaryingBreath)) {
    struct Drawn {
      int kind;
      const char* name;
    };
    static constexpr Drawn kDrawn[] = {
        {kDamageCold, "ice"}, {kDamageFire, "fire"}, {kDamageLightning, "lightning"},
        {kDamageAcid, "acid"}};
    // The draw is used directly as an index from 0 to 3. An entry added to the table stays
    // unreachable until the 4 grows with it.
    const Drawn& drawn = kDrawn[Random(4)];
    breath.kind = drawn.kind;
    breath.name = drawn.name;
  } else {
    breath.kind = breath.gas || breath.spores ? kDamageFire : GetMonsterBreathDamageKind(monster);
    breath.name = GetMonsterBreathName(monster, monster->type);
  }
  breath.colors = GetElementEffectColors(monster, breath.kind);
  breath.multiplier = GetMonsterBreathMultiplier(monster);
  breath.range = GetMonsterAttackRange(monster);
  return breath;
}

bool HasBossBreathCode(const Monster* monster) {
  // Both ends count, so codes 58 to 62 are tried and the first match settles it.
  for (int code = kFirstBossBreathCode; code <= kLastBossBreathCode; ++code) {
    if (BossHasAbility(monster, code)) return true;
  }
  return false;
}

// "the " before a breath's name unless it brings its own article.
const char* BreathArticle(const Breath& breath) {
  // Searching backwards from position 0 can match only at the very start, so "acid" becomes "the
  // acid": its first letter is not followed by a space.
  return breath.name.rfind("a ", 0) == 0 ? "" : "the ";
}

// Four separate rolls, so one cloud can cause several ailments or none. Each fails when the draw
// exceeds the attribute: with a toughness of 10, Random(15) sickens on 11 to 14, and disease
// resistance leaves only 14. A higher attribute shrinks the risk but never ends it, and slowness
// has no resistance that stops it.
void SporesOnPC() {
  const int to = GetPCAttribute(kToughness);
  if (!PCHasIntrinsic(kDiseaseImmunity) &&
      Random(to + 5) > to + (PCHasIntrinsic(kDiseaseResistance) ? 3 : 0)) {
    PrintYouMessage("feel sick!");
    AddPCSickness(10 + Random(10));
  }
  const int wi = GetPCAttribute(kWillpower);
  if (Random(wi + 7) > wi) {
    PrintYouMessage("slow down!");
    AddPCSlowness(2 + Random(6));
  }
  const int ma = GetPCAttribute(kMana);
  if (Random(ma + 3) > ma && !PCHasIntrinsic(kParalysisResistance)) {
    PrintYouMessage("are paralyzed!");
    AddPCParalysis(1 + Random(4));
  }
  const int pe = GetPCAttribute(kPerception);
  if (Random(pe + 7) > pe && !PCHasIntrinsic(kConfusionResistance)) {
    PrintYouMessage("feel confused!");
    AddPCConfusion(2 + Random(4) + Random(4));
  }
}

void GasOnPC(const Monster* monster) {
  // A PC already at zero keeps the ending description set by whatever brought the hit points down.
  if (Game.Vitals.hitPoints <= 0) return;
  if (PCHasIntrinsic(kPetrificationResistance)) {
    PrintMessage("The gas cloud does not seem to have any effects!");
    return;
  }
  PrintYouMessage("petrify!");
  // Petrification skips damage and protection altogether: without the resistance, the hit points
  // go straight to zero.
  SetPCHitPoints(0, kHitPointsByDamage);
  SetEndingDescription(GetMonsterBreathDeathText(monster).c_str());
}

// The breath reaches the PC's square; false when it missed and flies on.
bool BreathHitsPC(Monster* monster, const Breath& breath) {
  // Set before the roll to hit, so a breath that misses still counts as an attack on the PC.
  monster->extra_flags |= kExtraAttackedPC;
  InterruptPCUnlessParalyzed(0);
  if (MonsterHitsPC(monster) == 0) return false;
  int v = RollMonsterDamageAt(monster->x, monster->y) * breath.multiplier;
  const int softening = Game.GameOptions[kGameOptionLuck];
  // With the option at 1, a monster's first breath is halved and later ones keep 90 percent; any
  // other nonzero value gives a third and 80 percent. A roll of 50 thus becomes 25 then 45, or 16
  // then 40. The floor of 1 keeps the integer division from wiping out the damage.
  if (softening != 0) {
    if ((monster->extra_flags & kExtraSoftenedBreath) == 0) {
      v /= softening == 1 ? 2 : 3;
      monster->extra_flags |= kExtraSoftenedBreath;
    } else {
      v = v * (softening == 1 ? 90 : 80) / 100;
    }
    v = std::max(1, v);
  }
  AmuletModifiesDamage(monster, &v);
  const int half_pv = GetPCPV() >> 1;
  // The order of the cases matters. Gas and spores come before the comparison with half the PV, so
  // protection does not stop them, while corruption comes after it and can be blocked. With a PV
  // of 21, half is 10: a v of 10 does no harm, and a v of 11 sends 21 on to ElementalHitPC.
  if (breath.gas) {
    GasOnPC(monster);
  } else if (breath.spores) {
    SporesOnPC();
  } else if (v <= half_pv) {
    PrintYouMessage("are not harmed.");
  } else if (breath.chaos) {
    PrintYouMessage("feel corrupted!");
    AddCorruptionPoints(RollDice("10d100"));
  } else {
    const int before = Game.Vitals.hitPoints;
    ElementalHitPC(v + half_pv, breath.kind);
    // The loss told is measured from the hit points, because ElementalHitPC decides what is really
    // taken. If nothing was lost, no damage message appears.
    const int lost = before - Game.Vitals.hitPoints;
    if (lost > 0) {
      PrintYouMessage("are %s for %d damage!", C(GetMonsterBreathEffectWord(monster)), lost);
    }
    SetEndingDescription(GetMonsterBreathDeathText(monster).c_str());
    RecordMonsterDamage(monster, v + half_pv);
  }
  // Carried items are at risk half the time even when the PC was not harmed, and they face v
  // without the added half PV.
  if (breath.elemental() && Random(2) == 0) DamageCarriedItemsByElement(breath.kind, v);
  return true;
}

// Three separate saving throws, each failed when the draw from 0 to 49 exceeds the victim's value:
// a value of 20 fails on 29 of 50 draws, and 49 or more never fails. Confusion and paralysis also
// respect an immunity; slowness has none to ask for.
void SporesOnMonster(Monster* victim) {
  if (MonsterHasFlag(victim, kSporeProofFlags) != 0) return;
  const bool seen = CanPCSeeMonster(victim);
  const std::string name = GetMonsterSubjectName(victim);
  if (MonsterSavingThrow(victim) < Random(50) &&
      MonsterSpecialDefense(victim, kMonsterDefenseConfusionImmune) == 0) {
    ConfuseMonster(victim, RollDice("2d6"));
    if (seen) PrintMessage("%s seems to be confused.", C(name));
  }
  if (MonsterSavingThrow(victim) < Random(50)) {
    victim->slowness_timer += RollDice("2d4");
    victim->status_bits |= kMonsterStatusSlowness;
    if (seen) PrintMessage("%s suddenly moves more slowly.", C(name));
  }
  if (MonsterSavingThrow(victim) < Random(50) &&
      MonsterSpecialDefense(victim, kMonsterDefenseParalysisImmune) == 0) {
    ParalyzeMonster(victim, RollDice("2d4"));
    if (seen) PrintMessage("%s suddenly stops moving.", C(name));
  }
}

void GasOnMonster(Monster* victim, int x, int y) {
  // Immunity is tested before uniqueness, so a unique monster that is also immune is shown
  // ignoring the gas, and the player's memory gains that defense. Everything else turns to stone
  // without a saving throw, and victim must not be used after that.
  if (MonsterSpecialDefense(victim, kMonsterDefensePetrificationImmune) != 0) {
    if (CanPCSeeMonster(victim)) {
      PrintMessage("%s ignores the cloud of gas.", C(GetMonsterSubjectName(victim)));
      RecordMonsterDefense(victim, kMonsterDefensePetrificationImmune);
    }
  } else if (MonsterSpecialDefense(victim, kMonsterDefenseUnique) != 0) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("%s evades the cloud of gas.", C(GetMonsterSubjectName(victim)));
    }
  } else {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("%s is transformed to stone!", C(GetMonsterSubjectName(victim)));
    }
    PetrifyMonsterAt(x, y);
  }
}

// The breath of the monster of `serial` on (bx, by) reaches the monster on
// (x, y).
void BreathHitsMonster(int serial, int bx, int by, int x, int y, const Breath& breath) {
  if (!MonsterHitsMonster(bx, by, x, y)) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("%s %s %s%s.", C(GetMonsterSubjectName(GetMonsterAt(x, y))),
                   Random(2) == 0 ? "dodges" : "evades", BreathArticle(breath), C(breath.name));
    }
    return;
  }
  Monster* victim = GetMonsterAt(x, y);
  if (breath.chaos) {
    // CorruptMonster gets the address of the pointer and may leave another monster or none on the
    // square, so the victim is read from the map again. Whoever is found there goes on to take the
    // elemental damage too, unlike the PC, for whom corruption replaces damage.
    CorruptMonster(&victim, RollDice("10d100"));
    victim = GetMonsterAt(x, y);
    if (victim == nullptr) return;
  }
  if (breath.spores) {
    SporesOnMonster(victim);
    return;
  }
  if (breath.gas) {
    GasOnMonster(victim, x, y);
    return;
  }
  // The texts after the damage read this copy: the victim may be gone.
  const Monster copy = *victim;
  const int damage = RollMonsterDamageAt(bx, by) * breath.multiplier;
  if (ElementalDamageMonsterAt(x, y, breath.kind, damage) != 0) {
    if (CanPCSeeMonster(&copy)) {
      PrintMessage("%s is hit by %s%s and annihilated.", C(GetMonsterSubjectName(&copy)),
                   BreathArticle(breath), C(breath.name));
    } else if (!IsPCDeaf()) {
      PrintYouMessage("hear a distant %s.", C(GetMonsterSoundNoun(&copy)));
    }
    return;
  }
  // The serial is compared because another monster may now stand on the square. A true survivor
  // turns against the breather only once in a hundred hits.
  Monster* survivor = GetMonsterAt(x, y);
  if (survivor == nullptr || survivor->serial != copy.serial || Random(100) != 0) return;
  if (CanPCSeeMonster(survivor)) {
    PrintMessage("%s seems to be annoyed!", C(GetMonsterSubjectName(survivor)));
  }
  SetMinorMonsterAction(survivor, kMonsterActionAttackTarget, serial, 40 + Random(100));
}

// The square a passing breath lights up and changes.
void BreathPassesSquare(int bx, int by, int x, int y, int direction, const Breath& breath) {
  // Runs before the creature on the square is dealt with, so items on the floor suffer even if
  // that creature evades. The damage is rolled afresh for each square.
  if (breath.elemental() && breath.kind != kDamageWater && breath.kind != kDamageSmashing &&
      breath.kind != kDamageCorruption) {
    DamageItemsAt(x, y, breath.kind, RollMonsterDamageAt(bx, by) * breath.multiplier);
  }
  if (PCCanSeeSquare(x, y)) {
    InterruptPCUnlessParalyzed(0);
    DrawHighlightedGlyph(x, y, breath.colors.color, DirectionSlashCharacter(direction));
    AnimationDelay();
  }
  // Ice and water change even on squares the PC can't see; only the drawing above depends on
  // sight.
  if (!breath.elemental()) return;
  if (breath.kind == kDamageFire) MeltIceAt(x, y);
  if (breath.kind == kDamageCold) FreezeWaterAt(x, y);
}

bool FizzlesInSnowStorm(const Monster* monster, const Breath& breath) {
  // A true result means the breath is spent, and the caller ends the attack there without any
  // flight.
  if (breath.kind != kDamageFire || !IsSnowStormLevel()) return false;
  PrintMessage("%s coughs up a cloud of smoke but nothing else. %s seems to be pretty surprised!",
               C(GetMonsterSubjectName(monster)), C(GetMonsterPronounCapitalized(monster)));
  return true;
}

// ---- Missiles -----------------------------------------------------------------------------

struct Missile {
  // Owned here until SettleMissile moves it to the map. If it is never moved, it is destroyed
  // together with the Missile.
  std::unique_ptr<Item> item;
  int kind = 0;
  int category = 0;
  bool shot = false;  // ammunition: not a rock, and no item of another category
  std::string text;   // "an arrow"
};

std::string MissileText(const Item* item) {
  // Asks about the PC's own square, not the missile's: a PC who can't see even that gets no name
  // for the object.
  if (!PCCanSeeSquare(PCX(), PCY())) return "something";
  if (item->id == kGoldPiece && item->pieces == 1) return "a gold piece";
  return ItemArticle(item) + " " + ItemName(item);
}

char MissileGlyph(const Missile& missile, int direction) {
  if (missile.kind == kRock) return '*';
  if (missile.shot) return DirectionSlashCharacter(direction);
  return ItemGlyph(missile.item.get());
}

// The missile hits the PC or misses it; true for a hit.
bool MissileReachesPC(Monster* monster, const Missile& missile) {
  if (MonsterMissileHitsPC(monster->x, monster->y) == 0) {
    PrintMessage("The attack misses.");
    return false;
  }
  // One chance in bound of a critical hit. With both luck rolls at 0 that is 1 in 48 on level 1
  // (30 + 18) and 1 in 30 from level 10 down. The inner floor of 2 keeps bad luck from pushing the
  // bound to zero or below.
  const int bound = std::max(2, 4 * RollLuck() + 30 - 4 * RollBadLuck()) +
                    2 * std::max(0, 10 - GetDungeonLevel());
  const bool critical = Random(bound) == 0;
  // The better of the missile's and the monster's roll counts, not their sum. A critical hit
  // multiplies it by 2 to 5, so 10 becomes 20 to 50.
  const int base = std::max(RollMissileDamageDiceOfType(missile.item.get()),
                            RollMonsterDamageAt(monster->x, monster->y));
  int v = base;
  if (critical) {
    v = base * (2 + Random(4));
    ShowFloatingTextAtMonster(monster, 0xff0000, "Critical hit!");
  }
  const int pv = GetPCPV();
  // The mercy comes before the message, so the damage told is the damage
  // taken.
  v = SpareFromCritical(base, v, pv, Game.Vitals.hitPoints, critical, PCHasIntrinsic(kDoomed));
  // With v at 12 and a PV of 5 the PC is "wounded for 7 damage"; with v at 5 the PC is just "hit"
  // and no number is given.
  const std::string amount = v > pv ? Format(" for %d damage", v - pv) : "";
  PrintYouMessage("are %s%s%s.", critical ? "critically " : "", v > pv ? "wounded" : "hit",
                  C(amount));
  RecordMonsterDamage(monster, v);
  const std::string thrower = GetMonsterIndefiniteName(monster);
  if (missile.shot || missile.kind == kHugeRock) {
    // The ending description is set before HitPC below, so it is already in place if this hit is
    // the fatal one.
    SetEndingDescription(FormatContinued("was shot by %s", C(thrower)).c_str());
  } else {
    const std::string noun =
        missile.kind == kGoldPiece ? "coin" : std::string(GetItemDefinition(missile.kind).name);
    SetEndingDescription(FormatContinued("was killed by a %s thrown by %s", C(noun), C(thrower)).c_str());
  }
  HitPC(v);
  return true;
}

enum class MissileFlight { kGoesOn, kStops, kHit };

// The missile of the monster of `serial` on (mx, my) flies into the monster
// on (x, y).
MissileFlight MissileMeetsMonster(int serial, int mx, int my, int x, int y, const Missile& missile) {
  Monster* victim = GetMonsterAt(x, y);
  const int attitude = victim->attitude;
  // Being shot at is enough: the attitude and the new target are set before the roll to hit, so a
  // near miss provokes the victim as well.
  if (attitude == kAttitudeStandard || attitude == kAttitudeSlightlyAggravated ||
      attitude == kAttitudeAmbushing) {
    victim->attitude = kAttitudeAggravated;
  }
  SetMinorMonsterAction(victim, kMonsterActionAttackTarget, serial, RollDice("10d6"));
  if (!MonsterHitsMonster(mx, my, x, y)) {
    if (CanPCSeeMonster(victim)) {
      PrintMessage("%s is nearly hit by %s.", C(GetMonsterSubjectName(victim)), C(missile.text));
    }
    // A missile that misses still ends its flight here half the time; otherwise it may reach
    // someone further on.
    return Random(2) == 0 ? MissileFlight::kStops : MissileFlight::kGoesOn;
  }
  int damage = std::max(RollMissileDamageDiceOfType(missile.item.get()), RollMonsterDamageAt(mx, my));
  if (Random(10) == 0) damage *= 2 + Random(4);
  const int pv = GetMonsterPV(victim);
  // Equal protection absorbs the whole hit. With a PV of 8, damage of 8 costs nothing and damage
  // of 12 costs 4 hit points. An absorbed hit still counts as kHit, so the missile stops and may
  // break.
  if (pv >= damage) {
    if (PCCanSeeSquare(x, y) &&
        !(IsMonsterInvisibleToPC(victim) && !CanPCSeeMonster(victim))) {
      PrintMessage("%s is hit by %s.", C(GetMonsterSubjectName(victim)), C(missile.text));
    }
    return MissileFlight::kHit;
  }
  ChangeMonsterHP(victim, -(damage - pv), kMonsterHurtCause);
  if (victim->hit_points <= 0) {
    // Nothing reads the victim after its death but this copy.
    const Monster copy = *victim;
    if (CanPCSeeMonster(&copy)) {
      PrintMessage("%s is %s!", C(GetMonsterSubjectName(&copy)), C(GetKillVerb(&copy)));
    }
    // The shooter is found by serial since it may no longer exist, in which case nobody gains the
    // experience.
    if (Monster* shooter = FindMonsterBySerial(serial)) {
      GiveMonsterExperience(shooter, MonsterExperienceValue(&copy));
    }
    KillMonsterAt(x, y);
    return MissileFlight::kHit;
  }
  SetMinorMonsterAction(victim, kMonsterActionAttackTarget, serial, -1);
  if (CanPCSeeMonster(victim)) {
    PrintMessage("%s is %s.", C(GetMonsterSubjectName(victim)), C(GetInjureVerb(victim)));
  }
  if (Random(20) == 0 && CanMonsterBleed(victim)) {
    victim->flags |= kMonsterWoundedByMonster;
    AddMonsterBleeding(victim, 1);
  }
  return MissileFlight::kHit;
}

bool CanHoldMissile(int x, int y) {
  // IsOnMap must stay first, as it keeps the two tile reads from running with coordinates off the
  // map.
  return IsOnMap(x, y) && IsPassable(x, y) && GetTile(x, y) != kTileBorder;
}

void ExplodeCrystal(int x, int y) {
  if (IsSnowStormLevel()) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("A huge cloud of smoke rises from the ground but quickly dissipates due to the "
                   "snow storm!");
    } else {
      PrintYouMessage("smell smoke for a short moment.");
    }
    return;
  }
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("A huge fireball explodes!");
  } else if (IsWithinRange(x, y, PCX(), PCY(), kCrystalRadius)) {
    PrintYouMessage("seem to be engulfed by roaring flames!");
  }
  ExplodeBall(x, y, kCasterNone, kCrystalRadius, RollDice("6d6"), false, kDamageFire);
}

// Where the missile ends up after its flight stopped on (x, y), coming from
// (from_x, from_y).
void SettleMissile(Missile& missile, int x, int y, int from_x, int from_y, bool hit) {
  // A crystal goes off wherever its flight stops, hit or miss, and never lands as an item.
  if (missile.kind == kCrystalOfFire) {
    ExplodeCrystal(x, y);
    return;
  }
  // Ammunition that hit is lost one time in four: the early return leaves the item in the Missile,
  // which destroys it. A miss never breaks it.
  if (missile.category == kCategoryMissiles && hit && Random(4) == 0) return;
  // The square before the last one serves as a fallback. If neither can hold the item, it is lost.
  if (CanHoldMissile(x, y)) {
    AddItemAt(x, y, std::move(missile.item));
  } else if (CanHoldMissile(from_x, from_y)) {
    AddItemAt(from_x, from_y, std::move(missile.item));
  }
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  if (PCCanSeeSquare(from_x, from_y)) DrawSquare(from_x, from_y);
}

}  // namespace

BreathColors GetElementEffectColors(const Monster* monster, int kind) {
  // The monster types come before the kind because gas and spores carry the fire kind and would
  // otherwise show fire colors. A kind without a case ends the program, so a new damage kind needs
  // its colors here.
  if (monster->type == kGorgon) return {8, 9};
  if (monster->type == kFungoidSporecaster) return {10, 23};
  if (monster->type == kMultiHeadedChaosDragon) return {5, 10};
  switch (kind) {
    case kDamageFire: return {4, 0};
    case kDamageWater: return {1, 8};
    case kDamageLightning: return {14, 4};
    case kDamageAcid: return {2, 6};
    case kDamageCold: return {15, 2};
    case kDamageCorruption: return {5, 22};
    case kDamageSmashing: return {8, 21};
    default: break;
  }
  FatalError("No effect color defined for monster type %d (%s).", monster->type,
             GetMonsterDefiniteName(monster).c_str());
}

bool MonsterBreathAttack(Monster* monster, int direction) {
  const Monster* target = nullptr;
  // A negative target means no monster is looked up, and the message then names the PC as the one
  // breathed at.
  if (monster->minor_target >= 0) {
    target = FindMonsterBySerial(monster->minor_target);
    // Killed earlier in the turn: the breath goes to no one.
    if (target == nullptr) return false;
  }
  const Breath breath = ChooseBreath(monster);
  InterruptWalkingUnlessAttacking(kWalkReasonBreath);
  monster->Facing = direction;
  if (CanPCSeeMonster(monster) || (target != nullptr && CanPCSeeMonster(target))) {
    if (FizzlesInSnowStorm(monster, breath)) return true;
    const std::string name = PCCanSeeSquare(PCX(), PCY()) ? breath.name : "something";
    const std::string at = target != nullptr ? GetMonsterDefiniteName(target) : "you";
    PrintMessage("%s breathes %s at %s!", C(GetMonsterSubjectName(monster)), C(name), C(at));
    if (!HasBossBreathCode(monster)) {
      RecordMonsterAbility(monster, MonsterHasAbility(monster, kMonsterAbilityVaryingBreath)
                                        ? kMonsterAbilityVaryingBreath | kMonsterAbilityBreath
                                        : kMonsterAbilityBreath);
    }
  }
  SendBreathEvent(monster->x, monster->y, breath.colors.effect);
  // Copied now because a victim's death on the way may remove the breather, after which the
  // pointer must not be read.
  const int serial = monster->serial;
  const int bx = monster->x;
  const int by = monster->y;
  // Holds only for the flight. The loop below leaves by break alone, so the reset to 0 after it is
  // always reached.
  Game.CurrentAttackerSerial = serial;
  std::vector<int> path;
  // Two numbers are stored per square. Without the floor of 0, a negative range would turn into an
  // enormous size_t.
  path.reserve(static_cast<size_t>(2 * std::max(0, breath.range)));
  int x = bx;
  int y = by;
  int heading = direction;
  for (int left = breath.range; left > 0; --left) {
    int nx = x;
    int ny = y;
    StepPosition(x, y, &nx, &ny, heading);
    if (!IsOnMap(nx, ny)) break;
    if (!IsPassable(nx, ny)) {
      // Only true lightning bounces; any other breath ends at the wall. BounceBolt sets the new
      // square and heading, and the continue still uses up one step of range, so a bolt caught in
      // a corner can't bounce forever.
      if (breath.kind != kDamageLightning || !breath.elemental()) break;
      if (PCCanSeeSquare(nx, ny)) PrintMessage("The bolt bounces!");
      BounceBolt(nx, ny, heading, &x, &y, &heading);
      continue;
    }
    x = nx;
    y = ny;
    path.push_back(x);
    path.push_back(y);
    BreathPassesSquare(bx, by, x, y, heading, breath);
    if (IsPCSquare(x, y)) {
      Monster* breather = FindMonsterBySerial(serial);
      // A breath that hits the PC ends there, while one that misses flies on. Monsters never stop
      // it, whether hit or not.
      if (breather != nullptr && BreathHitsPC(breather, breath)) break;
    } else if (Monster* other = GetMonsterAt(x, y); other != nullptr && other->serial != serial) {
      BreathHitsMonster(serial, bx, by, x, y, breath);
    }
    // A death on the path may have taken the breather with it.
    if (GetMonsterAt(bx, by) == nullptr || GetMonsterAt(bx, by)->serial != serial) break;
  }
  Game.CurrentAttackerSerial = 0;
  for (size_t k = 0; k + 1 < path.size(); k += 2) {
    if (PCCanSeeSquare(path[k], path[k + 1])) DrawSquare(path[k], path[k + 1]);
  }
  return true;
}

bool MonsterMissileAttack(Monster* monster) {
  const int target = monster->minor_target;
  int tx = -1;
  int ty = -1;
  // Fills in the square aimed at. A target of 0 or more is a monster's serial and must still stand
  // on that square; other targets besides the PC need some monster there, or the program stops.
  GetTargetPosition(monster, target, &tx, &ty, false);
  const bool at_pc = target == kTargetPC;
  Monster* victim = nullptr;
  if (!at_pc) {
    if (target >= 0) {
      // Killed or moved earlier in the turn: the monster does something else.
      victim = FindMonsterBySerial(target);
      if (victim == nullptr || victim->x != tx || victim->y != ty) return false;
    }
    if (!IsOnMap(tx, ty) || GetMonsterAt(tx, ty) == nullptr) {
      FatalError("Shooting at a ghost (%d).", target);
    }
    victim = GetMonsterAt(tx, ty);
  }
  Missile missile;
  // The ability's value is itself the item kind to be thrown, so each shot creates a fresh item of
  // that kind.
  missile.kind = GetMonsterAbilityValue(monster, kMonsterAbilityMissiles);
  missile.item = CreateItem(missile.kind);
  missile.item->pieces = 1;
  // The artifact bit is masked out so that the category can be compared directly with
  // kCategoryMissiles.
  missile.category = GetItemDefinition(missile.kind).category & ~kArtifactBit;
  missile.shot = missile.category == kCategoryMissiles && missile.kind != kRock;
  InterruptWalkingUnlessAttacking(kWalkReasonMissile);
  const int facing = GetMonsterTargetDirection(monster);
  if (facing >= 0) monster->Facing = facing;
  missile.text = MissileText(missile.item.get());
  if (at_pc) {
    InterruptPCUnlessParalyzed(0);
    const bool seen = PCCanSeeSquare(monster->x, monster->y);
    const bool shoots = missile.shot && missile.kind != kHugeRock;
    PrintMessage("%s %s %s at you!", seen ? C(GetMonsterSubjectName(monster)) : "Someone",
                 shoots ? "shoots" : "throws", C(missile.text));
    if (CanPCSeeMonster(monster)) RecordMonsterAbility(monster, kMonsterAbilityMissiles);
    CompanionsJoinAttack(monster->x, monster->y);
    monster->extra_flags |= kExtraAttackedPC;
  } else if (CanPCSeeMonster(monster) || CanPCSeeMonster(victim)) {
    PrintMessage("%s %s %s at %s.", C(GetMonsterSubjectName(monster)),
                 missile.shot ? "shoots" : "throws", C(missile.text),
                 C(GetMonsterDefiniteName(victim)));
    if (CanPCSeeMonster(monster)) RecordMonsterAbility(monster, kMonsterAbilityMissiles);
  }
  monster->flags |= kMonsterShotMissiles;
  if (at_pc) CountFrighteningAttack();
  const int serial = monster->serial;
  const int mx = monster->x;
  const int my = monster->y;
  const int color = ItemDisplayColor(missile.item.get());
  int x = mx;
  int y = my;
  int from_x = mx;
  int from_y = my;
  bool on_pc = false;
  bool hit = false;
  // Nothing here tests for the target square, so a missile that gets past its target flies on
  // until the range runs out or the next square can't hold it.
  for (int left = GetMonsterAttackRange(monster); left > 0; --left) {
    if (GetTile(x, y) == kTileBorder) break;
    int nx = x;
    int ny = y;
    StepAlongLine(&nx, &ny, mx, my, tx, ty);
    if (!CanHoldMissile(nx, ny)) break;
    // The square just left is remembered for the glyph's direction and as the fallback where
    // SettleMissile can drop the item.
    from_x = x;
    from_y = y;
    x = nx;
    y = ny;
    if (IsPCSquare(x, y)) {
      // Only an archer can dodge, by the skill check or by a draw below dexterity: 21 gives 21 in
      // 105, or one in five. A dodged missile flies on, but otherwise it stops at the PC even if
      // the later roll to hit fails.
      const bool dodged =
          Game.Identity.classIndex == kArcher &&
          (PCSkillCheck(kSkillDodge, 120) != 0 || Random(105) < GetPCAttribute(kDexterity));
      if (!dodged) {
        on_pc = true;
        break;
      }
    }
    if (PCCanSeeSquare(x, y)) {
      FlashGlyph(x, y, color, MissileGlyph(missile, DirectionTowards(from_x, from_y, x, y)));
    }
    if (Monster* other = GetMonsterAt(x, y); other != nullptr && other->serial != serial) {
      const MissileFlight flight = MissileMeetsMonster(serial, mx, my, x, y, missile);
      if (flight == MissileFlight::kGoesOn) continue;
      hit = flight == MissileFlight::kHit;
      break;
    }
  }
  // The shooter may have died during the flight, so it is looked up again; without it the PC is
  // not hit, though the missile still lands.
  monster = FindMonsterBySerial(serial);
  if (on_pc && monster != nullptr) hit = MissileReachesPC(monster, missile);
  const int category = missile.category;
  SettleMissile(missile, x, y, from_x, from_y, hit);
  monster = FindMonsterBySerial(serial);
  // Thrown things outside the missile category are used up after one attack. Ammunition runs out
  // only on a draw of 0, with a bound that grows with depth, such as 16 on level 5.
  if (monster != nullptr &&
      (category != kCategoryMissiles || Draw(GetDungeonLevel() + 11) == 0)) {
    monster->flags |= kMonsterMissileUsedUp;
  }
  return true;
}

}  // namespace varn
