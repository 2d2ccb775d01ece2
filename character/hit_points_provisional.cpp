// For now: hit points are stored and their field marked, with none of the
// causes' own effects; hits are reduced by the PV and elements by nothing.
#include "character/hit_points.h"

#include <algorithm>

#include "character/experience.h"
#include "character/status_lines.h"
#include "monsters/pc_defence.h"
#include "session/game_state.h"

namespace varn {

void SetPCHitPoints(int hit_points, int) {
  Game.Vitals.hitPoints = hit_points;
  StatusRedrawFlags.hit_points = 1;
}

void ChangePCHitPoints(int delta, int) {
  Game.Vitals.hitPoints = std::min(GetPCMaxHitPoints(), Game.Vitals.hitPoints + delta);
  StatusRedrawFlags.hit_points = 1;
}

void DamagePCUnchecked(int damage) {
  Game.Vitals.hitPoints -= damage;
  StatusRedrawFlags.hit_points = 1;
}

void DamagePC(int amount) {
  if (amount > 0) DamagePCUnchecked(amount);
}

void HitPC(int damage) { DamagePC(damage - GetPCPV()); }

void ElementalDamagePC(int amount, int) { DamagePC(amount); }

void ElementalHitPC(int amount, int) { DamagePC(amount); }

}  // namespace varn
