// Gods, altars, prayer and sacrifice.
#pragma once

#include <string>

namespace varn {

void InitializeReligion();
void FinishReligion();
// The alignment of the current level's altar: 0 chaotic, 1 neutral, 2 lawful.
int AltarAlignmentKind();
// The god of an alignment group (0 chaotic, 1 neutral, 2 lawful) for the
// PC's race, and the god of the level's altar.
std::string GodName(int group);
std::string AltarGodName();
// The PC's standing with the god of its alignment, -1..6.
int GodFavorLevel();

}  // namespace varn
