// The fixed monster lists of the levels with monsters of their own
// (data/level_kind_monsters.cpp).
#pragma once

#include <span>

namespace varn {

// The fixed lists of the levels with monsters of their own, as the data
// holds them: one entry is drawn uniformly, and kinds repeat to weigh them.
// The list a level kind draws from is empty for a kind without one; each of
// the kinds 105..109 has seven stone dragons, of which the draw takes the
// first six.
std::span<const int> LevelKindMonsterTypes(int level_kind);
std::span<const int> StoneDragonTypes(int level_kind);
// The lists shared by several kinds.
std::span<const int> StoneKindTypes();      // 1 in 3 on kinds 105..109
std::span<const int> IceKindTypes();        // the ice queen's castle
std::span<const int> FungoidTypes();        // level kind 121
std::span<const int> UndeadTypes();         // CreateRandomUndead
std::span<const int> LesserUndeadTypes();   // CreateRandomLesserUndead
std::span<const int> PeacefulDwarfTypes();  // CreatePeacefulDwarf
std::span<const int> MasterLichServantTypes();

}  // namespace varn
