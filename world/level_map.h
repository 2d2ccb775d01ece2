// The current level: the per-square layers (tile, feature, trail, flags,
// this turn's light and sight, the remembered map, a JSON object per
// square), the level's own JSON object and the arrival message. Only the
// current level is held in memory; a level the PC leaves travels as the
// LVMP chunk of its temporary level file.
//
// Every other part of the game reads and changes squares only through the
// accessors below. They come in three kinds: lenient ones answer a fixed
// value outside the map, strict ones stop the program with a text naming
// the operation, and unchecked ones leave the bounds to the caller.
//
// Coordinates are (x, y) = (column, row), x in 0 .. MapWidth - 1 and y in
// 0 .. MapHeight - 6; a layer's element of (x, y) is x + y * MapWidth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/byte_stream.h"
#include "core/json.h"

namespace varn {

// The remembered tile; a square never seen holds {0, 0}.
struct KnownTile {
  int32_t tile = 0;
  int32_t color = 0;
};

// The remembered feature; none is {0, -1}.
struct KnownFeature {
  int32_t feature = 0;
  int32_t color = -1;
};

// The remembered top item of a pile; nothing remembered is
// {-1, -1, 0, 0, 0, 0}.
struct KnownItem {
  int32_t type = -1;
  int32_t color = -1;
  int32_t special = 0;  // the monster kind of a statue or corpse
  int64_t quantity = 0;
  int32_t stacks = 0;
  int32_t known = 0;
};

inline bool operator==(const KnownTile& a, const KnownTile& b) {
  return a.tile == b.tile && a.color == b.color;
}
inline bool operator==(const KnownFeature& a, const KnownFeature& b) {
  return a.feature == b.feature && a.color == b.color;
}
inline bool operator==(const KnownItem& a, const KnownItem& b) {
  return a.type == b.type && a.color == b.color && a.special == b.special &&
         a.quantity == b.quantity && a.stacks == b.stacks && a.known == b.known;
}

// Map flags, 16 bits per square.
inline constexpr uint16_t kMapFlagLit = 0x2;
inline constexpr uint16_t kMapFlagAreaMark = 0x4;
inline constexpr uint16_t kMapFlagChamber = 0x8;
inline constexpr uint16_t kMapFlagBuilderMark = 0x10;
inline constexpr uint16_t kMapFlagSpecialArea = 0x20;
inline constexpr uint16_t kMapFlagCovered = 0x40;
inline constexpr uint16_t kMapFlagDoorRunInto = 0x80;
// Derived: a neighbour is a remembered opening, the frontier of exploration.
inline constexpr uint16_t kMapFlagBordersKnownOpening = 0x100;
inline constexpr uint16_t kMapFlagUnvisitedItems = 0x200;

inline constexpr int kArrivalMessageSize = 1000;  // including the terminator

struct LevelMap {
  std::vector<uint8_t> visibility;
  std::vector<uint8_t> torch_light;
  int32_t allocated_width = 0;
  int32_t carries_light = 0;
  int32_t pc_square_in_view = 1;
  int32_t view_radius = 0;
  int32_t corridor_style = 0;
  int32_t full_redraw_request = 0;
  int32_t building = 0;  // while the builder works: no sight, no frontier upkeep
  int32_t whole_map_display = 0;
  std::vector<int8_t> tiles;
  std::vector<int32_t> row_starts;  // one entry per terminal line
  std::vector<int8_t> features;
  std::vector<int8_t> trail;  // direction in which the PC last left the square, -1 none
  std::vector<uint8_t> previous_torch_light;
  std::vector<uint8_t> previous_visibility;
  std::vector<uint16_t> flags;
  std::vector<KnownTile> known_tiles;
  std::vector<KnownFeature> known_features;
  std::vector<KnownItem> known_items;
  std::vector<JsonPtr> square_objects;
  JsonPtr level_object;
  std::string arrival_message;
  int32_t arrival_forces_more = 0;
  int32_t mapping_in_progress = 0;
  int32_t view_updates_suspended = 0;
};

extern LevelMap CurrentMap;

// ---- Geometry ---------------------------------------------------------------------

int MapRows();  // MapHeight - 5
int MapSquareCount();
bool IsOnMap(int x, int y);
inline int MapIndex(int x, int y) { return CurrentMap.row_starts[y] + x; }

// ---- Lifecycle ----------------------------------------------------------------------

// Module start-up ("Initializing mapper"): every layer for MapWidth x
// (MapHeight - 5) squares, one empty JSON object per square and the level
// object, then the room and trap layers.
void InitMapper();
void FreeLevelMap();
// The layers again for the current MapWidth and MapHeight: loading a game
// saved on a smaller screen sets those to the saved size first.
void ReallocateLevelMap();
// Part of the per-game reset.
void ResetLevelMap();
void RequestFullViewUpdate();
void SuspendViewUpdates(bool suspended);
// Before a level is built: rock everywhere, nothing remembered, every
// square lit, fresh trap kinds and JSON objects.
void ClearLevel();

// ---- Lenient accessors: a fixed answer outside the map -----------------------------

int GetTile(int x, int y);  // 2 (permanent rock) outside
int GetFeature(int x, int y);
bool HasFeature(int x, int y);
bool IsTorchLit(int x, int y);
bool IsSquareInView(int x, int y);
bool IsLitSquare(int x, int y);
bool WasTorchLit(int x, int y);
bool WasInView(int x, int y);

// ---- Unchecked accessors -------------------------------------------------------------

inline int GetTileUnchecked(int x, int y) { return CurrentMap.tiles[MapIndex(x, y)]; }
inline int GetFeatureUnchecked(int x, int y) { return CurrentMap.features[MapIndex(x, y)]; }
// The trail answers -1 and ignores a write off the map: a stray direction
// must never land in another square.
int GetPCTrail(int x, int y);
void SetPCTrail(int x, int y, int direction);
void SetTorchLit(int x, int y);

// ---- Strict accessors: outside the map is a fatal error -------------------------------

const KnownTile& GetKnownTile(int x, int y);
bool HasKnownTile(int x, int y);
void SetKnownTile(int x, int y, int tile, int color);
const KnownFeature& GetKnownFeature(int x, int y);
bool HasKnownFeature(int x, int y);
void SetKnownFeature(int x, int y, int feature, int color);
const KnownItem& GetKnownItem(int x, int y);
bool HasKnownItem(int x, int y);
void SetKnownItem(int x, int y, int type, int color, int special, int64_t quantity, int stacks,
                  int known);
void SetMapFlag(int x, int y, uint16_t bits);
void RevokeMapFlag(int x, int y, uint16_t bits);
void ResetMapFlag(int x, int y);
bool HasMapFlag(int x, int y, uint16_t bits);

// ---- Placement ------------------------------------------------------------------------

// Sets the tile; a square the PC sees is remembered and drawn.
void PlaceTile(int x, int y, int tile);
// The same, but the square is always drawn: the form used during play.
void ChangeTile(int x, int y, int tile);
void PlaceFeature(int x, int y, int feature);

// ---- The remembered map ------------------------------------------------------------------

// known = 1 remembers what the square holds now (a lurking mimic as the item
// it pretends to be); known = 0 forgets the square.
void MakeSquareKnown(int x, int y, int known);
// Remembering the square again would store what its record holds already:
// plain terrain without a feature, the same tile, no item or monster there
// or remembered, and no colour that is rolled afresh. The view skips such
// squares while they stay in sight.
bool IsRememberedAsItIs(int x, int y);
// The weekly challenge's pull towards a staircase down the PC has just
// discovered at (x, y).
void PullTowardsDiscoveredStairs(int x, int y);
// One of the square's 8 neighbours on the map is remembered and is a door or
// walkable, and really is no border, water, secret door, illusionary wall
// or magma.
bool BordersKnownOpening(int x, int y);
void UpdateOpeningFlag(int x, int y);
void RecomputeOpeningFlags();
void RevealLevel();
void ForgetLevel();
// Mode 2 makes everything known, 1 a quarter of the squares at random, 0
// forgets that many; true when a passable square or a door changed.
bool MagicMapLevel(int mode);
bool MapAround(int radius);

// ---- JSON objects -------------------------------------------------------------------------

JsonNode* GetLevelJson();
JsonNode* GetSquareJson(int x, int y, const char* what);
bool WasAltarRoomEntered();
void SetAltarRoomEntered(bool value);
void NoteAltarRoomEntry(int x, int y);

// ---- The arrival message -----------------------------------------------------------------

void ClearLevelMessage();
bool HasLevelMessage();
// Longer texts are cut to the message's 999 characters.
void SetLevelMessage(const std::string& text, bool forces_more);
void ShowLevelMessage();

// ---- Chunks --------------------------------------------------------------------------------

// LVMP version 2 with LRMS, LTRP and LJSO inside. False at the first failed
// write.
bool SaveLevelMapChunk(ByteSink& sink);
// Reads LVMP version 2 or 1. Data the game could not have written (another
// screen width, a tile, feature, trail or remembered item out of range, a
// feature list longer than the map) is refused with the reason in `error`
// before any layer changes.
bool LoadLevelMapChunk(ByteSource& source, std::string* error = nullptr);
bool SaveLevelJsonChunk(ByteSink& sink);
bool LoadLevelJsonChunk(ByteSource& source, std::string* error = nullptr);

// The tile and the feature of a square; outside the map tile 2 and no
// feature.
int GetTile(int x, int y);
int GetFeature(int x, int y);

}  // namespace varn
