// Level changes of a new game without a screen: a level left comes back as
// it was, the stairs lead onto their partners, the handle command takes
// the stairs as the stair commands do, the kinds that are never
// kept are never written, blocked stairways and falls, a level file that
// cannot be written, the rift, and abandoning a level.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>

#include "character/burden_hunger_speed.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "commands/leaving_levels.h"
#include "commands/operate_feature.h"
#include "commands/stairs.h"
#include "commands/wilderness_locations.h"
#include "core/byte_stream.h"
#include "core/folders.h"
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
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/character_creation.h"
#include "session/game_end.h"
#include "session/game_session.h"
#include "state/game_state.h"
#include "session/temporary_levels.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/death_test.h"
#include "town/quests.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"

namespace varn {
namespace {

class LevelChangeTest : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Type(std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r");
    ASSERT_TRUE(RunCharacterCreation());
    BuildLevel();
    int x = 0;
    int y = 0;
    ASSERT_TRUE(FindStartSquare(&x, &y));
    Game.Vitals.x = x;
    Game.Vitals.y = y;
    ClearCapturedMessages();
  }

  static std::string Messages() {
    std::string text = GetCapturedMessages();
    ClearCapturedMessages();
    return text;
  }

  static int PCFeature() { return GetFeature(Game.Vitals.x, Game.Vitals.y); }
  static bool IsAt(int row, int column) {
    return Game.CurrentLevelRow == row && Game.CurrentLevelColumn == column;
  }

  // Down from the wilderness tunnel onto the first level, with no monster
  // next to the PC (it would follow the PC and change the level).
  static void EnterFirstLevel() {
    DescendCommand();
    ASSERT_TRUE(IsAt(1, 0));
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (IsMonsterAt(Game.Vitals.x + dx, Game.Vitals.y + dy)) {
          DeleteMonsterAt(Game.Vitals.x + dx, Game.Vitals.y + dy);
        }
      }
    }
  }

  static std::string LevelBytes() {
    StringSink sink;
    EXPECT_TRUE(WriteLevelChunks(sink));
    return sink.bytes();
  }

  static void MoveToFeature(int feature) {
    int x = -1;
    int y = -1;
    FindFeature(feature, &x, &y);
    ASSERT_GE(x, 0) << "no feature " << feature;
    Game.Vitals.x = x;
    Game.Vitals.y = y;
  }

  static void Carry(int kind, int64_t pieces) {
    std::unique_ptr<Item> item = CreateItem(kind);
    item->pieces = pieces;
    AddItemToBackpack(std::move(item));
  }
};

TEST_F(LevelChangeTest, ALevelLeftComesBackAsItWasAndTheStairsLeadOntoTheirPartners) {
  EnterFirstLevel();
  EXPECT_EQ(PCFeature(), 2);
  const int up_x = Game.Vitals.x;
  const int up_y = Game.Vitals.y;
  // Something of every layer that the file carries.
  AddItemAt(up_x + 1, up_y, CreateItem(kGoldPiece));
  const std::string before = LevelBytes();

  AscendCommand();
  ASSERT_TRUE(IsAt(4, 1));
  EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), 28);
  EXPECT_EQ(Game.LevelKeptTable[1][0], 1);
  DescendCommand();
  ASSERT_TRUE(IsAt(1, 0));
  EXPECT_EQ(Game.Vitals.x, up_x);
  EXPECT_EQ(Game.Vitals.y, up_y);
  EXPECT_EQ(LevelBytes(), before);

  MoveToFeature(1);
  const int down_x = Game.Vitals.x;
  const int down_y = Game.Vitals.y;
  DescendCommand();
  ASSERT_TRUE(IsAt(2, 0));
  EXPECT_EQ(PCFeature(), 2);
  AscendCommand();
  ASSERT_TRUE(IsAt(1, 0));
  EXPECT_EQ(Game.Vitals.x, down_x);
  EXPECT_EQ(Game.Vitals.y, down_y);
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(LevelChangeTest, HandlingStairsTakesThemAsTheStairCommandsDo) {
  EnterFirstLevel();
  const int up_x = Game.Vitals.x;
  const int up_y = Game.Vitals.y;
  OperateFeature();
  ASSERT_TRUE(IsAt(4, 1));
  OperateFeature();
  ASSERT_TRUE(IsAt(1, 0));
  EXPECT_EQ(Game.Vitals.x, up_x);
  EXPECT_EQ(Game.Vitals.y, up_y);
  MoveToFeature(1);
  OperateFeature();
  ASSERT_TRUE(IsAt(2, 0));
  EXPECT_EQ(PCFeature(), 2);
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(LevelChangeTest, KindsThatAreNeverKeptAreNeverWritten) {
  for (int kind : {65, 66, 128}) {
    Game.CurrentLevelRow = 44;
    Game.CurrentLevelColumn = 1;
    CurrentLevelInfo().Kind = kind;
    StoreLevelLeft("[DL]", true);
    const std::string file = GetPathSlot(ProcessFolder) + "/" + TemporaryLevelFileName(44, 1);
    struct stat info {};
    EXPECT_NE(stat(file.c_str(), &info), 0) << kind;
    ArriveOnLevel(0, 82);
    EXPECT_EQ(Game.LevelKeptTable[44][1], 0) << kind;
  }
}

TEST_F(LevelChangeTest, ABlockedStairwayRefusesAtNoCost) {
  struct Case {
    int row;
    int column;
    int kind;
    int feature;
    bool down;
    const char* message;
  };
  for (const Case& c :
       {Case{18, 0, 29, 1, true,
             "The stairway is blocked by an ancient stone portal of dwarvish craftsmanship."},
        Case{27, 0, -1, 2, false, "The wall of flames is too hot to pass!"}}) {
    Game.CurrentLevelRow = static_cast<int16_t>(c.row);
    Game.CurrentLevelColumn = static_cast<int16_t>(c.column);
    CurrentLevelInfo().Kind = c.kind;
    PlaceFeature(Game.Vitals.x, Game.Vitals.y, c.feature);
    Game.PCActionTookTime = 1;
    if (c.down) {
      DescendCommand();
    } else {
      AscendCommand();
    }
    EXPECT_NE(Messages().find(c.message), std::string::npos) << c.message;
    EXPECT_TRUE(IsAt(c.row, c.column));
    EXPECT_EQ(Game.PCActionTookTime, 0);
  }
}

TEST_F(LevelChangeTest, AnOverburdenedPCFallsDownTheStairsUnlessItLevitates) {
  EnterFirstLevel();
  MoveToFeature(1);
  DescendCommand();
  EXPECT_NE(Messages().find("You climb downwards..."), std::string::npos);

  MoveToFeature(1);
  std::unique_ptr<Item> rocks = CreateItem(kHugeRock);
  rocks->pieces = 1;
  AddItemToBackpack(std::move(rocks));
  Item* pile = GetBackpackItem(0);
  while (GetPCBurdenLevel() < 4) pile->pieces *= 2;
  const int hit_points = Game.Vitals.hitPoints;
  DescendCommand();
  EXPECT_NE(Messages().find("You fall down the stairs!"), std::string::npos);
  EXPECT_LT(Game.Vitals.hitPoints, hit_points);
  EXPECT_EQ(GetEndingDescription(),
            "broke " + PCPossessivePronoun() + " neck while falling down some narrow stairway");

  MoveToFeature(1);
  if (GetItemAtBodyPart(11) != nullptr) DeleteItemAtBodyPart(11);
  PutItemAtBodyPart(11, CreateItem(kBootsOfLevitation));
  DescendCommand();
  const std::string text = Messages();
  EXPECT_NE(text.find("almost stumble down the stairs"), std::string::npos) << text;
  EXPECT_EQ(text.find("You fall down the stairs!"), std::string::npos);
}

using LevelChangeDeathTest = LevelChangeTest;

TEST_F(LevelChangeDeathTest, ALevelThatCannotBeWrittenStopsTheGame) {
  EnterFirstLevel();
  MoveToFeature(1);
  // A folder where the level's file belongs: the file cannot be written.
  const std::string file = GetPathSlot(ProcessFolder) + "/" + TemporaryLevelFileName(1, 0);
  ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
  EXPECT_DEATH(
      {
        test::QuietFailure();
        DescendCommand();
      },
      test::LiteralPattern("Couldn't save the temporary level! [DL]"));
}

TEST_F(LevelChangeTest, TheRiftRefusesTheInexperiencedAndASureClimbDoesNoHarm) {
  Game.Vitals.level = 17;
  Type("y");
  EXPECT_EQ(DescendRift(), 0);
  EXPECT_NE(Messages().find("You do not feel experienced enough for this daunting task."),
            std::string::npos);

  Game.Vitals.level = 18;
  Game.Attributes.base[2] = 99;
  while (GetPCSkill(kSkillClimbing) < 100) LearnPCSkill(kSkillClimbing, 100);
  while (GetPCSkill(kSkillCourage) < 100) LearnPCSkill(kSkillCourage, 100);
  const int hit_points = Game.Vitals.hitPoints;
  bool sure_climb = false;
  for (int seed = 1; seed < 200 && !sure_climb; ++seed) {
    SeedRandom(seed);
    Type("y");
    ASSERT_EQ(DescendRift(), 1) << GetCapturedMessages();
    sure_climb = Messages().find("reach the bottom of the enormous rift") != std::string::npos;
    if (sure_climb) {
      EXPECT_EQ(Game.Vitals.hitPoints, hit_points);
    }
    Game.Vitals.hitPoints = hit_points;
  }
  EXPECT_TRUE(sure_climb);
}

TEST_F(LevelChangeTest, AnAbandonedLevelKeepsItsPeacefulMonstersAndLosesItsChaosItems) {
  EnterFirstLevel();
  const int travelers = TravelerTable.count;
  Monster* peaceful = CreateMonster(kGiantRat);
  ASSERT_NE(peaceful, nullptr);
  peaceful->attitude = kAttitudePeaceful;
  PlaceMonster(Game.Vitals.x + 1, Game.Vitals.y + 1, peaceful);
  AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateItem(kCrownOfChaos));
  AbandonLevel();
  EXPECT_EQ(TravelerTable.count, travelers + 1);
  EXPECT_FALSE(IsMonsterAt(Game.Vitals.x + 1, Game.Vitals.y + 1));
  const std::string text = Messages();
  EXPECT_NE(text.find("You feel that you leave an essential part of Chaos behind..."),
            std::string::npos);
  EXPECT_NE(text.find("...forever."), std::string::npos);
  EXPECT_EQ(text.find("more stuff in your backpack"), std::string::npos);
  EXPECT_EQ(Game.LevelKeptTable[1][0], 0);
}

TEST_F(LevelChangeTest, WaterHasNoLocationAndTheWildernessEdgeEndsTheGame) {
  PlaceTile(Game.Vitals.x, Game.Vitals.y, 14);
  DescendCommand();
  EXPECT_NE(Messages().find("You don't see any special location over here."), std::string::npos);
  EXPECT_TRUE(IsAt(4, 1));
  LeaveArea();
  EXPECT_EQ(Game.GameEndState, 1);
}

// A place with a square of its own on the wilderness map is left by its
// staircase onto that square, as over its edge; the main dungeon still
// climbs out of the tunnel.
TEST_F(LevelChangeTest, AnOwnPlaceIsLeftByItsStairsOntoItsWildernessSquare) {
  struct Case {
    const char* place;
    int tile;          // its square on the wilderness map
    const char* keys;  // what its arrival asks
  };
  // The village's first visit closes the quest to find it.
  const Case cases[] = {{"the outlaw village", 39, "z"}, {"the tunnel", 28, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    ASSERT_TRUE(IsAt(4, 1));
    int x = -1;
    int y = -1;
    FindTile(c.tile, &x, &y);
    ASSERT_GE(x, 0);
    Game.Vitals.x = x;
    Game.Vitals.y = y;
    Type(c.keys);
    DescendCommand();
    ASSERT_FALSE(IsAt(4, 1)) << Messages();
    MoveToFeature(2);
    DeleteAllMonsters();  // none follows or blocks the way
    AscendCommand();
    ASSERT_TRUE(IsAt(4, 1)) << Messages();
    EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), c.tile);
    EXPECT_EQ(Game.Vitals.x, x);
    EXPECT_EQ(Game.Vitals.y, y);
    Messages();
  }
}

// The places someone tells the PC of show on the wilderness map at its next
// arrival there, and the first entry counts for the quests that wait for
// it; a newcomer's unassuming cave leads into the introductory caves. Each
// place is left again for the wilderness.
TEST_F(LevelChangeTest, APlaceToldOfShowsOnTheNextArrivalAndItsEntryCounts) {
  struct Case {
    const char* place;
    void (*tell)();     // the words the telling leaves
    int tile;           // the place's square, at box (x, y)
    int x;
    int y;
    int kind;           // the level entered
    void (*check)();    // what the entry leaves
    const char* keys;   // the answers to the entry's notices
    bool by_stairs;     // left by its way up, else over its edge
    bool on_the_map;    // shown before anyone told of it
  };
  const Case cases[] = {
      {"Keethrax's cave",
       [] {
         Quests().DruidQuestGiven = kDruidKeethraxAsked;
         Quests().SinisterCaveState = kSinisterCaveToldOf;
       },
       kTileSinisterCave, 72, 9, kLevelKindSinisterDungeonFirst,
       [] {
         EXPECT_EQ(Quests().DruidQuestGiven, kDruidHideoutFound);
         EXPECT_EQ(Quests().SinisterCaveState, kSinisterCaveEntered);
       },
       "", true, false},
      // Shown, the glade has moved the unicorns' word on to "the black one
      // not yet met": its entry counts there, and the black one still makes
      // his offer.
      {"the corrupted glade", [] { Quests().UnicornQuestState = kUnicornAskedByWhite; },
       kTileCorruptedGlade, 36, 11, kLevelKindCorruptedGlade,
       [] {
         EXPECT_EQ(Quests().QuestCompletedTable[10], 1);
         EXPECT_EQ(Quests().UnicornQuestState, kUnicornBlackNotYetMet);
       },
       "z", false, false},
      {"the glade of the battlefield",
       [] {
         Quests().AskedAboutDurek = kVeteranToldOfBattlefield;
         Quests().AntediluvianGladeState = kAntediluvianGladeToldOf;
       },
       kTileSilentGlade, 29, 1, kLevelKindDwarvenBattlefield,
       [] {
         EXPECT_EQ(Quests().AskedAboutDurek, kVeteranBattlefieldSeen);
         EXPECT_EQ(Quests().AntediluvianGladeState, kAntediluvianGladeToldOf + 1);
       },
       "", false, false},
      {"the stone dragons' caves", [] { Quests().AntediluvianCaveState = kAntediluvianCaveToldOf; },
       kTileDawnOfTimeCave, 28, 8, kLevelKindStonyDeathFirst, [] {}, "", true, false},
      {"the newcomer's unassuming cave", [] { Quests().UnassumingCaveOpened = 1; },
       kTileUnassumingCave, 37, 10, kLevelKindUnremarkableCavesFirst, [] {}, "", false, true},
  };
  // No level is gained on the way, so no skill screen waits for keys.
  Game.Vitals.level = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    ASSERT_TRUE(IsAt(4, 1));
    const int x = BoxLeft() + c.x;
    const int y = BoxTop() + c.y;
    EXPECT_EQ(GetTile(x, y) == c.tile, c.on_the_map);
    c.tell();
    // Down the tunnel and back up: the wilderness map greets the PC anew.
    int tunnel_x = -1;
    int tunnel_y = -1;
    FindTile(kTileDeepTunnel, &tunnel_x, &tunnel_y);
    ASSERT_GE(tunnel_x, 0);
    Game.Vitals.x = tunnel_x;
    Game.Vitals.y = tunnel_y;
    EnterFirstLevel();
    MoveToFeature(2);
    DeleteAllMonsters();
    AscendCommand();
    ASSERT_TRUE(IsAt(4, 1)) << Messages();
    EXPECT_EQ(GetTile(x, y), c.tile);

    Game.Vitals.x = x;
    Game.Vitals.y = y;
    Type(c.keys);
    DescendCommand();
    ASSERT_EQ(CurrentLevelKind(), c.kind) << Messages();
    c.check();
    DeleteAllMonsters();  // none blocks the way out
    if (c.by_stairs) {
      MoveToFeature(2);
      AscendCommand();
    } else {
      LeaveArea();
    }
    ASSERT_TRUE(IsAt(4, 1)) << Messages();
    EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), c.tile);
    Messages();
  }
}

}  // namespace
}  // namespace varn
