// The traders and hirelings outside the shops: the ratlings who sell
// snacks, keys and climbing sets, the malicious doctor's golem servant,
// monsters for hire, and the clerks of the merchants' guild.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Monster;

// The ratling trader's snacks; reached only while it has stock.
void TalkToRatlingTrader(Monster* monster);
// The cloaked ratling's keys.
void TalkToCloakedRatling(Monster* monster);
// The ratling dealer's climbing sets.
void TalkToRatlingDealer(Monster* monster);
// The malicious doctor's golem servant.
void TalkToMaliciousDoctor(Monster* monster);
// Every monster of group 9: a companion for gold.
void TalkToHireling(Monster* monster);
void TalkToGrayScribe(Monster* monster);
void TalkToGrayMasterScribe(Monster* monster);
// The great gray wyrm collects the guild's claim and guards its hall.
void TalkToGreatGrayWyrm(Monster* monster);

// After the talk about the guild's claim: a settled claim sends the hall's
// eternium guards away, an open one posts them on every free square of
// their column. `guild_owed_pc` tells whether the guild was the debtor.
void GuardGuildHall(Monster* monster, bool guild_owed_pc);

// A place or keeper the gray scribe's ledger is about.
std::string RandomLedgerSubject();

// What a peaceful hireling asks of the PC now (64-bit gold).
int64_t HirelingPrice(const Monster* monster);
// The ratling trader's price of one snack of its row at the PC's Charisma.
int64_t RatlingSnackPrice(int price_factor, int charisma);

}  // namespace varn
