// Small tests of the PC's surroundings that decide whether a command makes
// sense here and now. The commands ask them before acting, and the lists of
// commands that apply ask them to offer only those. Apart from
// CanAscendHere in the endless jungle they print nothing and change
// nothing.
#pragma once

#include <string>

namespace varn {

// A companion travels with the PC: one waits to follow it, or one is on the
// level.
bool HasCompanions();
// On the wilderness map any square but water; elsewhere a way down.
bool CanDescendHere();
// A way up; in the endless jungle no monster may object, and while the
// jungle goes on the PC is told it must find a way out.
bool CanAscendHere();
// The PC's tile is one of the terrains that can be handled.
bool IsHandleableTerrainHere();
// A kick at the square next to the PC makes sense; with skip_companions a
// companion there is judged by its square.
bool CanKickAt(int x, int y, int skip_companions);
bool IsKickableSquareNextToPC(int skip_companions);
bool CanSearchNow();
bool CanCleanEars();
bool CanWipeFace();
bool CanActivateTrapHere();
// The PC's own square, or a monster the PC sees that is not in disguise.
bool CanRecallMonsterAt(int x, int y);

// What the PC adds to a kick: twice its level for a Monk, and 20 with the
// kicking talent.
int PCKickBonus();
// The key hints of a command list in colour: the first word yellow, keys
// in brackets white, the rest light grey.
std::string HighlightKeyHints(const std::string& text);

}  // namespace varn
