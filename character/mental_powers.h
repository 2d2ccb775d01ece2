// Mental powers of the player character: the Mindcrafter's fourteen powers,
// their costs in power points, the mindcraft command, the Mental Powers tab
// with its quick marks, and the per-turn cost of the two switched powers.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

struct InfoTabReaction;
struct Monster;

inline constexpr int kMentalPowerCount = 14;

// The powers by number.
inline constexpr int kTeleportControlPower = 0;
inline constexpr int kConfusionBlastPower = 1;
inline constexpr int kConfusionWavePower = 2;
inline constexpr int kMindBlastPower = 3;
inline constexpr int kMentalShieldPower = 4;
inline constexpr int kMindWavePower = 5;
inline constexpr int kTelekineticBlastPower = 6;
inline constexpr int kEyesOfTheMindPower = 7;
inline constexpr int kGreaterMentalBlastPower = 8;
inline constexpr int kGreaterTelekineticBlastPower = 9;
inline constexpr int kRegenerationPower = 10;
inline constexpr int kTeleportSelfPower = 11;
inline constexpr int kTeleportOtherPower = 12;
inline constexpr int kGreaterMentalWavePower = 13;

// The effects a mindcraft wave carries to every mind in its range.
inline constexpr int kWaveConfusion = 19;
inline constexpr int kWaveMindBlast = 20;

// The digit 0..9 bound to each power, or -1.
extern int8_t MentalPowerQuickMarks[kMentalPowerCount];

// Every quick mark -1 (part of the game-state reset).
void InitMentalPowerMarks();
// The mental power that the next mindcraft command uses without asking; -1
// for none.
void SetPendingMentalPower(int power);
int GetPendingMentalPower();

// The GMTP chunk: the count, then one PCMP chunk per power with its mark.
// The reader refuses another version, more powers than there are and a
// mark other than -1 or a digit, with the reason; powers the file lacks get
// no mark.
bool SaveMentalPowerMarks(ByteSink& file);
bool LoadMentalPowerMarks(ByteSource& file, std::string* error = nullptr);

// A Mindcrafter who may act here (only the wilderness forbids it), asked
// quietly.
int CanUseMentalPowers();
// The power's price in power points at the PC's level (per turn for the
// two switches); an unknown power is fatal.
int MentalPowerCost(int power);
// The level from which the PC has the power.
int MentalPowerLevel(int power);
// The highest power the PC's level has reached.
int LastListedMentalPower();

// The mindcraft command; 1 when a power was used.
int UseMentalPower();
// Pays for the power and runs it; too few power points cost no time.
void UseMentalPowerNumber(int power);
// Some mental power the PC can afford and has the level for can target (x, y).
bool CanUseMentalPowerAt(int x, int y);
// Per turn: the upkeep of a Mindcrafter's switched powers.
void MentalPowerUpkeep();
// The Mental Powers tab (or, outside the character view, the same screen
// on its own).
InfoTabReaction ShowMentalPowers();

// Quick marks: a digit is bound to at most one power.
void QuickMarkMentalPower(int power, int digit);
// The first power marked with the digit; none is fatal.
int FindMentalPowerByMark(int digit);
// The digits in use, ascending.
std::string QuickMarkedDigits();

std::string MentalPowerName(int power);
// "N/A", "n/T" for the switches, else the cost.
std::string MentalPowerCostText(int power);
// "(nds)" for the powers that deal damage, the count in yellow; else empty.
std::string MentalPowerDamageText(int power);
// "[+dv,+pv]" of the mental shield, the numbers in yellow; else empty.
std::string MentalShieldBonusText(int power);
// The name with its marks and numbers, as plain text.
std::string MentalPowerLabel(int power);

// The routines of the powers (already paid for).
void ConfusionBlast();
// "You emit a confusion wave." and a wave that confuses the minds around
// the PC (also released by a staff).
void ConfusionWave();
void MindBlast();
void ToggleMentalShield();
void MindWave();
void TelekineticBlast();
void EyesOfTheMind();
void GreaterMentalBlast();
void GreaterTelekineticBlast();
void ToggleRegeneration();
void TeleportSelfPower();
void TeleportOtherPower();
void GreaterMentalWave();

// Every square within `radius` (a game distance) of the PC, ring by ring;
// every monster there gets `effect` (kWaveConfusion or kWaveMindBlast with
// the one roll `damage`). Any other effect is fatal.
void MindcraftWave(int event_power, int radius, int effect, int damage);
void ConfuseMindAt(int x, int y);
void MindBlastAt(int x, int y, int damage);
// The monster turns on the PC when its wits or its eyes tell it who did it.
void ProvokeByMentalAttack(Monster* monster);
void ProvokeByConfusion(Monster* monster);
void ProvokeByMindBlast(Monster* monster);
// What divides the backlash of an undead mind: 2 for a Mindcrafter of level
// 50, doubled by the circlet of the pure mind.
int PsychicBacklashDivisor();

}  // namespace varn
