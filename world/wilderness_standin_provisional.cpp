// For now: the wilderness map is a stand-in until the designed maps come.
// High mountains all round; plains inside the standard area, one square in
// from its edge; the tunnel into the depths in the north-east corner, where
// the pass the PC came by keeps encounters away, recorded as the start
// square, with a border square just east of it, so that a new game's PC
// starts on the tunnel.
#include "core/directions.h"
#include "core/terminal.h"
#include "world/level_map.h"
#include "world/tile_codes.h"
#include "world/wilderness.h"

namespace varn {

namespace {

}  // namespace

void BuildWildernessStandIn() {
  const int left = BoxLeft();
  const int top = BoxTop();
  const int right = BoxRight();
  const int bottom = BoxBottom();
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      const bool inside = x > left && x < right && y > top && y < bottom;
      PlaceTile(x, y, inside ? kTilePlains : kTileHighMountains);
    }
  }
  const int x = left + 72;
  const int y = top + 4;
  PlaceTile(x, y, kTileDeepTunnel);
  PlaceTile(x + 1, y, kTileBorder);
  SetWildernessStartSquare(x, y);
}

}  // namespace varn
