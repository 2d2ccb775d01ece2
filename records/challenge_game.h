// The weekly challenge game (game mode 4). The calendar week seeds the
// linear congruential generator, which draws the week's character, levels and
// rules, the same for every player of that week. The challenge log varn.clg
// in the data folder counts the games started and finished per week; only
// the first finished game of a week may enter the high-score list.
#pragma once

#include <cstdint>
#include <string>

#include "state/challenge_record.h"
#include "state/game_state.h"

namespace varn {

// The rule flags of a week, one bit each; the setup stores them as one
// number (ruleFlags), so the type is a plain enum.
enum ChallengeRule : int {
  kChallengeNoFoodRule = 0x1,
  kChallengeNoRecurringMonstersRule = 0x2,
  kChallengeFixedTalentsRule = 0x4,
  kChallengeFixedGenderRule = 0x8,
  kChallengeStairsPullRule = 0x10,
  kChallengeAtheistRule = 0x20,
};

// The challenge words, the part of the game state that the challenge game
// owns.
inline ChallengeSetup& ChallengeState() { return Game.Challenge; }
inline const ChallengeSetup& GetChallengeSetup() { return Game.Challenge; }

// The challenge's week: in a challenge game that holds one, its own;
// otherwise the local date's year and its day of the year divided by 7.
void ChallengeWeek(int& year, int& week);
// Draws the setup of the current week into the state; called for every new
// game and for saved games from before the setup was kept.
void SetUpChallengeGame(GameState& state);
// In a challenge game, the week's rule flags contain the bit.
bool HasChallengeRule(ChallengeRule rule);
// The week's levels as the level builder reads them, 3 outside a challenge
// game. Trapped doors follow the trap level.
int ChallengeDoorSetting();
int ChallengeTrapSetting();
int ChallengeVaultSetting();

// Corruption points as the week's corruption level scales them.
int64_t ChallengeCorruptionScale(int64_t amount);
// A nutrition loss as the week's hunger level scales it; the parts of a
// point not yet lost are carried from turn to turn.
int ChallengeHungerScale(int amount);

// The challenge log.
void MarkChallengeStarted();
// Called at the end of a challenge game that was not saved.
void MarkChallengeFinished();
// How often this week's challenge was finished (0 when never).
int ChallengeFinishedCount();
// Whether a game of this week's challenge was started and not finished.
bool HasUnfinishedChallenge();

// The text of "The Challenge Game Setup"; during play it speaks to the
// player of the running game, else to one about to start it.
std::string ChallengeExplanationText(int during_play);
void ShowChallengeExplanation(int during_play);
// The week's challenge in short, for high-score entries.
std::string ChallengeGeekCode();
// The PC's race and profession in four letters ("DwFi"), for the compact
// status line.
std::string PCRaceClassCode();
// The first two letters of a name, both upper-cased.
std::string TwoLetterCode(const std::string& name);
// Hours until the end of the local week.
int HoursLeftInWeek();

}  // namespace varn
