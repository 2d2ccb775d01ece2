// Traps: the trap kind and door-trap kind of every square (two byte layers
// beside the level map, saved as LTRP), their names, colours and short
// texts, what a trap does to the PC, searching and detection, and the
// traps the builder lays.
//
// A floor square carries its trap as a feature (10 hidden, 11 known, 8 an
// open pit); what the trap does is the kind kept here. Every square has a
// kind rolled when the level is cleared.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kTrapKindCount = 12;
// The trap kinds; the two covered pits are a plain one (0) and one with
// snakes at its bottom (11).
inline constexpr int kTrapPit = 0;
inline constexpr int kTrapArrow = 1;
inline constexpr int kTrapWater = 2;
inline constexpr int kTrapStoneBlock = 3;
inline constexpr int kTrapSpear = 4;
inline constexpr int kTrapLight = 5;
inline constexpr int kTrapAcid = 6;
inline constexpr int kTrapFireball = 7;
inline constexpr int kTrapLooseBoard = 8;
inline constexpr int kTrapTeleport = 9;
inline constexpr int kTrapCorruption = 10;
inline constexpr int kTrapSnakePit = 11;
inline constexpr int kDoorTrapKindCount = 6;

// The trap-safety words: filled before every trap, read by the low hit
// point rule while the trap's damage is dealt (TrapDamageMark set).
struct DoorTrapBlowRecord {
  int32_t TrapDamageMark = 0;
  int32_t PreTrapHitPoints = 0;
  int32_t TrapSafetyPercent = 0;
  int32_t TrapDamage = 0;
};
extern DoorTrapBlowRecord DoorTrapBlow;

// ---- Layers and chunk --------------------------------------------------------------------

void InitTrapMaps();
void FreeTrapMaps();
// A fresh trap kind and door-trap kind for a square of a cleared level.
void RollTrapKinds(int x, int y);
// No bounds test: the caller passes a square on the map.
int GetTrapTypeAt(int x, int y);
void SetTrapTypeAt(int x, int y, int kind);
int GetDoorTrapTypeAt(int x, int y);
void SetDoorTrapTypeAt(int x, int y, int kind);

bool SaveTrapChunk(ByteSink& sink);
// A kind outside its range is refused before either layer changes.
bool LoadTrapChunk(ByteSource& source, std::string* error = nullptr);

// ---- Texts and colours ------------------------------------------------------------------------

int TrapColor(int x, int y);
// "a covered pit", "an arrow trap" ...; the door trap's name on a door.
std::string TrapStringAt(int x, int y);
// "A pit trap." ...; "" for a kind without one.
std::string TrapShortText(int x, int y);
void ShowTrapShortText(int x, int y);

// ---- The PC and traps ---------------------------------------------------------------------------

// The PC stands on the trap or open pit at (x, y).
void ExecuteTrap(int x, int y);
void StepIntoPit(int x, int y);
void PrepareTrapSafety();
// The PC's torches may go out in a gush of water.
void ExtinguishTorches();
// The number of traps found around the PC.
int SearchForTraps();
// The number of traps in view revealed, each with the chance in percent.
int DetectTrapsInView(int percent);

// ---- The builder ----------------------------------------------------------------------------------

void ScatterTraps();
// Traps every floor square and door of the first plain lit room, rarely;
// true when it did.
bool MakeTrappedRoom();

}  // namespace varn
