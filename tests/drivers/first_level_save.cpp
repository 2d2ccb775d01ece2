// Sets a scene on the first dungeon level for the end-to-end tests that need
// something there that a seed of the whole game gives only now and then (a
// shop, a vault, a goblin in sight): a test that waited for such a seed
// would fail as soon as new content changed the draws. The test makes its
// character through the creation screens and saves it on the start tunnel;
// this driver loads that game, builds the level the tunnel leads to as a
// level change does, from the first seed on (1 unless given; the tests
// derive it from their own) until one gives the scene, sets the PC down on
// its up stairway, and saves the game through the game's own saver, where
// the test loads it with -l:
//
//   varn_driver_first_level_save <character name> <scene> [first seed]
//
//   goblin  every monster of the level is gone but one goblin, a male one,
//           awake and after the PC, three squares off in its sight; the
//           PC's room is devoid of life, where it regains no hit points,
//           and holds no event
//   shop    the level has a shop with a ware that lies alone, which the PC
//           reaches over floor, corridors and doors neither locked nor
//           hidden; its monsters
//           are gone but for the keeper, and the PC carries 5,000 gold
//           pieces more, enough for most wares
//   vault   the level has a treasure vault, which the PC hears on its way
//           down (the builds hear with the keenest Perception, the PC's own
//           is kept)
//
// The level dump (VARN_TEST_LEVEL_DUMP) holds the level as it was built. Row
// 0 then reads the level's arrival message, row 2 "saved with seed <s>";
// q ends the program. No seed of 2000 giving the scene is a fatal error
// that names it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/attributes.h"
#include "commands/leaving_levels.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "session/game_options.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/tile_codes.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/scene_save.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

// The slot the start tunnel leads to: the first level of the main dungeon.
constexpr int kFirstLevelRow = 1;
constexpr int kFirstLevelColumn = 0;
constexpr uint32_t kSeedsTried = 2000;
constexpr int kGoblinDistance = 3;
constexpr int64_t kShoppingGold = 5000;

struct Point {
  int x = -1;
  int y = -1;
};

// The first up stairway of the level, where the PC arrives.
Point UpStairway() {
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (GetFeature(x, y) == kFeatureStairsUp) return {x, y};
    }
  }
  return {};
}

// A free floor square of the PC's room, in its sight, three squares off.
Point GoblinSquare() {
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  const Room* room = RoomAt(pc_x, pc_y);
  if (room == nullptr) return {};
  UpdateView();
  for (int dy = -kGoblinDistance; dy <= kGoblinDistance; ++dy) {
    for (int dx = -kGoblinDistance; dx <= kGoblinDistance; ++dx) {
      if (std::max(std::abs(dx), std::abs(dy)) != kGoblinDistance) continue;
      const int x = pc_x + dx;
      const int y = pc_y + dy;
      if (IsOnMap(x, y) && IsPassable(x, y) && !IsMonsterAt(x, y) && RoomAt(x, y) == room &&
          PCCanSeeSquare(x, y)) {
        return {x, y};
      }
    }
  }
  return {};
}

// Whether the PC can walk from its square into the room over floor,
// corridors and doors that are not locked or hidden, as the tests walk.
bool IsRoomWithinReach(const Room* room) {
  const auto walkable = [](int x, int y) {
    if (!IsOnMap(x, y)) return false;
    const int tile = GetTile(x, y);
    return tile == kTileRoomFloor || tile == kTileCorridor || tile == kTileOpenDoor ||
           tile == kTileClosedDoor || tile == kTileBrokenDoor;
  };
  std::vector<bool> seen(static_cast<size_t>(MapWidth * MapRows()), false);
  std::vector<Point> open = {{Game.Vitals.x, Game.Vitals.y}};
  seen[static_cast<size_t>(Game.Vitals.y * MapWidth + Game.Vitals.x)] = true;
  while (!open.empty()) {
    const Point square = open.back();
    open.pop_back();
    if (RoomAt(square.x, square.y) == room && GetTile(square.x, square.y) == kTileRoomFloor) return true;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = square.x + dx;
        const int y = square.y + dy;
        if (!walkable(x, y) || seen[static_cast<size_t>(y * MapWidth + x)]) continue;
        seen[static_cast<size_t>(y * MapWidth + x)] = true;
        open.push_back({x, y});
      }
    }
  }
  return false;
}

// A shop the PC can walk into, with a ware that lies alone, whose square
// shows its price.
bool HasShop() {
  if (HasLevelFlag(kLevelFlagShop) == 0) return false;
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  const Room* room = keeper != nullptr ? RoomAt(keeper->x, keeper->y) : nullptr;
  if (room == nullptr || !IsRoomWithinReach(room)) return false;
  for (int rx = room->x1; rx <= room->x2; ++rx) {
    for (int ry = room->y1; ry <= room->y2; ++ry) {
      const ItemListNode* head = GetItemListAt(rx, ry);
      if (head != nullptr && head->next != nullptr && head->next->next == nullptr) return true;
    }
  }
  return false;
}

// The wares' prices are drawn, and so is a new character's gold. The
// level's monsters, which the walk to the shop would have to fight, are
// gone but for the keeper.
void PrepareForShopping() {
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  gold->pieces = kShoppingGold;
  AddItemToBackpack(std::move(gold));
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  std::vector<Point> others;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster != keeper) others.push_back({node->monster->x, node->monster->y});
  }
  for (const Point& other : others) DeleteMonsterAt(other.x, other.y);
}

bool HasHeardVault() {
  return FindMonsterOfType(kRoyalGuardian) != nullptr &&
         CurrentMap.arrival_message.find("You hear the sound of falling coins.") !=
             std::string::npos;
}

bool HasGoblinSquare() { return GoblinSquare().x >= 0; }

void LeaveOnlyAGoblin() {
  const Point square = GoblinSquare();
  // The room holds no event and is devoid of life: the PC regains no hit
  // points there, so they fall by exactly the damage of the blows.
  Room* room = RoomAt(Game.Vitals.x, Game.Vitals.y);
  room->one_shot_event = -1;
  room->permanent_feature = kRoomFeatureDevoidOfLife;
  SetRoomFlags(room, kRoomFlagAnnounced);
  DeleteAllMonsters();
  Monster* goblin = PlaceMonster(square.x, square.y, CreateMonster(kGoblin));
  if (goblin == nullptr) FatalError("The goblin could not be placed.");
  goblin->gender = kMale;
  goblin->sleep_timer = 0;
  goblin->attitude = kAttitudeAggravated;
  OrderMonsterToAttack(goblin, kTargetPC);
}

// Whether the PC hears a vault is drawn against its Perception and its
// Listening, which the character drew: one that hears badly may hear none
// of the vaults of all the seeds. The builds hear with the keenest ears, so
// nearly every vault is heard; the PC's own come back with the scene.
int own_perception = 0;

void ListenKeenly() {
  own_perception = GetPCBaseAttribute(kPerception);
  // Stored as the highest base an attribute holds.
  SetPCAttribute(kPerception, std::numeric_limits<int>::max());
}

void ListenAsBefore() { SetPCAttribute(kPerception, own_perception); }

void NoChange() {}

struct Scene {
  std::string_view name;
  const char* what;  // for the failure
  void (*prepare)();  // before the builds
  bool (*fits)();
  void (*set)();
};

constexpr Scene kScenes[] = {
    {"goblin", "a free square in sight of the stairs", NoChange, HasGoblinSquare, LeaveOnlyAGoblin},
    {"shop", "a shop within reach with a ware that lies alone", NoChange, HasShop, PrepareForShopping},
    {"vault", "a treasure vault heard from the tunnel", ListenKeenly, HasHeardVault, ListenAsBefore},
};

// The saved game of `name`, loaded as the main menu loads it; the level
// the tunnel leads to, built until a seed gives the scene; the game saved.
void SetTheScene(const std::string& name, const Scene& scene, uint32_t first_seed) {
  SetCharacterName(name);
  GameWasRestored = 1;
  if (!SaveFileExists() || !LoadGame(1, 0, 0)) FatalError("The game of %s did not load.", name.c_str());
  if (CurrentLevelKind() != kLevelKindWilderness) FatalError("%s is not on the start tunnel.", name.c_str());
  // The tunnel is kept as a level change leaves it.
  std::string error;
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
  Game.CurrentLevelRow = kFirstLevelRow;
  Game.CurrentLevelColumn = kFirstLevelColumn;
  const int tunnel_x = Game.Vitals.x;
  const int tunnel_y = Game.Vitals.y;
  // What the builds have to say (a threat sensed) would wait at a (more):
  // the test reads the arrival message from the screen instead.
  SetMessageCapture(true);
  scene.prepare();
  uint32_t seed = first_seed;
  for (uint32_t tried = 0;; ++tried, ++seed) {
    if (tried == kSeedsTried) {
      FatalError("No first level of seeds %u to %u has %s.", first_seed, first_seed + kSeedsTried - 1,
                 scene.what);
    }
    // The builder hears from where the PC stands before the change.
    Game.Vitals.x = tunnel_x;
    Game.Vitals.y = tunnel_y;
    SeedRandomAfresh(seed);
    BuildAndPopulateLevel(kFeatureStairsUp);
    const Point stairs = UpStairway();
    if (stairs.x < 0) continue;
    Game.Vitals.x = Game.Vitals.previousX = stairs.x;
    Game.Vitals.y = Game.Vitals.previousY = stairs.y;
    if (scene.fits()) break;
  }
  const std::string arrival = CurrentMap.arrival_message;
  scene.set();
  SetMessageCapture(false);
  ClearCapturedMessages();
  Game.LevelKeptTable[kFirstLevelRow][kFirstLevelColumn] = 1;
  Game.Vitals.turnCounterOnLevel = 0;
  test::WriteTheSaveAndWaitForQuit(arrival, "saved with seed " + std::to_string(seed));
}

}  // namespace
}  // namespace varn

int varn::test::RunFirstLevelSaveDriver(int argc, char** argv) {
  const varn::Scene* scene = nullptr;
  for (const varn::Scene& known : varn::kScenes) {
    if ((argc == 3 || argc == 4) && known.name == argv[2]) scene = &known;
  }
  if (scene == nullptr) {
    std::fprintf(stderr, "usage: varn_driver_first_level_save <name> goblin|shop|vault [first seed]\n");
    return 2;
  }
  const auto first_seed = static_cast<uint32_t>(argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 1);
  varn::test::StartLikeTheGame();
  varn::SetTheScene(argv[1], *scene, first_seed);
  varn::test::EndLikeTheGame();
  return 0;
}
