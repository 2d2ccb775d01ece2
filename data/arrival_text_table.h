// What the PC is told on arriving on a level of a given kind: the lines of
// every kind in the order they are printed, each with the condition it asks.
// Read by the arrival code (world/level_arrival.cpp); the ordinary levels
// and their entrances are that code's own.
#pragma once

#include <cstdint>
#include <span>

namespace varn {

enum class ArrivalWhen : uint8_t {
  kAlways,
  kSees,                 // the PC sees its own square
  kDoesNotSee,
  kBlind,
  kNotBlind,
  kNotDeaf,
  kBlindNotDeaf,         // hears what it cannot see
  kDeaf,
  kNotBlindOrNotDeaf,    // notices it somehow
  kNotBlindNotDeaf,
  kDoesNotSeeHearsShop,  // unseeing, hearing, and the level's shop is attended
  kNotColdResistant,
  kChaosIncursionGoing,  // the incursion of Chaos has not been stopped
  kUnvisitedArea,        // the level's special area has not been entered
  kMenaced,              // neither a Barbarian nor a Troll, Orc or Drakeling
  kFirstVisit,
  kNotBlindDwarf,
  kNotBlindNotDwarf,
  kAncientDwarfAlive,    // the antediluvian dwarf has never died
  kFirstTurn,
  kFirstTurnNotDeaf,
};

enum class ArrivalVoice : uint8_t {
  kPlain,  // printed as it stands
  kYou,    // "You " in front
  kVoice,  // spoken by `speaker`
};

enum class ArrivalAfter : uint8_t {
  kNothing,
  kEndLine,          // the message line ends after the text
  kRestoreSight,     // the light blows the PC's blindness away
  kRestoreHearing,   // and clears its ears
};

struct ArrivalText {
  int16_t first_kind;
  int16_t last_kind;
  ArrivalWhen when;
  ArrivalVoice voice;
  const char* text;
  ArrivalAfter after = ArrivalAfter::kNothing;
  const char* speaker = nullptr;
};

std::span<const ArrivalText> ArrivalTextTable();

}  // namespace varn
