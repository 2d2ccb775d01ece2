// Gods, altars, prayer and sacrifice: the gods of each race, the grades of
// their favour and how they react to it, the altar of the level, and the
// counters of answered prayers with their saved chunk.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kDivineInterventionKinds = 20;

// The kinds of prayer outcome, each with its counter.
inline constexpr int kInterventionDoom = 0;
inline constexpr int kInterventionCurse = 1;
inline constexpr int kInterventionBlindness = 2;
inline constexpr int kInterventionManna = 3;
inline constexpr int kInterventionHealing = 4;
inline constexpr int kInterventionDisease = 5;
inline constexpr int kInterventionUncursing = 6;
inline constexpr int kInterventionUnheard = 7;
inline constexpr int kInterventionDeafness = 8;
inline constexpr int kInterventionSlowness = 9;
inline constexpr int kInterventionPoison = 10;
inline constexpr int kInterventionAggravation = 11;
inline constexpr int kInterventionConfusion = 12;
inline constexpr int kInterventionStun = 13;
inline constexpr int kInterventionArtifactGift = 14;
inline constexpr int kInterventionPickAxe = 15;
inline constexpr int kInterventionPower = 16;
inline constexpr int kInterventionLight = 17;
inline constexpr int kInterventionBreeders = 18;
inline constexpr int kInterventionSpeech = 19;

// The favour a god can hold, and the altar alignment's range.
inline constexpr int64_t kMostFavor = 1000000;
inline constexpr int32_t kMostAltarAlignment = 1000000;

// How often each kind of prayer outcome has come to pass this game.
extern int32_t DivineInterventionCounts[kDivineInterventionKinds];

// The counters start at 0 (between games too).
void InitializeReligion();
void FinishReligion();

// The current level's altar alignment (-1,000,000..1,000,000); a level
// without an altar is fatal.
int32_t AltarAlignment();
// The alignment group the level's altar belongs to: 0 chaotic, 1 neutral,
// 2 lawful. Read straight from the level's word, so a square that shows an
// altar on a level without the altar mark still has a kind.
int AltarAlignmentKind();
void SetAltarAlignment(int64_t value);
// Adds `delta`, but a single shift never carries a lawful altar to chaos or
// a chaotic one to law: it stops in the neutral band (-749 or 749).
void ShiftAltarAlignment(int64_t delta);
// The alignment of a newly built altar: -2000..2000.
int RandomAltarAlignment();
// The first altar square, column by column; (-1, -1) when there is none.
void FindAltar(int* x, int* y);

// The god of an alignment group (0 chaotic, 1 neutral, 2 lawful) for the
// PC's race, and the god of the level's altar.
std::string GodName(int group);
std::string AltarGodName();
// The name of the PC's god: the god of its alignment group ("-" while the
// challenge game forbids gods).
std::string PCDeityName();
// The PC's standing with the god of its alignment, -1..6.
int GodFavorLevel();
// The grade of a favour, -1..6.
int FavorGrade(int64_t favor);

// a x b / c, saturated to the 64-bit range: favours, prices and the worth
// of offerings never wrap.
int64_t ScaleFavor(int64_t a, int64_t b, int64_t c = 1);

// The god of the group reacts to the favour it has now, from wrath to its
// gifts; with `lucky` 1 an indifferent god says so even when it is fond of
// the PC.
void GodReaction(int group, int lucky);
// The PC's own god reacts.
void GodReactsToPC();

// Every 220 turns each god's favour above its floor loses a hundredth of
// itself, never falling below the floor.
void DecayGodFavor();

// The prayers answered this game (the final score and the life summary).
int64_t TotalDivineInterventions();
bool AnyDivineIntervention();

// The GRLG chunk: the count, then the counters. The reader refuses another
// version and more counters than there are, with the reason; counters the
// file lacks start at 0.
bool SaveGrlgChunk(ByteSink& file);
bool LoadGrlgChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
