// The level builder: caves, rooms, mazes and designed levels.
#pragma once

namespace varn {

void BuildLevel();

}  // namespace varn
