/*
 * Settles what the PC owes in shops, from two separate sums: the price of unpaid wares carried and
 * Game.ShopDebt, which is negative when the guild owes the PC. The two pay commands check the PC,
 * the gold, the debt and then the keeper, and give the turn back on refusal. With no unpaid wares
 * carried, both hand over to PayShopDebt, which asks for an amount. Gold leaves the backpack
 * through TakeGoldFromBackpack, and payments for wares to a real shopkeeper also raise the level's
 * shop_account.
 */
#include "town/debts.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/info_tabs.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "records/hints.h"
#include "state/game_state.h"
#include "town/gambling.h"
#include "town/shop_prices.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kPayAllQuickHint = 24;

// Amounts below two, zero included, get no "s".
const char* PluralFromTwo(int64_t count) { return count >= 2 ? "s" : ""; }

// FindPayee accepts any humanoid keeper, so callers use this kind test to decide whether a payment
// really clears a debt.
bool IsRealShopkeeper(const Monster* keeper) { return keeper->type == kShopkeeper; }
bool IsHumanoid(const Monster* keeper) { return MonsterHasFlag(keeper, kMonsterFlagHumanoid) != 0; }

bool InCasinoGiftShop() { return CurrentLevelKind() == kLevelKindFlashyLights; }

// The keeper who is to take the money; null (with the message) when there
// is nobody to pay.
Monster* FindPayee() {
  int x = -1;
  int y = -1;
  Monster* keeper = FindShopkeeper(&x, &y);
  if (keeper == nullptr) {
    PrintMessage("There's nobody to give money to.");
    return nullptr;
  }
  // Both payment commands stop here for a keeper that is not humanoid, before any gold moves.
  if (!IsHumanoid(keeper)) {
    const std::string name = GetMonsterSubjectName(keeper);
    PrintMessage("%s does not seem to be interested in your money.", name.c_str());
    return nullptr;
  }
  return keeper;
}

// A keeper who cannot take the money now says why; whether he can.
bool KeeperCanTakeMoney(const Monster* keeper) {
  const std::string name = GetMonsterSubjectName(keeper);
  if (IsMonsterParalyzed(keeper)) {
    PrintMessage("%s does not seem to be able to move!", name.c_str());
    return false;
  }
  if ((keeper->status_bits & kMonsterStatusSleep) != 0) {
    PrintMessage("%s seems to have fallen asleep!", name.c_str());
    return false;
  }
  // A confused keeper fails eight times in nine and a stunned one three times in four. Confusion
  // is tested first, so a keeper with both states gets only the one-in-nine chance. The roll is
  // made afresh on each attempt.
  const bool dazed = IsMonsterConfused(keeper) ? Random(9) != 0 : IsMonsterStunned(keeper) && Random(4) != 0;
  if (dazed) {
    PrintMessage("%s seems to be too confused to focus on your money!", name.c_str());
    return false;
  }
  return true;
}

Item* ChooseUnpaidItem() {
  Item* item = GetPreselectedItem();
  // The preselection is cleared as soon as it is read, so it serves one payment and cannot answer
  // a later item prompt.
  ClearPreselectedItem();
  if (item != nullptr) return item;
  InfoTabReaction choice;
  SelectFromBackpack(&choice, "Select an item to pay for", kFilterUnpaid);
  RedrawGameScreen();
  // A negative letter means nothing was chosen; the null then makes PayForItem give the turn back.
  return choice.letter >= 0 ? GetBackpackItem(choice.letter) : nullptr;
}

}  // namespace

void PayForItem() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 0) == 0) {
    TakeNoTime();
    return;
  }
  if (GetBackpackGold() == nullptr) {
    ShowInfoBox("Pay", "%s", "You at least need some gold pieces to pay for anything at all.");
    TakeNoTime();
    return;
  }
  if (PayableDebt() <= 0) {
    ShowInfoBox("Pay", "%s", "You don't have any debts I know of.");
    TakeNoTime();
    return;
  }
  Monster* keeper = FindPayee();
  if (keeper == nullptr || !KeeperCanTakeMoney(keeper)) {
    TakeNoTime();
    return;
  }
  // Something is owed but no wares are carried, so the whole amount is stored debt and the keeper
  // asks how much of it to pay.
  if (UnpaidCarriedItemsPrice() == 0) {
    PayShopDebt(keeper);
    return;
  }
  Item* item = ChooseUnpaidItem();
  if (item == nullptr) {
    TakeNoTime();
    return;
  }
  const int64_t price = ItemShopPrice(item);
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  const std::string name = ItemName(item);
  PrintMessage("The %s costs %lld gold piece%s.", name.c_str(), static_cast<long long>(price),
               PluralFromTwo(price));
  if (PCGoldCarried() < price) {
    PrintYouMessage("don't have that much money.");
    TakeNoTime();
    return;
  }
  if (!AskDoYouWant("pay", 0)) {
    TakeNoTime();
    return;
  }
  // The gold goes before the keeper's kind is looked at, so a false shopkeeper keeps it: the item
  // stays marked unpaid and is still owed for.
  TakeGoldFromBackpack(price);
  if (IsRealShopkeeper(keeper)) {
    item->unpaid = 0;
    if (InCasinoGiftShop()) {
      Game.Vitals.GiftShopSpending += price;
      CasinoGuardUpdate();
    }
    CurrentLevelInfo().shop_account += price;
    const std::string paid = ItemName(item);
    PrintYouMessage("pay for the %s.", paid.c_str());
    // Merging comes after the last use of item, because a paid item may now be folded into another
    // stack.
    MergeBackpackStacks();
  } else {
    PrintMessage("Somehow you feel that something is wrong.");
    keeper->gold += price;
  }
  if (PayableDebt() > 0) OfferQuickHint(kPayAllQuickHint, "pay all debts at once");
}

void PayAllDebts() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    TakeNoTime();
    return;
  }
  if (GetBackpackGold() == nullptr) {
    PrintYouMessage("at least need some gold pieces to pay for anything at all.");
    TakeNoTime();
    return;
  }
  const int64_t owed = PayableDebt();
  if (owed <= 0) {
    PrintYouMessage("don't have any debts I know of.");
    TakeNoTime();
    return;
  }
  Monster* keeper = FindPayee();
  if (keeper == nullptr) {
    TakeNoTime();
    return;
  }
  // Unlike PayForItem, this refuses a false shopkeeper before taking gold. The answer depends on
  // whether the PC sees the keeper, and if not, whether the PC can hear.
  if (!IsRealShopkeeper(keeper)) {
    if (CanPCSeeMonster(keeper)) {
      const std::string name = GetMonsterSubjectName(keeper);
      PrintMessage("%s gives you an amazed stare.", name.c_str());
    } else if (IsPCDeaf()) {
      PrintMessage("It seems that nobody wants your money.");
    } else {
      const std::string noun = GetMonsterSoundNoun(keeper);
      PrintYouMessage("hear a surprised %s.", noun.c_str());
    }
    TakeNoTime();
    return;
  }
  // The full sum is needed here. With 100 gold and 150 owed nothing is paid, while PayShopDebt
  // would accept part of a stored debt.
  if (PCGoldCarried() < owed) {
    PrintYouMessage("do not have enough money to pay the %lld gold piece%s you owe.",
                    static_cast<long long>(owed), Plural(owed));
    TakeNoTime();
    return;
  }
  const int64_t wares = UnpaidCarriedItemsPrice();
  if (wares == 0) {
    PayShopDebt(keeper);
    return;
  }
  // With wares of 120 and a stored debt of 30, 150 gold is taken, 120 goes to the shop's account
  // and the debt becomes 0. The minimum with zero leaves a negative balance, the guild's own debt
  // to the PC, untouched.
  TakeGoldFromBackpack(owed);
  CurrentLevelInfo().shop_account += wares;
  Game.ShopDebt = std::min<int64_t>(0, Game.ShopDebt);
  if (InCasinoGiftShop()) Game.Vitals.GiftShopSpending += owed;
  ClearUnpaidMarks();
}

void PayShopDebt(Monster* keeper) {
  if (!IsRealShopkeeper(keeper)) {
    const std::string name = GetMonsterSubjectName(keeper);
    if (!IsHumanoid(keeper)) {
      PrintMessage("%s does not seem to be a shopkeeper.", name.c_str());
    } else if (CanPCSeeMonster(keeper)) {
      PrintMessage("%s seems to be confused.", name.c_str());
    }
    TakeNoTime();
    return;
  }
  const int64_t debt = Game.ShopDebt;
  // Only money the PC owes is asked for; what the guild owes is refunded
  // when a shopkeeper is spoken to.
  if (debt <= 0) {
    TakeNoTime();
    return;
  }
  MonsterSaysQuoted(keeper, "You owe the merchants guild %lld gold piece%s.", static_cast<long long>(debt),
                    Plural(debt));
  const int64_t gold = PCGoldCarried();
  if (gold <= 0) {
    MonsterSaysQuoted(keeper, "Find a way to pay -- quick!");
    TakeNoTime();
    return;
  }
  const int64_t amount = AskNumber(debt, debt, "Debts", "How much do you want to pay? [ENTER = %lld]",
                                   static_cast<long long>(debt));
  // Amounts below one or above the gold carried are refused whole, not cut down to fit.
  if (amount > gold || amount < 1) {
    MonsterSaysQuoted(keeper, "Very funny.");
    TakeNoTime();
    return;
  }
  MonsterSaysQuoted(keeper, "%s", amount == debt ? "Wonderful." : "Fine.");
  TakeGoldFromBackpack(amount);
  Game.ShopDebt -= amount;
}

void TalkAboutGuildDebt(Monster* speaker) {
  const int64_t debt = Game.ShopDebt;
  if (debt < 0) {
    MonsterSaysQuoted(speaker, "%s",
                      "The guild seems to owe ye money, as I heard.\n\nWell, while this is highly "
                      "unusual, it is not unheard of.\n\nI'll refund the money we owe ye.\n\nHere ye are.");
    std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
    // The balance is negative here, so its negation is the refund: -50 gives 50 pieces.
    gold->pieces = -debt;
    const std::string name = GetMonsterSubjectName(speaker);
    const std::string article = ItemArticle(gold.get());
    const std::string what = (article.empty() ? "" : article + " ") + ItemName(gold.get());
    PrintMessage("%s hands you %s.", name.c_str(), what.c_str());
    // Ownership of the gold passes to the backpack, so its name and article are built before this
    // call.
    AddItemToBackpack(std::move(gold));
    Game.ShopDebt = 0;
    Game.GuildOwedPCMoney = 1;
    return;
  }
  if (debt == 0) return;
  MonsterSaysQuoted(speaker, "Ye owe %lld gold piece%s to the merchants' guild.", static_cast<long long>(debt),
                    Plural(debt));
  if (AskDoYouWant("pay them", 1)) {
    const int64_t gold = PCGoldCarried();
    if (gold <= 0) {
      MonsterSaysQuoted(speaker, "Get money to pay for yer debts.");
      return;
    }
    // Pays as much as the purse allows: 30 gold against a debt of 100 leaves 70 owed and an empty
    // purse.
    const int64_t amount = std::min(gold, debt);
    TakeGoldFromBackpack(amount);
    Game.ShopDebt -= amount;
    if (amount < debt) {
      PrintYouMessage("pay %lld gold piece%s of the %lld gold piece%s you owe.", static_cast<long long>(amount),
                      Plural(amount), static_cast<long long>(debt), Plural(debt));
    } else {
      PrintYouMessage("pay your debts.");
    }
    return;
  }
  // In the merchant vault a refusal passes without a threat; elsewhere the wording depends on
  // whether the PC stands in a shop.
  if (CurrentLevelKind() == kLevelKindMerchantVault) return;
  MonsterSaysQuoted(speaker, "%s",
                    IsShopRoomAt(Game.Vitals.x, Game.Vitals.y)
                        ? "Ye won't leave before paying yer debts!"
                        : "Ye won't be allowed to enter before ye pay yer debts!");
}

// A negative balance counts as zero, so it cannot offset wares: wares of 50 with a balance of -80
// still make 50 payable.
int64_t PayableDebt() { return UnpaidCarriedItemsPrice() + std::max<int64_t>(0, Game.ShopDebt); }

// Having no gold item in the backpack counts as zero pieces.
int64_t PCGoldCarried() {
  const Item* gold = GetBackpackGold();
  return gold != nullptr ? gold->pieces : 0;
}

void TakeGoldFromBackpack(int64_t amount) {
  const Item* gold = GetBackpackGold();
  if (gold == nullptr || amount <= 0) return;
  // The copy only tells the backpack which item and how many pieces to remove. It is capped at the
  // pieces carried, stays owned here and is freed on return, so the real stack is never edited
  // directly.
  std::unique_ptr<Item> copy = CopyItem(gold);
  copy->pieces = std::min(amount, gold->pieces);
  RemoveItemFromBackpack(copy.get());
}

int GuildDebtSettled() { return Game.GuildOwedPCMoney; }

}  // namespace varn
