// The world is a fixed grid of level slots, 51 rows by 100 columns. Column 0
// holds the main dungeon, whose row is its depth; columns 1..5 hold the
// wilderness, the towns and the smaller dungeons. Each slot has a LevelInfo
// record and a kept mark (the level has a temporary level file); the stair
// links between slots are the LevelConnectionTable (world_layout.h).
//
// The records live in the GameState; this header only gives their shapes,
// so that the game-state record can hold them.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "state/level_grid_record.h"

namespace varn {

// ---- Slots -------------------------------------------------------------------

inline int LevelSlotIndex(int row, int column) { return row * kLevelColumns + column; }
bool IsLevelSlot(int row, int column);
LevelInfo& LevelInfoAt(int row, int column);
// The record of the current slot; looked up on every call, so a level change
// needs nothing but the two position words.
LevelInfo& CurrentLevelInfo();
int CurrentLevelKind();

// ---- New games -----------------------------------------------------------------

// The world reset of a new game, before the layout.
void ResetWorld();
// Kept marks, kill counts, check values and statue words of the slots in
// columns first..end-1 of every row.
void ResetLevelExtras(int first_column, int end_column);

// ---- Dungeon levels and flags ------------------------------------------------

int GetDungeonLevel();
int GetLevelDungeonLevel(int row, int column);
// With `refresh` the monster generation weights follow the new depth.
void SetDungeonLevel(int row, int column, int level, int refresh);
uint32_t SetLevelFlag(uint32_t mask);
uint32_t ClearLevelFlag(uint32_t mask);
// The masked flags of the current slot. While the dungeon collapses nothing
// forbids teleporting; the merchant guild's vault forbids it for as long as
// the great gray wyrm lives.
uint32_t HasLevelFlag(uint32_t mask);

// ---- Kind groups ----------------------------------------------------------------

bool IsTowerOfFlamesLevel();
bool IsIceQueenCastleLevel();
// The same kind groups for any kind.
bool IsTowerOfFlamesKind(int kind);
bool IsIceQueenCastleKind(int kind);
bool IsSnowStormLevel();
bool LevelKindHasOwnMonsters();
// Kinds 65, 66 and 128 are rebuilt on every visit and never kept.
bool IsNeverKeptLevelKind(int kind);
// The kept mark of the first slot of the kind (rows 1..50); 0 when none.
int WasLevelKindVisited(int kind);
void FindLevelOfKind(int kind, int* row, int* column);
// Makes the first slot of the kind the current one, to build that place out
// of the game's order (tests, benchmarks); with no such slot, slot (3, 0)
// takes the kind.
void EnterLevelOfKind(int kind);

// ---- Herbs -----------------------------------------------------------------------

// Eight patches of herbs on lit empty floor, on the levels that grow them.
void PlantHerbPatches();
bool IsLitEmptyFloor(int x, int y);
bool IsHerbAt(int x, int y);

// ---- The LVNF chunk ----------------------------------------------------------------

// One record as the chunk LVNF (version 1): the header, then the 33 fields
// at their own widths, 117 bytes. False at the first failed write.
bool WriteLevelInfoChunk(ByteSink& sink, const LevelInfo& record);
// Reads one record. A short read, another tag or version, or a hive that is
// neither an ant hole nor a bee hive or lies off the largest map gives false
// with the reason in `error`, and `record` keeps what it held.
bool ReadLevelInfoChunk(ByteSource& source, LevelInfo& record, std::string* error = nullptr);
// Whether the record's hive lies off a map of the screen size given.
bool IsHiveOffTheMap(const LevelInfo& record, int map_width, int map_height);

// ---- The bug report ------------------------------------------------------------------

// The keyed lines of the current slot (level info, shop, hive) and the stair
// links of every linked slot, as the bug report prints them.
std::string LevelInfoDumpLines();
std::string StairLinkDumpLines();

}  // namespace varn
