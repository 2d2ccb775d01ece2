// The lock of a game in play: one program plays a character at a time.
//
// The lock is the file "<base>.lck" beside the character's saves, created
// in one step and holding the number of the process that plays the game.
// The process keeps an advisory lock on it for as long as it plays; the
// system drops that lock when the process ends, however it ends, so a lock
// file whose process is gone (killed, or the machine restarted) holds
// nothing and the next program takes it over.
#pragma once

#include <string>

namespace varn {

// Takes the lock for the character of this name, giving up the one this
// process held for another character. True when this process now holds it
// (or the name gives no file name, so there is nothing to guard). False
// with a sentence for the player in `refusal`: the game is in play in
// another program, or the lock file cannot be made (the folder and the
// system's reason).
bool TakeGameLock(const std::string& character_name, std::string* refusal);
// Gives up the lock this process holds and removes its file.
void ReleaseGameLock();
// Whether another program plays a game of this base name now.
bool IsBaseInPlayElsewhere(const std::string& base);

}  // namespace varn
