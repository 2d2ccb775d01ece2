// The commands that tell the player something or change a setting of the
// game in progress, the two grooming commands and the command that sets off
// the trap under the PC; also the direction names of many messages and the
// volume setters of the audio settings.
#pragma once

#include <string>

namespace varn {

void CleanEarsCommand();            // 12: a turn, unless refused
void WipeFaceCommand();             // 13: a turn, unless refused
void WealthCommand();               // 24: free, unless a payment is made
void ShowRequiredExperience();      // 29
void ChangeTacticCommand();         // 36
void ActivateTrapCommand();         // 69: a turn, unless refused
void SwitchMoreKeyCommand();        // 70
void ShowElapsedGameTime();         // 72
void ShowBurdenLevels();            // 76
void RecallMonsterMemoryCommand();  // 91
void SwitchDynamicDisplayCommand(); // 92
void SetAutoSaveIntervalCommand();  // 118

// What the status lines' dynamic field shows: 0 turns, 1 speed, 2 the last
// action's cost, 3 gold, 4 readied missiles; with its info box.
void SetDynamicDisplay(int kind);

// "north", "north east", ... "north west" for 0..7 clockwise from north.
std::string SpacedDirectionName(int direction);

// The volumes 0..128 (0 off), stored only when they change.
void SetSoundVolume(int volume);
void SetMusicVolume(int volume);
void SoundVolumeCommand();
void MusicVolumeCommand();

}  // namespace varn
