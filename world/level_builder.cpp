#include "world/level_builder.h"

#include "character/attributes.h"
#include "character/pc_record.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "records/ghosts.h"
#include "session/game_modes.h"
#include "session/game_state.h"
#include "town/shops.h"
#include "world/code_sets.h"
#include "world/level_grid.h"
#include "world/level_kind_generators.h"
#include "world/level_map.h"
#include "world/map_shift.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/special_areas.h"
#include "world/special_inhabitants.h"
#include "world/special_levels.h"
#include "world/special_rooms.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {

namespace {

constexpr int kPermanentRock = 2;
constexpr int kStairsDown = 1;
constexpr int kStairsUp = 2;
constexpr int kStairsDownSecond = 3;
constexpr int kStairsUpSecond = 4;
constexpr int kCorpseKind = 103;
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

bool IsAt(int row, int column) { return Game.CurrentLevelRow == row && Game.CurrentLevelColumn == column; }

bool IsFixedMapKind(int kind) {
  return InRange(kind, 24, 28) || IsOneOf(kind, {37, 40, 42, 43, 44, 48, 64, 66, 67, 68, 78, 83, 85, 88, 89, 90, 109, 110}) ||
         InRange(kind, 50, 53) || InRange(kind, 122, 127);
}

// The castle of the ice queen and its kin: fixed maps without teleporting.
bool IsWalledFixedMapKind(int kind) { return InRange(kind, 94, 102) || IsOneOf(kind, {115, 117, 118}); }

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
  CurrentMap.corridor_style = IsOneOf(Kind(), {6, 17, 18, 19}) ? 0 : Random(3);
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
    case 1:
      BuildHallLevel();
      ScatterTraps();
      return true;
    case 3:
      BuildDwarvenSettlement();
      return true;
    case 4:
      BuildTreeFieldLevel();
      return true;
    case 6:
      BuildGraveyardLevel();
      ScatterTraps();
      return true;
    case 10:
      BuildGamingHallLevel();
      return true;
    case 12:
      BuildWarrenLevel();
      return true;
    case 16:
      BuildSpiralTunnelLevel();
      return true;
    case 79:
      BuildPalaceCaveLevel();
      return true;
    case 86:
    case 87:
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
  if (IsOneOf(kind, {5, 30, 49, 71, 91, 92})) return true;
  return kind == 65 && Game.InfiniteDungeonDepth <= 1 && !IsChallengeGame();
}

void PlaceWayDown() {
  int kind = Kind();
  if (GetDungeonLevel() <= kDeepestStairLevel) {
    if (kind != 15 && (HasDownLink(0) || kind == 65)) PlaceStairsInRoom(kStairsDown);
  } else if (kind == 65) {
    PlaceStairsInRoom(kStairsDown);
  }
}

void ScatterCorpses() {
  for (int corpses = RollDice("10d4+10"); corpses > 0; --corpses) {
    for (int tries = 0; tries < kCorpseSquareTries; ++tries) {
      int x = Random(MapWidth);
      int y = Random(MapRows());
      if (!IsPassable(x, y)) continue;
      AddItemAt(x, y, CreateItem(kCorpseKind));
      break;
    }
  }
}

// At most one inhabitant or extra per kind.
void PlaceKindInhabitants() {
  switch (Kind()) {
    case 2:
      PlaceRelicTrap();
      return;
    case 5:
      PlaceDyingSage();
      return;
    case 8:
      ScatterCorpses();
      return;
    case 13:
      PlaceCatLord();
      return;
    case 33:
      PlaceVillageHealer();
      return;
    case 36:
      PlaceMadCarpenter();
      return;
    case 38:
      PlaceEternalGuardian();
      return;
    case 41:
      PlaceStairGolem();
      return;
    case 49:
      StockOutfitterCave();
      return;
    case 54:
      PlaceOgreHorde();
      return;
    case 63:
      PlaceCursedBreathingGear();
      return;
    case 69:
      PlaceChaosChampion();
      return;
    case 70:
      PlaceTeleportTraps();
      return;
    case 77:
      PlaceBlackDruid();
      return;
    case 84:
      PlaceEmperorMoloch();
      return;
    case 104:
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
  if (Kind() == 103) SetLevelFlag(0x200);
  if (Kind() == 65) TrackAncientCavesDepth();
  if (InRange(Kind(), 17, 19)) ReserveSpecialAreaBlock();
  // Some kinds keep half of the map for a chamber or the arena.
  if (IsOneOf(Kind(), {0, 9, 14, 80})) ReserveHalf(MapWidth / 2, MapWidth - 2);
  if (IsOneOf(Kind(), {7, 11})) ReserveHalf(1, MapWidth / 2 - 1);
  if (Kind() == 8) CarveBansheeCentralRoom(point_x, point_y);
  BuildRoomChain(RoomTarget(), point_x, point_y);
  if (HasUpLink(0) || Kind() == 65) PlaceStairsInRoom(kStairsUp);
  if (Kind() == 0) BuildArenaArea();
  if (IsOneOf(Kind(), {7, 9, 11, 14, 80})) {
    PlaceChamberTemplate();
  } else if (Kind() == 15) {
    PlaceGateGuardians();
  } else if (Kind() == 65) {
    PlaceMapFragmentTrap();
  }
  // Kind 8's chamber makes its own way down.
  if (Kind() == 8) {
    BuildBansheeChamber();
  } else {
    PlaceWayDown();
  }
  if (HasDownLink(1)) PlaceStairsInRoom(kStairsDownSecond);
  if (HasUpLink(1)) PlaceStairsInRoom(kStairsUpSecond);
  if (!HasTrapsOfItsOwn(Kind())) ScatterTraps();
  if (IsOneOf(Kind(), {65, 69})) MaybePlaceQuicklingBard();
  PlaceKindInhabitants();
}

// ---- Stage 4: population --------------------------------------------------------------------------

bool IsUltimateCavern() { return Game.CurrentLevelColumn == 5 && InRange(Game.CurrentLevelRow, 35, 44); }

bool IsLavaCave() { return Game.CurrentLevelColumn == 5 && InRange(Game.CurrentLevelRow, 15, 30); }

void RunOpeningStep() {
  int kind = Kind();
  if (InRange(kind, 17, 19) || IsChallengeGame()) {
    PlaceSpecialAreas();
  } else if (IsUltimateCavern()) {
    if (Random(3) == 0) OpenUpRooms();
    if (Random(3) == 0) LayLavaFields();
    if (Random(3) == 0) ScatterBones();
  } else if (IsOneOf(kind, {20, 82}) || InRange(kind, 105, 108) || InRange(kind, 119, 121) || IsLavaCave()) {
    OpenUpRooms();
    if (InRange(Kind(), 119, 121)) {
      SetLevelFlag(kLevelFlagNoTeleport);
      PlantHerbPatches();
    }
    if (IsLavaCave()) LayLavaFields();
    if (Kind() == 82) {
      PlaceBlueDragonLair();
    } else if (Kind() == 121) {
      BuildFungoidCavern();
    }
    if (InRange(Kind(), 105, 108)) ScatterBones();
  } else if (kind == 39) {
    BuildGremlinCave();
  }
}

bool SkipsOrdinaryPopulation(int kind) {
  return IsOneOf(kind, {0, 3, 10, 16, 37, 40, 48, 64, 78, 79, 83, 103, 109, 110, 115, 117, 118}) ||
         InRange(kind, 24, 28) || InRange(kind, 42, 44) || InRange(kind, 50, 53) || InRange(kind, 66, 68) ||
         InRange(kind, 85, 90) || InRange(kind, 94, 102) || InRange(kind, 122, 128) || IsAt(49, 3);
}

void RunOrdinaryPopulation(int point_x, int point_y) {
  const LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present != 0 && Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] == 0) CreateHive();
  if (!IsOneOf(Kind(), {1, 4, 7, 9, 11, 14, 65, 77, 80, 82})) {
    PlaceAltar();
    PlaceMagicStatue();
  }
  if (Kind() != 65) {
    PlaceForge();
    PlantHerbPatches();
  }
  PlacePool();
  if (Kind() != 20 && !InRange(Kind(), 119, 121)) CreateMonsterPit();
  PlaceRandomItems();
  if (IsAt(17, 4)) PlaceDwarvenPortal();
  if (Kind() == -1 || (Kind() == 65 && IsChallengeGame())) {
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
  bool river_kind = IsOneOf(kind, {-1, 7, 18, 20, 21, 65}) || InRange(kind, 56, 61) || InRange(kind, 71, 76);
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
  if (Kind() == -1) AddCorridorSecretDoors();
  if (!special) SealMapBorder();
  SetUpDungeonShift(1);
  if (Kind() == 114) PlaceMapFragmentInCave();
  PlaceMemorialStatue();
  AssignRoomEventsAndFeatures();
  if (PlaceGhostOnNewLevel()) {
    AppendLevelMessage("You sense the forces of nether approaching! ");
    NotifyGameEvent(404);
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
    if (IsWalledFixedMapKind(kind)) SetLevelFlag(0x600);
    BuildSpecialLevel();
    special = true;
  } else if (!BuildOwnLayout(kind)) {
    BuildOrdinaryLayout(&point_x, &point_y);
  }
  Populate(special, point_x, point_y);
}

void NoteStandInLevel(const char* layout) {
  LogInfo("Level kind %d at %d/%d is built as an ordinary level: %s is not there yet.", Kind(),
          Game.CurrentLevelRow, Game.CurrentLevelColumn, layout);
}

void BuildStandInLevel(const char* layout) {
  NoteStandInLevel(layout);
  int point_x = -1;
  int point_y = -1;
  BuildRoomChain(RoomTarget(), &point_x, &point_y);
  if (HasUpLink(0)) PlaceStairsInRoom(kStairsUp);
  if (GetDungeonLevel() <= kDeepestStairLevel && HasDownLink(0)) PlaceStairsInRoom(kStairsDown);
  if (HasDownLink(1)) PlaceStairsInRoom(kStairsDownSecond);
  if (HasUpLink(1)) PlaceStairsInRoom(kStairsUpSecond);
  SealMapBorder();
}

}  // namespace varn
