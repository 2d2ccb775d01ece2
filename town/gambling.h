// The casino's gambling machines and the big guard at its gift shop's exit.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

// One or more games at the machine under the PC.
void PlaySlotMachine();
// The stake of one game at the machine on (x, y): 1..24 gold pieces.
int64_t SlotMachineStake(int x, int y);
// "a kobold", "an ettin": one of the 18 pictures of the machine's wheels.
std::string SlotSymbolName(int symbol);
// The big casino guard blocks the gift shop's exit while the PC leaves with
// too much of the casino's money, and steps aside otherwise.
void CasinoGuardUpdate();

}  // namespace varn
