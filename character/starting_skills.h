// The first skills of a new character: four for everybody, a set by class,
// a set by race and a gift by star sign.
#pragma once

namespace varn {

// Frees every slot of the skill list, then SetUpStartingSkills.
void InitializePcSkills();
void SetUpStartingSkills();

}  // namespace varn
