// Chaos corruption of the player character: points that every million
// raise the corruption level (0..20) by one, and the corruptions those levels
// bring, in an order shuffled at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "character/info_tabs.h"
#include "core/byte_stream.h"

namespace varn {

inline constexpr int kCorruptionCount = 37;
inline constexpr int kMaxCorruptionLevel = 20;

// Start-up: the level widths and thresholds and a shuffled gain order.
void InitChaosPowers();
void ShutdownChaosPowers();
// At a new character: every threshold from the current level on is laid out
// again one million points apart.
void RecomputeCorruptionThresholds();

// A new Chaos Knight's first corruptions and their points.
void GiveChaosKnightStartingCorruption();

bool HasCorruption(int corruption);
// Corruption 2 makes the PC's hands drip poison, unless thick gauntlets are
// worn.
bool PCHasPoisonousHands();
bool HasAnyCorruptionLevel();
int CorruptionLevel();
// The points as the player sees them (internal points / 1000).
int64_t GetCorruptionPoints();
// 0..99: how far the points have come towards the last threshold.
int GetCorruptionPercent();
// Adds (or, negative, takes) corruption points with their consequences.
void AddCorruptionPoints(int64_t amount);
// The PC steps onto a gate of chaos.
void StepOnChaosGate();
// A closed gate of chaos opens again when the incursion resumes.
void ReopenChaosGate();
// After an action: what the PC's corrupted senses notice of its
// surroundings.
void SensesWhileWalking();

// The GCHD chunk: the gain order and the level widths and thresholds. The
// reader refuses another version, more corruptions than there are and an
// order entry that names none, with the reason.
bool SaveChaosChunk(ByteSink& file);
bool LoadChaosChunk(ByteSource& file, std::string* error = nullptr);

// The tables, for the saved game and for tests.
extern int CorruptionOrder[kCorruptionCount];
extern int64_t CorruptionLevelWidthTable[kMaxCorruptionLevel + 1];
extern int64_t CorruptionThresholdTable[kMaxCorruptionLevel + 1];

// Per turn: corruption that the surroundings and the carried chaos bring.
void CorruptionFromEnvironment();
// Per turn: antennae or a glowing gem sense the squares around the PC.
void SenseEnvironmentThroughAntennae();

// The corruption screen (tab 9 of the character information).
InfoTabReaction ShowCorruptionScreen();

// How many times the PC sealed a chaos gate (a signed byte of the game
// state, counted in the final score).
int8_t ChaosGateSealCount();

}  // namespace varn
