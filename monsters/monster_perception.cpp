/*
 * Answers who sees whom, and builds on those answers to count, pick and order the monsters in the
 * PC's view. The sight tests run from cheap refusals such as blindness to light and line of sight,
 * and work from current positions and flags, so an answer holds only until something moves or the
 * light changes. Counting and picking walk the same list with the same filters, so an index below
 * the count is valid as long as neither the list nor the view changes in between. Sorting relinks
 * that shared list.
 */
#include "monsters/monster_perception.h"

#include <algorithm>
#include <cstdlib>

#include "character/status.h"
#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kLongHallColumns = 30;

bool SeesInDark(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseSeesInDark) != 0;
}

// A kind other than kVisibleAll and kVisibleCompanions is taken as kVisibleOthers; there is no
// check for unknown values.
bool MatchesKind(const Monster* monster, int kind) {
  if (kind == kVisibleAll) return true;
  bool companion = monster->attitude == kAttitudeCompanion;
  return kind == kVisibleCompanions ? companion : !companion;
}

bool IsVisibleTarget(const Monster* monster) {
  return CanPCSeeMonster(monster) && !IsMonsterMimicking(monster);
}

}  // namespace

bool CanPCSeeMonster(const Monster* monster) {
  // The null test must come first, as the position is read right after it. The whole-map display
  // lifts only the invisibility test: the square must still be in view and lit.
  if (monster == nullptr || !PCCanSeeSquare(monster->x, monster->y)) return false;
  // The end-of-game map shows every monster.
  if (CurrentMap.whole_map_display == 0 && IsMonsterInvisibleToPC(monster)) return false;
  return IsIlluminated(monster->x, monster->y);
}

// The Range10 flag is tested first and wins when both are set. A plain monster gets 2 * 8 = 16, a
// dragon with Range12 gets 2 * (14 + 8) = 44, and a longer spell range replaces either.
int MonsterSightRange(const Monster* monster) {
  int range = 8;
  if (MonsterHasFlag(monster, kMonsterFlagRange10) != 0) {
    range = 12;
  } else if (MonsterHasFlag(monster, kMonsterFlagRange12) != 0) {
    range = 14;
  }
  if (MonsterHasFlag(monster, kMonsterFlagDragon) != 0) range += 8;
  return 2 * std::max(range, MonsterSpellRange(monster));
}

bool MonsterCanSeePC(const Monster* monster) {
  if (IsBlind(monster)) return false;
  // Having noticed the PC once is enough to keep seeing it while it is invisible, for as long as
  // the flag stays set.
  if (IsPCInvisible() && MonsterSpecialDefense(monster, kMonsterDefenseSeesInvisible) == 0 &&
      (monster->flags & (kMonsterNoticedPC | kMonsterSeesInvisible)) == 0) {
    return false;
  }
  // On encounter levels a monster beyond its range still passes when it is at most 30 columns
  // away; the row difference is not looked at. Light and line of sight are tested afterwards all
  // the same.
  if (DistanceToPC(monster->x, monster->y) > MonsterSightRange(monster)) {
    bool along_hall = CurrentLevelKind() == kLevelKindEncounter &&
                      std::abs(monster->x - Game.Vitals.x) <= kLongHallColumns;
    if (!along_hall) return false;
  }
  // Sight is mutual where the PC sees the monster's square.
  if (PCCanSeeSquare(monster->x, monster->y)) return true;
  if (!SeesInDark(monster) &&
      (!IsIlluminated(monster->x, monster->y) || !IsIlluminated(Game.Vitals.x, Game.Vitals.y))) {
    return false;
  }
  return MonsterHasLineOfSightTo(monster, Game.Vitals.x, Game.Vitals.y);
}

bool MonsterCanSeeMonster(const Monster* watcher, const Monster* other) {
  if (watcher == nullptr) FatalError("MonsterCanSeeMonster: m1 null!");
  if (IsBlind(watcher)) return false;
  // A blind watcher has already been refused here, so it does not see even a null other. Unlike
  // MonsterCanSeePC, this test has no sight range.
  if (other == nullptr) return true;
  if (!SeesInDark(watcher) &&
      (!IsIlluminated(watcher->x, watcher->y) || !IsIlluminated(other->x, other->y))) {
    return false;
  }
  if (!MonsterHasLineOfSightTo(watcher, other->x, other->y)) return false;
  // Invisibility is looked up by square, so the answer fits `other` only if it really stands
  // there. MonsterCanSeeTarget checks that before it calls.
  if (IsInvisibleMonsterAt(other->x, other->y)) {
    return MonsterSpecialDefense(watcher, kMonsterDefenseSeesInvisible) != 0;
  }
  return true;
}

// Neither light nor sight range counts here, just blindness and line of sight.
bool MonsterCanSeeSquare(const Monster* monster, int x, int y) {
  return !IsBlind(monster) && MonsterHasLineOfSightTo(monster, x, y);
}

bool MonsterCanSeeTarget(const Monster* monster) {
  int target = monster->minor_target;
  if (target == kTargetPC) return MonsterCanSeePC(monster);
  // Negative targets other than the PC are judged by the stored target position; one that is off
  // the map counts as unseen.
  if (target < 0) {
    if (!IsOnMap(monster->target_x, monster->target_y)) return false;
    return MonsterCanSeeSquare(monster, monster->target_x, monster->target_y);
  }
  // A target monster that is gone stands nowhere on the map.
  const Monster* other = FindMonsterBySerial(target);
  if (other == nullptr || GetMonsterAt(other->x, other->y) != other) return false;
  return MonsterCanSeeMonster(monster, other);
}

int CountVisibleMonsters(int kind) {
  int count = 0;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (MatchesKind(node->monster, kind) && IsVisibleTarget(node->monster)) ++count;
  }
  return count;
}

Monster* GetVisibleMonster(int n, int kind) {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (!MatchesKind(node->monster, kind) || !IsVisibleTarget(node->monster)) continue;
    // n drops only on a match, so n = 2 passes over two matching monsters and returns the third.
    if (n-- == 0) return node->monster;
  }
  FatalError("Illegal monster count while retrieving beasts.");
}

// An insertion sort that moves the nodes one by one into a new chain. Until the last line the
// shared list holds just the nodes not yet moved.
void SortMonsterListForTargeting() {
  MonsterListNode* head = MonsterListHead();
  MonsterListNode sorted;  // a dummy head of the new order
  MonsterListNode* tail = &sorted;
  while (MonsterListNode* node = head->next) {
    head->next = node->next;
    node->next = nullptr;
    const Monster* monster = node->monster;
    // Unseen monsters go to the current end. Later insertions compare against them too, so they
    // may end up between seen ones; the seen ones still keep their order among themselves, which
    // is what GetVisibleMonster relies on.
    if (!IsVisibleTarget(monster)) {
      tail->next = node;
      tail = node;
      continue;
    }
    int distance = DistanceToPC(monster->x, monster->y);
    int threat = GetMonsterThreatLevel(monster);
    MonsterListNode* before = &sorted;
    while (before->next != nullptr) {
      const Monster* other = before->next->monster;
      int other_distance = DistanceToPC(other->x, other->y);
      // Stops before the first monster that is farther, or as far and no more threatening. At
      // equal distance threat 5 comes before threat 3, and of two equal threats the one moved
      // later stands in front.
      if (other_distance > distance ||
          (other_distance == distance && GetMonsterThreatLevel(other) <= threat)) {
        break;
      }
      before = before->next;
    }
    node->next = before->next;
    before->next = node;
    // Without this the next unseen node would be linked behind an inner node and cut off the rest
    // of the chain.
    if (node->next == nullptr) tail = node;
  }
  head->next = sorted.next;
}

bool IsVisibleMonsterOfTypeAdjacent(int type) {
  for (int x = Game.Vitals.x - 1; x <= Game.Vitals.x + 1; ++x) {
    for (int y = Game.Vitals.y - 1; y <= Game.Vitals.y + 1; ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      if (monster != nullptr && monster->type == type && IsVisibleTarget(monster)) return true;
    }
  }
  return false;
}

}  // namespace varn
