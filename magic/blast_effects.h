// What bolts, rays, balls and beams share: the elements and what they do to
// the ground they pass (fire, lightning and acid burn herbs and webs, fire
// melts ice, cold freezes water, each with its line when the PC sees the
// square), and how a monster the PC's magic hits takes it.
#pragma once

#include "state/elements.h"

namespace varn {

struct Monster;

// ---- Flights ---------------------------------------------------------------------------

// The squares of a bolt, ray or beam from the PC, taken one step at a time.
// Direction -2 makes one step onto the PC's own square.
struct Flight {
  int x = 0;
  int y = 0;
  int direction = 0;
  int steps_left = 0;
};
Flight StartFlight(int direction, int range);
// Steps on; false once the steps are spent or the flight would leave the
// map.
bool NextSquare(Flight& flight);

// ---- The ground --------------------------------------------------------------------

// Herbs go first; a square without herbs loses its web.
void BurnHerbsOrWebsAt(int x, int y);
// Ice becomes water; the items there are soaked and a PC standing there is
// in the water.
void MeltIceAt(int x, int y);
// Water becomes ice.
void FreezeWaterAt(int x, int y);

// ---- Monsters hit ---------------------------------------------------------------------

bool IsPeacefulShopkeeper(const Monster* monster);
// The price of harming a shopkeeper who was peaceful: 500 alignment, and
// the shop's alarm unless an invisible PC goes unnoticed or he has turned on
// the PC by himself already.
void PunishShopkeeperAttack(const Monster* keeper);
// "%s %s in fury!" with the monster's cry; a deaf PC hears nothing.
void CryInFury(const Monster* monster);

}  // namespace varn
