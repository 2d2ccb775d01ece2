// Mental powers of the player character.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kMentalPowerCount = 14;

// The digit 0..9 bound to each power, or -1.
extern int8_t MentalPowerQuickMarks[kMentalPowerCount];

// Every quick mark -1 (part of the game-state reset).
void InitMentalPowerMarks();
// The mental power that the next mindcraft command uses without asking; -1
// for none.
void SetPendingMentalPower(int power);

// The GMTP chunk: the count, then one PCMP chunk per power with its mark.
// The reader refuses another version, more powers than there are and a
// mark other than -1 or a digit, with the reason; powers the file lacks get
// no mark.
bool SaveMentalPowerMarks(ByteSink& file);
bool LoadMentalPowerMarks(ByteSource& file, std::string* error = nullptr);

// The mindcraft command: asks for a power and uses it.
void UseMentalPower();
// "You emit a confusion wave." and a wave that confuses the minds around
// the PC (also released by a staff).
void ConfusionWave();
// Per turn: the upkeep of a Mindcrafter's switched powers.
void MentalPowerUpkeep();
// Some mental power the PC can afford and has the level for can target (x, y).
bool CanUseMentalPowerAt(int x, int y);

}  // namespace varn
