// The game setups: how each game mode creates its characters. A setup holds
// the seven game options and, for each step of the creation wizard (star
// sign, gender, race, profession, attributes), a method and perhaps a fixed
// value. Every mode has two setups, its own and the last character's; ten
// more slots hold setups a player stored. The setup file varn.gsu keeps all
// of them, but play never loads it: the main menu resets every setup to its
// mode's defaults before each visit.
#pragma once

#include <cstdint>
#include <string>

#include "state/pc_record.h"
#include "core/byte_stream.h"
#include "state/game_state.h"

namespace varn {

inline constexpr int kGameModeCount = 7;
inline constexpr int kSavedGameSetupCount = 10;
inline constexpr int kGameSetupFileVersion = 2;

// AttributeMethod: how a wizard step is decided. Point- and question-based
// exist only for the attributes; for the other steps 4, 5 and 6 ask.
inline constexpr int kMethodSpontaneous = 0;
inline constexpr int kMethodFate = 1;
inline constexpr int kMethodChaotic = 2;
inline constexpr int kMethodFixed = 3;
inline constexpr int kMethodPointBased = 4;
inline constexpr int kMethodQuestionBased = 5;
inline constexpr int kMethodPredetermined = 6;
inline constexpr int kAttributeMethodCount = 7;
extern const char* const AttributeMethodNames[kAttributeMethodCount];

// 25 words, in this order.
struct GameSetup {
  int32_t options[kGameOptionCount];
  int32_t raceMethod;
  int32_t professionMethod;
  int32_t genderMethod;
  int32_t starSignMethod;
  int32_t attributeMethod;
  int32_t race;                         // RaceIndex, -1 none
  int32_t profession;                   // ClassIndex, -1 none
  int32_t gender;                       // 0 male, 1 female, -1 none
  int32_t starSign;                     // 0..11, 13 none
  int32_t attributes[kAttributeCount];  // St -1: none
};
static_assert(sizeof(GameSetup) == 100);

// The wizard's copy of the current mode's setup. With useStoredValues 1 a
// step whose value is set takes it without asking, whatever its method.
struct CurrentSetup {
  int32_t useStoredValues;
  GameSetup setup;
};

// Record 0 of a mode is its setup, record 1 the last character made in it.
extern GameSetup GameSetupTable[kGameModeCount][2];
extern GameSetup SavedGameSetupTable[kSavedGameSetupCount];
extern CurrentSetup CurrentGameSetup;

// The defaults of a mode 0..6 (another number is a fatal error).
void SetGameSetupDefaults(int mode, GameSetup& setup);
void SetTutorialSetupDefaults(GameSetup& setup);
void SetRoguelikeSetupDefaults(GameSetup& setup);
void SetStandardSetupDefaults(GameSetup& setup);
void SetChallengeSetupDefaults(GameSetup& setup);
// Both records of one mode.
void SetGameSetupPairDefaults(int mode);
// Every mode's records and every saved slot (the roguelike defaults there).
void ResetAllGameSetups();
// The start-up's entry to the same.
void InitializeGameSetups();
// Fills CurrentGameSetup for the current game mode and returns it.
CurrentSetup& GetCurrentGameSetup();
// Record 0 or 1 of a mode.
GameSetup& GameSetupOfMode(int mode, int record);

// Whether race, profession, gender and star sign are all set.
bool IsGameSetupComplete(const GameSetup& setup);
// Whether the fixed values (race, profession, gender, star sign,
// attributes) differ / whether any of the 25 words differ.
bool GameSetupValuesDiffer(const GameSetup& a, const GameSetup& b);
bool GameSetupsDiffer(const GameSetup& a, const GameSetup& b);
// "%+2d" of a modifier, " -" for 0.
std::string ModifierText(int value);
// One line: each step's method or fixed value, and the options' code.
std::string DescribeGameSetup(const GameSetup& setup);

// ---- The setup file ---------------------------------------------------------

// One setup as the file stores it: the nine method and value words, the
// nine attributes, then the options as a GMCP chunk.
bool SaveGameSetupEntry(ByteSink& file, const GameSetup& setup);
bool LoadGameSetupEntry(ByteSource& file, GameSetup& setup, std::string* error = nullptr);
// The GSUD chunk of every mode's pair and the ten slots. Loading fills the
// tables only from a complete, sound chunk; an older version gives the
// defaults, a newer one the defaults after a notice. False with the reason
// when the chunk is cut short or holds values no setup has; the tables then
// keep the defaults.
bool SaveGameSetupChunk(ByteSink& file);
bool LoadGameSetupChunk(ByteSource& file, std::string* error = nullptr);
// Reads (reading 1) or writes varn.gsu in the data folder. A missing file is
// no error: the defaults stay. A file that cannot be used keeps the
// defaults and is explained in an info box. Writing goes through a
// temporary file, so the last good file survives a failed write. 1 on
// success, 0 on failure.
int SerializeGameSetupFile(int reading);

}  // namespace varn
