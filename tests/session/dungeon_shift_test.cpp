// Shifting levels: where a band is placed between the stairs, what one shift
// moves (terrain, items, monsters, traps, event squares, the PC), what it
// tells, the remembered map, and the event's words across a save.
#include "session/dungeon_shift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/interaction_events.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "world/level_map.h"
#include "world/map_shift.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;
using test::MemorySink;
using test::MemorySource;

// Schedules shifts of a band of columns or rows, takes their events out of the queue and either
// reads their fields or hands them to DoShiftDungeon, then compares the level, the remembered map
// and the messages. The queue is the shared state: a shift that runs puts its own next step back
// into it, so helpers take events out by kind or by position. Tests that look for messages clear
// the captured text first and bring the view up to date, because what the PC sees decides what is
// told.
constexpr int kLastRow = 19;  // MapHeight - 6 on the 80 x 25 screen

// The fields of a shift event in plain form. The position is a column when the band moves north or
// south and a row when it moves east or west; turn is the PC's turn in which the event last told
// of itself.
struct Shift {
  int position = -1;
  int size = 0;
  int direction = -1;
  int interval = 0;
  int turn = 0;
};

class DungeonShiftTest : public test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    InitializeInteractionEvents();
  }
  // Events and monsters are freed while the level still exists; the base class takes that down
  // last.
  void TearDown() override {
    FreeInteractionEvents();
    DeleteAllMonsters();
    LevelTest::TearDown();
  }

  // The next shift event of the level, taken from the queue.
  static JsonPtr NextShift() {
    // Events of other kinds met on the way are popped and lost. Where they are still needed,
    // TakeShift is the one to use.
    while (JsonPtr event = PopNextEvent()) {
      if (JsonGetInt32(event.get(), "0") == kDoShiftDungeon) return event;
    }
    return nullptr;
  }

  // The shift event of the band at `position`; the other events stay queued.
  static JsonPtr TakeShift(int position) {
    std::vector<JsonPtr> others;
    JsonPtr found;
    while (JsonPtr event = PopNextEvent()) {
      // Only the first match is taken; a second shift at the same position goes back with the
      // others.
      if (found == nullptr && JsonGetInt32(event.get(), "0") == kDoShiftDungeon &&
          JsonGetInt32(event.get(), "a") == position) {
        found = std::move(event);
      } else {
        others.push_back(std::move(event));
      }
    }
    for (JsonPtr& event : others) {
      // The due time must be read before the move, which leaves the pointer empty.
      const int64_t due = JsonGetInt64(event.get(), "3");
      ScheduleEventAt(std::move(event), due);
    }
    return found;
  }

  static Shift Read(const JsonNode* event) {
    return {JsonGetInt32(event, "a"), JsonGetInt16(event, "b"), JsonGetInt32(event, "c"),
            JsonGetInt32(event, "d"), JsonGetInt32(event, "e")};
  }

  // The shift event for the band, run once now.
  static void RunShift(int position, int size, int direction) {
    // The event is run as soon as it is scheduled, without waiting for its time.
    ScheduleDungeonShift(position, size, direction, 500);
    JsonPtr event = NextShift();
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_NE(event, nullptr);
    DoShiftDungeon(std::move(event));
  }
};

TEST_F(DungeonShiftTest, ABandLiesStrictlyBetweenStairsFarApart) {
  int low = 100;
  int high = -1;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    ASSERT_TRUE(PlaceDungeonShift(10, 5, 40, 12, kShiftSouth));
    // The popped event lives just long enough for Read to copy its fields, and the queue is empty
    // again for the next seed.
    const Shift shift = Read(NextShift().get());
    EXPECT_GE(shift.size, 2);
    EXPECT_LE(shift.size, 4);
    EXPECT_GT(shift.position, 10);
    EXPECT_LT(shift.position + shift.size - 1, 40);
    EXPECT_GE(shift.interval, 400);
    EXPECT_LE(shift.interval, 6589);
    // The highest position depends on the size, so the extremes are gathered for size 3 alone.
    if (shift.size != 3) continue;
    low = std::min(low, shift.position);
    high = std::max(high, shift.position);
  }
  EXPECT_EQ(low, 11);
  // A band of three at 37 covers columns 37 to 39, the last ones before the stairs at 40; 11 is
  // the first column after the stairs at 10.
  EXPECT_EQ(high, 37);
  EXPECT_NE(HasLevelFlag(kLevelFlagShifting), 0u);
}

TEST_F(DungeonShiftTest, StairsNearTheFarEdgeNeverPushTheBandOffTheMap) {
  struct Case {
    int p1x, p1y, p2x, p2y;
  };
  // Neither pair leaves a free column or row between its stairs, so the band has to lie elsewhere
  // and the map's edge becomes the limit.
  const Case cases[] = {{76, 17, 77, 18}, {78, 18, 79, 19}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
      for (int direction : {kShiftNorth, kShiftEast}) {
        SeedRandom(seed);
        ASSERT_TRUE(PlaceDungeonShift(c.p1x, c.p1y, c.p2x, c.p2y, direction));
        const Shift shift = Read(NextShift().get());
        // North moves columns, of which there are 80, and east moves rows 0 to 19. A band of three
        // at 77 just fits, as 77 + 3 = 80.
        const int limit = direction == kShiftNorth ? 80 : 20;
        ASSERT_LE(shift.position + shift.size, limit) << seed;
      }
    }
  }
}

TEST_F(DungeonShiftTest, ASecondStaircaseOrAHiveKeepsTheLevelStill) {
  Floor(5, 5, 60, 15);
  PlaceFeature(10, 10, kFeatureStairsDown);
  PlaceFeature(50, 10, kFeatureStairsUp);
  PlaceFeature(30, 6, kFeatureStairsDownSecond);
  EXPECT_FALSE(TryDungeonShift());
  PlaceFeature(30, 6, kFeatureNone);
  CurrentLevelInfo().hive_present = 1;
  EXPECT_FALSE(SetUpDungeonShift(0));
  CurrentLevelInfo().hive_present = 0;
  EXPECT_EQ(NextShift(), nullptr);
  // The same level takes a shift once both obstacles are gone, which shows that they caused the
  // refusals.
  EXPECT_TRUE(SetUpDungeonShift(0));
  EXPECT_NE(NextShift(), nullptr);
}

TEST_F(DungeonShiftTest, ANorthShiftCarriesTheTopRowWithEverythingOnItToTheBottom) {
  Floor(0, 0, 79, kLastRow);
  UpdateView();
  PutPC(11, 0);
  Game.Vitals.previousX = 11;
  Game.Vitals.previousY = 1;
  PlaceTile(10, 5, kTileWater);
  AddItemAt(10, 0, CreateItem(kRock));
  Monster* monster = CreateMonster(kGoblin);
  ASSERT_EQ(PlaceMonster(12, 0, monster), monster);
  SetTrapTypeAt(10, 0, 7);
  PlaceFeature(10, 0, kFeatureHiddenTrap);
  SetTrapTypeAt(9, 0, 4);  // outside the band: stays
  JsonPtr marked = InitializeLocalEventObject(nullptr, kDoSpawnFungoids, Game.CurrentLevelRow,
                                              Game.CurrentLevelColumn);
  // "h" and "i" hold the square the event is about. It lies on the band's top row, so it must
  // travel to the bottom with the rest.
  JsonSetInt32(marked.get(), "h", 12);
  JsonSetInt32(marked.get(), "i", 0);
  ScheduleEventAt(std::move(marked), 5000);
  UpdateView();
  ClearCapturedMessages();

  RunShift(10, 3, kShiftNorth);

  EXPECT_EQ(Game.Vitals.x, 11);
  EXPECT_EQ(Game.Vitals.y, kLastRow);
  EXPECT_EQ(Game.Vitals.previousY, 0);
  EXPECT_EQ(GetTile(10, 4), kTileWater);
  EXPECT_TRUE(HasItemsAt(10, kLastRow));
  EXPECT_FALSE(HasItemsAt(10, 0));
  EXPECT_EQ(GetMonsterAt(12, kLastRow), monster);
  // The monster keeps its own coordinates besides its place on the map, and both must agree after
  // the shift.
  EXPECT_EQ(monster->y, kLastRow);
  EXPECT_EQ(GetMonsterAt(12, 0), nullptr);
  EXPECT_EQ(GetTrapTypeAt(10, kLastRow), 7);
  EXPECT_EQ(GetFeature(10, kLastRow), kFeatureHiddenTrap);
  EXPECT_EQ(GetTrapTypeAt(9, 0), 4);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "A whole section of the dungeon shifts to the north!")) << text;
  EXPECT_TRUE(Contains(text, "Everything is shaking violently!")) << text;

  bool moved = false;
  while (JsonPtr event = PopNextEvent()) {
    // The shift's own next step is in the queue as well and is passed over.
    if (JsonGetInt32(event.get(), "0") != kDoSpawnFungoids) continue;
    EXPECT_EQ(JsonGetInt32(event.get(), "h"), 12);
    EXPECT_EQ(JsonGetInt32(event.get(), "i"), kLastRow);
    moved = true;
  }
  EXPECT_TRUE(moved);
}

TEST_F(DungeonShiftTest, AShiftIsToldOncePerTurnOfThePCPerEvent) {
  Floor(0, 0, 79, kLastRow);
  PutPC(14, 10);
  UpdateView();
  ScheduleDungeonShift(10, 2, kShiftSouth, 500);
  // The PC at (14, 10) stands outside both bands: columns 10 and 11 lie to the west, rows 7 and 8
  // to the north.
  ScheduleDungeonShift(7, 2, kShiftEast, 500);
  auto run = [](int position) {
    JsonPtr event = TakeShift(position);
    // ASSERT macros need a function that returns nothing, so this lambda, which returns the text,
    // has to use EXPECT.
    EXPECT_NE(event, nullptr);
    DoShiftDungeon(std::move(event));
    return Messages();
  };
  Game.Vitals.turnCounter = 7;
  ClearCapturedMessages();
  EXPECT_TRUE(Contains(run(10), "A whole section of the dungeon west of you shifts to the south!"));
  // The first run queued its next step, which is taken here. Messages hands over the captured text
  // and empties it, so the first run's words do not show up again.
  EXPECT_EQ(run(10), "");                                           // the same turn
  EXPECT_TRUE(Contains(run(7), "north of you shifts to the east!"));  // its own word
  JsonPtr kept = TakeShift(10);
  EXPECT_EQ(Read(kept.get()).turn, 7);
  // The event goes back with turn 7 still in it; only the PC's new turn below lets it speak again.
  ScheduleEventAt(std::move(kept), Game.CurrentPointInTime);
  Game.Vitals.turnCounter = 8;
  EXPECT_TRUE(Contains(run(10), "shifts to the south!"));
}

TEST_F(DungeonShiftTest, AShiftOutOfSightLeavesTheRememberedMapAsItWas) {
  Floor(50, 5, 60, 15);  // a closed room; the band runs through rock
  PutPC(55, 10);
  UpdateView();
  // The corridor is laid after the view was updated, so the PC has not seen it.
  Floor(11, 0, 11, kLastRow, kTileCorridor);
  SetKnownTile(11, 0, kTileCorridor, 7);
  ClearCapturedMessages();
  RunShift(10, 3, kShiftNorth);
  EXPECT_EQ(GetKnownTile(11, 0).tile, kTileCorridor);
  // Had the remembered map moved too, the corridor known at row 0 would now be at the bottom row.
  EXPECT_EQ(GetKnownTile(11, kLastRow).tile, 0);
  EXPECT_TRUE(Contains(Messages(), "hear a violent grating sound!"));

  // Seen, the remembered map moves with the real one.
  FreeInteractionEvents();  // the first band's next step
  // The queue must be set up again before the second band can be scheduled.
  InitializeInteractionEvents();
  PutPC(11, 10);
  UpdateView();
  SetKnownTile(11, 0, kTileWater, 9);
  RunShift(10, 3, kShiftSouth);
  EXPECT_EQ(GetKnownTile(11, 1).tile, kTileWater);
}

TEST_F(DungeonShiftTest, APendingShiftKeepsItsWordsAcrossASave) {
  ScheduleDungeonShift(30, 4, kShiftWest, 1234);
  JsonPtr event = NextShift();
  // A turn other than the starting value shows that this field is saved as well.
  JsonSetInt32(event.get(), "e", 42);
  ScheduleEventAt(std::move(event), 9000);
  MemorySink saved;
  ASSERT_TRUE(SaveEventPipelinesChunk(saved));
  // Empties the queue, so the event found below can only come from the saved bytes.
  FreeInteractionEvents();
  InitializeInteractionEvents();
  MemorySource source(saved.bytes);
  std::string error;
  ASSERT_TRUE(LoadEventPipelinesChunk(source, &error)) << error;
  const Shift shift = Read(NextShift().get());
  EXPECT_EQ(shift.position, 30);
  EXPECT_EQ(shift.size, 4);
  EXPECT_EQ(shift.direction, kShiftWest);
  EXPECT_EQ(shift.interval, 1234);
  EXPECT_EQ(shift.turn, 42);
}

TEST_F(DungeonShiftTest, AShiftEventNoGameCouldHaveMadeIsDroppedUntouched) {
  Floor(0, 0, 79, kLastRow);
  PutPC(40, 10);
  UpdateView();
  struct Case {
    int position, size, direction, interval;
  };
  // Each case has one bad value: a band reaching column 81, a negative position, a direction of 3,
  // an interval of 0.
  const Case cases[] = {{79, 3, kShiftNorth, 500}, {-1, 2, kShiftEast, 500}, {5, 2, 3, 500}, {5, 2, kShiftSouth, 0}};
  for (const Case& c : cases) {
    JsonPtr event = CreateCurrentLevelEvent(kDoShiftDungeon);
    JsonSetInt32(event.get(), "a", c.position);
    JsonSetInt16(event.get(), "b", static_cast<int16_t>(c.size));
    JsonSetInt32(event.get(), "c", c.direction);
    JsonSetInt32(event.get(), "d", c.interval);
    EXPECT_EQ(DoShiftDungeon(std::move(event)), 0);
    // A valid shift would have queued its next step; a dropped one leaves nothing behind.
    EXPECT_EQ(NextShift(), nullptr);
  }
  EXPECT_EQ(Game.Vitals.x, 40);
}

}  // namespace
}  // namespace varn
