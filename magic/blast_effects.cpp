/*
 * Moves a flight square by square from the PC, changes herbs, webs, ice and water on the ground,
 * and settles how a struck monster or shopkeeper reacts. A caller gets a Flight from StartFlight
 * and loops on NextSquare, which updates it in place, so the caller may turn it between steps. The
 * ground functions test the square themselves and leave it alone when nothing there can change.
 */
#include "magic/blast_effects.h"

#include <algorithm>

#include "character/alignment.h"
#include "character/status.h"
#include "character/teleportation.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "data/monster_kinds.h"
#include "items/identification.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kShopkeeperAlignmentLoss = 500;

}  // namespace

Flight StartFlight(int direction, int range) {
  Flight flight;
  flight.x = Game.Vitals.x;
  flight.y = Game.Vitals.y;
  flight.direction = direction;
  // The minimum keeps an empty range empty: in kDirectionHere a range of 8 gives one step, a range
  // of 0 none.
  flight.steps_left = direction == kDirectionHere ? std::min(range, 1) : range;
  return flight;
}

bool NextSquare(Flight& flight) {
  if (flight.steps_left <= 0) return false;
  --flight.steps_left;
  int x = 0;
  int y = 0;
  StepPosition(flight.x, flight.y, &x, &y, flight.direction);
  // The step is already spent here, but x and y stay on the last square inside the map.
  if (!IsOnMap(x, y)) return false;
  flight.x = x;
  flight.y = y;
  return true;
}

void BurnHerbsOrWebsAt(int x, int y) {
  const char* burnt = nullptr;
  if (IsHerbAt(x, y)) {
    burnt = "Some vegetation is burned away.";
  } else if (GetFeature(x, y) == kFeatureWeb) {
    burnt = "Some webs are burned away.";
  } else {
    return;
  }
  if (PCCanSeeSquare(x, y)) PrintMessage("%s", burnt);
  PlaceFeature(x, y, kFeatureNone);
}

void MeltIceAt(int x, int y) {
  if (GetTile(x, y) != kTileIce) return;
  ChangeTile(x, y, kTileWater);
  if (PCCanSeeSquare(x, y)) PrintMessage("The ice melts away.");
  // Runs after ChangeTile, since SoakItemsIfWaterAt has to find water on the square.
  SoakItemsIfWaterAt(x, y);
  if (x == Game.Vitals.x && y == Game.Vitals.y) PCInWater();
}

void FreezeWaterAt(int x, int y) {
  if (GetTile(x, y) != kTileWater) return;
  ChangeTile(x, y, kTileIce);
  if (PCCanSeeSquare(x, y)) PrintMessage("Some water is frozen!");
}

bool IsPeacefulShopkeeper(const Monster* monster) {
  return monster->type == kShopkeeper && monster->attitude == kAttitudePeaceful;
}

void PunishShopkeeperAttack(const Monster* keeper) {
  ChangePCAlignment(-kShopkeeperAlignmentLoss);
  // The alignment is lost on each call, the alarm depends on him still being peaceful, so callers
  // run this before TurnHostile.
  if (keeper->attitude != kAttitudePeaceful) return;
  if (!(IsPCInvisible() && IsTheftUnnoticed())) RaiseShopAlarm();
}

void CryInFury(const Monster* monster) {
  if (IsPCDeaf()) return;
  PrintMessage("%s %s in fury!", GetMonsterSubjectName(monster).c_str(),
               GetMonsterSoundVerb(monster).c_str());
}

}  // namespace varn
