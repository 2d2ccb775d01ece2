// Rooms: the list and the RoomMap, the queries, the events and features
// with their messages, and the LRMS chunk.
#include "world/rooms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/message_line.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/world/level_fixture.h"
#include "world/map_queries.h"
#include "world/view.h"

namespace varn {
namespace {

using test::LevelTest;
using test::LiteralPattern;
using test::MemorySink;
using test::MemorySource;
using test::QuietFailure;

// Checks rooms from their creation to their saved form: the list and the lookup by square, the
// searches, the random dressing with events and features, the messages on entry, and the chunk
// written and read back. New rooms go to the front of the list, and RoomAt finds the room of a
// square, which ties most of the tests together. The tests share the fixture's level, so pointers
// to rooms hold until that level or its rooms are cleared. The entry tests move the PC by hand and
// call EnterRoomMessages themselves, and the chunk tests work on the bytes this helper returns.
std::string SavedRooms() {
  MemorySink sink;
  EXPECT_TRUE(SaveRoomsChunk(sink));
  return sink.bytes;
}

TEST_F(LevelTest, RoomsCoverTheirWallsAndNotTheCorridors) {
  CarveRoom(10, 5, 7, 5);
  PlaceTile(20, 7, 3);
  Room* room = RoomAt(10, 5);
  ASSERT_NE(room, nullptr);
  // The room covers columns 10 to 16 and rows 5 to 9, so this is its far corner. Column 17, tested
  // below, is the first square outside.
  EXPECT_EQ(RoomAt(16, 9), room);
  EXPECT_EQ(RoomAt(13, 7), room);
  EXPECT_EQ(GetTile(10, 5), 5);
  EXPECT_EQ(GetTile(13, 7), 10);
  EXPECT_EQ(RoomAt(20, 7), nullptr);
  EXPECT_EQ(RoomAt(17, 7), nullptr);
  CarveRoom(30, 5, 7, 5);
  EXPECT_EQ(CountRooms(), 2);
  // GetRoomList starts at the newest room, while FirstRoom gives the one made first.
  EXPECT_EQ(GetRoomList(), RoomAt(30, 5));
  EXPECT_EQ(FirstRoom(), room);
}

TEST_F(LevelTest, MarksAndKindsAreReadFromTheRoomOfTheSquare) {
  // AddRoom takes two opposite corners, both part of the room, unlike CarveRoom with its width and
  // height.
  Room* shop = AddRoom(2, 2, 8, 6);
  Room* inn = AddRoom(10, 2, 16, 6);
  Room* pit = AddRoom(20, 2, 26, 6);
  SetRoomFlags(shop, kRoomFlagShop);
  // Two marks on one room: the inn and temple queries must each find their own bit.
  SetRoomFlags(inn, kRoomFlagInn | kRoomFlagTemple);
  pit->special_kind = 3;
  pit->permanent_feature = 12;
  EXPECT_TRUE(IsShopRoomAt(4, 4));
  EXPECT_FALSE(IsShopRoomAt(12, 4));
  EXPECT_TRUE(IsInnRoomAt(12, 4));
  EXPECT_TRUE(IsTempleRoomAt(12, 4));
  // No room covers column 40, so the query answers false; the feature query below answers -1
  // there.
  EXPECT_FALSE(IsShopRoomAt(40, 4));
  EXPECT_TRUE(HasRoomFlags(inn, kRoomFlagTemple));
  EXPECT_FALSE(HasRoomFlags(pit, 0xFF));
  EXPECT_EQ(GetRoomFeatureAt(22, 4), 12);
  EXPECT_EQ(GetRoomFeatureAt(40, 4), -1);
  PutPC(22, 3);
  EXPECT_EQ(GetPCRoomFeature(), 12);
  EXPECT_EQ(FirstSpecialRoom(), pit);
  // An unentered pit needs the level's pit mark.
  EXPECT_FALSE(IsPitRoomAt(22, 4));
  SetLevelFlag(0x80);
  EXPECT_TRUE(IsPitRoomAt(22, 4));
  EXPECT_FALSE(IsPitRoomAt(4, 4));
}

TEST_F(LevelTest, APlainLitRoomHasNoMarksNoFeaturesAndNoShadow) {
  Room* marked = AddRoom(2, 2, 8, 6);
  Room* featured = AddRoom(10, 2, 16, 6);
  Room* dark = AddRoom(20, 2, 26, 6);
  Room* plain = AddRoom(30, 2, 36, 6);
  Floor(1, 1, 40, 7);
  // Three rooms each fail for a different reason: a mark, a feature on an inside square and one
  // dark inside square. The fourth passes until it gets a dark square too.
  SetRoomFlags(marked, kRoomFlagTrapped);
  PlaceFeature(12, 4, 5);
  PlaceFeature(31, 2, 5);  // on a wall: the inside stays bare
  SetSquareLit(23, 4, 0);
  EXPECT_NE(featured, nullptr);
  EXPECT_NE(dark, nullptr);
  EXPECT_EQ(FindPlainLitRoom(), plain);
  SetSquareLit(33, 3, 0);
  EXPECT_EQ(FindPlainLitRoom(), nullptr);
}

TEST_F(LevelTest, SearchesByTheSideOfASquare) {
  EXPECT_EQ(FindRoomAbove(40, 10), nullptr);
  EXPECT_EQ(FindRoomRight(40, 10), nullptr);
  EXPECT_EQ(FindRoomBelow(40, 10), nullptr);
  EXPECT_EQ(FindRoomLeft(40, 10), nullptr);
  EXPECT_EQ(FirstRoom(), nullptr);
  // From (40, 10) this room lies both above and to the left, the other both below and to the
  // right, so each answers two of the four searches.
  Room* north_west = AddRoom(2, 1, 8, 5);
  Room* south_east = AddRoom(60, 12, 66, 17);
  EXPECT_EQ(FindRoomAbove(40, 10), north_west);
  EXPECT_EQ(FindRoomBelow(40, 10), south_east);
  EXPECT_EQ(FindRoomRight(40, 10), south_east);
  EXPECT_EQ(FindRoomLeft(40, 10), north_west);
  // Nothing lies right of column 70: in the upper half the search turns
  // below, in the lower half above.
  EXPECT_EQ(FindRoomRight(70, 3), south_east);
  EXPECT_EQ(FindRoomRight(70, 15), north_west);
  // A room around the square lies on no side of it.
  FreeRooms();
  AddRoom(30, 5, 50, 15);
  EXPECT_EQ(FindRoomAbove(40, 10), nullptr);
}

TEST_F(LevelTest, EventsAndFeaturesComeOnlyToPlainRoomsOfSomeKinds) {
  // 400 rooms of 3 x 3 squares give the random draw plenty to dress. They overlap and repeat after
  // 70, with x1 running from 1 to 70, which does not matter as the test walks the list and not the
  // map.
  for (int k = 0; k < 400; ++k) AddRoom(1 + k % 70, 1, 3 + k % 70, 3);
  Room* shop = AddRoom(10, 10, 20, 15);
  SetRoomFlags(shop, kRoomFlagShop);
  Room* pit = AddRoom(30, 10, 40, 15);
  pit->special_kind = 2;
  SetKind(1);
  AssignRoomEventsAndFeatures();
  // Counts a room once if it has a feature, an event or both; -1 stands for none.
  auto count_dressed = [] {
    int dressed = 0;
    for (const Room* room = GetRoomList(); room != nullptr; room = room->next) {
      dressed += room->permanent_feature != -1 || room->one_shot_event != -1 ? 1 : 0;
    }
    return dressed;
  };
  // On a level of kind 1 nothing is dressed. The same rooms are then offered again under kind -1,
  // where some must be.
  EXPECT_EQ(count_dressed(), 0);
  SetKind(-1);
  AssignRoomEventsAndFeatures();
  EXPECT_GT(count_dressed(), 0);
  for (const Room* room = GetRoomList(); room != nullptr; room = room->next) {
    EXPECT_GE(room->permanent_feature, -1);
    EXPECT_LT(room->permanent_feature, 29) << "the vault's feature is never drawn";
    EXPECT_GE(room->one_shot_event, -1);
    EXPECT_LT(room->one_shot_event, 12);
  }
  EXPECT_EQ(shop->permanent_feature, -1);
  EXPECT_EQ(shop->one_shot_event, -1);
  EXPECT_EQ(pit->permanent_feature, -1);
  EXPECT_EQ(pit->one_shot_event, -1);
}

// A lit room the PC walks into from the corridor west of its door.
class RoomEntryTest : public LevelTest {
 protected:
  // The room covers columns 20 to 28 and rows 5 to 11, with its door at (20, 8) and a corridor
  // leading up to it. The base SetUp must run first, since it prepares the level that is carved
  // here.
  void SetUp() override {
    LevelTest::SetUp();
    CarveRoom(20, 5, 9, 7);
    PlaceTile(20, 8, 7);
    Floor(15, 8, 19, 8, 3);
    room_ = RoomAt(20, 5);
    Game.Vitals.turnCounter = 5;
    SeeRoom(true);
  }

  // What the view would leave: the room in sight, or nothing at all.
  void SeeRoom(bool seen) {
    // Written straight into the map's visibility, over the corridor and the room, so the tests
    // need not compute a view.
    for (int x = 15; x <= 28; ++x) {
      for (int y = 5; y <= 11; ++y) CurrentMap.visibility[MapIndex(x, y)] = seen ? 1 : 0;
    }
  }

  // A move along row 8. The previous square has to be set along with the PC's place, because the
  // entry is judged by comparing the two: from 19 to 20 enters the room, from 20 to 21 stays
  // within it.
  void Step(int from_x, int to_x) {
    Game.Vitals.previousX = from_x;
    Game.Vitals.previousY = 8;
    PutPC(to_x, 8);
    EnterRoomMessages();
  }

  bool Announced() const { return (room_->flags & kRoomFlagAnnounced) != 0; }

  // Points into the level's room list and is not owned here.
  Room* room_ = nullptr;
};

TEST_F(RoomEntryTest, AFeatureIsFeltOnEveryEntryButNotWithinTheRoom) {
  room_->permanent_feature = 24;
  // The door square is in the room's wall and so belongs to the room: standing on it is already an
  // entry.
  Step(19, 20);
  EXPECT_EQ(Messages(), "This room smells of herbs and antiseptics.");
  EXPECT_TRUE(Announced());
  Step(20, 21);
  EXPECT_EQ(Messages(), "");
  Step(21, 19);
  Step(19, 20);
  EXPECT_EQ(Messages(), "This room smells of herbs and antiseptics.");
}

TEST_F(RoomEntryTest, ASightFeatureEnteredBlindShowsNothingAndLeavesTheRoomUnannounced) {
  room_->permanent_feature = 12;
  Game.StatusCounters.blindness = 20;
  // Blindness alone would leave the squares marked as seen, so the visibility is cleared with it
  // and both are restored below.
  SeeRoom(false);
  Step(19, 20);
  EXPECT_EQ(Messages(), "");
  EXPECT_FALSE(Announced());
  Game.StatusCounters.blindness = 0;
  SeeRoom(true);
  Step(21, 19);
  Step(19, 20);
  EXPECT_EQ(Messages(), "The walls of this room seem to be made from pure obsidian.");
  EXPECT_TRUE(Announced());
}

TEST_F(RoomEntryTest, AOneShotEventIsUsedUpEvenWhenItsConditionFails) {
  // Event 0 is a sound, which a deaf PC misses. The event is spent all the same, and getting the
  // hearing back does not bring it back.
  room_->one_shot_event = 0;
  Game.StatusCounters.deafness = 30;
  Step(19, 20);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(room_->one_shot_event, -1);
  EXPECT_TRUE(Announced());
  Game.StatusCounters.deafness = 0;
  Step(21, 19);
  Step(19, 20);
  EXPECT_EQ(Messages(), "");
}

TEST_F(RoomEntryTest, EventsShowTheirTextsOnce) {
  struct Case {
    int event;
    const char* text;
  };
  const Case cases[] = {
      {0, "You hear an eerie wail for a few seconds..."},
      {2, "A rat scurries between your feet and disappears in a small hole in the ground."},
      {6, "You hear a strange \"*TCHUNK*\" in your vicinity."},
      {7, "For a few seconds you see a looming shade before you. It points its hand towards you in a "
          "threatening manner! Then it disappears."},
  };
  for (const Case& c : cases) {
    room_->one_shot_event = c.event;
    Step(19, 20);
    EXPECT_EQ(Messages(), c.text) << c.event;
    // Steps out again, so that the next case begins with an entry. The room is announced from the
    // first case on, and the later events must still show their texts.
    Step(20, 19);
  }
  // The last event is used up, so one more entry says nothing.
  Step(19, 20);
  EXPECT_EQ(Messages(), "");
}

TEST_F(RoomEntryTest, ARoomShockDrainsPowerPoints) {
  room_->one_shot_event = 4;
  Game.PowerPoints.powerPoints = 7;
  Step(19, 20);
  EXPECT_EQ(Messages(), "Upon entering this room you feel a strange magical shock!");
  // The shock takes all 7 points, not a part of them.
  EXPECT_EQ(Game.PowerPoints.powerPoints, 0);
}

TEST_F(LevelTest, RoomsTravelThroughTheirChunkInReverseOrder) {
  Room* a = AddRoom(1, 1, 9, 7);
  Room* b = AddRoom(11, 1, 19, 9);
  Room* c = AddRoom(61, 11, 78, 18);
  a->flags = kRoomFlagShop | kRoomFlagAnnounced;
  // 13, 11 and 29 are the highest kind, event and feature the loader takes; the next test has it
  // refuse 14, 12 and 30.
  b->special_kind = 13;
  b->one_shot_event = 11;
  c->permanent_feature = 29;
  const std::string bytes = SavedRooms();
  // Empties the level, so the rooms found after loading can come from the chunk alone.
  ClearLevel();
  MemorySource source(bytes);
  std::string error;
  ASSERT_TRUE(LoadRoomsChunk(source, &error)) << error;
  // The loader must stop exactly at the end of its chunk, neither short of it nor beyond.
  EXPECT_EQ(source.position(), bytes.size());
  ASSERT_EQ(CountRooms(), 3);
  // Before saving the list ran c, b, a; after loading it runs a, b, c.
  const Room* first = GetRoomList();
  EXPECT_EQ(first->x1, 1);
  EXPECT_EQ(first->flags, kRoomFlagShop | kRoomFlagAnnounced);
  EXPECT_EQ(first->special_kind, -1);
  const Room* second = first->next;
  EXPECT_EQ(second->x2, 19);
  EXPECT_EQ(second->special_kind, 13);
  EXPECT_EQ(second->one_shot_event, 11);
  const Room* third = second->next;
  EXPECT_EQ(third->y2, 18);
  EXPECT_EQ(third->permanent_feature, 29);
  // The lookup by square must be rebuilt along with the list.
  EXPECT_EQ(RoomAt(70, 15), third);
  EXPECT_EQ(RoomAt(10, 15), nullptr);
}

TEST_F(LevelTest, TheRoomChunkRefusesWhatTheGameNeverWrites) {
  AddRoom(1, 1, 9, 7);
  const std::string good = SavedRooms();
  const size_t room_at = 12;  // after the header and the count
  // Writes a number low byte first, as the chunk stores it: 1601 is 0x641 and becomes 41 06 00 00,
  // and -1 becomes four bytes of ff.
  auto le = [](int32_t value, int width) {
    std::string bytes(static_cast<size_t>(width), '\0');
    for (int k = 0; k < width; ++k) bytes[static_cast<size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xff);
    return bytes;
  };
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
    const char* error;
  };
  // Each case spoils one field. The version is at byte 4 and the count at 8. Within the room x1,
  // y1 and x2 take four bytes each at 0, 4 and 8, while the special kind, event and feature take
  // two bytes each at 18, 20 and 22. Putting 80 at 8 gives the rectangle (1, 1)-(80, 7), one
  // column too wide for the map.
  const Case cases[] = {
      {"version 2", [&](std::string& b) { b.replace(4, 4, le(2, 4)); }, "Found chunk 'LRMS' with invalid version 2."},
      {"too many rooms", [&](std::string& b) { b.replace(8, 4, le(1601, 4)); },
       "Invalid room count 1601 in the level file."},
      {"a negative count", [&](std::string& b) { b.replace(8, 4, le(-1, 4)); },
       "Invalid room count -1 in the level file."},
      {"off the map", [&](std::string& b) { b.replace(room_at + 8, 4, le(80, 4)); },
       "Invalid room rectangle (1, 1)-(80, 7) in the level file."},
      {"inside out", [&](std::string& b) { b.replace(room_at, 4, le(12, 4)); },
       "Invalid room rectangle (12, 1)-(9, 7) in the level file."},
      {"upside down", [&](std::string& b) { b.replace(room_at + 4, 4, le(8, 4)); },
       "Invalid room rectangle (1, 8)-(9, 7) in the level file."},
      {"pit kind 14", [&](std::string& b) { b.replace(room_at + 18, 2, le(14, 2)); },
       "Invalid special room kind 14 in the level file."},
      {"event 12", [&](std::string& b) { b.replace(room_at + 20, 2, le(12, 2)); },
       "Invalid room event 12 in the level file."},
      {"feature 30", [&](std::string& b) { b.replace(room_at + 22, 2, le(30, 2)); },
       "Invalid room feature 30 in the level file."},
      {"short", [&](std::string& b) { b.resize(b.size() - 1); }, "The room list ends too early."},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one defect does not hide another.
    std::string bytes = good;
    c.spoil(bytes);
    // Puts a room in the list before each load. A refused chunk must still clear it, which the
    // count of 0 and the lookup at (35, 7) show.
    AddRoom(30, 5, 40, 10);
    MemorySource source(bytes);
    std::string error;
    EXPECT_FALSE(LoadRoomsChunk(source, &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(CountRooms(), 0) << c.name << ": the old rooms are gone and none was added";
    EXPECT_EQ(RoomAt(35, 7), nullptr) << c.name;
  }
}

class RoomsDeathTest : public test::WorldDeathTest {};

TEST_F(RoomsDeathTest, RoomsOffTheMapAndNullRoomsAreFatal) {
  // Column 80 is one past the last column, 79, and row 20 in the next check one past the last row,
  // 19. Each statement runs in a child process, which must exit with status 1 and the given
  // message.
  EXPECT_EXIT((QuietFailure(), AddRoom(70, 10, 80, 15)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to add a room at invalid coordinates (70, 10) - (80, 15)."));
  EXPECT_EXIT((QuietFailure(), RoomAt(3, 20)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to retrieve a room at invalid coordinates (3, 20)."));
  EXPECT_EXIT((QuietFailure(), HasRoomFlags(nullptr, 1)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to read the flags of a NULL-room."));
}

}  // namespace
}  // namespace varn
