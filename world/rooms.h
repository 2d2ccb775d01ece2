// The rooms of the current level.
#pragma once

namespace varn {

bool IsRoomAt(int x, int y);

}  // namespace varn
