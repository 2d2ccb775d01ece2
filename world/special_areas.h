// Special areas: fortified lairs from fixed templates, dropped into
// ordinary levels and joined to their rooms by corridors.
#pragma once

namespace varn {

// Before the room chain: the block the area will fill is kept from rooms.
void ReserveSpecialAreaBlock();
void PlaceSpecialAreas();

}  // namespace varn
