/*
 * Carries out the door commands on a square next to the PC. Opening and closing share
 * ChooseDoorSquare, which takes a DoorChoice of callbacks to count the fitting doors, explain why
 * none fits or find the only one, and asks for a direction otherwise. The chosen square then goes
 * to OpenDoorAt or CloseDoorOn, which act on its tile and may go on to a key attempt. A key leaves
 * the inventory for the attempt and returns only if it was not used up. The Can and Is predicates
 * answer whether a command would apply, without changing anything.
 */
#include "commands/doors.h"

#include <memory>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "items/keys.h"
#include "monsters/action_time.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_values.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/door_traps.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/special_rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// The key that fits each door shape 0..5.
constexpr int kDoorKeyTable[] = {350, 351, 352, 353, 354, 355};

constexpr uint32_t kSpecialRoomLevelFlag = 0x80;
constexpr int kDesertedShopRoomKind = 13;
constexpr int kReasonBlocked = 13;

// Broken and secret doors are left out, so the counts and messages built on this give no hint of a
// secret door.
bool IsCountedDoor(int tile) {
  return IsOneOf(tile, {kTileLockedDoor, kTileOpenDoor, kTileClosedDoor, kTileTrappedLockedDoor,
                        kTileFoundTrapDoor});
}

// The counted doors without the open one, so a counted door is either closed or open.
bool IsClosedDoorTile(int tile) {
  return IsOneOf(tile,
                 {kTileLockedDoor, kTileClosedDoor, kTileTrappedLockedDoor, kTileFoundTrapDoor});
}

// The guard of all three commands: refused on the wilderness map, in a pit
// and in a web; allowed while blind, unseeing, stunned or confused.
bool MayWorkDoors(int quiet) { return CheckActionPossible(quiet, 0, 1, 1, 1, 1, 0, 0) != 0; }

void FaceSquare(int x, int y) {
  SetPCFacing(DirectionTowards(Game.Vitals.x, Game.Vitals.y, x, y));
}

// The square in the direction the player names; false when aborted.
bool AskDoorSquare(const char* question, int* x, int* y) {
  const int direction = AskDirection(question, false);
  if (direction < 0) return false;
  StepPosition(Game.Vitals.x, Game.Vitals.y, x, y, direction);
  return true;
}

bool OnlyNeighbourWithTile(int tile, int* x, int* y) {
  FindOnlyAdjacentTileOfPC(tile, x, y);
  // A negative x is the sign for no single match, and ChooseDoorSquare relies on it to fall back
  // to asking.
  return *x >= 0;
}

// The key for the door: the silver key first, then the one of the door's
// shape; null when the PC carries neither.
Item* FindDoorKey(int x, int y, int* source) {
  Item* key = FindBestCarriedItemOfType(kSilverKey, source);
  if (key != nullptr) return key;
  // The shape indexes the table directly, so it must lie in 0..5; shape 2 looks for item type 352.
  return FindBestCarriedItemOfType(kDoorKeyTable[GetDoorShapeAt(x, y)], source);
}

// The key leaves its place for the attempt: one piece from the backpack,
// the whole item from a body part.
std::unique_ptr<Item> TakeKey(const Item* key, int source) {
  if (source >= 0 && source < kBodyPartCount) return RemoveItemFromBodyPart(source);
  return TakeOneItemFromCarried(key, source);
}

// Mirrors TakeKey and needs the same source: a key from a body part returns to that very part, any
// other goes to the backpack.
void PutKeyBack(std::unique_ptr<Item> key, int source) {
  if (source >= 0 && source < kBodyPartCount) {
    PutItemAtBodyPart(source, std::move(key));
  } else {
    AddItemToBackpack(std::move(key));
  }
}

void OpenSpecialRoomDoor(int x, int y) {
  if (!IsOnMap(x, y) || HasLevelFlag(kSpecialRoomLevelFlag) == 0 || !IsPitRoomAt(x, y)) return;
  ClearLevelFlag(kSpecialRoomLevelFlag);
  const int tile = GetTile(x, y);
  if (tile != kTileOpenDoor && tile != kTileBrokenDoor) return;
  const Room* room = FirstSpecialRoom();
  // Only the deserted shop gets off with a message; any other special room, or none found, has the
  // doorway blasted.
  if (room != nullptr && room->special_kind == kDesertedShopRoomKind) {
    PrintMessage("This shop seems to be deserted.");
  } else {
    BlastPitDoorway(x, y);
  }
}

// CloseDoorOn calls this only when a monster or an item is on the square, so the last branches can
// take an item for granted. A monster is reported first, even if items lie there too.
void ReportBlockedDoorway(int x, int y) {
  if (const Monster* monster = GetMonsterAt(x, y)) {
    if ((IsMonsterInvisibleToPC(monster) && !PCHasIntrinsic(kSeeInvisible)) || IsPCBlind()) {
      PrintMessage("Something seems to be blocking the door...");
    } else {
      PrintMessage("The doorway is blocked by %s.", GetMonsterIndefiniteName(monster).c_str());
    }
    return;
  }
  // A blind PC cannot count, so the plural is used even for a single item.
  if (CountItemsAt(x, y) > 1 || IsPCBlind()) {
    PrintMessage("Some items seem to be blocking the door.");
  } else {
    PrintMessage("An item is blocking the door.");
  }
}

void CloseDoorOn(int x, int y) {
  const int tile = GetTile(x, y);
  if (IsClosedDoorTile(tile)) {
    PrintMessage("That door is already closed.");
  } else if (tile != kTileOpenDoor) {
    PrintMessage("There is no door.");
  } else if (IsMonsterAt(x, y) || HasItemsAt(x, y)) {
    ReportBlockedDoorway(x, y);
  } else {
    PrintYouMessage("close the door.");
    // A PC with kDoomed gets a second, likelier roll when the first one misses. A hit leaves the
    // door locked and trapped instead of merely closed, and a deaf PC gets neither the message nor
    // the event.
    if (Random(10000) == 0 || (PCHasIntrinsic(kDoomed) && Random(200) == 0)) {
      if (!IsPCDeaf()) {
        PrintYouMessage("hear a strange clicking sound!");
        NotifyGameEvent(kDoorTrappedOnClosingEvent);
      }
      ChangeTile(x, y, kTileTrappedLockedDoor);
    } else {
      ChangeTile(x, y, kTileClosedDoor);
      NotifyGameEvent(kDoorClosedEvent);
    }
  }
  // The tile is read again because the door may have become a trapped one. A door that was closed
  // from the start passes too, so closing it again is a way to be offered the lock.
  if (GetTile(x, y) == kTileClosedDoor && ConfigIsTrue("Auto_Lock_Doors")) LockDoorWithKey(x, y);
}

// Called only when no door fits, so a count above zero means that all of them are open.
void ReportNoDoorToOpen(int doors) {
  if (doors == 0) {
    PrintMessage("What door?");
  } else if (IsPCBlind()) {
    PrintYouMessage(doors == 1 ? "sense that the door is already open."
                               : "sense that the doors are already open.");
  } else {
    PrintMessage(doors == 1 ? "The door is already open." : "The doors are already open.");
  }
}

void ReportNoDoorToClose(int doors) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Tested first because CountDoorsNextTo skips the PC's own square, and the PC would otherwise be
  // told there is no door while standing in one.
  if (IsOnMap(x, y) && GetTile(x, y) == kTileOpenDoor) {
    PrintMessage("Move out of the door first.");
  } else if (doors == 0) {
    PrintMessage("What door?");
  } else if (IsPCBlind()) {
    PrintYouMessage(doors == 1 ? "sense that the door is already closed."
                               : "sense that the doors are already closed.");
  } else {
    PrintMessage(doors == 1 ? "The door is already closed." : "The doors are already closed.");
  }
}

// Tries the four closed tiles in turn and stops at the first that occurs exactly once.
// ChooseDoorSquare calls it when a single door fits, so the order cannot prefer one door over
// another.
void FindOnlyClosedDoor(int* x, int* y) {
  if (!OnlyNeighbourWithTile(kTileClosedDoor, x, y) &&
      !OnlyNeighbourWithTile(kTileLockedDoor, x, y) &&
      !OnlyNeighbourWithTile(kTileTrappedLockedDoor, x, y)) {
    OnlyNeighbourWithTile(kTileFoundTrapDoor, x, y);
  }
}

void FindOnlyOpenDoor(int* x, int* y) { OnlyNeighbourWithTile(kTileOpenDoor, x, y); }

// What the open and the close command look for.
struct DoorChoice {
  void (*count)(int* doors, int* fitting);  // the doors around and those the command fits
  void (*report_none)(int doors);
  void (*find_only)(int* x, int* y);  // the one fitting door
  const char* question;
};

// Opening counts the PC's own square as well, closing only the eight neighbours.
constexpr DoorChoice kOpenDoorChoice = {CountDoorsAround, ReportNoDoorToOpen, FindOnlyClosedDoor,
                                        "Open a door"};
constexpr DoorChoice kCloseDoorChoice = {CountDoorsNextTo, ReportNoDoorToClose, FindOnlyOpenDoor,
                                         "Close a door"};

// The square the command works on: with Auto_Select_Doors the only door it
// fits, else the one the player names. False, taking no time, when the PC
// cannot work doors, no door fits or the player aborts.
bool ChooseDoorSquare(const DoorChoice& choice, int* x, int* y) {
  if (!MayWorkDoors(0)) {
    Game.PCActionTookTime = 0;
    return false;
  }
  if (ConfigIsTrue("Auto_Select_Doors")) {
    int doors = 0;
    int fitting = 0;
    choice.count(&doors, &fitting);
    if (fitting == 0) {
      choice.report_none(doors);
      Game.PCActionTookTime = 0;
      return false;
    }
    if (fitting == 1) choice.find_only(x, y);
  }
  // The caller must pass x negative. It is still so when Auto_Select_Doors is off, when several
  // doors fit or when no single one was found, and then the player is asked: two closed doors lead
  // to the question, one does not.
  if (*x < 0 && !AskDoorSquare(choice.question, x, y)) {
    Game.PCActionTookTime = 0;
    return false;
  }
  return true;
}

}  // namespace

void OpenDoorCommand() {
  int x = -1;
  int y = -1;
  if (ChooseDoorSquare(kOpenDoorChoice, &x, &y)) OpenDoorAt(x, y);
}

void OpenDoorAt(int x, int y) {
  FaceSquare(x, y);
  const int tile = GetTile(x, y);
  if (tile == kTileClosedDoor) {
    const int strength = GetPCAttribute(kStrength);
    // The margin of 5 is fixed, so strength lowers the risk without ending it. If Random(n) yields
    // 0 to n - 1, strength 10 sticks on 11 to 14, 4 cases in 15, and strength 20 in 4 of 25.
    if (Random(strength + 5) > strength) {
      PrintMessage("Umph! The door is stuck.");
      NotifyGameEvent(kDoorStuckEvent);
      InterruptWalking(kReasonBlocked);
    } else {
      PrintYouMessage("open the door.");
      ChangeTile(x, y, kTileOpenDoor);
      NotifyGameEvent(kDoorOpenedEvent);
      RevokeMapFlag(x, y, kMapFlagDoorRunInto);
      OfferQuickHint(kCloseDoorCommand, "close the door");
    }
  } else if (tile == kTileOpenDoor) {
    if (IsPCBlind()) {
      PrintYouMessage("sense that the door is already open.");
    } else {
      PrintMessage("The door is already open.");
    }
  } else if (tile == kTileLockedDoor || tile == kTileTrappedLockedDoor ||
             tile == kTileFoundTrapDoor) {
    NotifyGameEvent(kDoorLockedEvent);
    PrintMessage("The door is locked.");
    if (IsAdjacentToPC(x, y) && ConfigIsTrue("Auto_Open_Doors")) UnlockDoorWithKey(x, y);
    // The key attempt may have changed the tile, so the trap is rolled only if the door is still a
    // trapped one.
    const int now = GetTile(x, y);
    // Deeper levels and bad luck raise the risk and luck lowers it. On level 10 with both luck
    // rolls at 0, a roll below 10 out of 50 sets off the trap.
    if ((now == kTileTrappedLockedDoor || now == kTileFoundTrapDoor) &&
        Random(50) < GetDungeonLevel() - RollLuck() + RollBadLuck()) {
      ExecuteDoorTrapAt(x, y);
    }
  } else {
    PrintMessage("There is no door.");
  }
  // Comes after all the branches because it reads the tile anew and acts on the door as the
  // attempt left it.
  OpenSpecialRoomDoor(x, y);
  UpdateView();
}

void CloseDoorCommand() {
  int x = -1;
  int y = -1;
  if (!ChooseDoorSquare(kCloseDoorChoice, &x, &y)) return;
  FaceSquare(x, y);
  CloseDoorOn(x, y);
  UpdateView();
}

// Leads to the unlocking attempt, as its question says. Locking is offered by CloseDoorOn through
// LockDoorWithKey.
void LockDoorCommand() {
  if (!MayWorkDoors(0)) {
    Game.PCActionTookTime = 0;
    return;
  }
  int x = -1;
  int y = -1;
  if (!AskDoorSquare("Unlock door", &x, &y)) return;
  UnlockDoorWithKey(x, y);
}

void UnlockDoorWithKey(int x, int y) {
  // Off the map GetTile is not called, and the tile counts as 0 in the test below.
  const int tile = IsOnMap(x, y) ? GetTile(x, y) : 0;
  if (!IsDoorTile(tile) || tile == kTileBrokenDoor || tile == kTileSecretDoor) {
    PrintYouMessage("can't find any suitable lock.");
    return;
  }
  int source = -1;
  Item* key = FindDoorKey(x, y, &source);
  if (key == nullptr) {
    PrintYouMessage("don't have any appropriate key to use on the door.");
    InterruptWalking(kReasonBlocked);
    return;
  }
  if (key->broken != 0) {
    PrintYouMessage("don't have any appropriate key in working order.");
    InterruptWalking(kReasonBlocked);
    return;
  }
  // The question comes only when the status is known to be 0. A key of unknown status is used
  // without a warning, so the prompt gives nothing away.
  if (key->status_known != 0 && key->status == 0 &&
      !AskReally("use the %s", 0, ItemName(key).c_str())) {
    InterruptWalking(kReasonBlocked);
    return;
  }
  // From here on the key belongs to this function and the old pointer should not be used.
  // UseKeyOnLock only borrows it: on false it goes back to its source, on true it is destroyed
  // when the function returns.
  std::unique_ptr<Item> taken = TakeKey(key, source);
  if (!UseKeyOnLock(taken.get(), x, y)) PutKeyBack(std::move(taken), source);
  // Charged for the attempt itself, whether or not the key was used up.
  AdjustPCActionTime(2000);
}

// Returns silently without a key, since this is an offer made after closing a door and not
// something the player asked for.
void LockDoorWithKey(int x, int y) {
  int source = -1;
  Item* key = FindDoorKey(x, y, &source);
  SetDialogAnchor(x, y);
  if (key == nullptr) return;
  if (!AskDoYouWant("lock the door", 0)) return;
  if (key->broken != 0) {
    PrintMessage("You need a working key!");
    return;
  }
  // Ownership works as in UnlockDoorWithKey: the key goes back on false and is destroyed on true.
  std::unique_ptr<Item> taken = TakeKey(key, source);
  if (!UseKeyOnDoor(taken.get(), x, y)) PutKeyBack(std::move(taken), source);
  AdjustPCActionTime(2000);
}

void CountDoorsAround(int* doors, int* closed) {
  *doors = 0;
  *closed = 0;
  // The offsets include 0, 0, so a door the PC stands in is counted.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = Game.Vitals.x + dx;
      const int y = Game.Vitals.y + dy;
      if (!IsOnMap(x, y) || !IsCountedDoor(GetTile(x, y))) continue;
      ++*doors;
      if (IsClosedDoorTile(GetTile(x, y))) ++*closed;
    }
  }
}

void CountDoorsNextTo(int* doors, int* open) {
  *doors = 0;
  *open = 0;
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (!IsOnMap(x, y) || !IsCountedDoor(GetTile(x, y))) continue;
    ++*doors;
    if (GetTile(x, y) == kTileOpenDoor) ++*open;
  }
}

// Passes quiet as 1 because this is only a question. Locked doors count as openable too, since
// OpenDoorAt accepts them and may go on to a key.
bool CanOpenDoorAt(int x, int y) {
  return IsOnMap(x, y) && IsAdjacentToPC(x, y) && MayWorkDoors(1) &&
         IsClosedDoorTile(GetTile(x, y));
}

// Asks for the same clear doorway as CloseDoorOn, so a blocked open door is not offered for
// closing.
bool CanCloseDoorAt(int x, int y) {
  return IsOnMap(x, y) && IsAdjacentToPC(x, y) && MayWorkDoors(1) &&
         GetTile(x, y) == kTileOpenDoor && !IsMonsterAt(x, y) && !HasItemsAt(x, y);
}

// Works for any square the PC can see, not just a neighbour. One key of any shape is enough,
// whether or not it fits this door, and its condition is not looked at.
bool CanUseKeyOnDoorAt(int x, int y) {
  if (!IsOnMap(x, y) || !PCCanSeeSquare(x, y)) return false;
  const int tile = GetTile(x, y);
  if (!IsDoorTile(tile) || IsOneOf(tile, {kTileBrokenDoor, kTileSecretDoor, kTileOpenDoor}))
    return false;
  if (CarriesItemOfType(kSilverKey)) return true;
  for (int kind : kDoorKeyTable) {
    if (CarriesItemOfType(kind)) return true;
  }
  return false;
}

bool IsOpenableDoorNextToPC() {
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    // A step off the map needs no test here, because CanOpenDoorAt rejects such squares first.
    if (CanOpenDoorAt(x, y)) return true;
  }
  return false;
}

// An open door with something in it does not count, so this can be false while CountDoorsNextTo
// still reports an open one.
bool IsClosableDoorNextToPC() {
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (CanCloseDoorAt(x, y)) return true;
  }
  return false;
}

}  // namespace varn
