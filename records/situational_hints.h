// What the situation suggests before each command: the quick-hint lines of
// the commands that are useful now (every game), and the numbered hints of
// the tutorial sequence (tutorial games). Both only read the game.
#pragma once

#include "core/keymap.h"

namespace varn {

// What the hints ask of the commands, which sit above the rules; the flow
// registers them before main() runs. A test left unset answers no. None of
// them prints anything.
struct SituationalHintHooks {
  bool (*can_ascend_here)() = nullptr;
  bool (*can_descend_here)() = nullptr;
  bool (*is_handleable_terrain_here)() = nullptr;
  bool (*can_operate_feature_here)(int include_trees) = nullptr;
  bool (*can_pick_up_at)(int x, int y) = nullptr;
  bool (*can_kick_nearby)(int skip_companions) = nullptr;
  bool (*can_start_walk)(CommandId command, int quiet) = nullptr;
};
void SetSituationalHintHooks(const SituationalHintHooks& hooks);
const SituationalHintHooks& GetSituationalHintHooks();
// Whether the walk command could start here and now; no while unset.
bool CanStartWalkQuietly(CommandId command);

// Once per command read, before the interruption line and the quick-hint
// box are drawn: the lines on gold and debt, on prayer and on every command
// that applies here and now.
void BuildSituationalQuickHints();
// At the start of each turn of a tutorial game: the "Tutorial" window with
// the hints whose situation has come (nothing when none has).
void ShowTutorialHints();
// While a game is played: the tutorial sequence, with key texts quoted.
void RunTutorialHintSequence();
// Every tutorial condition in its fixed order; several may fire in a turn.
void TutorialHintSequence();

}  // namespace varn
