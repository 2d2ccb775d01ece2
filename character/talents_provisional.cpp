// For now: there is no talent table, so a new character chooses no talent;
// a talent given outright is only marked, and a level gain offers none.
#include "character/talents.h"
#include "session/game_state.h"

namespace varn {

int GetPCCreationTalentCount() { return 0; }

bool IsTalentAvailable(int talent, const std::string&) {
  return talent >= 0 && talent < kTalentCount && !PCHasTalent(talent);
}

void GivePCTalent(int talent) {
  if (talent >= 0 && talent < kTalentCount) Game.PCTalents[talent] = 1;
}

void ChooseCreationTalents() {}

void ChooseTalents(int, int) {}

}  // namespace varn
