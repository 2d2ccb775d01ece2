// The PC's per-turn upkeep: the hooks every subsystem runs after an action
// of a living PC, in their fixed order. It reaches the world, the character,
// items, magic and the gods, so it is the flow's to run.
#pragma once

namespace varn {

// The per-turn hooks, in their fixed order.
void RunPCTurnUpkeep();

}  // namespace varn
