// The hall of fame: the list of the current game mode in the text pager,
// the stored game log of an entry, deleting an entry, and the text dump.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

// Shows the current mode's list; returns when the player leaves it, or at
// once when the player gives up waiting for the lock.
void ShowHighscores();
// Writes the current mode's list into hiscore.doc (or the first free name
// like it) in the start-up folder; the file's name, or "" when the player
// gave up waiting for the lock or nothing could be written.
std::string DumpHighscores();

// The pager's extra key, its prompt text and its action (1 when the entry
// was deleted).
char HighscoreViewLogKey();
std::string HighscoreViewLogHint(const std::string& separator);
int ViewHighscoreEntryLog(int prompt_row);

// The number of leading places with a score in the list last shown.
int CountShownHighscores();
// The stored game log of the entry at `index` of the loaded list: false
// when it has none; "Sorry, the game log is not available." when no list
// is loaded or there is no such place.
bool ShowHighscoreEntryLog(int index, std::string* text);
// Asks, then deletes the entry at `index`: under the lock the list is read
// again and the entry removed by its id, so that an entry another game
// added meanwhile stays. True when it was deleted.
bool DeleteHighscoreEntry(int index);
// A menu of the lists of the other modes; nothing calls it.
void ChooseHighscoreList();

}  // namespace varn
