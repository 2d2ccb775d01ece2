/*
 * Answers what the PC can do on its own square or one beside it: take stairs, kick, search, clean
 * itself, set off a trap or recall a monster. The queries read the PC's position and status from
 * Game and look up tiles, features, items and monsters on the current level; they keep no state of
 * their own. CanAscendHere is the one that also prints a message, so calling it merely to test has
 * a visible effect. Two helpers at the end work out a kick bonus and colour the key hints in a
 * text.
 */
#include "commands/surroundings.h"

#include "character/action_guard.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/code_sets.h"
#include "core/colors.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kJungleKind = 66;
constexpr int kMonsterActionAttack = 0;
constexpr int kMonsterMinorAttack = 6;
constexpr int kTargetPC = -1;
constexpr int kBoots = 11;
constexpr int kKickingTalent = 86;

bool IsConfusedOrStunned() { return IsPCConfused() || IsPCStunned(); }

// In the jungle a monster that is not on the PC's side, or that attacks it,
// keeps it there.
bool DoesJungleMonsterObject() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr) continue;
      // An attitude outside these three objects whatever the monster is doing.
      if (!IsOneOf(monster->attitude, {kAttitudeFriendly, kAttitudePeaceful, kAttitudeCompanion})) {
        return true;
      }
      // Even a friendly monster objects while it attacks the PC. Action and target must match
      // within the same pair: a minor attack on another target does not count.
      if ((monster->minor_action == kMonsterMinorAttack && monster->minor_target == kTargetPC) ||
          (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool HasCompanions() { return HasWaitingCompanions() || IsCompanionOnLevel(); }

bool CanDescendHere() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // The wilderness map needs no stair feature: every tile except water can be entered.
  if (CurrentLevelKind() == kLevelKindWilderness) return GetTile(x, y) != kTileWater;
  const int feature = GetFeature(x, y);
  return feature == kFeatureStairsDown || feature == kFeatureStairsDownSecond;
}

bool CanAscendHere() {
  // Outside the jungle only the feature underfoot decides; in the jungle it is not looked at, so
  // the PC can leave from any square.
  if (CurrentLevelKind() != kJungleKind) {
    const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
    return feature == kFeatureStairsUp || feature == kFeatureStairsUpSecond;
  }
  // Tested before the endless jungle, so the refusal below is printed only when no monster
  // objects.
  if (DoesJungleMonsterObject()) return false;
  if (Game.EndlessJungleActive == 0) return true;
  // Taken before the message is printed, so that the cursor can be put back where the caller had
  // it.
  const int cursor_x = GetCursorX();
  const int cursor_y = GetCursorY();
  PrintYouMessage("will need to find a way out of this jungle hell!");
  MoveCursor(cursor_x, cursor_y);
  return false;
}

bool IsHandleableTerrainHere() {
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  // Works by the order of the tile codes: a code added between these two ends counts as handleable
  // unless it is also listed here.
  return tile >= kTileHamlet && tile <= kTileVoid &&
         !IsOneOf(tile, {kTileGrass, kTileFrozenWater, kTileIce, kTileIllusionaryWall, kTileSnow,
                         kTileDawnOfTimeCave, kTileSilentGlade, kTileDwarvenFortress,
                         kTileDormantVolcano, kTileMagma, kTileThornbushes});
}

bool CanKickAt(int x, int y, int skip_companions) {
  if (!IsAdjacentToPC(x, y) || CheckActionPossible(1, 0, 1, 1, 1, 1, 0, 0) == 0 ||
      Game.StatusFlags.PCInPit != 0) {
    return false;
  }
  const Monster* monster = GetMonsterAt(x, y);
  // A skipped companion does not end the test. The tile under it is still judged, so a companion
  // in front of a locked door's square leaves the answer true.
  if (monster != nullptr && (skip_companions == 0 || monster->attitude != kAttitudeCompanion)) {
    return true;
  }
  const int tile = GetTile(x, y);
  if (tile == kTileRock || tile == kTileWall) {
    // A monk needs level 13 or more; the boots serve any class.
    return (Game.Identity.classIndex == kMonk && Game.Vitals.level > 12) ||
           ItemTypeAtBodyPart(kBoots) == kMolochBoots;
  }
  if (IsOneOf(tile, {kTileLockedDoor, kTileSecretDoor, kTileClosedDoor, kTileTrappedLockedDoor,
                     kTileFoundTrapDoor}))
    return true;
  if (IsOneOf(tile, {kTileCorridor, kTileRoomFloor, kTileBrokenDoor, kTileDungeonSwamp,
                     kTileRuggedTerrain, kTileRockyTerrain, kTileRoad, kTileGrass, kTileFrozenWater,
                     kTileIce, kTileIllusionaryWall})) {
    // Open ground offers nothing to kick by itself, so an item or one of these features must lie
    // there.
    return HasItemsAt(x, y) || IsOneOf(GetFeature(x, y), {1, 2, 3, 4, 5, 9, 14, 37, 38, 42, 44});
  }
  return false;
}

bool IsKickableSquareNextToPC(int skip_companions) {
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (CanKickAt(x, y, skip_companions)) return true;
  }
  return false;
}

bool CanSearchNow() { return !IsConfusedOrStunned() && Game.StatusFlags.PCInWeb == 0; }

bool CanCleanEars() {
  return !IsConfusedOrStunned() && CheckActionPossible(1, 1, 1, 1, 0, 0, 1, 0) != 0 &&
         Game.StatusFlags.EarsPlugged != 0;
}

bool CanWipeFace() {
  return !IsConfusedOrStunned() && CheckActionPossible(1, 1, 1, 1, 0, 0, 1, 0) != 0 &&
         (Game.MudInFaceFlag != 0 || Game.DustInFaceFlag != 0);
}

bool CanActivateTrapHere() {
  if (CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) == 0) return false;
  const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
  // A pit counts only while the PC is not already in it.
  return feature == kFeatureKnownTrap || (feature == kFeaturePit && Game.StatusFlags.PCInPit == 0);
}

bool CanRecallMonsterAt(int x, int y) {
  // The PC's own square passes before any monster is looked up.
  if (x == Game.Vitals.x && y == Game.Vitals.y) return true;
  const Monster* monster = GetMonsterAt(x, y);
  return monster != nullptr && CanPCSeeMonster(monster) && !IsMonsterMimicking(monster);
}

int PCKickBonus() {
  // A level 10 monk with the talent gets 2 * 10 + 20 = 40; another class gets 20 with it, else 0.
  int bonus = Game.Identity.classIndex == kMonk ? 2 * Game.Vitals.level : 0;
  if (PCHasTalent(kKickingTalent)) bonus += 20;
  return bonus;
}

// The colour changes before a closing bracket but after an opening one, so only the key between
// them is white. "[K]ick it" gives a yellow "[", a white "K" and the rest in light gray. Yellow
// lasts until the first bracket pair or space.
std::string HighlightKeyHints(const std::string& text) {
  std::string result = ColorCode(kYellow);
  for (char c : text) {
    if (c == ']') result += ColorCode(kLightGray);
    result += c;
    if (c == '[') result += ColorCode(kWhite);
    if (c == ' ') result += ColorCode(kLightGray);
  }
  return result;
}

}  // namespace varn
