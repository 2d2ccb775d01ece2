/*
 * Turns the mode and the end state into names and yes-or-no answers for the rest of the game. The
 * ending functions read Game afresh at each call and keep nothing, so their answers change as soon
 * as the state they read does. The playing flag is separate: it lives here and follows
 * SetGamePlaying alone.
 */
#include "state/game_modes.h"

#include "core/failure.h"
#include "state/game_state.h"

namespace varn {

std::string GameModeName(int mode) {
  switch (mode) {
    case kGameModeTutorial:
      return "Tutorial Game";
    case kGameModeRoguelike:
      return "Roguelike Game";
    case kGameModeExploration:
      return "Exploration Game";
    case kGameModeNetwork:
      return "Network Game";
    case kGameModeChallenge:
      return "Challenge Game";
    case kGameModeCustomized:
      return "Customized Game";
    case kGameModeStandard:
      return "Standard Game";
    default:
      return "*** Unknown Specific Game Mode ***";
  }
}

std::string QuitCauseName() {
  int state = Game.GameEndState;
  // Allows 0 to 15; 16 already stops the game, so a new end state must raise kEndStateCount as
  // well.
  if (state < 0 || state >= kEndStateCount) {
    FatalError("Trying to get an illegal quit cause (%d).", state);
  }
  switch (state) {
    case kEndLeft:
      return Game.Misc.ChaosIncursionStopped != 0 ? "Won" : "Left";
    case kEndQuit:
      return "Quit";
    case kEndChaosGodWithWeapon:
    case kEndAvatarOfBalance:
    case kEndAvatarOfOrder:
      return "Ascended";
    // Takes every state not listed above: kEndChaosServant (9) gives "Died" here, while
    // IsWinningEnding counts it as a win and IsDeathEnding as a death.
    default:
      return "Died";
  }
}

bool IsWinningEnding() {
  switch (Game.GameEndState) {
    case kEndLeft:
      return Game.Misc.ChaosIncursionStopped != 0;
    case kEndChaosGod:
    case kEndChaosGodWithWeapon:
    case kEndChaosServant:
    case kEndChaosServantToo:
    case kEndAvatarOfBalance:
    case kEndAvatarOfOrder:
      return true;
    default:
      return false;
  }
}

bool IsDeathEnding() {
  // Zero hit points decide before the end state is read, so even a state outside the list below,
  // such as kEndLeft, then counts as a death.
  if (Game.Vitals.hitPoints == 0) return true;
  switch (Game.GameEndState) {
    case kEndDied:
    case kEndDiedOfOldAge:
    case kEndSacrificed:
    case kEndChaosServant:
    case kEndChaosServantToo:
    case kEndCutOffFromCreation:
      return true;
    default:
      return false;
  }
}

bool IsTutorialGame() { return Game.GameMode == kGameModeTutorial; }
bool IsRoguelikeGame() { return Game.GameMode == kGameModeRoguelike; }
bool IsExplorationGame() { return Game.GameMode == kGameModeExploration; }
bool IsNetworkGame() { return Game.GameMode == kGameModeNetwork; }
bool IsChallengeGame() { return Game.GameMode == kGameModeChallenge; }
bool IsCustomizedGame() { return Game.GameMode == kGameModeCustomized; }
bool IsStandardGame() { return Game.GameMode == kGameModeStandard; }

int32_t NewGameStarted = 0;
int32_t SessionResumed = 0;

namespace {

int game_playing = 0;

}  // namespace

bool IsGamePlaying() { return game_playing != 0; }

void SetGamePlaying(int playing) { game_playing = playing; }

}  // namespace varn
