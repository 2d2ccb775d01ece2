// The fixed lines of the short conversations: the monsters of the waiting
// horde, the fungoids and the dwarven innkeeper's rumours (told in order).
#pragma once

namespace varn {

inline constexpr int kWaitingHordeLineCount = 8;
inline constexpr int kFungoidLineCount = 10;
inline constexpr int kInnRumourCount = 6;

extern const char* const WaitingHordeLines[kWaitingHordeLineCount];
extern const char* const FungoidLines[kFungoidLineCount];
extern const char* const InnRumourTable[kInnRumourCount];

}  // namespace varn
