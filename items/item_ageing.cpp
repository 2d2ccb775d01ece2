/*
 * Catches items up with the turn counter and keeps their recharge, activation and theft state. The
 * ageing loops call TakeAgeingStep until an item's time stamp reaches the current turn, and after
 * each step they let torches burn or food rot. The list code learns where its items lie from the
 * shared variable place, which the callers set before AgeItemList and clear afterwards. Recharging
 * is kept on two clocks, the finer game time and the turn counter, and both are moved together.
 * UpdateCarriedItemsEachTurn works on the backpack as it stands and ends with the check for unpaid
 * goods.
 */
#include "items/item_ageing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "items/weapon_experience.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// Game time runs in units of a thousandth of a turn; turn counts are multiplied by this before
// they are added to CurrentPointInTime.
constexpr int64_t kTimePerTurn = 1000;

// Food in a list passes its first roll once in 200 turns. Cooked food must pass a second roll of
// one in 5, which makes it one in 1,000.
constexpr int kRotDenominator = 200;
constexpr int kCookedRotDenominator = 5;
constexpr int kTorchFuelPerTurn = 1;
// A torch with 60 units of fuel lasts 60 turns elsewhere but only 2 in the wilderness.
constexpr int kWildernessTorchFuelPerTurn = 30;
constexpr int kWalkReasonTorchBurntOut = 13;
constexpr int64_t kMostAlignmentPerTheft = 50;
constexpr int kThiefTrialPerTheft = 30;

// Where the list being aged lies: the food's fate depends on it.
struct AgeingPlace {
  bool floor = false;
  bool visible = false;
  bool carried = false;
};

// Shared by the list ageing functions below instead of being passed down. With all three flags
// false, food still rots but no rotting message is printed. A flag left set would carry over into
// the next list.
AgeingPlace place;

// Corpses rot except for the one kind tested here; the monster kind of a corpse is held in
// special.
bool IsRottingFood(const Item* item) {
  switch (item->id) {
    case kPieceOfRawMeat:
    case kApple:
    case kPieceOfFishMeat:
      return true;
    case kCorpse:
      return item->special != kCuteDog;
    default:
      return false;
  }
}

// Stops being true once the experience reaches 0, so the item can then jump straight to the
// current turn.
bool HasFadingExperience(const Item* item) {
  return item->weapon_experience > 0 && item->id != kStoneOfTheAges;
}

bool IsBurningTorch(const Item* item) { return item->id == kTorch && item->lit != 0 && item->special > 0; }

// An item that no step of ageing can change any more (and that draws no
// random number doing so) may skip straight to the current turn.
bool CanStillChange(const Item* item, bool equipped) {
  // A torch counts only while equipped: a lit torch in the backpack or on the floor burns no fuel.
  // The answer is asked again each turn, because a step may use up the last thing that could
  // change.
  return HasFadingExperience(item) || IsRottingFood(item) || (equipped && IsBurningTorch(item));
}

// How fast experience fades: r grows with the experience, from the first
// of the four base values (at most 100) to the last (above 1,000), plus
// `per_thousand` for every full 1,000.
struct Fading {
  // One entry for each experience band: up to 100, up to 500, up to 1,000, and above.
  int base[4];
  int per_thousand;
};

// A weapon lying unused fades faster than one in use.
constexpr Fading kEquippedFading = {{2, 3, 4, 5}, 2};
constexpr Fading kListedFading = {{3, 6, 9, 12}, 3};

// Experience 2,500 falls in the last band with two full thousands: 5 + 2 * 2 = 9 when equipped, 12
// + 3 * 2 = 18 in a list. The bands include their upper ends, so 500 still uses the second value
// and 501 the third. The result is capped before it is narrowed to int.
int FadingRange(int64_t experience, const Fading& fading) {
  const int step = experience <= 100 ? 0 : experience <= 500 ? 1 : experience <= 1000 ? 2 : 3;
  const int64_t r = fading.base[step] + fading.per_thousand * (experience / 1000);
  return static_cast<int>(std::min<int64_t>(r, std::numeric_limits<int>::max()));
}

// Moves the item's age one turn on and lets its experience fade; false once
// it has caught up. An item that can no longer change catches up at once.
bool TakeAgeingStep(Item* item, bool equipped, const Fading& fading, int silent) {
  // A true result stands for exactly one turn, and the caller must apply that turn's burning or
  // rotting before calling again. A stamp already at or past the current turn is left alone.
  const int32_t now = Game.Vitals.turnCounter;
  if (item->time_stamp >= now) return false;
  if (!CanStillChange(item, equipped)) {
    item->time_stamp = now;
    return false;
  }
  ++item->time_stamp;
  if (HasFadingExperience(item)) {
    const int range = FadingRange(item->weapon_experience, fading);
    LoseWeaponExperience(item, silent, Random(range));
    // Kinds with this flag lose experience twice a turn. The second loss has its own draw but uses
    // the range worked out before the first.
    if (TypeHasKindFlag(item->id, kKindFlagFastFading) != 0) LoseWeaponExperience(item, silent, Random(range));
  }
  return true;
}

// Uncooked food returns before the second draw, so cooking also changes how many random numbers
// are used.
bool RollsToRot(const Item* item) {
  if (Random(kRotDenominator) != 0) return false;
  return item->cooked == 0 || Random(kCookedRotDenominator) == 0;
}

// Only food in the backpack can be noticed here. A perception of 20 compares a draw from
// Random(30) with 20, so even high perception can miss it. The lower bound of 1 keeps the range
// positive when perception is -10 or less.
bool PCNoticesRot() {
  if (!place.carried) return false;
  const int perception = GetPCAttribute(kPerception);
  return Random(std::max(1, perception + 10)) < perception;
}

// Some items have no article; the test avoids a leading space for them.
std::string NamedWithArticle(const Item* item) {
  const std::string article = ItemArticle(item);
  const std::string name = ItemName(item);
  return article.empty() ? name : article + " " + name;
}

// kNone covers both no change and a change the PC was told about. kUnnoticed means the status
// dropped without the PC noticing. On kGone the caller must delete the item.
enum class Rot { kNone, kUnnoticed, kGone };

// One turn's chance of a listed food going off.
Rot RotListedFood(Item* item) {
  if (!RollsToRot(item)) return Rot::kNone;
  const bool preserved = PCSkillCheck(kSkillFoodPreservation, item->cooked != 0 ? 80 : 120) != 0;
  // Preserving helps food that is looked after, not food left on the floor.
  if (preserved && !place.floor) return Rot::kNone;
  // Goods not yet paid for do not rot, even after the roll and the skill check went against them.
  if (item->unpaid != 0) return Rot::kNone;
  const bool noticed = PCNoticesRot();
  // The name is taken before any field changes, so the message names the food as it was before
  // this step.
  const std::string name = ItemName(item);
  if (noticed) item->known_to_rot = 1;
  // Rot takes one stage at a time: blessed food becomes uncursed, then cursed, and is gone at the
  // third failure.
  if (item->status >= kBlessedStatus) {
    if (noticed) PrintMessage("Your %s starts to rot!", name.c_str());
    item->status = kUncursedStatus;
  } else if (item->status == kUncursedStatus) {
    if (noticed) PrintMessage("Your %s slowly rots away!", name.c_str());
    item->status = kCursedStatus;
  } else {
    if (place.floor && place.visible) PrintYouMessage("notice %s rotting away.", NamedWithArticle(item).c_str());
    if (noticed) PrintMessage("Your %s rots away!", name.c_str());
    return Rot::kGone;
  }
  return noticed ? Rot::kNone : Rot::kUnnoticed;
}

// One turn's chance of a worn or wielded food going off; true when it is gone.
bool RotEquippedFood(Item* item) {
  // Equipped food goes through the same three stages, but the PC always notices. Being cooked
  // brings no second roll here; it only changes the number given to the skill check.
  if (Random(kRotDenominator) != 0) return false;
  if (PCSkillCheck(kSkillFoodPreservation, item->cooked != 0 ? 65 : 105) != 0) return false;
  item->known_to_rot = 1;
  const std::string name = ItemName(item);
  if (item->status >= kBlessedStatus) {
    PrintMessage("Your %s starts to rot!", name.c_str());
    item->status = kUncursedStatus;
    return false;
  }
  if (item->status == kUncursedStatus) {
    PrintMessage("Your %s slowly rots away!", name.c_str());
    item->status = kCursedStatus;
    return false;
  }
  PrintMessage("Your %s rots away!", name.c_str());
  return true;
}

// One turn of a torch burning in the equipment; true when it burnt out.
bool BurnTorch(Item* item) {
  const int fuel = CurrentLevelKind() == kLevelKindWilderness ? kWildernessTorchFuelPerTurn : kTorchFuelPerTurn;
  // The fuel stops at 0 when the last step asks for more than is left, as with 20 units in the
  // wilderness.
  item->special = std::max(0, item->special - fuel);
  if (item->special > 0) return false;
  PrintMessage("Suddenly your %s burns out.", ItemName(item).c_str());
  return true;
}

// Ages the equipped item by turns; false when it is gone from the slot.
bool AgeEquippedItem(int body_part) {
  // The slot must hold an item, since the first step reads it without a test; AgeEquippedItems
  // checks this. After a deletion the function returns at once, because the pointer must not be
  // used again.
  Item* item = GetItemAtBodyPart(body_part);
  while (TakeAgeingStep(item, true, kEquippedFading, 0)) {
    if (IsBurningTorch(item) && BurnTorch(item)) {
      DeleteItemAtBodyPart(body_part);
      InterruptWalking(kWalkReasonTorchBurntOut);
      UpdateView();
      return false;
    }
    if (IsRottingFood(item) && RotEquippedFood(item)) {
      DeleteItemAtBodyPart(body_part);
      return false;
    }
  }
  return true;
}

// On overflow the result is the largest magnitude with the sign of the true product, so a huge
// price cannot wrap round to a negative one.
int64_t SaturatingProduct(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? -std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::max();
}

// What carrying the stack out of the shop costs in alignment, at most 50.
int64_t TheftAlignmentCost(const Item* item) {
  // A stack of 3 pieces worth 5 each costs 15; at 20 each the product is 60 and the cost stops at
  // 50.
  return std::min(kMostAlignmentPerTheft, SaturatingProduct(ItemValue(item), item->pieces));
}

// Subtracting a positive number can only overflow downwards and a negative one only upwards, so
// the sign of b picks the limit.
int64_t SaturatingSubtract(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int32_t ClampToTurn(int64_t turn) {
  return static_cast<int32_t>(std::clamp<int64_t>(turn, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool IsRechargeableItem(const Item* item) {
  return item != nullptr && TypeHasKindFlag(item->id, kKindFlagRechargeable) != 0;
}

// The sum is formed in 64 bits and then clamped, so a long recharge late in a game cannot overflow
// the 32-bit turn.
int32_t TurnAfter(int64_t turns) { return ClampToTurn(int64_t{Game.Vitals.turnCounter} + turns); }

}  // namespace

void StartItemRecharge(Item* item, int body_part, int factor) {
  if (!IsRechargeableItem(item)) {
    FatalError("Trying to recharge an unrechargeable item: %s",
               item == nullptr ? "(none)" : ItemName(item).c_str());
  }
  // Widened first so that the product cannot overflow an int. A kind that needs 100 turns with
  // factor 1 takes 100 turns in a hand and 200 elsewhere; the latter puts the end 200,000 time
  // units and 200 turns ahead.
  int64_t turns = int64_t{factor} * ItemRechargeTime(item);
  // Held in a hand the item draws its power faster.
  if (body_part != kRightHandPart && body_part != kLeftHandPart) turns *= 2;
  const int64_t now = Game.CurrentPointInTime;
  item->recharge_end_time = now + turns * kTimePerTurn;
  item->recharge_start_time = now;
  item->recharge_end_turn = TurnAfter(turns);
  item->recharge_start_turn = Game.Vitals.turnCounter;
}

void ActivateItem(Item* item, int blessed_turns, int uncursed_turns, int cursed_turns) {
  if (!IsRechargeableItem(item)) {
    FatalError("Trying to activate an unrechargeable item (%d, %s).", item == nullptr ? -1 : item->id,
               item == nullptr ? "(none)" : ItemName(item).c_str());
  }
  const int turns = SelectByItemStatus(item, blessed_turns, uncursed_turns, cursed_turns);
  // Activation is kept on the game time clock alone; there is no matching turn field as there is
  // for recharging.
  item->active_until = Game.CurrentPointInTime + int64_t{turns} * kTimePerTurn;
}

bool IsReadyToActivate(const Item* item) { return IsActivatableItem(item) && !IsItemRecharging(item); }

void AdvanceItemRecharge(Item* item, int turns) {
  if (!IsRechargeableItem(item)) return;
  // An end that is not after its start on either clock means no recharge was begun, as with the -1
  // values of a loaded item. Moving those back would make up a recharge state.
  if (item->recharge_end_time <= item->recharge_start_time && item->recharge_end_turn <= item->recharge_start_turn) {
    return;
  }
  // Only the ends move. With an end turn of 700, advancing by 50 gives 650 and takes 50,000 off
  // the end time.
  item->recharge_end_turn = ClampToTurn(int64_t{item->recharge_end_turn} - turns);
  item->recharge_end_time = SaturatingSubtract(item->recharge_end_time, int64_t{turns} * kTimePerTurn);
}

int AgeItemList(ItemListNode* head, int silent) {
  if (head == nullptr) return 0;
  bool unnoticed = false;
  bool gone = false;
  // The head is a sentinel without an item of its own; the entries begin at its next pointer.
  ItemListNode* node = head->next;
  while (node != nullptr) {
    // Taken first: the entry may rot away below.
    ItemListNode* next = node->next;
    Item* item = node->item;
    // Items that are not food stay in the loop as well, since each step may fade their experience.
    // Once an entry is deleted the loop must stop, because item then points at something that is
    // gone.
    while (TakeAgeingStep(item, false, kListedFading, silent)) {
      if (!IsRottingFood(item)) continue;
      const Rot rot = RotListedFood(item);
      if (rot == Rot::kUnnoticed) unnoticed = true;
      if (rot == Rot::kGone) {
        DeleteItemFromList(head, item);
        gone = true;
        break;
      }
    }
    node = next;
  }
  // A loss outranks an unnoticed change, so a caller that sees 2 cannot tell whether other food
  // changed too.
  return gone ? 2 : unnoticed ? 1 : 0;
}

void AgeItemsNearPC() {
  place.floor = true;
  // The square searched reaches one step beyond sight and is cut off at the edges of the map.
  const int reach = GetPCSightRange() + 1;
  const int x0 = std::max(0, Game.Vitals.x - reach);
  const int x1 = std::min(MapWidth - 1, Game.Vitals.x + reach);
  const int y0 = std::max(0, Game.Vitals.y - reach);
  const int y1 = std::min(MapRows() - 1, Game.Vitals.y + reach);
  bool changed = false;
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (!HasItemsAt(x, y)) continue;
      place.visible = PCCanSeeSquare(x, y);
      // Kept in a local because place.visible is cleared right after the ageing, while the redraw
      // below still needs the answer.
      const bool visible = place.visible;
      if (AgeItemList(GetItemListAt(x, y), 1) != 0) changed = true;
      place.visible = false;
      // Remembered before the list is deleted; afterwards the list can be neither read nor
      // restacked.
      const bool emptied = GetItemListAt(x, y)->next == nullptr;
      if (emptied) DeleteItemListAt(x, y);
      if (!changed) continue;
      // Changed food may stack differently now.
      if (!emptied) RestackItemsAt(x, y);
      if (visible) {
        MakeSquareKnown(x, y, 1);
        DrawSquare(x, y);
      }
    }
  }
  place.floor = false;
}

void AgeEquippedItems() {
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (GetItemAtBodyPart(part) != nullptr) AgeEquippedItem(part);
  }
}

void AgeCarriedItems() {
  // Equipped items are aged while place.carried is still false; their messages do not depend on
  // it. The flag is raised for the backpack alone.
  AgeEquippedItems();
  place.carried = true;
  const int result = AgeItemList(GetBackpack(), 0);
  place.carried = false;
  // Result 1 means some food changed without the PC noticing, so only a general hint is printed.
  // The stacks are merged first in both cases, since changed food may now match other entries.
  if (result == 1) {
    MergeBackpackStacks();
    PrintMessage("Your equipment seems to become smelly.");
  } else if (result == 2) {
    MergeBackpackStacks();
    PrintMessage("Your equipment suddenly seems to weigh less.");
  }
}

void UpdateCarriedItemsEachTurn() {
  // Deep down strange items multiply faster; from level 67 on every turn.
  const int chance = std::max(1, 1000 - 15 * GetDungeonLevel());
  // The counts are gathered first and acted on after the walk, so new entries cannot be visited
  // and multiply in the same turn. A stack counts as one entry however many pieces it has.
  int multiplied = 0;
  int corrupting = 0;
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    if (node->item->id == kSi && Random(chance) == 0) ++multiplied;
    if (ItemHasProperty(node->item, kPropertyCorrupting) != 0) ++corrupting;
  }
  if (CurrentLevelKind() != kLevelKindWilderness && multiplied > 0) {
    for (int k = 0; k < multiplied; ++k) AddItemToBackpack(CreateItem(kSi));
    MergeBackpackStacks();
  }
  // With 3 corrupting entries the argument is 4, so the points can also come out as 0.
  if (corrupting > 0) AddCorruptionPoints(Random(corrupting + 1));
  StealUnpaidItems();
}

int StealUnpaidItems() {
  // Inside an attended shop the goods may still be paid for, so nothing is decided yet.
  if (IsShopRoomAt(Game.Vitals.x, Game.Vitals.y) && IsShopAttended()) return 0;
  if (BackpackIsEmpty()) return 0;
  bool stolen = false;
  int64_t alignment_change = 0;
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    Item* item = node->item;
    if (item->unpaid == 0) continue;
    // Cleared at once, so each stack is charged a single time and later calls no longer find it.
    item->unpaid = 0;
    stolen = true;
    alignment_change = SaturatingSubtract(alignment_change, TheftAlignmentCost(item));
    // The early return has ruled out standing in an attended shop, so here the shop is attended
    // and the PC is outside it. The trial count rises by 30 for each stack, not for each piece.
    if (IsShopAttended()) {
      Quests().ThiefTrialCount += kThiefTrialPerTheft;
      ReportExpensiveTheft(item);
      AchievementCheckpoint();
    }
  }
  if (!stolen) return 0;
  RaiseShopAlarm();
  MergeBackpackStacks();
  // The costs were subtracted from 0, so two stacks costing 50 and 15 change alignment by -65.
  // Worthless goods still raise the alarm but leave alignment alone.
  if (alignment_change != 0) ChangePCAlignment(alignment_change);
  return 1;
}

}  // namespace varn
