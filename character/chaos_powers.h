// Chaos corruptions of the player character.
#pragma once

namespace varn {

void InitChaosPowers();
void ShutdownChaosPowers();
bool HasCorruption(int corruption);
// The PC has stepped onto the gate of chaos.
void StepOnChaosGate();

}  // namespace varn
