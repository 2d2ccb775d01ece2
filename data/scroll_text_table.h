// The fixed writings of the readable scrolls: the ratling pamphlets, the
// strange message's letter and the prayer scroll's five passages. Read by
// magic/scrolls.cpp.
#pragma once

#include <array>

namespace varn {

extern const std::array<const char*, 4> RatlingPamphletTable;
extern const std::array<const char*, 7> StrangeMessageLineTable;
extern const std::array<const char*, 5> PrayerScrollPassageTable;

}  // namespace varn
