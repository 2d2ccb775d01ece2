// Hands the flow's callbacks to the rules before main() runs. The file is
// linked as an object into every program of the game (not through an
// archive, which would drop it), so no start-up path can miss it.
#include "commands/companion_orders.h"
#include "commands/firing.h"
#include "commands/kick_search.h"
#include "commands/look_mode.h"
#include "commands/movement.h"
#include "commands/operate_feature.h"
#include "commands/pick_up.h"
#include "commands/player_turn.h"
#include "commands/square_effects.h"
#include "commands/surroundings.h"
#include "commands/targeting.h"
#include "commands/walking.h"
#include "commands/wilderness_locations.h"
#include "records/quick_hints.h"
#include "records/situational_hints.h"
#include "session/dungeon_shift.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/turn_loop.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

bool SelectTargetWithoutPath(int* x, int* y, int range, int monster_kind, int mode) {
  HideTargetPath = 1;
  const bool chosen = SelectTargetSquare(x, y, range, monster_kind, mode);
  HideTargetPath = 0;
  return chosen;
}

const bool flow_hooks_registered = [] {
  FlowHooks hooks;
  hooks.dispatch_command = DispatchCommand;
  hooks.perform_multi_turn_action = PerformMultiTurnAction;
  hooks.schedule_monster_move = QueueMonsterMove;
  hooks.is_monster_move_scheduled = IsMonsterMoveQueued;
  hooks.pick_map_position = PickMapPosition;
  hooks.auto_pick_up = AutoPickUp;
  hooks.check_icy_patch = CheckIcyPatch;
  hooks.enter_location = EnterLocation;
  hooks.drop_monster_from_jungle_tree = DropMonsterFromJungleTree;
  hooks.select_target_square = SelectTargetSquare;
  hooks.command_slave = CommandSlave;
  hooks.select_target_without_path = SelectTargetWithoutPath;
  hooks.schedule_dungeon_shift = ScheduleDungeonShift;
  hooks.enter_encounter_level = EnterEncounterArea;
  hooks.schedule_fungoid_spawning = ScheduleFungoidSpawning;
  hooks.move_pc_step = MovePCStep;
  SetFlowHooks(hooks);
  return true;
}();

// The quick hints notice when firing or a class power becomes possible.
const bool quick_hint_tests_registered = [] {
  QuickHintAvailabilityTests tests;
  tests.can_fire_missile = CanFireMissile;
  tests.can_use_class_power = CanUseClassPowers;
  SetQuickHintAvailabilityTests(tests);
  return true;
}();

// While the endless jungle goes on, asking for its way out tells the PC
// that there is none: the hints ask every turn, so they ask quietly.
bool CanAscendHereQuietly() {
  if (CurrentLevelKind() == kLevelKindEncounter && Game.EndlessJungleActive != 0) return false;
  return CanAscendHere();
}

const bool situational_hint_hooks_registered = [] {
  SituationalHintHooks hooks;
  hooks.can_ascend_here = CanAscendHereQuietly;
  hooks.can_descend_here = CanDescendHere;
  hooks.is_handleable_terrain_here = IsHandleableTerrainHere;
  hooks.can_operate_feature_here = CanOperateFeatureHere;
  hooks.can_pick_up_at = CanPickUpAt;
  hooks.can_kick_nearby = IsKickableSquareNextToPC;
  hooks.can_start_walk = CanStartWalk;
  SetSituationalHintHooks(hooks);
  return true;
}();

}  // namespace

}  // namespace varn
