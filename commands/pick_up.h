// Picking up items, by command and automatically after a step.
#pragma once

namespace varn {

// After a step: the items of the PC's square that the settings pick up.
void AutoPickUp();

}  // namespace varn
