// Shops: the fixed shops of the towns, random shops in the dungeon, the
// keepers' names, wares and restocking, and the shopkeeper's watch.
#include "town/shops.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "character/alignment.h"
#include "character/skills.h"
#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/shop_tables.h"
#include "data/skill_table.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_list.h"
#include "tests/world/level_fixture.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {
namespace {

// Builds real levels and shops, then inspects them through the keeper: the helpers find him first,
// take the room he stands in as the shop, and walk the item lists on its squares. They are of use
// only while he is alive in his shop.
class ShopTest : public test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Game.Vitals.turnCounter = 100;
  }
  void TearDown() override {
    // The monsters go first, while the level they stand on is still as the test left it.
    DeleteAllMonsters();
    LevelTest::TearDown();
  }

  // The kind's own level in the new game's world, built from the seed.
  static void BuildKind(int kind, uint32_t seed) {
    int row = -1;
    int column = -1;
    FindLevelOfKind(kind, &row, &column);
    // A fatal check in a helper leaves only the helper: the calling test carries on, so it needs
    // checks of its own. Here it stops a row of -1 from being used as the current level.
    ASSERT_GE(row, 0) << kind;
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    // Seeded right before the build, so that draws made while finding the level or by an earlier
    // shop do not come between the seed and the level.
    SeedRandom(seed);
    ClearCapturedMessages();
    BuildLevel();
  }

  // A fresh rock level of the column-4 dungeon, where a shop is always
  // attempted, with the corridor's end at (40, 10).
  static void BuildGuaranteedShop() {
    DeleteAllMonsters();
    ClearLevelItems();
    ClearLevel();
    Game.CurrentLevelRow = 25;
    Game.CurrentLevelColumn = 4;
    // Replaces the whole record, which also wipes what an earlier shop left there, such as
    // shop_closed after an alarm. Tests that build a shop several times rely on this. Kind and
    // depth are set afterwards because the copy would overwrite them.
    CurrentLevelInfo() = LevelInfoAt(3, 0);
    CurrentLevelInfo().Kind = kLevelKindOrdinary;
    CurrentLevelInfo().DungeonLevel = 5;
    // Without this reset a second call would find the guaranteed shop already marked as placed.
    Game.GuaranteedShopPlaced = 0;
    PlaceTile(40, 10, kTileCorridor);
    CreateShop(40, 10);
  }

  // Gives null when the level has no keeper. The coordinates are needed only for the call and are
  // dropped.
  static Monster* Keeper() {
    int x = -1;
    int y = -1;
    return FindShopkeeper(&x, &y);
  }

  // The room is looked up from where the keeper stands now, so once he has been moved out this no
  // longer gives the shop.
  static const Room* KeeperRoom() {
    const Monster* keeper = Keeper();
    return keeper != nullptr ? RoomAt(keeper->x, keeper->y) : nullptr;
  }

  // Every ware on the squares of the room.
  template <typename Visit>
  static void ForEachWare(const Room* room, Visit visit) {
    for (int x = room->x1; x <= room->x2; ++x) {
      for (int y = room->y1; y <= room->y2; ++y) {
        ItemListNode* head = GetItemListAt(x, y);
        // The head node carries no item, so the walk starts at the one after it; a square may also
        // have no list at all. The visitor must not delete the node it is shown, since the next
        // link is read afterwards.
        for (ItemListNode* node = head != nullptr ? head->next : nullptr; node != nullptr;
             node = node->next) {
          visit(x, y, node->item);
        }
      }
    }
  }

  // Counts list entries, so a stack of several pieces is one ware.
  static int CountWares(const Room* room) {
    int count = 0;
    ForEachWare(room, [&](int, int, const Item*) { ++count; });
    return count;
  }

  // No ware lies in the 3 x 3 block around the shop's door.
  static void ExpectDoorBlockBare(const Room* room) {
    const LevelInfo& info = CurrentLevelInfo();
    ForEachWare(room, [&](int x, int y, const Item*) {
      // Both distances must be below 2 for a ware to be in the way: with the door at (10, 5), one
      // at (11, 6) fails and one at (12, 5) passes.
      EXPECT_FALSE(std::abs(x - info.shop_post_x) < 2 && std::abs(y - info.shop_post_y) < 2)
          << "a ware at (" << x << ", " << y << ")";
    });
  }
};

TEST_F(ShopTest, EveryTownBuildsItsOwnShopWithItsKeeper) {
  const struct {
    int kind;
    const char* name;
    const char* keeper;
  } kShops[] = {
      {kLevelKindVezavoz, "Munxip's Magnificent Munchies Mall", "Munxip"},
      {kLevelKindFlashyLights, "The Great Gift Shoppe", nullptr},
      {kLevelKindOutlawVillage, "Barnabas's Black Market", "Barnabas"},
      {kLevelKindBorderlandSettlement, "Lu'uksort's Extensive Bough Saloon", "Lu'uksort"},
      {kLevelKindDwarvenCity, "Waldenbrook's Miscellaneous Magicks Emporium", "Waldenbrook"},
      {kLevelKindMountainVillage, "Leggot's Miscellaneous Magicks Emporium", "Leggot"},
  };
  SeedRandom(77);
  // The world is made once and shared by all six rows; each level is then built in it from the
  // same seed.
  BuildNewGameWorld();
  for (const auto& shop : kShops) {
    SCOPED_TRACE(shop.name);
    BuildKind(shop.kind, 4242);
    ASSERT_NE(HasLevelFlag(kLevelFlagShop), 0u);
    EXPECT_EQ(ShopName(), shop.name);
    Monster* keeper = Keeper();
    ASSERT_NE(keeper, nullptr);
    // The casino's row has no fixed name, so there only the presence of a keeper is checked.
    if (shop.keeper != nullptr) {
      EXPECT_EQ(MonsterOwnName(keeper), shop.keeper);
    }
    EXPECT_TRUE(IsShopAttended());
    // The casino hall opens its shop's door into a passage.
    EXPECT_EQ(GetTile(CurrentLevelInfo().shop_post_x, CurrentLevelInfo().shop_post_y),
              shop.kind == kLevelKindFlashyLights ? kTileCorridor : kTileOpenDoor);
    const Room* room = KeeperRoom();
    ASSERT_NE(room, nullptr);
    // Without this, the checks on each ware below would pass on an empty shop.
    EXPECT_GT(CountWares(room), 0);
    ExpectDoorBlockBare(room);
    ForEachWare(room, [](int, int, const Item* item) { EXPECT_EQ(item->unpaid, 1); });
  }
}

TEST_F(ShopTest, TheCasinoKeeperGetsFourHundredHitPointsWhateverTheRoom) {
  // The same draws make the same keeper, from the generator as the seed
  // alone leaves it (the wares of the shop before draw a number of values
  // that depends on the item table); only the level kind and the room
  // differ. A ware that is an artifact makes its keeper stronger still, so
  // the seed is one under which none of the four shops sells one.
  bool artifact = false;
  // Builds one shop and returns its keeper's maximum hit points. The artifact flag is only ever
  // raised here, so the caller clears it before each seed and reads it after all four shops.
  auto keeper_hp = [&artifact](uint32_t seed, int kind, int width, int height) {
    DeleteAllMonsters();
    ClearLevelItems();
    ClearLevel();
    CurrentLevelInfo().Kind = kind;
    CarveRoom(10, 3, width, height);
    // The door is on the room's left side and (12, 5) lies inside both room sizes, so the same
    // squares serve the small and the large room.
    PlaceTile(10, 5, kTileClosedDoor);
    // Comes after the carving, so that both rooms and both level kinds start FillShop from the
    // same generator state.
    SeedRandomAfresh(seed);
    EXPECT_TRUE(FillShop(RoomAt(12, 5)));
    ForEachWare(KeeperRoom(), [&artifact](int, int, const Item* item) {
      artifact = artifact || IsArtifact(item);
    });
    return Keeper()->max_hit_points;
  };
  constexpr uint32_t kFirstSeed = 1;
  constexpr uint32_t kSeeds = 20;
  for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    artifact = false;
    const int plain_small = keeper_hp(seed, kLevelKindOrdinary, 5, 5);
    const int casino_small = keeper_hp(seed, kLevelKindFlashyLights, 5, 5);
    const int plain_large = keeper_hp(seed, kLevelKindOrdinary, 11, 9);
    const int casino_large = keeper_hp(seed, kLevelKindFlashyLights, 11, 9);
    // Tries the next seed; the first one without an artifact decides the test and returns.
    if (artifact) continue;
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(casino_small, plain_small + 400);
    // A large room adds four per square beyond thirty, except in the casino.
    EXPECT_EQ(plain_large, plain_small + 4 * (99 - 30));
    EXPECT_EQ(casino_large, casino_small);
    return;
  }
  // Reached only if no seed qualified; otherwise the test would pass without having compared
  // anything.
  FAIL() << "every seed from " << kFirstSeed << " to " << kFirstSeed + kSeeds - 1
         << " stocks one of the four shops with an artifact";
}

TEST_F(ShopTest, RandomShopsNeverSellMunchiesAndAlwaysHaveDoorAndKeeper) {
  Game.Identity.classIndex = kMerchant;
  Game.PCTalents[78] = 1;
  Game.PCTalents[66] = 1;
  int shops = 0;
  // An attempt may fail, so shops are counted apart from tries. The limit on tries ends the loop
  // if shops become rare, and the count after it then fails.
  for (int tries = 0; shops < 1000 && tries < 10000; ++tries) {
    DeleteAllMonsters();
    ClearLevelItems();
    ClearLevel();
    // A shop flag left from the round before would make a failed attempt count as a shop.
    CurrentLevelInfo().Flags = 0;
    PlaceTile(40, 10, kTileCorridor);
    CreateShop(40, 10);
    if (HasLevelFlag(kLevelFlagShop) == 0) continue;
    ++shops;
    const LevelInfo& info = CurrentLevelInfo();
    ASSERT_GE(info.shop_kind, 0);
    ASSERT_LT(info.shop_kind, kShopKindFoodMall);
    ASSERT_EQ(GetTile(info.shop_post_x, info.shop_post_y), kTileOpenDoor);
    const Monster* keeper = Keeper();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(IsShopRoomAt(keeper->x, keeper->y));
    // The sum of both distances is 2, which allows the square two steps straight from the door or
    // one diagonal to it.
    ASSERT_EQ(std::abs(keeper->x - info.shop_post_x) + std::abs(keeper->y - info.shop_post_y), 2);
    ExpectDoorBlockBare(KeeperRoom());
  }
  EXPECT_EQ(shops, 1000);
}

TEST_F(ShopTest, AShopThatCannotBeJoinedUpIsReportedAndGivenUp) {
  Game.CurrentLevelRow = 25;
  Game.CurrentLevelColumn = 4;
  CurrentLevelInfo().Kind = kLevelKindOrdinary;
  // The point is off the map, so no corridor can reach it. The report repeats it, and its 25/4 is
  // the level's row and column set above.
  CreateShop(-1, 300);
  const std::string text = GetCapturedMessages();
  EXPECT_NE(text.find("*** VARN created an unconnectable shop (-1, 300: -1 -> 25/4)."),
            std::string::npos);
  EXPECT_NE(text.find("README"), std::string::npos);
  // Without a corridor the room has no door: no keeper, no shop.
  EXPECT_EQ(HasLevelFlag(kLevelFlagShop), 0u);
  EXPECT_EQ(Keeper(), nullptr);
  // The failed attempt must not use up the guarantee.
  EXPECT_EQ(Game.GuaranteedShopPlaced, 0);
  EXPECT_NE(LogText().find("was given up"), std::string::npos);
}

TEST_F(ShopTest, TheGuaranteedShopSellsTheMapFragmentOnce) {
  BuildGuaranteedShop();
  ASSERT_NE(Keeper(), nullptr);
  EXPECT_EQ(Game.GuaranteedShopPlaced, 1);
  EXPECT_EQ(CurrentLevelInfo().shop_kind, 2);
  // A keeper's race is stored as -2 minus the race number, so race 5 would be -7.
  EXPECT_EQ(Keeper()->base_kind, -2 - kDwarf);
  int fragments = 0;
  ForEachWare(KeeperRoom(), [&](int, int, const Item* item) {
    // The comparison adds 1 or 0, so both a missing fragment and a second one fail the count.
    fragments += item->id == kAntediluvianDwarvenMapFragment;
    EXPECT_EQ(item->known, 1);
    EXPECT_NE(item->flags & kItemFixture, 0u);
  });
  EXPECT_EQ(fragments, 1);
}

TEST_F(ShopTest, KeeperNamesFollowTheLevelAndAnySeed) {
  const struct {
    int row;
    int column;
    int32_t seed;
  } kCases[] = {{3, 0, 0}, {50, 99, INT32_MAX}, {50, 99, INT32_MIN}, {0, 0, -1}};
  for (const auto& c : kCases) {
    Game.CurrentLevelRow = static_cast<int16_t>(c.row);
    Game.CurrentLevelColumn = static_cast<int16_t>(c.column);
    Game.ShopkeeperNameSeed = c.seed;
    // Worked out in 64 bits: row 50 and column 99 give 50 + 4950 = 5000, which added to INT32_MAX
    // would overflow 32 bits.
    int64_t index = (int64_t{c.row} + int64_t{c.row} * c.column + c.seed) % kShopkeeperNameCount;
    // The remainder takes the sign of the dividend. Row 0, column 0 and seed -1 give -1, which
    // wraps to the last name in the table.
    if (index < 0) index += kShopkeeperNameCount;
    EXPECT_EQ(ShopkeeperNameForLevel(), ShopkeeperNameTable[index]) << c.seed;
  }
  // The row, column and seed of the last case still stand, yet the village's fixed name wins over
  // the table.
  CurrentLevelInfo().Kind = kLevelKindMountainVillage;
  EXPECT_EQ(ShopkeeperNameForLevel(), "Leggot");
}

TEST_F(ShopTest, AShopKindReadFromAFileOutsideTheTableIsTheGeneralStore) {
  Game.ShopkeeperNameSeed = 0;
  // The field is a signed byte, so a file can bring negative kinds as well as ones past the end,
  // up to 127.
  for (int kind : {-3, 21, 127}) {
    CurrentLevelInfo().shop_kind = static_cast<int8_t>(kind);
    EXPECT_EQ(ShopName(), ShopkeeperNameForLevel() + "'s Miscellaneous Magicks Emporium");
  }
}

TEST_F(ShopTest, RestockingAddsWaresOutOfThePCsRoomAndNeverTheSpecials) {
  BuildGuaranteedShop();
  Monster* keeper = Keeper();
  ASSERT_NE(keeper, nullptr);
  const Room* room = KeeperRoom();
  // Sold out.
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      // Emptied by hand, so that any ware found later must come from RestockShop.
      if (HasItemsAt(x, y)) DeleteItemListAt(x, y);
    }
  }
  const int64_t gold = CurrentLevelInfo().shop_account;

  // The PC inside: only the keeper's purse grows.
  PutPC(room->x1 + 2, room->y1 + 2);
  RestockShop(keeper, keeper->x, keeper->y);
  EXPECT_GT(CurrentLevelInfo().shop_account, gold);
  EXPECT_EQ(CountWares(room), 0);

  // Watching from the corridor through the door.
  PutPC(CurrentLevelInfo().shop_post_x, CurrentLevelInfo().shop_post_y);
  // The door lies on the room's edge, so one step outward leaves the room. With x1 = 30 and the
  // door at (30, 8), the PC goes to (29, 8); y changes only for a door in the top or bottom edge.
  Game.Vitals.x += Game.Vitals.x == room->x1 ? -1 : Game.Vitals.x == room->x2 ? 1 : 0;
  Game.Vitals.y += Game.Vitals.y == room->y1 ? -1 : Game.Vitals.y == room->y2 ? 1 : 0;
  // The position was changed directly, so the view must be worked out anew before the restocking,
  // whose message depends on what the PC can see.
  UpdateView();
  ClearCapturedMessages();
  RestockShop(keeper, keeper->x, keeper->y);
  EXPECT_GT(CountWares(room), 0);
  ForEachWare(room, [](int, int, const Item* item) {
    EXPECT_NE(item->id, kAntediluvianDwarvenMapFragment);
    EXPECT_NE(item->id, kAmuletOfResurrection);
    EXPECT_EQ(item->unpaid, 1);
  });
  // An empty shop gets many wares at once: the tags change with them.
  const std::string text = GetCapturedMessages();
  EXPECT_NE(text.find("New items seem to materialize in the shop."), std::string::npos);
  EXPECT_NE(text.find("At the same time all price tags are exchanged."), std::string::npos);
  EXPECT_EQ(CurrentLevelInfo().surcharge_steps, 1);

  // A Merchant's tags never change.
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (HasItemsAt(x, y)) DeleteItemListAt(x, y);
    }
  }
  // The shop is emptied again so that this restocking is as large as the last one; only the class
  // differs, and the surcharge stays at the 1 step it had.
  Game.Identity.classIndex = kMerchant;
  ClearCapturedMessages();
  RestockShop(keeper, keeper->x, keeper->y);
  EXPECT_EQ(GetCapturedMessages().find("price tags"), std::string::npos);
  EXPECT_EQ(CurrentLevelInfo().surcharge_steps, 1);
}

// ---- The watch ----------------------------------------------------------------------------

class ShopWatchTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    BuildGuaranteedShop();
    // A fatal failure in SetUp keeps the test body from running, so each watch test can count on
    // an attended shop.
    ASSERT_TRUE(IsShopAttended());
    Game.Misc.alignment = 0;
    // Building may leave messages behind; the tests below compare the text with an empty string.
    ClearCapturedMessages();
  }
};

TEST_F(ShopWatchTest, AnAlarmWithoutAnAttendingKeeperDoesNothing) {
  Monster* keeper = Keeper();
  keeper->hit_points = 0;
  RaiseShopAlarm();
  EXPECT_EQ(GetCapturedMessages(), "");
  // Restored so that the second half tests his absence alone, not his lack of hit points.
  keeper->hit_points = keeper->max_hit_points;
  // Out of his shop.
  MoveMonsterTo(keeper->x, keeper->y, 40, 10, keeper);
  EXPECT_FALSE(IsShopAttended());
  RaiseShopAlarm();
  EXPECT_EQ(GetCapturedMessages(), "");
  EXPECT_EQ(CurrentLevelInfo().shop_closed, 0);
  EXPECT_EQ(Game.Misc.alignment, 0);
}

TEST_F(ShopWatchTest, AnAlarmClosesTheShopAndTurnsTheKeeperForGood) {
  // A deaf PC cannot hear the keeper's words and gets the vibrations instead.
  Game.StatusCounters.deafness = 5;
  RaiseShopAlarm();
  EXPECT_NE(GetCapturedMessages().find("You sense some deep vibrations."), std::string::npos);
  const Monster* keeper = Keeper();
  EXPECT_EQ(CurrentLevelInfo().shop_closed, 1);
  EXPECT_EQ(keeper->attitude, kAttitudeAggravated);
  EXPECT_EQ(keeper->major_action, kMonsterActionAttack);
  EXPECT_EQ(keeper->major_target, kTargetPC);
  // Closing the shop also ends the attendance, so a further alarm would do nothing.
  EXPECT_FALSE(IsShopAttended());
  EXPECT_EQ(Game.Misc.alignment, -250);
}

TEST_F(ShopWatchTest, TheAlarmCostsAlignmentByTheLevelKind) {
  const struct {
    int kind;
    int alignment;
  } kCases[] = {{kLevelKindOrdinary, -250}, {kLevelKindFlashyLights, -100},
                {kLevelKindOutlawVillage, 0}};
  for (const auto& c : kCases) {
    BuildGuaranteedShop();
    // Set after the build, which makes the level ordinary. The rebuild in each round is needed
    // because the alarm of the round before closed the shop.
    CurrentLevelInfo().Kind = c.kind;
    Game.Misc.alignment = 0;
    RaiseShopAlarm();
    EXPECT_EQ(Game.Misc.alignment, c.alignment) << c.kind;
  }
}

TEST_F(ShopWatchTest, AnInvisibleThiefEscapesOnlyAnUnsuspiciousKeeperOnShallowLevels) {
  Game.StatusCounters.invisibility = 100;
  LearnPCSkill(kSkillStealth, 20);
  // The first two rows pin the limit: level 10 still lets the thief go, level 11 does not. The
  // third shows that a keeper who sees the invisible notices even on level 5.
  const struct {
    int depth;
    bool suspicious;
    bool escapes;
  } kCases[] = {{10, false, true}, {11, false, false}, {5, true, false}};
  for (const auto& c : kCases) {
    CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(c.depth);
    Monster* keeper = Keeper();
    keeper->flags = c.suspicious ? kMonsterSeesInvisible : 0;
    // The keeper's second look is drawn one time in twelve: judge the
    // outcome only when he did not look.
    bool escaped = true;
    int checked = 0;
    for (uint32_t seed = 1; seed < 40 && checked < 10; ++seed) {
      SeedRandom(seed);
      if (Random(12) == 0) continue;
      // Random(12) above was a probe that used up a draw. Seeding again lets IsTheftUnnoticed
      // start from that same draw, now known not to be 0.
      SeedRandom(seed);
      // One noticed theft settles the case, and the call is then skipped for the remaining seeds.
      // An escape therefore means that all the thefts tried went unnoticed.
      escaped = escaped && IsTheftUnnoticed();
      ++checked;
    }
    EXPECT_EQ(escaped, c.escapes) << c.depth;
  }
}

TEST_F(ShopWatchTest, ALostValueIsChargedAndAGainIsNot) {
  // The keeper's lines are long enough to fill the message line: a key
  // passes its prompt.
  SetKeySource({[] { return ' '; }, [] { return true; }, [] {}});
  Game.ShopDebt = 10;
  ReactToWareValueChange(500, 320);
  // The loss of 500 - 320 = 180 is added to the debt of 10. The later gain of 580 must not be
  // taken off it.
  EXPECT_EQ(Game.ShopDebt, 190);
  EXPECT_NE(GetCapturedMessages().find("Ye'll have to pay for the damage!"), std::string::npos);
  ClearCapturedMessages();
  ReactToWareValueChange(320, 900);
  EXPECT_EQ(Game.ShopDebt, 190);
  EXPECT_NE(GetCapturedMessages().find("Thanks for enhancing the value of my wares."),
            std::string::npos);
  ClearCapturedMessages();
  // Nothing while nobody attends the shop.
  CurrentLevelInfo().shop_closed = 1;
  // A loss of 899 would be charged if the keeper were attending.
  ReactToWareValueChange(900, 1);
  EXPECT_EQ(Game.ShopDebt, 190);
  EXPECT_EQ(GetCapturedMessages(), "");
  // Takes the test's key source out again, so that it does not answer prompts in later tests.
  SetKeySource({});
}

}  // namespace
}  // namespace varn
