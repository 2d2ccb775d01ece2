#include "world/view.h"

#include <algorithm>
#include <cstdlib>

#include "character/burden_hunger_speed.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/colors.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "state/save_marks.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_colors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {

namespace {

// A blessed one lets a blind PC see its neighbours.
constexpr int kBlindSightRadius = 2;

constexpr int kIllusionaryWall = 60;
// Chaos noise leaves this much room around the centre with blank_centre.
constexpr int kChaosNoiseCalm = 19;

constexpr const char* kWholeMapPrompt = "[Press 'SPACE' to continue.]";

bool HoldsLitTorch(int part) {
  const Item* item = GetItemAtBodyPart(part);
  return item != nullptr && item->lit != 0 &&
         (item->id == kEverburningTorch || item->id == kTorch);
}

bool WearsBlessedSightNecklace() {
  return ItemTypeAtBodyPart(kNeckPart) == kNecklaceOfTheOrrim &&
         StatusAtBodyPart(kNeckPart) == kBlessedStatus;
}

bool IsInViewAt(int index) {
  return CurrentMap.visibility[index] != 0 || CurrentMap.torch_light[index] != 0;
}

bool IsLitAt(int index) { return (CurrentMap.flags[index] & kMapFlagLit) != 0; }

bool IsIlluminatedAt(int index) { return IsLitAt(index) || CurrentMap.torch_light[index] != 0; }

bool WasInViewAt(int index) {
  return CurrentMap.previous_visibility[index] != 0 || CurrentMap.previous_torch_light[index] != 0;
}

// The square becomes part of the remembered map and, unless it already is in
// view, is seen when it is illuminated or blocks the way (a wall shows its
// face even in the dark). Remembering it also brings the frontier marks of
// its neighbours up to date.
void SetSquareSeen(int x, int y) {
  if (!IsOnMap(x, y)) return;
  const int index = MapIndex(x, y);
  // A square that stayed in sight was remembered then; only a change makes
  // remembering it again worth its price.
  if (!WasInViewAt(index) || !IsRememberedAsItIs(x, y)) MakeSquareKnown(x, y, 1);
  if (IsInViewAt(index)) return;
  if (IsIlluminatedAt(index) || !IsDoorOrPassableTile(CurrentMap.tiles[index], x, y)) {
    CurrentMap.visibility[index] = 1;
  }
}

// A carried light lights every dark square it reaches; without one only the
// level's own light shows a square.
void LightSquare(int x, int y, int index) {
  const bool lit = IsLitAt(index);
  if (CurrentMap.carries_light != 0 && !lit) {
    CurrentMap.torch_light[index] = 1;
    if (IsWallTile(CurrentMap.tiles[index])) SetSquareSeen(x, y);
  } else if (lit) {
    SetSquareSeen(x, y);
  }
}

// Sight goes on from a square already in view that can be walked on, unless
// it is the illusionary wall. The square lies between the PC and a square of
// the ring, so on the map.
bool IsOpenForSight(int x, int y) {
  const int index = MapIndex(x, y);
  const int tile = CurrentMap.tiles[index];
  return IsInViewAt(index) && tile != kIllusionaryWall && IsPassableTile(x, y, tile);
}

// The rings are clipped to the map, so (x, y) lies on it.
void VisitSquare(int x, int y, int ring, int px, int py, int radius) {
  if (Distance(px, py, x, y) > radius) return;
  const int index = MapIndex(x, y);
  if (CurrentMap.pc_square_in_view == 0) {
    // In the dark without light only the neighbours that are lit or block
    // the way can be made out.
    if (ring == 1 && (IsLitAt(index) || !IsPassableTile(x, y, CurrentMap.tiles[index]))) {
      SetSquareSeen(x, y);
    }
    return;
  }
  const int sx = (px > x) - (px < x);
  const int sy = (py > y) - (py < y);
  const int ax = std::abs(px - x);
  const int ay = std::abs(py - y);
  bool reached = false;
  if (ax == 0) {
    reached = IsOpenForSight(x, y + sy);
  } else if (ay == 0) {
    reached = IsOpenForSight(x + sx, y);
  } else if (ax == ay) {
    reached = IsOpenForSight(x + sx, y + sy);
  } else if (ax > ay) {
    reached = IsOpenForSight(x + sx, y) || IsOpenForSight(x + sx, y + sy);
  } else {
    reached = IsOpenForSight(x, y + sy) || IsOpenForSight(x + sx, y + sy);
  }
  if (reached) LightSquare(x, y, index);
}

struct Region {
  int x0 = 0;
  int x1 = 0;  // one past the last column
  int y0 = 0;
  int y1 = 0;  // one past the last row
};

Region RegionAround(int x, int y, int r) {
  return Region{std::max(0, x - r), std::min(MapWidth, x + r), std::max(0, y - r),
                std::min(MapRows(), y + r)};
}

Region WholeMap() { return Region{0, MapWidth, 0, MapRows()}; }

template <typename Visit>
void ForEachInRegion(const Region& region, Visit visit) {
  for (int x = region.x0; x < region.x1; ++x) {
    for (int y = region.y0; y < region.y1; ++y) visit(x, y, MapIndex(x, y));
  }
}

void ForEachSquareRowByRow(void (*visit)(int x, int y)) {
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) visit(x, y);
  }
}

bool IsPCDrawn(int x, int y) {
  if (x != Game.Vitals.x || y != Game.Vitals.y || CurrentMap.whole_map_display != 0) return false;
  if (IsPCBlind()) return false;
  return !IsPCInvisible() || PCHasIntrinsic(kSeeInvisible);
}

char RememberedTileGlyph(int x, int y, int tile) {
  if (tile != kTileBorder) return TileGlyph(x, y, tile);
  if (CurrentLevelKind() == kLevelKindGoblinCamp) return 'T';
  return TileGlyph(x, y, BorderTileAt(x, y));
}

}  // namespace

// ---- The view ------------------------------------------------------------------------

bool PCCarriesLight() {
  if (HoldsLitTorch(kRightHandPart) || HoldsLitTorch(kLeftHandPart) || HoldsLitTorch(kToolPart)) {
    return true;
  }
  return ItemTypeAtBodyPart(kNeckPart) == kAmuletOfLight ||
         ItemTypeAtBodyPart(kHeadPart) == kHelmOfTheNightWatchman;
}

void UpdateView() {
  LevelMap& map = CurrentMap;
  if (map.view_updates_suspended != 0) return;
  map.carries_light = PCCarriesLight() ? 1 : 0;
  SaveViewMaps(0);
  ClearCurrentViewMaps();
  if (IsPCBlind()) {
    // A blind PC sees nothing and keeps its old view radius, unless the
    // blessed necklace lends it sight of its neighbours.
    if (WearsBlessedSightNecklace()) {
      map.view_radius = kBlindSightRadius;
      ComputeView(kBlindSightRadius);
    }
  } else {
    map.view_radius = std::max(2, GetPCSightRange() + 1);
    ComputeView(map.view_radius);
  }
  RedrawView();
}

void ComputeView(int radius) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  if (CurrentMap.carries_light != 0 && !IsLitSquare(px, py)) {
    SetTorchLit(px, py);
  } else {
    SetSquareSeen(px, py);
  }
  CurrentMap.pc_square_in_view = IsSquareInView(px, py) ? 1 : 0;
  // A square of ring d lies at least 2d away, so rings beyond half the
  // radius hold nothing in reach.
  const int last_ring = radius / 2;
  const int right = MapWidth - 1;
  const int bottom = MapRows() - 1;
  for (int d = 1; d <= last_ring; ++d) {
    const int x0 = std::max(0, px - d);
    const int x1 = std::min(right, px + d);
    const int y0 = std::max(0, py - d);
    const int y1 = std::min(bottom, py + d);
    // Near the map's edge a clipped ring repeats edge squares; visiting one
    // again changes nothing.
    for (int x = x0; x <= x1; ++x) {
      VisitSquare(x, y0, d, px, py, radius);
      VisitSquare(x, y1, d, px, py, radius);
    }
    for (int y = y0 + 1; y <= y1 - 1; ++y) {
      VisitSquare(x0, y, d, px, py, radius);
      VisitSquare(x1, y, d, px, py, radius);
    }
  }
}

void RedrawView() {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  const int reach = GetPCSightRange() + 4;
  // The larger of this and the last radius, so that squares a shrinking
  // sight range gave up are painted again too.
  const int r = std::max(Game.Misc.lastDrawRadius, reach);
  Game.Misc.lastDrawRadius = reach;
  Region region = RegionAround(px, py, r);
  if (Game.StatusFlags.fullViewRequest != 0 || CurrentMap.full_redraw_request != 0) {
    Game.StatusFlags.fullViewRequest = 0;
    CurrentMap.full_redraw_request = 0;
    region = WholeMap();
  }
  const bool animated_level = LevelHasAnimatedColors();
  ForEachInRegion(region, [animated_level](int x, int y, int index) {
    const bool was = WasInViewAt(index);
    const bool now = IsInViewAt(index);
    const LevelMap& map = CurrentMap;
    if (was != now) {
      // The spread has just remembered most squares that came into view.
      if (!IsRememberedAsItIs(x, y)) MakeSquareKnown(x, y, 1);
      DrawSquare(x, y);
    } else if (IsWallTile(map.tiles[index]) ||
               (map.previous_torch_light[index] != 0 && map.torch_light[index] == 0) ||
               animated_level || IsAnimatedColorTile(map.tiles[index])) {
      DrawSquare(x, y);
    }
  });
  const int old_x = Game.Vitals.previousX;
  const int old_y = Game.Vitals.previousY;
  if (std::abs(px - old_x) >= 2 || std::abs(py - old_y) >= 2) {
    // After a jump the squares left behind lost their view without being
    // in the region around the new square.
    ForEachInRegion(RegionAround(old_x, old_y, r), [](int x, int y, int index) {
      if (WasInViewAt(index) != IsInViewAt(index)) DrawSquare(x, y);
    });
  }
  if (IsOnMap(old_x, old_y) && !IsLitSquare(old_x, old_y)) DrawSquare(old_x, old_y);
  SetHighlight(false);
  SetTextColor(7);
}

bool PCCanSeeSquare(int x, int y) {
  if (!IsOnMap(x, y) || SaveOperationInProgress() || CurrentMap.building != 0 || IsPCBlind()) {
    return false;
  }
  if (IsWallAtUnchecked(x, y) && std::abs(x - Game.Vitals.x) <= 1 &&
      std::abs(y - Game.Vitals.y) <= 1) {
    return true;
  }
  return IsSquareInView(x, y);
}

bool PCSeesOwnSquare() { return PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y); }

bool IsInViewUnchecked(int x, int y) { return IsInViewAt(MapIndex(x, y)); }

bool AreBothInView(int x1, int y1, int x2, int y2) {
  return IsSquareInView(x1, y1) && IsSquareInView(x2, y2);
}

bool HasDarkNeighbour() {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (!IsIlluminated(x, y)) return true;
  }
  return false;
}

// ---- Light ----------------------------------------------------------------------------

bool IsIlluminated(int x, int y) { return IsLitSquare(x, y) || IsTorchLit(x, y); }

bool GetTorchLight(int x, int y) { return CurrentMap.torch_light[MapIndex(x, y)] != 0; }

void SetSquareLit(int x, int y, int on) {
  if (!IsOnMap(x, y)) return;
  if (on != 0) {
    SetMapFlag(x, y, kMapFlagLit);
  } else if (IsDoorOrPassable(x, y)) {
    RevokeMapFlag(x, y, kMapFlagLit);
  }
}

void LightArea(int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) SetSquareLit(x, y, 1);
  }
}

void DarkenArea(int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) SetSquareLit(x, y, 0);
  }
}

void SaveViewMaps(int clear) {
  if (clear != 0) {
    ClearCurrentViewMaps();
    return;
  }
  LevelMap& map = CurrentMap;
  std::copy(map.visibility.begin(), map.visibility.end(), map.previous_visibility.begin());
  std::copy(map.torch_light.begin(), map.torch_light.end(), map.previous_torch_light.begin());
}

void ClearCurrentViewMaps() {
  std::fill(CurrentMap.visibility.begin(), CurrentMap.visibility.end(), 0);
  std::fill(CurrentMap.torch_light.begin(), CurrentMap.torch_light.end(), 0);
}

void ClearViewMaps() {
  ClearCurrentViewMaps();
  SaveViewMaps(0);
}

// ---- Drawing ---------------------------------------------------------------------------

SquareLook LookOfSquare(int x, int y) {
  if (IsPCDrawn(x, y)) return {PlayerColor(), PCGlyph()};
  if (!IsOnMap(x, y)) return {};
  const bool whole_map = CurrentMap.whole_map_display != 0;
  const Monster* monster = whole_map ? nullptr : GetMonsterAt(x, y);
  if (monster != nullptr && CanPCSeeMonster(monster)) {
    if (IsMonsterMimicking(monster))
      return {PositionColor(x, y), GlyphOfType(MimicItemTypeAt(x, y))};
    return {GetMonsterColor(monster), static_cast<char>(GetMonsterGlyph(monster))};
  }
  const int index = MapIndex(x, y);
  if (!IsIlluminatedAt(index)) return {};
  const KnownItem& item = CurrentMap.known_items[index];
  if (item.type != -1 && !whole_map) {
    return {item.color, GlyphOfTypeAndMonster(item.type, item.special)};
  }
  const KnownFeature& feature = CurrentMap.known_features[index];
  if (feature.feature != kFeatureNone && feature.feature != kFeatureHiddenTrap) {
    return {feature.color, FeatureGlyph(feature.feature)};
  }
  const KnownTile& tile = CurrentMap.known_tiles[index];
  if (tile.tile == kTileUnknown || IsEnclosedByKnownWalls(x, y)) return {};
  if (IsInViewAt(index) && IsEnclosedByWalls(x, y)) return {};
  return {tile.color, RememberedTileGlyph(x, y, tile.tile)};
}

void DrawSquare(int x, int y) {
  if (!IsOnMap(x, y)) return;
  MoveCursorToMap(x, y);
  SetHighlight(IsSquareInView(x, y));
  const SquareLook look = LookOfSquare(x, y);
  SetTextColor(look.color);
  PutChar(look.glyph);
  SetHighlight(false);
  SetKeepCursorHidden(true);
}

void DrawMap() { ForEachSquareRowByRow(DrawSquare); }

void DrawMapAndRefresh() {
  DrawMap();
  RefreshScreen();
}

void DrawPCSquare() { DrawSquare(Game.Vitals.x, Game.Vitals.y); }

void DrawSquareUnderPC() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  Game.Vitals.x = -1;
  Game.Vitals.y = -1;
  DrawSquare(x, y);
  Game.Vitals.x = x;
  Game.Vitals.y = y;
}

void DrawSquareCallback(int x, int y, int) { DrawSquare(x, y); }

void DrawHighlightedGlyph(int x, int y, int color, char glyph) {
  SetHighlight(true);
  SetTextColor(color);
  MoveCursorToMap(x, y);
  PutCharAndRefresh(glyph);
  SetHighlight(false);
}

void FlashGlyph(int x, int y, int color, char glyph) {
  DrawHighlightedGlyph(x, y, color, glyph);
  AnimationDelay();
  DrawSquare(x, y);
}

void FlashGlyphTwin(int x, int y, int color, char glyph) { FlashGlyph(x, y, color, glyph); }

void DrawGlyphIfVisible(int x, int y, char glyph) {
  if (!PCCanSeeSquare(x, y)) return;
  MoveCursorToMap(x, y);
  PutCharAndRefresh(glyph);
}

void BlankMapArea() {
  SetHighlight(false);
  SetTextColor(7);
  ForEachSquareRowByRow([](int x, int y) {
    MoveCursorToMap(x, y);
    PutChar(' ');
  });
  RefreshScreen();
}

void DrawBlank() {
  SetTextColor(0);
  PutChar(' ');
}

void ShowWholeMap() {
  CurrentMap.whole_map_display = 1;
  ClearScreen();
  DrawMap();
  RefreshScreen();
  CurrentMap.whole_map_display = 0;
  // The message row never overlaps the map, whatever the layout.
  MoveCursor(0, MessageLineRow());
  SetTextColor(7);
  PrintAtCursor("%s", kWholeMapPrompt);
  RefreshScreen();
  PromptKeyIn(" ");
  RedrawGameScreen();
}

void DrawChaosNoise(int blank_centre) {
  const int saved_x = Game.Vitals.x;
  const int saved_y = Game.Vitals.y;
  const int centre_x = MapWidth / 2;
  const int centre_y = MapRows() / 2;
  Game.Vitals.x = centre_x;
  Game.Vitals.y = centre_y;
  SetHighlight(false);
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      MoveCursorToMap(x, y);
      if (blank_centre != 0 && Distance(centre_x, centre_y, x, y) <= kChaosNoiseCalm) {
        SetTextColor(0);
        PutChar(' ');
        continue;
      }
      const int glyph = 32 + Random(95);
      SetTextColor(1 + Random(15));
      PutChar(glyph);
    }
  }
  SetTextColor(PlayerColor());
  MoveCursor(centre_x, centre_y);
  PutChar(PCGlyph());
  Game.Vitals.x = saved_x;
  Game.Vitals.y = saved_y;
  RefreshScreen();
}

void DrawGameScreen() {
  SetColoredText(false);
  ClearScreen();
  DrawMap();
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
  DrawPCSquare();
  MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  if (GetMessageBufferMode() == 2) DrawMessageHistory();
  RefreshScreen();
}

}  // namespace varn
