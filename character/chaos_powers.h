// Chaos corruption of the player character: points that every million
// raise the corruption level (0..20) by one, and the corruptions those levels
// bring, in an order shuffled at start-up. Losing points lowers the level
// and takes the latest corruptions back. The Chaos gate and the journey
// through Primal Chaos are in character/primal_chaos.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "character/info_tabs.h"
#include "core/byte_stream.h"
#include "data/corruption_table.h"
#include "state/corruption_ids.h"

namespace varn {

// One for each text of the corruption table.
inline constexpr int kCorruptionCount = kCorruptionTextCount;
inline constexpr int kMaxCorruptionLevel = 20;

static_assert(kOrderHungerCorruption == kCorruptionCount - 1, "every corruption has a name");

// Start-up: the level widths and thresholds and a shuffled gain order.
void InitChaosPowers();
void ShutdownChaosPowers();
// Every threshold from the current level on is laid out again one million
// points apart (0 for level 0 when the PC is uncorrupted).
void RecomputeCorruptionThresholds();

// A new Chaos Knight's first corruptions and their points.
void GiveChaosKnightStartingCorruption();

bool HasCorruption(CorruptionId corruption);
// Corruption 2 makes the PC's hands drip poison, unless thick gauntlets are
// worn.
bool PCHasPoisonousHands();
bool HasAnyCorruptionLevel();
int CorruptionLevel();
// The points as the player sees them (internal points / 1000).
int64_t GetCorruptionPoints();
// 0..99: how far the points have come towards the last threshold.
int GetCorruptionPercent();

// Adds (or, negative, takes) shown corruption points: scaled by looks, the
// challenge, alignment and class, held within 0 .. the 19th threshold, and
// the level changes that follow.
void AddCorruptionPoints(int64_t amount);
// After the points changed from level `old_level`: the corruptions gained
// or lost, with their messages; `gain` is the change for a Chaos Knight's
// regeneration.
void ApplyCorruptionLevelChange(int old_level, int64_t gain);
void GainCorruption(CorruptionId corruption);
void LoseCorruption(CorruptionId corruption);
// After a loss: the part of the gain order not gained yet is shuffled again.
void ReshuffleCorruptionOrder();
// The points of `levels` more levels (at most level 20).
void RaiseCorruptionLevelBy(int levels);

// The corruption screen (tab 9 of the character information).
InfoTabReaction ShowCorruptionScreen();
// The corruption chapter of the character log.
void WriteCorruptionsToLog();

// Per turn: corruption that the surroundings and the carried chaos bring.
void CorruptionFromEnvironment();
// Per turn: antennae or a glowing gem sense the squares around the PC.
void SenseEnvironmentThroughAntennae();
// After a step: what the PC's senses notice of its surroundings.
void SensesWhileWalking();

// The tentacled mouth garbles speech and spells.
bool FailsToSpeakThroughTentacles();
bool FailsToCastThroughTentacles();

// The PC steps onto the Chaos gate.
void StepOnChaosGate();
// A closed Chaos gate opens again while the PC is out of sight of a lever.
void ReopenChaosGate();
// The journey of a PC who entered the gate: the game ends, or the PC
// reaches the final battle.
void TraversePrimalChaos();
// A crowned PC, or a Chaos Knight of level 40 or more.
bool IsGateResistant();
// Counts the uses of the hidden mechanism (an elemental lock opened with
// its Chaos Orb); the fifth turns the level's first way up into a way down.
void AdvanceHiddenMechanism();

// Accessors of the tables; a level outside 0..20 is a fatal error.
int CorruptionOrderAt(int index);
int64_t GetCorruptionThreshold(int level);
int64_t GetCorruptionLevelWidth(int level);

// The GCHD chunk: the gain order and the level widths and thresholds. The
// reader refuses another version, more corruptions than there are and an
// order entry that names none, with the reason.
bool SaveChaosChunk(ByteSink& file);
bool LoadChaosChunk(ByteSource& file, std::string* error = nullptr);

// The tables, for the saved game and for tests.
extern int CorruptionOrder[kCorruptionCount];
extern int64_t CorruptionLevelWidthTable[kMaxCorruptionLevel + 1];
extern int64_t CorruptionThresholdTable[kMaxCorruptionLevel + 1];

// How many times the PC sealed a chaos gate (a signed byte of the game
// state, counted in the final score).
int8_t ChaosGateSealCount();

}  // namespace varn
