// The screens that edit the game setups: a mode's setup, step by step, and
// the ten slots in which setups are kept. Nothing in play opens them.
#pragma once

#include <string>

#include "session/game_setups.h"

namespace varn {

// Whether a mode's setup may be changed (not the tutorial's nor the
// challenge's).
bool CanChangeGameSetup(int mode);
// A text followed by dots up to the given width.
std::string DottedLeader(const std::string& text, int width);
// One row of the setup screen: the step's label, the method and a fixed value.
std::string GameSetupRow(const GameSetup& setup, int step, bool changeable);

// "=== %s Game ===" and the five steps of the mode's own setup; S, G, R, P
// and A open the step's screen, Z or SPACE leave.
void ShowGameSetupScreen(int mode);
// The ten slots; a digit loads the slot into the mode or stores the mode's
// setup in it, z, Z or SPACE leave.
void ManageSavedGameSetups(int mode);

}  // namespace varn
