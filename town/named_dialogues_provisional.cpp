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

void TalkToIceQueen(Monster* monster) { NotAvailableYet(monster); }
void TalkToChaosDiplomat(Monster* monster) { NotAvailableYet(monster); }
void TalkToDwarvenArtificer(Monster* monster) { NotAvailableYet(monster); }
void TalkToKarmicWyrm(Monster* monster) { NotAvailableYet(monster); }
void TalkToBurlyAdventurer(Monster* monster) { NotAvailableYet(monster); }
void TalkToRatlingRebel(Monster* monster) { NotAvailableYet(monster); }
void TalkToDementedRatling(Monster* monster) { NotAvailableYet(monster); }
void TalkToOldCrone(Monster* monster) { NotAvailableYet(monster); }
void TalkToTinyGirl(Monster* monster) { NotAvailableYet(monster); }
void TalkToAncientDwarf(int x, int y) { NotAvailableYet(GetMonsterAt(x, y)); }

}  // namespace varn
