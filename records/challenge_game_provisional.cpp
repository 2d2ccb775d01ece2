// For now: no challenge game is played, so no rule is in force, nutrition losses and corruption
// pass unscaled (setting 3), doors and floors are trapped and vaults made as in any game, and the week's character
// is a plain human Fighter; only the race and profession code is complete.
#include <cctype>

#include "character/attributes.h"
#include "character/player_character.h"
#include "records/challenge_game.h"
#include "session/game_state.h"

namespace varn {

namespace {
ChallengeSetup challenge_setup;

// The first two letters, the first upper-cased and the second lower-cased.
std::string CapitalPair(const std::string& name) {
  std::string pair = name.substr(0, 2);
  if (!pair.empty()) pair[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pair[0])));
  if (pair.size() > 1)
    pair[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(pair[1])));
  return pair;
}

}  // namespace

bool HasChallengeRule(int) { return false; }
int ChallengeDoorSetting() { return 3; }
int ChallengeTrapSetting() { return 3; }
int ChallengeVaultSetting() { return 3; }

void SetUpChallengeGame() {
  challenge_setup.race = kHuman;
  challenge_setup.profession = kFighter;
  challenge_setup.gender = 0;
  challenge_setup.birthday = 0;
  for (int a = 0; a < kAttributeCount; ++a) {
    challenge_setup.attributes[a] = RaceAttributeBaseTable[kHuman][a];
  }
}

void MarkChallengeStarted() {}
void MarkChallengeFinished() {}
void ShowChallengeExplanation(int) {}

const ChallengeSetup& GetChallengeSetup() { return challenge_setup; }

std::string PCRaceClassCode() {
  return CapitalPair(RaceName(Game.Identity.race)) +
         CapitalPair(ClassName(Game.Identity.classIndex));
}

int ChallengeHungerScale(int amount) { return amount; }

int64_t ChallengeCorruptionScale(int64_t amount) { return amount; }

}  // namespace varn
