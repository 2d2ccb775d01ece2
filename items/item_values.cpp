// What an item weighs and is worth, its combat modifiers and its damage
// dice. Quantities, weights and values are 64-bit throughout.
#include <algorithm>

#include "core/failure.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_definition.h"
#include "state/game_state.h"
#include "state/item_states.h"

namespace varn {

namespace {

// What a point of an attribute item's bonus is worth, by attribute.
constexpr int kAttributeWorth[] = {4, 3, 2, 2, 4, 2, 1, 4, 2};

// The game's "halve": an arithmetic shift, which rounds negative values
// down where a division would round them up.
int64_t Halve(int64_t p) { return p >> 1; }

// The highest total is shared out over the dice and any remainder is dropped: a highest total of
// 13 on 2 dice gives 6 sides each. A count of zero or less gives 0 instead of dividing by it.
int DiceSides(int highest, int count) { return count > 0 ? highest / count : 0; }

// Integer division drops fractions, so the cases with std::max still move a small price by one:
// prefix 4 turns 3 into 4, prefix 5 turns it into 2. Other cuts can reach 0, as prefix 54 does
// with 5; ItemValueWithDefinition ends with a floor of 1 for that.
int64_t PrefixValue(int prefix, int64_t p) {
  switch (prefix) {
    case 4: case 42: return p + std::max<int64_t>(1, p / 5);
    case 5: case 43: return p - std::max<int64_t>(1, p / 5);
    case 6: case 44: return p - std::max<int64_t>(1, p / 3);
    case 7: case 45: return Halve(p);
    case 8: case 15: case 18: return p * 3;
    case 9: case 25: case 30: return p / 5;
    case 10: case 11: case 12: case 13: case 19: case 20: case 34: case 37: case 61: return p * 2;
    case 14: case 16: case 17: return p + Halve(p);
    case 22: case 38: return p - p / 4;
    case 23: case 55: case 62: return p / 4;
    case 27: case 53: case 57: return p + p / 3;
    case 29: return p + 2 * (p / 3);
    case 32: return p + p / 4;
    case 35: return p * 6;
    case 40: case 41: case 56: return p - p / 3;
    case 46: return p + p / 6;
    case 47: return p + p / 10;
    case 48: return p / 2;
    case 54: case 58: case 60: return p / 6;
    default: return p;
  }
}

// Works on what PrefixValue returned, so the two multiply: prefix 8 and suffix 5 turn 100 into 300
// and then 900. Suffix 6 adds a flat 64 instead of scaling the price.
int64_t SuffixValue(int suffix, int64_t p) {
  switch (suffix) {
    case 0: case 3: case 4: case 13: case 16: case 27: case 28: case 29: case 35: case 37: case 38: return p * 2;
    case 1: case 20: case 21: case 23: case 34: return p + p / 3;
    case 5: case 17: case 30: case 41: return p * 3;
    case 6: return p + 64;
    case 9: return p * 4;
    case 10: case 11: case 12: return p / 5;
    case 19: return p * 5;
    case 22: return p + p / 2;
    case 24: return p / 4;
    case 31: return p / 6;
    case 32: case 36: return p / 8;
    case 33: case 39: case 42: return p + p / 4;
    case 40: return p - p / 4;
    default: return p;
  }
}

// Weapons and missiles are worth more with more or bigger dice.
int64_t DiceValue(int64_t p, int count, int highest, int base_count, int base_highest) {
  // The lowest total of a set of dice equals their number, so callers pass the minimum damage as
  // the count. With a base of one 8-sided die at price 100, one 10-sided die gives 100 + 100 * 3 /
  // 5 = 160.
  const int sides = DiceSides(highest, count);
  const int base_sides = DiceSides(base_highest, base_count);
  p = p + p * (sides - base_sides + 1) / 5;
  return base_count > 0 ? p * count / base_count : p;
}

}  // namespace

int64_t ItemWeight(const Item* item) {
  if (item == nullptr) return 0;
  const ItemDefinition& definition = GetItemDefinition(item->id);
  const int category = CategoryOfType(item->id);
  // A potion belt in the girdle slot makes potions weightless; where this potion lies is not
  // checked.
  if (category == kCategoryPotions && ItemTypeAtBodyPart(kGirdlePart) == kPotionBelt) return 0;
  int64_t weight = 0;
  if (category == kCategoryValuables) {
    weight = item->pieces / 100;
  } else if (item->id == kCorpse || item->id == kStatue) {
    if (item->special == kEmperorMoloch) {
      weight = item->pieces * 5000;
    } else {
      const int64_t size = GetMonsterTypeSize(item->special);
      const int64_t factor = item->id == kStatue ? 2 : 1;
      // A size of 0 would multiply the weight away, so such kinds count half the definition's
      // weight instead. The halving comes first: a weight of 3 gives a statue 1 * 2 = 2.
      weight = size != 0 ? item->pieces * definition.weight * factor * size
                         : item->pieces * (definition.weight / 2) * factor;
    }
  } else {
    weight = item->pieces * definition.weight;
  }
  // Taken from the whole stack's weight; below 20 the division yields 0 and nothing comes off.
  if (item->cooked != 0) weight -= weight / 20;
  switch (item->prefix) {
    case kPrefixLight: case kPrefixLightArmor: weight /= 2; break;
    case kPrefixHeavy: case kPrefixHeavyArmor: weight *= 2; break;
    case kPrefixExtraHeavy: case kPrefixExtraHeavyArmor: weight *= 4; break;
    case kPrefixUltraHeavy: case kPrefixUltraHeavyArmor: weight *= 8; break;
    case kPrefixHefty: weight += weight / 5; break;
    default: break;
  }
  return weight;
}

int64_t ItemValue(const Item* item) {
  if (item == nullptr) return 0;
  return ItemValueWithDefinition(item, GetItemDefinition(item->id));
}

// Starts from the kind's price and adjusts it by how this item differs from its definition. Apart
// from gold, `pieces` is not looked at, so the result is for one piece. The steps truncate and
// feed one another, so their order affects the result.
int64_t ItemValueWithDefinition(const Item* item, const ItemDefinition& definition) {
  if (item == nullptr) return 0;
  // Gold pieces are worth what they are.
  if (item->id == kGoldPiece) return std::max<int64_t>(1, item->pieces);
  const int category = definition.category & ~kArtifactBit;
  int64_t p = definition.price;
  if ((definition.properties & kPropertyAttribute) != 0) {
    // For these kinds `special` is the attribute's index, `special2` the bonus and the
    // definition's `charges` the usual bonus. Three points above the usual for attribute 0 add 8 *
    // 4 * 3 = 96; an index outside the table counts 8 per point.
    const int worth = item->special >= 0 && item->special < 9 ? kAttributeWorth[item->special] : 8;
    p += int64_t{8} * worth * (item->special2 - definition.charges);
  } else if (definition.charges > 0 && (definition.kind_flags & (kKindFlagCritical | kKindFlagSpeed)) == 0) {
    // The added 1 leaves an empty item some worth: at a price of 60 and 5 standard charges, a full
    // one stays at 60 and an empty one falls to 10.
    p = (int64_t{item->charges} + 1) * p / (definition.charges + 1);
  }
  const int64_t d = 3 * int64_t{item->pv_mod - definition.pv_mod} + 2 * int64_t{item->dv_mod - definition.dv_mod} +
                    2 * int64_t{item->me_attack_mod - definition.me_attack_mod} +
                    2 * int64_t{item->me_damage_mod - definition.me_damage_mod} +
                    2 * int64_t{item->mi_attack_mod - definition.mi_attack_mod} +
                    2 * int64_t{item->mi_damage_mod - definition.mi_damage_mod};
  // Each point of `d` is a tenth of the price, but penalties stop at an eighth: with 80 and d =
  // -12 the sum is -16, so 10 is kept.
  p = std::max(p + d * p / 10, p / 8);
  if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) {
    p = DiceValue(p, item->memin_damage, item->memax_damage, definition.memin_damage, definition.memax_damage);
  } else if (category == kCategoryMissiles) {
    p = DiceValue(p, item->mimin_damage, item->mimax_damage, definition.mimin_damage, definition.mimax_damage);
  }
  p = PrefixValue(item->prefix, p);
  p = SuffixValue(item->suffix, p);
  if (item->id == kSpellbook) {
    // A `special2` of 6 is neutral, since (6 + 6) / 12 is 1; lower values shrink the book's worth
    // and higher ones raise it.
    p = (p + SpellbookValue(item->special)) * (int64_t{item->special2} + 6) / 12;
  } else if (item->id == kFigurineOfWondrousPower) {
    p += 5 * (int64_t{GetMonsterTypeLevel(item->special)} - 1);
  }
  if (item->is_poisoned != 0) {
    if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons ||
        category == kCategoryMissiles) {
      p += Halve(p);
    } else if (category == kCategoryFood) {
      p -= Halve(p);
    }
  }
  if ((item->flags & kItemProtected) != 0) p += p >> 2;
  if (item->rusty != 0) p = Halve(p);
  if (item->broken != 0) p >>= 2;
  if (item->status == kBlessedStatus) {
    p = Halve(3 * p);
  } else if (item->status == kCursedStatus) {
    p = (p / 3) * 2;
  }
  if ((definition.category & kArtifactBit) != 0) p *= 4;
  // The cuts above can leave 0 or less; an existing item is worth at least 1.
  return std::max<int64_t>(p, 1);
}

namespace {

// Used by both to-hit functions, where -1000 then replaces the girdle's own modifier; the damage
// modifiers below do not consult it.
bool FallenChampionHoldsGirdle(const Item* item) {
  return item->id == kPlatinumGirdle && Game.PCFallenChampionFlag != 0;
}

}  // namespace

int MeleeToHitMod(const Item* item) {
  if (item == nullptr) FatalError("No weapon -- no melee hit mods.");
  return FallenChampionHoldsGirdle(item) ? -1000 : item->me_attack_mod;
}

int MissileToHitMod(const Item* item) {
  if (item == nullptr) FatalError("No weapon -- no missile hit mods.");
  return FallenChampionHoldsGirdle(item) ? -1000 : item->mi_attack_mod;
}

int MeleeDamageMod(const Item* item) {
  if (item == nullptr) FatalError("No item -- no melee damage mods.");
  return item->me_damage_mod;
}

int MissileDamageMod(const Item* item) {
  if (item == nullptr) FatalError("No item -- no missile damage mods.");
  return item->mi_damage_mod;
}

namespace {

// `count` rolls of 1 + Random(sides); dice without sides count 1 each
// without a draw.
int RollItemDice(int count, int highest) {
  if (count <= 0) return 0;
  const int sides = DiceSides(highest, count);
  int sum = 0;
  for (int k = 0; k < count; ++k) sum += 1 + (sides > 0 ? Random(sides) : 0);
  return sum;
}

}  // namespace

int RollMeleeDamageDice(const Item* item) { return RollItemDice(item->memin_damage, item->memax_damage); }

// Rolls the dice of the kind's definition, so this item's own missile dice are ignored, whereas
// RollMeleeDamageDice uses the item's own. Neither checks for null.
int RollMissileDamageDiceOfType(const Item* item) {
  const ItemDefinition& definition = GetItemDefinition(item->id);
  return RollItemDice(definition.mimin_damage, definition.mimax_damage);
}

}  // namespace varn
