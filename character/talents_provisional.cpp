// For now: there is no talent table, so a new character chooses no talent;
// a talent given outright is only marked, a level gain offers none, the
// Talents tab says it is not available, and the life summary counts the
// talents without their names.
#include "character/player_character.h"
#include "character/talents.h"
#include "records/game_log.h"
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

InfoTabReaction ShowTalentTab() {
  InfoTabReaction reaction;
  ShowInfoTabNotAvailable("the talent list", &reaction);
  return reaction;
}

// Without the table no talent has a name, so the line counts them.
void WriteTalentLogText() {
  int count = 0;
  for (int talent = 0; talent < kTalentCount; ++talent) count += PCHasTalent(talent) ? 1 : 0;
  if (count == 0) {
    AddGameLogText("%s was untalented.\n", PCSubjectPronounCapitalized().c_str());
  } else {
    AddGameLogText("%s had %d talent%s.\n", PCSubjectPronounCapitalized().c_str(), count,
                   count == 1 ? "" : "s");
  }
}

}  // namespace varn
