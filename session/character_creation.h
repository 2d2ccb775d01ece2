// The character-creation wizard: star sign, gender, race, profession and
// attributes, then the new character itself.
#pragma once

namespace varn {

// Runs the wizard for the game mode just set; false when the player stepped
// back out of its first step.
bool RunCharacterCreation();

}  // namespace varn
