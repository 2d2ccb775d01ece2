// For now: hit points are stored and their field marked, with none of the
// causes' own effects.
#include "character/hit_points.h"

#include "character/status_lines.h"
#include "session/game_state.h"

namespace varn {

void SetPCHitPoints(int hit_points, int) {
  Game.Vitals.hitPoints = hit_points;
  StatusRedrawFlags.hit_points = 1;
}

void DamagePCUnchecked(int damage) {
  Game.Vitals.hitPoints -= damage;
  StatusRedrawFlags.hit_points = 1;
}

}  // namespace varn
