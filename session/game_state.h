// The one global record of the game in play. Every subsystem reads and
// writes its fields directly; the save writes it whole, field by field.
#pragma once

#include <cstdint>

#include "world/level_grid.h"

namespace varn {

inline constexpr int kPCNameSize = 13;  // twelve characters and the terminator
inline constexpr int kGameOptionCount = 7;

struct GameState {
  char PCName[kPCNameSize];  // stored byte for byte
  int32_t PCRace;
  int32_t PCClass;
  int32_t PCGender;
  int16_t CurrentLevelRow;
  int16_t CurrentLevelColumn;
  int32_t PCPositionX;
  int32_t PCPositionY;
  int16_t PCLevel;
  int32_t PCAlignment;
  int64_t GodFavor[3];  // chaotic, neutral, lawful
  int32_t TurnCounter;
  int32_t SecondTurnCounter;
  int32_t Nutrition;
  int32_t GameEndState;
  int32_t GameMode;
  int32_t ChallengeWeek;
  int32_t ChallengeYear;
  int32_t SaveTamperedFlag;

  // ---- Words of the time engine (game clock, player's action, game end,
  // game options), each with the PLYR row it is saved at. Words read by the
  // turn loop whose meaning belongs to the player character, the monsters or
  // the commands are marked with their owner.
  int32_t PCHitPoints;                 // row 15 (player character)
  int32_t PCInPit;                     // row 30, first status word (player character)
  int32_t PCInWeb;                     // row 30, second status word (player character)
  int32_t PCEnergy;                    // row 31
  int32_t ChaosIncursionStopped;       // row 47
  int32_t PCActionTookTime;            // row 55
  int32_t LastActionCost;              // row 93
  int32_t PCActionQuickness;           // row 104
  int32_t PCActionSlowness;            // row 105
  int32_t PCActionExtraCost;           // row 106
  int32_t WalkCarefullyActive;         // row 108, one of the monster-turn words (monsters)
  int32_t MultiTurnActionStopped;      // row 110
  int32_t MultiTurnActionAborted;      // row 112
  int32_t MultiTurnActionActive;       // row 113
  int32_t CurrentAttackerSerial;       // row 116 (monsters)
  int32_t WalkActive;                  // row 119 (commands)
  int32_t MultiTurnActionRunning;      // row 128
  int32_t GameOptions[kGameOptionCount];  // row 152, the GMCP chunk
  int64_t CurrentPointInTime;          // row 158
  int32_t MultiTurnActionTurnsLeft;    // row 159
  int32_t MultiTurnActionInterrupted;  // row 160
  int32_t FungoidSpawnCount;           // row 179

  // ---- World words: the level grid, its links and the world layout -------
  // Each word carries the row of the saved game-state record it belongs to.
  LevelConnectionTable LevelConnections;             // rows 7..10
  int32_t LevelKeptTable[kLevelRows][kLevelColumns];  // row 11
  int32_t KillCountTable[kLevelRows][kLevelColumns];  // row 12
  LevelInfo LevelInfoTable[kLevelSlots];              // row 34
  int32_t ClockSeconds;                               // row 87
  int32_t ClockMinutes;                               // row 87
  int32_t ClockHours;                                 // row 87
  int32_t GameDay;                                    // row 87
  int32_t GameYears;                                  // row 87
  int32_t InfiniteDungeonDepth;                       // row 91
  int32_t InfiniteDungeonDeepest;                     // row 91
  int32_t GameNumber;                                 // row 102
  int32_t WildernessNewcomer;                         // row 132 (location word)
  int32_t StairsPullX;                                // row 150
  int32_t StairsPullY;                                // row 150
  int32_t StairsPullFeature;                          // row 150
  int16_t StairsPullDistance;                         // row 151
  int32_t EndlessJungleActive;                        // row 183
  int32_t CollapseCountdown;                          // row 188
  int16_t MemorialPlaceRow[kMemorialPlaces];          // row 190
  int16_t MemorialPlaceColumn[kMemorialPlaces];       // row 190
  int8_t MemorialHero[kMemorialPlaces];               // row 190
  int32_t MemorialPrayerMark[kMemorialPlaces];        // row 190
  int32_t ManyFacedHeroRace;                          // row 191
  int32_t ManyFacedHeroClass;                         // row 191
  // Words of other subsystems that the world's texts and rules read.
  int8_t EncounterTerrain;      // row 69: terrain of the last encounter square
  int32_t WaterDragonMet;       // quest words (rows 60..72)
  int32_t WallOfFlamesPassed;   // quest words (rows 60..72)
  int32_t DwarvenLeverPulled;   // quest words (rows 60..72)
  int32_t PyramidEntryAllowed;  // quest words (rows 60..72)
};

extern GameState Game;

}  // namespace varn
