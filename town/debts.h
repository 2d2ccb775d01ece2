// Paying the shopkeeper: for one unpaid item, for everything owed at once,
// or towards the stored debt to the merchants' guild; and the guild's claim
// as any open shopkeeper or the guild master speaks of it.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// The wealth command's [s]: pay for one unpaid item carried (or towards the
// stored debt when none is carried).
void PayForItem();
// The wealth command's [a]: pay every unpaid item carried and the stored
// debt at once. A claim the guild owes the PC is left for its refund.
void PayAllDebts();
// Pay the stored debt to `keeper` by an amount the player types.
void PayShopDebt(Monster* keeper);
// `speaker` talks about the guild's claim: it refunds what the guild owes
// the PC, or asks the PC to pay what the PC owes.
void TalkAboutGuildDebt(Monster* speaker);
// What the PC can pay now: the unpaid wares carried and the stored debt. A
// claim the guild owes the PC is not counted: the guild refunds it when a
// shopkeeper hears of it.
int64_t PayableDebt();
// The gold pieces in the backpack, and a payment out of them (never more
// than they are).
int64_t PCGoldCarried();
void TakeGoldFromBackpack(int64_t amount);
// 1 once the guild has refunded money to the PC (the life summary and the
// final score read it).
int GuildDebtSettled();

}  // namespace varn
