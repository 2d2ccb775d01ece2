// Real-date events: what the game does on a few days of the real calendar,
// the dates that some rules ask about, and the two reaction rolls drawn at
// the start of every player turn.
#pragma once

namespace varn {

// The real date's gifts and plagues for a new game on its first turn.
void ApplyRealDateEvents();
// Exactly 11:59:00 local time on 30 August.
int IsAugust30At1159();
// 30 August, local time.
int IsAugust30();
// 22 August, local time.
int IsAugust22();
// Draws the two words (Random(9), Random(4)) that monsters' reactions to
// items given or thrown to them read during the turn.
void RollTurnReactionChances();
int TurnReactionRoll1();
int TurnReactionRoll2();

}  // namespace varn
