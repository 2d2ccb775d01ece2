// The ways between the nine parts of the ice queen's castle: each part is a
// level of its own, and walking over one of its edges leads to the next
// part or out into the snowstorm.
#pragma once

namespace varn {

// The edge of an area the PC walks over.
enum class AreaEdge { kWest, kEast, kNorth, kSouth, kNone };

// The castle part (a level kind) the edge of part `part` leads to; 0 when it
// leads outside.
int NextCastlePart(int part, AreaEdge edge);

}  // namespace varn
