/*
 * Turns affix numbers into words and into changed item numbers. The two name tables are indexed by
 * the same numbers that the switches in ApplyItemAffixes test, so a table entry and its case must
 * stay in step. The name lookups only read the tables. ApplyItemAffixes adds to the modifiers in
 * place, so a second call on the same item would add the bonuses again.
 */
#include "items/item_affixes.h"

#include <string_view>

#include "items/item_list.h"

namespace varn {

namespace {

// The position in the table is the affix number, counted on through the three groups: "masterwork"
// is 31, "griffon-feathered" 32, "delicate" 40 and "vile" 41. Item chunks store the number, so a
// word inserted in the middle would rename the affixes of saved items.
constexpr std::string_view kPrefixNames[kPrefixCount] = {
    // Weapons.
    "nasty", "wicked", "brutal", "unwieldy", "light", "heavy", "extra-heavy", "ultra-heavy", "poisonous",
    "corrupting", "red", "white", "green", "yellow", "chaotic", "lawful", "unbalanced", "hateful", "weeping",
    "frozen", "flaming", "hefty", "ashen", "fickle", "balanced", "fragile", "barbaric", "murderous", "barbed",
    "swift", "mild", "masterwork",
    // Missiles.
    "griffon-feathered", "balanced", "penetrating", "unerring", "unbalanced", "winged", "weighted", "barbed",
    "delicate",
    // Armour.
    "vile", "light", "heavy", "extra-heavy", "ultra-heavy", "beautiful", "shining", "rotting", "red", "white",
    "green", "yellow", "gorgeous", "charged", "anti-magical", "auto-locking", "vigilant", "trapped", "padded",
    "soft", "empowered", "worm-ridden",
};

constexpr std::string_view kSuffixNames[kSuffixCount] = {
    // Weapons.
    " of defense", " of corruption", " of slaughtering", " of thunder", " of lightning", " of the sun",
    " of might", " of the void", " of damnation", " of the eagle", " of weakness", " of surrendering",
    " of fumbling", " of penetration", " of mayhem", " of devastation", " of hunting", " of vampirism",
    // Missiles.
    " of targeting", " of slaying", " of thunder", " of darkness", " of hunting",
    // Armour.
    " of leadership", " of hunger", " of defense", " of protection", " of chaos", " of order", " of balance",
    " of speed", " of sloth", " of damnation", " of rage", " of the sea", " of resilience", " of hate",
    " of power", " of life", " of health", " of anger", " of carrying", " of traveling",
};

// Replaces the melee dice with `count` dice of `sides` sides.
void SetMeleeDice(Item* item, int count, int sides) {
  // Each die shows at least 1, so the minimum equals the number of dice: 3 dice of 8 sides give 3
  // to 24.
  item->memin_damage = count;
  item->memax_damage = count * sides;
}

}  // namespace

// The range test also catches -1, the number for no affix, before it can index the table.
std::string PrefixName(int prefix) {
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  return std::string(kPrefixNames[prefix]);
}

std::string SuffixName(int suffix) {
  if (suffix < 0 || suffix >= kSuffixCount) return {};
  return std::string(kSuffixNames[suffix]);
}

void ApplyItemAffixes(Item* item) {
  // The dice are recovered from the damage range: 2 to 12 gives n = 2 and s = 6. With those, nasty
  // makes the maximum 14, wicked 18, and brutal rolls 3 dice for 3 to 18. A minimum of 0 would
  // divide by zero, hence the test.
  const int n = item->memin_damage;
  const int s = n > 0 ? item->memax_damage / n : 0;
  switch (item->prefix) {
    case 0: item->memax_damage = n * (s + 1); break;     // nasty
    case 1: item->memax_damage = n * (s + 3); break;     // wicked
    case 2: SetMeleeDice(item, n + 1, s); break;         // brutal
    case 3: item->me_attack_mod -= 8; break;             // unwieldy
    case 21:                                             // hefty
      item->me_attack_mod -= 1;
      item->me_damage_mod += 4;
      break;
    case 24: item->me_attack_mod += 4; break;            // balanced
    case 26:                                             // barbaric
      item->me_attack_mod -= 4;
      item->me_damage_mod += 4;
      break;
    case 28: item->me_damage_mod += 3; break;            // barbed
    case 31: item->me_attack_mod += 3; break;            // masterwork
    case 33: item->mi_attack_mod += 4; break;            // balanced
    case 36: item->mi_attack_mod -= 8; break;            // unbalanced
    case 38: item->mi_damage_mod += 4; break;            // weighted
    case 39: item->mi_damage_mod += 6; break;            // barbed
    default: break;
  }
  // The suffix works from n and s as read before the prefix was applied. From 2 dice of 6,
  // slaughtering sets 3 dice of 8, mayhem 4 of 6 and devastation 6 of 6.
  switch (item->suffix) {
    case 2: SetMeleeDice(item, n + 1, s + 2); break;     // of slaughtering
    case 14:                                             // of mayhem
      SetMeleeDice(item, n + 2, s);
      item->me_damage_mod += 6;
      break;
    case 15:                                             // of devastation
      SetMeleeDice(item, n + 4, s);
      item->me_damage_mod += 6;
      break;
    case 18: item->mi_attack_mod += 6; break;            // of targeting
    case 25: item->dv_mod += 4; break;                   // of defense
    case 26: item->pv_mod += 4; break;                   // of protection
    default: break;
  }
}

}  // namespace varn
