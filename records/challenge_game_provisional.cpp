// For now: no challenge game is played, so no rule is in force, doors and
// floors are trapped as in any game, and the week's character is a plain
// human Fighter.
#include "character/attributes.h"
#include "records/challenge_game.h"

namespace varn {

namespace {
ChallengeSetup challenge_setup;
}  // namespace

bool HasChallengeRule(int) { return false; }
int ChallengeDoorSetting() { return 3; }
int ChallengeTrapSetting() { return 3; }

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

const ChallengeSetup& GetChallengeSetup() { return challenge_setup; }

}  // namespace varn
