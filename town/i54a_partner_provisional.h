// Services of the merchants' guild that the talk dispatch calls.
#pragma once

namespace varn {

struct Monster;

// The speaker's part of a conversation about the guild's claim.
void TalkAboutGuildDebt(Monster* speaker);

}  // namespace varn
