/*
 * Keeps the one string that says how the game ended, cut to 300 characters by both setters.
 */
#include "state/ending_description.h"

#include "state/ghost_bonus.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr size_t kEndingDescriptionLimit = 300;

std::string ending_description;

}  // namespace

void SetEndingDescription(const char* text) {
  // After a quit nothing below runs, so the ghost bonus and the killer kind stay as they were too.
  if (Game.GameEndState == kEndQuit) return;
  ending_description = std::string(text != nullptr ? text : "").substr(0, kEndingDescriptionLimit);
  ResetGhostCreationBonus();
  SetGhostKillerKind(-1);
}

const std::string& GetEndingDescription() { return ending_description; }

void SetSummaryEndingDescription(const std::string& text) {
  ending_description = text.substr(0, kEndingDescriptionLimit);
}

void ClearEndingDescription() { ending_description.clear(); }

}  // namespace varn
