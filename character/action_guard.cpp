/*
 * Puts the PC through a chain of checks that ends at the first failure, so one refusal at most is
 * shown however many conditions hold. Level, view and status are only read here.
 */
#include "character/action_guard.h"

#include "character/status.h"
#include "core/windows.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Returns 0 in quiet mode too, so a caller can pass the result on as its own answer.
int Refuse(int quiet, const char* text) {
  if (quiet == 0) ShowInfoBox("Stop!", "%s", text);
  return 0;
}

}  // namespace

int CheckActionPossible(int quiet, int allow_wilderness, int allow_blind, int allow_unseen,
                        int allow_stunned, int allow_confused, int allow_in_pit, int allow_in_web) {
  if (allow_wilderness == 0 && CurrentLevelKind() == kLevelKindWilderness) {
    // The result is dropped because the hint has to follow the box.
    Refuse(quiet, "Not while in the wilderness.");
    if (quiet == 0) OfferQuickHint(kDescendCommand, "enter a location where this is possible");
    return 0;
  }
  if (allow_blind == 0 && IsPCBlind()) return Refuse(quiet, "Not while blind.");
  if (allow_unseen == 0 && !PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    return Refuse(quiet, "You can't see enough.");
  }
  if (allow_stunned == 0 && IsPCStunned()) return Refuse(quiet, "You are not clear enough.");
  if (allow_confused == 0 && IsPCConfused()) return Refuse(quiet, "You are not clear enough.");
  if (allow_in_pit == 0 && Game.StatusFlags.PCInPit != 0) {
    return Refuse(quiet, "Not while you are in this hole!");
  }
  if (allow_in_web == 0 && Game.StatusFlags.PCInWeb != 0) {
    // A blind PC gets this far only when allow_blind is nonzero; the text then names no webs.
    return Refuse(quiet, IsPCBlind() ? "Not while you are stuck in the sticky mess!"
                                     : "Not while you are stuck in the webs!");
  }
  return 1;
}

}  // namespace varn
