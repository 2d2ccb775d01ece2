// Short reads and writes of the game record that many rules make: the PC's
// square, level, race and class, whether it lives, and the current level's
// place on the level grid. One copy here, so that files compiled in one unity
// batch do not define them twice.
#pragma once

#include "state/game_state.h"

namespace varn {

inline int PCX() { return Game.Vitals.x; }
inline int PCY() { return Game.Vitals.y; }
inline bool IsPCSquare(int x, int y) { return x == Game.Vitals.x && y == Game.Vitals.y; }
// The experience level, 1..50.
inline int PCLevel() { return Game.Vitals.level; }
inline int Race() { return Game.Identity.race; }
inline int Profession() { return Game.Identity.classIndex; }
inline bool IsPCAlive() { return Game.Vitals.hitPoints > 0; }

// The action the PC chose costs no game time (a refusal, a cancelled prompt).
inline void TakeNoTime() { Game.PCActionTookTime = 0; }

// Whether the current level is the one at this row and column of the level grid.
inline bool IsAt(int row, int column) {
  return Game.CurrentLevelRow == row && Game.CurrentLevelColumn == column;
}

}  // namespace varn
