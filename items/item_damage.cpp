/*
 * Decides which worn, packed or dropped items an element harms and what becomes of them: lost,
 * rusted, cursed, cooked, melted into ingots or turned into gremlins. A strike starts with a
 * budget of pieces, kept in one Spending that the helpers charge while a walk goes over body parts
 * or list entries; the walk ends when the budget is used up. Carried items are rolled against
 * resistances, luck and a multiplier, items on a square only against material, status and rust.
 * Worn items are struck first, and the backpack gets half of what they leave. Magma knows no
 * budget and tests every entry on its square.
 */
#include "items/item_damage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "character/status.h"
#include "character/status_lines.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/special_effects.h"
#include "records/hints.h"
#include "state/elements.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/shop_watch.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// A room whose walls shake everything loose: damage there goes three times
// as far.
constexpr int kRoomFeatureBrittle = 15;
constexpr int kReasonPain = 11;
constexpr int kReasonChange = 13;
constexpr int kHintInventory = 34;
constexpr int kHintBackpack = 33;
constexpr int kOverwhelmingBudget = 1000;

// Kinds are column numbers of the material tables, so one outside the range, such as -1, has to be
// turned away before a lookup.
bool IsValidKind(int kind) { return kind >= 0 && kind < kElementCount; }

// Strength 27 gives 27 / 5 = 5 pieces, and strengths below 5 still give 1. The test for -1 has to
// come first: -1 / 5 is 0, which would end as a budget of 1.
int64_t StartingBudget(int strength) {
  return strength == -1 ? kOverwhelmingBudget : std::max(1, strength / 5);
}

// Random(n) for a 64-bit count of pieces.
int64_t RandomPieces(int64_t pieces) {
  // Random takes an int, so a stack beyond that range is drawn as if it held the largest int.
  return Random(static_cast<int>(std::min<int64_t>(pieces, std::numeric_limits<int>::max())));
}

// How many pieces of a stack are lost: one of a single item, else a random
// share, never more than the budget left.
int64_t LostPieces(const Item* item, int64_t budget) {
  // The share is drawn before the budget caps it: of 12 pieces a draw of 8 means 9 lost, and a
  // budget of 5 lowers that to 5.
  const int64_t n = item->pieces <= 1 ? 1 : RandomPieces(item->pieces) + 1;
  return std::min(n, budget);
}

// Each piece yields 3 to 8 gremlins, with one roll for the whole stack: 4 pieces and a draw of 2
// make 4 * 5 = 20.
int GremlinCount(int64_t pieces) {
  const int64_t per_piece = Random(6) + 3;
  // Holding the pieces to an eighth of the largest int keeps the product within an int even at the
  // highest factor, 8.
  const int64_t limit = std::numeric_limits<int>::max() / 8;
  return static_cast<int>(std::min(std::max<int64_t>(1, pieces), limit) * per_piece);
}

// Plural for a plural name or for two pieces of gold and more.
bool TakesPluralVerb(const Item* item) {
  return ItemNameIsPlural(item) || (item->id == kGoldPiece && item->pieces >= 2);
}

const char* Verb(const Item* item, int kind, bool plural) {
  return plural ? MaterialDamageVerbPlural(item, kind) : MaterialDamageVerb(item, kind);
}

// The protection of worn items and of the PC's own nature against the four
// elements that have resistances.
int ProtectionFactor(int kind) {
  uint32_t resistance = 0;
  uint32_t immunity = 0;
  switch (kind) {
    case kElementFire: resistance = kFireResistance; immunity = kFireImmunity; break;
    case kElementLightning: resistance = kShockResistance; immunity = kShockImmunity; break;
    case kElementAcid: resistance = kAcidResistance; immunity = kAcidImmunity; break;
    case kElementCold: resistance = kColdResistance; immunity = kIceImmunity; break;
    // For the other kinds the factor 1 leaves the roll in CarriedItemIsHit as drawn.
    default: return 1;
  }
  // Every source counts: 1 for each worn resistance and for the PC's own, 3 for each worn immunity
  // and for the PC's own. Two resistant items and an own immunity give 1 + 2 + 3 = 6, and the roll
  // against each item is multiplied by that.
  int factor = 1 + CountWornItemsGrantingIntrinsic(resistance);
  if (PCHasOwnOrInnateIntrinsic(resistance)) ++factor;
  factor += 3 * CountWornItemsGrantingIntrinsic(immunity);
  if (PCHasOwnOrInnateIntrinsic(immunity)) factor += 3;
  return factor;
}

// A ring of ice against fire, or of fire against cold, may keep the whole
// equipment safe.
bool RingsShieldEquipment(int kind) {
  int shield = 0;
  for (int part : {kRightRingPart, kLeftRingPart}) {
    const Item* ring = GetItemAtBodyPart(part);
    if (ring == nullptr) continue;
    if ((kind == kElementFire && ring->id == kRingOfIce) ||
        (kind == kElementCold && ring->id == kRingOfFire)) {
      // Matching rings on both hands add up, so two that give 50 each make a shield of 100.
      shield += SelectByItemStatus(ring, 98, 80, 50);
    }
  }
  // This draw is made even when no ring counts, so it is part of the order of random calls; the
  // luck rolls follow only when a ring counts. A draw of 100 gets through any shield.
  const int r = Random(100) + 1;
  if (shield <= 0 || r == 100) return false;
  const int luck = RollLuck();
  const int bad_luck = RollBadLuck();
  if (r > shield + luck - bad_luck) return false;
  const bool fire = kind == kElementFire;
  if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("Your equipment is protected by a layer of %s emanating from your hands.",
                 fire ? "rime" : "fire");
  } else {
    PrintYouMessage("feel a %s breeze for a second.", fire ? "cool" : "hot");
  }
  // The caller stops on true, so the backpack is spared together with the worn items.
  return true;
}

// The roll for a carried item: the protection factor against the material's
// chance, scaled by status and multiplier and moved by luck.
bool CarriedItemIsHit(const Item* item, int kind, int protection, int multiplier) {
  const int chance = MaterialDamageChance(item, kind);
  // A material the element cannot touch is out before any draw, rusty or not.
  if (chance < 1) return false;
  // High rolls save the item, so protection multiplies the roll. With a threshold of 3, protection
  // 1 is hit on draws 1 to 3, protection 3 only on a draw of 1.
  const int64_t roll = static_cast<int64_t>(protection) * (Random(100) + 1);
  const int bad_luck = RollBadLuck();
  const int luck = RollLuck();
  const int f = item->status == kBlessedStatus ? 8 : 10;
  // With even luck, chance 3 gives 3 * 10 * 1 / 10 = 3, and 30 at multiplier 10; a blessed item
  // gets 3 * 8 / 10 = 2, rounded down. Good luck can push the threshold below 1, where no roll
  // hits.
  int64_t threshold = static_cast<int64_t>(chance) * f * multiplier / 10 + 2 * (bad_luck - luck);
  if (item->rusty != 0) threshold += 50;
  return roll <= threshold;
}

// Looks at the damage kind alone; where the PC stands plays no part.
bool IsUnderWater(int kind) { return kind == kElementWater; }

// Rust for iron under water; false when the item is not iron.
bool RustsInWater(Item* item) { return GetItemMaterial(item) == kMaterialIron; }

// Passed by reference, so that all helpers of one walk charge the same count. It can fall below
// zero, which is why the walks test for more than 0.
struct Spending {
  int64_t budget = 0;
};

// Name and count are read while the item still sits in its slot; the pointer is not used once the
// slot is cleared. The gremlins arrive around the PC's own square.
void WornItemBecomesGremlins(int part, Item* item) {
  const std::string name = ItemName(item);
  PrintMessage("Suddenly your equipped %s vibrates very strongly.", name.c_str());
  const bool seen = PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y);
  PrintMessage("Your equipped %s transforms %s!", name.c_str(),
               seen ? "into a number of small critters" : "something");
  const int count = GremlinCount(item->pieces);
  DeleteItemAtBodyPart(part);
  SummonMonsterGroup(Game.Vitals.x, Game.Vitals.y, count, kGremlin, 0, 0);
  InterruptWalking(kReasonChange);
}

// Some or all pieces of a carried stack are lost; true when the whole stack
// goes, which the caller then removes.
bool LosePieces(Item* item, int kind, const char* equipped, Spending& spending) {
  // Needs a budget above 0, which the walks check before they get here: with none left, n would be
  // 0 and the message would report no loss.
  const int64_t n = LostPieces(item, spending.budget);
  spending.budget -= n;
  const std::string name = ItemName(item);
  if (n < item->pieces) {
    PrintMessage("%lld %sof your %s%s %s!", static_cast<long long>(n),
                 item->id == kGoldPiece ? "" : "out ", equipped, name.c_str(),
                 Verb(item, kind, n >= 2));
    // Only part of the stack goes: the item stays where it is with fewer pieces, and the caller
    // must not remove it.
    item->pieces -= n;
    return false;
  }
  PrintMessage("Your %s%s %s!", equipped, name.c_str(), Verb(item, kind, TakesPluralVerb(item)));
  return true;
}

// The item may be gone after the first line, so nothing below it reads the item.
void DestroyWornItem(int part, Item* item, int kind, Spending& spending) {
  if (LosePieces(item, kind, "equipped ", spending)) DeleteItemAtBodyPart(part);
  InterruptWalking(kReasonPain);
  InterruptPCUnlessParalyzed(0);
  UpdateView();
  OfferQuickHint(kHintInventory, "examine your inventory");
}

void DamageEquipment(int from_part, int to_part, int kind, int multiplier, int protection,
                     Spending& spending) {
  // Read once before the walk, so the rings stay covered for the whole strike even if the
  // gauntlets are lost during it.
  const bool gauntlets_worn = GetItemAtBodyPart(kGauntletsPart) != nullptr;
  // Goes from the higher part number down to the lower. The clamps keep a wider range from the
  // caller within the existing slots.
  for (int part = std::min(from_part, kBodyPartCount - 1); part >= std::max(to_part, 0); --part) {
    if (spending.budget <= 0) return;
    Item* item = GetItemAtBodyPart(part);
    if (item == nullptr) continue;
    if (part == kBodyArmorPart && IsBodyArmorWorn() == 0) continue;
    if (IsArtifact(item) || ItemResistsDamageKind(item, kind)) continue;
    if ((part == kRightRingPart || part == kLeftRingPart) && gauntlets_worn) continue;
    // Thick gauntlets are passed over 3 times in 4, before their ordinary roll.
    if (item->id == kThickGauntlets && Random(4) != 0) continue;
    const bool fluff = item->id == kFluffBall && IsUnderWater(kind);
    // A fluff ball struck by water changes without a roll, so neither protection nor luck helps
    // it.
    if (!fluff && !CarriedItemIsHit(item, kind, protection, multiplier)) continue;
    if (fluff) {
      WornItemBecomesGremlins(part, item);
      --spending.budget;
    } else if (IsUnderWater(kind) && RustsInWater(item)) {
      // Water does not take iron away, it only rusts it. The first rust costs 1 whatever the size
      // of the stack; iron already rusty costs nothing.
      if (item->rusty != 0) continue;
      const std::string name = ItemName(item);
      PrintMessage("Your equipped %s rust%s!", name.c_str(), ItemNameIsPlural(item) ? "" : "s");
      item->rusty = 1;
      --spending.budget;
      InterruptWalking(kReasonPain);
      OfferQuickHint(kHintInventory, "examine your inventory");
    } else {
      DestroyWornItem(part, item, kind, spending);
    }
  }
}

// A fireproof blanket keeps the backpack from fire and wears out doing so.
bool BlanketShieldsFromFire() {
  Item* blanket = FindBestBackpackItemOfType(kFireproofBlanket);
  if (blanket == nullptr) return false;
  const int bad_luck = RollBadLuck();
  const int luck = RollLuck();
  // The chance of wearing out is in thousandths: a limit of 15 with even luck is 1.5 percent, and
  // each point of bad luck over good adds 1 percent.
  const int limit = SelectByItemStatus(blanket, 5, 15, 100) + 10 * (bad_luck - luck);
  if (Random(1000) < limit) {
    // A copy cut to one piece stands for a single blanket, in the message and in the removal, so
    // the rest of a stack is kept.
    std::unique_ptr<Item> one = CopyItem(blanket);
    one->pieces = 1;
    const std::string name = ItemName(one.get());
    PrintMessage("Your %s is finally damaged beyond repair!", name.c_str());
    RemoveItemFromBackpack(one.get());
    InterruptWalking(kReasonPain);
    OfferQuickHint(kHintBackpack, "examine your backpack");
  }
  // The blanket that has just worn out still stops this fire.
  return true;
}

void BackpackItemBecomesGremlins(Item* item) {
  const std::string name = ItemName(item);
  const int count = GremlinCount(item->pieces);
  PrintMessage("Suddenly you sense strong vibrations in your backpack!");
  PrintMessage("Your %s transforms into a number of small critters!", name.c_str());
  DeleteItemFromBackpack(item);
  SummonMonsterGroup(Game.Vitals.x, Game.Vitals.y, count, kGremlin, 0, 0);
  InterruptWalking(kReasonChange);
}

void DestroyBackpackItem(Item* item, int kind, Spending& spending) {
  if (LosePieces(item, kind, "", spending)) {
    DeleteItemFromBackpack(item);
    // Losing a whole stack costs one more than its pieces: 3 scrolls use up 4.
    --spending.budget;
  }
  InterruptWalking(kReasonPain);
  UpdateView();
  OfferQuickHint(kHintBackpack, "examine your backpack");
}

// Works on a budget of its own, half of what the worn items left but at least 1: 5 becomes 2, and
// 1 stays 1. Either blanket spares the whole backpack, while a potion belt spares just the
// potions.
void DamageBackpack(int kind, int protection, int64_t budget) {
  if (kind == kElementFire && BlanketShieldsFromFire()) return;
  int source = 0;
  if (kind == kElementWater &&
      FindBestCarriedItemOfType(kWaterproofBlanket, &source) != nullptr) {
    return;
  }
  const Item* girdle = GetItemAtBodyPart(kGirdlePart);
  const bool belt = girdle != nullptr && girdle->id == kPotionBelt;
  Spending spending{std::max<int64_t>(1, budget / 2)};
  // The next entry is taken before the current one may go.
  ItemListNode* node = GetBackpack()->next;
  while (node != nullptr && spending.budget > 0) {
    ItemListNode* next = node->next;
    Item* item = node->item;
    node = next;
    if (belt && GetItemCategory(item) == kCategoryPotions) continue;
    if (IsArtifact(item) || ItemResistsDamageKind(item, kind)) continue;
    const bool fluff = item->id == kFluffBall && IsUnderWater(kind);
    // The multiplier is fixed at 1 here, so the one given to DamageCarriedItems raises the chances
    // of worn items only.
    if (!fluff && !CarriedItemIsHit(item, kind, protection, 1)) continue;
    if (fluff) {
      // Charged before the stack is deleted, because the count of pieces comes from the item.
      spending.budget -= std::min(item->pieces, spending.budget) + 1;
      BackpackItemBecomesGremlins(item);
    } else if (IsUnderWater(kind) && item->id == kGoldPiece) {
      continue;
    } else if (IsUnderWater(kind) && RustsInWater(item)) {
      if (item->rusty != 0) continue;
      const std::string name = ItemName(item);
      PrintMessage("Your %s rust%s!", name.c_str(), ItemNameIsPlural(item) ? "" : "s");
      item->rusty = 1;
      --spending.budget;
      InterruptWalking(kReasonPain);
      OfferQuickHint(kHintBackpack, "examine your backpack");
    } else {
      DestroyBackpackItem(item, kind, spending);
    }
  }
}

// ---- Squares ----------------------------------------------------------------------------

bool IsMeltingMetal(int material) {
  return material == kMaterialIron || material == kMaterialMithril ||
         material == kMaterialAdamantium || material == kMaterialEternium;
}

// Covers the four metals of IsMeltingMetal. A metal added there needs its ingot in IngotOfMaterial
// too, or the game stops here.
int IngotKindOf(int material) {
  const int ingot = IngotOfMaterial(material);
  if (ingot < 0) FatalError("Unknown ingot type requested (%d).", material);
  return ingot;
}

// The request is a copy with the full count, so the whole stack leaves the square. Callers must
// not use the item afterwards.
void TakeWholeStack(int x, int y, const Item* item) {
  std::unique_ptr<Item> copy = CopyItem(item);
  TakeItemsFromSquare(x, y, copy.get());
}

void DestroyItemOnSquare(int x, int y, Item* item, int kind, Spending& spending) {
  if (item->id == kGoldPiece) return;
  if (item->id == kFluffBall && IsUnderWater(kind)) {
    const int count = GremlinCount(item->pieces);
    TakeWholeStack(x, y, item);
    SummonMonsterGroup(x, y, count, kGremlin, 0, 0);
    return;
  }
  // Stacks on the ground go whole, unlike carried ones: with a budget of 5, a stack of 40 is lost
  // entirely and leaves -35, which ends the walk.
  spending.budget -= item->pieces;
  if (PCCanSeeSquare(x, y)) {
    const std::string name = ItemName(item);
    PrintMessage("The %s %s %s!", name.c_str(),
                 GetTile(x, y) == kTileWater ? "in the water" : "on the ground",
                 Verb(item, kind, TakesPluralVerb(item)));
  }
  TakeWholeStack(x, y, item);
}

// Blessed and uncursed items soak up a third of the corruption that reaches
// them and turn cursed.
bool AbsorbsCorruption(int x, int y, Item* item, Spending& spending) {
  if (item->status == kCursedStatus || item->unpaid != 0 || ItemResistsDamageKind(item, kElementCorruption)) {
    return false;
  }
  if (Random(3) != 0) return false;
  if (PCCanSeeSquare(x, y)) {
    const std::string name = ItemName(item);
    PrintMessage("The %s on the ground absorb%s the corruptive energy!", name.c_str(),
                 ItemNameIsPlural(item) ? "" : "s");
  }
  item->status = kCursedStatus;
  if (GetItemMaterial(item) == kMaterialIron && !IsArtifact(item) &&
      !ItemResistsDamageKind(item, kElementWater)) {
    item->rusty = 1;
  }
  spending.budget -= item->pieces;
  return true;
}

// Protection and luck do not count here, and unpaid items are left alone. Chance 10 gives 8 * 10 /
// 5 = 16 percent, 8 percent when blessed, and 50 more when rusty.
bool SquareItemIsHit(const Item* item, int kind) {
  if (IsArtifact(item) || ItemResistsDamageKind(item, kind) || item->unpaid != 0) return false;
  if (item->id == kThickGauntlets && Random(4) != 0) return false;
  if (item->id == kFluffBall && IsUnderWater(kind)) return true;
  const int chance = MaterialDamageChance(item, kind);
  if (chance < 1) return false;
  const int f = item->status == kBlessedStatus ? 4 : 8;
  return Random(100) < f * chance / 5 + (item->rusty != 0 ? 50 : 0);
}

// Fire on a square: corpses cook, metal may melt into ingots, the rest
// burns. The ingots are kept aside until the walk is over.
void BurnItemOnSquare(int x, int y, Item* item, Spending& spending,
                      std::vector<std::unique_ptr<Item>>& ingots) {
  // A corpse is cooked once; when a later fire hits it, it burns like other items.
  if (item->id == kCorpse && item->cooked == 0) {
    if (PCCanSeeSquare(x, y)) {
      const std::string name = ItemName(item);
      PrintMessage("The %s on the ground %s cooked by the heat!", name.c_str(),
                   ItemNameIsPlural(item) ? "are" : "is");
    }
    item->cooked = 1;
    spending.budget -= item->pieces;
    return;
  }
  const int material = GetItemMaterial(item);
  // An ingot is never melted into itself. Gold and truesilver are not in the list and take the
  // ordinary way, as do 7 of 8 hits on the metals that are.
  if (IsMeltingMetal(material) && item->id != IngotOfMaterial(material) && Random(8) == 0) {
    if (PCCanSeeSquare(x, y)) {
      const std::string name = ItemName(item);
      PrintMessage("The %s on the floor melts down into a puddle of metal!", name.c_str());
    }
    // One ingot for every piece: a single stack of as many.
    std::unique_ptr<Item> ingot = CreateItem(IngotKindOf(material));
    // CreateItem rolls status, rust and quantity by itself, so these are overwritten. They must be
    // copied before the old stack is taken from the square.
    ingot->status = item->status;
    ingot->rusty = 0;
    ingot->pieces = item->pieces;
    ingots.push_back(std::move(ingot));
    spending.budget -= item->pieces;
    TakeWholeStack(x, y, item);
    return;
  }
  DestroyItemOnSquare(x, y, item, kElementFire, spending);
}

}  // namespace

int MaterialDamageChanceOfMaterial(int material, int kind) {
  if (material < 0 || material >= kMaterialCount || !IsValidKind(kind)) return 0;
  return MaterialDamageChanceTable[material][kind];
}

int MaterialDamageChance(const Item* item, int kind) {
  return MaterialDamageChanceOfMaterial(GetItemMaterial(item), kind);
}

const char* MaterialDamageVerb(const Item* item, int kind) {
  const int material = GetItemMaterial(item);
  if (material < 0 || material >= kMaterialCount || !IsValidKind(kind)) return "";
  return MaterialDamageVerbTable[material][kind];
}

const char* MaterialDamageVerbPlural(const Item* item, int kind) {
  const int material = GetItemMaterial(item);
  if (material < 0 || material >= kMaterialCount || !IsValidKind(kind)) return "";
  return MaterialDamageVerbPluralTable[material][kind];
}

void DamageCarriedItems(int from_part, int to_part, int kind, int multiplier, int strength,
                        int also_backpack) {
  if (!IsValidKind(kind)) return;
  // Taken before any loss, so that the shop can be told how much the value of the unpaid goods has
  // changed.
  const int64_t old_price = UnpaidCarriedItemsPrice();
  Spending spending{StartingBudget(strength)};
  // Strength 27 gives 5 pieces, and 15 in such a room.
  if (GetPCRoomFeature() == kRoomFeatureBrittle) spending.budget *= 3;
  if (MultiTurnState().MultiTurnActionRunning != 0) return;
  const int protection = ProtectionFactor(kind);
  if (RingsShieldEquipment(kind)) return;
  DamageEquipment(from_part, to_part, kind, multiplier, protection, spending);
  // Gets only what the worn items left; when they used up the budget, the backpack is untouched.
  if (also_backpack != 0 && spending.budget > 0) DamageBackpack(kind, protection, spending.budget);
  ReactToWareValueChange(old_price, UnpaidCarriedItemsPrice());
  StatusRedrawFlags.all = 1;
}

void DamageCarriedItemsByElement(int kind, int strength) {
  DamageCarriedItems(kToolPart, kHeadPart, kind, 1, strength, 1);
}

void DamageItemsAt(int x, int y, int kind, int strength) {
  if (!IsValidKind(kind) || !HasItemsAt(x, y)) return;
  Spending spending{StartingBudget(strength)};
  std::vector<std::unique_ptr<Item>> ingots;
  // The next entry is taken before the current one may leave the square;
  // the list itself goes once its last entry does.
  ItemListNode* node = GetItemListAt(x, y)->next;
  while (node != nullptr && spending.budget > 0) {
    ItemListNode* next = node->next;
    Item* item = node->item;
    node = next;
    // Comes before the hit test, since a soaked-up strike replaces the damage; items that fail to
    // absorb it can still be destroyed.
    if (kind == kElementCorruption && AbsorbsCorruption(x, y, item, spending)) continue;
    if (!SquareItemIsHit(item, kind)) continue;
    // The fluff ball is kept out of the rust branch so that it reaches DestroyItemOnSquare, where
    // it turns into gremlins.
    if (kind == kElementWater && RustsInWater(item) && item->id != kFluffBall) {
      if (item->rusty == 0) {
        item->rusty = 1;
        spending.budget -= item->pieces;
      }
    } else if (kind == kElementFire) {
      BurnItemOnSquare(x, y, item, spending, ingots);
    } else {
      DestroyItemOnSquare(x, y, item, kind, spending);
    }
  }
  // Added only now, so that the walk neither meets the new ingots nor burns them in the same fire.
  for (std::unique_ptr<Item>& ingot : ingots) AddItemAt(x, y, std::move(ingot));
}

void MeltItemsInMagma(int x, int y) {
  if (!HasItemsAt(x, y)) return;
  ItemListNode* node = GetItemListAt(x, y)->next;
  while (node != nullptr) {
    ItemListNode* next = node->next;
    Item* item = node->item;
    node = next;
    const int chance = MaterialDamageChance(item, kElementFire);
    if (chance < 1) continue;
    if (IsArtifact(item) || ItemResistsDamageKind(item, kElementFire) || item->unpaid != 0) {
      continue;
    }
    // Chance 3 gives 48 percent, or 24 when blessed; from chance 7 on, 16 * 7 = 112 makes the loss
    // of an item that is not blessed certain.
    const int limit = (item->status == kBlessedStatus ? 8 : 16) * chance + (item->rusty != 0 ? 50 : 0);
    if (Random(100) >= limit) continue;
    if (PCCanSeeSquare(x, y)) {
      const std::string name = ItemName(item);
      const bool plural = TakesPluralVerb(item);
      if (IsMetalMaterial(GetItemMaterial(item))) {
        PrintMessage("The %s %s turned into a puddle of metal by the sizzling magma!!", name.c_str(),
                     plural ? "are" : "is");
      } else {
        PrintMessage("The %s %s!", name.c_str(), Verb(item, kElementFire, plural));
      }
    }
    // The stack goes whether or not the PC sees it, and molten metal leaves no ingot here.
    TakeWholeStack(x, y, item);
  }
}

}  // namespace varn
