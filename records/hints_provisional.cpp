// For now: no hint exists yet.
#include "records/hints.h"

namespace varn {

void InitHints() {}
void FreeHints() {}
void OfferLeaveLevelHint() {}
void OfferQuickHint(int, const char*) {}
void RememberGoldAndDebt() {}
void WriteQuickHintFile() {}
void ShowTutorialHints() {}
void BuildSituationalQuickHints() {}
void ShowInterruptionLine() {}
void ShowQuickHints() {}

}  // namespace varn
