// The weekly challenge game and its rules.
#pragma once

#include <cstdint>
#include <string>

#include "character/pc_record.h"
#include "records/challenge_record.h"
#include "session/game_state.h"

namespace varn {

// The challenge words, the part of the game state that the challenge game
// owns.
inline ChallengeRecord& ChallengeState() { return Game.Challenge; }

// The week's challenge character: every player of the week creates the same.
struct ChallengeSetup {
  int race;
  int profession;
  int gender;
  int birthday;  // day of the year; its month is the star sign
  int attributes[kAttributeCount];
};

// In a challenge game, the week's rule flags contain the bit.
bool HasChallengeRule(int rule);
// The challenge settings' word for trapped doors (3: as in any game).
int ChallengeDoorSetting();
// The challenge settings' word for floor traps (3: as in any game).
int ChallengeTrapSetting();
// The challenge settings' word for vaults and special areas (3: as in any
// game).
int ChallengeVaultSetting();
// Draws the week's challenge; called for every new game.
void SetUpChallengeGame();
// Counts a started game of this week's challenge.
void MarkChallengeStarted();
// Notes in varn.clg that this week's challenge was played to its end.
void MarkChallengeFinished();
// The window that explains the week's rules.
void ShowChallengeExplanation(int flag);
const ChallengeSetup& GetChallengeSetup();
// The PC's race and profession in four letters ("DwFi"), for the compact
// status line.
std::string PCRaceClassCode();

// A nutrition loss as the challenge game's rules scale it.
int ChallengeHungerScale(int amount);
// Internal corruption points as the week's corruption setting scales them.
int64_t ChallengeCorruptionScale(int64_t amount);

}  // namespace varn
