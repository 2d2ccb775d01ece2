/*
 * Guards the shop's wares: decides whether a keeper is attending, whether an invisible thief is
 * missed, and what follows a theft or damage. IsShopAttended is the gate for nearly everything
 * here, and once CloseShop has run it stays false until the shop is reopened. RaiseShopAlarm
 * therefore fetches the keeper first, closes the shop, and then turns the keeper and the guards on
 * the PC. Damage to unpaid wares raises no alarm but adds to Game.ShopDebt at the prices from
 * ItemShopPrice.
 */
#include "town/shop_prices.h"
#include "town/shop_watch.h"

#include <algorithm>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/background.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_speech.h"
#include "monsters/special_effects.h"
#include "state/game_state.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Suspicion has no flag of its own: a keeper who grows suspicious gains the sees-invisible flag,
// and one who already has it is never fooled by IsTheftUnnoticed.
constexpr uint32_t kKeeperSuspicious = kMonsterSeesInvisible;

bool IsKeeperSetOnPC(const Monster* keeper) {
  return (keeper->minor_action == kMonsterActionAttackTarget && keeper->minor_target == kTargetPC) ||
         (keeper->major_action == kMonsterActionAttack && keeper->major_target == kTargetPC);
}

Monster* AttendingKeeper() {
  int x = -1;
  int y = -1;
  return IsShopAttended() ? FindShopkeeper(&x, &y) : nullptr;
}

// Callers have already found the shop attended, which implies a keeper, so a missing one here
// means broken state and ends the game.
Monster* KeeperOrFatal() {
  int x = -1;
  int y = -1;
  Monster* keeper = FindShopkeeper(&x, &y);
  if (keeper == nullptr) FatalError("The shopkeeper suddenly disappeared!");
  return keeper;
}

bool IsVillageShopKind(int kind) {
  return kind == kLevelKindVezavoz || kind == kLevelKindOutlawVillage ||
         kind == kLevelKindMountainVillage || kind == kLevelKindBorderlandSettlement;
}

int GuardKindForLevel(int kind) {
  if (kind == kLevelKindDwarvenCity) return kMuscularDwarf;
  return kind == kLevelKindFlashyLights ? kCasinoGuard : kThug;
}

const char* GuardGroupDice(int kind) {
  if (kind == kLevelKindFlashyLights) return "3d6+12";
  return kind == kLevelKindOutlawVillage ? "5d5+20" : "2d4+6";
}

// The list begins with a head node that holds no monster, so the walk starts at its successor. A
// negative attitude leaves each monster's attitude as it is and gives only the attack order.
void OrderEveryOneOfKindToAttack(int type, int attitude) {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    if (monster->type != type) continue;
    if (attitude >= 0) monster->attitude = attitude;
    OrderMonsterToAttack(monster, kTargetPC);
  }
}

// The fate of a thief: the lawful always, the neutral mostly.
void CurseThief() {
  const int group = GetPCAlignmentGroup();
  // A neutral PC escapes one time in three, and a PC in neither group is never cursed.
  if (group != kLawfulGroup && (group != kNeutralGroup || Random(3) == 0)) return;
  // A second theft by a PC who is already cursed brings doom instead of another curse.
  AddPCIntrinsics(PCHasIntrinsic(kCursed) ? kDoomed : kCursed);
}

void AnnounceAlarm(const Monster* keeper, int x, int y, int kind) {
  if (IsPCDeaf()) {
    PrintYouMessage("sense some deep vibrations.");
  } else if (PCCanSeeSquare(x, y) && Game.ShopkeeperJustSpoke == 0) {
    PrintQuotingMessage("%s yells: \"Stop, ye %s!\".", GetMonsterSubjectName(keeper).c_str(),
                        kind == kLevelKindOutlawVillage ? "damned robber" : "thief");
  } else {
    PrintMessage("An alarm gong is rung!");
  }
}

void SummonShopGuards(int keeper_x, int keeper_y, int kind) {
  const int guard = GuardKindForLevel(kind);
  const char* dice = GuardGroupDice(kind);
  // The bonus is shared state that applies to the summoning calls below, so it must go back to 0
  // before this function returns.
  SetSummonedMonsterLevelBonus(std::max(3, GetDungeonLevel()));
  if (IsVillageShopKind(kind)) {
    // Village shops get two groups around the keeper. The fifth argument is 1 for the second group
    // only if the first produced nobody.
    const int made = SummonMonsterGroup(keeper_x, keeper_y, RollDice(dice), guard, 1, 0);
    SummonMonsterGroup(keeper_x, keeper_y, RollDice(dice), guard, made == 0 ? 1 : 0, 0);
  } else {
    bool announced = false;
    // Elsewhere a group arrives at each staircase the level has. A feature that is not found
    // leaves x at -1 and is skipped.
    for (int feature : {kFeatureStairsDown, kFeatureStairsDownSecond, kFeatureStairsUp, kFeatureStairsUpSecond}) {
      int x = -1;
      int y = -1;
      FindFeature(feature, &x, &y);
      if (x < 0) continue;
      const int made = SummonMonsterGroup(x, y, RollDice(dice), guard, announced ? 0 : 1, 0);
      if (made > 0) announced = true;
    }
  }
  SetSummonedMonsterLevelBonus(0);
  // This reaches every monster of the guard's kind on the level, including those that were there
  // before the alarm.
  OrderEveryOneOfKindToAttack(guard, kAttitudeAggravated);
}

}  // namespace

bool IsShopAttended() {
  const LevelInfo& info = CurrentLevelInfo();
  if ((info.Flags & kLevelFlagShop) == 0 || info.shop_closed != 0) return false;
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  return keeper != nullptr && keeper->attitude == kAttitudePeaceful && IsOnMap(x, y) &&
         IsShopRoomAt(x, y) && !IsKeeperSetOnPC(keeper);
}

bool IsTheftUnnoticed() {
  Monster* keeper = AttendingKeeper();
  if (keeper == nullptr) return false;
  const int stealth = GetPCSkill(kSkillStealth);
  // One theft in twelve puts the PC's stealth to the test, and failing it makes the keeper
  // suspicious from then on.
  if (Random(12) == 0 && PCSkillCheck(kSkillStealth, stealth + 60) == 0) {
    SetMonsterFlags(keeper, kKeeperSuspicious);
    if (PCCanSeeSquare(keeper->x, keeper->y)) {
      PrintMessage("%s stares at your position with great intensity.",
                   GetMonsterSubjectName(keeper).c_str());
    } else if (IsShopRoomAt(Game.Vitals.x, Game.Vitals.y) || Random(12) == 0) {
      PrintYouMessage("feel observed by some mighty entity.");
    }
  }
  if (IsMonsterFlagSet(keeper, kKeeperSuspicious)) return false;
  // Stealth sets the deepest level at which theft passes: a skill of 60 gives 60 / 5 + 6 = 18, so
  // it works down to dungeon level 18.
  return stealth / 5 + 6 >= GetDungeonLevel();
}

void RaiseShopAlarm() {
  const int kind = CurrentLevelKind();
  // The keeper must be fetched before CloseShop, since AttendingKeeper returns null once the shop
  // is closed. For the same reason a second alarm does nothing.
  Monster* keeper = AttendingKeeper();
  if (keeper == nullptr || keeper->hit_points <= 0) return;
  if (IsPCInvisible() && IsTheftUnnoticed() && keeper->attitude == kAttitudePeaceful) return;
  const int keeper_x = keeper->x;
  const int keeper_y = keeper->y;

  CloseShop();
  // Aggravated, not friendly: the keeper stays hostile once the attack
  // order has run its course.
  keeper->attitude = kAttitudeAggravated;
  OrderMonsterToAttack(keeper, kTargetPC);
  SetMonsterExtraFlags(keeper, kMonsterExtraStandingOrder);
  CurseThief();
  if (kind == kLevelKindFlashyLights) {
    OrderEveryOneOfKindToAttack(kCasinoGuard, -1);
    OrderEveryOneOfKindToAttack(kBigCasinoGuard, -1);
  }
  AnnounceAlarm(keeper, keeper_x, keeper_y, kind);
  SummonShopGuards(keeper_x, keeper_y, kind);
  if (kind == kLevelKindFlashyLights) {
    ChangePCAlignment(-100);
  } else if (kind != kLevelKindOutlawVillage) {
    ChangePCAlignment(-250);
  }
}

// The caller must take old_price with ItemShopPrice before changing the item; the new price is
// read here from the changed item.
void CheckWareValueChange(const Item* item, int64_t old_price) {
  if (item == nullptr || item->unpaid == 0 || !IsShopAttended()) return;
  ReactToWareValueChange(old_price, ItemShopPrice(item));
}

void ReactToWareValueChange(int64_t old_price, int64_t new_price) {
  if (!IsShopAttended() || old_price == new_price) return;
  const Monster* keeper = KeeperOrFatal();
  if (new_price < old_price) {
    // Only a loss is charged: a ware that drops from 500 to 380 adds 120 to the debt, while a rise
    // leaves ShopDebt alone.
    Game.ShopDebt += old_price - new_price;
    MonsterOrVoiceSays(keeper, "growls", "A voice in your mind grumbles",
                       "Ye'll have to pay for the damage!");
    return;
  }
  const char* after = Random(2) != 0 ? "But don't expect me to grow soft on your debts!"
                                     : "Now you owe even more.";
  MonsterOrVoiceSays(keeper, "growls", "A voice in your mind grumbles",
                     "Thanks for enhancing the value of my wares. %s", after);
}

// Must run while the item still exists, because its price for the whole stack is read from it.
void ChargeDestroyedWare(const Item* item) {
  if (item == nullptr || item->unpaid == 0 || !IsShopAttended()) return;
  const Monster* keeper = KeeperOrFatal();
  MonsterOrVoiceSays(keeper, "shouts", "A voice in your mind shouts",
                     "Stop destroying my wares. This'll cost ya!");
  Game.ShopDebt += ItemShopPrice(item);
}

bool CanPayShopkeeper() {
  if (CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) == 0) return false;
  // Only what the PC owes is paid here; a claim on the guild is not.
  return GetPCBackpackGoldAmount() > 0 && GetPCShopDebt() > 0 && IsShopAttended();
}

}  // namespace varn
