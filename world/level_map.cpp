/*
 * Keeps the current level in CurrentMap as parallel per-square layers: the real tiles and
 * features, the light and view layers, flags, JSON objects, and a second set of layers for what
 * the PC remembers. Changes to the real layers go through PlaceTile, ChangeTile and PlaceFeature,
 * which pass a square the PC can see on to MakeSquareKnown; that copies its present look into
 * memory and refreshes the opening flags around it. InitMapper has to run first, because IsOnMap
 * rejects every square while the tile layer is empty. Lenient readers then answer with a default,
 * while strict ones end in FatalError.
 */
#include "world/level_map.h"

#include <algorithm>
#include <new>

#include "character/alignment.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/item_colors.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "records/challenge_game.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/save_marks.h"
#include "town/religion.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/map_colors.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

LevelMap CurrentMap;

namespace {

// Items seen this close to the PC are not news: the discovery event is for
// items farther away.
constexpr int kItemDiscoveryDistance = 2;


// Sizes a layer and sets every entry to the given value, so running it again on a layer in use
// also wipes the old contents. The text names the layer in the failure message.
template <typename T>
void AllocateLayer(std::vector<T>& layer, size_t count, const T& value, const char* what) {
  try {
    layer.assign(count, value);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while allocating the %s (%d bytes required).", what,
                            static_cast<int>(count * sizeof(T)));
  }
}

JsonPtr NewEmptyObject() {
  try {
    return JsonNewObject();
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while allocating a JSON object");
  }
}

// A square that holds an empty object keeps it: it is what a new one
// would be, and a level is cleared many times while it is being built.
bool IsEmptyRootObject(const JsonPtr& object) {
  // A null pointer, as left by the resize in InitMapper, does not count as empty and so gets a
  // fresh object. An object with a parent or a key belongs inside some other JSON value and is
  // replaced too.
  return object != nullptr && object->tag() == JsonTag::kObject && object->children().empty() &&
         object->parent() == nullptr && object->key().empty();
}

// Square objects are replaced only if they are not already empty, but the level object is replaced
// each time. Marks stored in it, such as the altar room mark, end with the level.
void ReplaceJsonObjects() {
  for (JsonPtr& object : CurrentMap.square_objects) {
    if (!IsEmptyRootObject(object)) object = NewEmptyObject();
  }
  CurrentMap.level_object = NewEmptyObject();
}

template <typename Visit>
void ForEachSquare(Visit visit) {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) visit(x, y);
  }
}

// The flag of a square depends on its eight neighbours, so when one square becomes known or
// forgotten, the flags of the whole 3 by 3 block around it may be out of date. Squares beyond the
// edge are skipped, since UpdateOpeningFlag does no check itself.
void UpdateOpeningFlagsAround(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (IsOnMap(x + dx, y + dy)) UpdateOpeningFlag(x + dx, y + dy);
    }
  }
}

// The text is a format string that must take two %d values, x first and then y. The strict
// accessors below get their index here, so each reports a bad square in its own words.
int CheckedIndex(int x, int y, const char* fatal_text) {
  if (!IsOnMap(x, y)) FatalError(fatal_text, x, y);
  return MapIndex(x, y);
}

// Gates the side effects of remembering: outside play or during a save, SetKnownFeature and
// SetKnownItem still store their values but neither stop a walk nor raise the discovery event.
bool IsGameRunningUnsaved() { return IsGamePlaying() && !SaveOperationInProgress(); }

// The altars of a room tell the player's god about the visit once.
int AltarEventForAlignment(int alignment) {
  if (alignment == kLawfulGroup) return kLawfulAltarRoomEnteredEvent;
  if (alignment == kNeutralGroup) return kNeutralAltarRoomEnteredEvent;
  // Any alignment that is neither lawful nor neutral ends up here.
  return kChaoticAltarRoomEnteredEvent;
}

}  // namespace

// ---- Geometry ----------------------------------------------------------------------

int MapRows() { return MapHeight - 5; }

// With a width of 80 and a height of 25, MapRows gives 20 and the level has 1600 squares.
int MapSquareCount() { return MapWidth * MapRows(); }

bool IsOnMap(int x, int y) {
  // The layers must exist, or even an on-screen square has nothing to read.
  return x >= 0 && y >= 0 && x < MapWidth && y < MapRows() && !CurrentMap.tiles.empty();
}

// ---- Lifecycle ----------------------------------------------------------------------

void InitMapper() {
  // Also serves to start over: each layer is refilled with its starting value, not just resized. A
  // trail value of -1 means that no direction is recorded, since 0 can be a stored value.
  LevelMap& map = CurrentMap;
  size_t squares = static_cast<size_t>(MapWidth) * static_cast<size_t>(MapRows());
  map.allocated_width = MapWidth;
  AllocateLayer(map.row_starts, static_cast<size_t>(MapHeight), 0, "display speedup");
  // One entry for each of the MapHeight rows, five more than the level uses. With a width of 80,
  // row 3 starts at 240.
  for (int y = 0; y < MapHeight; ++y) map.row_starts[y] = y * MapWidth;
  AllocateLayer(map.tiles, squares, int8_t{0}, "map");
  AllocateLayer(map.trail, squares, int8_t{-1}, "player direction map");
  AllocateLayer(map.features, squares, int8_t{0}, "features");
  AllocateLayer(map.visibility, squares, uint8_t{0}, "visibility map");
  AllocateLayer(map.torch_light, squares, uint8_t{0}, "torch light map");
  AllocateLayer(map.previous_torch_light, squares, uint8_t{0}, "old torch light map");
  AllocateLayer(map.previous_visibility, squares, uint8_t{0}, "old visibility map");
  AllocateLayer(map.flags, squares, uint16_t{0}, "flag map");
  AllocateLayer(map.known_tiles, squares, KnownTile{}, "known tile map");
  AllocateLayer(map.known_features, squares, KnownFeature{}, "known feature map");
  AllocateLayer(map.known_items, squares, KnownItem{}, "known item map");
  try {
    map.square_objects.clear();
    map.square_objects.resize(squares);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while allocating the JSON object map (%d bytes required).",
                            static_cast<int>(squares * sizeof(JsonPtr)));
  }
  // The resize above leaves null pointers, and GetSquareJson treats a null one as fatal, so the
  // objects must be filled in before anyone asks for them.
  ReplaceJsonObjects();
  InitRoomMap();
  InitTrapMaps();
  ResetFreeAdjacentSquareOrder();
}

void FreeLevelMap() {
  // Once the tile layer is empty, IsOnMap is false everywhere: lenient readers return their
  // defaults and strict ones fail until InitMapper runs again.
  LevelMap& map = CurrentMap;
  FreeRoomMap();
  map.level_object.reset();
  map.square_objects.clear();
  map.known_items.clear();
  map.known_features.clear();
  map.known_tiles.clear();
  map.flags.clear();
  map.previous_visibility.clear();
  map.previous_torch_light.clear();
  map.torch_light.clear();
  map.visibility.clear();
  map.features.clear();
  map.trail.clear();
  map.tiles.clear();
  map.row_starts.clear();
  FreeTrapMaps();
}

void ReallocateLevelMap() {
  // The contents of the level are lost. IsOnMap tests the present MapWidth and MapRows while the
  // layers keep the size they were allocated with, so a change of either needs this call before
  // squares are read again.
  FreeLevelMap();
  InitMapper();
  ReallocateItemMap();
}

void ResetLevelMap() {
  // Resets only the single values; the layers, the JSON objects and the arrival message stay as
  // they are.
  LevelMap& map = CurrentMap;
  map.allocated_width = 0;
  map.carries_light = 0;
  map.view_radius = 0;
  map.corridor_style = 0;
  map.full_redraw_request = 0;
  map.building = 0;
  map.whole_map_display = 0;
  map.pc_square_in_view = 1;
}

void RequestFullViewUpdate() { CurrentMap.full_redraw_request = 1; }

void SuspendViewUpdates(bool suspended) { CurrentMap.view_updates_suspended = suspended ? 1 : 0; }

void ClearLevel() {
  FreeRooms();
  ClearViewMaps();
  // A cleared level remembers nothing, so no square borders a known
  // opening: the flags are reset below rather than worked out anew around
  // every square as it is forgotten.
  const int32_t building = CurrentMap.building;
  // Stops PlaceTile and MakeSquareKnown from updating opening flags. The earlier value is put back
  // afterwards rather than 0, so a caller that was already building still is.
  CurrentMap.building = 1;
  ForEachSquare([](int x, int y) {
    PlaceTile(x, y, 1);
    PlaceFeature(x, y, 0);
    // Must follow the two placements, which remember the square again if the PC can see it.
    MakeSquareKnown(x, y, 0);
    ResetMapFlag(x, y);
    // Comes after the reset, because the lit bit is kept in the same flags word that ResetMapFlag
    // sets to zero.
    SetSquareLit(x, y, 1);
    CurrentMap.trail[MapIndex(x, y)] = -1;
    RollTrapKinds(x, y);
  });
  CurrentMap.building = building;
  ReplaceJsonObjects();
}

// ---- Lenient accessors -------------------------------------------------------------------

int GetTile(int x, int y) { return IsOnMap(x, y) ? GetTileUnchecked(x, y) : 2; }

int GetFeature(int x, int y) { return IsOnMap(x, y) ? GetFeatureUnchecked(x, y) : 0; }

bool HasFeature(int x, int y) { return GetFeature(x, y) != kFeatureNone; }

bool IsTorchLit(int x, int y) { return IsOnMap(x, y) && CurrentMap.torch_light[MapIndex(x, y)] != 0; }

bool IsSquareInView(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  int index = MapIndex(x, y);
  // Either layer is enough: a square reached only by torch light is in view as well.
  return CurrentMap.visibility[index] != 0 || CurrentMap.torch_light[index] != 0;
}

bool IsLitSquare(int x, int y) { return IsOnMap(x, y) && (CurrentMap.flags[MapIndex(x, y)] & kMapFlagLit) != 0; }

bool WasTorchLit(int x, int y) {
  return IsOnMap(x, y) && CurrentMap.previous_torch_light[MapIndex(x, y)] != 0;
}

bool WasInView(int x, int y) {
  // Unlike IsSquareInView, this leaves out torch light; WasTorchLit answers for that part of the
  // earlier view.
  return IsOnMap(x, y) && CurrentMap.previous_visibility[MapIndex(x, y)] != 0;
}

// ---- Unchecked accessors -----------------------------------------------------------------

int GetPCTrail(int x, int y) { return IsOnMap(x, y) ? CurrentMap.trail[MapIndex(x, y)] : -1; }

void SetPCTrail(int x, int y, int direction) {
  // The value is stored in eight bits. A write off the map is silently dropped, and a read there
  // gives -1, the same as a square without a trail.
  if (IsOnMap(x, y)) CurrentMap.trail[MapIndex(x, y)] = static_cast<int8_t>(direction);
}

void SetTorchLit(int x, int y) {
  if (IsOnMap(x, y)) CurrentMap.torch_light[MapIndex(x, y)] = 1;
}

// ---- Strict accessors ----------------------------------------------------------------------

const KnownTile& GetKnownTile(int x, int y) {
  return CurrentMap.known_tiles[CheckedIndex(x, y, "Can't get the known tile at (%d, %d).")];
}

bool HasKnownTile(int x, int y) {
  return CurrentMap.known_tiles[CheckedIndex(x, y, "Can't detect the known tile at (%d, %d).")]
             .tile != kTileUnknown;
}

void SetKnownTile(int x, int y, int tile, int color) {
  KnownTile& known = CurrentMap.known_tiles[CheckedIndex(x, y, "Can't set the known tile at (%d, %d).")];
  known.tile = tile;
  known.color = color;
}

const KnownFeature& GetKnownFeature(int x, int y) {
  return CurrentMap.known_features[CheckedIndex(x, y, "Can't get the known feature at (%d, %d).")];
}

bool HasKnownFeature(int x, int y) {
  return CurrentMap
             .known_features[CheckedIndex(x, y, "Can't detect the known feature at (%d, %d).")]
             .feature != kFeatureNone;
}

void PullTowardsDiscoveredStairs(int x, int y) {
  // Mapping alone never starts the pull; the PC has to see the stairs.
  if (CurrentMap.mapping_in_progress != 0 || !HasChallengeRule(kChallengeStairsPullRule)) return;
  // A pull already under way is kept. Without this test the message would return each time the
  // stairs are remembered while in sight, and a second staircase would take over the target.
  if (Game.StairsPullFeature != kFeatureNone || !PCCanSeeSquare(x, y)) return;
  ForceMoreForNextMessage();
  Beep();
  PrintMessage(
      "As you discover the stairs leading downwards you feel an irresistable, almost painful pull "
      "towards them!");
  EndMessageLine();
  Game.StairsPullX = x;
  Game.StairsPullY = y;
  Game.StairsPullFeature = kFeatureStairsDown;
  Game.StairsPullDistance = static_cast<int16_t>(DistanceToPC(x, y));
  InterruptWalking(13);
}

void SetKnownFeature(int x, int y, int feature, int color) {
  KnownFeature& known =
      CurrentMap.known_features[CheckedIndex(x, y, "Can't set the known feature at (%d, %d).")];
  // Has to be worked out before the old value is overwritten.
  bool changed = known.feature != feature;
  known.feature = feature;
  known.color = color;
  // Called even when nothing changed: stairs remembered earlier without being seen must still
  // start the pull once they come into view.
  if (feature == kFeatureStairsDown) PullTowardsDiscoveredStairs(x, y);
  // Relies on the herb features having consecutive codes from kFeatureBloomingHerbs to
  // kFeatureHerbSeeds; a code added in between would stop walks too.
  if (changed && feature >= kFeatureBloomingHerbs && feature <= kFeatureHerbSeeds &&
      IsGameRunningUnsaved())
    InterruptWalking(1);
}

const KnownItem& GetKnownItem(int x, int y) {
  return CurrentMap.known_items[CheckedIndex(x, y, "Can't get the known item at (%d, %d).")];
}

bool HasKnownItem(int x, int y) {
  return CurrentMap.known_items[CheckedIndex(x, y, "Can't detect the known item at (%d, %d).")].type != -1;
}

void SetKnownItem(int x, int y, int type, int color, int special, int64_t quantity, int stacks,
                  int known) {
  KnownItem& stored = CurrentMap.known_items[CheckedIndex(x, y, "Can't set the known item at (%d, %d).")];
  KnownItem item{type, color, special, quantity, stacks, known};
  // Any differing field counts, so a pile that only changed its quantity or number of stacks stops
  // a walk again, while an identical one does not.
  bool changed = !(stored == item);
  stored = item;
  // The memory is already updated here; what follows is only notification. Clearing a remembered
  // item, or remembering a mimic with no real item on its square, ends at HasItemsAt.
  if (!changed || !IsGameRunningUnsaved() || !HasItemsAt(x, y)) return;
  // A shop shows many piles; only its first one stops a walk.
  if (IsShopRoomAt(x, y) && RoomHasOtherKnownItem(x, y)) return;
  InterruptWalking(25);
  // An item at distance 2 stops the walk without an event; at distance 3 it does both.
  if (DistanceToPC(x, y) > kItemDiscoveryDistance) NotifyGameEvent(kItemDiscoveredEvent);
}

void SetMapFlag(int x, int y, uint16_t bits) {
  CurrentMap.flags[CheckedIndex(x, y, "Can't set the map flag at (%d, %d).")] |= bits;
}

void RevokeMapFlag(int x, int y, uint16_t bits) {
  CurrentMap.flags[CheckedIndex(x, y, "Can't revoke the map flag at (%d, %d).")] &=
      static_cast<uint16_t>(~bits);
}

void ResetMapFlag(int x, int y) {
  CurrentMap.flags[CheckedIndex(x, y, "Can't reset the map flag at (%d, %d).")] = 0;
}

bool HasMapFlag(int x, int y, uint16_t bits) {
  return (CurrentMap.flags[CheckedIndex(x, y, "Can't retrieve the map flag at (%d, %d).")] & bits) != 0;
}

// ---- Placement ---------------------------------------------------------------------------

void PlaceTile(int x, int y, int tile) {
  if (!IsOnMap(x, y)) {
    // Shows the highest valid column and row in brackets, 79 and 19 for a map of 80 by 25.
    // ChangeTile and PlaceFeature print the first invalid ones instead, 80 and 20.
    FatalError("Undefined coordinates in PlaceTile (%d [%d], %d [%d]) / (%d).", x, MapWidth - 1, y,
               MapHeight - 6, tile);
  }
  // Tiles and features are stored in eight signed bits, so codes must stay within -128 to 127.
  CurrentMap.tiles[MapIndex(x, y)] = static_cast<int8_t>(tile);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
  if (CurrentMap.building == 0) UpdateOpeningFlag(x, y);
}

void ChangeTile(int x, int y, int tile) {
  if (!IsOnMap(x, y)) {
    FatalError("Undefined coordinates in ChangeTile (%d [%d], %d [%d]).", x, MapWidth, y,
               MapHeight - 5);
  }
  CurrentMap.tiles[MapIndex(x, y)] = static_cast<int8_t>(tile);
  if (PCCanSeeSquare(x, y)) MakeSquareKnown(x, y, 1);
  // Draws even when the PC cannot see the square, whereas PlaceTile draws only what is seen. The
  // memory is brought up to date first only for a seen square.
  DrawSquare(x, y);
  if (CurrentMap.building == 0) UpdateOpeningFlag(x, y);
}

void PlaceFeature(int x, int y, int feature) {
  if (!IsOnMap(x, y)) {
    FatalError("Undefined coordinates in PlaceFeature (%d [%d], %d [%d]).", x, MapWidth, y,
               MapHeight - 5);
  }
  CurrentMap.features[MapIndex(x, y)] = static_cast<int8_t>(feature);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
}

// ---- The remembered map ------------------------------------------------------------------

void MakeSquareKnown(int x, int y, int known) {
  if (!IsOnMap(x, y)) FatalError("Trying to make a non-existent place known (%d, %d).", x, y);
  // Remembering copies the real layers through the setters, so it can stop a walk, raise the
  // discovery event or start the stairs pull. Forgetting writes blank entries directly and has
  // none of these effects.
  if (known != 0) {
    SetKnownTile(x, y, GetTileUnchecked(x, y), TileColor(x, y));
    int feature = GetFeatureUnchecked(x, y);
    // A hidden trap is never remembered.
    if (feature == kFeatureNone || feature == kFeatureHiddenTrap) {
      SetKnownFeature(x, y, 0, -1);
    } else {
      SetKnownFeature(x, y, feature, FeatureColorAt(x, y));
    }
    if (HasItemsAt(x, y)) {
      // Only the first item of the pile is remembered in detail; the rest show up just in the
      // stack count.
      const Item* top = GetListItem(GetItemListAt(x, y), 0);
      SetKnownItem(x, y, top->id, ItemColor(x, y), top->special, top->pieces, CountItemStacksAt(x, y),
                   top->known);
    } else {
      SetKnownItem(x, y, -1, -1, 0, 0, 0, 0);
    }
    // A lurking mimic is remembered as the item it pretends to be.
    const Monster* monster = GetMonsterAt(x, y);
    // Runs after the item step so that the disguise replaces whatever was stored there, always as
    // a single unidentified piece in one stack.
    if (monster != nullptr && IsMonsterMimicking(monster)) {
      SetKnownItem(x, y, MimicItemTypeAt(x, y), PositionColor(x, y), 0, 1, 1, 0);
    }
  } else {
    int index = MapIndex(x, y);
    CurrentMap.known_tiles[index] = KnownTile{};
    CurrentMap.known_features[index] = KnownFeature{};
    CurrentMap.known_items[index] = KnownItem{};
  }
  if (CurrentMap.building == 0) UpdateOpeningFlagsAround(x, y);
}

bool IsRememberedAsItIs(int x, int y) {
  // Tells whether making the square known again would be pointless. There is no bounds check, so
  // the caller must pass a square on the map.
  const LevelMap& map = CurrentMap;
  const int index = MapIndex(x, y);
  // A feature may have a say when it is seen (the pull of stairs down), so
  // only plain terrain counts.
  if (map.features[index] != kFeatureNone || map.known_features[index].feature != kFeatureNone)
    return false;
  if (map.known_tiles[index].tile != map.tiles[index]) return false;
  // Both the memory and the square must be free of items. A monster also rules the square out,
  // since it might be a mimic that has to be remembered as an item.
  if (map.known_items[index].type != -1 || HasItemsAt(x, y) || IsMonsterAt(x, y)) return false;
  return !IsColorRolledAnew(x, y);
}

bool BordersKnownOpening(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int nx = x + dx;
      int ny = y + dy;
      if ((dx == 0 && dy == 0) || !IsOnMap(nx, ny)) continue;
      int index = MapIndex(nx, ny);
      // Memory only decides whether a neighbour counts at all; what it is comes from the real tile
      // layer.
      if (CurrentMap.known_tiles[index].tile == kTileUnknown) continue;
      int tile = CurrentMap.tiles[index];
      // These never count as openings, whatever IsDoorOrPassableTile would say. As the real tile
      // is read, a secret door or illusionary wall could otherwise give itself away through the
      // flags of the squares beside it.
      if (tile == kTileBorder || tile == kTileWater || tile == kTileSecretDoor ||
          tile == kTileIllusionaryWall || tile == kTileMagma)
        continue;
      if (IsDoorOrPassableTile(tile, nx, ny)) return true;
    }
  }
  return false;
}

void UpdateOpeningFlag(int x, int y) {
  // Indexes the layer without a check, so callers must make sure that the square is on the map.
  uint16_t& flags = CurrentMap.flags[MapIndex(x, y)];
  if (BordersKnownOpening(x, y)) {
    flags |= kMapFlagBordersKnownOpening;
  } else {
    flags &= static_cast<uint16_t>(~kMapFlagBordersKnownOpening);
  }
}

// Needed after work done with the building mark set, because placing and remembering leave the
// flags alone during that time.
void RecomputeOpeningFlags() { ForEachSquare(UpdateOpeningFlag); }

void RevealLevel() {
  ForEachSquare([](int x, int y) { MakeSquareKnown(x, y, 1); });
  ForEachSquare(DrawSquare);
}

void ForgetLevel() {
  // Changes the memory only; nothing is drawn here, so the screen keeps its old picture until the
  // caller redraws it.
  ForEachSquare([](int x, int y) { MakeSquareKnown(x, y, 0); });
}

bool MagicMapLevel(int mode) {
  ClearViewMaps();
  bool changed = false;
  auto make_known = [&changed](int x, int y, int known) {
    bool was_known = HasKnownTile(x, y);
    MakeSquareKnown(x, y, known);
    // Only doors and passable squares count as a change. Learning or losing nothing but walls
    // makes MagicMapLevel return false.
    if (was_known != HasKnownTile(x, y) && IsDoorOrPassable(x, y)) changed = true;
  };
  if (mode == 2) {
    ForEachSquare([&make_known](int x, int y) {
      make_known(x, y, 1);
      DrawSquare(x, y);
    });
    return changed;
  }
  // Mode 1 learns random squares and any mode other than 1 and 2 forgets them. A level of 1600
  // squares gets 400 picks, but a square can be picked twice, so fewer than 400 may be affected.
  int picks = MapSquareCount() / 4;
  for (int k = 0; k < picks; ++k) {
    int x = Random(MapWidth);
    int y = Random(MapRows());
    make_known(x, y, mode == 1 ? 1 : 0);
  }
  ForEachSquare(DrawSquare);
  return changed;
}

bool MapAround(int radius) {
  ClearViewMaps();
  bool any = false;
  ForEachSquare([radius, &any](int x, int y) {
    // Squares already known are passed over, so an outdated memory within the radius is not
    // refreshed. Any newly learned square makes the result true, even a wall, unlike in
    // MagicMapLevel.
    if (!IsWithinRangeOfPC(x, y, radius) || HasKnownTile(x, y)) return;
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
    any = true;
  });
  return any;
}

// ---- JSON objects ---------------------------------------------------------------------------

JsonNode* GetLevelJson() {
  if (CurrentMap.level_object == nullptr) FatalError("No JSON object available.");
  // CurrentMap keeps the object. ClearLevel and ReallocateLevelMap replace it, so the pointer
  // should be fetched anew rather than kept across them.
  return CurrentMap.level_object.get();
}

JsonNode* GetSquareJson(int x, int y, const char* what) {
  if (!IsOnMap(x, y)) FatalError("Can't get the %s at (%d, %d).", what, x, y);
  JsonNode* object = CurrentMap.square_objects[MapIndex(x, y)].get();
  if (object == nullptr) FatalError("No JSON object available at (%d, %d).", x, y);
  return object;
}

bool WasAltarRoomEntered() { return JsonGetBool(GetLevelJson(), "altar_room_entered"); }

void SetAltarRoomEntered(bool value) { JsonSetBool(GetLevelJson(), "altar_room_entered", value); }

void NoteAltarRoomEntry(int x, int y) {
  // The mark covers the whole level: after the first altar room, entering another one stays
  // silent.
  if (HasLevelFlag(kLevelFlagAltar) == 0 || WasAltarRoomEntered()) return;
  const Room* room = RoomAt(x, y);
  if (room == nullptr) return;
  for (int rx = room->x1; rx <= room->x2; ++rx) {
    for (int ry = room->y1; ry <= room->y2; ++ry) {
      // The room bounds are inclusive. A room without an altar leaves the mark unset, so a later
      // room on the same level can still trigger the event.
      if (GetFeature(rx, ry) != kFeatureAltar) continue;
      NotifyGameEvent(AltarEventForAlignment(AltarAlignmentKind()));
      SetAltarRoomEntered(true);
    }
  }
}

// ---- The arrival message ----------------------------------------------------------------------

void ClearLevelMessage() {
  CurrentMap.arrival_message.clear();
  CurrentMap.arrival_forces_more = 0;
}

bool HasLevelMessage() { return !CurrentMap.arrival_message.empty(); }

void SetLevelMessage(const std::string& text, bool forces_more) {
  // Longer text is cut without notice to kArrivalMessageSize - 1 bytes. An empty text is the same
  // as having no message.
  CurrentMap.arrival_message = text.substr(0, kArrivalMessageSize - 1);
  CurrentMap.arrival_forces_more = forces_more ? 1 : 0;
}

void ShowLevelMessage() {
  if (!HasLevelMessage()) return;
  bool forces_more = CurrentMap.arrival_forces_more != 0;
  if (forces_more) ForceMoreForNextMessage();
  // Printed through "%s" so that a percent sign in the text is not taken as a format. The message
  // is not cleared, so another call shows it again until ClearLevelMessage runs.
  PrintMessage("%s", CurrentMap.arrival_message.c_str());
  if (forces_more) ForceMoreNow();
}

}  // namespace varn
