#include "session/main_menu.h"

#include <cstring>

#include "core/failure.h"
#include "session/game_state.h"

namespace varn {

int GameSelectionState = 0;
int GameWasRestored = 0;
int LeaveProgramRequested = 0;

namespace {

constexpr size_t kLongestTypedName = 254;
constexpr size_t kKeptNameLength = 12;

std::string pending_character_name;

}  // namespace

void SetPendingCharacterName(const std::string& name) {
  if (name.size() > kLongestTypedName) {
    AbortForExternalProblem("Names for characters must be limited to 254 characters.");
  }
  pending_character_name = name.substr(0, kKeptNameLength);
  std::memset(Game.PCName, 0, sizeof Game.PCName);
  std::memcpy(Game.PCName, pending_character_name.data(), pending_character_name.size());
}

const std::string& PendingCharacterName() { return pending_character_name; }

void ResetGameFlowState() {
  GameSelectionState = 0;
  GameWasRestored = 0;
  pending_character_name.clear();
}

}  // namespace varn
