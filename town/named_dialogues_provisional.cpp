// For now: these conversations come with later versions; each partner says so
// by name, the talk takes no time and stays the partner's first one.
#include <string>

#include "core/message_line.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "session/game_state.h"
#include "town/dialogue.h"
#include "town/named_dialogues.h"

namespace varn {

namespace {

void NotAvailableYet(const Monster* monster) {
  const std::string name = monster != nullptr ? GetMonsterDefiniteName(monster) : "someone";
  PrintMessage("Not available in this version yet: talking to %s.", name.c_str());
  Game.PCActionTookTime = 0;
  MarkConversationNotHeld();
}

}  // namespace

void TalkToArenaMaster(Monster* monster) { NotAvailableYet(monster); }
void TalkToRatlingDuelist(Monster* monster) { NotAvailableYet(monster); }
void TalkToDwarvenVeteran(Monster* monster) { NotAvailableYet(monster); }
void TalkToDrunkenDwarf(Monster* monster) { NotAvailableYet(monster); }
void TalkToDwarvenGladiator(Monster* monster) { NotAvailableYet(monster); }
void TalkToAntediluvianDwarf(Monster* monster) { NotAvailableYet(monster); }

}  // namespace varn
