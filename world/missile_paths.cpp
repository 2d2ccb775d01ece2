#include "world/missile_paths.h"

#include "character/skills.h"
#include "core/colors.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kMissileWeaponBodyPart = 12;

MissilePath last_path;

bool IsVisibleMonsterTarget(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  return monster != nullptr && CanPCSeeMonster(monster) && !IsMonsterMimicking(monster);
}

// Archery lets a launcher carry a little farther than the nominal range.
int PCMissileRangeBonus() {
  if (ItemTypeAtBodyPart(kMissileWeaponBodyPart) == -1) return 0;
  return GetPCSkill(kSkillArchery) / 20 + 1;
}

}  // namespace

int DistanceToPC(int x, int y) { return Distance(Game.Vitals.x, Game.Vitals.y, x, y); }

bool IsWithinRangeOfPC(int x, int y, int range) { return range >= DistanceToPC(x, y); }

const MissilePath& TraceMissilePathWith(const MissileSight& sight, int x1, int y1, int x2, int y2,
                                        int range) {
  MissilePath& path = last_path;
  path = MissilePath();
  int bonus = sight.range_bonus;

  bool reached_target = false;
  int x = x1;
  int y = y1;
  for (;;) {
    StepAlongLine(&x, &y, x1, y1, x2, y2);
    // Only squares of the map are recorded: a line that leaves the map can
    // never come back to it, and nothing beyond the edge can be drawn.
    if (!IsOnMap(x, y)) break;
    int i = path.PathLength;
    bool first = i == 0;
    const MissilePathSquare* previous = first ? nullptr : &path.squares[i - 1];
    MissilePathSquare square;
    square.x = x;
    square.y = y;
    square.WithinRange = i < range;
    square.WithinExtendedRange = i >= range && i < range + bonus;
    bool seen = sight.sees(x, y);
    bool open = sight.open(x, y);
    square.SeenSoFar = seen && (first || previous->SeenSoFar);
    square.OpenSoFar = open && (first || previous->OpenSoFar);
    bool is_target = x == x2 && y == y2;
    if ((is_target || !square.OpenSoFar) && square.SeenSoFar) {
      if (first) {
        square.StopsHere = true;
      } else if (previous->OpenSoFar && previous->SeenSoFar) {
        // A square within the launcher's extended reach can stop a missile
        // as well, or a target there could never be hit.
        square.StopsHere = square.WithinRange || square.WithinExtendedRange;
      }
    }
    path.squares.push_back(square);
    path.PathLength = i + 1;
    if (is_target) {
      reached_target = true;
      break;
    }
    // Only a blocking square the PC sees ends the path early, so the drawn
    // path never betrays unseen walls.
    if (!open && seen) break;
  }
  if (!reached_target) return path;

  const MissilePathSquare& target = path.squares.back();
  bool square_ok = target.SeenSoFar && target.OpenSoFar && target.StopsHere;
  bool monster_ok = IsOnMap(x2, y2) && sight.visible_monster(x2, y2);
  if (square_ok && monster_ok && path.PathLength <= range) {
    path.HitsInRange = 1;
  } else if (square_ok && monster_ok && bonus > 0 && path.PathLength <= range + bonus) {
    path.HitsInExtendedRange = 1;
  }
  return path;
}

const MissilePath& TraceMissilePath(int x1, int y1, int x2, int y2, int range) {
  MissileSight sight;
  sight.sees = PCCanSeeSquare;
  sight.open = IsPassable;
  sight.visible_monster = IsVisibleMonsterTarget;
  sight.range_bonus = PCMissileRangeBonus();
  return TraceMissilePathWith(sight, x1, y1, x2, y2, range);
}

int MissilePathSquareColor(const MissilePathSquare& square) {
  if (square.WithinRange) return square.SeenSoFar ? 10 : 2;
  if (square.WithinExtendedRange) return square.SeenSoFar ? 14 : 12;
  return 4;  // beyond both ranges
}

void ShowMissilePath(int x1, int y1, int x2, int y2, int range, bool show) {
  const MissilePath& path = TraceMissilePath(x1, y1, x2, y2, range);
  for (int i = 0; i < path.PathLength; ++i) {
    const MissilePathSquare& square = path.squares[i];
    if (!show) {
      DrawSquare(square.x, square.y);
      continue;
    }
    SetInverseVideo(true);
    SetTextColor(MissilePathSquareColor(square));
    MoveCursorToMap(square.x, square.y);
    PutChar(i == path.PathLength - 1 ? 'X' : '*');
    SetInverseVideo(false);
    SetTextColor(7);
  }
  RefreshScreen();
}

}  // namespace varn
