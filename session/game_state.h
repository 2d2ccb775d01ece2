// The one global record of the game in play. Every subsystem reads and
// writes its fields directly; the save writes it whole, field by field.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kPCNameSize = 13;  // twelve characters and the terminator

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
};

extern GameState Game;

}  // namespace varn
