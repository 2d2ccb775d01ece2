// Traps: the trap kind and door-trap kind of every square (two byte layers
// beside the level map, saved as LTRP), their names and colours, and what
// a trap does to the PC.
#pragma once

#include <string>

#include "core/byte_stream.h"

namespace varn {

void InitTrapMaps();
void FreeTrapMaps();
// A fresh trap kind and door-trap kind for a square of a cleared level.
void RollTrapKinds(int x, int y);
int GetTrapTypeAt(int x, int y);
int TrapColor(int x, int y);
std::string TrapStringAt(int x, int y);
// The PC has just stepped onto the trap or pit at (x, y).
void ExecuteTrap(int x, int y);
void StepIntoPit(int x, int y);

bool SaveTrapChunk(ByteSink& sink);
bool LoadTrapChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn
