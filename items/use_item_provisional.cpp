// For now: no item can be applied yet; a preselected target is only kept.
#include "items/use_item.h"

#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

bool IsUsableItem(const Item*) { return false; }
bool CanUseAnyItem() { return false; }

void UseItemCommand(int, int, int) {
  PrintMessage("Not available in this version yet: %s.", "using items");
  Game.PCActionTookTime = 0;
}

namespace {
int tool_target_x = -1;
int tool_target_y = -1;
}  // namespace

void SetPreselectedToolTarget(int x, int y) {
  tool_target_x = x;
  tool_target_y = y;
}

}  // namespace varn
