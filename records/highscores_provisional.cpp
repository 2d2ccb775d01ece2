// For now: there is no high-score list, so no lock is ever taken, no game
// is entered, the needed score is not known, and the list only says that it
// is not available yet.
#include "core/terminal.h"
#include "records/highscores.h"

namespace varn {

bool HighscoreLockHeld() { return false; }
void FreeHighscores() {}

void ShowHighscores() {
  ShowScreenNotice("Highscores", "The high-score list is not available in this version yet.");
}

bool AddHighscoreEntry(const std::string*, int64_t, const HighscoreEntryValues&) {
  ShowHighscores();
  return false;
}

int64_t ScoreNeededForHighscore() { return -1; }
int ChallengeFinishedCount() { return 0; }

}  // namespace varn
