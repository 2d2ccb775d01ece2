/*
 * Carries out one step of the PC, whether it comes from a direction key, a walk, waiting or being
 * thrown by a storm. MovePCStep passes a Step record through a fixed chain of checks: held in
 * place, staggering, walk stops, a monster in the way, burden and the target's tile. A check that
 * ends the step makes it return before the position changes. Only after them do MovePC and
 * FinishStep change the position and apply what happens on arrival. The checks share Game.Vitals,
 * the walk record from PCWalk(), WalkJustStarted and Game.PCActionTookTime, which is set to 0
 * where a refused step shall cost no time.
 */
#include "commands/movement.h"

#include <algorithm>
#include <string>

#include "character/attributes.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "commands/doors.h"
#include "commands/information_commands.h"
#include "commands/kick_search.h"
#include "commands/pick_up.h"
#include "commands/player_turn.h"
#include "commands/square_effects.h"
#include "commands/walking.h"
#include "commands/wilderness_locations.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/action_time.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "records/challenge_game.h"
#include "state/command_ids.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "state/turn_flags.h"
#include "town/altars.h"
#include "town/statue_waiting.h"
#include "town/quests.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"
#include "world/wilderness.h"

namespace varn {

// Outlives the step that sets it: it stays 1 while each step of a walk pushes a companion aside,
// so the displacing message appears once and not at each square. A step that meets no monster, or
// one that does not give way, sets it back to 0.
int CompanionDisplacedThisStep = 0;

namespace {

// Stop reasons of a walk.
constexpr int kReasonDanger = 1;
constexpr int kReasonOpening = 2;
constexpr int kReasonMonster = 3;
constexpr int kReasonPain = 11;
constexpr int kReasonBlocked = 13;
constexpr int kReasonBurden = 16;
constexpr int kReasonShutDoor = 27;


// A walk does not repeat the step commands but goes to a target.
bool IsPathWalk() { return PCWalk().WalkCommand >= kFirstGoToCommand && PCWalk().WalkCommand <= kLastGoToCommand; }

// The bounds test must come first, so that IsRoomAt is not asked about a square off the map.
bool IsRoomSquare(int x, int y) { return IsOnMap(x, y) && IsRoomAt(x, y); }

bool WearsOnFeet(int kind) { return ItemTypeAtBodyPart(kBootsPart) == kind; }

bool WearsAtNeck(int kind) { return ItemTypeAtBodyPart(kNeckPart) == kind; }

// From level 12 on, swamp, rocky and rugged ground cost such a PC no extra time in CrossGround.
bool IsRangerOverLevel11() { return Game.Identity.classIndex == kRanger && Game.Vitals.level > 11; }

// What one step carries from check to check.
struct Step {
  // The target square. It is not fixed: reversed perception, a corridor turn and a stagger each
  // aim it anew, together with the direction.
  int x = 0;
  int y = 0;
  // Non-zero for a step the PC does not choose, as in StormGale. It passes ice, staggering, the
  // burden limit and the dive questions and rips webs apart, but a pit still holds it.
  int forced = 0;
  // 0 is north and the numbers run clockwise to 7, north-west; -1 stands for waiting.
  int direction = 0;
  // The target is the PC's own square. Stagger clears it, because its new target is a neighbouring
  // square.
  bool stays = false;
  // Tearing the web was already a use of the turn, so a refusal later in the same step does not
  // give the time back where the caller asks for this.
  bool freed_from_web = false;
  bool walk_stops = false;  // a walk marked to stop after this step
  // Means something only while walk_stops is set.
  int stop_reason = 0;
  int entry_factor = 0;     // the time of entering water or magma, paid when the PC moves
};

// A refused step costs nothing when the PC sees the target and is neither
// confused nor stunned (nor, where marked, freed itself from a web).
void MakeFree(const Step& step, bool web_marked) {
  if (IsPCConfused() || IsPCStunned()) return;
  if (web_marked && step.freed_from_web) return;
  if (PCCanSeeSquare(step.x, step.y)) Game.PCActionTookTime = 0;
}

// For stops where the PC has not moved: it also gives the action's time back. Callers must then
// end the step. A plain InterruptWalking leaves the cost as it is.
void StopWalkBeforeStep(int reason) {
  InterruptWalking(reason);
  WalkJustStarted = 0;
  Game.PCActionTookTime = 0;
}

// The square the PC has just come from does not count, or each corridor square would have one
// opening too many. Shut doors count as ways on; a secret door does not, since a walk turning
// towards it would betray it.
bool IsOpenNeighbour(int x, int y) {
  if (x == PCWalk().LastStepFromX && y == PCWalk().LastStepFromY) return false;
  if (!IsOnMap(x, y)) return false;
  return IsPassable(x, y) || (IsDoorAt(x, y) && GetTile(x, y) != kTileSecretDoor);
}

bool IsNorthOrSouth(int direction) { return direction == 0 || direction == 4; }
bool IsEastOrWest(int direction) { return direction == 2 || direction == 6; }

// The corridor rules of directional walks: stop before a dead end, turn a
// corner that has a single way on.
bool FollowCorridor(Step& step) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (IsPassable(step.x, step.y)) {
    int bx = 0;
    int by = 0;
    // The square behind the target, in the same direction. If it is off the map or blocked, the PC
    // still takes this step, and the walk ends with it.
    StepPosition(step.x, step.y, &bx, &by, step.direction);
    if (!IsOnMap(bx, by) || !IsPassable(bx, by)) {
      step.walk_stops = true;
      step.stop_reason = kReasonDanger;
    }
    return true;
  }
  // Walking east (2) into a bend to the north: the square to the west is the one just left and is
  // skipped, north (0) is the one opening, so openings is 1 and turn is 0.
  int openings = 0;
  int turn = -1;
  for (int d = 0; d < 8; ++d) {
    int nx = 0;
    int ny = 0;
    StepPosition(px, py, &nx, &ny, d);
    if (!IsOpenNeighbour(nx, ny)) continue;
    ++openings;
    // Only right angles can be turned. A diagonal opening is counted but sets no turn, and a
    // diagonal walk never gets one.
    if ((IsNorthOrSouth(step.direction) && IsEastOrWest(d)) ||
        (IsEastOrWest(step.direction) && IsNorthOrSouth(d))) {
      turn = d;
    }
  }
  // With several ways on, or a single one that is no right angle, the blocked target is kept and
  // the later checks deal with it.
  if (openings != 1 || turn < 0) return true;
  StepPosition(px, py, &step.x, &step.y, turn);
  Turn.CurrentCommand = DirectionCommand(turn);
  step.direction = turn;
  // Treats the turn like the start of a walk. The side openings, which differ at a corner anyway,
  // the first check for hostile monsters and the stop before known traps are thus skipped for this
  // step.
  WalkJustStarted = 1;
  const bool row_changes = step.y != py;
  const bool column_changes = step.x != px;
  // Looks along the new line on both sides of the PC. After a turn to the north, a visible door
  // directly north or south stops the walk, so it does not run into the door by itself.
  if ((row_changes && (IsVisibleDoorAt(px, py - 1) || IsVisibleDoorAt(px, py + 1))) ||
      (column_changes && (IsVisibleDoorAt(px - 1, py) || IsVisibleDoorAt(px + 1, py)))) {
    StopWalkBeforeStep(kReasonShutDoor);
    return false;
  }
  // This is the PC's own square: a walk that has come to a trap, pit or altar at a corner stops
  // there and does not turn.
  const int feature = GetFeature(px, py);
  if (IsOneOf(feature, {kFeatureKnownTrap, kFeaturePit, kFeatureAltar}) &&
      Turn.CurrentCommand != kSearchCommand) {
    StopWalkBeforeStep(kReasonDanger);
    return false;
  }
  return true;
}

// Compares the squares beside two positions, on both sides. For a step east from (10, 5) to (11,
// 5) with dx 0 and dy 1, these are (10, 6) against (11, 6) and (10, 4) against (11, 4); a side
// passage at (11, 4) beside solid wall at (10, 4) makes them differ.
bool SidesDiffer(int x1, int y1, int x2, int y2, int dx, int dy) {
  return IsOpenOrDoorSquare(x1 + dx, y1 + dy) != IsOpenOrDoorSquare(x2 + dx, y2 + dy) ||
         IsOpenOrDoorSquare(x1 - dx, y1 - dy) != IsOpenOrDoorSquare(x2 - dx, y2 - dy);
}

// Marks the walk to stop after the step when the walls beside it change. The last branch, entering
// a room, is reached by diagonal steps and by a straight step at step count 0; later straight
// steps are judged by their sides alone.
void WatchSideOpenings(Step& step) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (step.y == py && Turn.WalkStepCount != 0) {
    if (SidesDiffer(px, py, step.x, step.y, 0, 1)) step.walk_stops = true;
  } else if (step.x == px && Turn.WalkStepCount != 0) {
    if (SidesDiffer(px, py, step.x, step.y, 1, 0)) step.walk_stops = true;
  } else if (IsRoomSquare(step.x, step.y) && !IsRoomSquare(px, py)) {
    step.walk_stops = true;
  }
  if (step.walk_stops) step.stop_reason = kReasonOpening;
}

// Distance is taken for each axis by itself, so a reach of 1 covers the target and its eight
// neighbours.
bool IsNearWalkTarget(const Step& step, int reach) {
  return std::abs(step.x - PCWalk().WalkTargetX) <= reach &&
         std::abs(step.y - PCWalk().WalkTargetY) <= reach;
}

// Whether the square ahead holds a danger that stops every walk before the
// step; the PC stands on the target while it is judged.
bool SeesDangerAhead(const Step& step, int* reason) {
  const int command = PCWalk().WalkCommand;
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  // The position is borrowed for the two monster checks only. No return may come between here and
  // the lines that put it back, or the PC would stand on the target without having made the step.
  Game.Vitals.x = step.x;
  Game.Vitals.y = step.y;
  const bool hostile = IsHostileMonsterInSight();
  const bool monster_near = IsNoticeableMonsterNextToPC();
  Game.Vitals.x = px;
  Game.Vitals.y = py;
  *reason = monster_near || hostile ? kReasonMonster : kReasonDanger;
  // Exploring stops for a hostile monster even if the square ahead is out of sight; all rules
  // below need the PC to see that square.
  if (command == kExploreCommand && hostile) return true;
  if (!PCCanSeeSquare(step.x, step.y)) return false;
  // A walk to a position ignores hostile monsters during its first step or when the step comes
  // within one square of its target. With the target at (20, 5), a step to (19, 5) goes on, while
  // one to (17, 5) at step count 4 stops.
  if (hostile && command != kAttackClosestMonsterCommand &&
      (command != kGoToPositionCommand || (!IsNearWalkTarget(step, 1) && Turn.WalkStepCount > 1))) {
    return true;
  }
  const int tile = GetTile(step.x, step.y);
  // Exploring and walks to a position may go up to a shut door, so that BumpIntoDoor gets to deal
  // with it. Exploring is let through to other blocked squares as well.
  if (!IsPassable(step.x, step.y) && command != kExploreCommand &&
      !(command == kGoToPositionCommand &&
        IsOneOf(tile,
                {kTileLockedDoor, kTileClosedDoor, kTileTrappedLockedDoor, kTileFoundTrapDoor}))) {
    return true;
  }
  const int feature = GetFeature(step.x, step.y);
  // A walk that has just started may enter a known trap or pit: the player chose that step.
  if (IsOneOf(feature, {kFeatureKnownTrap, kFeaturePit}) && WalkJustStarted == 0 &&
      command != kSearchCommand) {
    return true;
  }
  // Altars, magma and water stop even the first step of a walk. The exception is a walk to a
  // position that has just begun and whose target lies within one square of the step.
  if (feature == kFeatureAltar || tile == kTileMagma || tile == kTileWater) {
    return !(command == kGoToPositionCommand && IsNearWalkTarget(step, 1) && Turn.WalkStepCount <= 1);
  }
  return false;
}

// Step 8: false when the walk stopped before the step.
bool CheckWalkBeforeStep(Step& step) {
  // False means that the step must not be taken. It may also change the step's target, through
  // FollowCorridor, which is why it runs before the checks of the target square.
  if (PCWalk().WalkActive == 0) return true;
  if (!IsPathWalk() && WalkJustStarted == 0 && !IsNoticeableMonsterNextToPC() &&
      !ConfigIsTrue("Stop_Walking_At_Corners")) {
    if (!FollowCorridor(step)) return false;
  }
  // Must follow the corridor rules, as these may have turned the step or already marked the walk
  // to stop with a reason of its own.
  if (!IsPathWalk() && WalkJustStarted == 0 && !step.walk_stops) WatchSideOpenings(step);
  if (PCWalk().WalkCommand != kAttackClosestMonsterCommand && IsHostileMonsterInSight() &&
      WalkJustStarted == 0) {
    StopWalkBeforeStep(kReasonMonster);
    return false;
  }
  int reason = 0;
  if (SeesDangerAhead(step, &reason)) {
    StopWalkBeforeStep(reason);
    return false;
  }
  // A marked stop ends the walk but not the step: the PC still moves to the target, and the time
  // is spent.
  if (step.walk_stops) {
    InterruptWalking(step.stop_reason);
    WalkJustStarted = 0;
  }
  return true;
}

// Either of the monster's two action slots may hold the attack, so both are looked at.
bool IsAttackingPC(const Monster* monster) {
  return (monster->minor_action == kMonsterActionAttackTarget &&
          monster->minor_target == kTargetPC) ||
         (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC);
}

// A companion that is asleep, paralysed or attacking the PC does not give way and is met with an
// attack. So is one the PC cannot see, unless the PC is a bard or a farmer.
bool CanDisplace(const Monster* monster, const Step& step) {
  if (monster->attitude != kAttitudeCompanion || monster->sleep_timer != 0 ||
      IsMonsterParalyzed(monster) || IsAttackingPC(monster)) {
    return false;
  }
  return PCCanSeeSquare(step.x, step.y) || Game.Identity.classIndex == kBard ||
         Game.Identity.classIndex == kFarmer;
}

// A companion steps aside; false when it cannot and stays in the way.
bool DisplaceCompanion(Monster* companion, const Step& step) {
  // A free square next to the companion comes first. If there is none, the two change places: the
  // companion is put on the PC's square, which the PC leaves later in the step.
  int nx = -1;
  int ny = -1;
  if (!FindFreeAdjacentSquare(step.x, step.y, &nx, &ny)) {
    nx = Game.Vitals.x;
    ny = Game.Vitals.y;
  }
  const int tile = GetTile(nx, ny);
  // Applies to both choices of square: a companion is not pushed into water, magma, the void or
  // the area's edge, nor onto another monster.
  if (IsOneOf(tile, {kTileWater, kTileBorder, kTileMagma, kTileVoid}) || IsMonsterAt(nx, ny)) {
    PrintMessage("%s blocks your passage!", GetMonsterSubjectName(companion).c_str());
    InterruptWalking(kReasonMonster);
    CompanionDisplacedThisStep = 0;
    return false;
  }
  if (PCWalk().WalkActive == 0 || CompanionDisplacedThisStep == 0) {
    PrintYouMessage("displace %s.", GetMonsterDefiniteName(companion).c_str());
  }
  CompanionDisplacedThisStep = 1;
  // Read before the move, because neither the pointer nor the web state can be relied on after
  // PlaceMonster and the monster trap.
  const int serial = companion->serial;
  const bool was_stuck = companion->StuckInWeb != 0;
  RemoveMonsterFromMap(step.x, step.y);
  companion = PlaceMonster(nx, ny, companion);
  UpdateView();
  DrawSquare(step.x, step.y);
  DrawSquare(nx, ny);
  // A companion that is gone counts as displaced, since the way is now clear.
  if (companion == nullptr) return true;
  CheckMonsterTrapAt(nx, ny);
  // The trap may have removed the companion, so it is looked up again by its serial and the old
  // pointer is not used.
  companion = FindMonsterBySerial(serial);
  if (companion == nullptr) return true;
  companion->SwappedThisTurn = 1;
  // The web state belongs to the square: landing in a web catches a companion without special
  // defense 72, and leaving one sets a stuck companion free.
  if (GetFeature(nx, ny) == kFeatureWeb) {
    if (MonsterSpecialDefense(companion, 72) == 0) {
      if (!was_stuck && PCCanSeeSquare(nx, ny)) {
        PrintMessage("%s is now stuck in the webs!", GetMonsterSubjectName(companion).c_str());
      }
      companion->StuckInWeb = 1;
    }
  } else if (was_stuck) {
    companion->StuckInWeb = 0;
    PrintYouMessage("push %s out of some %s.", GetMonsterDefiniteName(companion).c_str(),
                    PCCanSeeSquare(nx, ny) ? "webs" : "sticky mess");
  }
  return true;
}

// Step 9: false when the step ended in an attack.
bool ResolveMonsterInTheWay(const Step& step) {
  // True lets the step go on. The square is checked again after a displacement, and whoever still
  // stands there is attacked, which uses up the step.
  Monster* monster = GetMonsterAt(step.x, step.y);
  if (monster == nullptr || step.stays) {
    CompanionDisplacedThisStep = 0;
    return true;
  }
  if (CanDisplace(monster, step)) {
    if (DisplaceCompanion(monster, step) && !IsMonsterAt(step.x, step.y)) return true;
  } else {
    CompanionDisplacedThisStep = 0;
  }
  if (!IsMonsterAt(step.x, step.y)) return true;
  PCMeleeAttackAt(step.x, step.y);
  InterruptWalkingUnlessAttacking(kReasonMonster);
  WalkJustStarted = 0;
  return false;
}

// True ends the step on the PC's own square. Waiting passes all three obstacles. The order
// matters: ice is judged before pit and web, so a PC on ice it cannot cross does not get to
// struggle.
bool IsHeldInPlace(Step& step) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (CurrentLevelKind() == kLevelKindIcy && !step.stays && step.forced == 0) {
    if (WearsOnFeet(kMolochBoots)) {
      PrintMessage("Your boots cling to the slippery ground allowing you to move!");
    } else {
      if (PCWalk().WalkActive != 0) StopWalkBeforeStep(kReasonBlocked);
      PrintMessage("The ice-covered ground is too slippery to cross%s.",
                   WearsOnFeet(kSpikedBoots) ? " (despite your boots)" : "");
      return true;
    }
  }
  if (Game.StatusFlags.PCInPit != 0 && !step.stays) {
    InterruptWalking(kReasonBlocked);
    WalkJustStarted = 0;
    // The climbing skill is tried first, then dexterity: with 15, the draws 0 to 14 succeed.
    // Success takes up the whole step as well; the PC leaves the square with its next one.
    if (PCSkillCheckDefault(kSkillClimbing) != 0 || Random(30) < GetPCAttribute(kDexterity)) {
      PrintYouMessage("climb out of the hole.");
      Game.StatusFlags.PCInPit = 0;
      UpdateView();
    } else {
      PrintYouMessage("do not manage to climb out of the hole.");
    }
    return true;
  }
  if (Game.StatusFlags.PCInWeb != 0 && !step.stays) {
    // The web may have vanished since the PC was caught; the flag is then dropped and the step
    // goes on freely.
    if (GetFeature(px, py) != kFeatureWeb) {
      Game.StatusFlags.PCInWeb = 0;
      return false;
    }
    InterruptWalkingUnlessAttacking(kReasonBlocked);
    WalkJustStarted = 0;
    const bool sees = PCCanSeeSquare(px, py);
    // With a strength of 12, the draws 0 to 11 tear the web; a forced step tears it without a
    // draw.
    if (step.forced != 0 || Random(30) < GetPCAttribute(kStrength)) {
      if (step.forced != 0) {
        PrintMessage(sees ? "The webs holding you are ripped apart!"
                          : "The stuff holding you is ripped apart!");
      } else {
        PrintYouMessage("manage to destroy the %s", sees ? "webs!" : "stuff holding you!");
      }
      // Tearing webs trains strength only as long as it is below 15.
      if (GetPCAttribute(kStrength) < 15) ExercisePCAttribute(kStrength);
      PlaceFeature(px, py, 0);
      DrawSquare(px, py);
      Game.StatusFlags.PCInWeb = 0;
      step.freed_from_web = true;
      // Unlike the climb out of a pit, tearing the web lets the same step go on to its target.
      return false;
    }
    InterruptWalking(kReasonBlocked);
    if (sees) {
      PrintYouMessage("are stuck in the webs!");
      StruggleInWeb(1);
    } else {
      PrintYouMessage("are held by something very sticky!");
      StruggleInWeb(0);
    }
    return true;
  }
  return false;
}

// Runs after IsHeldInPlace, so a PC held by a pit or web cannot stagger out of it. Confusion moves
// even a waiting PC, stunning only one that was stepping.
void Stagger(Step& step) {
  if (step.forced != 0) return;
  if (!IsPCConfused() && !(IsPCStunned() && !step.stays)) return;
  // Without this, a confused PC waiting on ice would cross ground it cannot walk on.
  if (CurrentLevelKind() == kLevelKindIcy && !WearsOnFeet(kMolochBoots)) return;
  step.direction = Random(8);
  StepPosition(Game.Vitals.x, Game.Vitals.y, &step.x, &step.y, step.direction);
  step.stays = false;
  PrintYouMessage("stagger...");
}

bool IsOverburdened(const Step& step) {
  if (step.forced != 0 || step.stays || GetPCBurdenLevel() <= 3) return false;
  // Only a walk gets its time back; a single step attempted under too heavy a load costs its turn.
  if (PCWalk().WalkActive != 0) {
    InterruptWalking(kReasonBurden);
    WalkJustStarted = 0;
    Game.PCActionTookTime = 0;
  }
  PrintYouMessage("are carrying too much to move any further!");
  return true;
}

// The step's result by the target's tile.
enum class Outcome { kMove, kStay, kEnd };

Outcome BumpIntoWall(const Step& step, const char* message, bool web_marked) {
  PrintMessage("%s", message);
  InterruptWalking(kReasonBlocked);
  MakeFree(step, web_marked);
  return Outcome::kStay;
}

Outcome StepIntoVoid() {
  PrintYouMessage("step into black nothingness.");
  ForceMoreNow();
  PrintMessage("There seems to be no way back...");
  ForceMoreNow();
  PrintMessage("...and then your existence is over.");
  const std::string ending =
      Format("stepped into the void ending %s existence", PCPossessivePronoun().c_str());
  // MovePCStep treats kEnd and kStay alike, so the PC is not moved after its end. The ending text
  // and the end state have to be set here.
  SetEndingDescription(ending.c_str());
  Game.Vitals.hitPoints = 0;
  StatusRedrawFlags.hit_points = 1;
  Game.GameEndState = 15;
  return Outcome::kEnd;
}

// The first refusal only marks the door and lets the walk go on; a refusal at a door already
// marked stops it.
void DeclineDoor(const Step& step, int reason_when_declined_before) {
  if (!HasMapFlag(step.x, step.y, kMapFlagDoorRunInto)) {
    SetMapFlag(step.x, step.y, kMapFlagDoorRunInto);
  } else {
    InterruptWalking(reason_when_declined_before);
  }
}

// A door that a bump did not open is one the PC has run into: walks take
// it last, and exploring stops before it once it is known to be locked.
void MarkDoorIfStillShut(const Step& step) {
  const int tile = GetTile(step.x, step.y);
  if (tile == kTileClosedDoor || tile == kTileLockedDoor || tile == kTileTrappedLockedDoor ||
      tile == kTileFoundTrapDoor) {
    SetMapFlag(step.x, step.y, kMapFlagDoorRunInto);
  }
}

// The PC stays where it is in each case, even if the door opens; going through takes another step.
Outcome BumpIntoDoor(const Step& step, int tile) {
  if (!ConfigIsTrue("Auto_Open_Doors") || IsPCBlind()) {
    const bool grim = PCCanSeeSquare(step.x, step.y) && Random(2) == 1;
    PrintMessage("Crash! %s.",
                 grim ? "You give this obstinate obstacle a grim glance" : "You bump into the door");
    MakeFree(step, false);
    InterruptWalking(kReasonOpening);
  } else if (!IsIlluminated(step.x, step.y)) {
    PrintMessage("You detect a door in the darkness.");
    if (!DoorBumpDialog(step.x, step.y)) DeclineDoor(step, kReasonOpening);
  } else if (Turn.WalkStepCount == 1 && tile != kTileFoundTrapDoor) {
    OpenDoorAt(step.x, step.y);
    MarkDoorIfStillShut(step);
  } else if (!DoorBumpDialog(step.x, step.y)) {
    DeclineDoor(step, kReasonBlocked);
  } else {
    MarkDoorIfStillShut(step);
  }
  return Outcome::kStay;
}

void PassOpening(const Step& step) {
  if (!PCCanSeeSquare(step.x, step.y)) PrintYouMessage("stumble through some kind of opening.");
  // The PC still stands on the old square here, so only a crossing from outside into the inn is
  // announced. It must therefore run before MovePC.
  if (IsInnRoomAt(step.x, step.y) && !IsInnRoomAt(Game.Vitals.x, Game.Vitals.y)) {
    if (PCCanSeeSquare(step.x, step.y)) {
      PrintYouMessage("enter the Green Griffon Inn.");
    } else if (!IsPCDeaf()) {
      PrintYouMessage("suddenly hear many talking people and smell ale.");
    }
  }
}

Outcome ClimbMountains() {
  int source = -1;
  const Item* set = FindBestCarriedItemOfType(kClimbingSet, &source);
  if (set == nullptr) {
    // Refused at no cost, even for a confused or stunned PC, unlike the bumps that go through
    // MakeFree.
    PrintYouMessage("need special equipment to scale those mountains.");
    Game.PCActionTookTime = 0;
    InterruptWalking(kReasonBlocked);
    WalkJustStarted = 0;
    return Outcome::kStay;
  }
  if (set->status == kCursedStatus && Random(10) == 0) {
    // The number of dice is a product from 1 to 200: draws of 5 and 10 give 50d6, which is 50 to
    // 300 points.
    const int dice = (Random(10) + 1) * (Random(20) + 1);
    int damage = RollDice("%dd6", dice);
    const int most = GetPCMaxHitPoints();
    // Above 60 maximum hit points, one fall takes at most two thirds of them: 60 for a PC with 90.
    // Weaker PCs get no such limit.
    if (most > 60) damage = std::min(damage, most * 2 / 3);
    PrintYouMessage("suddenly slip during your climbing trip!");
    EndMessageLine();
    const std::string ending =
        Format("broke %s neck by using inadequate climbing equipment", PCPossessivePronoun().c_str());
    SetEndingDescription(ending.c_str());
    if (Random(6) != 0) DamageCarriedItemsByElement(kElementCrushing, damage);
    DamagePC(damage);
    // A PC that survives the fall still reaches the mountain square, but learns nothing from the
    // climb.
    return Game.Vitals.hitPoints > 0 ? Outcome::kMove : Outcome::kEnd;
  }
  PrintYouMessage("scale the mountain range.");
  const int learning = GetPCAttribute(kLearning);
  // The chance is learning out of learning + 100: with 20 it is 20 in 120, or one in six. A PC
  // without the climbing skill gains nothing.
  if (Random(learning + 100) < learning && GetPCSkill(kSkillClimbing) > 0) {
    AddPCSkillMarks(kSkillClimbing, 5);
  }
  return Outcome::kMove;
}

Outcome ClimbActiveVolcano() {
  PrintYouMessage(
      "scale an active volcano. A nightmarish landscape of fumes and flames welcomes you!");
  AdjustPCActionTime(3000);
  // One climb in three passes without incident; each of the three mishaps below then has a chance
  // of two in nine.
  if (Random(3) == 0) return Outcome::kMove;
  switch (Random(3)) {
    case 0: {
      PrintMessage("A sudden eruption showers you with rocks and ash!");
      const int damage = RollDice("1d30") - PVModAtBodyPart(kHeadPart);
      if (damage > 0) {
        PrintYouMessage("are hit in the head!");
        DamagePC(damage);
        SetEndingDescription("was smashed by a volcanic eruption");
        InterruptWalking(kReasonPain);
        if (Game.Vitals.hitPoints < 0) return Outcome::kEnd;
      }
      break;
    }
    case 1:
      PrintMessage("A sudden fiery explosion under the ground engulfs you!");
      ElementalHitPC(RollDice("2d10"), kElementFire);
      SetEndingDescription("was burned to cinders in a volcanic explosion");
      break;
    default: {
      PrintYouMessage("are engulfed by suddenly erupting vicious fumes!");
      // Rolled in a statement of its own, because C++ does not fix the order in which arguments
      // are evaluated and the order of the two rolls would otherwise be open.
      const int strength = RollDice("2d8");
      AddPCPoison(strength, RollDice("1d8"));
      break;
    }
  }
  return Outcome::kMove;
}

Outcome EnterWater(const Step& step) {
  const int own = GetTile(Game.Vitals.x, Game.Vitals.y);
  const bool in_water = own == kTileWater || own == kTileUnderwaterStairway;
  const bool sees = PCCanSeeSquare(step.x, step.y);
  const bool levitating = IsPCLevitating();
  // The question is for a PC that enters from dry ground, sees the water, has a clear head and
  // goes by choice. Swimming on from water to water asks nothing.
  if (!in_water && sees && !IsPCConfused() && !IsPCStunned() && !levitating && step.forced == 0) {
    if (!AskDoYouWant("dive into the water%s", 0,
                      GetPCSkill(kSkillSwimming) == 0 ? " without knowing how to swim" : "")) {
      if (!step.freed_from_web) Game.PCActionTookTime = 0;
      InterruptWalking(kReasonBlocked);
      WalkJustStarted = 0;
      return Outcome::kStay;
    }
  }
  // Tells what happened to a PC that got in without being asked. One that hovers over unseen water
  // gets no message, since it notices nothing.
  if ((!in_water || step.forced != 0) &&
      (!sees || IsPCConfused() || levitating || step.forced != 0)) {
    if (levitating && sees) {
      PrintYouMessage("hover over the water!");
    } else if (!levitating) {
      PrintYouMessage("splash into water!");
    }
  }
  return Outcome::kMove;
}

Outcome EnterMagma(const Step& step) {
  const bool on_magma = GetTile(Game.Vitals.x, Game.Vitals.y) == kTileMagma;
  const bool sees = PCCanSeeSquare(step.x, step.y);
  const bool levitating = IsPCLevitating();
  if (!on_magma && sees && !IsPCConfused() && !IsPCStunned() && !levitating &&
      step.forced == 0) {
    if (!AskDoYouWant("dive into the magma flow", 0)) {
      if (!step.freed_from_web) Game.PCActionTookTime = 0;
      InterruptWalking(kReasonPain);
      WalkJustStarted = 0;
      return Outcome::kStay;
    }
  }
  // Going on through magma by choice is silent; a forced step is reported even from magma to
  // magma.
  if (on_magma && step.forced == 0) return Outcome::kMove;
  if (!sees || IsPCConfused() || levitating || step.forced != 0) {
    if (levitating) {
      PrintYouMessage(sees ? "hover over the magma flow!" : "sense immense heat beneath you!");
    } else {
      PrintYouMessage("splash into magma!");
    }
  }
  return Outcome::kMove;
}

// The question before leaving the area, by the level's kind; nullptr where
// the kind asks none.
const char* LeaveQuestion(int kind) {
  switch (kind) {
    case kLevelKindVezavoz:
      return "leave the village";
    case kLevelKindWilderness:
      return "leave the Vuzirara Chain";
    case kLevelKindDwarvenGraveyard:
      return "leave the dwarven graveyard";
    case kLevelKindGoblinCamp:
      return "leave the hidden campsite";
    case kLevelKindBeautifulPark:
      return "leave the beautiful park";
    case kLevelKindBorderlandSettlement:
      return "leave the borderland settlement";
    case kLevelKindMerchantVault:
      return "leave the halls of the merchant guild";
    case kLevelKindCorruptedGlade:
      return "leave the corrupted glade";
    case kLevelKindOutlawVillage:
      return "leave the outlaw settlement";
    case kLevelKindMadMinstrel:
      return "leave the clearing";
    case kLevelKindComfortableClearing:
      return "leave the beautiful clearing";
    case kLevelKindChaosDragonRealm:
      return "leave this strange realm";
    case kLevelKindMountainVillage:
      return "leave the fortress-like village";
    case kLevelKindOvergrownRuins:
      return "leave the bug-ridden ruins";
    case kLevelKindRuinedCity:
      return "leave the ruined city";
    case kLevelKindPalaceYard:
      return "leave the antediluvian dwarven palace";
    case kLevelKindDwarvenBattlefield:
      return "leave the ancient battlefield";
    case kLevelKindUnremarkableCavesFirst:
      return "leave the area";
    default: return nullptr;
  }
}

// True means that the PC leaves. In the snowstorm of the ice queen's castle, a yes to roaming on
// counts as leaving too.
bool AsksToLeave() {
  const int kind = CurrentLevelKind();
  if (IsIceQueenCastleLevel()) return AskDoYouWant("continue roaming through the snowstorm", 0);
  if (kind == kLevelKindEncounter) return AskDoYouWant("%s this area", 0, FleeOrLeaveWord());
  const char* question = LeaveQuestion(kind);
  // A kind of level without a question gives false, so the PC stays at the edge there.
  if (question == nullptr || !AskDoYouWant("%s", 0, question)) return false;
  // Leaving the wilderness ends the game, so it takes a second yes, worded by whether the forces
  // of chaos were stopped.
  if (kind != kLevelKindWilderness) return true;
  if (Game.Misc.ChaosIncursionStopped != 0) {
    return AskDoYouWant("end the game and return to your people", 0);
  }
  return AskDoYouWant("end the game even though you have not stopped the forces of chaos?", 0);
}

Outcome StepOntoAreaEdge() {
  InterruptWalking(kReasonDanger);
  WalkJustStarted = 0;
  // The order keeps the question from a PC that is confused or for which IsPCBorderLocked holds:
  // such a PC leaves at once.
  if (IsPCBorderLocked() || IsPCConfused() || AsksToLeave()) {
    LeaveArea();
    // Has to be kEnd: after LeaveArea the target square belongs to the area left behind, and
    // MovePC must not put the PC there.
    return Outcome::kEnd;
  }
  Game.PCActionTookTime = 0;
  return Outcome::kStay;
}

// Passable ground, in the order of its rules.
Outcome CrossGround(Step& step, int tile) {
  const bool levitating = IsPCLevitating();
  const bool unhindered = IsRangerOverLevel11() || levitating;
  if ((tile == kTileMagma || tile == kTileWater) && !WearsAtNeck(kAmuletOfFreeAction)) {
    // Only noted here and applied in MovePC, so a PC that declines the dive does not pay for it.
    step.entry_factor = GetPCSkill(kSkillSwimming) > 50 ? 1250 : 1500;
  }
  if (tile == kTileIllusionaryWall) {
    if (PCCanSeeSquare(step.x, step.y)) PrintMessage("Huh! That wall seems to be an illusion!");
    // Walks to a position and exploring go on through the illusion; other walks stop on it.
    if (PCWalk().WalkCommand != kGoToPositionCommand && PCWalk().WalkCommand != kExploreCommand) {
      InterruptWalking(kReasonDanger);
    }
    return Outcome::kMove;
  }
  if (tile == kTileSnow || (tile == kTileIce && IsIceQueenCastleLevel())) {
    const bool first_turns = Game.Vitals.turnCounterOnLevel <= 2;
    if (first_turns) {
      PrintYouMessage(levitating ? "easily glide over the deep snow..." : "stomp through deep snow...");
    }
    const int strength = GetPCAttribute(kStrength);
    // Strength 30 gives 1250 and strength 79 gives 1005; from 80 on, the snow no longer slows the
    // PC. Levitation helps only during the first turns on the level.
    if (strength < 80 && !WearsAtNeck(kAmuletOfFreeAction) && !(levitating && first_turns)) {
      AdjustPCActionTime(1400 - 5 * strength);
    }
    return Outcome::kMove;
  }
  switch (tile) {
    case kTileDormantVolcano:
      PrintYouMessage("scale a dormant volcano.");
      AdjustPCActionTime(2000);
      return Outcome::kMove;
    case kTileDungeonSwamp:
      if (!unhindered) {
        PrintMessage("This swamp bogs you down greatly.");
        AdjustPCActionTime(1500);
      }
      return Outcome::kMove;
    case kTileRockyTerrain:
      if (!unhindered) {
        PrintMessage("The rocky terrain slows you down.");
        AdjustPCActionTime(1100);
      }
      return Outcome::kMove;
    case kTileRuggedTerrain:
      if (!unhindered) {
        PrintMessage("The rugged terrain slows you down.");
        AdjustPCActionTime(1250);
      }
      return Outcome::kMove;
    case kTileVolcano:
      return ClimbActiveVolcano();
    case kTileHighMountains:
      PrintMessage("These mountains are too high to be scaled without magic.");
      Game.PCActionTookTime = 0;
      InterruptWalking(kReasonBlocked);
      WalkJustStarted = 0;
      return Outcome::kStay;
    case kTileMountains:
      return ClimbMountains();
    case kTileWater:
    case kTileUnderwaterStairway:
      return EnterWater(step);
    case kTileMagma:
      return EnterMagma(step);
    case kTileBorder:
      return StepOntoAreaEdge();
    default: return Outcome::kMove;
  }
}

Outcome DecideByTile(Step& step) {
  const int tile = GetTile(step.x, step.y);
  SetDialogAnchor(step.x, step.y);
  switch (tile) {
    case kTileRock:
    case kTileWall:
      // The question comes last in the condition, so only an elementalist of the highest level
      // with at least 20 power points is asked.
      if (Game.Identity.classIndex == kElementalist && Game.Vitals.level == kMaxPCLevel &&
          GetPCPowerPoints() >= 20 && AskDoYouWant("dig into the wall", 0)) {
        DigIntoWall(step.x, step.y);
        PassOpening(step);
        // The tile is read again, because digging has changed it and the old code would still be
        // that of a wall.
        return CrossGround(step, GetTile(step.x, step.y));
      }
      return BumpIntoWall(step, "Ouch! You run into the wall.", true);
    case kTilePermanentRock:
      return BumpIntoWall(step, "Bonk! Ugh! You squarely hit the wall.", false);
    case kTilePermanentWall:
    // The secret door shares the message and the treatment of a wall, so that bumping into it does
    // not give it away.
    case kTileSecretDoor:
      return BumpIntoWall(step, "Ouch! You run into the wall.", false);
    case kTileThornbushes:
      return BumpIntoWall(step,
                          "Impenetrable thornbushes covered with glistening fluids make it "
                          "impossible for you to proceed along this way.",
                          true);
    case kTileVoid:
      return StepIntoVoid();
    case kTileLockedDoor:
    case kTileClosedDoor:
    case kTileTrappedLockedDoor:
    case kTileFoundTrapDoor:
      return BumpIntoDoor(step, tile);
    case kTileOpenDoor:
    case kTileBrokenDoor:
      PassOpening(step);
      return CrossGround(step, tile);
    default: break;
  }
  // The list of codes that can be walked on; a new kind of ground outside this range would be
  // refused without a message.
  if (tile == kTileCorridor || tile == kTileRoomFloor ||
      (tile >= kTileWater && tile <= kTileBorderlandSettlement)) {
    return CrossGround(step, tile);
  }
  return Outcome::kStay;  // 0 and codes above 81: nothing happens
}

// The factors are applied one after another, so several can act on the same step. Those in the
// first block need a change of square; the ones after it do not.
void ApplyStepTimeFactors(bool moved) {
  if (moved) {
    const int level = Game.Vitals.level;
    const int class_index = Game.Identity.classIndex;
    // Whole-number division rounds the third down: with 50 maximum hit points, the haste starts at
    // 16.
    if (Game.Misc.tactic == 6 && Game.Vitals.hitPoints <= GetPCMaxHitPoints() / 3) {
      AdjustPCActionTime(800);
    }
    if (class_index == kRanger && level > 39) AdjustPCActionTime(750);
    if (class_index == kMonk) AdjustPCActionTime(GetMonkMoveCost());
    if (class_index == kBeastfighter && level > 17) AdjustPCActionTime(700);
    if (class_index == kBarbarian && level > 11) AdjustPCActionTime(750);
    if (PCHasTalent(86)) AdjustPCActionTime(990);
    const int boots = ItemTypeAtBodyPart(kBootsPart);
    if (CurrentLevelKind() != kLevelKindWilderness &&
        (boots == kSevenLeagueBoots || boots == kBootsOfGreatSpeed)) {
      constexpr int kBootFactors[] = {1500, 900, 750};
      // The boots' status picks the factor: 0 gives 1500, 1 gives 900 and 2 gives 750. The clamp
      // keeps any other status inside the table.
      AdjustPCActionTime(kBootFactors[std::clamp(StatusAtBodyPart(kBootsPart), 0, 2)]);
    }
  }
  const int room_feature = GetPCRoomFeature();
  if (room_feature == kRoomFeatureStickyFloor) AdjustPCActionTime(1300);
  if (HasCorruption(kStiltsCorruption)) AdjustPCActionTime(750);
  if (PCHasTalent(56)) AdjustPCActionTime(950);
  if (room_feature == kRoomFeatureFlickeringLights) {
    // Turns the light around the PC's new square to the opposite of its present state, so it
    // flickers with each step.
    IlluminateAroundPC(4, IsIlluminated(Game.Vitals.x, Game.Vitals.y) ? 0 : 1, 1);
  }
}

void FeelStairsPull() {
  if (!IsChallengeGame() || !HasChallengeRule(kChallengeStairsPullRule) || Game.StairsPullFeature == 0) {
    return;
  }
  const int distance = Distance(Game.Vitals.x, Game.Vitals.y, Game.StairsPullX, Game.StairsPullY);
  // Compared with the distance after the previous step, not with the shortest so far. Going from 7
  // to 8 squares away costs 16 hit points; keeping the same distance does not hurt.
  if (distance > Game.StairsPullDistance) {
    PrintYouMessage(
        "feel incredible pain as you fail to close with the stairs leading downwards!");
    DamagePC(std::max(1, 2 * distance));
    SetEndingDescription("was killed by stair withdrawal");
  } else {
    PrintMessage("Your urge to move downwards seems to be getting stronger and stronger!");
  }
  Game.StairsPullDistance = static_cast<int16_t>(distance);
}

// Step 14: false when an encounter ended the step.
bool MovePC(Step& step, bool pc_in_room) {
  const int from_x = Game.Vitals.x;
  const int from_y = Game.Vitals.y;
  // The square being left must be stored before the position changes. IsOpenNeighbour uses
  // LastStepFromX and LastStepFromY to keep a walk from turning back.
  Game.Vitals.previousX = from_x;
  Game.Vitals.previousY = from_y;
  PCWalk().LastStepFromX = from_x;
  PCWalk().LastStepFromY = from_y;
  SetPCTrail(from_x, from_y, step.direction);
  Game.Vitals.x = step.x;
  Game.Vitals.y = step.y;
  // Both squares are drawn after the position has changed, so that the PC vanishes from the old
  // one and appears on the new one.
  DrawSquare(from_x, from_y);
  DrawSquare(step.x, step.y);
  RevokeMapFlag(step.x, step.y, kMapFlagUnvisitedItems);
  AdjustPCActionTime(step.entry_factor);

  if (Random(20) == 0) FindSecretPassageNearby();
  if (Game.Identity.classIndex == kThief && Game.Vitals.level > 5) SearchCommand(1);
  CheckIcyPatch();
  // From here on, the position is read from Game.Vitals and not from the step, and whether the PC
  // moved is judged by comparing it with the square it left.
  ApplyStepTimeFactors(Game.Vitals.x != from_x || Game.Vitals.y != from_y);
  if (WearsOnFeet(kMolochBoots) && GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeatureAltar) {
    DesecrateAltar(Game.Vitals.x, Game.Vitals.y, 1);
    InterruptWalking(kReasonBlocked);
    WalkJustStarted = 0;
  }
  // pc_in_room was taken before the step, so only coming in from outside a room counts, not moving
  // about in one.
  if (!pc_in_room && IsRoomSquare(Game.Vitals.x, Game.Vitals.y)) {
    NoteAltarRoomEntry(Game.Vitals.x, Game.Vitals.y);
  }
  FeelStairsPull();
  // After an encounter, FinishStep is left out: no level events, pick-up or portal check follow.
  return WildernessEncounter() == 0;
}

// Also runs for a PC that waits, so level events and pick-up happen without a move; only the walk
// check needs one.
void FinishStep(bool moved) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (moved && PCWalk().WalkActive != 0 && !IsPathWalk()) {
    const int feature = GetFeature(x, y);
    // Directional walks end in the dark or on a feature. Trees are too common in the open to stop
    // for, and stopping on a hidden trap would betray it.
    if (!IsIlluminated(x, y) ||
        (HasFeature(x, y) &&
         !IsOneOf(feature, {kFeatureHiddenTrap, kFeatureTree, kFeatureJungleTree}))) {
      InterruptWalking(kReasonDanger);
    }
  }
  ApplyStepLevelEvents();
  WalkJustStarted = 0;
  AutoPickUp();
  // Read afresh instead of from x and y, which were taken before the level's events and the
  // pick-up.
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeatureEntropyPortal) {
    PrintYouMessage("are engulfed by entropy!");
    ForceMoreNow();
    PrintMessage("Suddenly you appear elsewhere!");
    ForceMoreNow();
    EnterLocation();
  }
}

void MoveInDirection(int direction) {
  int x = 0;
  int y = 0;
  // May give a square off the map; MovePCStep refuses it.
  StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  MovePCStep(x, y, 0, direction);
}

}  // namespace

// Returns 0 on each path, so the result does not tell whether the PC moved; callers have to
// compare positions or use HasPCMoved. The order of the checks is part of the rules, since each
// relies on what the earlier ones left in the step.
int MovePCStep(int x, int y, int forced, int direction) {
  Step step;
  step.x = x;
  step.y = y;
  step.forced = forced;
  step.direction = direction;
  const int daylight_penalty = RacialDaylightPenalty(0);

  // Only a direction the PC chose itself is reversed; forced steps and waiting, with direction -1,
  // keep their target.
  if (forced == 0 && direction >= 0 && direction <= 7 &&
      GetPCRoomFeature() == kRoomFeatureReversedPerception) {
    step.direction = ReverseDirection(direction);
    StepPosition(Game.Vitals.x, Game.Vitals.y, &step.x, &step.y, step.direction);
  }
  if (!IsOnMap(step.x, step.y)) {
    PrintMessage("Impossible.");
    InterruptWalking(kReasonBlocked);
    WalkJustStarted = 0;
    return 0;
  }
  // Worked out after the reversal, which may have changed the target.
  step.stays = step.x == Game.Vitals.x && step.y == Game.Vitals.y;
  const bool pc_in_room = IsRoomSquare(Game.Vitals.x, Game.Vitals.y);

  if (IsHeldInPlace(step)) return 0;
  Stagger(step);
  if (!CheckWalkBeforeStep(step)) return 0;
  if (!ResolveMonsterInTheWay(step)) return 0;
  if (IsOverburdened(step)) return 0;
  // Waiting ends here, without judging the tile: a PC that waits in water or on a volcano is not
  // asked or hurt again by DecideByTile.
  if (step.stays) {
    FinishStep(false);
    return 0;
  }
  if (RacialDaylightPenalty(0) != daylight_penalty) StatusRedrawFlags.all = 1;

  // A stagger may aim off the map: that square reads as the permanent rock
  // around every level and is bumped like it.
  if (DecideByTile(step) != Outcome::kMove) return 0;
  if (!MovePC(step, pc_in_room)) return 0;
  FinishStep(true);
  return 0;
}

void MovePCNorth() { MoveInDirection(0); }
void MovePCNorthEast() { MoveInDirection(1); }
void MovePCEast() { MoveInDirection(2); }
void MovePCSouthEast() { MoveInDirection(3); }
void MovePCSouth() { MoveInDirection(4); }
void MovePCSouthWest() { MoveInDirection(5); }
void MovePCWest() { MoveInDirection(6); }
void MovePCNorthWest() { MoveInDirection(7); }

void WaitCommand() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  MovePCStep(x, y, 0, -1);
  UpdateView();
  // In a repeated wait, only the first round reads the grave or describes the herbs; at step count
  // 5 this is true and the text is left out.
  const bool walked_on = PCWalk().WalkActive != 0 && Turn.WalkStepCount != 1;
  // Needed because a confused PC may have staggered away instead of waiting.
  if (!HasPCMoved() && Game.Vitals.turnCounterOnLevel != 0 && !walked_on) {
    const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
    if (feature == kFeatureGrave) {
      ReadTombstone();
    } else if (feature >= kFeatureBloomingHerbs && feature <= kFeatureHerbSeeds) {
      DescribeFeatureAt(Game.Vitals.x, Game.Vitals.y);
    } else if (feature == kFeatureSplendidGrave || feature == kFeatureGraniteGrave) {
      ReadDwarvenRunes();
    }
  }
  WaitAtStatue();
}

void StormGale() {
  // One call in four topples the PC. Of the others, one in four prints the warning, which makes
  // three in sixteen overall.
  if (Random(4) != 0) {
    if (Random(4) == 0) {
      PrintYouMessage(
          "are battered by violent gusts of icy wind! The storm threatens to topple you over!");
    }
    return;
  }
  ForceMoreForNextMessage();
  PrintYouMessage("are hit by an enormous gale of wind toppling you over!");
  EndMessageLine();

  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  // Writes the neighbouring square and tells whether the PC can be thrown there. The border is
  // left out, since a step onto it would lead to the question about leaving the area.
  auto lands = [&](int d, int* tx, int* ty) {
    StepPosition(px, py, tx, ty, d);
    return IsOnMap(*tx, *ty) && IsPassable(*tx, *ty) && GetTile(*tx, *ty) != kTileBorder;
  };
  int first_landing = -1;
  for (int d = 0; d < 8 && first_landing < 0; ++d) {
    int tx = 0;
    int ty = 0;
    if (lands(d, &tx, &ty)) first_landing = d;
  }
  // With nowhere to land the PC keeps its feet; the draws are bounded so
  // that a cramped square can never hold the game up.
  if (first_landing < 0) return;
  constexpr int kMostDraws = 256;
  int direction = first_landing;
  int tx = 0;
  int ty = 0;
  // Draws until a direction fits, which gives each landing square the same chance. With two of
  // them, one draw in four fits; if none does, first_landing stays in force.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const int d = Random(8);
    if (lands(d, &tx, &ty)) {
      direction = d;
      break;
    }
  }
  // Works the target out again, because a loop without success leaves the square of its last
  // failed draw in tx and ty.
  lands(direction, &tx, &ty);

  if (PCCanSeeSquare(px, py) && PCCanSeeSquare(tx, ty)) {
    PrintYouMessage("are thrown to the %s!", SpacedDirectionName(direction).c_str());
  } else {
    PrintYouMessage("are toppled over and thrown around!");
  }
  InterruptWalkingUnlessAttacking(kReasonBlocked);
  InterruptPCUnlessParalyzed(0);

  const int grip = GetPCAttribute(kStrength) + GetPCAttribute(kDexterity);
  constexpr struct {
    int part;
    int extra;
  } kTornAway[] = {{kRightHandPart, 20}, {kLeftHandPart, 30}, {kHeadPart, 50}};
  for (const auto& slot : kTornAway) {
    if (GetItemAtBodyPart(slot.part) == nullptr) continue;
    // With strength and dexterity of 15 each, grip is 30: the right hand loses its item on draws
    // of 31 to 49 out of 50, the left on 31 to 59 out of 60, the head on 31 to 79 out of 80.
    if (Random(grip + slot.extra) <= grip) continue;
    // The name has to be taken before the item is removed, as the slot is empty afterwards.
    PrintYouMessage("lose your %s!", ItemName(GetItemAtBodyPart(slot.part)).c_str());
    std::unique_ptr<Item> item = RemoveItemFromBodyPart(slot.part);
    if (Random(2) == 0) {
      AddItemAt(px, py, std::move(item));
    } else {
      AddItemAt(tx, ty, std::move(item));
    }
  }
  // Comes last, so that items blown onto the landing square already lie there when the PC arrives.
  // The 1 marks the step as forced: no stagger, burden or question can stop it.
  MovePCStep(tx, ty, 1, direction);
}

}  // namespace varn
