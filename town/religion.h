// Gods, altars, prayer and sacrifice.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kDivineInterventionKinds = 20;

// How often each kind of prayer outcome has come to pass this game.
extern int32_t DivineInterventionCounts[kDivineInterventionKinds];

// The counters start at 0 (between games too).
void InitializeReligion();
void FinishReligion();
// The alignment of the current level's altar: 0 chaotic, 1 neutral, 2 lawful.
int AltarAlignmentKind();
// The god of an alignment group (0 chaotic, 1 neutral, 2 lawful) for the
// PC's race, and the god of the level's altar.
std::string GodName(int group);
std::string AltarGodName();
// The PC's standing with the god of its alignment, -1..6.
int GodFavorLevel();

// The GRLG chunk: the count, then the counters. The reader refuses another
// version and more counters than there are, with the reason; counters the
// file lacks start at 0.
bool SaveGrlgChunk(ByteSink& file);
bool LoadGrlgChunk(ByteSource& file, std::string* error = nullptr);

// Every 220 turns each god's favour above its floor falls by 100, not below
// the floor.
void DecayGodFavour();

// The name of the PC's god: the god of its alignment group.
std::string PCDeityName();
// The god of the group reacts to the favour it has now, from wrath to its
// gifts; with `lucky` 1 an indifferent god says so even when it is fond of
// the PC.
void GodReaction(int group, int lucky);

// The temple of the dwarven city (level kind 3), built with the city.
void BuildDwarvenTemple();

}  // namespace varn
