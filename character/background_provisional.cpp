// For now: the switch of the alignment-feeling messages, a Monk's step and
// the PC's body weight; none of the background's texts yet.
#include "character/background.h"

#include "character/chaos_powers.h"
#include "session/game_state.h"

namespace varn {

namespace {
int alignment_messages_enabled = 1;
}  // namespace

void SetAlignmentMessagesEnabled(int enabled) { alignment_messages_enabled = enabled; }
bool AreAlignmentMessagesEnabled() { return alignment_messages_enabled != 0; }

int GetMonkMoveCost() {
  const int level = Game.Vitals.level;
  if (level < 12) return 1000;
  return level <= 17 ? 800 : 600;
}

int GetPCWeight(int kilograms) {
  int weight = kilograms != 0 ? Game.Misc.weightKg : Game.Misc.weightKg * 10000 / 4536;
  if (HasCorruption(9)) weight >>= 1;
  if (HasCorruption(15)) weight /= 10;
  return weight < 1 ? 1 : weight;
}

}  // namespace varn
