// The event pipelines: the order of events, level against global events,
// moving a level's events in time on return, the start events, and the GEVT
// chunk with what it refuses.
#include "session/interaction_events.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/message_line.h"
#include "core/terminal.h"
#include "monsters/monster.h"
#include "state/game_state.h"
#include "session/turn_loop.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::MemorySink;
using test::MemorySource;
using test::QuietFailure;

// An event taken from the pipelines: its name ("h") and when it ran.
struct Popped {
  // Read from the event's "h" member, which the tests set themselves. An event that lacks it would
  // show up under whatever JsonGetInt32 gives for a missing member.
  int name;
  // Not read from the event: it is Game.CurrentPointInTime right after the pop, so a comparison
  // also checks that taking an event moves the clock to its due time.
  int64_t due;
  bool operator==(const Popped&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Popped. A failed comparison then prints "3@100" instead of raw bytes.
void PrintTo(const Popped& popped, std::ostream* out) { *out << popped.name << "@" << popped.due; }

// Each test starts from a fresh game record on level 1/0 with active, empty pipelines. Events
// pushed for 1/0 therefore belong to the current level, and those with row and column -1 are
// global.
class InteractionEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game = GameState();
    Game.CurrentLevelRow = 1;
    Game.CurrentLevelColumn = 0;
    InitializeInteractionEvents();
  }
  void TearDown() override { FreeInteractionEvents(); }

  // Pushes an event of the type for (row, column), due at `due`, with its
  // name in "h" so the order can be read back.
  static void Push(int type, int row, int column, int64_t due, int name) {
    JsonPtr event = InitializeLocalEventObject(nullptr, type, row, column);
    JsonSetInt32(event.get(), "h", name);
    // The move hands the event over, so "h" has to be set before this call.
    ScheduleEventAt(std::move(event), due);
  }

  // Drains the global events and those of the current level in the order they would run. Events of
  // other levels stay queued, and the null result that ends the loop leaves the clock at 0.
  static std::vector<Popped> PopAll() {
    std::vector<Popped> popped;
    while (JsonPtr event = PopNextEvent()) {
      popped.push_back({JsonGetInt32(event.get(), "h"), Game.CurrentPointInTime});
    }
    return popped;
  }
};

// The clock time decides first, so event 4 at 50 leads although it was pushed fourth. At 100 the
// plain events keep the order 1, 2, 5, while each action is put in front of its equals: 3 goes
// before 1, then 6 before 3.
TEST_F(InteractionEventsTest, EqualTimesKeepInsertionOrderExceptThatTheActionGoesFirst) {
  Push(kDoPassTime, -1, -1, 100, 1);
  Push(kDoMoveMonster, -1, -1, 100, 2);
  Push(kDoAct, -1, -1, 100, 3);
  Push(kDoProcessMagma, -1, -1, 50, 4);
  Push(kDoMoveMonster, -1, -1, 100, 5);
  Push(kDoAct, -1, -1, 100, 6);  // a later action goes before the earlier one
  Push(kDoPassTime, -1, -1, 200, 7);
  EXPECT_EQ(PopAll(), (std::vector<Popped>{{4, 50}, {6, 100}, {3, 100}, {1, 100}, {2, 100},
                                           {5, 100}, {7, 200}}));
}

// The action would go first among global events of the same time, yet the level's event 2 still
// precedes it at 100. Beyond such ties the earlier time wins: global 4 at 120 runs before level
// event 3 at 150.
TEST_F(InteractionEventsTest, ALevelEventBeatsAGlobalEventDueAtTheSameTime) {
  Push(kDoAct, -1, -1, 100, 1);
  Push(kDoDisplayChatMessage, 1, 0, 100, 2);
  Push(kDoDisplayChatMessage, 1, 0, 150, 3);
  Push(kDoPassTime, -1, -1, 120, 4);
  Push(kDoSpawnFungoids, 7, 7, 90, 5);  // another level's event waits there
  EXPECT_EQ(PopAll(), (std::vector<Popped>{{2, 100}, {1, 100}, {4, 120}, {3, 150}}));
  EXPECT_EQ(Game.CurrentPointInTime, 0);  // nothing left to take
}

// Member "9" holds a delay and "3" the due time. The push replaces the 1 in "3" with 4000 + 250 =
// 4250 and clears "9", so the delay can't be added a second time. The pointer is null afterwards
// because the pipeline has taken the event.
TEST_F(InteractionEventsTest, ARelativeDelayBecomesTheDueTimeWhenPushed) {
  Game.CurrentPointInTime = 4000;
  JsonPtr event = CreateGlobalEvent(nullptr, kDoPassTime);
  JsonSetInt64(event.get(), "3", 1);
  JsonSetInt64(event.get(), "9", 250);
  EXPECT_EQ(PushEvent(event, 1), 1);
  EXPECT_EQ(event, nullptr);
  JsonPtr popped = PopNextEvent();
  EXPECT_EQ(JsonGetInt64(popped.get(), "3"), 4250);
  EXPECT_EQ(JsonGetInt64(popped.get(), "9"), 0);
}

// The second argument of PushEvent decides who owns a refused event: with 0 the caller keeps it,
// with 1 it is given up even though nothing was queued. Both calls return 0, so the return value
// alone does not tell them apart.
TEST_F(InteractionEventsTest, InactivePipelinesRefuseEvents) {
  FreeInteractionEvents();
  JsonPtr event = CreateGlobalEvent(nullptr, kDoPassTime);
  EXPECT_EQ(PushEvent(event, 0), 0);
  EXPECT_NE(event, nullptr);  // left to the caller
  EXPECT_EQ(PushEvent(event, 1), 0);
  EXPECT_EQ(event, nullptr);
  // TearDown frees the pipelines, so they are made active again first, as SetUp had left them.
  InitializeInteractionEvents();
}

// The delay is counted from the event's creation at 10000, not from the moment the level was left:
// 13000 - 10000 = 3000, hence 50000 + 3000 = 53000. The creation time in "5" moves along to 50000,
// so a later return would again find a delay of 3000.
TEST_F(InteractionEventsTest, LevelEventsKeepTheirDelayCountedFromTheReturn) {
  Game.CurrentLevelRow = 12;
  Game.CurrentLevelColumn = 3;
  Game.CurrentPointInTime = 10000;
  ScheduleEventAt(CreateCurrentLevelEvent(kDoSpawnFungoids), 13000);
  // Left at 12,000, back at 50,000.
  Game.CurrentLevelRow = 13;
  Game.CurrentPointInTime = 12000;
  Game.CurrentPointInTime = 50000;
  // The level has to be current again before the rebase, which takes no argument and works on the
  // current level's events.
  Game.CurrentLevelRow = 12;
  RebaseLevelEvents();
  JsonPtr event = PopNextEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(JsonGetInt64(event.get(), "3"), 53000);
  EXPECT_EQ(JsonGetInt64(event.get(), "5"), 50000);
  EXPECT_EQ(Game.CurrentPointInTime, 53000);
}

TEST_F(InteractionEventsTest, AChatMessageOfALevelIsShownOnlyThere) {
  SetMessageCapture(true);
  ClearCapturedMessages();
  JsonPtr chat = CreateCurrentLevelEvent(kDoDisplayChatMessage);
  JsonSetString(chat.get(), "6", "Sela");
  JsonSetString(chat.get(), "7", "The bridge is out!");
  // The handler takes ownership of its event, so the second showing needs a copy, made by way of
  // the JSON text before the first call consumes the original.
  JsonPtr copy = JsonDecode(JsonEncode(chat.get()));
  Game.CurrentLevelRow = 2;
  EXPECT_EQ(DoDisplayChatMessage(std::move(chat)), 0);
  EXPECT_EQ(GetCapturedMessages(), "");
  Game.CurrentLevelRow = 1;
  EXPECT_EQ(DoDisplayChatMessage(std::move(copy)), 0);
  EXPECT_NE(GetCapturedMessages().find("[*** Sela ***] <<< The bridge is out! >>>"),
            std::string::npos)
      << GetCapturedMessages();
  // Capture is a global switch and would otherwise stay on for the tests that follow.
  SetMessageCapture(false);
}

// The second call must find all three types queued and add nothing. The action is due at once, the
// other two 1000 later, and "5" records the time of creation, 700, for each.
TEST_F(InteractionEventsTest, StartEventsAreAddedOnceEach) {
  Game.CurrentPointInTime = 700;
  ScheduleStartEvents();
  ScheduleStartEvents();
  std::vector<std::pair<int, int64_t>> popped;
  while (JsonPtr event = PopNextEvent()) {
    popped.emplace_back(JsonGetInt32(event.get(), "0"), Game.CurrentPointInTime);
    EXPECT_EQ(JsonGetInt64(event.get(), "5"), 700);
    EXPECT_FALSE(IsLocalEvent(event.get()));
  }
  EXPECT_EQ(popped, (std::vector<std::pair<int, int64_t>>{
                        {kDoAct, 700}, {kDoPassTime, 1700}, {kDoProcessMagma, 1700}}));
}

TEST_F(InteractionEventsTest, SavedPipelinesComeBackWithEveryEventInItsPlace) {
  Game.CurrentPointInTime = 5000;
  Monster monsters[3];
  for (int k = 0; k < 3; ++k) {
    monsters[k].serial = 40 + k;
    EXPECT_EQ(ScheduleMonsterMove(&monsters[k], 1), 1);
  }
  // The result is 1 here too, so it means that a move is queued, not that one was added. The
  // single "2/41" in the list below shows that there is no duplicate.
  EXPECT_EQ(ScheduleMonsterMove(&monsters[1], 1), 1);  // already queued: no second
  EXPECT_TRUE(IsMonsterMoveScheduled(&monsters[2]));
  ScheduleStartEvents();
  // The level changes only now, so the fungoid event is bound to 20/4. Game stays there through
  // the reload, which is why the event can be popped at the end.
  Game.CurrentLevelRow = 20;
  Game.CurrentLevelColumn = 4;
  ScheduleCurrentLevelEventAfter(kDoSpawnFungoids, 3000);
  MemorySink saved;
  std::string error;
  ASSERT_TRUE(SaveEventPipelinesChunk(saved, &error)) << error;
  EXPECT_EQ(saved.bytes.substr(0, 8), std::string("GEVT\x01\0\0\0", 8));

  FreeInteractionEvents();
  InitializeInteractionEvents();
  MemorySource source(saved.bytes);
  ASSERT_TRUE(LoadEventPipelinesChunk(source, &error)) << error;
  EXPECT_EQ(source.position(), saved.bytes.size());
  // Saving again directly afterwards makes the byte comparison prove both that loading lost
  // nothing and that this call added nothing.
  ScheduleStartEvents();  // a restored game gets no second start events
  MemorySink again;
  ASSERT_TRUE(SaveEventPipelinesChunk(again));
  EXPECT_EQ(again.bytes, saved.bytes);

  std::vector<std::string> popped;
  while (JsonPtr event = PopNextEvent()) {
    popped.push_back(std::to_string(JsonGetInt32(event.get(), "0")) + "/" +
                     std::to_string(JsonGetInt32(event.get(), "4")) + "@" +
                     std::to_string(Game.CurrentPointInTime) +
                     (IsLocalEvent(event.get()) ? " local" : ""));
  }
  // Each entry reads type/serial@time. Types without a monster have no "4" and show 0. The moves
  // fall due 100 after they were queued, at 5100, and keep the order of their queuing.
  EXPECT_EQ(popped, (std::vector<std::string>{"0/0@5000", "2/40@5100", "2/41@5100", "2/42@5100",
                                              "1/0@6000", "5/0@6000", "6/0@8000 local"}));
}

// A move is queued without its event object; the object it is saved and run
// as is the one made member by member when the move was queued.
TEST_F(InteractionEventsTest, AQueuedMoveIsSavedAndRunAsTheObjectMadeWhenQueued) {
  // The order of members counts, since the text is compared as it stands. "5" is the time of
  // queuing, "3" the due time, "4" the monster's serial, and -1 in "1" and "2" marks a global
  // event.
  const std::string made = R"({"8":1,"0":2,"5":5000,"1":-1,"2":-1,"4":41,"3":5100})";
  Game.CurrentPointInTime = 5000;
  Monster monster;
  monster.serial = 41;
  EXPECT_EQ(QueueMonsterMove(&monster, 0), 1);
  // The clock moves on before the save, so an object filled in from the current time would carry
  // 5050 in "5" and fail the comparison.
  Game.CurrentPointInTime = 5050;
  MemorySink saved;
  ASSERT_TRUE(SaveEventPipelinesChunk(saved));
  ASSERT_GE(saved.bytes.size(), made.size());
  EXPECT_EQ(saved.bytes.substr(saved.bytes.size() - made.size()), made);
  JsonPtr event = PopNextEvent();
  EXPECT_EQ(JsonEncode(event.get()), made);
  EXPECT_EQ(PopNextEvent(), nullptr);
}

TEST_F(InteractionEventsTest, UntrustworthyEventChunksAreRefusedAndLeaveNothingQueued) {
  Game.CurrentPointInTime = 1000;
  // The count is written apart from the events, so a case can announce more events than follow, as
  // the one with count 3 and two events does.
  auto chunk = [](int32_t version, int64_t count, const std::vector<std::string>& events) {
    MemorySink sink;
    WriteChunkTagAndVersion(sink, "GEVT", version);
    WriteLittleEndian64(sink, count);
    for (const std::string& text : events) {
      JsonPtr event = JsonDecode(text);
      SaveJsonChunk(sink, event.get(), "test");
    }
    return sink.bytes;
  };
  // A valid event, made at 900 and thus before the saved time of 1000. Where it precedes a bad
  // one, it must be dropped along with it.
  const std::string act = R"({"8":1,"0":0,"5":900,"1":-1,"2":-1,"3":1000})";
  struct Case {
    std::string bytes;
    std::string error;
  };
  // Row 65537 is 65536 + 1: cut to 16 bits it would pass as row 1, so the check has to see the
  // full number. The last case misses by one, with a creation time of 1001 against 1000.
  const Case cases[] = {
      {chunk(2, 1, {act}), "Found chunk 'GEVT' with invalid version 2."},
      {"GEVX" + chunk(1, 0, {}).substr(4), "Expected chunk 'GEVT' not found."},
      {chunk(1, -1, {}), "Found an invalid number of events: -1."},
      {chunk(1, 3, {act, act}), "Could not read the JSON chunk header"},
      {chunk(1, 1, {"[1,2]"}), "Found an interaction event that is not an object."},
      {chunk(1, 1, {R"({"0":7,"1":-1,"2":-1,"3":5})"}),
       "Found an interaction event of unknown type"},
      {chunk(1, 1, {R"({"1":-1,"2":-1,"3":5})"}), "Found an interaction event of unknown type"},
      {chunk(1, 1, {R"({"0":0,"1":4,"2":1,"3":5})"}),
       "Found a global interaction event bound to a level"},
      {chunk(1, 1, {R"({"0":2,"4":9,"3":5})"}),
       "Found a global interaction event bound to a level"},
      {chunk(1, 1, {R"({"0":6,"1":51,"2":0,"3":5})"}),
       "Found an interaction event outside the level grid"},
      {chunk(1, 1, {R"({"0":3,"1":65537,"2":3,"3":5})"}),
       "Found an interaction event outside the level grid"},
      {chunk(1, 2, {act, R"({"0":6,"1":3,"2":3,"3":5,"5":1001})"}),
       "Found an interaction event made after the saved point in time 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The pop that finds nothing in an earlier round sets the clock to 0, and the check of
    // creation times depends on it, so it is set anew for each case.
    Game.CurrentPointInTime = 1000;
    // Gives the refused load something to clear: the pop below must find neither these events nor
    // those read before the error.
    ScheduleStartEvents();
    MemorySource source(c.bytes);
    std::string error;
    EXPECT_FALSE(LoadEventPipelinesChunk(source, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // The two cases refused for their tag or version are not held to an empty queue.
    if (c.error.find("version") == std::string::npos &&
        c.error.find("Expected") == std::string::npos) {
      EXPECT_EQ(PopNextEvent(), nullptr);
    }
  }
}

// Each event is due at its old x, and the shift leaves due times alone, so the squares come out in
// the order 10, 40, 79. The 41 in the result is this level's event moved on from 40; the one of
// level 2/0 is not popped here.
TEST_F(InteractionEventsTest, ShiftedSquaresOfEventsMoveAndWrapOntoTheMap) {
  // The wrap follows the map's width: 79 + 1 = 80 becomes 0.
  MapWidth = 80;
  MapHeight = 25;
  auto push = [](int type, int row, int column, int x, int y) {
    JsonPtr event = InitializeLocalEventObject(nullptr, type, row, column);
    JsonSetInt32(event.get(), "h", x);
    JsonSetInt32(event.get(), "i", y);
    ScheduleEventAt(std::move(event), x);
  };
  push(kDoPassTime, -1, -1, 79, 5);          // east edge: wraps to 0
  push(kDoPassTime, -1, -1, 10, 6);          // outside the band
  push(kDoShiftDungeon, 1, 0, 40, 5);        // this level
  push(kDoShiftDungeon, 2, 0, 41, 5);        // another level: left alone
  ShiftEventCoordinates(20, 0, 79, 5, 2);    // one step east
  std::vector<std::pair<int, int>> squares;
  while (JsonPtr event = PopNextEvent()) {
    squares.emplace_back(JsonGetInt32(event.get(), "h"), JsonGetInt32(event.get(), "i"));
  }
  EXPECT_EQ(squares, (std::vector<std::pair<int, int>>{{10, 6}, {41, 5}, {0, 5}}));
}

// GoogleTest runs each statement in a child process, so neither the exit nor the changes to Game
// reach the later checks. The outer parentheses keep the comma expression a single macro argument.
TEST_F(InteractionEventsTest, TheGamesOwnMisuseStopsTheProgram) {
  EXPECT_EXIT((QuietFailure(), InitializeLocalEventObject(nullptr, kDoAct, 4, 1)),
              testing::ExitedWithCode(1),
              LiteralPattern("Trying to use a global-only event locally: 0 (4/1)."));
  EXPECT_EXIT((QuietFailure(), ScheduleGlobalEventNow(7)), testing::ExitedWithCode(1),
              LiteralPattern("Interaction event ID out of range: 7 [0-7]."));
  // The message quotes the event as JSON, so a regular expression picks out the row instead of
  // matching the whole text.
  EXPECT_EXIT(
      {
        QuietFailure();
        JsonPtr event = InitializeLocalEventObject(nullptr, kDoShiftDungeon, 60, 2);
        PushEvent(event, 1);
      },
      testing::ExitedWithCode(1), "Interaction event outside the level grid: '\\{.*\"1\":60");
  EXPECT_EXIT((QuietFailure(), ProcessNextEvent()), testing::ExitedWithCode(1),
              LiteralPattern("Event pipeline drained. This should never happen..."));
  // The event was made at 100, but the clock is then set back to 50. An event from the future has
  // no valid delay to carry over, so the rebase stops the program.
  EXPECT_EXIT(
      {
        QuietFailure();
        Game.CurrentPointInTime = 100;
        ScheduleEventAt(CreateCurrentLevelEvent(kDoSpawnFungoids), 200);
        Game.CurrentPointInTime = 50;
        RebaseLevelEvents();
      },
      testing::ExitedWithCode(1), "Invalid interaction event creation point: .* 50\\.");
}

}  // namespace
}  // namespace varn
