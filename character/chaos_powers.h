// Chaos corruptions of the player character.
#pragma once

namespace varn {

void InitChaosPowers();
void ShutdownChaosPowers();
bool HasCorruption(int corruption);
// The PC has stepped onto the gate of chaos.
void StepOnChaosGate();

// Whether the PC has corruption n (0..63).
bool HasCorruption(int n);
// Before every player turn: on the chaos gate level the gate may reopen.
void ReopenChaosGate();

}  // namespace varn
