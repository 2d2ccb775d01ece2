// The useful commands of the keyboard-controls screen: what the PC can do
// right now, each command listed only where it applies.
#pragma once

#include <vector>

#include "core/keymap.h"

namespace varn {

// In the screen's order: pick up, invoke mindcraft, cast spell, shoot,
// descend, ascend, eat, read, extended wait, and always pray.
std::vector<CommandId> UsefulCommands();
// Command 51: the keyboard-controls screen with the useful commands.
void KeyboardControlsCommand();

}  // namespace varn
