// The reads of an item's kind through a live item, the knowledge that the
// PC forgets or has gathered, and the kind reads that ask the level or the PC.
#include <algorithm>

#include "character/attributes.h"
#include "character/status.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_damage.h"
#include "magic/spells.h"
#include "state/elements.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr uint32_t kImmunities = kFireImmunity | kAcidImmunity | kIceImmunity | kShockImmunity;

bool IsForgettableCategory(int category) {
  return (category >= kCategoryGauntlets && category <= kCategoryNecklaces) || category == kCategoryTools ||
         (category >= kCategoryRings && category <= kCategoryScrolls);
}

// The intrinsic an affix grants, 0 for none.
uint32_t AffixIntrinsics(const Item* item) {
  // The prefix adds at most one resistance and the suffix may add kDoomed, so two bits can be set
  // at once; the caller masks out the one it wants.
  uint32_t bits = 0;
  switch (item->prefix) {
    case kPrefixRed: case kPrefixRedArmor: bits |= kFireResistance; break;
    case kPrefixWhite: case kPrefixWhiteArmor: bits |= kColdResistance; break;
    case kPrefixGreen: case kPrefixGreenArmor: bits |= kAcidResistance; break;
    case kPrefixYellow: case kPrefixYellowArmor: bits |= kShockResistance; break;
    case kPrefixPadded: bits |= kStunResistance; break;
    default: break;
  }
  if (item->suffix == kSuffixDamnation || item->suffix == kSuffixDamnationArmor) bits |= kDoomed;
  return bits;
}

}  // namespace

// Accepts null and answers -1, which is no category. The four reads after it use the item directly
// and need a real one.
int GetItemCategory(const Item* item) { return item == nullptr ? -1 : CategoryOfType(item->id); }
int GetItemMaterial(const Item* item) { return MaterialOfType(item->id); }
int ItemMinLevel(const Item* item) { return GetItemDefinition(item->id).level; }
int ItemFrequency(const Item* item) { return FrequencyOfType(item->id); }
int RechargeTurnsOfType(const Item* item) { return GetItemDefinition(item->id).special3; }
bool IsArtifact(const Item* item) { return item != nullptr && IsArtifactType(item->id); }

// Returns the requested bits that are set, not 0 or 1, so compare the result with 0 when a yes or
// no is wanted.
uint32_t ItemHasProperty(const Item* item, uint32_t bits) {
  if (item == nullptr) return 0;
  return GetItemDefinition(item->id).properties & bits;
}

// On the icy level the levitation bit is struck from the request itself, so asking for levitation
// alone gives 0 for every item, while other bits in the same request are still answered.
uint32_t ItemHasKindFlag(const Item* item, uint32_t bits) {
  if (item == nullptr) return 0;
  // Worn levitation does not lift the PC on the ice level.
  if (CurrentLevelKind() == kLevelKindIcy) bits &= ~kKindFlagLevitation;
  return GetItemDefinition(item->id).kind_flags & bits;
}

// Spellbooks share one kind, so their knowledge is kept for each spell, with the spell number
// taken from special.
int KnownStateOfItem(const Item* item) {
  if (item->id == kSpellbook) return IsSpellbookIdentified(item->special) ? 1 : 0;
  return IsItemTypeKnown(item->id) ? 1 : 0;
}

bool IsChaosOrb(const Item* item) { return IsChaosOrbType(item->id); }
bool IsHammer(const Item* item) { return IsHammerType(item->id); }
bool IsHerb(const Item* item) { return IsHerbType(item->id); }

// The steps use whole numbers and their order affects rounding. A base of 100 that is cooked and
// blessed goes 200, 250, and under the wolf sign 250 + 62 = 312. Cooked and cursed under that
// sign, it goes 200, 100, 125.
int ItemNutrition(const Item* item) {
  int nutrition = GetItemDefinition(item->id).nutrition;
  if (item->cooked != 0) nutrition *= 2;
  if (item->status == kBlessedStatus) nutrition += nutrition / 4;
  if (item->status == kCursedStatus) nutrition /= 2;
  if (Game.Birthday / 30 == kWolfSign) nutrition += nutrition / 4;
  if (Game.SaveTamperedFlag != 0) nutrition /= 20;
  return nutrition;
}

// An item can grant the intrinsic through its affixes or its kind. If several bits are passed, one
// match is enough.
bool ItemGrantsIntrinsic(const Item* item, uint32_t intrinsic) {
  if (item == nullptr) return false;
  if ((AffixIntrinsics(item) & intrinsic) != 0) return true;
  return (GetItemDefinition(item->id).intrinsics & intrinsic) != 0;
}

// Fire, cold, acid and lightning are judged by the intrinsics of the kind, immunity or resistance
// alike. Water also looks at the protected flag of the individual item. An unlisted damage kind is
// not resisted.
bool ItemResistsDamageKind(const Item* item, int damage_kind) {
  const ItemDefinition& definition = GetItemDefinition(item->id);
  switch (damage_kind) {
    case kElementFire: return (definition.intrinsics & (kFireImmunity | kFireResistance)) != 0;
    case kElementCold: return (definition.intrinsics & (kIceImmunity | kColdResistance)) != 0;
    case kElementAcid: return (definition.intrinsics & (kAcidImmunity | kAcidResistance)) != 0;
    case kElementLightning:
      return (definition.intrinsics & (kShockImmunity | kShockResistance)) != 0;
    case kElementCorruption: return (definition.properties & kPropertyAttribute) != 0;
    case kElementWater:
      return (definition.kind_flags & kKindFlagRustproof) != 0 || (item->flags & kItemProtected) != 0;
    default: return false;
  }
}

// Truesilver never rusts; the other metals do where water can harm them.
bool MaterialCanRust(int material) {
  return IsMetalMaterial(material) && material != kMaterialTruesilver &&
         MaterialDamageChanceOfMaterial(material, kElementWater) > 0;
}

bool AcidCorrodesItem(const Item* item) {
  if (IsArtifact(item)) return false;
  const int chance = MaterialDamageChance(item, kElementAcid);
  if (chance == 0) return false;
  // Random(2) gives 0 or 1, so the chance is doubled half the time: a chance of 20 is tested as 20
  // or as 40 percent, 30 on average.
  return Random(100) < chance + chance * Random(2);
}

// With one granting item the text reads "gained through an item", with two "gained through items".
// "Also" replaces "gained" when the PC has the intrinsic without them, except for the four
// immunities, which then get no text.
std::string ItemIntrinsicSourceText(uint32_t intrinsic) {
  const int items = CountWornItemsGrantingIntrinsic(intrinsic);
  if (items == 0) return {};
  const char* article = items == 1 ? "an " : "";
  const char* plural = items == 1 ? "" : "s";
  if (!PCHasOwnOrInnateIntrinsic(intrinsic)) return Format(" (gained through %sitem%s)", article, plural);
  if ((intrinsic & kImmunities) != 0) return {};
  return Format(" (also through %sitem%s)", article, plural);
}

// The minimum damage is the number of dice and the maximum divided by it gives the sides, so 2 to
// 12 reads "2d6". A minimum of 0 gives "0d0" without dividing by zero.
std::string MeleeDamageDiceText(const Item* item) {
  const int count = item->memin_damage;
  return Format("%dd%d", count, count > 0 ? item->memax_damage / count : 0);
}

std::string MissileDamageDiceText(const Item* item) {
  const int count = item->mimin_damage;
  return Format("%dd%d", count, count > 0 ? item->mimax_damage / count : 0);
}

int ColorOfType(int kind) {
  // The colour is rolled on each call in the underwater cave, so the same kind can change colour
  // between two drawings.
  if (CurrentLevelKind() == kLevelKindUnderwaterCave) return Random(2) == 0 ? 1 : 9;
  // The colour comes from the kind that this one looks like, not directly from the kind itself.
  return GetItemDefinition(AppearanceOfType(kind)).color;
}

void ForgetAllItemTypes() {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    SetItemTypeKnown(kind, false);
    SetItemTypeIdentified(kind, false);
  }
  ForgetAllSpellbooks();
}

// Each identified kind the player could not have told by its looks counts
// once; the spellbooks count once for every spell whose book is known.
int CountIdentifiedItemTypes() {
  int count = 0;
  for (int n = 0; n < kItemKindCount; ++n) {
    const int kind = ItemKindByNameIndex(n);
    if (kind == kSpellbook) {
      for (int spell = 0; spell < kSpellCount; ++spell) {
        if (IsSpellbookIdentified(spell)) ++count;
      }
    } else if (WasItemTypeIdentified(kind) && !UnidentifiedNameOfType(kind).empty()) {
      ++count;
    }
  }
  return count;
}

void ForgetSomeItemTypes() {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!IsItemTypeKnown(kind)) continue;
    const int roll = Random(60);
    const int category = CategoryOfType(kind);
    // The roll is 0 to 59 and must exceed Learning: at 20, the 39 values from 21 to 59 forget, a
    // chance of 65 percent, and from 59 upwards nothing is lost. Kinds outside the forgettable
    // categories are kept whatever the roll.
    if (roll <= GetPCAttribute(kLearning) || !IsForgettableCategory(category)) continue;
    SetItemTypeKnown(kind, false);
    SetItemTypeIdentified(kind, false);
    // Comes after both flags are cleared, so the refresh of carried items works from the new state
    // of the kind.
    RefreshCarriedItemKnowledge(category);
  }
}

}  // namespace varn
