/*
 * Works out what a monster is worth in a fight and which squares suit it, and changes its hit
 * points and status timers. A combat value starts from the definition of the monster's kind, takes
 * on its own levels, blessing, equipment and rage, then the boss codes, then the difficulty
 * option, and last the network scaling. That order matters, because the later steps take
 * percentages of what came before. Timers share one convention: above 0 they are turns left, below
 * 0 the state is lasting. Two counters held here remember the attacks on the PC since its last
 * action and feed its fright penalty.
 */
#include "monsters/monster_values.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "character/experience.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/code_sets.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/melee_values.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/pc_defence.h"
#include "records/network_game.h"
#include "state/game_accessors.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kAttackedReason = 5;

// Attacks since the last reset whose courage check failed. The count makes the next check harder
// and sets the fright penalty.
int frightening_attacks = 0;
// Every attack on the PC since its last action, frightening or not.
int attacks_on_pc = 0;

// Looked up by type at each call, so a monster whose type changes has the base values of its new
// kind at once.
const MonsterDefinition& KindOf(const Monster* monster) {
  return GetMonsterDefinition(monster->type);
}

// 0 weakens monsters and 2 strengthens them; other settings leave the values as computed.
int Toughness() { return Game.GameOptions[kGameOptionMonsterStrength]; }
bool InShop() { return CurrentLevelKind() == kLevelKindFlashyLights; }
bool IsEnraged(const Monster* monster) { return (monster->flags & kMonsterEnraged) != 0; }
bool IsUnique(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
}

// The three combat boss codes that raise every value.
int BossBonus(const Monster* monster, int with_34, int with_35) {
  // The two codes add up: a monster with both gets 3 + 6 = 9 to hit.
  int bonus = 0;
  if (BossHasAbility(monster, 34)) bonus += with_34;
  if (BossHasAbility(monster, 35)) bonus += with_35;
  return bonus;
}

// A damage text "NdM", "NdM+K" or "NdM-K" as its three numbers.
struct DamageDice {
  int count = 0;
  int sides = 0;
  int bonus = 0;
};

// "2d6+3" gives 2, 6 and 3, and "1d4-1" gives 1, 4 and -1. A part that is absent stays 0, and
// reading stops at the end of the text without an error.
DamageDice ParseDamage(std::string_view text) {
  DamageDice dice;
  size_t at = 0;
  auto number = [&] {
    bool negative = false;
    // The sign belongs to the number, so the bonus needs no case of its own.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at++] - '0');
    }
    return negative ? -value : value;
  };
  dice.count = number();
  if (at < text.size() && text[at] == 'd') ++at;
  dice.sides = number();
  if (at < text.size()) dice.bonus = number();
  return dice;
}

// Shared by the minimum and maximum: 7 gained levels and a blessing give 2 + 2 = 4.
int DamageLevelBonus(const Monster* monster) {
  return monster->gained_levels / 3 + (monster->blessing_timer != 0 ? 2 : 0);
}

// For callers that require a monster on the square. The message is a format that takes x and y, so
// it needs two integer places in that order.
Monster* MonsterAtOrFatal(int x, int y, const char* message) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError(message, x, y);
  return monster;
}

// The rule of the timers that refuse: a lasting (negative) timer stays.
void AddToTimer(int32_t& timer, int turns) {
  // A positive amount is added, 5 and 3 making 8. Zero or less replaces the timer, so -1 makes it
  // lasting and 0 ends it.
  if (timer >= 0) timer = turns > 0 ? timer + turns : turns;
}

bool IsNotLiving(const Monster* monster) {
  return MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0;
}

}  // namespace

// ---- The map --------------------------------------------------------------------------

bool IsMonsterMapCellOccupied(int x, int y) { return IsMonsterAt(x, y); }

// Accepts an empty cell and redraws nothing, unlike RemoveMonsterFromMap.
void ClearMonsterMapCell(int x, int y) { SetMonsterMapCell(x, y, nullptr); }

void RemoveMonsterFromMap(int x, int y) {
  if (!IsMonsterAt(x, y)) FatalError("No monster available to remove at (%d, %d).", x, y);
  SetMonsterMapCell(x, y, nullptr);
  // The cell is emptied first so that the redrawn square no longer shows the monster. A square out
  // of the PC's sight is not redrawn.
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
}

// A test for monsters in general, without regard to what a kind can swim or pass through. Tiles
// not listed count as blocked.
bool IsSquareBlockedForMonster(int x, int y) {
  if (!IsOnMap(x, y)) return true;
  if (!IsOneOf(GetTile(x, y), {3, 7, 10, 12, 18, 19, 20, 24, 25, 29, 43, 64})) return true;
  return IsMonsterAt(x, y);
}

// Judges terrain alone: a square held by another monster can still be entered as far as this
// function goes. Tiles that no case names are refused.
bool CanMonsterEnter(const Monster* monster, int x, int y) {
  // In the palace yard a water-bound monster is confined to water, and its swimming defence is not
  // asked.
  if (CurrentLevelKind() == kLevelKindPalaceYard &&
      MonsterHasFlag(monster, kMonsterFlagWaterBound) != 0) {
    return IsOnMap(x, y) && GetTile(x, y) == kTileWater;
  }
  if (!IsOnMap(x, y)) return false;
  int tile = GetTile(x, y);
  if (IsOneOf(tile, {kTileCorridor, kTileOpenDoor, kTileRoomFloor, kTileBrokenDoor,
                     kTileDungeonSwamp, kTileRuggedTerrain, kTileRockyTerrain, kTileForest,
                     kTilePlains, kTileRoad, kTileBorder, kTileGrass, kTileFrozenWater, kTileIce,
                     kTileIllusionaryWall, kTileSnow}))
    return true;
  if (tile == kTileWater) return MonsterSpecialDefense(monster, kMonsterDefenseSwims) != 0;
  if (tile == kTileMagma) return MonsterSpecialDefense(monster, kMonsterDefenseFireImmune) != 0;
  // Open and broken doors were accepted above, so this is about closed ones and walls. Permanent
  // rock and walls stop even kinds that pass through rock.
  if ((IsWallAt(x, y) || IsDoorAt(x, y)) && tile != kTilePermanentRock &&
      tile != kTilePermanentWall) {
    return MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0;
  }
  return false;
}

// Differs from CanMonsterEnter in two ways: an occupied square is unfit, and a tile that no case
// names is fit. The two are not each other's opposite.
bool IsSquareUnfitForMonster(const Monster* monster, int x, int y) {
  if (IsMonsterAt(x, y)) return true;
  int tile = GetTile(x, y);
  if (IsOneOf(tile, {kTilePermanentRock, kTilePermanentWall, kTileMountains, kTileHighMountains,
                     kTileVolcano}))
    return true;
  if (tile == kTileMagma) return MonsterSpecialDefense(monster, kMonsterDefenseFireImmune) == 0;
  if (tile == kTileWater) return MonsterSpecialDefense(monster, kMonsterDefenseSwims) == 0;
  if (IsOneOf(tile, {kTileRock, kTileLockedDoor, kTileWall, kTileSecretDoor, kTileClosedDoor,
                     kTileTrappedLockedDoor})) {
    return MonsterSpecialDefense(monster, kMonsterDefensePassesRock) == 0;
  }
  return false;
}

bool MonsterHasLineOfSightTo(const Monster* monster, int x, int y) {
  bool sees_in_dark = MonsterSpecialDefense(monster, kMonsterDefenseSeesInDark) != 0;
  int cx = monster->x;
  int cy = monster->y;
  // The line reaches its end after max(dx, dy) steps.
  int steps = std::max(std::abs(x - cx), std::abs(y - cy));
  // The target square is tested like those before it, so it must be lit for a monster that cannot
  // see in the dark. From the monster's own square to itself there are no steps and the answer is
  // true.
  for (int k = 0; k < steps; ++k) {
    StepAlongLine(&cx, &cy, monster->x, monster->y, x, y);
    int tile = GetTile(cx, cy);
    // Water and magma stop feet but not eyes. For a kind that passes through rock CanMonsterEnter
    // accepts ordinary walls, so they do not block its sight.
    if (!CanMonsterEnter(monster, cx, cy) && tile != kTileWater && tile != kTileMagma) return false;
    if (!sees_in_dark && !IsIlluminated(cx, cy)) return false;
  }
  return cx == x && cy == y;
}

// ---- Combat values -------------------------------------------------------------------------

int GetEnragedToHitBonus(const Monster* monster) {
  // A fifth of the kind's level, held between 3 and 6: level 10 gives 3, level 22 gives 4, level
  // 40 gives 6.
  return std::min(6, std::max(3, KindOf(monster).level / 5));
}

int GetEnragedDamageBonus(const Monster* monster) { return GetEnragedToHitBonus(monster); }

int GetEnragedAttackBonus(const Monster* monster) {
  const MonsterDefinition& kind = KindOf(monster);
  // The smaller of a fifth of the level and twice the usual attacks, held between 1 and 3. Level
  // 30 with one attack gives min(6, 2) = 2.
  return std::clamp(std::min(kind.level / 5, 2 * kind.attacks), 1, 3);
}

int GetMonsterToHit(const Monster* monster) {
  if (monster == nullptr) FatalError("Trying to determine the hit mods for a 'NULL' monster.");
  const MonsterDefinition& kind = KindOf(monster);
  int to_hit = 0;
  if (monster->type == kUltimateDoppelganger) {
    // It fights as the PC does, with whichever hand is better.
    CurrentAttackHand = 5;
    // Both calls follow their own assignment to the shared CurrentAttackHand, so these pairs must
    // stay together. The variable is left at 6.
    int right = GetPCMeleeToHitWithTactic();
    CurrentAttackHand = 6;
    int left = GetPCMeleeToHitWithTactic();
    to_hit = std::max(right, left) + monster->level / 3 + monster->gained_levels / 2;
    if (IsEnraged(monster)) to_hit += GetEnragedToHitBonus(monster);
  } else {
    // Toughness counts up to twice the kind's level: level 3 with 8 hit dice and a hit point bonus
    // of 10 gives min(6, max(8, 2)) = 6.
    to_hit = kind.to_hit + monster->to_hit_bonus + (monster->blessing_timer != 0 ? 2 : 0) +
             std::min(2 * kind.level, std::max(kind.hit_dice, kind.hit_point_bonus / 5)) +
             monster->gained_levels / 2 + monster->level / 4;
    if (monster->type == kShopkeeper) {
      to_hit += GetDungeonLevel() / 2;
      if (InShop()) to_hit += 30;
    }
    if (IsEnraged(monster)) to_hit += GetEnragedToHitBonus(monster);
    // Young characters meet gentler monsters.
    if (PCLevel() <= 10 && to_hit > 0 && !IsUnique(monster)) {
      // From 50% at PC level 1 to 95% at level 10, so 12 becomes 6 for a beginner. A value of 0 or
      // less is left alone, since a percentage would bring a negative one closer to 0. The weapon
      // is added afterwards and counts in full.
      to_hit = to_hit * (5 * PCLevel() + 45) / 100;
    }
    AddMonsterWeaponToHit(monster, &to_hit);
  }
  to_hit += BossBonus(monster, 3, 6);
  // A quarter more but at least 4: 20 becomes 25, and 8 becomes 12.
  if (BossHasAbility(monster, 43)) to_hit += std::max(4, to_hit / 4);
  if (Toughness() == 0) {
    // The harsher of two cuts applies: 10 drops to 6 by the flat 4, while 40 drops to 32 by the
    // percentage. The strong setting below works the same way upwards, 12 becoming 17 and 40
    // becoming 50.
    to_hit = std::min(to_hit - 4, to_hit * 8 / 10);
  } else if (Toughness() == 2) {
    to_hit += std::max(5, to_hit / 4);
  }
  return ScaleNetworkMonsterToHit(to_hit);
}

int GetMonsterDV(const Monster* monster) {
  if (monster == nullptr) FatalError("No defending monster available.");
  int dv = 0;
  // The doppelganger borrows the PC's own value and skips the equipment step, which belongs to the
  // other branch.
  if (monster->type == kUltimateDoppelganger) {
    dv = GetPCDV();
  } else {
    if (monster->type == kRoyalGuardian) {
      // On dungeon level 20 against a PC of level 15 this is 10 + 15 + 14 = 39.
      dv = GetDungeonLevel() / 2 + PCLevel() + 14;
    } else if (monster->type == kShopkeeper) {
      dv = GetDungeonLevel() * 2 / 3 + 16 + (InShop() ? 10 : 0);
    } else {
      dv = KindOf(monster).dv;
    }
    AddMonsterEquipmentDV(monster, &dv);
  }
  // Invisibility helps only against a PC who cannot see the invisible. The timer is what counts,
  // lasting or not.
  if (monster->invisibility_timer != 0 && !PCHasIntrinsic(kSeeInvisible)) dv += 4;
  dv += monster->gained_levels * 2 / 3 + monster->dv_bonus;
  // The price of rage: it adds to hit and damage but lowers the defence by 6.
  if (IsEnraged(monster)) dv -= 6;
  dv += BossBonus(monster, 3, 3);
  if (BossHasAbility(monster, 0)) dv += std::max(6, dv * 3 / 10);
  // A DV of 20 becomes 14 on the weak setting and 26 on the strong one.
  if (Toughness() == 0) {
    dv = dv * 7 / 10;
  } else if (Toughness() == 2) {
    dv = dv * 13 / 10;
  }
  // Rage can push a low DV below 0, so the result is floored after the scaling.
  return std::max(0, ScaleNetworkMonsterDV(dv));
}

int GetMonsterPV(const Monster* monster) {
  if (monster == nullptr) FatalError("No monster with any kind of protection available.");
  int pv = 0;
  if (monster->type == kUltimateDoppelganger) {
    pv = GetPCPV();
  } else {
    if (monster->type == kRoyalGuardian) {
      // The guardian's PV is capped at 20, reached on level 32, while the shopkeeper's has a floor
      // of 10 and goes on growing: level 30 gives 20.
      pv = std::min(20, GetDungeonLevel() / 2 + 4);
    } else if (monster->type == kShopkeeper) {
      pv = std::max(10, GetDungeonLevel() * 2 / 3);
    } else {
      pv = KindOf(monster).pv;
    }
    AddMonsterEquipmentPV(monster, &pv);
  }
  pv += (monster->blessing_timer != 0 ? 1 : 0) + monster->gained_levels / 5;
  pv += BossBonus(monster, 3, 3);
  if (BossHasAbility(monster, 1)) pv += std::max(3, pv * 3 / 10);
  if (Toughness() == 0) {
    pv = pv * 8 / 10;
  } else if (Toughness() == 2) {
    pv = pv * 12 / 10;
  }
  // There is no floor here as there is for DV, so a negative sum is passed on as it is.
  return ScaleNetworkMonsterPV(pv);
}

int GetMonsterMinDamage(const Monster* monster) {
  if (monster == nullptr) FatalError("No monster with any min_damage power available.");
  DamageDice dice = ParseDamage(KindOf(monster).damage);
  // Each die shows at least 1, so the dice count is the lowest roll: "2d6+3" with a level bonus of
  // 4 gives 2 + 3 + 4 = 9. A large negative bonus stops at 0.
  return std::max(0, dice.count + dice.bonus + DamageLevelBonus(monster));
}

int GetMonsterMaxDamage(const Monster* monster) {
  if (monster == nullptr) FatalError("No monster with any max_damage power available.");
  DamageDice dice = ParseDamage(KindOf(monster).damage);
  // The same example gives 12 + 3 + 4 = 19. Rage, boss codes, difficulty and network scaling enter
  // in RollMonsterDamageAt, so a real blow may do more or less than these two bounds.
  return dice.count * dice.sides + dice.bonus + DamageLevelBonus(monster);
}

int RollMonsterDamageAt(int x, int y) {
  Monster* monster = MonsterAtOrFatal(x, y, "No monster with any damaging abilities at (%d, %d).");
  int damage = 0;
  if (monster->type == kUltimateDoppelganger) {
    // No dice here: a PC with a maximum of 120 hit points faces 24 before the bonuses, so the
    // damage grows with the PC.
    damage = GetPCMaxHitPoints() / 5;
    if (IsEnraged(monster)) damage += GetEnragedDamageBonus(monster);
  } else {
    damage = RollDice(std::string(KindOf(monster).damage));
    if (monster->type == kShopkeeper && InShop()) damage += 15;
    if (IsEnraged(monster)) {
      // Exactly a third of the hit points is not yet badly hurt: 10 of 30 keeps the full bonus, 9
      // of 30 does not. A bonus of 6 then shrinks to 2 and one of 3 to 1.
      int rage = GetEnragedDamageBonus(monster);
      // Badly hurt, its rage helps it less.
      if (3 * monster->hit_points < monster->max_hit_points) rage = std::min(2, rage / 3);
      damage += rage;
    }
  }
  damage +=
      (monster->blessing_timer != 0 ? 2 : 0) + monster->gained_levels / 3 + monster->damage_bonus;
  damage += BossBonus(monster, 3, 3);
  if (BossHasAbility(monster, 42)) damage += std::max(3, damage * 3 / 10);
  if (Toughness() == 0) {
    damage = damage * 8 / 10;
  } else if (Toughness() == 2) {
    damage = damage * 12 / 10;
  }
  // A blow that lands does at least 1 point, whatever the penalties.
  return std::max(1, ScaleNetworkMonsterDamage(damage));
}

int GetMonsterAttackCount(const Monster* monster) {
  if (monster == nullptr) FatalError("No monster with any number of attacks available.");
  int attacks = KindOf(monster).attacks + monster->gained_levels / 10;
  if (monster->type == kShopkeeper && InShop()) attacks += 3;
  if (IsEnraged(monster)) attacks += GetEnragedAttackBonus(monster);
  // Comes last so that it takes half of the extra attacks too: 3 attacks become 4, and 4 become 6.
  if (BossHasAbility(monster, 31)) attacks += std::max(1, attacks / 2);
  return attacks;
}

int GetMonsterAbilityPower(const Monster* monster, uint32_t mask) {
  int power = KindOf(monster).ability_power;
  // A power in the kind's definition settles the matter for whichever ability is asked about. The
  // boss codes below count when the kind has none.
  if (power >= 1) return power;
  auto level = [monster] { return GetBossLevel(monster); };
  auto has = [monster](int code) { return BossHasAbility(monster, code); };
  // With several bits in the mask the first match in this order decides, so callers get a clear
  // answer by asking for one ability at a time.
  if ((mask & kMonsterAbilityCorruptingTouch) != 0) {
    if (monster->special_role == 2) return 200;
    if (has(5)) return std::max(10, 2 * level());
  }
  if ((mask & kMonsterAbilityDigs) != 0 && has(6)) return 2;
  // Falls as the boss grows: 20 at level 10, and the floor of 5 from level 40.
  if ((mask & kMonsterAbilityPoison) != 0 && has(7)) return std::max(5, 25 - level() / 2);
  if ((mask & kMonsterAbilityParalysingTouch) != 0 && has(8)) return level() / 3 + 20;
  if ((mask & kMonsterAbilityStrengthDrain) != 0 && has(9)) return level() / 3 + 25;
  if ((mask & kMonsterAbilityBreath) != 0 &&
      (has(58) || has(59) || has(60) || has(61) || has(62))) {
    return 2;
  }
  if ((mask & kMonsterAbilityAgeingTouch) != 0 && has(27)) return level() / 2 + 10;
  if ((mask & kMonsterAbilitySlowingTouch) != 0 && has(10)) return level() / 3 + 30;
  if ((mask & kMonsterAbilitySleepTouch) != 0 && has(57)) return level() / 3 + 20;
  if ((mask & kMonsterAbilityTeleports) != 0 && has(37)) return 10;
  if ((mask & kMonsterAbilityRegenerates) != 0 && has(2)) return std::max(1, level() / 4);
  if ((mask & kMonsterAbilitySickness) != 0 && has(12)) return 2;
  if ((mask & kMonsterAbilityMissiles) != 0 && (has(30) || has(28) || has(29))) return 4;
  if ((mask & kMonsterAbilityDisarms) != 0 && has(26)) return level() / 2 + 20;
  if ((mask & kMonsterAbilityConfusingTouch) != 0 && has(17)) return level() / 3 + 25;
  if ((mask & kMonsterAbilityDeadlyAura) != 0) return 1;
  // Still 0 or less here, which EitherRollIsZero and the call for brethren read as no chance.
  return power;
}

int GetMonsterPoisonStep(const Monster* monster) {
  // Asking about a monster without poison is a caller's error and stops the game;
  // GetMonsterParalysisPower makes no such test.
  if (!MonsterHasAbility(monster, kMonsterAbilityPoison)) {
    FatalError("Monster does not have a poison step (#%d)", monster->type);
  }
  return GetMonsterAbilityPower(monster, kMonsterAbilityPoison);
}

int GetMonsterParalysisPower(const Monster* monster) {
  return GetMonsterAbilityPower(monster, kMonsterAbilityParalysingTouch);
}

bool MonsterResistsMagic(const Monster* monster, int power) {
  // A resistance of 60 against a power of 30 resists 45% of the time. When half the power reaches
  // the resistance, the monster cannot resist.
  return Random(100) < KindOf(monster).magic_resistance - power / 2;
}

int MonsterSavingThrow(const Monster* monster) {
  // A bound of 0 or less adds nothing (a raw draw would add any 32-bit value).
  auto draw = [](int bound) { return bound > 0 ? Random(bound) : 0; };
  // At least 10. Level 5 with 2 gained levels gives at most 10 + 4 + 4 + 1 = 19, and for a unique
  // monster of kind level 10 the draw below adds up to 33.
  int total = 10 + Random(5) + draw(monster->level) + draw(monster->gained_levels);
  if (IsUnique(monster)) {
    total += draw(2 * (KindOf(monster).level + monster->level + monster->gained_levels));
  }
  return total;
}

// An empty square hands a null monster to the functions above, which stop the game with their own
// messages.
int GetMonsterDVAt(int x, int y) { return GetMonsterDV(GetMonsterAt(x, y)); }
int GetMonsterPVAt(int x, int y) { return GetMonsterPV(GetMonsterAt(x, y)); }
int GetMonsterAttackCountAt(int x, int y) { return GetMonsterAttackCount(GetMonsterAt(x, y)); }
int GetMonsterMinDamageAt(int x, int y) { return GetMonsterMinDamage(GetMonsterAt(x, y)); }
int GetMonsterMaxDamageAt(int x, int y) { return GetMonsterMaxDamage(GetMonsterAt(x, y)); }

// ---- Hit points ----------------------------------------------------------------------------

void SetMonsterHP(Monster* monster, int hit_points, int) {
  // A front end would be told of the change here; none is attached.
  monster->hit_points = hit_points;
}

// No limit is applied: the result may pass below 0 or above the maximum, and death is not handled
// here.
void ChangeMonsterHP(Monster* monster, int delta, int cause) {
  SetMonsterHP(monster, monster->hit_points + delta, cause);
}

// ---- Status timers ---------------------------------------------------------------------------

void BlessMonsterAt(int x, int y, int turns) {
  Monster* monster = MonsterAtOrFatal(x, y, "Trying to bless a non-existent monster at (%d, %d).");
  // A lasting blessing stays as it is. Otherwise the amount is added as given, so a negative one
  // shortens a longer blessing.
  if (monster->blessing_timer >= 0) {
    monster->blessing_timer += turns;
    monster->status_bits |= kMonsterStatusBlessing;
  }
}

namespace {

// Slowness, blindness and invisibility: a negative amount makes the timer
// lasting, a lasting one stays.
void AddToLastingTimer(Monster* monster, int32_t& timer, uint32_t bit, int turns) {
  if (timer < 0) return;
  monster->status_bits |= bit;
  // Unlike AddToTimer, an amount of 0 leaves a running timer alone: 7 stays 7 here and would
  // become 0 there.
  timer = turns < 0 ? turns : timer + turns;
}

}  // namespace

void SlowMonsterAt(int x, int y, int turns) {
  Monster* monster = MonsterAtOrFatal(x, y, "No monster to slow down at (%d, %d).");
  AddToLastingTimer(monster, monster->slowness_timer, kMonsterStatusSlowness, turns);
}

void BlindMonsterAt(int x, int y, int turns) {
  Monster* monster = MonsterAtOrFatal(x, y, "No monster to blind at (%d, %d).");
  AddToLastingTimer(monster, monster->blindness_timer, kMonsterStatusBlindness, turns);
}

void MakeMonsterInvisible(Monster* monster, int turns) {
  AddToLastingTimer(monster, monster->invisibility_timer, kMonsterStatusInvisibility, turns);
  // Redrawn because the monster may just have vanished from view; one that is off the map has no
  // square to draw.
  if (IsOnMap(monster->x, monster->y)) DrawSquare(monster->x, monster->y);
}

// True means that the monster is immune and nothing was changed, false that the confusion was
// applied. The functions for stunning, sleep and paralysis answer the same way round.
bool ConfuseMonster(Monster* monster, int turns) {
  if (IsNotLiving(monster) || MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0) {
    return true;
  }
  monster->status_bits |= kMonsterStatusConfusion;
  AddToTimer(monster->confusion_timer, turns);
  return false;
}

bool StunMonster(Monster* monster, int turns) {
  if (IsNotLiving(monster) || MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) != 0) {
    return true;
  }
  monster->status_bits |= kMonsterStatusStun;
  AddToTimer(monster->stun_timer, turns);
  return false;
}

bool PutMonsterToSleep(Monster* monster, int turns) {
  // Sleep is refused by the not-living flags alone; there is no special defence to ask as there is
  // for the other three.
  if (IsNotLiving(monster)) return true;
  monster->status_bits |= kMonsterStatusSleep;
  AddToTimer(monster->sleep_timer, turns);
  return false;
}

bool ParalyzeMonster(Monster* monster, int turns) {
  if (IsNotLiving(monster) || MonsterSpecialDefense(monster, kMonsterDefenseParalysisImmune) != 0) {
    return true;
  }
  if (monster->paralysis_timer >= 0) {
    monster->status_bits |= kMonsterStatusParalysis;
    AddToTimer(monster->paralysis_timer, turns);
  }
  return false;
}

void AddMonsterBleeding(Monster* monster, int amount) {
  // Amounts pile up and have no lasting form. CanMonsterBleed is not consulted here.
  monster->bleeding += amount;
  monster->status_bits |= kMonsterStatusBleeding;
}

void SetMonsterStatusBits(Monster* monster, uint32_t bits) { monster->status_bits |= bits; }
void ClearMonsterStatusBits(Monster* monster, uint32_t bits) { monster->status_bits &= ~bits; }

// An empty square is simply false here, while the status questions below treat it as an error.
bool HasCombatBonusAt(int x, int y) {
  const Monster* monster = GetMonsterAt(x, y);
  return monster != nullptr && monster->blessing_timer != 0;
}

bool IsMonsterSlowedAt(int x, int y) {
  return MonsterAtOrFatal(x, y, "No monster (slowed or not) at (%d, %d).")->slowness_timer != 0;
}

bool IsMonsterBlindAt(int x, int y) {
  return MonsterAtOrFatal(x, y, "No monster (blind or not) at (%d, %d).")->blindness_timer > 0;
}

bool IsMonsterConfusedAt(int x, int y) {
  return MonsterAtOrFatal(x, y, "No monster (confused or not) at (%d, %d).")->confusion_timer > 0;
}

bool IsMonsterConfused(const Monster* monster) { return monster->confusion_timer != 0; }
bool IsMonsterParalyzed(const Monster* monster) { return monster->paralysis_timer != 0; }
bool IsMonsterStunned(const Monster* monster) { return monster->stun_timer != 0; }
bool IsMonsterPoisoned(const Monster* monster) {
  // Both halves are needed: strength without an interval, or the reverse, does not count as
  // poisoned.
  return monster->poison_strength > 0 && monster->poison_interval > 0;
}

// ---- Visibility and other reads ----------------------------------------------------------------

bool IsMonsterInvisibleToPC(const Monster* monster) {
  // A stalker is invisible by kind and needs no timer. Being revealed, or a PC who sees the
  // invisible, undoes both sorts.
  bool invisible = monster->invisibility_timer != 0 || monster->type == kInvisibleStalker;
  return invisible && monster->revealed == 0 && !PCHasIntrinsic(kSeeInvisible);
}

bool IsInvisibleMonsterAt(int x, int y) {
  const Monster* monster = GetMonsterAt(x, y);
  return monster != nullptr && IsMonsterInvisibleToPC(monster);
}

int GetMonsterTotalLevel(const Monster* monster) { return monster->level + monster->gained_levels; }

int GetMonsterTotalLevelAt(int x, int y) {
  return GetMonsterTotalLevel(MonsterAtOrFatal(x, y, "No monster of any level at (%d, %d)."));
}

std::string GetMonsterWoundAdverbAt(int x, int y, int negated) {
  const Monster* monster =
      MonsterAtOrFatal(x, y, "No monster with printable wound status at (%d, %d).");
  // Keeps the division below from dividing by zero when the maximum is 0.
  int maximum = std::max(1, monster->max_hit_points);
  // Multiplied in 64 bits because hit points times 100 may not fit an int. The percentage rounds
  // down, so 749 of 1000 is 74% and "moderately".
  int percent = static_cast<int>(static_cast<int64_t>(monster->hit_points) * 100 / maximum);
  if (percent <= 24) return "critically";
  if (percent <= 49) return "severely";
  if (percent <= 74) return "moderately";
  // Compared directly rather than by percentage, so a monster missing a single point is still
  // "slightly" wounded.
  if (monster->hit_points < monster->max_hit_points) return "slightly";
  return negated != 0 ? "do not" : "not";
}

bool CanMonsterBleed(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseNoBleeding) == 0 &&
         MonsterHasFlag(monster, kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagPlant |
                                     kMonsterFlagAmorphous) == 0;
}

int GetMonsterThreatLevel(const Monster* monster) {
  // Comes before the peaceful attitudes, so a friendly monster whose current action is an attack
  // on the PC still rates 3. Attitudes that no case names rate 1.
  if (monster->attitude == kAttitudeAggravated ||
      (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC)) {
    return 3;
  }
  if (monster->attitude == kAttitudeSlightlyAggravated) return 2;
  if (monster->attitude == kAttitudeFriendly || monster->attitude == kAttitudePeaceful ||
      monster->attitude == kAttitudeCompanion) {
    return 0;
  }
  return 1;
}

bool IsMonsterMimicking(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseMimic) != 0 &&
         monster->attitude == kAttitudeAmbushing;
}

int MimicItemTypeAt(int x, int y) {
  // A wand of light, a potion of water, an iron ration, a ring of fire
  // resistance, a dagger, a robe.
  static constexpr int kShownItems[] = {172, 96, 21, 46, 0, 8};
  // Computed from the square so that a mimic shows the same item each time it is looked at: (3, 2)
  // gives 47 % 6 = 5, the last entry. The remainder of a negative sum is negative in C++, hence
  // the correction below.
  int index = (7 * x + 13 * y) % 6;
  if (index < 0) index += 6;
  return kShownItems[index];
}

int GetMonsterRegenerationInterval(const Monster* monster) {
  return monster->regeneration_interval;
}

bool IsMonsterAlignmentKnown(const Monster* monster) {
  if (monster->alignment_known != 0) return true;
  // A paladin of level 18 or more whose GodFavorLevel is above 1 knows it without the monster's
  // flag being set.
  return Game.Identity.classIndex == kPaladin && PCLevel() >= 18 && GodFavorLevel() > 1;
}

int GetSwarmLeaderType(const Monster* monster) {
  // Chiefs and common members both map to the common kind. Other types end in the fatal error, so
  // a new swarming kind needs a line here.
  if (monster->type == kAntediluvianOrc || monster->type == kAntediluvianOrcChieftain) return kAntediluvianOrc;
  if (monster->type == kAntediluvianTroll || monster->type == kAntediluvianTrollChief) return kAntediluvianTroll;
  FatalError("Illegal monster type looking for its swarm (%d).", monster->type);
}

// ---- Frightening attacks ----------------------------------------------------------------------

void CountFrighteningAttack() {
  ++attacks_on_pc;
  // Each failure raises the next check by 15: 110 at first, 140 after two failures. A passed check
  // leaves the count alone, and the attack is counted above in either case.
  if (PCSkillCheck(kSkillCourage, 110 + 15 * frightening_attacks) == 0) ++frightening_attacks;
  InterruptWalkingUnlessAttacking(kAttackedReason);
}

void ResetFrighteningAttacks() {
  // Both counters cover the same span, so they are reset together.
  frightening_attacks = 0;
  attacks_on_pc = 0;
}

int GetFrighteningAttacks() { return frightening_attacks; }

int GetPCAttackCount() { return attacks_on_pc; }

int GetFrightPenalty() {
  int cls = Game.Identity.classIndex;
  bool hardened = cls == kFighter || cls == kPaladin || cls == kRanger || cls == kMonk ||
                  cls == kBarbarian || cls == kBeastfighter;
  // The six fighting classes shrug off three frightening attacks, the others one. After four, a
  // fighter has a penalty of 5 and another class 15.
  return 5 * std::max(0, frightening_attacks - (hardened ? 3 : 1));
}

}  // namespace varn
