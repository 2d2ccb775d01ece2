#include "commands/walking.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "character/status.h"
#include "character/status_lines.h"
#include "commands/look_mode.h"
#include "commands/movement.h"
#include "commands/player_turn.h"
#include "commands/square_effects.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "items/keys.h"
#include "items/tools.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// Stop reasons.
constexpr int kReasonDanger = 1;
constexpr int kReasonMonster = 3;
constexpr int kReasonTimeLimit = 21;
constexpr int kReasonArrived = 22;
constexpr int kReasonNoWayOn = 23;
constexpr int kReasonItemsHere = 25;

constexpr int kStairSlack = 5;

bool IsGoToWalk(CommandId command) { return command >= kGoToPositionCommand && command <= kGoToForgeCommand; }

// The command a directional walk repeats: 57..65 are the keypad's walks in
// its order, the middle one waiting; 77 searches.
CommandId RepeatedCommand(CommandId walk) {
  static constexpr CommandId kRepeated[] = {
      kMoveSouthwestCommand, kMoveSouthCommand, kMoveSoutheastCommand,
      kMoveWestCommand,      kWaitCommand,      kMoveEastCommand,
      kMoveNorthwestCommand, kMoveNorthCommand, kMoveNortheastCommand};
  if (walk == 77) return kSearchCommand;
  return kRepeated[walk - 57];
}

bool IsWithinOneOfPC(int x, int y) {
  return (x == -1 || std::abs(x - Game.Vitals.x) <= 1) && (y == -1 || std::abs(y - Game.Vitals.y) <= 1);
}

bool IsHostileMonsterAroundPC() {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Monster* monster = GetMonsterAt(Game.Vitals.x + dx, Game.Vitals.y + dy);
      if (monster != nullptr && IsMonsterHostile(monster)) return true;
    }
  }
  return false;
}

// A square queued with this command whose column and row both differ from
// the PC's: chosen elsewhere (the look mode, the useful actions), it is
// taken instead of the nearest.
bool TakeQueuedOffAxisSquare(CommandId command, int* x, int* y) {
  const QueuedCommand* pending = PendingCommand();
  if (pending == nullptr || pending->command != command || pending->x == Game.Vitals.x ||
      pending->y == Game.Vitals.y || !IsOnMap(pending->x, pending->y)) {
    return false;
  }
  *x = pending->x;
  *y = pending->y;
  return true;
}

void ChooseNearest(CommandId command, bool (*predicate)(int x, int y), int* x, int* y) {
  if (!TakeQueuedOffAxisSquare(command, x, y)) FindNearestSquare(predicate, x, y);
}

void ChooseAttackTarget(int* x, int* y) {
  if (TakeQueuedOffAxisSquare(kAttackClosestMonsterCommand, x, y)) {
    if (IsVisibleEnemyAt(*x, *y)) PCWalk().WalkTargetSerial = GetMonsterAt(*x, *y)->serial;
    return;
  }
  FindNearestSquare(IsVisibleEnemyAt, x, y);
  if (*x >= 0) PCWalk().WalkTargetSerial = GetMonsterAt(*x, *y)->serial;
}

void ChoosePosition(int* x, int* y) {
  const QueuedCommand* pending = PendingCommand();
  if (pending != nullptr && pending->command == kGoToPositionCommand && IsOnMap(pending->x, pending->y) &&
      !IsPCSquare(pending->x, pending->y)) {
    *x = pending->x;
    *y = pending->y;
    return;
  }
  if (!PickMapPosition(x, y, 2)) {
    *x = -1;
    *y = -1;
  }
}

// What a go-to walk without a target says, and the hints of a fruitless
// exploration (only for a walk that could start here).
void ReportNoTarget(CommandId command) {
  switch (command) {
    case kExploreCommand: {
      PrintYouMessage("have no idea where to explore next. Maybe you should switch your location first?");
      const int here = GetKnownFeature(Game.Vitals.x, Game.Vitals.y).feature;
      if (here != kFeatureStairsDown && here != kFeatureStairsDownSecond &&
          (HasKnownFeatureAnywhere(kFeatureStairsDown) ||
           HasKnownFeatureAnywhere(kFeatureStairsDownSecond)) &&
          CanStartWalk(kGoDownCommand, 1)) {
        OfferQuickHint(kGoDownCommand, "go down");
      }
      if (here != kFeatureStairsUp && here != kFeatureStairsUpSecond &&
          (HasKnownFeatureAnywhere(kFeatureStairsUp) ||
           HasKnownFeatureAnywhere(kFeatureStairsUpSecond)) &&
          CanStartWalk(kGoUpCommand, 1)) {
        OfferQuickHint(kGoUpCommand, "go up");
      }
      break;
    }
    case kGoUpCommand:
    case kGoDownCommand: PrintYouMessage("do not know where to go."); break;
    case kGoToItemsCommand: PrintYouMessage("do not see any worthwhile items."); break;
    case kAttackClosestMonsterCommand: PrintYouMessage("do not see any worthy opponents!"); break;
    case kGoToAltarCommand: PrintYouMessage("do not know about any altar in this area."); break;
    case kGoToForgeCommand: PrintYouMessage("do not know about any forge in this area."); break;
    default: break;  // the position choice was aborted
  }
}

// The repeat command brings the last walk back with its target: the idle
// turn that read the repeated keys kept it as the previous walk. A walk
// whose target the repeat cannot give chooses anew.
bool ResumeRepeatedWalk(CommandId id) {
  WalkRecord& walk = PCWalk();
  const bool needs_square = id != kExploreCommand && id != kAttackClosestMonsterCommand;
  if (RepeatingCommand == 0 || walk.PreviousWalkCommand != id ||
      (needs_square && !IsOnMap(walk.PreviousWalkTargetX, walk.PreviousWalkTargetY))) {
    return false;
  }
  walk.WalkCommand = id;
  walk.WalkTargetX = walk.PreviousWalkTargetX;
  walk.WalkTargetY = walk.PreviousWalkTargetY;
  walk.WalkTargetSerial = walk.PreviousWalkTargetSerial;
  WalkJustStarted = 1;
  walk.WalkActive = 1;
  Game.PCActionTookTime = 0;
  return true;
}

// Returns true when *command became a single step to dispatch at once.
bool StartGoToWalk(CommandId* command) {
  const CommandId id = *command;
  if (!CanStartWalk(id, 0)) return false;
  WalkRecord& walk = PCWalk();
  if (ResumeRepeatedWalk(id)) return false;
  walk.WalkCommand = id;
  WalkJustStarted = 1;
  walk.WalkActive = 1;
  Game.PCActionTookTime = 0;
  int x = -1;
  int y = -1;
  ChooseWalkTarget(id, &x, &y);
  walk.WalkTargetX = x;
  walk.WalkTargetY = y;
  if (x == -1 || y == -1) {
    InterruptWalking(kReasonNoWayOn);
    ReportNoTarget(id);
    return false;
  }
  if (IsIlluminated(Game.Vitals.x, Game.Vitals.y) || (id != kGoToPositionCommand && id != kAttackClosestMonsterCommand)) {
    return false;  // the first step comes next turn
  }
  if (IsPCSquare(x, y)) {
    // Picked its own square in the dark: there is no step to grope for.
    InterruptWalking(kReasonArrived);
    return false;
  }
  // In the dark the PC gropes one step towards the square instead.
  *command = DirectionCommand(DirectionTowards(Game.Vitals.x, Game.Vitals.y, x, y));
  Game.PCActionTookTime = 1;
  walk.WalkActive = 0;
  WalkJustStarted = 0;
  walk.WalkCommand = kNoCommand;
  return true;
}

// The step of an explore walk that lands on its target: taken onto open
// ground, refused before a seen trap, and otherwise the target is
// reconsidered. Returns false when the turn ends here.
bool CheckExploreTargetStep(int nx, int ny) {
  WalkRecord& walk = PCWalk();
  const int tile = GetTile(nx, ny);
  const bool trap = GetFeature(nx, ny) == kFeatureKnownTrap;
  const bool seen = PCCanSeeSquare(nx, ny);
  if (IsPassable(nx, ny) && tile != kTileBorder && tile != kTileWater && tile != kTileMagma &&
      (!trap || !seen)) {
    return true;
  }
  if (trap && seen) {
    PrintYouMessage("stop to avoid stepping into a trap.");
    InterruptWalking(kReasonDanger);
    Game.PCActionTookTime = 0;
    return false;
  }
  int x = -1;
  int y = -1;
  ChooseWalkTarget(kExploreCommand, &x, &y);
  if (x != -1 && y != -1 && (x != walk.WalkTargetX || y != walk.WalkTargetY)) {
    walk.WalkTargetX = x;
    walk.WalkTargetY = y;
    Game.PCActionTookTime = 0;
    return false;
  }
  return true;
}

// Dark open ground, which a PC without light cannot make out.
bool IsDarkGround(int x, int y) { return IsDoorOrPassable(x, y) && !IsIlluminated(x, y); }

// The darkness the PC has found: a remembered dark square (it stood there
// and made nothing out) and all dark ground joined to one. Without a light
// exploring leaves it for last and does not walk back into it.
std::vector<uint8_t>& FoundDarkness() {
  static std::vector<uint8_t> marks;
  return marks;
}

void MarkFoundDarkness() {
  std::vector<uint8_t>& marks = FoundDarkness();
  marks.assign(static_cast<size_t>(MapSquareCount()), 0);
  std::vector<std::pair<int, int>> spread;
  const auto mark = [&marks, &spread](int x, int y) {
    marks[static_cast<size_t>(MapIndex(x, y))] = 1;
    spread.emplace_back(x, y);
  };
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (HasKnownTile(x, y) && IsDarkGround(x, y)) mark(x, y);
    }
  }
  while (!spread.empty()) {
    const auto [from_x, from_y] = spread.back();
    spread.pop_back();
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      int x = 0;
      int y = 0;
      StepPosition(from_x, from_y, &x, &y, direction);
      if (IsOnMap(x, y) && marks[static_cast<size_t>(MapIndex(x, y))] == 0 && IsDarkGround(x, y)) mark(x, y);
    }
  }
}

bool IsInFoundDarkness(int x, int y) {
  return IsOnMap(x, y) && FoundDarkness()[static_cast<size_t>(MapIndex(x, y))] != 0;
}

bool IsExploreTargetInLight(int x, int y) { return IsExploreTarget(x, y) && !IsInFoundDarkness(x, y); }

// Without a light, what lies in darkness already found is taken only when
// nothing else is left.
void ChooseExploreTarget(int* x, int* y) {
  if (!PCCarriesLight()) {
    MarkFoundDarkness();
    FindNearestSquare(IsExploreTargetInLight, x, y);
    if (*x != -1) return;
  }
  FindNearestSquare(IsExploreTarget, x, y);
}

bool StepsBackIntoDarkness(int nx, int ny) {
  if (PCCarriesLight() || !IsIlluminated(Game.Vitals.x, Game.Vitals.y) || !IsDarkGround(nx, ny)) {
    return false;
  }
  MarkFoundDarkness();
  return IsInFoundDarkness(nx, ny);
}

// Where darkness stops exploring, the hint tells how to light a torch the
// PC carries: wielded, with what it needs to light it; else how to wield one.
void OfferLightHint() {
  if (PCCarriesLight()) return;
  for (int part : {kToolPart, kRightHandPart, kLeftHandPart}) {
    if (CanLightTorchAt(part)) {
      OfferQuickHint(part == kToolPart ? kUseToolCommand : kUseItemCommand, "light your torch");
      return;
    }
  }
  if (CarriesTorchToWield()) OfferQuickHint(kInventoryCommand, "wield your torch");
}

// Exploring found no way on: it stops, offering the ways off the level.
void StopForNoWayOn() {
  PrintYouMessage("don't know how to continue.");
  Game.PCActionTookTime = 0;
  InterruptWalking(kReasonNoWayOn);
  NotifyGameEvent(kNothingToExploreEvent);
}

bool IsPassableOrDoor(int x, int y) {
  return IsOnMap(x, y) && (IsPassable(x, y) || (IsDoorAt(x, y) && GetTile(x, y) != kTileSecretDoor));
}

// A locked door the PC has already run into and still has no key for:
// exploring goes no further than that, rather than bumping it every time.
bool IsKnownLockedDoor(int x, int y) {
  const int tile = GetTile(x, y);
  return (tile == kTileLockedDoor || tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor) &&
         HasMapFlag(x, y, kMapFlagDoorRunInto) && !HasFittingKeyFor(x, y);
}

void ContinueGoToWalk(CommandId id) {
  WalkRecord& walk = PCWalk();
  if (id == kAttackClosestMonsterCommand) {
    const Monster* monster = FindMonsterBySerial(walk.WalkTargetSerial);
    if (monster == nullptr || !CanPCSeeMonster(monster)) {
      InterruptWalking(kReasonNoWayOn);
      Game.PCActionTookTime = 0;
      return;
    }
    walk.WalkTargetX = monster->x;
    walk.WalkTargetY = monster->y;
  }
  if (id == kExploreCommand &&
      (!IsOnMap(walk.WalkTargetX, walk.WalkTargetY) ||
       (PCCanSeeSquare(walk.WalkTargetX, walk.WalkTargetY) &&
        !HasItemsAt(walk.WalkTargetX, walk.WalkTargetY)))) {
    int x = -1;
    int y = -1;
    ChooseWalkTarget(kExploreCommand, &x, &y);
    walk.WalkTargetX = x;
    walk.WalkTargetY = y;
  }
  int nx = -1;
  int ny = -1;
  const bool found = IsOnMap(walk.WalkTargetX, walk.WalkTargetY) &&
                     FindPathStep(walk.WalkTargetX, walk.WalkTargetY, &nx, &ny, 0) != 0;
  if (id == kExploreCommand && found && nx == walk.WalkTargetX && ny == walk.WalkTargetY &&
      !CheckExploreTargetStep(nx, ny)) {
    return;
  }
  if (IsPCSquare(walk.WalkTargetX, walk.WalkTargetY)) {
    if (id == kExploreCommand || id == kAttackClosestMonsterCommand) {
      PrintYouMessage("don't know where to continue.");
      InterruptWalking(kReasonNoWayOn);
      if (id == kExploreCommand && !IsIlluminated(Game.Vitals.x, Game.Vitals.y)) OfferLightHint();
    } else {
      InterruptWalking(kReasonArrived);
    }
    Game.PCActionTookTime = 0;
    return;
  }
  if ((id == kGoToPositionCommand || id == kExploreCommand) &&
      (!found || !IsPassableOrDoor(nx, ny) || (id == kExploreCommand && IsKnownLockedDoor(nx, ny)))) {
    // Stopping for no way on offers the hints for leaving the level.
    StopForNoWayOn();
    return;
  }
  if (id == kExploreCommand && StepsBackIntoDarkness(nx, ny)) {
    StopForNoWayOn();
    OfferLightHint();
    return;
  }
  MovePCStep(nx, ny, 0, AdjacentDirection(Game.Vitals.x, Game.Vitals.y, nx, ny));
}

// The walk-mode limit of an option, within the option's range.
int WalkTurnLimit(const char* option) { return OptionNumber(option); }

bool IsSavedWalkCommand(int command) {
  return (command >= kFirstMoveCommand && command <= kLastMoveCommand) || command == kWaitCommand ||
         command == kSearchCommand || IsGoToWalk(command);
}

}  // namespace

bool CanStartWalk(CommandId command, int quiet) {
  const bool speak = quiet == 0;
  bool allowed = true;
  const auto refuse = [&](const char* text) {
    allowed = false;
    if (speak) PrintMessage("%s", text);
  };
  // The walk asked about decides, not the command that ran last: the hints
  // ask before the next command is read.
  if (CurrentLevelKind() == kLevelKindWilderness && command != kGoToPositionCommand) {
    refuse("Not while in the wilderness.");
  }
  if (IsPCBlind() && command != kExtendedWaitCommand) refuse("Not while blind.");
  if (IsPCStunned()) refuse("Not while stunned.");
  if (IsPCConfused()) refuse("Not while confused.");
  if (!IsIlluminated(Game.Vitals.x, Game.Vitals.y) && command != kGoToPositionCommand &&
      command != kAttackClosestMonsterCommand) {
    refuse("Not while standing in the dark.");
    if (speak) OfferLightHint();
  }
  if (command != kAttackClosestMonsterCommand && IsNoticeableMonsterNextToPC() && IsHostileMonsterAroundPC() &&
      !(command == kGoToPositionCommand &&
        IsWithinOneOfPC(PCWalk().WalkTargetX, PCWalk().WalkTargetY))) {
    allowed = false;
    // The stop reason tells the player why.
    if (speak) {
      PCWalk().WalkActive = 1;
      InterruptWalking(kReasonMonster);
    }
  }
  if (!allowed && speak) Game.PCActionTookTime = 0;
  return allowed;
}

void ChooseWalkTarget(CommandId command, int* x, int* y) {
  *x = -1;
  *y = -1;
  switch (command) {
    case kGoToPositionCommand: ChoosePosition(x, y); break;
    case kExploreCommand: ChooseExploreTarget(x, y); break;
    case kGoUpCommand:
      ChooseStairTarget(IsKnownStairsUp1At, IsKnownStairsUp2At, "stair leading upwards", x, y);
      break;
    case kGoDownCommand:
      ChooseStairTarget(IsKnownStairsDown1At, IsKnownStairsDown2At, "stair leading downwards", x, y);
      break;
    case kGoToItemsCommand: ChooseNearest(command, HasKnownItemAt, x, y); break;
    case kAttackClosestMonsterCommand: ChooseAttackTarget(x, y); break;
    case kGoToAltarCommand: ChooseNearest(command, IsKnownAltarAt, x, y); break;
    case kGoToForgeCommand: ChooseNearest(command, IsKnownForgeAt, x, y); break;
    default: FatalError("Trying to acquire PC target for unknown command (%d).", command);
  }
}

void ChooseStairTarget(bool (*first_kind)(int x, int y), bool (*second_kind)(int x, int y),
                       const char* text, int* x, int* y) {
  int ax = -1;
  int ay = -1;
  int bx = -1;
  int by = -1;
  FindNearestSquare(first_kind, &ax, &ay);
  FindNearestSquare(second_kind, &bx, &by);
  const bool has_a = ax != -1;
  const bool has_b = bx != -1;
  if (!has_a && !has_b) {
    FindNearestSquare(IsKnownBorderAt, x, y);
    return;
  }
  if (!has_a || !has_b) {
    *x = has_a ? ax : bx;
    *y = has_a ? ay : by;
    return;
  }
  if (ax == bx && ay == by) {
    FatalError("Selection problem. This should never happen but the coordinates were %d, %d and %d, %d.",
               ax, ay, bx, by);
  }
  // West/east when the columns lie apart, else north/south; stairs close
  // together in both are compared again without the slack.
  bool west_east = false;
  bool a_first = false;
  for (int slack : {kStairSlack, 0}) {
    if (ax < bx - slack || ax > bx + slack) {
      west_east = true;
      a_first = ax < bx;
      break;
    }
    if (ay < by - slack || ay > by + slack) {
      a_first = ay < by;
      break;
    }
  }
  const std::string choice =
      (west_east ? "[w]estern or [e]astern " : "[n]orthern or [s]outhern ") + std::string(text);
  const char answer = AskQuestion(west_east ? "WE" : "NS", 'x', "Select alternative",
                                  "Do you want to move to the %s?", choice.c_str());
  const bool first = answer == (west_east ? 'W' : 'N');
  const bool take_a = first == a_first;
  *x = take_a ? ax : bx;
  *y = take_a ? ay : by;
}

void StartDirectionalWalk(CommandId* command) {
  if (!CanStartWalk(*command, 0)) return;
  *command = RepeatedCommand(*command);
  PCWalk().WalkCommand = *command;
  Game.PCActionTookTime = 0;
  PCWalk().WalkActive = 1;
  WalkJustStarted = 1;
}

int GoToWalkCommand(CommandId* command) {
  if (PCWalk().WalkActive == 0) return StartGoToWalk(command) ? 1 : 0;
  ContinueGoToWalk(*command);
  return 0;
}

void CheckWalkTimeLimit() {
  if (PCWalk().WalkActive == 0) return;
  int limit = 0;
  if (Turn.CurrentCommand == kSearchCommand) {
    limit = WalkTurnLimit("Persistence");
  } else if (Turn.CurrentCommand == kWaitCommand) {
    limit = WalkTurnLimit("Recovery");
  } else {
    return;
  }
  if (Turn.WalkStepCount == limit) InterruptWalking(kReasonTimeLimit);
}

void StartOfTurnWalkCheck() {
  ResumedGameTurn = 0;
  if (!IsPCInvisible() || PCHasIntrinsic(kSeeInvisible)) DrawPCSquare();
  DrawStatusLines();
  if (IsPCBlind()) {
    MoveCursor(GetScreenWidth() - 1, GetScreenHeight() - 1);
  } else {
    MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  }
  RefreshScreen();

  const WalkRecord& walk = PCWalk();
  const int command = Turn.CurrentCommand;
  const bool items_here = HasItemsAt(Game.Vitals.x, Game.Vitals.y);
  const bool unable = IsPCParalyzed() || IsPCAsleep() || IsPCStunned() || IsPCConfused() ||
                      (IsPCBlind() && command != kWaitCommand);
  const bool noticed = items_here && command != kWaitCommand && command != kSearchCommand &&
                       WalkJustStarted == 0;
  if (!unable && !noticed) return;
  if (walk.WalkCommand == kGoToPositionCommand && IsPCSquare(walk.WalkTargetX, walk.WalkTargetY)) return;
  InterruptWalking(items_here ? kReasonItemsHere : kReasonNoWayOn);
}

bool IsNoticeableMonsterNextToPC() {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = Game.Vitals.x + dx;
      const int y = Game.Vitals.y + dy;
      const Monster* monster = GetMonsterAt(x, y);
      if (monster != nullptr && CanPCSeeMonster(monster) &&
          GetMonsterAttitude(monster) != kAttitudeCompanion && !IsMonsterMimicking(monster) &&
          IsIlluminated(x, y)) {
        return true;
      }
    }
  }
  return false;
}

void SettleLoadedWalk() {
  WalkRecord& walk = PCWalk();
  if (walk.WalkActive == 0) return;
  const bool goes_to_square =
      IsGoToWalk(walk.WalkCommand) && walk.WalkCommand != kExploreCommand;
  if (!IsSavedWalkCommand(walk.WalkCommand) ||
      (goes_to_square && !IsOnMap(walk.WalkTargetX, walk.WalkTargetY))) {
    walk.WalkActive = 0;
    walk.WalkCommand = kNoCommand;
    return;
  }
  Turn.CurrentCommand = walk.WalkCommand;
}

}  // namespace varn
