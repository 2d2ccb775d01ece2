// Questions over everything the PC wears and carries: the whole equipment,
// luck, weights and values, the best item of a kind, knowledge and curses
// of carried items, and the backpack's questions.
#include <algorithm>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "magic/spells.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/shop_prices.h"
#include "town/shops.h"
#include "world/calendar.h"

namespace varn {

namespace {

// A theft counts as expensive above this price, so from 6666 on.
constexpr int kExpensiveTheftPrice = 6665;
// The place in Game.GameOptions that RollLuck reads: a value of 1 there adds 2 to the bonus and a
// value of 2 adds 4.
constexpr int kLuckOption = 5;

// Visits every carried item: the slots in order (the source is the slot),
// then the backpack (source 16).
template <typename Visit>
void ForEachCarriedItem(Visit visit) {
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (Item* item = GetItemAtBodyPart(part)) visit(item, part);
  }
  // The list starts with a head that holds no item, so the first entry is its `next`. The step to
  // the following node is taken after the visit, so a visitor must not remove entries; methods
  // that merge stacks do so after the loop.
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    visit(node->item, kBackpackSource);
  }
}

template <typename Test>
bool BackpackHas(Test test) {
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (test(node->item)) return true;
  }
  return false;
}

bool IsShieldInHand(int hand) {
  const Item* item = GetItemAtBodyPart(hand);
  return item != nullptr && CategoryOfType(item->id) == kCategoryShields;
}

bool WearsArmorOfAtMost(int64_t weight) {
  // A shield in either hand fails the test whatever the armour weighs. No body armour at all
  // passes, and the limit itself still counts as within it.
  if (!CarriesNoShield()) return false;
  const Item* armor = GetItemAtBodyPart(kBodyArmorPart);
  return armor == nullptr || ItemWeight(armor) <= weight;
}

bool HoldsOneHandedWeaponOrNothing(int hand) {
  const Item* item = GetItemAtBodyPart(hand);
  return item == nullptr || CategoryOfType(item->id) == kCategoryOneHandedWeapons;
}

// Whether a candidate beats the best item so far.
bool IsBetterItem(const Item* candidate, const Item* best) {
  // Status comes first, so a broken blessed item beats an intact uncursed one. At equal status
  // only an intact item replaces a broken one; otherwise the item found earlier stays.
  if (best == nullptr || candidate->status > best->status) return true;
  return candidate->status == best->status && candidate->broken == 0 && best->broken != 0;
}

bool IsUsableNow(const Item* item, bool skip_recharging) {
  return IsActivatableItem(item) && (!skip_recharging || !IsItemRecharging(item));
}

}  // namespace

// ---- The whole equipment ---------------------------------------------------------------

bool HandsAreEmpty() {
  return GetItemAtBodyPart(kRightHandPart) == nullptr && GetItemAtBodyPart(kLeftHandPart) == nullptr;
}

bool WearsAnything() { return CountEquippedItems() > 0; }

int CountEquippedItems() {
  int count = 0;
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (GetItemAtBodyPart(part) != nullptr) ++count;
  }
  return count;
}

bool CarriesNoShield() { return !IsShieldInHand(kRightHandPart) && !IsShieldInHand(kLeftHandPart); }
bool WearsLightArmorWithoutShield() { return WearsArmorOfAtMost(60); }
bool WearsMediumArmorWithoutShield() { return WearsArmorOfAtMost(250); }

// Needs a Duelist without a burden or a shield, in armour of at most 250, with only one-handed
// weapons in use and at least one hand free. Two empty hands pass as well.
bool FightsInDuelistStyle() {
  if (Game.Identity.classIndex != kDuelist || !CarriesNoShield() || GetPCBurdenLevel() != 0) return false;
  if (!WearsMediumArmorWithoutShield()) return false;
  if (!HoldsOneHandedWeaponOrNothing(kRightHandPart) || !HoldsOneHandedWeaponOrNothing(kLeftHandPart)) return false;
  return GetItemAtBodyPart(kRightHandPart) == nullptr || GetItemAtBodyPart(kLeftHandPart) == nullptr;
}

Item* GetWieldedHammer() {
  Item* right = GetItemAtBodyPart(kRightHandPart);
  Item* left = GetItemAtBodyPart(kLeftHandPart);
  if (right != nullptr && !IsHammer(right)) right = nullptr;
  if (left != nullptr && !IsHammer(left)) left = nullptr;
  if (right == nullptr) return left;
  if (left == nullptr) return right;
  // With a hammer in each hand the better status wins, and at equal status the left one.
  return right->status > left->status ? right : left;
}

// Adds up one value per hand. With a blessed value of 3 and a cursed value of -1, holding one of
// each gives 2. The default is used only if neither hand holds an active item of the kind, so a
// sum of 0 is not mistaken for having none.
int WieldedActiveItemStatusValue(int kind, int blessed_value, int uncursed_value, int cursed_value,
                                 int default_value) {
  int sum = 0;
  bool any = false;
  for (int hand : {kRightHandPart, kLeftHandPart}) {
    const Item* item = GetItemAtBodyPart(hand);
    if (item == nullptr || item->id != kind || !IsItemActive(item)) continue;
    any = true;
    sum += item->status == kBlessedStatus ? blessed_value : (item->status == kUncursedStatus ? uncursed_value : cursed_value);
  }
  return any ? sum : default_value;
}

int MaterialSturdinessAtBodyPart(int body_part) {
  switch (MaterialAtBodyPart(body_part)) {
    case kMaterialIron: return 2;
    case kMaterialMithril: return 6;
    case kMaterialAdamantium: return 10;
    case kMaterialEternium: return 20;
    default: return 0;
  }
}

int GetArmorMaterialResistance(int body_part) { return MaterialSturdinessAtBodyPart(body_part); }

bool MoneyBeltStopsTheft() {
  if (ItemTypeAtBodyPart(kGirdlePart) != kMoneyBelt) return false;
  const int status = StatusAtBodyPart(kGirdlePart);
  // The belt stops 40, 80 or 95 percent of thefts, depending on its status. Each call rolls anew,
  // so ask once per theft.
  const int chance = status == 0 ? 40 : (status == 1 ? 80 : 95);
  return Random(100) < chance;
}

int CountWornItemsWithProperty(uint32_t property) {
  const bool light = property == kPropertyLight;
  // Having the light property is not enough: `special` must not be 0, and the item must be lit
  // unless it is the everburning torch.
  auto shines = [](const Item* item) {
    return item->special != 0 && (item->lit != 0 || item->id == kEverburningTorch);
  };
  int count = 0;
  for (int part = 0; part <= kMissilesPart; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    // An item held in a slot it does not fit gives nothing, so armour carried in a hand is not
    // counted as worn.
    if (item == nullptr || !ItemFitsBodyPart(item, part) || ItemHasProperty(item, property) == 0) continue;
    if (light && !shines(item)) continue;
    ++count;
  }
  // For light the tool slot is looked at as well, without the fitting test used in the loop.
  if (light) {
    const Item* tool = GetItemAtBodyPart(kToolPart);
    if (tool != nullptr && ItemHasProperty(tool, property) != 0 && shines(tool)) ++count;
  }
  // An active staff of regeneration in a hand adds one each, on top of what the loop has counted.
  if (property == kPropertyRegeneration) {
    for (int hand : {kRightHandPart, kLeftHandPart}) {
      const Item* item = GetItemAtBodyPart(hand);
      if (item != nullptr && item->id == kStaffOfRegeneration && IsItemActive(item)) ++count;
    }
  }
  return count;
}

int CountWornItemsWithKindFlag(uint32_t kind_flag) {
  int count = 0;
  for (int part = 0; part <= kMissilesPart; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && ItemFitsBodyPart(item, part) && ItemHasKindFlag(item, kind_flag) != 0) ++count;
  }
  return count;
}

int CountWornItemsGrantingIntrinsic(uint32_t intrinsic) {
  int count = 0;
  // Covers each slot, while the counts for properties and kind flags stop their loops at the
  // missiles.
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && ItemFitsBodyPart(item, part) && ItemGrantsIntrinsic(item, intrinsic)) ++count;
  }
  return count;
}

// ---- Luck -----------------------------------------------------------------------------

int RollLuck() {
  const int worn = CountWornItemsWithProperty(kPropertyLucky);
  int bonus = 0;
  if (IsPCBlessed()) bonus += 2;
  if (PCHasOwnOrInnateIntrinsic(kLucky)) bonus += 3;
  if (PCHasOwnOrInnateIntrinsic(kFateSmiles)) bonus += 6;
  // A worn item gives less than the character's own trait, but items add up: the own lucky trait
  // is worth 3 and each lucky item 2, the stronger trait 6 and each of its items 4.
  bonus += 2 * CountWornItemsGrantingIntrinsic(kLucky) + 4 * CountWornItemsGrantingIntrinsic(kFateSmiles);
  // On the character's birthday this adds 2 to 13.
  if (Game.Birthday == CalendarDay(GameClock().GameDay)) bonus += Random(12) + 2;
  const int mana = GetPCAttribute(kMana);
  // Mana is both the chance in percent and the size of the gain. At 20 there is a 20 percent
  // chance of 0 to 3; at 50 the draw runs from 0 to 6 but is cut to 4.
  if (Random(100) < mana) bonus += std::min(4, Random(mana / 10 + 2));
  const int option = Game.GameOptions[kLuckOption];
  if (option == 1) bonus += 2;
  if (option == 2) bonus += 4;
  // With 2 worn luck items and a bonus of 5 the sum is 7, and the result is Random(7 + 4), so 0 to
  // 10. The test for 0 keeps an empty range out of the roll.
  const int sum = worn + bonus;
  if (sum <= 0) return 0;
  // Worn luck items count three times in the range of the roll.
  return Random(sum + 2 * worn);
}

int RollBadLuck() {
  // Unlike RollLuck, the parts are rolled one by one and added without a final roll. The curse
  // gives 2 to 4 and doom 3 to 15; 2 cursed items add 0 to 5 and 2 doomed ones 0 to 15. The item
  // rolls are skipped at a count of 0, as their range would be empty.
  int bad_luck = 0;
  if (PCHasOwnOrInnateIntrinsic(kCursed)) bad_luck += RollDice("2d2");
  const int cursed_items = CountWornItemsGrantingIntrinsic(kCursed);
  if (cursed_items > 0) bad_luck += Random(3 * cursed_items);
  if (PCHasOwnOrInnateIntrinsic(kDoomed)) bad_luck += RollDice("3d5");
  const int doomed_items = CountWornItemsGrantingIntrinsic(kDoomed);
  if (doomed_items > 0) bad_luck += Random(8 * doomed_items);
  if (Game.SaveTamperedFlag != 0) bad_luck += RollDice("1d200");
  return bad_luck;
}

// ---- Carried items --------------------------------------------------------------------

bool CarriesAnything() { return WearsAnything() || BackpackIsNotEmpty(); }

std::string CarriedItemGlyphs() {
  constexpr size_t kMaxGlyphs = 99;
  std::string glyphs;
  ForEachCarriedItem([&glyphs](const Item* item, int) {
    const char glyph = ItemGlyph(item);
    // Each glyph is kept once, in the order in which it is first met, slots before backpack.
    if (glyphs.find(glyph) == std::string::npos && glyphs.size() < kMaxGlyphs) glyphs += glyph;
  });
  return glyphs;
}

int64_t CountCarriedItemsOfType(int kind) {
  int64_t pieces = 0;
  ForEachCarriedItem([&pieces, kind](const Item* item, int) {
    // Counts pieces, so a stack of 12 adds 12. CountCarriedArtifacts counts entries instead.
    if (item->id == kind) pieces += item->pieces;
  });
  return pieces;
}

int CountCarriedArtifacts() {
  int count = 0;
  ForEachCarriedItem([&count](const Item* item, int) {
    if (IsArtifact(item)) ++count;
  });
  return count;
}

bool CarriesItemOfType(int kind) {
  // The search wants a place to store the source, which is of no interest here.
  int source = -1;
  return FindBestCarriedItemOfType(kind, &source) != nullptr;
}

int64_t EquipmentWeight() {
  int64_t weight = 0;
  for (int part = 0; part < kBodyPartCount; ++part) {
    const Item* item = GetItemAtBodyPart(part);
    if (item == nullptr) continue;
    int64_t factor = 1;
    if (part == kGirdlePart && item->id == kGirdleOfWeight) {
      // A girdle weighing 10 counts as 50 when blessed, 100 when uncursed and 150 otherwise. This
      // holds only while it is worn in the girdle slot.
      factor = item->status == kBlessedStatus ? 5 : (item->status == kUncursedStatus ? 10 : 15);
    }
    weight += factor * ItemWeight(item);
  }
  return weight;
}

int64_t CarriedWeight() { return EquipmentWeight() + ListWeight(GetBackpack()); }

int64_t CarriedMetalWeight() {
  int64_t weight = 0;
  ForEachCarriedItem([&weight](const Item* item, int) {
    // Uses plain item weights, without the factor that EquipmentWeight puts on the girdle.
    if (IsMetalMaterial(GetItemMaterial(item))) weight += ItemWeight(item);
  });
  return weight;
}

int64_t CarriedItemsValue() {
  int64_t value = ListValue(GetBackpack());
  for (int part = 0; part < kBodyPartCount; ++part) value += ItemValue(GetItemAtBodyPart(part));
  return value;
}

int64_t UnpaidCarriedItemsPrice() {
  int64_t price = 0;
  ForEachCarriedItem([&price](const Item* item, int) {
    if (item->unpaid != 0) price += ItemShopPrice(item);
  });
  return price;
}

void ClearUnpaidMarks() {
  ForEachCarriedItem([](Item* item, int) { item->unpaid = 0; });
}

Item* RandomCarriedItem(int* source) {
  const int slots = CountEquippedItems();
  const int total = slots + BackpackEntryCount();
  if (total == 0) {
    *source = -1;
    return nullptr;
  }
  // Each worn item and each backpack entry has the same chance, whatever its number of pieces. The
  // pick is counted down over the filled slots, and what is left is the backpack position: with 3
  // worn items a pick of 4 ends as 1, the second entry.
  int pick = Random(total);
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item == nullptr) continue;
    if (pick-- == 0) {
      *source = part;
      return item;
    }
  }
  *source = kBackpackSource;
  return GetBackpackItem(pick);
}

Item* FindBestBackpackItemOfType(int kind) {
  Item* best = nullptr;
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (node->item->id == kind && IsBetterItem(node->item, best)) best = node->item;
  }
  return best;
}

Item* FindBestCarriedItemOfType(int kind, int* source) {
  Item* best = nullptr;
  for (int part = 0; part < kBodyPartCount; ++part) {
    Item* item = GetItemAtBodyPart(part);
    if (item != nullptr && item->id == kind && IsBetterItem(item, best)) {
      best = item;
      *source = part;
    }
  }
  Item* packed = FindBestBackpackItemOfType(kind);
  // Only status is compared between the two places, so at equal status the worn item wins even if
  // it is broken. `source` is written only when an item is found; the caller must give it a
  // starting value.
  if (packed != nullptr && (best == nullptr || packed->status > best->status)) {
    best = packed;
    *source = kBackpackSource;
  }
  return best;
}

void IdentifyStartingKit() {
  ForEachCarriedItem([](Item* item, int source) {
    // A Hurthling's ring keeps its secrets.
    if (source == kRightRingPart && Game.Identity.race == kHurthling) return;
    // Lifted before identification, so the starting kit holds no cursed item apart from the ring
    // left out above.
    if (item->status == kCursedStatus) item->status = kUncursedStatus;
    item->known = 1;
    IdentifyItem(item);
  });
}

void IdentifyAllCarriedItems() {
  ForEachCarriedItem([](Item* item, int) {
    item->known = 1;
    item->status_known = 1;
    // For wands the number of charges is marked as known too.
    if (CategoryOfType(item->id) == kCategoryWands) item->flags |= kItemChargesKnown;
    IdentifyItem(item);
  });
  // Entries that differed only in what was known may now be alike. Merging waits until the loop is
  // over, since it can remove entries.
  MergeBackpackStacks();
}

void IdentifyCarriedItemsWithGlyph(char glyph) {
  ForEachCarriedItem([glyph](Item* item, int) {
    if (ItemGlyph(item) != glyph) return;
    item->known = 1;
    IdentifyItem(item);
  });
}

void ForgetCarriedItems() {
  ForEachCarriedItem([](Item* item, int) { item->known = 0; });
}

void RefreshCarriedItemKnowledge(int category) {
  ForEachCarriedItem([category](Item* item, int) {
    // Items of the given category take over exactly what is known of their type and can lose
    // knowledge. Other items can only gain it: a known item of an unknown type becomes unknown
    // inside the category and stays known outside it.
    const int known = IsItemTypeKnown(item->id) ? 1 : 0;
    if (CategoryOfType(item->id) == category) {
      item->known = known;
    } else {
      item->known |= known;
    }
  });
}

void UpdateCarriedSpellbookKnowledge() {
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    Item* item = node->item;
    // Looks at the backpack alone, and sets the mark without ever clearing it.
    if (item->id == kSpellbook && IsSpellbookIdentified(item->special)) item->known = 1;
  }
}

void UncurseCarriedItems() {
  ForEachCarriedItem([](Item* item, int) {
    if (item->status == kCursedStatus) item->status = kUncursedStatus;
  });
  MergeBackpackStacks();
}

void CurseCarriedItems() {
  ForEachCarriedItem([](Item* item, int) {
    // Gold is spared, so the backpack's gold keeps its status.
    if (item->id != kGoldPiece) item->status = kCursedStatus;
  });
  MergeBackpackStacks();
}

bool HasNothingToZap(bool skip_recharging) {
  // Wands in the hands count only with this option on. The loop below passes over both hands in
  // either case, so with the option off an item there is ignored.
  if (ConfigIsTrue("Zap_Wands_In_Hand")) {
    for (int hand : {kRightHandPart, kLeftHandPart}) {
      if (IsUsableNow(GetItemAtBodyPart(hand), skip_recharging)) return false;
    }
  }
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (part == kRightHandPart || part == kLeftHandPart) continue;
    if (IsUsableNow(GetItemAtBodyPart(part), skip_recharging)) return false;
  }
  return !BackpackHas([skip_recharging](const Item* item) { return IsUsableNow(item, skip_recharging); });
}

// ---- Backpack questions ---------------------------------------------------------------

bool BackpackHasCategory(int category) {
  return BackpackHas([category](const Item* item) { return CategoryOfType(item->id) == category; });
}

bool BackpackHasNoPotions() { return !BackpackHasCategory(kCategoryPotions); }
bool BackpackHasNoFood() { return !BackpackHasCategory(kCategoryFood); }

bool BackpackHasNoWoodForBridges() {
  return !BackpackHas([](const Item* item) { return item->id == kLog || item->id == kWoodenStick; });
}

bool BackpackHasNoCorpse() {
  return !BackpackHas([](const Item* item) { return item->id == kCorpse; });
}

bool BackpackHasNoTextualItem() {
  return !BackpackHas([](const Item* item) { return ItemMatchesFilter(item, kFilterTextual, ""); });
}

bool BackpackHasNoDamagedItem() {
  return !BackpackHas([](const Item* item) { return item->broken != 0 || item->rusty != 0; });
}

bool BackpackHasNoWeapon() {
  return !BackpackHas([](const Item* item) { return GetItemFilterCategory(item) == kFilterMeleeWeapons; });
}

bool BackpackHoldsDogFood() { return ListHoldsDogFood(GetBackpack()); }

Item* GetBackpackGold() {
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    // Returns the first gold entry, or null without one; the item still belongs to the backpack.
    if (node->item->id == kGoldPiece) return node->item;
  }
  return nullptr;
}

int CountBackpackItemsMatchingFilter(int filter) {
  int count = 0;
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (ItemMatchesFilter(node->item, filter, "")) ++count;
  }
  return count;
}

// An empty backpack settles the answer before CheckActionPossible is called.
bool BackpackActionPossible() { return BackpackIsNotEmpty() && CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 0) != 0; }

// ---- Other operations -----------------------------------------------------------------

bool CarriesSkillKit(int skill) {
  bool found = false;
  ForEachCarriedItem([&found, skill](const Item* item, int) {
    // `special` holds the skill that the kit serves.
    if (ItemHasProperty(item, kPropertySkillKit) == 0 || item->special != skill) return;
    const int category = CategoryOfType(item->id);
    const bool written = category == kCategoryScrolls || category == kCategoryBooks;
    // A scroll or book helps only a character who has some Literacy; kits of other categories need
    // none.
    if (!written || GetPCSkill(kSkillLiteracy) > 0) found = true;
  });
  return found;
}

void RemoveMapFragmentsFromBackpack() {
  // Runs from the last entry to the first, because a deletion moves up the entries behind it and a
  // forward loop would skip one.
  for (int n = BackpackEntryCount() - 1; n >= 0; --n) {
    Item* item = GetBackpackItem(n);
    if (item->id == kAntediluvianDwarvenMapFragment) DeleteItemFromBackpack(item);
  }
}

void ReportExpensiveTheft(const Item* item) {
  if (ItemShopPrice(item) > kExpensiveTheftPrice) AchievementCheckpoint();
}

void InitializeBackpackChoosing() { InitializeNiceItemChoosing(GetBackpack()); }

void ShowBackpackScreen(const std::string& title) {
  // Prepares the choosing for the same list just before it is shown.
  InitializeBackpackChoosing();
  ShowItemListScreen(GetBackpack(), title);
}

}  // namespace varn
