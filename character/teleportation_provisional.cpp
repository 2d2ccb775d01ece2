// For now: the PC cannot be teleported yet; water and magma only note that
// they acted this turn, without their swimming, drowning and burning.
#include "character/teleportation.h"
#include "session/game_state.h"
#include "world/level_map.h"
#include "world/tile_codes.h"

namespace varn {

int LiquidTurnGuard = 0;

bool TeleportPC(int) { return false; }

void CheckPCInLiquid() {
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  if (tile == kTileWater) PCInWater();
  if (tile == kTileMagma) PCInMagma();
}

void PCInWater() { LiquidTurnGuard = 1; }
void PCInMagma() { LiquidTurnGuard = 1; }

}  // namespace varn
