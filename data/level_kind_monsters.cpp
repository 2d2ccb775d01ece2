// The fixed lists from which levels with monsters of their own draw, and
// the lists of the creation helpers. One entry is drawn uniformly; a kind
// that stands several times is met that much more often.
#include <array>

#include "data/level_kind_monsters.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// The fire levels (level kinds 9, 45, 46 and 47).
constexpr int kFireKinds[] = {26,  79,  79,  166, 166, 166, 37,  37,  37,
                              138, 142, 167, 168, 169, 234, 234, 37,  249};
// The sea (26).
constexpr int kWaterKinds[] = {156, 156, 156, 94,  94,  267, 288, 288, 288, 288,
                               289, 289, 290, 291, 292, 292, 292, 293, 293};
// The graveyard (28).
constexpr int kGraveyardKinds[] = {8, 16, 30, 32, 32, 30, 134, 134, 135, 135, 279, 279, 279, 50, 276};
// The steel halls (40).
constexpr int kSteelKinds[] = {302, 303, 304, 305, 183};
// The outlaws' country (44): the list as it stands, the outlaw leader last.
constexpr int kOutlawKinds[] = {310, 310, 310, 313, 312, 312, 314, 311, 311, 311, 315, 353};
// The tombs of the desert (51, 52, 53).
constexpr int kTombKinds[] = {8,   8,   75,  75,  75,  82,  82,  276, 276,
                              276, 276, 50,  50,  136, 329, 327, 327, 277};
// The animal caves (77).
constexpr int kAnimalKinds[] = {80,  3,   6,   7,   9,   18,  19,  26,  27,  29,
                                35,  40,  43,  77,  75,  78,  79,  86,  89,  91,
                                92,  113, 131, 132, 133, 206, 226, 227, 228, 231};
// The farmland raided from the hills (78): ratlings first.
constexpr int kFarmlandKinds[] = {213, 213, 214, 214, 215, 218, 129, 128, 326, 1,
                                  322, 185, 311, 365, 282, 282, 282, 282, 284, 284,
                                  5,   14,  0,   225, 30,  36,  251, 82};
// The palace cave of chaos (79).
constexpr int kChaosKinds[] = {354, 355, 263, 179, 274, 178, 178, 178, 178, 270,
                               197, 182, 246, 177, 177, 269, 269, 180, 336};
// The assassins' halls (83).
constexpr int kAssassinKinds[] = {315, 315, 315, 315, 380, 380, 314, 314,
                                  314, 45,  45,  45,  202, 198, 116, 199};
// The minotaur maze (86, 87): a maze level m draws among the first m.
constexpr int kMinotaurKinds[] = {407, 408, 409, 410, 411, 412, 412};
// The stone dragons of the level kinds 105..109, seven each; the draw takes
// one of the first six.
constexpr std::array<std::array<int, 7>, 5> kStoneDragonKinds = {{
    {449, 449, 449, 449, 449, 450, 450},
    {449, 449, 449, 449, 450, 450, 451},
    {449, 449, 449, 450, 450, 451, 451},
    {449, 449, 450, 450, 451, 451, 452},
    {449, 450, 450, 451, 451, 452, 453},
}};
// The creatures of stone (105..109).
constexpr int kStoneKinds[] = {173, 171, 172, 386, 36, 55, 281, 251, 266};
// The antediluvian depths (111..118).
constexpr int kAntediluvianKinds[] = {55,  55,  55,  55,  173, 173, 173, 173, 281, 443,
                                      443, 443, 443, 444, 444, 444, 446, 446, 446, 447,
                                      447, 447, 448, 448, 432, 432, 432, 432, 432, 432,
                                      433, 433, 433, 434, 434, 434, 434, 434, 435};
// The fungoids, for the fungoid caves (121) and the slimy pools.
constexpr int kFungoidKinds[] = {456, 457, 457, 458, 458, 458, 458, 459, 459, 459};
// The thieves' quarter (124).
constexpr int kThievesKinds[] = {185, 185, 185, 185, 185, 186, 186, 129, 310,
                                 310, 310, 310, 365, 365, 365, 315, 315, 207,
                                 17,  467, 467, 467, 467, 314, 314, 314, 313};
// The fortress of Order (127).
constexpr int kOrderKinds[] = {110, 110, 110, 116, 116, 116, 116, 116, 116, 116, 116,
                               462, 462, 462, 462, 463, 463, 463, 464, 464, 465};
// The ice queen's castle (94..103).
constexpr int kIceKinds[] = {422, 422, 422, 421, 421, 423, 423, 425, 425, 425, 425, 424, 424,
                             426, 426, 38,  427, 427, 427, 399, 399, 256, 257, 141, 145};
// The creation helpers.
constexpr int kUndeadKinds[] = {8, 16, 30, 32, 279, 134, 135, 50, 136, 276, 194, 277, 137, 114};
constexpr int kLesserUndeadKinds[] = {8, 16, 30, 30, 32, 32, 32, 134, 134, 134, 135, 135, 135, 135};
constexpr int kPeacefulDwarfKinds[] = {46, 96, 96, 96, 96, 98, 98, 97, 97};
// The master lich's servants.
constexpr int kMasterLichServants[] = {50, 50, 136, 136, 135, 135, 134, 134, 205};

}  // namespace

std::span<const int> LevelKindMonsterTypes(int level_kind) {
  switch (level_kind) {
    case kLevelKindFlameTowerTop:
    case kLevelKindFlameTowerBasement:
    case kLevelKindFlameTowerFirst:
    case kLevelKindFlameTowerSecond:
      return kFireKinds;
    case kLevelKindUnderwaterCave:
      return kWaterKinds;
    case kLevelKindDwarvenTomb:
      return kGraveyardKinds;
    case kLevelKindDarkforge:
      return kSteelKinds;
    case kLevelKindOutlawVillage:
      return kOutlawKinds;
    case kLevelKindPyramidFirst:
    case kLevelKindPyramidSecond:
    case kLevelKindPyramidLast:
      return kTombKinds;
    case kLevelKindSinisterDungeonLast:
      return kAnimalKinds;
    case kLevelKindMountainVillage:
      return kFarmlandKinds;
    case kLevelKindRuzazPalace:
      return kChaosKinds;
    case kLevelKindAssassinsGuild:
      return kAssassinKinds;
    case kLevelKindMaze:
    case kLevelKindMazeCentre:
      return kMinotaurKinds;
    case kLevelKindFungusCavernsLast:
      return kFungoidKinds;
    case kLevelKindBorderlandSettlement:
      return kThievesKinds;
    case kLevelKindHeavenlyLocation:
      return kOrderKinds;
    default:
      break;
  }
  if (level_kind >= kLevelKindAntediluvianDungeonFirst && level_kind <= kLevelKindPalaceThroneRoom)
    return kAntediluvianKinds;
  if (level_kind >= kLevelKindIceCastleFirst && level_kind <= kLevelKindIceCastleDungeon)
    return kIceKinds;
  return {};
}

std::span<const int> StoneDragonTypes(int level_kind) {
  if (level_kind < kLevelKindStonyDeathFirst || level_kind > kLevelKindStoneWyrmLair) return {};
  return kStoneDragonKinds[static_cast<size_t>(level_kind - 105)];
}

std::span<const int> StoneKindTypes() { return kStoneKinds; }
std::span<const int> IceKindTypes() { return kIceKinds; }
std::span<const int> FungoidTypes() { return kFungoidKinds; }
std::span<const int> UndeadTypes() { return kUndeadKinds; }
std::span<const int> LesserUndeadTypes() { return kLesserUndeadKinds; }
std::span<const int> PeacefulDwarfTypes() { return kPeacefulDwarfKinds; }
std::span<const int> MasterLichServantTypes() { return kMasterLichServants; }

}  // namespace varn
