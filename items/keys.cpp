/*
 * Turns the use of a key into a change of a door, a new door or a staircase. UseKey settles the
 * target square and hands it to UseKeyOnLock, which tries the portal, then a door's lock, and last
 * the silver key's power on a square without a lock. UseKeyOnDoor does the turning and decides
 * whether the key survives. The boolean results travel back up unchanged: true means the key is
 * gone, so every path that keeps it must return false.
 */
#include "items/keys.h"

#include <algorithm>
#include <string>

#include "character/experience.h"
#include "character/status.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/use_item.h"
#include "monsters/monster_list.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "world/door_traps.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {

namespace {

// The key of each lock shape, by shape.
constexpr int kShapedKeys[] = {350, 351, 352, 353, 354, 355};
// Both the power UseKeyOnLock demands before it calls WaveSilverKey and the least that
// WaveSilverKey takes.
constexpr int kSilverKeyPowerCost = 10;
constexpr int kKnownSquareFlag = 128;
// The portal's staircase joins these two levels of the world grid.
constexpr int kPortalRow = 17;
constexpr int kPortalColumn = 4;
constexpr int kPortalDepthRow = 7;
constexpr int kPortalDepthColumn = 5;
constexpr int kPortalStairSlot = 1;

bool OpensPortal(const Item* key) { return key->id == kSilverKey || key->id == kAncientDwarvenKey; }

// The range test must come before the table is read. Shape 2, for example, takes key 352, while
// the silver key fits even a shape outside the table.
bool FitsShape(const Item* key, int shape) {
  return key->id == kSilverKey || (shape >= 0 && shape < 6 && key->id == kShapedKeys[shape]);
}

// A door whose lock a key can reach: not broken down and not hidden.
bool IsLockableDoorAt(int x, int y) {
  if (!IsOnMap(x, y) || !IsDoorAt(x, y)) return false;
  const int tile = GetTile(x, y);
  return tile != kTileBrokenDoor && tile != kTileSecretDoor;
}

bool IsEmptyFloorForDoor(int x, int y) {
  const int tile = GetTile(x, y);
  return (tile == kTileBrokenDoor || tile == kTileCorridor || tile == kTileRoomFloor) &&
         !IsMonsterAt(x, y) && !HasItemsAt(x, y) && GetFeature(x, y) == kFeatureNone;
}

// The silver key with enough power on a square without a lock.
void WaveSilverKey(Item* key, int x, int y) {
  const std::string name = ItemName(key);
  // A failed wave returns here, before the key is identified or power is spent.
  if (!IsEmptyFloorForDoor(x, y)) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("The air shimmers for a moment but nothing else happens.");
    } else {
      PrintYouMessage("feel irritated... but just for a split-second.");
    }
    return;
  }
  // Identified before `known_name` is built, so the success messages show the name the key has
  // from now on.
  IdentifyItem(key);
  const int points = GetPCPowerPoints();
  // Takes half the maximum power, capped by what is left, but at least 10. With a maximum of 60,
  // 25 points left cost 25 and 60 points cost 30; with a maximum of 12 the cost is 10. The
  // caller's check for 10 points keeps the total from going negative.
  AddPCPowerPoints(-std::max(kSilverKeyPowerCost, std::min(points, GetPCMaxPowerPoints() / 2)));
  const std::string known_name = ItemName(key);
  if (PCCanSeeSquare(x, y)) {
    PrintYouMessage("wave the %s and create a door out of nothing!", known_name.c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("wave the %s and hear a creaking sound!", known_name.c_str());
  } else {
    PrintYouMessage("wave the %s...", known_name.c_str());
  }
  ChangeTile(x, y, kTileLockedDoor);
}

}  // namespace

bool UseKey(Item* key) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (OpensPortal(key) && GetFeature(px, py) == kFeatureDwarvenPortal) {
    InsertKeyIntoPortal(px, py, key);
    return false;
  }
  // A square chosen beforehand, as by a door dialog, skips the direction prompt; -1 in either
  // coordinate means there is none.
  if (PreselectedToolTargetX() != -1 && PreselectedToolTargetY() != -1) {
    return UseKeyOnLock(key, PreselectedToolTargetX(), PreselectedToolTargetY());
  }
  const int direction = AskDirection("Use key", false);
  if (direction < 0) {
    Game.PCActionTookTime = 0;
    return false;
  }
  int x = 0;
  int y = 0;
  StepPosition(px, py, &x, &y, direction);
  return UseKeyOnLock(key, x, y);
}

bool UseKeyOnLock(Item* key, int x, int y) {
  if (key->broken != 0) {
    PrintMessage("Your %s is broken and thus useless.", ItemName(key).c_str());
    Game.PCActionTookTime = 0;
    return false;
  }
  if (OpensPortal(key) && IsOnMap(x, y) && GetFeature(x, y) == kFeatureDwarvenPortal) {
    InsertKeyIntoPortal(x, y, key);
    return false;
  }
  // Secret and broken doors do not pass this test and drop to the messages below, so trying a key
  // on a secret door does not give it away.
  if (IsLockableDoorAt(x, y)) {
    if (GetTile(x, y) == kTileOpenDoor) {
      PrintMessage("That door is open. What do you want to do with your key? Close it first.");
      Game.PCActionTookTime = 0;
      return false;
    }
    const int shape = GetDoorShapeAt(x, y);
    if (FitsShape(key, shape)) return UseKeyOnDoor(key, x, y);
    PrintMessage("The %s does not seem to fit into the %s lock.", ItemName(key).c_str(),
                 DoorShapeName(shape).c_str());
    return false;
  }
  if (key->id != kSilverKey) {
    PrintYouMessage("can't find any suitable lock.");
  } else if (GetPCPowerPoints() < kSilverKeyPowerCost) {
    PrintYouMessage("fiddle around with the %s but fail to find a suitable lock.",
                    ItemName(key).c_str());
  } else if (IsOnMap(x, y)) {
    WaveSilverKey(key, x, y);
  } else {
    PrintYouMessage("feel irritated... but just for a split-second.");
  }
  return false;
}

bool UseKeyOnDoor(Item* key, int x, int y) {
  // Sets the wear threshold out of 100: status 0 gives 40, status 2 gives 1, others 8, and rust
  // adds 20.
  int chance = key->status == 0 ? 40 : key->status == 2 ? 1 : 8;
  if (key->rusty != 0) chance += 20;
  const std::string name = ItemName(key);
  PrintMessage("The %s fits.", name.c_str());
  const int tile = GetTile(x, y);
  // Any tile other than a closed door is taken as one to unlock, so callers must rule out open
  // doors first, as UseKeyOnLock does.
  if (tile == kTileClosedDoor) {
    PrintYouMessage("lock the door.");
    ChangeTile(x, y, kTileLockedDoor);
  } else {
    PrintYouMessage("unlock the door.");
    if (tile == kTileTrappedLockedDoor && key->status == 0) {
      ExecuteDoorTrapAt(x, y);
      // The trap may have changed the door, so the tile is read again; a door that is no longer
      // locked is left as the trap made it.
      const int after = GetTile(x, y);
      if (after == kTileLockedDoor || after == kTileTrappedLockedDoor) ChangeTile(x, y, kTileClosedDoor);
    } else {
      // Keys of another status get past the trap, and the click is the one sign that there was
      // one.
      if (tile != kTileLockedDoor && !IsPCDeaf()) PrintYouMessage("notice a clicking sound.");
      ChangeTile(x, y, kTileClosedDoor);
    }
  }
  RevokeMapFlag(x, y, kKnownSquareFlag);
  OfferQuickHint(kOpenDoorCommand, "open the door");
  if (key->id == kSilverKey) return false;
  // Low results are bad, and each point of luck shifts them by 5. With a threshold of 40, results
  // up to 20 turn the key to dust and 21 to 40 break it. A broken key is kept, but UseKeyOnLock
  // refuses it from then on.
  const int d = Random(100) + 1 + 5 * (RollLuck() - RollBadLuck());
  if (d <= chance / 2) {
    PrintMessage("The %s transforms into dust!", name.c_str());
    return true;
  }
  if (d <= chance) {
    PrintMessage("The %s breaks!", name.c_str());
    key->broken = 1;
  }
  return false;
}

void InsertKeyIntoPortal(int x, int y, Item* key) {
  // The silver key needs some power here, yet none is taken; the ancient dwarven key needs none.
  if (key->id == kSilverKey && GetPCPowerPoints() <= 0) {
    PrintMessage("The key almost fits the lock... but not quite... maybe if you had more power?");
    return;
  }
  PrintYouMessage("insert the %s into the portal.", ItemName(key).c_str());
  ForceMoreNow();
  PrintMessage("The portal transforms into a stairway leading into unknown depths!");
  // The staircase replaces the portal feature, so later key uses on this square no longer find a
  // portal.
  PlaceFeature(x, y, kFeatureStairsDownSecond);
  DrawSquare(x, y);
  ConnectLevels(kPortalRow, kPortalColumn, kPortalDepthRow, kPortalDepthColumn, kPortalStairSlot);
}

bool HasFittingKeyFor(int x, int y) {
  // The silver key answers yes before the square is looked at, even where there is no door.
  if (CarriesItemOfType(kSilverKey)) return true;
  if (!IsLockableDoorAt(x, y) || GetTile(x, y) == kTileOpenDoor) return false;
  const int shape = GetDoorShapeAt(x, y);
  return shape >= 0 && shape < 6 && CarriesItemOfType(kShapedKeys[shape]);
}

}  // namespace varn
