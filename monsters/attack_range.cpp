/*
 * Decides whether a monster can use a ranged attack and in which direction it goes. The tests on a
 * monster's own target fetch its square through TargetSquare and hand it to the geometric tests,
 * which refuse squares off the map, so a missing target needs no separate handling. Missiles may
 * go to a square at any angle, with each square between checked for obstacles and light. Breath is
 * bound to eight directions and has blocking rules of its own.
 */
#include "monsters/attack_range.h"

#include <cstdlib>

#include "core/directions.h"
#include "core/failure.h"
#include "core/text.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

struct RangeFlag {
  uint32_t flag;
  int range;
};
// The order matters: GetMonsterAttackRange takes the first flag that is set, so a kind with
// several range flags gets the shortest of them.
constexpr RangeFlag kRangeFlags[] = {
    {kMonsterFlagRange1, 1},  {kMonsterFlagRange2, 2},  {kMonsterFlagRange3, 3},
    {kMonsterFlagRange4, 4},  {kMonsterFlagRange5, 5},  {kMonsterFlagRange6, 6},
    {kMonsterFlagRange8, 8},  {kMonsterFlagRange10, 10}, {kMonsterFlagRange12, 12}};

// The preset (-1, -1) is what callers see when no position is filled in; it lies off the map, and
// their IsOnMap tests turn it into a refusal.
void TargetSquare(const Monster* monster, int* x, int* y) {
  *x = -1;
  *y = -1;
  GetTargetPosition(monster, monster->minor_target, x, y, false);
}

}  // namespace

int GetMonsterAttackRange(const Monster* monster) {
  // A ghost carries its own range, so its kind's flags are not consulted.
  if (const Ghost* ghost = GetMonsterGhost(monster)) return ghost->missile_range;
  for (const RangeFlag& entry : kRangeFlags) {
    if (MonsterHasFlag(monster, entry.flag) != 0) return entry.range;
  }
  BeginPlainMonsterNames();
  const std::string name = GetMonsterDefiniteName(monster);
  EndPlainMonsterNames();
  FatalError("No attack range defined for monster type %d (%s) (%lu).", monster->type, name.c_str(),
             static_cast<unsigned long>(GetMonsterDefinition(monster->type).flags));
}

bool IsInMonsterAttackRange(const Monster* monster, int x, int y) {
  if (!IsOnMap(x, y)) return false;
  const int range = GetMonsterAttackRange(monster);
  // Rows and columns are tested separately, so the area is a square: with range 3, a monster at
  // (10, 10) reaches (13, 7) but not (14, 10).
  return std::abs(x - monster->x) <= range && std::abs(y - monster->y) <= range;
}

bool HasMonsterLineOfFire(const Monster* monster, int tx, int ty) {
  if (!IsOnMap(tx, ty)) return false;
  const bool sees_in_dark = MonsterSpecialDefense(monster, kMonsterDefenseSeesInDark) != 0;
  const bool companion = monster->attitude == kAttitudeCompanion;
  const bool at_pc = IsPCSquare(tx, ty);
  int x = monster->x;
  int y = monster->y;
  while (!(x == tx && y == ty)) {
    // The start square is passed along with the current one, so each step is taken relative to the
    // whole line. Neither the monster's own square nor the target square is tested for obstacles
    // or light.
    StepAlongLine(&x, &y, monster->x, monster->y, tx, ty);
    if (!IsOnMap(x, y)) break;
    if (x == tx && y == ty) break;
    const Monster* other = GetMonsterAt(x, y);
    if (other != nullptr) {
      // Companions and monsters on squares that IsInvisibleMonsterAt reports do not block the
      // shot. An occupied square skips the passability test below.
      if (other->attitude != kAttitudeCompanion && !IsInvisibleMonsterAt(x, y)) return false;
    } else if (!IsPassable(x, y)) {
      return false;
    }
    if (!sees_in_dark && !IsIlluminated(x, y)) return false;
    // A companion does not shoot through the PC; other monsters may.
    if (IsPCSquare(x, y) && !at_pc && companion) return false;
  }
  // No line of fire within melee reach.
  if (std::abs(tx - monster->x) < 2 && std::abs(ty - monster->y) < 2) return false;
  if (at_pc) return MonsterCanSeePC(monster);
  return MonsterCanSeeMonster(monster, GetMonsterAt(tx, ty));
}

bool CanMonsterFireAtTarget(const Monster* monster) {
  if (monster->stun_timer != 0 || monster->blindness_timer != 0) return false;
  // A monster inside impassable terrain cannot fire, although the line walk would not notice, as
  // it starts with the next square.
  if (!IsPassable(monster->x, monster->y)) return false;
  int x = -1;
  int y = -1;
  TargetSquare(monster, &x, &y);
  return HasMonsterLineOfFire(monster, x, y);
}

bool IsStraightPathOpen(int x0, int y0, int x1, int y1) {
  const int sx = Sign(x1 - x0);
  const int sy = Sign(y1 - y0);
  // Without this case a zero step would never leave the start square.
  if (sx == 0 && sy == 0) return IsPassable(x1, y1);
  int x = x0;
  int y = y0;
  for (;;) {
    x += sx;
    y += sy;
    // A walk that misses the target (it is not on one of the eight lines)
    // ends at the map's edge.
    if (!IsOnMap(x, y)) return false;
    // Meeting the PC ends the walk with success, even short of the target.
    if (IsPCSquare(x, y)) return true;
    if (x == x1 && y == y1) return IsPassable(x, y);
    if (!IsPassable(x, y)) return false;
  }
}

// Directions run clockwise from 0 at smaller y. Squares off the eight lines get the diagonal of
// their quadrant: from (10, 10), the square (13, 8) gives 1. Callers that need an exact line must
// test it themselves.
int MonsterAttackDirection(const Monster* monster, int x, int y) {
  const int mx = monster->x;
  const int my = monster->y;
  if (x == mx) return y > my ? 4 : 0;
  if (y == my) return x > mx ? 2 : 6;
  if (x > mx) return y < my ? 1 : 3;
  return y < my ? 7 : 5;
}

int GetMonsterTargetDirection(const Monster* monster) {
  int x = -1;
  int y = -1;
  TargetSquare(monster, &x, &y);
  if (!IsOnMap(x, y)) return -1;
  return MonsterAttackDirection(monster, x, y);
}

bool IsOnMonsterAttackLine(const Monster* monster, int tx, int ty) {
  const int direction = GetMonsterTargetDirection(monster);
  if (!IsOnMap(tx, ty) || direction < 0) return false;
  const int dx = std::abs(tx - monster->x);
  const int dy = std::abs(ty - monster->y);
  // Equal distances mean a diagonal: 3 and 3 pass, 3 and 1 do not.
  if (dx != 0 && dy != 0 && dx != dy) return false;
  const bool at_pc = IsPCSquare(tx, ty);
  if (at_pc ? !MonsterCanSeePC(monster) : !MonsterCanSeeMonster(monster, GetMonsterAt(tx, ty))) {
    return false;
  }
  int x = monster->x;
  int y = monster->y;
  for (;;) {
    // The walk follows the direction to the monster's own target, not one worked out from (tx,
    // ty); CanMonsterBreatheAtTarget passes the target itself, so both agree there.
    StepPosition(x, y, &x, &y, direction);
    if (!IsOnMap(x, y)) return true;
    if (x == tx && y == ty) return true;
    const Monster* other = GetMonsterAt(x, y);
    // Peaceful monsters stop the breath, others do not. Terrain plays no part in this walk.
    if (other != nullptr && other->attitude == kAttitudePeaceful) return false;
    if (!at_pc && monster->attitude == kAttitudeCompanion && IsPCSquare(x, y)) return false;
  }
}

bool IsTargetInMonsterBreathRange(const Monster* monster) {
  int x = -1;
  int y = -1;
  TargetSquare(monster, &x, &y);
  // IsOnMap comes first so that GetTile is not asked about (-1, -1).
  return IsOnMap(x, y) && GetTile(x, y) != kTileBorder && IsInMonsterAttackRange(monster, x, y);
}

bool CanMonsterBreatheAtTarget(const Monster* monster) {
  if (monster->blindness_timer != 0 || monster->stun_timer != 0) return false;
  int x = -1;
  int y = -1;
  TargetSquare(monster, &x, &y);
  return IsOnMonsterAttackLine(monster, x, y);
}

}  // namespace varn
