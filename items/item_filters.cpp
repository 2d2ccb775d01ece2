/*
 * Decides which items a numbered filter admits, names the filters, and translates between items,
 * categories and the glyphs that show them. A number inside the category range is compared with
 * the item's category, and any other number goes to a switch of special tests. ItemMatchesFilter
 * adds a search in the item's name, and the two list functions that filter apply it node by node.
 * Filtering builds new nodes over the same items, so the source list stays their owner and the
 * result must be released without deleting them.
 */
#include "items/item_filters.h"

#include <memory>

#include "core/code_sets.h"
#include "core/failure.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/use_item.h"
#include "monsters/monster_definition.h"
#include "state/item_states.h"

namespace varn {

namespace {

// Launchers and missiles of one kind flag, unless broken.
bool IsWholeWithKindFlag(const Item* item, uint32_t flag) {
  // The flag belongs to the kind but broken belongs to this one item, so a broken arrow drops out
  // of the arrow filter while whole ones of its kind stay in.
  return item->broken == 0 && TypeHasKindFlag(item->id, flag) != 0;
}

// Reached from PassesFilter for numbers outside the category range. The item is read before the
// switch, so it must not be null even for kFilterAll.
bool PassesSpecialFilter(const Item* item, int filter) {
  const int category = CategoryOfType(item->id);
  const ItemDefinition& definition = GetItemDefinition(item->id);
  switch (filter) {
    case kFilterTextual:
      return category == kCategoryScrolls || category == kCategoryBooks || item->id == kMarbleStatue;
    case kFilterAll: return true;
    case kFilterUnpaid: return item->unpaid != 0;
    case kFilterMeleeWeapons:
      return category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons;
    case kFilterUsableTools:
      // A gem counts as a usable tool only once it is known; listing an unknown one would give its
      // use away.
      return (definition.properties & kPropertyToolUse) != 0 && (category != kCategoryGems || item->known != 0);
    // Both conditions are needed: a cursed item whose status is still unknown fails, so the filter
    // does not reveal the curse.
    case kFilterKnownCursed: return item->status_known != 0 && item->status == kCursedStatus;
    case kFilterWooden: return item->id == kWoodenStick || item->id == kLog;
    case kFilterCorpses: return item->id == kCorpse;
    // This is a range test and relies on the wearable categories being numbered without a gap from
    // helmets to boots.
    case kFilterWearable: return category >= kCategoryHelmets && category <= kCategoryBoots;
    case kFilterAmuletsAndTools: return category == kCategoryNecklaces || category == kCategoryTools;
    case kFilterDamaged: return item->broken != 0 || item->rusty != 0;
    case kFilterMetal: return IsMetalMaterial(definition.material);
    case kFilterIngots: return IsOneOf(item->id, {kIronIngot, kMithrilIngot, kAdamantiumIngot, kEterniumIngot});
    case kFilterPotionsAndHerbs:
      return (category == kCategoryPotions || IsHerbType(item->id)) && item->unpaid == 0;
    case kFilterUnknownStatus: return item->status_known == 0;
    case kFilterSlingAmmunition:
      // Gems and potions qualify by category alone, and the golden ball by its id; everything else
      // needs the ammunition flag of its kind.
      return category == kCategoryGems || category == kCategoryPotions ||
             (definition.kind_flags & kKindFlagSlingAmmunition) != 0 || item->id == kGoldenBall;
    case kFilterNoted: return item->note[0] != '\0';
    case kFilterTinyQuarrels: return IsWholeWithKindFlag(item, kKindFlagSmallQuarrel);
    case kFilterQuarrels: return IsWholeWithKindFlag(item, kKindFlagQuarrel);
    case kFilterArrows: return IsWholeWithKindFlag(item, kKindFlagArrow);
    case kFilterThrown: {
      // A whole item passes outright when its kind is flagged as thrown. Otherwise its own
      // kItemFiredFrom flag can admit it, but not when the kind is launcher ammunition: an arrow
      // without the thrown flag fails here even if kItemFiredFrom is set.
      const bool missile_kind =
          (definition.kind_flags & (kKindFlagSlingAmmunition | kKindFlagQuarrel | kKindFlagArrow)) != 0;
      return item->broken == 0 && ((definition.kind_flags & kKindFlagThrown) != 0 ||
                                   (!missile_kind && (item->flags & kItemFiredFrom) != 0));
    }
    case kFilterSlings: return IsWholeWithKindFlag(item, kKindFlagSling);
    case kFilterBows: return IsWholeWithKindFlag(item, kKindFlagBow);
    case kFilterCrossbows: return IsWholeWithKindFlag(item, kKindFlagCrossbow);
    case kFilterHandCrossbows: return IsWholeWithKindFlag(item, kKindFlagHandCrossbow);
    case kFilterUsable: return IsUsableItem(item);
    // The first test depends on the ordinary keys having consecutive ids; the ancient dwarven key
    // is matched separately.
    case kFilterKeys: return (item->id >= kHexagonalKey && item->id <= kSilverKey) || item->id == kAncientDwarvenKey;
    // A number without a case, such as -1 or 23, matches nothing here, whereas asking
    // ItemFilterName for its name is fatal.
    default: return false;
  }
}

bool PassesFilter(const Item* item, int filter) {
  if (filter >= 0 && filter < kItemCategoryCount) {
    if (CategoryOfType(item->id) == filter) return true;
    // The wand filter also takes activatable items of other categories, so passing a category
    // filter does not prove that the item is of that category.
    return filter == kCategoryWands && IsActivatableItem(item);
  }
  return PassesSpecialFilter(item, filter);
}

}  // namespace

// Six filters that PassesSpecialFilter tests have no name here: damaged, metal, ingots, potions
// and herbs, thrown, and keys. They can narrow a list but must not be used where a title is shown.
std::string ItemFilterName(int filter) {
  switch (filter) {
    case kFilterTextual: return "Textual items";
    case kFilterAll: return "All";
    case kFilterUnpaid: return "Unpaid items";
    case kFilterMeleeWeapons: return "Melee weapons";
    case kFilterUsableTools: return "Actively usable tools";
    case kFilterKnownCursed: return "Known cursed items";
    case kFilterWooden: return "Wooden items";
    case kFilterCorpses: return "Corpses";
    case kFilterWearable: return "Wearable items";
    case kFilterAmuletsAndTools: return "Amulets and tools";
    case kFilterUnknownStatus: return "Unknown status";
    case kFilterSlingAmmunition: return "Sling ammunition";
    case kFilterNoted: return "Items with notes";
    case kFilterTinyQuarrels: return "Tiny quarrels";
    case kFilterQuarrels: return "Standard quarrels";
    case kFilterArrows: return "Arrows";
    case kFilterSlings: return "Slings";
    case kFilterBows: return "Bows";
    case kFilterCrossbows: return "Crossbows";
    case kFilterHandCrossbows: return "Hand crossbows";
    case kFilterUsable: return "Usable items";
    default: FatalError("Unknown item filter (%d).", filter);
  }
}

std::string FilterName(int filter) {
  if (filter >= 0 && filter < kItemCategoryCount) return CategoryName(filter);
  return ItemFilterName(filter);
}

// The result may be a category or a special filter. '(' and '[' each stand for a group of
// categories, so they give the melee and wearable filters instead of a single category.
int FilterOfGlyph(char glyph) {
  switch (glyph) {
    case '!': return kCategoryPotions;
    case '"': return kCategoryBooks;
    case '$': return kCategoryValuables;
    case '%': return kCategoryFood;
    case '\'': return kCategoryNecklaces;
    case '(': return kFilterMeleeWeapons;
    case '*': return kCategoryGems;
    case '/': return kCategoryMissiles;
    case '=': return kCategoryRings;
    case '?': return kCategoryScrolls;
    case '[': return kFilterWearable;
    case '\\': return kCategoryWands;
    case ']': return kCategoryTools;
    case '{': return kCategoryInstruments;
    case '}': return kCategoryMissileWeapons;
    case '~': return kCategoryBracers;
    default: FatalError("Unknown image... this one does not belong to any filter.");
  }
}

bool ItemMatchesFilter(const Item* item, int filter, const std::string& text) {
  if (!PassesFilter(item, filter)) return false;
  // The name is built only for an item that has passed the filter and only when there is text to
  // look for.
  return text.empty() || ContainsIgnoreCase(ItemName(item), text);
}

// Takes the head of a list, whose own item is not looked at; handing over the first real node
// would skip that node's item. FilterItemList, by contrast, tests the node it is given.
bool ListHasItemMatchingFilter(ItemListNode* head, int filter, const std::string& text) {
  if (head == nullptr) return false;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    if (ItemMatchesFilter(node->item, filter, text)) return true;
  }
  return false;
}

ItemListNode* FilterItemList(ItemListNode* first, int filter, const std::string& text) {
  if (first == nullptr) return nullptr;
  ItemListNode* head = NewItemListNode();
  for (ItemListNode* node = first; node != nullptr; node = node->next) {
    if (node->item == nullptr || !ItemMatchesFilter(node->item, filter, text)) continue;
    // The source list should hold equal items as one stack, so a second stackable item is treated
    // as a fatal fault. The new nodes are released first, while the items remain with the source
    // list.
    if (FindStackableItem(head, node->item) != nullptr) {
      const std::unique_ptr<Item> copy = CopyItem(node->item);
      FreeItemListKeepItems(head);
      const std::string name = ItemName(copy.get());
      FatalError("Duplicate found while filtering item list (%s).", name.c_str());
    }
    // The list borrows the item: it is inserted as it is and released again.
    InsertItemIntoList(head, std::unique_ptr<Item>(node->item));
  }
  // The result is cut off from the temporary head before the head is freed; otherwise the nodes
  // about to be returned would be freed with it. With no passing item, head->next is null and so
  // is the result.
  ItemListNode* result = head->next;
  head->next = nullptr;
  FreeItemListKeepItems(head);
  return result;
}

// Compares addresses, so an equal copy of the item is not found. Starting from the first node, an
// item in the third gives 2. The item must be in the list, as a miss is fatal.
int IndexOfItemInList(ItemListNode* node, const Item* item) {
  for (int index = 0; node != nullptr; node = node->next, ++index) {
    if (node->item == item) return index;
  }
  const std::string name = ItemName(item);
  FatalError("Item %s does not exist on item list.", name.c_str());
}

// A result for a real item can be used again as a filter, 27 covering both weapon categories. Do
// not pass it to CategoryGlyph, which treats both 27 and -1 as illegal.
int GetItemFilterCategory(const Item* item) {
  if (item == nullptr) return -1;
  const int category = CategoryOfType(item->id);
  if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) return kFilterMeleeWeapons;
  return category;
}

char CategoryGlyph(int category) {
  if (category < 0 || category >= kItemCategoryCount) FatalError("Illegal item category (%d).", category);
  return ItemCategoryTable[category].glyph;
}

char GlyphOfType(int kind) {
  if (kind == kRock || kind == kHugeRock) return '*';
  return CategoryGlyph(CategoryOfType(kind));
}

char ItemGlyph(const Item* item) { return GlyphOfTypeAndMonster(item->id, item->special); }

char GlyphOfTypeAndMonster(int kind, int monster_kind) {
  // For a statue the second number is a monster kind. If it is not valid, the statue falls back to
  // the glyph of its category; for other kinds the number is ignored.
  if (kind == kStatue && IsValidMonsterType(monster_kind)) return GetMonsterTypeGlyph(monster_kind);
  return GlyphOfType(kind);
}

bool IsCategoryGlyph(char glyph) {
  for (const ItemCategoryInfo& info : ItemCategoryTable) {
    if (info.glyph == glyph) return true;
  }
  return false;
}

}  // namespace varn
