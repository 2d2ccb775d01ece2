// Hints, quick hints and the lesson ledger.
#pragma once

namespace varn {

void InitHints();
void FreeHints();
// The hints for the walk commands after a walk found no way on.
void OfferLeaveLevelHint();

// Offers quick hint `number`, whose text names the keys for `action`.
void OfferQuickHint(int number, const char* action);
// The backpack gold and the shop debt at the start of a session.
void RememberGoldAndDebt();
// The quick-hint counters into varn.qhd at the end of a session.
void WriteQuickHintFile();
// At the start of a command turn: the tutorial's hints, the situational
// quick hints, the line of a walk's interruption and the quick-hint box.
void ShowTutorialHints();
void BuildSituationalQuickHints();
void ShowInterruptionLine();
void ShowQuickHints();

}  // namespace varn
