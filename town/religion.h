// Gods, altars, prayer and sacrifice.
#pragma once

namespace varn {

void InitializeReligion();
void FinishReligion();
// The alignment of the current level's altar: 0 chaotic, 1 neutral, 2 lawful.
int AltarAlignmentKind();

}  // namespace varn
