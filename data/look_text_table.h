// The sentences the look command gives for a remembered terrain tile and a
// remembered map feature, indexed by code. An empty text says nothing; a
// null one is composed by the look command from more than the code (doors,
// deep water, the border, grass, the ice palace; altars, traps, the Chaos
// gate). Read by commands/look_mode.cpp.
#pragma once

#include <array>

#include "state/tile_codes.h"

namespace varn {

extern const std::array<const char*, kTileLast + 1> TerrainLookTextTable;
extern const std::array<const char*, kFeatureLast + 1> FeatureLookTextTable;

}  // namespace varn
