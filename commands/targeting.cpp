/*
 * Runs the look mode to get a target square and works out where its cursor starts. The start falls
 * back from the marked monster to the nearest visible one, and failing both stays on the PC.
 * Game.TargetMonsterSerial carries the mark between calls and is cleared here once it no longer
 * fits.
 */
#include "commands/targeting.h"

#include "commands/look_mode.h"
#include "core/configuration.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"

namespace varn {

bool SelectTargetSquare(int* x, int* y, int range, int monster_kind, int mode) {
  LookMode(x, y, 1, range, monster_kind, mode);
  return *x >= 0 && *y >= 0;
}

void InitTargetCursor(int* x, int* y, int16_t* monster_index, int monster_kind, int look) {
  // The sort must come first: entry 0 is taken below as the nearest monster.
  SortMonsterListForTargeting();
  const int visible = CountVisibleMonsters(monster_kind);
  *x = Game.Vitals.x;
  *y = Game.Vitals.y;
  *monster_index = -1;
  const bool lock = ConfigIsTrue(look != 0 ? "Look_Auto_Lock_Nearest" : "Auto_Lock_Nearest");
  const bool lock_on_nearest = lock && visible > 0;

  Monster* candidate = nullptr;
  if (Game.TargetMonsterSerial < 0) {
    if (!lock) return;
    if (lock_on_nearest) candidate = GetVisibleMonster(0, monster_kind);
  } else {
    candidate = FindMonsterBySerial(Game.TargetMonsterSerial);
  }
  // A null candidate counts as no fit, so a vanished mark is cleared below too.
  const bool fits = candidate != nullptr &&
                    (candidate->attitude == kAttitudeCompanion || monster_kind != kTargetCompanions);
  if (!fits) {
    Game.TargetMonsterSerial = -1;
    if (!lock_on_nearest) return;
    candidate = GetVisibleMonster(0, monster_kind);
  }

  if (!CanPCSeeMonster(candidate)) {
    // A living target out of sight keeps its mark.
    if (!lock_on_nearest) return;
    candidate = GetVisibleMonster(0, monster_kind);
  }
  *x = candidate->x;
  *y = candidate->y;
  for (int i = 0; i < visible; ++i) {
    if (GetVisibleMonster(i, monster_kind) == candidate) {
      *monster_index = static_cast<int16_t>(i);
      break;
    }
  }
}

}  // namespace varn
