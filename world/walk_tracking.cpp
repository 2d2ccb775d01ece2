#include "world/walk_tracking.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

#include "core/directions.h"
#include "core/failure.h"
#include "core/json.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/shops.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kLeaveLevelReason = 23;
constexpr int kDistanceCut = 500;
constexpr int kPathCostLimit = 1000;  // a path this dear is never taken
// The distance search relaxes only up to a step of 500 into a square that
// may add 88 more; the path search never keeps a cost of 1000 or more.
constexpr int kDistanceBuckets = kDistanceCut + 100;
constexpr int kUnsetRank = 8;

// Diagonals first: a path search prefers them when costs tie.
constexpr std::array<int, kDirectionCount> kSearchOrder = {1, 3, 7, 5, 0, 4, 2, 6};

const std::array<const char*, kWalkReasonCount> kReasonTexts = {
    "",
    "You saw something interesting nearby.",
    "",
    "You face a potentially hostile monster.",
    "You were attacked by some kind of aura.",
    "You were attacked.",
    "You were attacked with a breath weapon.",
    "You were magically attacked.",
    "You were shot at.",
    "You were damaged by some kind of aura.",
    "You were damaged.",
    "You were damaged by something.",
    "You were magically damaged.",
    "Something happened nearby.",
    "Something magical happened.",
    "Monsters appeared!",
    "Your burden level seems to have changed.",
    "You picked something up.",
    "You recovered fully.",
    "You are growing hungry.",
    "A trap was activated!",
    "The walk-mode time limit ran out.",
    "You have reached your target.",
    "You don't know how to continue.",
    "As you requested.",
    "You have noticed something lying on the ground.",
    "You were corrupted!",
    "",
    "You changed positions.",
};

// The tracking record: the last interruption and the scratch of the
// searches, sized for the map once and reused by every search.
struct TrackingRecord {
  int last_reason = 0;
  std::vector<int32_t> distance_map;
  std::vector<std::vector<int>> buckets;  // squares by cost, for both searches
  std::vector<int32_t> path_cost;
  std::vector<uint8_t> path_rank;    // the first step's place in kSearchOrder
  std::vector<int16_t> step_price;   // 0 where the path search may not step
  std::vector<int> candidates;
};

TrackingRecord tracking;

bool IsClosedDoorTile(int tile) {
  return tile == kTileLockedDoor || tile == kTileClosedDoor || tile == kTileTrappedLockedDoor ||
         tile == kTileFoundTrapDoor;
}

bool WasDoorRunInto(int index) { return (CurrentMap.flags[index] & kMapFlagDoorRunInto) != 0; }

int DoorPrice(int index) { return WasDoorRunInto(index) ? 80 : 16; }

bool IsDearFeature(int feature) {
  return feature == kFeatureKnownTrap || feature == kFeatureAltar || feature == kFeaturePit;
}

// Whether a square gets a distance: open ground (but not the border, water,
// magma or an unknown illusionary wall), closed doors, and the frontier of
// what the PC remembers.
bool TakesPartInDistances(int x, int y, int index, int tile) {
  if (IsPassableTile(x, y, tile) && tile != kTileIllusionaryWall && tile != kTileBorder &&
      tile != kTileWater && tile != kTileMagma)
    return true;
  if (tile == kTileIllusionaryWall && CurrentMap.known_tiles[index].tile != kTileUnknown)
    return true;
  if (IsClosedDoorTile(tile)) return true;
  return (CurrentMap.flags[index] & kMapFlagBordersKnownOpening) != 0;
}

void ClearBuckets(size_t count) {
  if (tracking.buckets.size() < count) tracking.buckets.resize(count);
  for (std::vector<int>& bucket : tracking.buckets) bucket.clear();
}

// The price of stepping onto each square in the path search, 0 where it
// may not step: walls, water, magma, the border (unless the walk heads for
// it), an unknown illusionary wall, the PC's own square, a door the PC ran
// into while such doors are avoided, and a monster right beside the PC.
void PrepareStepPrices(int tx, int ty, int avoid_tried_doors) {
  const LevelMap& map = CurrentMap;
  int px = Game.Vitals.x;
  int py = Game.Vitals.y;
  int target_tile = GetTile(tx, ty);
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      int index = MapIndex(x, y);
      int tile = map.tiles[index];
      bool is_target = x == tx && y == ty;
      bool door = IsClosedDoorTile(tile);
      bool open = is_target || door ||
                  (IsPassableTile(x, y, tile) &&
                   (tile != kTileIllusionaryWall || map.known_tiles[index].tile != kTileUnknown) &&
                   (tile != kTileBorder || target_tile == kTileBorder) && tile != kTileWater &&
                   tile != kTileMagma);
      if ((x == px && y == py) || (door && avoid_tried_doors != 0 && WasDoorRunInto(index)) ||
          (open && !is_target && IsAdjacentToPC(x, y) && IsMonsterAt(x, y))) {
        open = false;
      }
      int price = 0;
      if (open) {
        price = 1;
        if (!is_target && IsMonsterAt(x, y) && PCCanSeeSquare(x, y)) {
          price = 8;
        } else if (IsDearFeature(map.features[index])) {
          price = 8;
        }
        if (door) price += DoorPrice(index);
        if (tile == kTileMountains) price += 16;
      }
      tracking.step_price[index] = static_cast<int16_t>(price);
    }
  }
}

// The search works on a 500 x 500 window around the PC and the target; on
// every map the game allows the window holds the whole map.
struct PathWindow {
  int left = 0;
  int top = 0;
  bool Contains(int x, int y) const { return x >= left && x < left + 500 && y >= top && y < top + 500; }
};

PathWindow WindowFor(int px, int py, int tx, int ty) {
  PathWindow window;
  window.left = std::max(0, std::min(px, tx) - std::max(0, 499 - std::abs(tx - px)) / 2);
  window.top = std::max(0, std::min(py, ty) - std::max(0, 499 - std::abs(ty - py)) / 2);
  return window;
}

}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void InitTracking() {
  size_t squares = static_cast<size_t>(MapSquareCount());
  try {
    tracking.distance_map.assign(squares, kUnreached);
  } catch (const std::bad_alloc&) {
    FatalError("Unable to allocate distance_map.");
  }
  try {
    tracking.path_cost.assign(squares, kPathCostLimit);
    tracking.path_rank.assign(squares, kUnsetRank);
    tracking.step_price.assign(squares, 0);
    tracking.candidates.clear();
    tracking.candidates.reserve(squares);
    tracking.buckets.assign(kPathCostLimit, {});
  } catch (const std::bad_alloc&) {
    FatalError("Unable to allocate cache pointers.");
  }
}

void FreeTracking() {
  tracking.distance_map.clear();
  tracking.path_cost.clear();
  tracking.path_rank.clear();
  tracking.step_price.clear();
  tracking.candidates.clear();
  tracking.buckets.clear();
}

// ---- Interruptions ----------------------------------------------------------------------------

std::string WalkReasonText(int reason) {
  if (reason < 0 || reason >= kWalkReasonCount || kReasonTexts[reason][0] == '\0') {
    return "Walking interrupted.";
  }
  return kReasonTexts[reason];
}

void StopWalking(int reason) {
  // The front end would show the reason; none is attached, so no event exists.
  JsonNode* event = CreateFrontEndEvent();
  if (event != nullptr) {
    JsonSetInt32(event, "type", 600);
    JsonSetInt16(event, "reason_id", static_cast<int16_t>(reason));
    JsonSetString(event, "reason_text", WalkReasonText(reason));
    SendFrontEndEvent(event);
  }
  PCWalk().WalkActive = 0;
  tracking.last_reason = reason;
  if (reason == kLeaveLevelReason) OfferLeaveLevelHint();
}

void InterruptWalking(int reason) {
  if (PCWalk().WalkActive != 0) StopWalking(reason);
}

void InterruptWalkingUnlessAttacking(int reason) {
  if (Turn.CurrentCommand != kAttackClosestMonsterCommand) InterruptWalking(reason);
}

bool WasWalkInterrupted() { return tracking.last_reason != 0; }

void ClearWalkInterruption() { tracking.last_reason = 0; }

std::string WalkInterruptionText() {
  int reason = tracking.last_reason;
  if (reason < 0 || reason >= kWalkReasonCount) return "";
  return kReasonTexts[reason];
}

// ---- Distances ---------------------------------------------------------------------------------

// Least costs, found square by square in order of cost: the same numbers a
// depth-first relaxation gives, without its recursion.
void FillDistanceMap(std::vector<int32_t>& map, int x, int y, int d) {
  ClearBuckets(kDistanceBuckets);
  const LevelMap& level = CurrentMap;
  auto relax = [&map, &level](int sx, int sy, int incoming) {
    if (incoming > kDistanceCut || !IsOnMap(sx, sy)) return;
    int index = MapIndex(sx, sy);
    if (incoming >= map[index]) return;
    int tile = level.tiles[index];
    if (!TakesPartInDistances(sx, sy, index, tile)) return;
    int cost = incoming;
    if (IsDearFeature(level.features[index])) cost += 8;
    if (IsClosedDoorTile(tile)) cost += DoorPrice(index);
    if (cost >= map[index]) return;
    map[index] = cost;
    tracking.buckets[cost].push_back(index);
  };
  relax(x, y, d);
  for (int cost = 0; cost < kDistanceBuckets; ++cost) {
    std::vector<int>& bucket = tracking.buckets[cost];
    for (size_t k = 0; k < bucket.size(); ++k) {
      int index = bucket[k];
      if (map[index] != cost) continue;  // found cheaper since
      int sx = index % MapWidth;
      int sy = index / MapWidth;
      // Rock on the frontier gets a distance but does not pass it on.
      if (!IsDoorOrPassableTile(level.tiles[index], sx, sy)) continue;
      for (int direction = 0; direction < kDirectionCount; ++direction) {
        relax(sx + DirectionColumnStepTable[direction], sy + DirectionRowStepTable[direction], cost + 1);
      }
    }
  }
}

const std::vector<int32_t>& TrackingDistanceMap() { return tracking.distance_map; }

void FindNearestSquare(bool (*predicate)(int x, int y), int* x, int* y) {
  *x = -1;
  *y = -1;
  std::vector<int32_t>& distances = tracking.distance_map;
  std::fill(distances.begin(), distances.end(), kUnreached);
  FillDistanceMap(distances, Game.Vitals.x, Game.Vitals.y, 0);
  // Candidates by distance, and at one distance column by column.
  std::vector<int>& candidates = tracking.candidates;
  candidates.clear();
  for (int cx = 0; cx < MapWidth; ++cx) {
    for (int cy = 0; cy < MapRows(); ++cy) {
      int index = MapIndex(cx, cy);
      if (distances[index] <= kDistanceCut - 1 && predicate(cx, cy)) candidates.push_back(index);
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&distances](int a, int b) { return distances[a] < distances[b]; });
  for (int avoid_tried_doors = 1; avoid_tried_doors >= 0; --avoid_tried_doors) {
    for (int index : candidates) {
      int cx = index % MapWidth;
      int cy = index / MapWidth;
      int sx = 0;
      int sy = 0;
      if (FindPathStep(cx, cy, &sx, &sy, avoid_tried_doors) != 0) {
        *x = cx;
        *y = cy;
        return;
      }
    }
  }
}

// The cheapest way from the PC to the target; among ways of equal cost the
// one whose first step comes first in the search order. Found cell by cell
// in order of cost, with each cell remembering its first step.
int FindPathStep(int tx, int ty, int* sx, int* sy, int avoid_tried_doors) {
  *sx = -1;
  *sy = -1;
  int px = Game.Vitals.x;
  int py = Game.Vitals.y;
  if (tx == px && ty == py) return 0;
  if (Distance(px, py, tx, ty) > kDistanceCut) return 0;
  PathWindow window = WindowFor(px, py, tx, ty);
  std::fill(tracking.path_cost.begin(), tracking.path_cost.end(), kPathCostLimit);
  std::fill(tracking.path_rank.begin(), tracking.path_rank.end(), kUnsetRank);
  PrepareStepPrices(tx, ty, avoid_tried_doors);
  ClearBuckets(kPathCostLimit);

  auto enter = [&](int x, int y, int incoming, int rank) {
    if (!IsOnMap(x, y) || !window.Contains(x, y)) return;
    int index = MapIndex(x, y);
    int price = tracking.step_price[index];
    if (price == 0) return;
    int cost = incoming + price;
    int32_t& stored = tracking.path_cost[index];
    uint8_t& stored_rank = tracking.path_rank[index];
    if (cost > stored || (cost == stored && rank >= stored_rank)) return;
    if (cost >= kPathCostLimit) return;
    stored = cost;
    stored_rank = static_cast<uint8_t>(rank);
    tracking.buckets[cost].push_back(index);
  };

  for (int rank = 0; rank < kDirectionCount; ++rank) {
    int direction = kSearchOrder[rank];
    enter(px + DirectionColumnStepTable[direction], py + DirectionRowStepTable[direction], 1, rank);
  }
  int target_index = IsOnMap(tx, ty) ? MapIndex(tx, ty) : -1;
  for (int cost = 0; cost < kPathCostLimit; ++cost) {
    std::vector<int>& bucket = tracking.buckets[cost];
    for (size_t k = 0; k < bucket.size(); ++k) {
      int index = bucket[k];
      if (tracking.path_cost[index] != cost || index == target_index) continue;
      int rank = tracking.path_rank[index];
      int x = index % MapWidth;
      int y = index / MapWidth;
      for (int direction : kSearchOrder) {
        bool diagonal = (direction & 1) != 0;
        enter(x + DirectionColumnStepTable[direction], y + DirectionRowStepTable[direction],
              cost + (diagonal ? 3 : 2), rank);
      }
    }
  }
  if (target_index < 0 || tracking.path_rank[target_index] == kUnsetRank) return 0;
  int first = kSearchOrder[tracking.path_rank[target_index]];
  *sx = px + DirectionColumnStepTable[first];
  *sy = py + DirectionRowStepTable[first];
  return 1;
}

// ---- Walk targets -------------------------------------------------------------------------------

bool IsExploreTarget(int x, int y) {
  if (IsAdjacentToPC(x, y) && IsMonsterAt(x, y)) return false;
  if (!HasKnownTile(x, y)) {
    return HasMapFlag(x, y, kMapFlagBordersKnownOpening) && GetTileUnchecked(x, y) != kTileBorder;
  }
  if (!HasMapFlag(x, y, kMapFlagUnvisitedItems)) return false;
  return !IsShopRoomAt(x, y) || IsShopRoomUnknown();
}

bool HasKnownItemAt(int x, int y) { return HasKnownItem(x, y); }

bool IsKnownForgeAt(int x, int y) { return GetKnownFeature(x, y).feature == kFeatureForge; }

bool IsKnownAltarAt(int x, int y) { return GetKnownFeature(x, y).feature == kFeatureAltar; }

bool IsVisibleEnemyAt(int x, int y) {
  const Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || !CanPCSeeMonster(monster)) return false;
  return IsMonsterHostile(monster) || GetMonsterAttitude(monster) == kAttitudeAmbushing;
}

bool IsKnownStairsUp1At(int x, int y) { return GetKnownFeature(x, y).feature == kFeatureStairsUp; }

bool IsKnownStairsUp2At(int x, int y) {
  return GetKnownFeature(x, y).feature == kFeatureStairsUpSecond;
}

bool IsKnownStairsDown1At(int x, int y) {
  return GetKnownFeature(x, y).feature == kFeatureStairsDown;
}

bool IsKnownStairsDown2At(int x, int y) {
  return GetKnownFeature(x, y).feature == kFeatureStairsDownSecond;
}

bool IsKnownBorderAt(int x, int y) { return GetKnownTile(x, y).tile == kTileBorder; }

bool HasKnownFeatureAnywhere(int feature) {
  for (const KnownFeature& known : CurrentMap.known_features) {
    if (known.feature == feature) return true;
  }
  return false;
}

}  // namespace varn
