#include "world/level_builder.h"

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/pc_record.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "records/ghosts.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "town/shops.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_dump.h"
#include "world/level_kind_generators.h"
#include "world/level_map.h"
#include "world/map_shift.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/special_areas.h"
#include "world/special_inhabitants.h"
#include "world/special_levels.h"
#include "world/special_rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {

namespace {

constexpr int kPermanentRock = 2;
constexpr int kDeepestStairLevel = 49;
constexpr int kCorpseSquareTries = 1000;

// The two counts drawn first of all: the room chain aims at extra + 8 +
// bonus rooms.
struct LevelBuild {
  int extra = 0;
  int bonus = 0;
};

LevelBuild Build;

int RoomTarget() { return Build.extra + 8 + Build.bonus; }

int Kind() { return CurrentLevelKind(); }

bool IsFixedMapKind(int kind) {
  return InRange(kind, kLevelKindWilderness, kLevelKindDwarvenTomb) ||
         IsOneOf(kind, {kLevelKindHugeNaturalCave, kLevelKindDarkforge, kLevelKindBeautifulPark,
                        kLevelKindCorruptedGlade, kLevelKindOutlawVillage, kLevelKindMadMinstrel,
                        kLevelKindAncientLibrary, kLevelKindEncounter, kLevelKindStrangeTree,
                        kLevelKindChaosDragonRealm, kLevelKindMountainVillage,
                        kLevelKindAssassinsGuild, kLevelKindRuinedCity, kLevelKindOvergrownRuins,
                        kLevelKindBugDungeon, kLevelKindUnremarkableCavesFirst,
                        kLevelKindStoneWyrmLair, kLevelKindDwarvenBattlefield}) ||
         InRange(kind, kLevelKindComfortableClearing, kLevelKindPyramidLast) ||
         InRange(kind, kLevelKindGoblinCamp, kLevelKindHeavenlyLocation);
}

// The castle of the ice queen and its kin: fixed maps without teleporting.
bool IsWalledFixedMapKind(int kind) {
  return InRange(kind, kLevelKindIceCastleFirst, kLevelKindIceCastleThroneRoom) ||
         IsOneOf(kind, {kLevelKindPalaceYard, kLevelKindPalaceHalls, kLevelKindPalaceThroneRoom});
}

void AppendLevelMessage(const char* text) {
  SetLevelMessage(CurrentMap.arrival_message + text, CurrentMap.arrival_forces_more != 0);
}

bool PerceptionNotices(int range) { return Random(range) < GetPCAttribute(kPerception); }

// ---- Stage 1: reset ----------------------------------------------------------------------

void ResetLevel() {
  // These two come first: every later draw depends on the generator's state.
  int area = MapWidth * MapRows();
  Build.extra = Random(area / (Random(300) + 100) + 1);
  Build.bonus = Random(4);
  CurrentMap.building = 1;
  CurrentMap.corridor_style = IsOneOf(Kind(), {kLevelKindStenchOfDeath, kLevelKindMainDungeonBottom,
                                               kLevelKindSpecialArea, kLevelKindGreatSpecialArea})
                                  ? 0
                                  : Random(3);
  ClearLevelMessage();
  ClearViewMaps();
  CurrentLevelInfo().Flags = 0;
  ClearLevel();
  DeleteAllMonsters();
  ClearLevelItems();
}

// ---- Stage 2: layouts of their own ------------------------------------------------------------

// True when the kind has a layout of its own (built here).
bool BuildOwnLayout(int kind) {
  switch (kind) {
    case kLevelKindHugeCavern:
      BuildHallLevel();
      ScatterTraps();
      return true;
    case kLevelKindDwarvenCity:
      BuildDwarvenSettlement();
      return true;
    case kLevelKindMovingForest:
      BuildTreeFieldLevel();
      return true;
    case kLevelKindStenchOfDeath:
      BuildGraveyardLevel();
      ScatterTraps();
      return true;
    case kLevelKindFlashyLights:
      BuildGamingHallLevel();
      return true;
    case kLevelKindIntenseTension:
      BuildWarrenLevel();
      return true;
    case kLevelKindIcy:
      BuildSpiralTunnelLevel();
      return true;
    case kLevelKindRuzazPalace:
      BuildPalaceCaveLevel();
      return true;
    case kLevelKindMaze:
    case kLevelKindMazeCentre:
      BuildMazeLevel();
      return true;
    default:
      return false;
  }
}

// ---- Stages 2 and 3: the ordinary generator and its extras --------------------------------------

void ReserveHalf(int first_column, int last_column) {
  for (int x = first_column; x <= last_column; ++x) {
    for (int y = 1; y <= MapHeight - 7; ++y) PlaceTile(x, y, kPermanentRock);
  }
}

bool HasTrapsOfItsOwn(int kind) {
  if (IsOneOf(kind, {kLevelKindDyingSage, kLevelKindVillageDungeonFirst, kLevelKindSmallCave,
                     kLevelKindSinisterDungeonFirst, kLevelKindUnremarkableCavesFirst + 1,
                     kLevelKindUnremarkableCavesFirst + 2}))
    return true;
  return kind == kLevelKindInfiniteDungeon && Game.InfiniteDungeonDepth <= 1 && !IsChallengeGame();
}

void PlaceWayDown() {
  int kind = Kind();
  if (GetDungeonLevel() <= kDeepestStairLevel) {
    if (kind != kLevelKindGateGuardians && (HasDownLink(0) || kind == kLevelKindInfiniteDungeon))
      PlaceStairsInRoom(kFeatureStairsDown);
  } else if (kind == kLevelKindInfiniteDungeon) {
    PlaceStairsInRoom(kFeatureStairsDown);
  }
}

void ScatterCorpses() {
  for (int corpses = RollDice("10d4+10"); corpses > 0; --corpses) {
    for (int tries = 0; tries < kCorpseSquareTries; ++tries) {
      int x = Random(MapWidth);
      int y = Random(MapRows());
      if (!IsPassable(x, y)) continue;
      AddItemAt(x, y, CreateItem(kCorpse));
      break;
    }
  }
}

// At most one inhabitant or extra per kind.
void PlaceKindInhabitants() {
  switch (Kind()) {
    case kLevelKindStrangeSmell:
      PlaceRelicTrap();
      return;
    case kLevelKindDyingSage:
      PlaceDyingSage();
      return;
    case kLevelKindTerrorAndDeath:
      ScatterCorpses();
      return;
    case kLevelKindRemovedFromWorld:
      PlaceCatLord();
      return;
    case kLevelKindVillageDungeonFirst + 3:
      PlaceVillageHealer();
      return;
    case kLevelKindVillageDungeonLast:
      PlaceMadCarpenter();
      return;
    case kLevelKindEternalGuardian:
      PlaceEternalGuardian();
      return;
    case kLevelKindNondescriptCavern:
      PlaceStairGolem();
      return;
    case kLevelKindSmallCave:
      StockOutfitterCave();
      return;
    case kLevelKindOgreCave:
      PlaceOgreHorde();
      return;
    case kLevelKindDeepRiftLast:
      PlaceCursedBreathingGear();
      return;
    case kLevelKindInfinity:
      PlaceChaosChampion();
      return;
    case kLevelKindUnrealDungeon:
      PlaceTeleportTraps();
      return;
    case kLevelKindSinisterDungeonLast:
      PlaceBlackDruid();
      return;
    case kLevelKindWondrousCaveBottom:
      PlaceEmperorMoloch();
      return;
    case kLevelKindMoldyDungeonBottom:
      PlaceGuardedTome();
      return;
    default:
      break;
  }
  if (IsAt(32, 2)) {
    PlaceKarmicWyrm();
  } else if (IsAt(28, 2)) {
    PlaceLostDog();
  }
}

void BuildOrdinaryLayout(int* point_x, int* point_y) {
  if (Kind() == kLevelKindIceCastleDungeon) SetLevelFlag(kLevelFlagFixedMapCastle);
  if (Kind() == kLevelKindInfiniteDungeon) TrackAncientCavesDepth();
  if (InRange(Kind(), kLevelKindMainDungeonBottom, kLevelKindGreatSpecialArea))
    ReserveSpecialAreaBlock();
  // Some kinds keep half of the map for a chamber or the arena.
  if (IsOneOf(Kind(), {kLevelKindArenaDungeon, kLevelKindFlameTowerTop, kLevelKindColdDark,
                       kLevelKindManaTemple}))
    ReserveHalf(MapWidth / 2, MapWidth - 2);
  if (IsOneOf(Kind(), {kLevelKindDripping, kLevelKindStormy})) ReserveHalf(1, MapWidth / 2 - 1);
  if (Kind() == kLevelKindTerrorAndDeath) CarveBansheeCentralRoom(point_x, point_y);
  BuildRoomChain(RoomTarget(), point_x, point_y);
  if (HasUpLink(0) || Kind() == kLevelKindInfiniteDungeon) PlaceStairsInRoom(kFeatureStairsUp);
  if (Kind() == kLevelKindArenaDungeon) BuildArenaArea();
  if (IsOneOf(Kind(), {kLevelKindDripping, kLevelKindFlameTowerTop, kLevelKindStormy,
                       kLevelKindColdDark, kLevelKindManaTemple})) {
    PlaceChamberTemplate();
  } else if (Kind() == kLevelKindGateGuardians) {
    PlaceGateGuardians();
  } else if (Kind() == kLevelKindInfiniteDungeon) {
    PlaceMapFragmentTrap();
  }
  // Kind 8's chamber makes its own way down.
  if (Kind() == kLevelKindTerrorAndDeath) {
    BuildBansheeChamber();
  } else {
    PlaceWayDown();
  }
  if (HasDownLink(1)) PlaceStairsInRoom(kFeatureStairsDownSecond);
  if (HasUpLink(1)) PlaceStairsInRoom(kFeatureStairsUpSecond);
  if (!HasTrapsOfItsOwn(Kind())) ScatterTraps();
  if (IsOneOf(Kind(), {kLevelKindInfiniteDungeon, kLevelKindInfinity})) MaybePlaceQuicklingBard();
  PlaceKindInhabitants();
}

// ---- Stage 4: population --------------------------------------------------------------------------

bool IsUltimateCavern() { return Game.CurrentLevelColumn == 5 && InRange(Game.CurrentLevelRow, 35, 44); }

bool IsLavaCave() { return Game.CurrentLevelColumn == 5 && InRange(Game.CurrentLevelRow, 15, 30); }

void RunOpeningStep() {
  int kind = Kind();
  if (InRange(kind, kLevelKindMainDungeonBottom, kLevelKindGreatSpecialArea) || IsChallengeGame()) {
    PlaceSpecialAreas();
  } else if (IsUltimateCavern()) {
    if (Random(3) == 0) OpenUpRooms();
    if (Random(3) == 0) LayLavaFields();
    if (Random(3) == 0) ScatterBones();
  } else if (IsOneOf(kind, {kLevelKindOpenCave, kLevelKindDragonCavesBottom}) ||
             InRange(kind, kLevelKindStonyDeathFirst, kLevelKindStonyDeathLast) ||
             InRange(kind, kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast) ||
             IsLavaCave()) {
    OpenUpRooms();
    if (InRange(Kind(), kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast)) {
      SetLevelFlag(kLevelFlagNoTeleport);
      PlantHerbPatches();
    }
    if (IsLavaCave()) LayLavaFields();
    if (Kind() == kLevelKindDragonCavesBottom) {
      PlaceBlueDragonLair();
    } else if (Kind() == kLevelKindFungusCavernsLast) {
      BuildFungoidCavern();
    }
    if (InRange(Kind(), kLevelKindStonyDeathFirst, kLevelKindStonyDeathLast)) ScatterBones();
  } else if (kind == kLevelKindGremlinCave) {
    BuildGremlinCave();
  }
}

bool SkipsOrdinaryPopulation(int kind) {
  return IsOneOf(kind, {kLevelKindArenaDungeon, kLevelKindDwarvenCity, kLevelKindFlashyLights,
                        kLevelKindIcy, kLevelKindHugeNaturalCave, kLevelKindDarkforge,
                        kLevelKindMadMinstrel, kLevelKindAncientLibrary, kLevelKindMountainVillage,
                        kLevelKindRuzazPalace, kLevelKindAssassinsGuild, kLevelKindIceCastleDungeon,
                        kLevelKindStoneWyrmLair, kLevelKindDwarvenBattlefield, kLevelKindPalaceYard,
                        kLevelKindPalaceHalls, kLevelKindPalaceThroneRoom}) ||
         InRange(kind, kLevelKindWilderness, kLevelKindDwarvenTomb) ||
         InRange(kind, kLevelKindBeautifulPark, kLevelKindOutlawVillage) ||
         InRange(kind, kLevelKindComfortableClearing, kLevelKindPyramidLast) ||
         InRange(kind, kLevelKindEncounter, kLevelKindChaosDragonRealm) ||
         InRange(kind, kLevelKindRuinedCity, kLevelKindUnremarkableCavesFirst) ||
         InRange(kind, kLevelKindIceCastleFirst, kLevelKindIceCastleThroneRoom) ||
         InRange(kind, kLevelKindGoblinCamp, kLevelKindChaosArena) || IsAt(49, 3);
}

void RunOrdinaryPopulation(int point_x, int point_y) {
  const LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present != 0 && Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] == 0) CreateHive();
  if (!IsOneOf(Kind(), {kLevelKindHugeCavern, kLevelKindMovingForest, kLevelKindDripping,
                        kLevelKindFlameTowerTop, kLevelKindStormy, kLevelKindColdDark,
                        kLevelKindInfiniteDungeon, kLevelKindSinisterDungeonLast,
                        kLevelKindManaTemple, kLevelKindDragonCavesBottom})) {
    PlaceAltar();
    PlaceMagicStatueOnLevel();
  }
  if (Kind() != kLevelKindInfiniteDungeon) {
    PlaceForge();
    PlantHerbPatches();
  }
  PlacePool();
  if (Kind() != kLevelKindOpenCave &&
      !InRange(Kind(), kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast))
    CreateMonsterPit();
  PlaceRandomItems();
  if (IsAt(17, 4)) PlaceDwarvenPortal();
  if (Kind() == kLevelKindOrdinary || (Kind() == kLevelKindInfiniteDungeon && IsChallengeGame())) {
    CreateShop(point_x, point_y);
    if (MakeTrappedRoom() && PerceptionNotices(30)) AppendLevelMessage("You shudder. ");
  }
  if (!IsAt(49, 3)) {
    CreateTreasureVault();
    CreateGuardedArtifactVault();
  }
  if (PlaceMonsterGroupInRoom() && PerceptionNotices(200)) AppendLevelMessage("You suddenly feel threatened. ");
}

void MaybeDrawRiver() {
  int kind = Kind();
  bool river_kind =
      IsOneOf(kind, {kLevelKindOrdinary, kLevelKindDripping, kLevelKindSpecialArea,
                     kLevelKindOpenCave, kLevelKindMainDungeonSide, kLevelKindInfiniteDungeon}) ||
      InRange(kind, kLevelKindDeepRiftFirst + 1, kLevelKindDeepRiftFirst + 6) ||
      InRange(kind, kLevelKindSinisterDungeonFirst, kLevelKindSinisterDungeonLast - 1);
  int pc_level = Game.Vitals.level;
  if (!river_kind || pc_level < 3 || GetDungeonLevel() <= 3 || IsAt(49, 3)) return;
  if (Random(pc_level <= 7 ? 30 : 15) == 0) DrawRiver(2, 0);
}

void Populate(bool special, int point_x, int point_y) {
  RunOpeningStep();
  if (!SkipsOrdinaryPopulation(Kind())) RunOrdinaryPopulation(point_x, point_y);
  MaybeDrawRiver();
  if (Game.CurrentLevelColumn == 0) {
    PlaceScytheGuardian();
    PlaceClimbingSet();
  }
  if (Kind() == kLevelKindOrdinary) AddCorridorSecretDoors();
  if (!special) SealMapBorder();
  SetUpDungeonShift(1);
  if (Kind() == kLevelKindAntediluvianDungeonLast) PlaceMapFragmentInCave();
  PlaceMemorialStatue();
  AssignRoomEventsAndFeatures();
  if (PlaceLevelGhost()) {
    AppendLevelMessage("You sense the forces of nether approaching! ");
    NotifyGameEvent(kGhostArrivedEvent);
  }
  CurrentMap.building = 0;
  MarkHostileSpecialMonsters();
}

}  // namespace

void BuildLevel() {
  ResetLevel();
  int kind = Kind();
  bool special = false;
  int point_x = -1;
  int point_y = -1;
  if (IsFixedMapKind(kind) || IsWalledFixedMapKind(kind)) {
    if (IsWalledFixedMapKind(kind)) SetLevelFlag(kLevelFlagFixedMapCastle | kLevelFlagNoTeleport);
    BuildSpecialLevel();
    special = true;
  } else if (!BuildOwnLayout(kind)) {
    BuildOrdinaryLayout(&point_x, &point_y);
  }
  Populate(special, point_x, point_y);
#ifdef VARN_TEST_SEAMS
  WriteLevelDumpIfAsked();
#endif
}

}  // namespace varn
