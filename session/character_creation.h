// The character-creation wizard: star sign, gender, race, profession and
// attributes, always in this order, each step decided as the game mode's
// setup prescribes (a fixed value, Fate, chaos, or a screen that asks). The
// player can step back from any screen to the last step that asked. The
// results go into the character's part of the GameState; the new character
// is then completed (session/new_character.h).
#pragma once

#include <array>

#include "state/pc_record.h"
#include "session/game_setups.h"

namespace varn {

// The wizard's steps.
inline constexpr int kStarSignStep = 0;
inline constexpr int kGenderStep = 1;
inline constexpr int kRaceStep = 2;
inline constexpr int kProfessionStep = 3;
inline constexpr int kAttributeStep = 4;
inline constexpr int kCreationStepCount = 5;

// StepDecidedFlag: -1 not yet decided, 0 chosen on its screen, 1 decided
// without asking (a fixed value, Fate, or the Fate key of the screen); the
// attribute step also 4 (by points) or 5 (by questions).
inline constexpr int kStepUndecided = -1;
inline constexpr int kStepChosen = 0;
inline constexpr int kStepDecidedWithoutAsking = 1;
extern int StepDecidedFlag[kCreationStepCount];
// The star sign Fate drew in this creation (13 when none yet), so that a
// restart of the wizard keeps it.
extern int RememberedFateStarSign;
// The attributes were taken as given (point-based or stored in the setup):
// the background story and the strength raise leave them alone.
extern int AttributesFixed;

using AttributeValues = std::array<int, kAttributeCount>;

// The wizard, for the game mode just set, then the completion of the new
// character. False when the player stepped back out of its first step (or
// the new character was not completed).
bool RunCharacterCreation();
// The five steps alone: false when the player stepped back out of the first.
// Creation stays active afterwards; the completion ends it.
bool RunCreationWizard();

// The steps: each returns its value, or the value that means go back (13
// for the star sign, -1 for the others, St -1 for the attributes).
int ChooseStarSign(CurrentSetup setup, int* flag);
int ChooseGender(CurrentSetup setup, int* flag);
int ChooseRace(CurrentSetup setup, int* flag);
int ChooseProfession(CurrentSetup setup, int* flag);
AttributeValues ChooseAttributes(CurrentSetup setup, int* flag);

// The screens as the wizard shows them.
int AskStarSign(const GameSetup& setup, int* flag);
int AskGender(const GameSetup& setup, int* flag);
int AskRace(const GameSetup& setup, int* flag);
int AskProfession(const GameSetup& setup, int* flag);
AttributeValues AskAttributeMethod(int* flag);

// The same screens as the setup screen shows them: with "[,] Chaotic" and
// "[.] Spontaneus", storing a method (and for a chosen value, the value and
// the fixed method) in the setup. False when left with '-'.
bool AskStarSignMethod(GameSetup& setup);
bool AskGenderMethod(GameSetup& setup);
bool AskRaceMethod(GameSetup& setup);
bool AskProfessionMethod(GameSetup& setup);
bool AskAttributeMethodForSetup(GameSetup& setup);

// The hint for new players below the race and profession screens, when the
// option Show_Newbie_Advice is "true"; the cursor stays where it was.
void ShowNewbieAdvice();

// The race and profession behind a letter of the creation screens (which
// list them alphabetically), -1 for another letter.
int RaceOfCreationKey(char letter);
int ProfessionOfCreationKey(char letter);

}  // namespace varn
