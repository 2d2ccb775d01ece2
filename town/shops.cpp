/*
 * Places, stocks, names and runs the level's shop. CreateShop picks a fixed site or a random one,
 * carves the room, and hands it to FillShop, which finds the door, installs the keeper, writes the
 * shop's data into the level record and only then lays out the wares. Later calls work from that
 * record and from the keeper found on the map: restocking, reopening, identifying wares, and
 * checking where the keeper stands. The shop flag on the level and the one on the room must both
 * be set for the shop to count as attended.
 */
#include "town/shops.h"

#include <algorithm>
#include <cstdlib>

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_events.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_table.h"
#include "data/shop_tables.h"
#include "data/skill_table.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_values.h"
#include "state/game_modes.h"
#include "records/challenge_game.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kGuardedShopKind = 2;  // the column-4 dungeon's scroll shop
constexpr int kAnyItemShopKind = 5;
constexpr int kBoughSaloonShopKind = 0;
constexpr int kRandomShopKinds = 20;  // kinds 0..19; the food mall stays Vezavoz's

// The number of random rectangles BuildRandomShop tries before it gives up; the guaranteed shop
// gets five times as many.
constexpr int kFixedRandomShopAttempts = 400;
constexpr int kGuaranteedShopAttempts = 2000;

constexpr int kSilverTongueTalent = 78;
constexpr int kNaturalTraderTalent = 66;
constexpr int kChallengeShopByte = 2;

constexpr int kRandomRestockSquares = 51;

// A negative x means that no square was found; callers test x alone.
struct Point {
  int x = -1;
  int y = -1;
};

// Stays true during the whole filling of the guaranteed shop, because BuildRandomShop marks it as
// placed only after FillShop has succeeded. The keeper's race, the shop kind and the first ware
// all depend on that.
bool IsGuaranteedShopLevelNow() { return Game.GuaranteedShopPlaced == 0 && IsColumn4DeepLevel(); }

// A shop kind read from a level file may be anything; a kind outside the
// table reads as the general store.
int ShopKindOfLevel() {
  const int kind = CurrentLevelInfo().shop_kind;
  return kind >= 0 && kind < kShopKindCount ? kind : kAnyItemShopKind;
}

// The result is the n in a one in n chance of a shop: setting 3 gives one in 6 and setting 6 a
// certain shop. 0 means no shop at all, and the caller must test for it before drawing.
int ChallengeShopDivisor(int setting) {
  switch (setting) {
    case 1: return 12;
    case 2: return 9;
    case 3: return 6;
    case 4: return 4;
    case 5: return 2;
    case 6: return 1;
    default: return 0;
  }
}

bool IsPCInRoom(const Room* room) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  return room != nullptr && IsOnMap(x, y) && RoomAt(x, y) == room;
}

// The first diagonal neighbour of the door, column by column, that is
// floor of a shop room.
Point WaitingPositionBeside(int door_x, int door_y) {
  for (int x = door_x - 1; x <= door_x + 1; ++x) {
    for (int y = door_y - 1; y <= door_y + 1; ++y) {
      // Within one step each way, a distance sum of 2 leaves just the four corners: for a door at
      // (10, 5) these are (9, 4), (9, 6), (11, 4) and (11, 6). The room must already carry the
      // shop flag, or no corner qualifies.
      if (std::abs(x - door_x) + std::abs(y - door_y) != 2 || !IsOnMap(x, y)) continue;
      if (IsShopRoomAt(x, y) && GetTile(x, y) == kTileRoomFloor) return {x, y};
    }
  }
  return {};
}

// The doors of the room all become open doors; the last one column by
// column is the shop's door, the first its guard square.
void OpenShopDoors(const Room* room, Point* door, Point* guard) {
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (!IsDoorTile(GetTile(x, y))) continue;
      if (GetTile(x, y) != kTileOpenDoor) PlaceTile(x, y, kTileOpenDoor);
      *door = {x, y};
      // The guard square is set once and kept, while the door is overwritten at each find. In a
      // room with a single door both are the same square.
      if (guard->x < 0) *guard = {x, y};
    }
  }
}

int KeeperRaceForLevel(int kind, int drawn_race) {
  // The test for the guaranteed shop comes first here, as it does in ShopKindForLevel, so that
  // shop has a dwarf whatever the level kind.
  if (kind == kLevelKindDwarvenCity || IsGuaranteedShopLevelNow()) return kDwarf;
  if (kind == kLevelKindVezavoz || kind == kLevelKindFlashyLights) return kHuman;
  if (kind == kLevelKindOutlawVillage) {
    static constexpr int kRaces[] = {kHuman, kOrc, kTroll, kGnome};
    return kRaces[Random(4)];
  }
  if (kind == kLevelKindMountainVillage) {
    static constexpr int kRaces[] = {kHuman, kTroll, kDwarf, kGnome};
    return kRaces[Random(4)];
  }
  if (kind == kLevelKindBorderlandSettlement) return kGnome;
  return drawn_race;
}

int ShopKindForLevel(int kind) {
  if (IsGuaranteedShopLevelNow()) return kGuardedShopKind;
  switch (kind) {
    case kLevelKindDwarvenCity:
    case kLevelKindFlashyLights:
    case kLevelKindOutlawVillage:
    case kLevelKindMountainVillage: return kAnyItemShopKind;
    case kLevelKindVezavoz: return kShopKindFoodMall;
    case kLevelKindBorderlandSettlement: return kBoughSaloonShopKind;
    default: return Random(kRandomShopKinds);
  }
}

int PriceLevelForCharisma(int charisma) {
  const int sign = charisma > 10 ? 1 : charisma < 10 ? -1 : 0;
  // A charisma of 14 draws 0 to 19 and gives a price level from 81 to 100. A lower level means
  // lower prices and higher offers. The bounds match those that the price code applies when it
  // reads the level.
  const int level = 100 - sign * Random(std::max(1, 5 * (charisma - 10)));
  return std::min(140, std::max(70, level));
}

char ShopCategoryGlyph(int category) {
  return category == kShopCategoryFigurines ? GlyphOfType(kFigurineOfWondrousPower) : CategoryGlyph(category);
}

int MimicKindForDepth(int depth) {
  if (depth <= 11) return kMimic;
  return depth <= 19 ? kGreaterMimic : kMasterMimic;
}

// Gives the room up as a shop: no keeper, no shop on the level.
bool AbandonShop(Room* room, const char* why) {
  room->flags = static_cast<uint16_t>(room->flags & ~kRoomFlagShop);
  ClearLevelFlag(kLevelFlagShop);
  LogWarning("A shop at (%d, %d) - (%d, %d) was given up: %s", room->x1, room->y1, room->x2,
             room->y2, why);
  return false;
}

void StockShopRoom(const Room* room, int guard_x, int guard_y, bool permanent_walls) {
  const LevelInfo& info = CurrentLevelInfo();
  const int kind = CurrentLevelKind();
  const bool any_item = info.shop_item_category == kShopCategoryAnyItem;
  const char shop_glyph = any_item ? '\0' : ShopCategoryGlyph(info.shop_item_category);
  bool mimic_placed = false;
  int wares = 0;
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (GetTile(x, y) == kTileWall) {
        if (permanent_walls) PlaceTile(x, y, kTilePermanentWall);
        continue;
      }
      if (!IsPassable(x, y)) continue;
      // The door square and its eight neighbours stay bare, which keeps the entrance and the
      // keeper's waiting square clear of wares.
      if (std::abs(x - guard_x) < 2 && std::abs(y - guard_y) < 2) continue;
      // A mimic goes only where the item type it would imitate has the shop's own glyph, so it
      // does not stand out among the wares. A shop that sells anything accepts each square.
      const bool looks_like_ware = any_item || GlyphOfType(MimicItemTypeAt(x, y)) == shop_glyph;
      if (looks_like_ware && Random(30) == 0 && !mimic_placed && kind != kLevelKindVezavoz &&
          kind != kLevelKindOutlawVillage) {
        Monster* mimic = CreateMonster(MimicKindForDepth(GetDungeonLevel()));
        if (mimic != nullptr) PlaceMonster(x, y, mimic);
        // Set even when no monster could be made or placed, so a shop gets at most one attempt at
        // a mimic.
        mimic_placed = true;
        continue;
      }
      // The running count gives index 0 to the first ware laid out, which is how CreateShopWare
      // knows when to supply a special item.
      AddItemAt(x, y, CreateShopWare(wares++));
    }
  }
}

// Kept one in `odds`; a ware the shop should rarely offer.
bool IsRejectedWare(int kind) {
  // True means reject: odds of 8 turn the ware away seven times in eight, after which DrawWare
  // draws again.
  auto rare = [](int odds) { return Random(odds) != 0; };
  if (kind == kGoldPiece) return true;
  switch (kind) {
    case kWandOfWishing: return rare(8);   // wand of wishing
    case kScrollOfCorruptionRemoval: return rare(12);  // scroll of corruption removal
    case kRingOfDjinniSummoning: return rare(5);   // ring of djinni summoning
    case kPotionOfCureCorruption: return rare(6);   // potion of cure corruption
    case kPotionOfGainAttributes: return rare(40);  // potion of gain attributes
    case kPotionOfWater: return rare(2);    // potion of water
    default: break;
  }
  // These range tests rely on the potions' ids lying next to each other in the item table.
  if (kind >= kPotionOfStrength && kind <= kPotionOfMana) return rare(30);  // the attribute potions
  if (kind >= kPotionOfPotentialStrength && kind <= kPotionOfPotentialMana) return rare(20);  // the potions of potential
  return false;
}

bool IsAugustThirtieth() {
  int weekday = 0;
  int day = 0;
  int day_of_year = 0;
  int month = 0;
  int year = 0;
  GetLocalDate(weekday, day, day_of_year, month, year);
  return month == 8 && day == 30;
}

std::unique_ptr<Item> DrawWare() {
  const int category = GetShopCategory();
  // Draws until a ware is accepted. In Vezavoz five draws in six give a large ration, and the
  // sixth falls through to the shop's normal category.
  for (;;) {
    std::unique_ptr<Item> item;
    if (category == kShopCategoryAnyItem) {
      item = CreateRandomItem();
    } else if (CurrentLevelKind() == kLevelKindVezavoz && Random(6) != 0) {
      item = CreateItem(kLargeRation);
    } else if (category == kShopCategoryFigurines) {
      item = CreateItem(kFigurineOfWondrousPower);
    } else {
      const int kind = RandomIdOfTypeForLevel(category);
      // A category read from a level file may hold nothing to draw.
      item = kind >= 0 ? CreateItem(kind) : CreateRandomItem();
    }
    if (item != nullptr && !IsRejectedWare(item->id)) return item;
  }
}

// Builds a shop of the fixed level kinds: level flag, room, door, keeper.
void BuildFixedShop(int x, int y, int width, int height, int door_x, int door_y, int inner_x,
                    int inner_y) {
  // The flag, the room and the door must all be in place before FillShop, which searches the room
  // for its door. The inner point only has to lie within the room so that RoomAt can find it.
  SetLevelFlag(kLevelFlagShop);
  CarveRoom(x, y, width, height);
  PlaceTile(door_x, door_y, kTileOpenDoor);
  FillShop(RoomAt(inner_x, inner_y));
}

bool ShouldTryRandomShop(bool guaranteed) {
  if (guaranteed) return true;
  // The chance is one in 5, or one in 4 for a Merchant, and each talent takes one off the divisor.
  // A Merchant with both talents gets a shop on every second ordinary level on average.
  int divisor = Game.Identity.classIndex == kMerchant ? 4 : 5;
  if (PCHasTalent(kSilverTongueTalent)) --divisor;
  if (PCHasTalent(kNaturalTraderTalent)) --divisor;
  if (CurrentLevelKind() == kLevelKindOrdinary) return Random(divisor) == 0;
  if (IsChallengeGame() && CurrentLevelKind() == kLevelKindInfiniteDungeon) {
    const int odds = ChallengeShopDivisor(ChallengeState().levels[kChallengeShopByte]);
    return odds > 0 && Random(odds) == 0;
  }
  return false;
}

// Draws again until the value is odd. The range must be at least 2, since a range of 1 yields only
// 0 and the loop would never end.
int RandomOdd(int range) {
  int value = 0;
  do {
    value = Random(range);
  } while (value % 2 == 0);
  return value;
}

void ReportUnconnectableShop(int door_x, int door_y) {
  const std::string first =
      Format("*** VARN created an unconnectable shop (%d, %d: %d -> %d/%d).", door_x, door_y,
             CurrentLevelKind(), Game.CurrentLevelRow, Game.CurrentLevelColumn);
  const char* second =
      "*** Please report this fault with this run's varn.log, as the README describes.";
  Beep();
  PrintMessage("%s", first.c_str());
  ForceMoreNow();
  PrintMessage("%s", second);
  ForceMoreNow();
  LogError("%s", first.c_str());
  LogError("%s", second);
}

void BuildRandomShop(int door_x, int door_y) {
  const bool guaranteed = IsGuaranteedShopLevelNow();
  if (!ShouldTryRandomShop(guaranteed)) return;
  const int attempts = guaranteed ? kGuaranteedShopAttempts : kFixedRandomShopAttempts;
  // The bottom five rows of the map are kept free of random shops, and a door in them counts as
  // unconnectable.
  const int rows = MapHeight - 5;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    // Sizes are rounded up to odd numbers: heights come out as 5, 7 or 9 and widths as 7, 9 or 11.
    // With odd corners from RandomOdd, all four walls then lie on odd coordinates.
    int height = Random(4) + 5;
    if (height % 2 == 0) ++height;
    int width = Random(5) + 6;
    if (width % 2 == 0) ++width;
    const int x = RandomOdd(MapWidth - width);
    const int y = RandomOdd(rows - height);
    // Only untouched rock is accepted, so the shop never cuts into rooms or corridors that already
    // exist.
    if (!IsAreaSolidRock(x, y, width, height)) continue;
    int inner_x = 0;
    int inner_y = 0;
    do {
      inner_x = x + 1 + Random(width - 2);
      inner_y = y + 1 + Random(height - 2);
    } while (inner_x % 2 != 0 || inner_y % 2 != 0);
    // Set before the room is filled; AbandonShop clears it again if the shop cannot be completed.
    SetLevelFlag(kLevelFlagShop);
    const bool connectable = door_x >= 0 && door_y >= 0 && door_x < MapWidth && door_y < rows;
    if (!connectable) ReportUnconnectableShop(door_x, door_y);
    CarveRoom(x, y, width, height);
    // With no usable door position the room is still carved and filled after the report, but no
    // corridor leads to it.
    if (connectable) DigCorridor(inner_x, inner_y, door_x, door_y);
    if (FillShop(RoomAt(inner_x, inner_y)) && guaranteed) Game.GuaranteedShopPlaced = 1;
    // The first site that fits ends the search, even if FillShop then gave the shop up.
    return;
  }
}

}  // namespace

// ---- Building -----------------------------------------------------------------------

void CreateShop(int door_x, int door_y) {
  const int left = BoxLeft();
  const int top = BoxTop();
  switch (CurrentLevelKind()) {
    case kLevelKindDwarvenCity: {
      int x = 0;
      while (x < MapWidth && !IsPassable(x, 2)) ++x;
      // The room takes the eight columns from x on, so a start this far right would leave no space
      // for it.
      if (x >= MapWidth - 8) return;  // the cave left no place for it
      BuildFixedShop(x, 2, 8, 7, x + 2, 8, x + 1, 3);
      return;
    }
    case kLevelKindFlashyLights: {
      const int w = (MapWidth - 8) / 2;
      const int h = MapHeight - 9;
      BuildFixedShop(w + 6, 3, w, h, w + 6, h / 2 + 3, w + 7, 4);
      return;
    }
    case kLevelKindVezavoz:
      BuildFixedShop(left + 49, top + 10, 11, 5, left + 55, top + 10, left + 50, top + 11);
      return;
    case kLevelKindOutlawVillage:
      BuildFixedShop(left + 17, top + 11, 9, 5, left + 23, top + 11, left + 18, top + 12);
      return;
    case kLevelKindMountainVillage:
      BuildFixedShop(left + 53, top + 5, 13, 4, left + 55, top + 8, left + 54, top + 6);
      return;
    case kLevelKindBorderlandSettlement:
      BuildFixedShop(left + 19, top + 2, 13, 5, left + 25, top + 2, left + 20, top + 3);
      return;
    default:
      BuildRandomShop(door_x, door_y);
      return;
  }
}

bool FillShop(Room* room) {
  const int kind = CurrentLevelKind();
  const bool fixed = kind == kLevelKindDwarvenCity || kind == kLevelKindFlashyLights ||
                     kind == kLevelKindVezavoz || kind == kLevelKindOutlawVillage ||
                     kind == kLevelKindMountainVillage || kind == kLevelKindBorderlandSettlement;
  if (room == nullptr) FatalError("No shop to wait in available.");
  // Walls are permanent two times in three on the upper levels, and without exception below
  // dungeon level 10.
  const bool permanent_walls = Random(3) != 0 || GetDungeonLevel() > 10;

  // Where the keeper waits and guards; a random room without them is given
  // up, the designed shops must have them.
  SetRoomFlags(room, kRoomFlagShop);
  Point door;
  Point guard;
  OpenShopDoors(room, &door, &guard);
  const Point waiting = door.x >= 0 ? WaitingPositionBeside(door.x, door.y) : Point{};
  if (waiting.x < 0 || guard.x < 0) {
    if (fixed) FatalError("Could not locate the waiting position for the shopkeeper.");
    return AbandonShop(room, door.x < 0 ? "no door" : "no waiting square");
  }

  Monster* keeper = CreateMonster(kShopkeeper);
  if (keeper == nullptr) return AbandonShop(room, "no keeper");
  // The race is stored as -2 - race, and the same formula reads back the race that the new keeper
  // came with: -2 - (-5) is 3. KeeperRaceFactor in the price code relies on this encoding.
  keeper->base_kind = -2 - KeeperRaceForLevel(kind, -2 - keeper->base_kind);
  keeper->attitude = kAttitudePeaceful;
  // The area includes the walls. A room of 9 by 7 covers 63 squares, which adds 33 levels and 132
  // hit points to the keeper.
  const int area = (room->x2 - room->x1 + 1) * (room->y2 - room->y1 + 1);
  if (kind == kLevelKindFlashyLights) {
    keeper->max_hit_points += 400;
  } else if (area > 30) {
    keeper->level += area - 30;
    keeper->max_hit_points += 4 * (area - 30);
  }
  keeper->hit_points = keeper->max_hit_points;

  LevelInfo& info = CurrentLevelInfo();
  info.price_level = static_cast<int16_t>(PriceLevelForCharisma(GetPCAttribute(kCharisma)));
  const int shop_kind = ShopKindForLevel(kind);
  info.shop_kind = static_cast<int8_t>(shop_kind);
  // Must be stored before the room is stocked, because DrawWare and StockShopRoom read the
  // category from the level record.
  info.shop_item_category = ShopKindNameTable[shop_kind].category;
  info.shop_post_x = guard.x;
  info.shop_post_y = guard.y;

  keeper->Facing = DirectionTowards(waiting.x, waiting.y, guard.x, guard.y);
  // The keeper has to stand in the room before any ware is made: an artifact among the wares
  // strengthens him only if the shop already counts as attended.
  if (PlaceMonster(waiting.x, waiting.y, keeper) == nullptr) return AbandonShop(room, "no keeper");

  StockShopRoom(room, guard.x, guard.y, permanent_walls);

  // The account starts at 1000 and gains 10 to 2000 for each dungeon level, so a shop on level 5
  // opens with 1050 to 11000. This is all the gold the keeper can pay out until restocking adds
  // more.
  int64_t gold = 1000;
  for (int level = 0; level < GetDungeonLevel(); ++level) gold += RollDice("10d200");
  if (kind == kLevelKindOutlawVillage) gold += 20000;
  info.shop_account = gold;
  return true;
}

std::unique_ptr<Item> CreateShopWare(int index) {
  const int kind = CurrentLevelKind();
  std::unique_ptr<Item> item;
  // Index 0 is reserved for special items at the first stocking. RestockShop passes 1, so it never
  // brings another one.
  if (index == 0 && IsGuaranteedShopLevelNow()) {
    item = CreateItem(kAntediluvianDwarvenMapFragment);
  } else if (index == 0 && kind == kLevelKindOutlawVillage && IsAugustThirtieth()) {
    item = CreateItemWithStatus(kAmuletOfResurrection, 0, 0, 2);
  } else {
    item = DrawWare();
  }
  item->unpaid = 1;
  if (kind == kLevelKindFlashyLights) {
    // The Flashy Lights shop shows no more than is already known of an item, while elsewhere each
    // ware is laid out as known. IdentifyShopWares makes the same exception.
    item->known |= KnownStateOfItem(item.get());
  } else {
    item->known = 1;
  }
  item->flags |= kItemFixture;
  EmpowerShopkeeperForArtifact(item.get());
  return item;
}

// ---- Names ----------------------------------------------------------------------------

std::string ShopName() {
  const std::string keeper = ShopkeeperNameForLevel();
  switch (CurrentLevelKind()) {
    case kLevelKindFlashyLights: return "The Great Gift Shoppe";
    case kLevelKindOutlawVillage: return Format("%s's Black Market", keeper.c_str());
    case kLevelKindBorderlandSettlement:
      return Format("%s's Extensive Bough Saloon", keeper.c_str());
    default: return Format("%s's %s", keeper.c_str(), ShopKindNameTable[ShopKindOfLevel()].name);
  }
}

std::string ShopkeeperNameForLevel() {
  switch (CurrentLevelKind()) {
    case kLevelKindDwarvenCity: return "Waldenbrook";
    case kLevelKindVezavoz: return "Munxip";
    case kLevelKindOutlawVillage: return "Barnabas";
    case kLevelKindMountainVillage: return "Leggot";
    case kLevelKindBorderlandSettlement: return "Lu'uksort";
    default: break;
  }
  const int64_t row = Game.CurrentLevelRow;
  const int64_t column = Game.CurrentLevelColumn;
  // The seed comes from a saved game: any value gives a name.
  int64_t index = (row + row * column + Game.ShopkeeperNameSeed) % kShopkeeperNameCount;
  // The remainder takes the sign of the sum, so a negative seed could give an index below 0;
  // adding the count brings it back into the table. The same level and seed give the same name
  // each time.
  if (index < 0) index += kShopkeeperNameCount;
  return ShopkeeperNameTable[index];
}

std::string RandomShopkeeperName() {
  if (Random(6) == 0) return "Waldenbrook";
  if (Random(6) == 0) return "Leggot";
  if (Random(6) == 0) return "Barnabas";
  if (Random(6) == 0) return "Munxip";
  // The tests run in sequence, so the earlier names are slightly more likely than the later ones.
  // This one can come up only after turn 7999.
  if (Random(6) == 0 && Game.Vitals.turnCounter > 7999) return "Lu'uksort";
  return ShopkeeperNameTable[Random(kShopkeeperNameCount)];
}

std::string RandomShopkeeperRemark() {
  if (CurrentLevelKind() == kLevelKindOutlawVillage) {
    // The outlaw village's remarks follow the ordinary ones in the same table, hence the offset.
    return ShopkeeperRemarkTable[kShopkeeperRemarkCount + Random(kOutlawShopkeeperRemarkCount)];
  }
  return ShopkeeperRemarkTable[Random(kShopkeeperRemarkCount)];
}

// ---- The shop at work -------------------------------------------------------------------

int GetShopCategory() { return CurrentLevelInfo().shop_item_category; }

void RestockShop(Monster* keeper, int x, int y) {
  if (keeper == nullptr || !IsOnMap(x, y)) return;
  const Room* room = RoomAt(x, y);
  if (room == nullptr) return;
  LevelInfo& info = CurrentLevelInfo();
  // The account grows before the check for the PC, so the keeper earns gold even when the PC's
  // presence stops the restocking.
  for (int level = 0; level < GetDungeonLevel(); ++level) info.shop_account += RollDice("30d300");
  if (IsPCInRoom(room)) return;

  int stacks = 0;
  int monsters = 0;
  for (int ix = room->x1 + 1; ix < room->x2; ++ix) {
    for (int iy = room->y1 + 1; iy < room->y2; ++iy) {
      stacks += CountItemStacksAt(ix, iy);
      if (IsMonsterAt(ix, iy)) ++monsters;
    }
  }
  // One less than the number of squares inside the walls: a room of 9 by 7 has 35 of them, which
  // makes 34. Too many monsters stop the restocking, and a full shop gets new wares only one time
  // in twenty.
  const int inner = (room->x2 - room->x1 - 1) * (room->y2 - room->y1 - 1) - 1;
  if (monsters >= inner / 2) return;
  if (stacks >= inner && Random(20) != 0) return;

  if (PCCanSeeSquare(keeper->x, keeper->y)) {
    PrintMessage("%s makes some arcane gestures.", GetMonsterSubjectName(keeper).c_str());
  } else if (!IsPCDeaf() && PCSkillCheck(kSkillListening, 100) != 0) {
    PrintYouMessage("hear arcane mumbling.");
  }

  // With 34 as the limit and 20 stacks present, the count is 14 + 3 plus 0 to 2, thus 17 to 19. A
  // full shop draws 3 to 14 instead.
  const int count = stacks < inner ? std::max(3, Random(3) + inner - stacks + inner / 10)
                                   : Random(12) + std::min(3, inner / 10);
  bool tags_exchanged = false;
  // A large delivery raises the surcharge by one step, and after turn 5000 a small one may do so
  // too. Merchants and Vezavoz are spared. The limit of 100 matches the most steps the price code
  // will count.
  if (count > inner / 4 || (Game.Vitals.turnCounter > 5000 && Random(6) == 0)) {
    if (info.surcharge_steps < 100 && CurrentLevelKind() != kLevelKindVezavoz &&
        Game.Identity.classIndex != kMerchant) {
      ++info.surcharge_steps;
      tags_exchanged = true;
    }
  }

  auto is_free = [](int sx, int sy) { return !IsMonsterAt(sx, sy) && GetTile(sx, sy) != kTileMagma; };
  bool seen = false;
  for (int n = 0; n < count; ++n) {
    Point square;
    // Takes the first bare square column by column. The outer loop has to test square.x as well,
    // since the break leaves only the inner one.
    for (int ix = room->x1 + 1; ix < room->x2 && square.x < 0; ++ix) {
      for (int iy = room->y1 + 1; iy < room->y2; ++iy) {
        if (!HasItemsAt(ix, iy) && is_free(ix, iy)) {
          square = {ix, iy};
          break;
        }
      }
    }
    // With no bare square left, random squares are tried and the ware may join items already lying
    // there. After 51 misses this ware is dropped.
    for (int tries = 0; square.x < 0 && tries < kRandomRestockSquares; ++tries) {
      const int rx = room->x1 + 1 + Random(room->x2 - room->x1 - 1);
      const int ry = room->y1 + 1 + Random(room->y2 - room->y1 - 1);
      if (is_free(rx, ry)) square = {rx, ry};
    }
    if (square.x < 0 || !is_free(square.x, square.y)) continue;
    const bool was_bare = !HasItemsAt(square.x, square.y);
    // Restocking must not produce artifacts. The ban is lifted right after the one creation, so
    // that it does not affect items made elsewhere.
    ForbidArtifactCreation();
    std::unique_ptr<Item> ware = CreateShopWare(1);
    AllowArtifactCreation();
    AddItemAt(square.x, square.y, std::move(ware));
    if (was_bare && PCCanSeeSquare(square.x, square.y)) seen = true;
  }
  // The PC learns of the delivery only by seeing a bare square filled; otherwise the surcharge
  // also rises without a message.
  if (!seen) return;
  PrintMessage("New items seem to materialize in the shop.");
  if (tags_exchanged) PrintMessage("At the same time all price tags are exchanged.");
}

// Undoes CloseShop and makes the keeper peaceful again, so the keeper must not be null. Items in
// the room whose category equals the shop's become unpaid wares, including any the PC has left
// there.
void ReopenShop(Monster* keeper) {
  CurrentLevelInfo().shop_closed = 0;
  keeper->attitude = kAttitudePeaceful;
  keeper->ActionChanged = 1;
  if (!IsOnMap(keeper->x, keeper->y)) return;
  const Room* room = RoomAt(keeper->x, keeper->y);
  if (room == nullptr) return;
  const int category = GetShopCategory();
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      ItemListNode* head = GetItemListAt(x, y);
      if (head == nullptr) continue;
      for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
        if (GetItemCategory(node->item) == category) node->item->unpaid = 1;
      }
      // Done after the walk over the square's list, because merging stacks could remove the nodes
      // being visited.
      RestackItemsAt(x, y);
    }
  }
}

// Returns 1 when at least one ware was unknown before, and 0 when nothing changed or no shop is
// attended. Items that are not unpaid are left alone.
int IdentifyShopWares() {
  if (CurrentLevelKind() == kLevelKindFlashyLights || !IsShopAttended()) return 0;
  int x = -1;
  int y = -1;
  const Monster* keeper = FindShopkeeper(&x, &y);
  if (keeper == nullptr || !IsOnMap(x, y)) return 0;
  const Room* room = RoomAt(x, y);
  if (room == nullptr) return 0;
  int changed = 0;
  for (int ix = room->x1 + 1; ix < room->x2; ++ix) {
    for (int iy = room->y1 + 1; iy < room->y2; ++iy) {
      ItemListNode* head = GetItemListAt(ix, iy);
      if (head == nullptr) continue;
      for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
        Item* item = node->item;
        if (item->unpaid == 0) continue;
        if (item->known == 0) changed = 1;
        item->known = 1;
      }
    }
  }
  return changed;
}

void ShopkeeperClearsSquare(Monster* keeper, int x, int y) {
  if (!HasItemsAt(x, y)) return;
  if (PCCanSeeSquare(keeper->x, keeper->y)) {
    PrintMessage("%s repositions some items.", GetMonsterSubjectName(keeper).c_str());
  } else if (PCCanSeeSquare(x, y)) {
    PrintMessage("Some items are moved by an invisible force.");
  }
  MoveItemsIntoShop(x, y);
  NotifyGameEvent(kShopRestockedEvent);
}

void EmpowerShopkeeperForArtifact(const Item* item) {
  if (item == nullptr || !IsArtifact(item) || item->id == kSi) return;
  if (!IsShopAttended()) return;
  int x = -1;
  int y = -1;
  Monster* keeper = FindShopkeeper(&x, &y);
  if (keeper == nullptr) return;
  // A minimum level of 20 gives half 10, power 13 and 130 more hit points; one of 4 gives power 6
  // and 60 more. The keeper is also healed to his new maximum.
  const int half = ItemMinLevel(item) / 2;
  const int power = half < 3 ? 6 : half + 3;
  EmpowerMonster(keeper, power, 1);
  keeper->max_hit_points += std::max(50, 10 * power);
  keeper->hit_points = keeper->max_hit_points;
}

bool RoomHasOtherKnownItem(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  const Room* room = RoomAt(x, y);
  if (room == nullptr) return false;
  for (int rx = room->x1; rx <= room->x2; ++rx) {
    for (int ry = room->y1; ry <= room->y2; ++ry) {
      if ((rx != x || ry != y) && HasKnownItem(rx, ry)) return true;
    }
  }
  return false;
}

// Also true when there is no attended shop or no room around the keeper, so a true result does not
// prove that a shop exists. A single known tile, walls included, makes it false.
bool IsShopRoomUnknown() {
  if (!IsShopAttended()) return true;
  int x = -1;
  int y = -1;
  if (FindShopkeeper(&x, &y) == nullptr || !IsOnMap(x, y)) return true;
  const Room* room = RoomAt(x, y);
  if (room == nullptr) return true;
  for (int rx = room->x1; rx <= room->x2; ++rx) {
    for (int ry = room->y1; ry <= room->y2; ++ry) {
      if (HasKnownTile(rx, ry)) return false;
    }
  }
  return true;
}

namespace {

// A level without any keeper is a fatal error here, so callers must know that one exists. A closed
// shop or a keeper who is no longer peaceful merely gives false.
bool IsOpenKeeperAt(int x, int y) {
  int keeper_x = -1;
  int keeper_y = -1;
  const Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  if (keeper == nullptr) FatalError("No keeper available that might be guarding something.");
  return CurrentLevelInfo().shop_closed == 0 && keeper->attitude == kAttitudePeaceful &&
         keeper_x == x && keeper_y == y;
}

}  // namespace

bool IsKeeperAtGuardPosition() {
  const LevelInfo& info = CurrentLevelInfo();
  return IsOpenKeeperAt(info.shop_post_x, info.shop_post_y);
}

bool IsKeeperAtWaitingPosition() {
  const LevelInfo& info = CurrentLevelInfo();
  // The waiting square is not stored but found again from the shop's post. It depends on the tiles
  // as they are now, so a changed floor square beside the door can shift it.
  const Point waiting = IsOnMap(info.shop_post_x, info.shop_post_y)
                            ? WaitingPositionBeside(info.shop_post_x, info.shop_post_y)
                            : Point{};
  return IsOpenKeeperAt(waiting.x, waiting.y);
}

void CloseShop() { CurrentLevelInfo().shop_closed = 1; }

std::string MakeMonsterSerialCode(const Monster* monster) {
  // Serial 5 at (10, 3) gives 5 + 130 + 237 = 372, padded to 00372. The letter comes from 5 + 70 +
  // 57 = 132, which leaves 2 after division by 26, so the code is 00372-C. It changes whenever the
  // monster moves.
  int number = monster->serial + 13 * monster->x + 79 * monster->y;
  std::string code = std::to_string(number);
  while (code.size() < 5) code.insert(code.begin(), '0');
  int letter = (monster->serial + 7 * monster->x + 19 * monster->y) % 26;
  if (letter < 0) letter += 26;
  code += '-';
  code += static_cast<char>('A' + letter);
  return code;
}

}  // namespace varn
