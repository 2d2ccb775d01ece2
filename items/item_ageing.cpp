#include "items/item_ageing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/failure.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_flags.h"
#include "items/item_naming.h"
#include "items/item_record.h"
#include "session/game_state.h"

namespace varn {

namespace {

constexpr int64_t kTimePerTurn = 1000;

bool IsRechargeableItem(const Item* item) {
  return item != nullptr && TypeHasKindFlag(item->id, kKindFlagRechargeable) != 0;
}

int32_t TurnAfter(int64_t turns) {
  const int64_t turn = int64_t{Game.Vitals.turnCounter} + turns;
  return static_cast<int32_t>(std::min<int64_t>(turn, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void StartItemRecharge(Item* item, int body_part, int factor) {
  if (!IsRechargeableItem(item)) {
    FatalError("Trying to recharge an unrechargeable item: %s",
               item == nullptr ? "(none)" : ItemName(item).c_str());
  }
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
  item->active_until = Game.CurrentPointInTime + int64_t{turns} * kTimePerTurn;
}

bool IsReadyToActivate(const Item* item) { return IsActivatableItem(item) && !IsItemRecharging(item); }

}  // namespace varn
