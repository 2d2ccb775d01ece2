// Paying the shopkeeper: for one unpaid item, for everything owed at once,
// or towards the stored debt to the merchants' guild; and the guild's claim
// as any open shopkeeper or the guild master speaks of it.
#pragma once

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
// 1 once the guild has refunded money to the PC (the life summary and the
// final score read it).
int GuildDebtSettled();

}  // namespace varn
