// The merchants' guild: what the PC owes it and how it is settled.
#pragma once

namespace varn {

struct Monster;

// The speaker's part of a conversation about the guild's claim.
void TalkAboutGuildDebt(Monster* speaker);

}  // namespace varn
