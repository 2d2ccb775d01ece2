// For now: the chooser only finds out whether there are saved games; saved
// games cannot be listed or loaded yet, and the player is told so.
#include <cstring>

#include "core/folders.h"
#include "core/terminal.h"
#include "session/game_state.h"
#include "session/saved_game_chooser.h"

namespace varn {

int NoSavedGamesFound = 0;

void ChooseSavedGame() {
  std::memset(Game.Identity.name, 0, sizeof Game.Identity.name);
  OpenSaveFolderScan();
  bool any = !NextFileWithExtension(".svg").empty();
  CloseSaveFolderScan();
  if (!any) {
    NoSavedGamesFound = 1;
    return;
  }
  ShowScreenNotice("Available Saved Games", "Loading saved games is not available in this version yet.");
}

}  // namespace varn
