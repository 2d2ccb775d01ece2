// The current-quests page: every quest in progress, grouped under the one
// who gave it. Nothing is kept for it; each call reads the quest words, the
// level kinds visited and the monster death and kill counts anew.
#pragma once

#include "character/info_tabs.h"

namespace varn {

// With `display` the page (tab 10 of the character-information view) and
// the view's reaction; without it nothing is shown and the reaction is a
// close whose value is 1 when a quest is in progress, else 0.
void ShowCurrentQuests(InfoTabReaction* reaction, bool display);
// Whether the page would list a quest.
bool HasCurrentQuests();
// Empties the game log and writes the page's text into it; returns whether
// any quest is in progress.
bool WriteCurrentQuestsPage();

}  // namespace varn
