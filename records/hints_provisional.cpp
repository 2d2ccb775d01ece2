// For now: no situational quick hint is offered and the tutorial sequence
// shows nothing.
#include "records/hints.h"

namespace varn {

void ShowTutorialHints() {}
void BuildSituationalQuickHints() {}

}  // namespace varn
