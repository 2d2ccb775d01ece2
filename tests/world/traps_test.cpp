// Traps: names and colours, what they do to the PC, searching, detection,
// the builder's traps and the LTRP chunk.
#include "world/traps.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "character/skills.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "session/game_end.h"
#include "state/genders.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "world/map_colors.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;
using test::LevelTest;
using test::LiteralPattern;
using test::MemorySink;
using test::MemorySource;
using test::QuietFailure;

// Drives the trap code on a small lit floor and reads the result back from the shared game state:
// square features, trap kinds, hit points, status counters and captured messages. Most tests lay a
// trap through the fixture's helper, let ExecuteTrap, SearchForTraps or DetectTrapsInView act on
// it, and then look at the feature, where 10 is a trap still hidden, 11 one in the open and 8 an
// open pit. Outcomes that hang on a die roll are repeated in bounded loops, so a trap has to be
// laid again and the PC restored before another try. Messages() hands out just the text since its
// last call.
constexpr int kBootsPart = 11;

// The PC on lit floor at (40, 10), hidden trap kinds ready around it.
class TrapTest : public LevelTest {
 protected:
  // The base fixture comes first, since the floor and the vitals are written into the state it
  // prepares. The floor covers both corner squares, so it is 21 columns by 11 rows.
  void SetUp() override {
    LevelTest::SetUp();
    Floor(30, 5, 50, 15);
    Game.Vitals.hitPointBonus = 45;  // a maximum of 60 hit points
  }

  // The kind and the feature are stored apart: the kind says what the trap does, the feature
  // whether it is hidden, open or a pit. Writing both means a square whose trap has already gone
  // off, left at 11 or 8, is hidden again by the default 10.
  static void Trap(int x, int y, int kind, int feature = 10) {
    SetTrapTypeAt(x, y, kind);
    PlaceFeature(x, y, feature);
  }
};

TEST_F(TrapTest, KindsHaveTheirNamesColoursAndShortTexts) {
  struct Case {
    int kind;
    const char* name;
    const char* short_text;
    int color;
  };
  // Kinds 0 and 11 are both covered pits and share name, short text and colour, so a lookup may
  // not tell them apart.
  const Case cases[] = {
      {0, "a covered pit", "A pit trap.", 11},     {1, "an arrow trap", "An arrow trap.", 15},
      {2, "a water trap", "A water trap.", 9},     {5, "a light trap", "A light trap.", 14},
      {7, "a fireball trap", "An explosion trap.", 4}, {8, "a loose board", "A hidden alarm.", 12},
      {9, "a teleportation trap", "A teleportation trap.", 10}, {11, "a covered pit", "A pit trap.", 11},
  };
  for (const Case& c : cases) {
    // Laid as feature 11, in the open, so the general feature colour has to agree with the trap's
    // own colour.
    Trap(35, 7, c.kind, 11);
    EXPECT_EQ(TrapStringAt(35, 7), c.name) << c.kind;
    EXPECT_EQ(TrapShortText(35, 7), c.short_text) << c.kind;
    EXPECT_EQ(TrapColor(35, 7), c.color) << c.kind;
    EXPECT_EQ(FeatureColorAt(35, 7), c.color) << c.kind;
  }
  // With the level's ceiling-trap flag the teleporter is a falling ceiling.
  Trap(35, 7, 9, 11);
  // The flag is set after the trap was laid, so the lookups have to consult it when asked: kind 9
  // goes from colour 10 to colour 1 with nothing on the square changed.
  SetLevelFlag(0x400);
  EXPECT_EQ(TrapStringAt(35, 7), "a ceiling trap");
  EXPECT_EQ(TrapShortText(35, 7), "A ceiling trap.");
  EXPECT_EQ(TrapColor(35, 7), 1);
  // A door names its own trap.
  PlaceTile(36, 7, 13);
  // Door traps have their own numbering, kept apart from the floor kinds: 3 is a stunning rune on
  // a door, but a stone block on a floor square.
  SetDoorTrapTypeAt(36, 7, 3);
  EXPECT_EQ(TrapStringAt(36, 7), "a stunning rune");
}

TEST_F(TrapTest, EverySquareOfATeleportMazeHasTheTeleportKind) {
  // The level kind has to be set before ClearLevel, because clearing is what fills in the trap
  // kinds for the level.
  SetKind(70);
  ClearLevel();
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) ASSERT_EQ(GetTrapTypeAt(x, y), 9);
  }
  SetKind(-1);
  ClearLevel();
  // One square of row 3 with another kind is enough. Kind 9 is not ruled out on an ordinary level,
  // so the test does not ask that it be absent.
  bool other = false;
  for (int x = 0; x < MapWidth; ++x) other = other || GetTrapTypeAt(x, 3) != 9;
  EXPECT_TRUE(other);
}

// The table sits on both sides of an edge: with 20 hit points the pit's own rule applies, with 19
// it does not. Both rules leave the PC at 1 hit point, so the daze is what tells them apart.
TEST_F(TrapTest, ACoveredPitStopsOneShortOfKillingAHealthyPC) {
  // 'p': the pit's own rule leaves 1 hit point; 's': the trap-safety rule of
  // the hit points does, with a daze; '?': not the pit's rule, so the fall
  // kills or the trap-safety rule saves (its chance is a luck roll).
  struct Case {
    int hit_points;
    uint32_t intrinsic;
    char outcome;
  };
  // 20d6 on dungeon level 40 always reaches 20.
  const Case cases[] = {
      {20, 0, 'p'}, {45, 0, 'p'}, {19, 0, 's'}, {20, kCursed, '?'}, {20, kDoomed, '?'}};
  CurrentLevelInfo().DungeonLevel = 40;
  Game.Attributes.base[kMana] = 1;
  Game.Attributes.base[kDexterity] = 1;
  for (const Case& c : cases) {
    Game.Vitals.hitPoints = c.hit_points;
    Game.Misc.PCIntrinsicFlags = c.intrinsic;
    // Each fall leaves the PC in the pit and may leave it dazed. Without these resets the daze of
    // the 19 hit point case would carry over and satisfy the check of the cursed case after it.
    Game.StatusFlags.PCInPit = 0;
    Game.StatusCounters.stun = 0;
    Game.StatusCounters.confusion = 0;
    // The fall before turned this square into an open pit, feature 8, so the covered pit is laid
    // afresh for each case.
    Trap(40, 10, 0);
    ExecuteTrap(40, 10);
    std::string messages = Messages();
    EXPECT_TRUE(Contains(messages, "Suddenly you fall into a pit! Aargh!")) << messages;
    EXPECT_EQ(GetFeature(40, 10), 8);
    EXPECT_EQ(Game.StatusFlags.PCInPit, 1);
    const bool dazed = Game.StatusCounters.stun > 0 || Game.StatusCounters.confusion > 0;
    // Either the PC is dead, or it was saved with 1 hit point and a daze. One hit point without a
    // daze fails here, as that would be the pit's own rule applied to a cursed or doomed PC.
    if (c.outcome == '?') {
      EXPECT_TRUE(Game.Vitals.hitPoints <= 0 || (Game.Vitals.hitPoints == 1 && dazed))
          << c.hit_points << " " << c.intrinsic;
    } else {
      EXPECT_EQ(Game.Vitals.hitPoints, 1) << c.hit_points << " " << c.intrinsic;
      // Checked in both directions: an 's' case has to daze, and a 'p' case must not.
      EXPECT_EQ(dazed, c.outcome == 's') << c.hit_points << " " << c.intrinsic;
    }
  }
}

TEST_F(TrapTest, ALevitatingPCNeverFalls) {
  PutItemAtBodyPart(kBootsPart, CreateItem(kBootsOfLevitation));
  // Twenty rounds, as a single pass could come out well by luck.
  for (int round = 0; round < 20; ++round) {
    Trap(40, 10, 0);
    ExecuteTrap(40, 10);
    // The same square as a pit already open: levitation has to hold there as well as over a
    // covered one.
    Trap(40, 10, 0, 8);
    ExecuteTrap(40, 10);
  }
  EXPECT_EQ(Game.StatusFlags.PCInPit, 0);
  EXPECT_EQ(Game.Vitals.hitPoints, 30);
  EXPECT_FALSE(Contains(Messages(), "fall"));
}

TEST_F(TrapTest, EndingsNameThePCsOwnNeckOrHead) {
  struct Case {
    int kind;
    int feature;
    const char* ending;
  };
  // The feature chooses the wording as well as the kind: kind 0 hidden is a pit trap, while kind 0
  // as feature 8 is falling into a pit that was already open.
  const Case cases[] = {{0, 10, "broke her neck in a pit trap"},
                        {3, 10, "got her head smashed by a stone block"},
                        {0, 8, "broke her neck by falling into a pit"}};
  Game.Identity.gender = kFemale;
  Game.Attributes.base[kMana] = 1;
  Game.Attributes.base[kDexterity] = 1;
  Game.Attributes.base[kPerception] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    // Emptied for each case, since the loop below takes a non-empty description as the sign that a
    // trap has killed. A leftover text would end it before the first round.
    SetEndingDescription("");
    for (int round = 0; round < 100 && GetEndingDescription().empty(); ++round) {
      // Hit points go back to the fixture's maximum of 60 and the PC is taken out of the pit, so a
      // round that did not kill has no effect on the next.
      Game.Vitals.hitPoints = 60;
      Game.StatusFlags.PCInPit = 0;
      Trap(40, 10, c.kind, c.feature);
      ExecuteTrap(40, 10);
    }
    EXPECT_EQ(GetEndingDescription(), c.ending);
  }
  ClearCapturedMessages();
}

TEST_F(TrapTest, SearchingNamesTheTrapsFoundAndOpensPits) {
  LearnPCSkill(kSkillDetectTraps, 20);
  Game.Attributes.base[kPerception] = 99;
  Game.Attributes.potential[kPerception] = 99;
  // The PC's square and its eight neighbours are marked as seen by hand, because this test does
  // not call UpdateView.
  for (int x = 39; x <= 41; ++x) {
    for (int y = 9; y <= 11; ++y) CurrentMap.visibility[MapIndex(x, y)] = 1;
  }
  Trap(41, 10, 1);
  // The return value counts the traps found by this call, and finding an arrow trap turns it from
  // 10 to 11.
  EXPECT_EQ(SearchForTraps(), 1);
  EXPECT_EQ(Messages(), "You discover a trap! It is an arrow trap.");
  EXPECT_EQ(GetFeature(41, 10), 11);
  Trap(39, 9, 0);
  Trap(41, 11, 11);
  // The arrow trap at (41, 10) is already in the open and is not counted again, so the answer is 2
  // and not 3. Kinds 0 and 11 both open into feature 8 and are reported as a plain pit.
  EXPECT_EQ(SearchForTraps(), 2);
  EXPECT_EQ(Messages(), "You discover a trap! It is a pit. You discover another trap! It is a pit.");
  EXPECT_EQ(GetFeature(39, 9), 8);
  EXPECT_EQ(GetFeature(41, 11), 8);
  PlaceTile(40, 9, 11);
  SetDoorTrapTypeAt(40, 9, 5);
  // A hidden door trap is tile 11 and becomes tile 13 once found. It counts like a floor trap, and
  // the wording starts over with "a trap", since "another" applies within one search.
  EXPECT_EQ(SearchForTraps(), 1);
  EXPECT_EQ(Messages(), "You discover a trap! It is an explosive rune.");
  EXPECT_EQ(GetTile(40, 9), 13);
}

TEST_F(TrapTest, DetectionRevealsHiddenTrapsInSight) {
  Trap(35, 8, 4);
  Trap(45, 12, 6);
  PlaceTile(44, 12, 11);
  Trap(20, 12, 6);  // out of sight
  // The squares marked are exactly the fixture's floor, so the trap at column 20 lies outside
  // them.
  for (int x = 30; x <= 50; ++x) {
    for (int y = 5; y <= 15; ++y) CurrentMap.visibility[MapIndex(x, y)] = 1;
  }
  // Three is the two floor traps at (35, 8) and (45, 12) plus the door at (44, 12).
  EXPECT_EQ(DetectTrapsInView(101), 3);
  EXPECT_EQ(GetFeature(35, 8), 11);
  EXPECT_EQ(GetFeature(45, 12), 11);
  EXPECT_EQ(GetTile(44, 12), 13);
  EXPECT_EQ(GetFeature(20, 12), 10);
}

TEST_F(TrapTest, AHiddenTrapFoundByAlertnessOnlyShowsItself) {
  LearnPCSkill(kSkillAlertness, 100);
  Trap(40, 10, 3);
  // Alertness against 600 succeeds only now and then: step on until it does.
  for (int step = 0; step < 200 && GetFeature(40, 10) == 10; ++step) {
    // GetCapturedMessages leaves the text in place, so its length before the step marks where this
    // step's own messages begin.
    std::string before = GetCapturedMessages();
    int hit_points = Game.Vitals.hitPoints;
    ExecuteTrap(40, 10);
    // Still hidden means that the step neither found the trap nor set it off, so there is nothing
    // to judge.
    if (GetFeature(40, 10) == 10) continue;
    // A trap that was found and one that went off have both left the hidden state, so the message
    // decides which it was. When found, the PC keeps its hit points.
    if (Contains(GetCapturedMessages().substr(before.size()), "discover a stone block trap, hidden at this place!")) {
      EXPECT_EQ(Game.Vitals.hitPoints, hit_points);
      EXPECT_EQ(GetFeature(40, 10), 11);
      return;
    }
    Trap(40, 10, 3);  // it went off: lay it again
    Game.Vitals.hitPoints = 30;
  }
  FAIL() << "the trap was never discovered";
}

TEST_F(TrapTest, AWaterTrapDrenchesThePCAndMayPutOutItsTorches) {
  struct Slot {
    int body_part;
    const char* text;
  };
  const Slot slots[] = {{5, "The torch in your right hand is extinguished!"},
                        {6, "The torch in your left hand is extinguished!"},
                        {14, "Your backup torch is extinguished!"}};
  // Right hand, left hand and backup each get a burning torch, and ownership passes to the
  // equipment.
  for (const Slot& slot : slots) {
    std::unique_ptr<Item> torch = CreateItem(kTorch);
    torch->special = 500;
    torch->lit = 1;
    PutItemAtBodyPart(slot.body_part, std::move(torch));
  }
  Trap(40, 10, 2);
  ExecuteTrap(40, 10);
  std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "A gush of water suddenly hits you!"));
  EXPECT_EQ(GetFeature(40, 10), 11);
  // Each torch goes out with a chance of 1 in 3: douse them until all are out.
  for (int round = 0; round < 100; ++round) {
    // With 2 chances in 3 of staying lit, a torch outlasts 100 rounds with a probability of about
    // 2.5e-18, so the bound does not make the test fail by luck.
    ExtinguishTorches();
    messages += Messages();
  }
  for (const Slot& slot : slots) {
    EXPECT_EQ(GetItemAtBodyPart(slot.body_part)->lit, 0) << slot.body_part;
    size_t first = messages.find(slot.text);
    EXPECT_NE(first, std::string::npos) << slot.text;
    // The text of all rounds has been gathered, so a second match would mean that a torch already
    // out was reported again.
    EXPECT_EQ(messages.find(slot.text, first + 1), std::string::npos) << slot.text;
  }
}

// The carried light of the view: a torch lights the dark corridor around
// the PC; when a water trap puts it out, those squares fall dark and vanish
// from the map while the lit room it saw stays drawn.
TEST_F(TrapTest, AWaterTrapThatPutsOutTheTorchDarkensTheCorridorButNotTheRoom) {
  ClearLevel();
  Floor(30, 10, 40, 10, 3);
  for (int x = 30; x <= 40; ++x) SetSquareLit(x, 10, 0);
  // The room spans columns 41 to 47 and rows 7 to 13 with its walls. The open door put into its
  // west wall at (41, 10) lets the PC at (39, 10) look in along the corridor.
  CarveRoom(41, 7, 7, 7);
  PlaceTile(41, 10, 7);
  PutPC(39, 10);
  PutItemAtBodyPart(kRightHandPart, CreateItem(kTorch));
  // A borrowed pointer: the equipment owns the torch, which stays in the hand throughout, so its
  // lit state can be watched here.
  Item* torch = GetItemAtBodyPart(kRightHandPart);
  torch->special = 500;
  torch->lit = 1;
  UpdateView();
  // These set the starting point. Column 37 is two squares from the PC, beyond its neighbours, so
  // it is the torch that makes it visible.
  ASSERT_TRUE(IsTorchLit(37, 10));
  ASSERT_EQ(LookOfSquare(37, 10).glyph, '.');
  ASSERT_TRUE(IsSquareInView(43, 10));
  // The torch goes out with a chance of 1 in 3 each time the water hits.
  std::string messages;
  for (int round = 0; round < 100 && torch->lit != 0; ++round) {
    Trap(39, 10, 2);
    ExecuteTrap(39, 10);
    // Overwritten each round, so after the loop it holds the round in which the torch went out and
    // nothing earlier.
    messages = Messages();
  }
  ASSERT_EQ(torch->lit, 0);
  EXPECT_EQ(messages, "A gush of water suddenly hits you! The torch in your right hand is extinguished!");
  // No UpdateView is called after the loop: ExecuteTrap itself has to bring the view up to date
  // when the light is lost.
  EXPECT_FALSE(IsTorchLit(37, 10));
  EXPECT_FALSE(IsSquareInView(37, 10));
  EXPECT_EQ(LookOfSquare(37, 10).glyph, ' ');
  // In the dark the PC sees only its neighbours, but the remembered room
  // keeps its own light and stays drawn.
  EXPECT_FALSE(IsSquareInView(43, 10));
  EXPECT_EQ(LookOfSquare(43, 10).glyph, '.');
  EXPECT_EQ(LookOfSquare(41, 9).glyph, '#');
}

TEST_F(TrapTest, ScatteredTrapsFindTheirFloorOrGiveUp) {
  ClearLevel();
  // No floor at all: every draw fails, the scan finds nothing, and the
  // builder goes on.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SeedRandom(seed);
    ScatterTraps();
  }
  // One floor square takes one trap at most.
  PlaceTile(12, 6, 3);
  int laid = 0;
  // A seed may lay nothing, so seeds are tried in turn until the one floor square has its trap.
  for (uint32_t seed = 1; seed <= 30 && laid == 0; ++seed) {
    SeedRandom(seed);
    ScatterTraps();
    laid = GetFeature(12, 6) == 10 ? 1 : 0;
  }
  EXPECT_EQ(laid, 1);
  // The whole map is counted, which also shows that no trap was put into the rock.
  int traps = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) traps += GetFeature(x, y) == 10 ? 1 : 0;
  }
  EXPECT_EQ(traps, 1);
}

TEST_F(TrapTest, ATrappedRoomHasTrapsOnEveryBareFloorSquareAndItsDoors) {
  ClearLevel();
  // Columns 10 to 18 and rows 5 to 11 with the walls, so the bare floor inside is columns 11 to 17
  // and rows 6 to 10, 35 squares.
  CarveRoom(10, 5, 9, 7);
  // One closed door (9) and one open door (7): both have to end as hidden trapped doors, tile 11.
  PlaceTile(10, 8, 9);
  PlaceTile(14, 5, 7);
  PlaceFeature(12, 8, 0);
  bool trapped = false;
  // A call may decline even though the room qualifies, so it is repeated up to 1000 times.
  for (int attempt = 0; attempt < 1000 && !trapped; ++attempt) trapped = MakeTrappedRoom();
  ASSERT_TRUE(trapped);
  EXPECT_EQ(GetTile(10, 8), 11);
  EXPECT_EQ(GetTile(14, 5), 11);
  for (int x = 11; x <= 17; ++x) {
    for (int y = 6; y <= 10; ++y) EXPECT_EQ(GetFeature(x, y), 10) << x << "," << y;
  }
  EXPECT_TRUE(HasRoomFlags(RoomAt(10, 5), kRoomFlagTrapped));
  // A trapped room is no longer plain.
  EXPECT_FALSE(MakeTrappedRoom());
}

TEST_F(TrapTest, TheTrapChunkRefusesKindsOutOfRange) {
  Trap(35, 7, 7);
  MemorySink sink;
  ASSERT_TRUE(SaveTrapChunk(sink));
  const std::string good = sink.bytes;
  const size_t n = static_cast<size_t>(MapSquareCount());
  // Eight leading bytes, then one byte per square for the floor kinds and one per square for the
  // door kinds.
  ASSERT_EQ(good.size(), 8 + 2 * n);
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;
    const char* error;
  };
  // The spoiled offsets follow that layout: 8 + 5 is the sixth square of the floor layer, 8 + n +
  // 9 the tenth of the door layer. The kinds 12 and 6 are the first ones past each range, and -1
  // shows that a byte is read as signed.
  const Case cases[] = {
      {"trap kind 12", [](std::string& b) { b[8 + 5] = 12; }, "Invalid trap kind 12 in the level file."},
      {"trap kind -1", [](std::string& b) { b[8 + 5] = -1; }, "Invalid trap kind -1 in the level file."},
      {"door trap kind 6", [n](std::string& b) { b[8 + n + 9] = 6; }, "Invalid door trap kind 6 in the level file."},
      {"short", [](std::string& b) { b.resize(b.size() - 1); }, "The trap layers end too early."},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.spoil(bytes);
    // The saved chunk holds 7 at this square, so a load that wrote anything before it failed would
    // show up as 7. The short chunk makes this strict: its floor layer is complete, and just the
    // last door byte is missing.
    SetTrapTypeAt(35, 7, 4);
    MemorySource source(bytes);
    std::string error;
    EXPECT_FALSE(LoadTrapChunk(source, &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(GetTrapTypeAt(35, 7), 4) << c.name << ": the layers stay as they were";
  }
  MemorySource source(good);
  ASSERT_TRUE(LoadTrapChunk(source));
  EXPECT_EQ(GetTrapTypeAt(35, 7), 7);
}

// googletest runs suites whose names end in DeathTest ahead of the others, which is why these
// tests have a class of their own.
class TrapsDeathTest : public test::WorldDeathTest {};

TEST_F(TrapsDeathTest, StrayTrapsAreFatal) {
  PlaceTile(5, 5, 10);
  // The statement runs in a child process, so its exit does not end the test and the level here
  // stays as it was for the checks below. Tile 10 is floor with no trap on it.
  EXPECT_EXIT((QuietFailure(), ExecuteTrap(5, 5)), testing::ExitedWithCode(1),
              LiteralPattern("Invalid call to 'ExecuteTrap'."));
  SetTrapTypeAt(5, 5, 12);
  EXPECT_EXIT((QuietFailure(), TrapColor(5, 5)), testing::ExitedWithCode(1),
              LiteralPattern("Unknown trap type in 'TrapColor' (12)"));
  EXPECT_EXIT((QuietFailure(), TrapStringAt(5, 5)), testing::ExitedWithCode(1),
              LiteralPattern("Unknown trap type in 'TrapStringAt' (12)"));
  // Unlike the other two lookups, the short text answers an unknown kind with an empty string and
  // does not end the program.
  EXPECT_EQ(TrapShortText(5, 5), "");
}

}  // namespace
}  // namespace varn
