// How a rule reaches the flow above it: a follow-up command (the tab of an
// info screen, the command an item asks for), a nested multi-turn action
// (eating, changing armour), the event queue that monsters schedule
// their moves through, what the commands do for a PC put on a new square
// (the map cursor that picks it, the automatic pick-up, the creaking ice),
// and the level change into the place under the PC (the journey through the
// Chaos gate ends in one). The flow registers them before main() runs
// (session/flow_registration.cpp), in every program of the game, its tests
// included, so a call through an empty hook is an internal error: it stops
// the game with FatalError instead of skipping the step.
#pragma once

#include <string>

#include "core/keymap.h"

namespace varn {

struct Monster;

struct FlowHooks {
  int (*dispatch_command)(CommandId* command) = nullptr;
  void (*perform_multi_turn_action)(int turns, const std::string& description) = nullptr;
  int (*schedule_monster_move)(const Monster* monster, int only_when_none) = nullptr;
  bool (*is_monster_move_scheduled)(const Monster* monster) = nullptr;
  bool (*pick_map_position)(int* x, int* y, int mode) = nullptr;
  void (*auto_pick_up)() = nullptr;
  void (*check_icy_patch)() = nullptr;
  void (*enter_location)() = nullptr;
  void (*drop_monster_from_jungle_tree)() = nullptr;
  bool (*select_target_square)(int* x, int* y, int range, int monster_kind, int mode) = nullptr;
  void (*command_slave)() = nullptr;
  bool (*select_target_without_path)(int* x, int* y, int range, int monster_kind, int mode) =
      nullptr;
  void (*schedule_dungeon_shift)(int position, int size, int direction, int interval) = nullptr;
  void (*enter_encounter_level)(void (*fill)()) = nullptr;
  void (*schedule_fungoid_spawning)() = nullptr;
  int (*move_pc_step)(int x, int y, int forced, int direction) = nullptr;
};
void SetFlowHooks(const FlowHooks& hooks);
const FlowHooks& GetFlowHooks();

// Dispatches a command as the PC's turn would, and returns what the
// dispatch returns.
int DispatchFollowUpCommand(CommandId* command);
// Runs the turn loop for the turns of an action that takes several, with the
// description its interruption names ("continue to eat the apple").
void RunMultiTurnAction(int turns, const std::string& description);
// A DoMoveMonster event for the monster, due in 100; with only_when_none it
// does nothing when one is already queued. Always 1.
int ScheduleMonsterMove(const Monster* monster, int only_when_none);
bool IsMonsterMoveScheduled(const Monster* monster);
// The map cursor: the player picks a square (mode 2 offers the jumps to
// the stairs); false when aborted.
bool PickMapSquare(int* x, int* y, int mode);
// After the PC was put on a new square: the items the option Auto_Pickup
// names are picked up, and ice under a heavy PC creaks or breaks.
void PickUpAutomatically();
void CheckIceUnderPC();
// Takes the PC into the place its square leads to, as entering a location
// does.
void EnterLocationUnderPC();
// A hostile monster drops out of the jungle tree next to the PC.
void DropMonsterFromJungleTreeNearPC();
// The target cursor of ranged actions: the square the player took, false
// with (-1, -1) when none.
bool ChooseTargetSquare(int* x, int* y, int range, int monster_kind, int mode);
// A Necromancer's order to one of its slaves, as the slave command gives it.
void GiveOrderToSlave();
// The targeting cursor for a power that reaches any square it can see: no
// missile path is drawn. False when the player chose nothing.
bool SelectTargetSquareWithoutPath(int* x, int* y, int range, int monster_kind, int mode);
// The current level's band of squares shifts one step in the direction
// every interval, from now on (the event queue keeps it).
void ScheduleMapShift(int position, int size, int direction, int interval);

// The PC leaves the current level for a fresh local map of the wilderness
// (row 45, column 1): a wilderness map left is written, a local map left is
// abandoned. `fill` lays out the new map before the PC arrives on it.
void EnterEncounterLevel(void (*fill)());

// The slimy pool of the current level starts spawning fungoids (the event
// queue keeps it).
void StartFungoidSpawning();

// A force the PC does not choose moves it one step onto the neighbour (x, y)
// in `direction`, as a forced step of the movement command does.
int PushPCOneStep(int x, int y, int direction);

}  // namespace varn
