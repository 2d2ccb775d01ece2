// Bolts and rays: straight flights from the PC, square by square in one of
// the eight directions (or onto the PC's own square), drawn as they fly. A
// bolt deals dice damage of an element to everything on its path and may
// bounce off walls; a ray carries death, poison, stun, paralysis or webs.
// Doors stop both; stone-bodied monsters reflect them like walls.
#pragma once

#include <string>

#include "magic/blast_effects.h"

namespace varn {

// The kinds of rays.
inline constexpr char kRayDeath = 'D';
inline constexpr char kRayPoison = 'P';
inline constexpr char kRayStun = 'S';
inline constexpr char kRayParalysis = 'I';
inline constexpr char kRayWeb = 'W';

// Not passable, or a monster there that reflects bolts.
bool IsBoltBlocked(int x, int y);
// (x, y) is the blocking square just entered in `direction`; gives the
// square and direction from which the flight goes on (its next step is
// taken from there). A direction outside 0..7 is fatal.
void BounceBolt(int x, int y, int direction, int* next_x, int* next_y, int* next_direction);
// `damage` is a dice text with one "%d" that takes the bonus of the square
// (the steps still to go, +2 with Strong Magic), such as "10d6+%d". `name`
// names the bolt in messages ("fire bolt"), `short_name` in its end
// ("bolt"). The effect id goes to a front end.
void FireBolt(int direction, int range, const std::string& damage, const std::string& name,
              const std::string& short_name, int element, bool bounces, int color, int effect);
// `strength` and `amount` are the ray's chance value and duration (the
// poison's interval and strength). True when the PC saw the ray paralyse,
// poison, stun or slay a monster. An empty name is shown as "ray".
bool FireRay(int direction, int range, int strength, int amount, char kind, const std::string& name,
             int color, int effect);
// Walks the flight again and redraws the squares it drew on.
void EraseBoltTrail(int direction, int range, bool bounces, int effect);

}  // namespace varn
