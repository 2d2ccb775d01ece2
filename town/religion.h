// Gods, altars, prayer and sacrifice.
#pragma once

namespace varn {

void InitializeReligion();
void FinishReligion();
// The alignment of the current level's altar: 0 chaotic, 1 neutral, 2 lawful.
int AltarAlignmentKind();
// The PC's standing with the god of its alignment, -1..6.
int GodFavorLevel();

}  // namespace varn
