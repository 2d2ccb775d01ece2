// For now: damage lowers hit points only; nothing breeds, wails or slows; moves go to free squares;
// status timers of monsters off the map stand still.
#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_list.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_values.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

int LowerHitPoints(Monster* monster, int amount, bool ignore_pv) {
  MonsterNotesWound(monster);
  int pv = ignore_pv ? 0 : GetMonsterPV(monster);
  if (amount - pv > 0) ChangeMonsterHP(monster, -(amount - pv), kMonsterHPDamage);
  if (monster->hit_points > 0) return 0;
  KillMonsterAt(monster->x, monster->y);
  return 1;
}

Monster* DamagedMonster(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError("Trying to damage a non-existent monster at (%d, %d)", x, y);
  return monster;
}

}  // namespace

int DamageMonsterAt(int x, int y, int amount) {
  return LowerHitPoints(DamagedMonster(x, y), amount, false);
}

int DamageMonsterAtIgnoringPV(int x, int y, int amount) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) {
    FatalError("Trying to damage the non-existent monster at (%d, %d)", x, y);
  }
  return LowerHitPoints(monster, amount, true);
}

int ElementalDamageMonsterAt(int x, int y, int, int amount) {
  return LowerHitPoints(DamagedMonster(x, y), amount, false);
}

int ElementalDamageMonsterAtIgnoringPV(int x, int y, int, int amount) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) {
    FatalError("Trying to cause elemental damage to non-existent monster at (%d, %d)", x, y);
  }
  return LowerHitPoints(monster, amount, true);
}

void DecayMonsterSpeedChange(Monster*) {}
int MonsterMultiplies(Monster*) { return 0; }

int MoveMonsterTo(int x, int y, int x2, int y2, Monster* monster) {
  if (!IsOnMap(x2, y2) || IsMonsterAt(x2, y2) || GetMonsterAt(x, y) != monster) return 0;
  SetMonsterMapCell(x, y, nullptr);
  SetMonsterMapCell(x2, y2, monster);
  monster->x = x2;
  monster->y = y2;
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  if (PCCanSeeSquare(x2, y2)) DrawSquare(x2, y2);
  return 0;
}

void MonsterDeathWail(Monster*, int, int) {}

int UpdateMonsterStatus(Monster*, int) { return 0; }

void NoticeAttackNoise(int) {}
}  // namespace varn
