// The new character after the wizard: who the character is, the background
// story, the start values of the whole game, the world, the starting kit,
// the derived values, the talents, the name and the prologue. The result is
// a GameState ready for the first turn.
#pragma once

#include <string>

#include "state/pc_record.h"
#include "data/default_character_names.h"

namespace varn {

inline constexpr int kSkillTrainingCountdownStart = 300;
// The most characters a typed name keeps: the 13-byte field ends with its
// terminator.
inline constexpr int kLongestCharacterName = kPCNameSize - 1;

// Completes the character the wizard made, in the game's order, and leaves
// the main menu: GameSelectionState 0 when a game is ready to be played (the
// new character, or the saved game the option Name named), 1 when the named
// game could not be loaded. Returns true.
bool CompleteNewCharacter();

// Every per-game value of the new game takes its start value.
void InitializeNewCharacter();
// The 49 experience thresholds of the finished character.
void ComputeExperienceTable();
// Strength rises until the PC is unburdened (never past 99), then the hit
// points start at their maximum.
void InitializeStartingHitPoints();
void RaiseStrengthUntilUnburdened();
// A character of Learning above 9 learns Literacy, 4 points for each point
// above 9; Barbarians and Beastfighters do not.
void LearnStartingLiteracy();
// Asks for the name: from the option Name, from the saved-game chooser, or
// typed on the name screen until one is given that no file of the save
// folder uses. With `load_if_exists` a saved game of the name is loaded.
void AskCharacterName(int load_if_exists, int choose_saved_game);
// The default name of the PC's race and gender; empty for the neuter.
std::string DefaultCharacterName();
void SetDefaultCharacterName();

}  // namespace varn
