// The level builder: makes the level of the current slot from its level
// kind, dungeon level and stair links, in four stages (reset, layout,
// extras, population), and leaves an arrival text in the level map.
#pragma once

namespace varn {

void BuildLevel();

}  // namespace varn
