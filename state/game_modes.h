// Game modes, game-end states and quit causes. Both numbers are words of the
// game state and are saved with it.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

inline constexpr int kGameModeTutorial = 0;
inline constexpr int kGameModeRoguelike = 1;
inline constexpr int kGameModeExploration = 2;
inline constexpr int kGameModeNetwork = 3;
inline constexpr int kGameModeChallenge = 4;
inline constexpr int kGameModeCustomized = 5;
inline constexpr int kGameModeStandard = 6;

// GameEndState: 0 while the game runs, then how it ended.
inline constexpr int kEndStillPlaying = 0;
inline constexpr int kEndLeft = 1;  // a victory once the incursion of chaos is stopped
inline constexpr int kEndDied = 2;
inline constexpr int kEndQuit = 3;
inline constexpr int kEndSaved = 4;
inline constexpr int kEndDiedOfOldAge = 5;
inline constexpr int kEndChaosGod = 6;
inline constexpr int kEndSacrificed = 7;
inline constexpr int kEndChaosGodWithWeapon = 8;
inline constexpr int kEndChaosServant = 9;
inline constexpr int kEndChaosServantToo = 10;
inline constexpr int kEndAvatarOfBalance = 11;
inline constexpr int kEndAvatarOfOrder = 12;
inline constexpr int kEndSelfSacrifice = 13;
inline constexpr int kEndCutOffFromCreation = 14;
inline constexpr int kEndIntoTheVoid = 15;
inline constexpr int kEndStateCount = 16;

// "Roguelike Game" and so on; "*** Unknown Specific Game Mode ***" for any
// other value.
std::string GameModeName(int mode);
// "Died", "Won", "Left", "Ascended" or "Quit" for the current GameEndState;
// a state outside 0..15 is a FatalError.
std::string QuitCauseName();
bool IsWinningEnding();
// The PC's hit points are exactly 0, or the state is a death.
bool IsDeathEnding();

bool IsTutorialGame();
bool IsRoguelikeGame();
bool IsExplorationGame();
bool IsNetworkGame();
bool IsChallengeGame();
bool IsCustomizedGame();
bool IsStandardGame();

// Which kind of session runs (both cleared between sessions).
extern int32_t NewGameStarted;
extern int32_t SessionResumed;

// Whether a game is in play (from its start to its end), for the rules that
// behave differently on the menus.
bool IsGamePlaying();
void SetGamePlaying(int playing);

}  // namespace varn
