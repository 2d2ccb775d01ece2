/*
 * Spreads what the player learns about one item to its kind, and from the kind back to the items
 * lying on the level. Knowledge sits in several places: a known and an identified flag for a kind,
 * a separate record by spell for spellbooks, and a known field on the item itself.
 * IdentifyItemExceptAt raises the shared flags first and then sweeps the squares with
 * UpdateKnownItemsAt, which can call it back for a known item whose kind is not known yet. The
 * rest deals with single items: recharge and activity measured against the game clocks, the
 * preselection kept in module state, and the menu of possible actions.
 */
#include "items/identification.h"

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/dipping.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/use_item.h"
#include "magic/consumables.h"
#include "magic/eating.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/religion.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {

namespace {

constexpr int kLawfulAltar = 2;
constexpr int kWaterDamage = 1;

// Properties and kind flags of wearables whose numbers differ from item to
// item: identifying one never names the others.
constexpr uint32_t kPerItemNumberProperties =
    kPropertySkillKit | kPropertyRollPV | kPropertyRollDV | kPropertyRollToHit | kPropertyRollHitAndDamage |
    kPropertyAttribute;

// The item pointer is borrowed, so it must not be used after the item is gone. Null with source -1
// means no preselection.
struct ItemModuleState {
  Item* preselected = nullptr;
  int preselected_source = -1;
};

ItemModuleState module_state;

// Asks the shared knowledge, not the item's own known field; UpdateKnownItemsAt acts where the two
// disagree.
bool IsItemKnownNow(const Item* item) {
  if (item->id == kSpellbook) return IsSpellbookIdentified(item->special);
  return IsItemTypeKnown(item->id);
}

// The kind's known flag with the carried items' names.
void MakeKindKnown(int kind) {
  // The flag goes up before the refresh, so that carried items are brought in line with the new
  // state.
  SetItemTypeKnown(kind, true);
  RefreshCarriedItemKnowledge(-1);
  SetItemTypeIdentified(kind, true);
}

// Decides how far one identified item teaches its kind. Setting only the identified flag leaves
// IsItemKnownNow unchanged, so other items of the kind on the floor stay unknown.
void RaiseKindKnowledge(const Item* item) {
  const int kind = item->id;
  const int category = CategoryOfType(kind);
  // Spellbooks return before the switch: raising the known flag of their shared kind would say
  // nothing about the single spells.
  if (kind == kSpellbook) {
    IdentifySpellbook(item->special);
    UpdateCarriedSpellbookKnowledge();
    RefreshSpellbookKnowledge();
    SetItemTypeIdentified(kind, true);
    return;
  }
  switch (category) {
    case kCategoryTools: case kCategoryRings: case kCategoryWands: case kCategoryPotions:
    case kCategoryScrolls: case kCategoryBooks: case kCategoryFood:
      MakeKindKnown(kind);
      return;
    case kCategoryGauntlets: case kCategoryCloaks: case kCategoryGirdles: case kCategoryBoots:
    case kCategoryNecklaces: {
      const ItemDefinition& definition = GetItemDefinition(kind);
      // Artifacts are tested first, so they become known even with properties that would otherwise
      // keep the kind at identified only. A non-artifact girdle with kPropertyRollPV, for example,
      // stops at identified.
      if (IsArtifactType(kind)) {
        MakeKindKnown(kind);
      } else if ((definition.properties & kPerItemNumberProperties) != 0 ||
                 (definition.kind_flags & kKindFlagSpeed) != 0 || UnidentifiedNameOfType(kind).empty()) {
        SetItemTypeIdentified(kind, true);
      } else {
        MakeKindKnown(kind);
      }
      return;
    }
    default: SetItemTypeIdentified(kind, true); return;
  }
}

template <typename Visit>
void ForEachSquare(Visit visit) {
  // Covers x from 0 to MapWidth - 1 and y from 0 to MapHeight - 6; the last five rows are left
  // out.
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight - 5; ++y) visit(x, y);
  }
}

// The walk starts behind the list's head node. It reads node->next after the visit, so a visitor
// must not remove nodes or restack the square; callers restack once the walk is over.
template <typename Visit>
void ForEachItemAt(int x, int y, Visit visit) {
  if (!HasItemsAt(x, y)) return;
  for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) visit(node->item);
}

void TurnChampionsOfOrder() {
  if (CurrentLevelKind() != kLevelKindBorderlandSettlement || HasLevelFlag(kLevelFlagAltar) == 0 ||
      AltarAlignmentKind() == kLawfulAltar) {
    return;
  }
  BeginMonsterIteration();
  while (!IsMonsterIterationDone()) {
    Monster* monster = NextIteratedMonster();
    // The types from paladin to bishop must stay contiguous for this range test. Champions already
    // hostile are passed over, which keeps the messages from repeating turn after turn.
    if (monster->type < kPaladinOfOrder || monster->type > kBishopOfOrder || IsMonsterHostile(monster)) continue;
    if (CanPCSeeMonster(monster)) {
      const std::string name = GetMonsterDefiniteName(monster);
      PrintYouMessage("see the face of %s contorting with hate - directed at you!", name.c_str());
    } else if (!IsPCDeaf()) {
      PrintYouMessage("hear a hateful scream!");
    }
    SetMonsterAttitude(monster, 0);
    OrderMonsterToAttack(monster, -1);
  }
}

// A stack of 5 with 3 pieces to dip gives "3 of them", a stack of 3 gives "all of them". The test
// for one piece comes first, so a single item reads "it".
std::string DipPlaceholder(const Item* item) {
  const int pieces = PiecesToDip(item);
  if (pieces <= 1) return "it";
  if (pieces >= item->pieces) return "all of them";
  return Format("%d of them", pieces);
}

}  // namespace

// ---- Identification ---------------------------------------------------------------

void IdentifyItem(Item* item) { IdentifyItemExceptAt(-1, -1, item); }

void IdentifyItemExceptAt(int x, int y, Item* item) {
  if (!IsValidItemType(item->id)) FatalError("Trying to identify an illegal item (%d)", item->id);
  RaiseKindKnowledge(item);
  // Charges belong to this one wand; other wands of the kind do not get the flag.
  if (CategoryOfType(item->id) == kCategoryWands) item->flags |= kItemChargesKnown;
  // The skipped square is one whose list the caller may be walking, and a restack there would
  // disturb that walk. With (-1, -1) no square matches and the whole sweep runs. Passing 0 keeps
  // the sweep from identifying further kinds in turn.
  ForEachSquare([x, y](int sx, int sy) {
    if (sx != x || sy != y) UpdateKnownItemsAt(sx, sy, 0);
  });
}

void IdentifyItemType(int kind) {
  if (!IsValidItemType(kind)) FatalError("Trying to identify an illegal item (%d)", kind);
  if (kind == kSpellbook) {
    // Spellbooks are known by their spells, not by the kind.
    SetItemTypeIdentified(kind, true);
    return;
  }
  // A temporary item carries the kind through the normal path. The charges flag of a wand kind
  // lands on this sample, so no real wand reveals its charges.
  Item sample;
  sample.id = kind;
  IdentifyItem(&sample);
}

void UpdateKnownItemsAt(int x, int y, int also_identify) {
  bool changed = false;
  ForEachItemAt(x, y, [&changed, also_identify, x, y](Item* item) {
    if (item->known == 0 && IsItemKnownNow(item)) {
      item->known = 1;
      changed = true;
    }
    // Cannot follow the branch above for the same item, since that one requires the kind or spell
    // to be known already.
    if (also_identify != 0 && item->known != 0 && !IsItemKnownNow(item)) {
      IdentifyItemExceptAt(x, y, item);
      changed = true;
    }
  });
  if (changed) RestackItemsAt(x, y);
}

// Unlike RaiseKindKnowledge, this sets the known flag even for kinds whose numbers differ from
// item to item. Spellbooks on the floor are still judged by their spell.
void MakeItemTypeKnownEverywhere(int kind) {
  SetItemTypeKnown(kind, true);
  SetItemTypeIdentified(kind, true);
  RefreshCarriedItemKnowledge(CategoryOfType(kind));
  ForEachSquare([](int x, int y) { UpdateKnownItemsAt(x, y, 0); });
}

// Changes only the known field and never restacks, so it can run while a square's list is being
// walked.
void RefreshSpellbookKnowledge() {
  ForEachSquare([](int x, int y) {
    ForEachItemAt(x, y, [](Item* item) {
      if (item->id == kSpellbook && IsSpellbookIdentified(item->special)) item->known = 1;
    });
  });
}

void RevealItemStatusOnAlignedAltar() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (GetFeature(x, y) == kFeatureAltar && AltarAlignmentKind() == GetPCAlignmentGroup() &&
      HasItemsAt(x, y)) {
    ForEachItemAt(x, y, [](Item* item) {
      item->status_known = 1;
      // Only this potion becomes known; the kind's flags are not touched.
      if (item->id == kPotionOfWater) item->known = 1;
    });
    RestackItemsAt(x, y);
  }
  // Runs wherever the PC stands, on an altar or not.
  TurnChampionsOfOrder();
}

// ---- Item flags -------------------------------------------------------------------

bool ItemHasFlag(const Item* item, uint32_t bits) { return item != nullptr && (item->flags & bits) != 0; }
// Setting and clearing need a real item, while ItemHasFlag accepts null and is true when any one
// of the bits is set.
void SetItemFlag(Item* item, uint32_t bits) { item->flags |= bits; }
void ClearItemFlag(Item* item, uint32_t bits) { item->flags &= ~bits; }
void MarkItemAsReward(Item* item) { SetItemFlag(item, kItemReward); }
void MarkItemAsFixture(Item* item) { SetItemFlag(item, kItemFixture); }

// ---- Recharge and activation ----------------------------------------------------------

bool IsActivatableItem(const Item* item) {
  if (item == nullptr) return false;
  // Wands qualify even while unknown; other items must be known first.
  if (CategoryOfType(item->id) == kCategoryWands) return true;
  return item->known != 0 && TypeHasKindFlag(item->id, kKindFlagRechargeable) != 0;
}

bool IsItemActive(const Item* item) {
  // The end point is inclusive: an item with active_until equal to the current time is still
  // active. The value -1 means not active.
  return IsActivatableItem(item) && item->active_until != -1 && item->active_until >= Game.CurrentPointInTime;
}

bool IsItemRecharging(const Item* item) {
  if (item == nullptr || TypeHasKindFlag(item->id, kKindFlagRechargeable) == 0) return false;
  // Two clocks are checked and either one can hold the item back. Here the end is exclusive, so
  // the item is ready at the very moment it is reached.
  return Game.CurrentPointInTime < item->recharge_end_time || Game.Vitals.turnCounter < item->recharge_end_turn;
}

int64_t ItemRechargeTime(const Item* item) {
  if (item == nullptr || TypeHasKindFlag(item->id, kKindFlagRechargeable) == 0) return -1;
  // With special3 at 20 the base is 100 turns: 12 when blessed (rounded down), 50 when uncursed,
  // 100 otherwise. Widening before the multiplication keeps it in 64 bits.
  const int64_t turns = 5 * int64_t{GetItemDefinition(item->id).special3};
  if (item->status == kBlessedStatus) return turns / 8;
  if (item->status == kUncursedStatus) return turns / 2;
  return turns;
}

// ---- Preselection -------------------------------------------------------------------

void SetPreselectedItem(Item* item, int source) {
  module_state.preselected = item;
  module_state.preselected_source = source;
}

Item* GetPreselectedItem() { return module_state.preselected; }
int GetPreselectedItemSource() { return module_state.preselected_source; }
void ClearPreselectedItem() { SetPreselectedItem(nullptr, -1); }

// ---- Other state ------------------------------------------------------------------

void SetBodyArmorWorn(int value) { Game.BodyArmorWorn = value; }
int IsBodyArmorWorn() { return Game.BodyArmorWorn; }

bool WouldPoisonOnTouch(const Item* item) {
  if (!PCHasPoisonousHands() || IsArtifactType(item->id)) return false;
  const int category = CategoryOfType(item->id);
  if (category != kCategoryFood && category != kCategoryPotions) return false;
  // Such gauntlets leave a chance drawn anew on each call, so ask once per touch and keep the
  // answer.
  if (ItemAtBodyPartGrantsIntrinsic(kGauntletsPart, kPoisonResistance)) return Random(8) == 0;
  return true;
}

int SoakItemsIfWaterAt(int x, int y) {
  const int tile = GetTile(x, y);
  if (tile == kTileWater && HasItemsAt(x, y)) DamageItemsAt(x, y, kWaterDamage, 20);
  return tile;
}

// ---- The action menu of one item ----------------------------------------------------

ItemActionMenuRecord ItemActionMenu(const Item* item) {
  ItemActionMenuRecord menu;
  menu.title = ItemBaseName(item);
  // A title of 10 letters gives 18; the entry "Dip it into a potion." has 21 letters and widens
  // the menu to 25.
  menu.width = static_cast<int>(menu.title.size()) + 8;
  const bool single = item->pieces <= 1;
  const char* one = single ? "it" : "one";
  const char* them = single ? "it" : "them";
  const int category = CategoryOfType(item->id);
  // Appends to both vectors together, so an entry's index also finds its action.
  auto add = [&menu](int action, const std::string& text) {
    menu.actions.push_back(action);
    menu.entries.push_back(text);
    menu.width = std::max(menu.width, static_cast<int>(text.size()) + 4);
  };
  if (item->unpaid != 0 && CanPayShopkeeper()) add(kItemActionPay, Format("Pay for %s.", them));
  if (CanDrink() && category == kCategoryPotions && item->id != kPhialOfDuzodudav) {
    add(kItemActionDrink, Format("Drink %s.", one));
  }
  if (CanEat() && category == kCategoryFood) add(kItemActionEat, Format("Eat %s.", one));
  if (CanRead() && (category == kCategoryScrolls || category == kCategoryBooks)) {
    add(kItemActionRead, Format("Read %s.", one));
  }
  if (CanUseAnyItem() && IsUsableItem(item)) add(kItemActionUse, Format("Use %s.", one));
  if (CanZap() && category == kCategoryWands) add(kItemActionZap, Format("Zap %s.", one));
  if (BackpackActionPossible()) add(kItemActionDrop, Format("Drop %s.", them));
  if (CanDip() && BackpackHasCategory(kCategoryPotions)) {
    add(kItemActionDip, Format("Dip %s into a potion.", DipPlaceholder(item).c_str()));
  }
  // Added only beside a real action, so an empty list tells the caller that nothing can be done
  // with the item.
  if (!menu.actions.empty()) add(kItemActionNothing, "Do nothing.");
  return menu;
}

}  // namespace varn
