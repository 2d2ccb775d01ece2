/*
 * Lets rules call code that sits above them: one table of function pointers is filled at
 * registration, and each wrapper looks up its entry when it is called. The wrappers hand results
 * back unchanged, and a missing entry ends in FatalError with words naming the absent part.
 * Registration therefore has to come before the first call.
 */
#include "state/flow_hooks.h"

#include "core/failure.h"

namespace varn {

namespace {

// Each pointer starts as null by a constant initializer, so the table is ready before the
// initializers of other files run and a registration made there isn't overwritten.
FlowHooks hooks;

}  // namespace

// Replaces the whole table: an entry left null in new_hooks drops the one registered before. To
// change a single hook, copy GetFlowHooks(), set the entry and pass the copy back.
void SetFlowHooks(const FlowHooks& new_hooks) { hooks = new_hooks; }

const FlowHooks& GetFlowHooks() { return hooks; }

int DispatchFollowUpCommand(CommandId* command) {
  if (hooks.dispatch_command == nullptr) FatalError("No command dispatch was registered.");
  return hooks.dispatch_command(command);
}

void RunMultiTurnAction(int turns, const std::string& description) {
  if (hooks.perform_multi_turn_action == nullptr) {
    FatalError("No multi-turn action loop was registered.");
  }
  hooks.perform_multi_turn_action(turns, description);
}

int ScheduleMonsterMove(const Monster* monster, int only_when_none) {
  // The four calls that need the event queue share this message, so it doesn't tell which entry
  // was null.
  if (hooks.schedule_monster_move == nullptr) FatalError("No event queue was registered.");
  return hooks.schedule_monster_move(monster, only_when_none);
}

bool IsMonsterMoveScheduled(const Monster* monster) {
  if (hooks.is_monster_move_scheduled == nullptr) FatalError("No event queue was registered.");
  return hooks.is_monster_move_scheduled(monster);
}

bool PickMapSquare(int* x, int* y, int mode) {
  if (hooks.pick_map_position == nullptr) FatalError("No map cursor was registered.");
  return hooks.pick_map_position(x, y, mode);
}

void PickUpAutomatically() {
  if (hooks.auto_pick_up == nullptr) FatalError("No automatic pick-up was registered.");
  hooks.auto_pick_up();
}

void CheckIceUnderPC() {
  if (hooks.check_icy_patch == nullptr) FatalError("No ice check was registered.");
  hooks.check_icy_patch();
}

void EnterLocationUnderPC() {
  if (hooks.enter_location == nullptr) FatalError("No level change was registered.");
  hooks.enter_location();
}

void DropMonsterFromJungleTreeNearPC() {
  if (hooks.drop_monster_from_jungle_tree == nullptr) {
    FatalError("No jungle tree monsters were registered.");
  }
  hooks.drop_monster_from_jungle_tree();
}

bool ChooseTargetSquare(int* x, int* y, int range, int monster_kind, int mode) {
  if (hooks.select_target_square == nullptr) FatalError("No target cursor was registered.");
  return hooks.select_target_square(x, y, range, monster_kind, mode);
}

void GiveOrderToSlave() {
  if (hooks.command_slave == nullptr) FatalError("No slave command was registered.");
  hooks.command_slave();
}

bool SelectTargetSquareWithoutPath(int* x, int* y, int range, int monster_kind, int mode) {
  if (hooks.select_target_without_path == nullptr) FatalError("No targeting cursor was registered.");
  return hooks.select_target_without_path(x, y, range, monster_kind, mode);
}

void ScheduleMapShift(int position, int size, int direction, int interval) {
  if (hooks.schedule_dungeon_shift == nullptr) FatalError("No event queue was registered.");
  hooks.schedule_dungeon_shift(position, size, direction, interval);
}

void EnterEncounterLevel(void (*fill)()) {
  if (hooks.enter_encounter_level == nullptr) FatalError("No level change was registered.");
  hooks.enter_encounter_level(fill);
}

void StartFungoidSpawning() {
  if (hooks.schedule_fungoid_spawning == nullptr) FatalError("No event queue was registered.");
  hooks.schedule_fungoid_spawning();
}

int PushPCOneStep(int x, int y, int direction) {
  if (hooks.move_pc_step == nullptr) FatalError("No movement of the PC was registered.");
  // The hook takes a forced flag between the square and the direction; the 1 sets it, and callers
  // of this wrapper can't choose otherwise.
  return hooks.move_pc_step(x, y, 1, direction);
}

}  // namespace varn
