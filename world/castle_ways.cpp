/*
 * Finds which castle part lies beyond an edge by searching a fixed table of one-way links.
 */
#include "world/castle_ways.h"

namespace varn {

int NextCastlePart(int part, AreaEdge edge) {
  struct Way {
    int part;
    AreaEdge edge;
    int to;
  };
  using enum AreaEdge;
  // A way and its return are separate rows: 94 west leads to 95, and 95 east leads back to 94.
  constexpr Way kWays[] = {{94, kWest, 95},    {95, kWest, 96},    {95, kEast, 94},
                           {96, kNorth, 97},   {96, kEast, 95},    {97, kNorth, 98},
                           {97, kSouth, 96},   {98, kSouth, 97},   {98, kEast, 99},
                           {99, kWest, 98},    {99, kEast, 100},   {100, kWest, 99},
                           {100, kSouth, 101}, {101, kNorth, 100}, {101, kWest, 102},
                           {102, kEast, 101}};
  for (const Way& way : kWays) {
    if (way.part == part && way.edge == edge) return way.to;
  }
  return 0;
}

}  // namespace varn
