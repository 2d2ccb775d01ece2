// The arena on an 80 x 25 screen: the opponents by the fights won, the
// check for an opponent left in the arena, the start of a fight with the
// squares it needs, and what a won fight brings.
#include "town/arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "character/status.h"
#include "data/arena_tables.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/special_monsters.h"
#include "tests/support/patterns.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/quests.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn::test {
namespace {

// The arena of this screen: the master's post in the doorway of the hall's
// top wall, the entrance above it, the PC's first square below it.
constexpr int kPostX = 59;
constexpr int kPostY = 10;
constexpr int kEntranceY = 9;
// Two rows below the post, not one: SetUp walls off the three squares of row 11 under the doorway,
// so row 12 is the first open row in this column.
constexpr int kArenaStartY = 12;

// Each test starts with the PC on the entrance square, a peaceful master on his post, no fights
// won and no opponent in the arena. Tests then call the arena functions directly and read the
// results from the quest record, the map and the collected messages.
class Arena : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    SetLevel(kLevelKindArenaDungeon, 4);
    Game.Vitals.level = 8;
    Floor(41, 2, 77, 9);
    for (int x = 44; x <= 74; ++x) {
      for (int y = 10; y <= 15; ++y) {
        // The outer ring of the rectangle becomes wall, which leaves columns 45 to 73 and rows 11
        // to 14 as the inside of the arena.
        const bool wall = x == 44 || x == 74 || y == 10 || y == 15;
        PlaceTile(x, y, wall ? kTilePermanentWall : 10);
      }
    }
    // This has to follow the loop above, which has just set the square to permanent wall as part
    // of row 10.
    PlaceTile(kPostX, kPostY, kTileBrokenDoor);
    // Columns 58 to 60 of row 11 are closed, so no step leads from the doorway into the arena, not
    // even a diagonal one.
    for (int x = kPostX - 1; x <= kPostX + 1; ++x) PlaceTile(x, kPostY + 1, kTilePermanentWall);
    // The room's corners are those of the wall ring, not of the floor within it. The arena code
    // depends on this room: once the rooms are freed, IsArenaOpponentLeft returns 0 and stops the
    // fight.
    SetRoomFlags(AddRoom(44, 10, 74, 15), kRoomFlagTeleportProof);
    master_ = CreateMonster(kArenaMaster);
    master_->attitude = kAttitudePeaceful;
    ASSERT_EQ(PlaceMonster(kPostX, kPostY, master_), master_);
    Game.Vitals.x = kPostX;
    Game.Vitals.y = kEntranceY;
    Quests().ArenaFightsWon = 0;
    // Requests for a key are answered with a space, so a message box does not hold up a test.
    AnswerWith([] { return ' '; });
  }

  // A fresh arena for the next case of a table.
  void Again() {
    // SetUp makes a new master and assigns him to master_, so monster pointers taken in one case
    // must not be used in the next.
    TearDown();
    SetUp();
  }

  // Creates a monster and places it on the map. The placement is checked with EXPECT because the
  // ASSERT macros need a function that returns void, so a failed placement is reported but the
  // test runs on.
  static Monster* Put(int type, int x, int y, int attitude = kAttitudePeaceful) {
    Monster* monster = CreateMonster(type);
    monster->attitude = attitude;
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    return monster;
  }

  // Rock on the squares around (x, y) that no monster holds.
  static void Wall(int x, int y) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // The centre square is skipped even when it is empty. Skipping occupied squares matters at
        // the entrance (59, 9), where the master on (59, 10) is a neighbour and keeps his doorway.
        if ((dx != 0 || dy != 0) && !IsMonsterAt(x + dx, y + dy)) PlaceTile(x + dx, y + dy, kTileRock);
      }
    }
  }

  // A fight at its end: the PC in the arena, the opponent fallen.
  static void FightWon() {
    // No opponent is created here: a running fight with no living fighter left in the arena is
    // what ArenaFight takes for a win. The caller must leave the arena room, the master on his
    // post and the wanted ArenaFightsWon in place.
    Quests().ArenaFightRunning = 1;
    Game.Vitals.x = kPostX;
    Game.Vitals.y = kArenaStartY;
    ArenaFight();
  }

  // Returns the first item of the kind on the PC's square, or null. The walk starts at the head of
  // the list, and the null check passes over a node that carries no item.
  static const Item* FindOnPCSquare(int kind) {
    for (ItemListNode* node = GetItemListAt(Game.Vitals.x, Game.Vitals.y); node != nullptr; node = node->next) {
      if (node->item != nullptr && node->item->id == kind) return node->item;
    }
    return nullptr;
  }

  // Counts the pieces of the first matching stack only, and gives 0 if there is none. A test that
  // wins several fights has to clear the square in between, or older items may be counted.
  static int CountOnPCSquare(int kind) {
    const Item* item = FindOnPCSquare(kind);
    return item != nullptr ? static_cast<int>(item->pieces) : 0;
  }

  // Searches the whole map column by column and returns the first monster with the fighter flag,
  // whether or not it still has hit points. Tests therefore delete one opponent before they look
  // for the next.
  static Monster* Fighter() {
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        Monster* monster = GetMonsterAt(x, y);
        if (monster != nullptr && (monster->flags & kMonsterArenaFighter) != 0) return monster;
      }
    }
    return nullptr;
  }

  Monster* master_ = nullptr;
};

// The row index is the number of fights already won, so 0 is the first fight. It is not
// range-checked and must lie within the table. Binding the row as an array reference keeps its
// length, which std::begin and std::end need.
bool IsKindOfFight(int type, int fight) {
  const int(&row)[kArenaKindsPerFight] = ArenaOpponentTable[fight];
  return std::find(std::begin(row), std::end(row), type) != std::end(row);
}

TEST_F(Arena, EachTableFightDrawsFromItsRowAndANegativeCountReadsAsNone) {
  // The count -1 must draw from row 0, just as 0 does, hence the std::max in the check below. The
  // draw is random, so each count is tried 40 times.
  for (int won : {-1, 0, 7, 18}) {
    Quests().ArenaFightsWon = won;
    for (int k = 0; k < 40; ++k) {
      Monster* opponent = CreateArenaOpponent();
      EXPECT_TRUE(IsKindOfFight(opponent->type, std::max(0, won))) << won << ": " << opponent->type;
      EXPECT_EQ(opponent->attitude, kAttitudeAggravated);
      // Comparing the masked flags with the full mask demands both bits; a plain test for non-zero
      // would accept either one.
      EXPECT_EQ(opponent->flags & (kMonsterArenaFighter | kMonsterAwake), kMonsterArenaFighter | kMonsterAwake);
      EXPECT_GE(opponent->hit_points, 10);
      // These opponents were never placed on the map, so they are deleted through the pointer and
      // not by square.
      DeleteMonster(&opponent);
    }
  }
}

TEST_F(Arena, TheTwentiethOpponentIsAMaleChampionNamedByItsDraw) {
  Quests().ArenaFightsWon = kArenaTableFights - 1;
  std::set<std::string> seen;
  for (int k = 0; k < 100; ++k) {
    Monster* champion = CreateArenaOpponent();
    const std::string name = MonsterOwnName(champion);
    const auto* found = std::find(std::begin(ArenaChampionNameTable), std::end(ArenaChampionNameTable), name);
    // This must be an ASSERT: the next check uses the position found as a column index, and the
    // end position would read past the names.
    ASSERT_NE(found, std::end(ArenaChampionNameTable)) << name;
    // Names and types run in parallel: the name at index 2, for example, must belong to a monster
    // of the type in column 2 of the table's last row.
    EXPECT_EQ(champion->type, ArenaOpponentTable[kArenaTableFights - 1][found - std::begin(ArenaChampionNameTable)])
        << name;
    EXPECT_EQ(champion->gender, 0) << name;
    seen.insert(name);
    DeleteMonster(&champion);
  }
  // A hundred draws must bring up every name at least once, which also shows that none of them is
  // out of reach.
  EXPECT_EQ(seen.size(), std::size(ArenaChampionNameTable));
}

TEST_F(Arena, PastTheTableNoOpponentIsKarmicTinyAVortexOrADwarf) {
  Quests().ArenaFightsWon = 35;
  Game.Vitals.level = 20;
  for (int k = 0; k < 60; ++k) {
    Monster* opponent = CreateArenaOpponent();
    const int type = opponent->type;
    EXPECT_EQ(MonsterSpecialDefense(opponent, kMonsterDefenseKarmic), 0u) << type;
    EXPECT_GT(GetMonsterTypeSize(type), 1) << type;
    EXPECT_FALSE(type >= kFirstVortex && type <= kLastVortex) << type;
    EXPECT_FALSE(IsDwarfType(type)) << type;
    EXPECT_EQ(opponent->attitude, kAttitudeAggravated);
    DeleteMonster(&opponent);
  }
  Messages();
}

// The fighter flag, hit points above zero and a square inside the arena are all needed, and an
// arena master does not count even with all three. Put leaves these monsters peaceful, so a
// hostile attitude is not a condition.
TEST_F(Arena, OnlyALivingArenaFighterOtherThanTheMasterCountsAsLeft) {
  struct Case {
    const char* name;
    int type;
    int x;
    int y;
    uint32_t flags;
    int hit_points;
    int left;
  };
  const Case cases[] = {
      {"a fighter in the arena", kGoblin, 50, 13, kMonsterArenaFighter, 5, 1},
      {"a fighter in the arena's corner", kGoblin, 73, 14, kMonsterArenaFighter, 5, 1},
      {"a fallen fighter", kGoblin, 50, 13, kMonsterArenaFighter, 0, 0},
      {"an ordinary monster", kGoblin, 50, 13, 0, 5, 0},
      {"a fighter outside the arena", kGoblin, 50, 5, kMonsterArenaFighter, 5, 0},
      {"an arena master", kArenaMaster, 50, 13, kMonsterArenaFighter, 5, 0},
  };
  for (const Case& c : cases) {
    Monster* monster = Put(c.type, c.x, c.y);
    monster->flags |= c.flags;
    // The hit points are set directly, so the fallen fighter stays on the map as a monster with 0
    // hit points and the check has to pass over it.
    monster->hit_points = c.hit_points;
    EXPECT_EQ(IsArenaOpponentLeft(), c.left) << c.name;
    DeleteMonsterAt(c.x, c.y);
  }
}

TEST_F(Arena, ALevelWithoutTheArenaRoomEndsTheFightWithoutAWin) {
  FreeRooms();
  Put(kGoblin, 50, 13)->flags |= kMonsterArenaFighter;
  Quests().ArenaFightRunning = 1;
  // The goblin is alive and flagged, yet the answer is 0. That alone would look like a win, so the
  // same call must also clear ArenaFightRunning, and the ArenaFight below then awards nothing.
  EXPECT_EQ(IsArenaOpponentLeft(), 0);
  EXPECT_EQ(Quests().ArenaFightRunning, 0);
  ArenaFight();
  EXPECT_EQ(Quests().ArenaFightsWon, 0);
  EXPECT_EQ(CountOnPCSquare(kGoldPiece), 0);
}

TEST_F(Arena, AFightPutsThePCIntoTheArenaAndItsOpponentAFewStepsAway) {
  for (int k = 0; k < 20; ++k) {
    // EnterArena moved the PC in the previous round, so he goes back to the entrance; otherwise
    // the check of previousY would fail.
    Game.Vitals.x = kPostX;
    Game.Vitals.y = kEntranceY;
    EnterArena();
    EXPECT_EQ(Quests().ArenaFightRunning, 1);
    EXPECT_EQ(Game.Vitals.x, kPostX);
    EXPECT_EQ(Game.Vitals.y, kArenaStartY);
    EXPECT_EQ(Game.Vitals.previousY, kEntranceY);
    SpawnArenaOpponent();
    const Monster* opponent = Fighter();
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(IsArenaOpponentLeft(), 1);
    EXPECT_TRUE(opponent->y == kArenaStartY + 1 || opponent->y == kArenaStartY + 2) << opponent->y;
    const int distance = std::abs(opponent->x - kPostX);
    // A distance of 14 reaches exactly the innermost columns, 59 - 14 = 45 and 59 + 14 = 73; one
    // more would be the wall. The lower bound of 3 keeps the opponent from starting next to the
    // PC.
    EXPECT_TRUE(distance >= 3 && distance <= 14) << opponent->x;
    DeleteMonsterAt(opponent->x, opponent->y);
  }
  EXPECT_TRUE(Contains(Messages(), "Suddenly you stand in the arena."));
}

TEST_F(Arena, WithoutRoomInTheArenaTheOpponentStandsNextToThePCOrTheFightIsOff) {
  // Only the PC's square and the one east of it are open, by the map's
  // lower edge: every draw misses, some of them off the map.
  for (int x = 44; x <= 74; ++x) {
    for (int y = 11; y <= 14; ++y) PlaceTile(x, y, kTileRock);
  }
  Floor(1, MapRows() - 1, 2, MapRows() - 1);
  // The flag and the position are set by hand because EnterArena would move the PC to the arena's
  // own start square.
  Quests().ArenaFightRunning = 1;
  Game.Vitals.x = 1;
  Game.Vitals.y = MapRows() - 1;
  SpawnArenaOpponent();
  const Monster* opponent = Fighter();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(opponent->x, 2);
  EXPECT_EQ(opponent->y, MapRows() - 1);
  DeleteMonsterAt(2, MapRows() - 1);
  // Reading the messages also empties them, so the text checked below comes from the second
  // attempt alone.
  Messages();

  // With the last open neighbour closed there is no square left. The opponent must then be deleted
  // as well, which the unchanged monster count shows, and the PC is sent back to the entrance.
  PlaceTile(2, MapRows() - 1, kTileRock);
  const int monsters = GetLiveMonsterCount();
  SpawnArenaOpponent();
  EXPECT_EQ(Fighter(), nullptr);
  EXPECT_EQ(GetLiveMonsterCount(), monsters);
  EXPECT_EQ(Quests().ArenaFightRunning, 0);
  EXPECT_EQ(Game.Vitals.x, kPostX);
  EXPECT_EQ(Game.Vitals.y, kEntranceY);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "The fight is called off.")) << said;
  EXPECT_TRUE(Contains(said, "Suddenly you are teleported back to the entrance of the arena.")) << said;
}

TEST_F(Arena, AMonsterWhereThePCArrivesStepsAsideOrVanishes) {
  struct Case {
    const char* name;
    bool fight_won;  // else the fight starts
    bool boxed;
    int attitude;
    const char* message;
    int kills;
  };
  const Case cases[] = {
      {"entering, room beside", false, false, kAttitudePeaceful, "", 0},
      {"entering, no room", false, true, kAttitudePeaceful, "For some seconds you feel another mind within yours!", 0},
      {"a companion, entering", false, true, kAttitudeCompanion, "Your heart aches.", 0},
      {"returning, room beside", true, false, kAttitudePeaceful, "", 0},
      {"returning, no room", true, true, kAttitudePeaceful,
       "For some seconds you feel an alien mindset entering your thoughts.", 1},
  };
  for (const Case& c : cases) {
    // The square where the PC will arrive: the entrance after a win, the arena's start square when
    // a fight begins. The goblin is put there first.
    const int y = c.fight_won ? kEntranceY : kArenaStartY;
    Monster* monster = Put(kGoblin, kPostX, y, c.attitude);
    monster->sleep_timer = 100;
    if (c.boxed) Wall(kPostX, y);
    Game.Vitals.y = c.fight_won ? kArenaStartY : kEntranceY;
    if (c.fight_won) {
      FightWon();
    } else {
      EnterArena();
    }
    ASSERT_EQ(Game.Vitals.y, y) << c.name;
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, c.message)) << c.name << ": " << said;
    EXPECT_EQ(CountMonstersOfType(kGoblin), c.boxed ? 0 : 1) << c.name;
    // A boxed goblin has been removed by now, so its pointer may be read only in the cases where
    // it could step aside.
    if (!c.boxed) {
      EXPECT_TRUE(std::abs(monster->x - kPostX) <= 1 && std::abs(monster->y - y) <= 1) << c.name;
    }
    // Only the goblin that vanishes on the PC's return counts as a kill; the ones lost on entering
    // do not.
    EXPECT_EQ(GetMonsterTypeKillCount(kGoblin), c.kills) << c.name;
    Again();
  }
}

TEST_F(Arena, TheFirstWinIsTheTestFightAndTheTwentiethMakesTheChampion) {
  FightWon();
  EXPECT_EQ(Quests().ArenaFightsWon, 1);
  EXPECT_EQ(Quests().ArenaFightRunning, 0);
  EXPECT_EQ(Game.Vitals.x, kPostX);
  EXPECT_EQ(Game.Vitals.y, kEntranceY);
  EXPECT_EQ(Game.Vitals.previousY, kArenaStartY);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Suddenly you are teleported back to the entrance of the arena.")) << said;
  EXPECT_TRUE(Contains(said, "Very well. Ye survived. If ye want to earn some real money")) << said;
  EXPECT_EQ(CountOnPCSquare(kGoldPiece), 0);
  EXPECT_EQ(IsPCArenaChampion(), 0);

  // One win short of the title, so the next one reaches kArenaChampionFights exactly. The golden
  // gladius takes the place of the gold.
  Quests().ArenaFightsWon = kArenaChampionFights - 1;
  FightWon();
  said = Messages();
  EXPECT_TRUE(Contains(said, "This makes ye the new champion!")) << said;
  EXPECT_EQ(CountOnPCSquare(kGoldenGladius), 1);
  EXPECT_NE(FindOnPCSquare(kGoldenGladius)->status, 0);
  EXPECT_EQ(CountOnPCSquare(kGoldPiece), 0);
  EXPECT_EQ(IsPCArenaChampion(), 1);
  // Quest 0 is the ancient dwarf's to give; without it the title is all.
  EXPECT_EQ(Quests().QuestCompletedTable[0], 0);
}

TEST_F(Arena, OtherWinsPayAtLeastTwentyGoldAndTheMasterNamesItRoughly) {
  std::set<std::string> words;
  // The repeated 1 gives the random wording several chances to vary. Neither 0 nor 19 is in the
  // list, because the wins after those are the test fight and the title fight.
  for (int won : {1, 1, 1, 1, 1, 1, 1, 1, 5, 12, 30, 49}) {
    // The gold of the previous round still lies at the entrance and would spoil the count of what
    // this win paid.
    if (HasItemsAt(kPostX, kEntranceY)) DeleteItemListAt(kPostX, kEntranceY);
    Quests().ArenaFightsWon = won;
    FightWon();
    const std::string said = Messages();
    std::vector<std::string> match;
    ASSERT_TRUE(
        FindsMatch(said, "earned (something like|about) (-?[0-9]+) gold pieces\\. Here we go!", &match))
        << said;
    const int paid = CountOnPCSquare(kGoldPiece);
    const int spoken = std::stoi(match[2]);
    EXPECT_GE(paid, 20) << won;
    EXPECT_GE(spoken, 1) << said;
    // The master may be off by up to 5 either way: for 20 gold pieces paid he may say anything
    // from 15 to 25.
    EXPECT_LE(std::abs(spoken - paid), 5) << said << " paid " << paid;
    words.insert(match[1]);
  }
  EXPECT_EQ(words.size(), 2u);
}

TEST_F(Arena, ADeafWinnerHearsAgainAndHearsTheMaster) {
  AddPCDeafness(100);
  ASSERT_TRUE(IsPCDeaf());
  FightWon();
  EXPECT_FALSE(IsPCDeaf());
  EXPECT_TRUE(Contains(Messages(), "Very well. Ye survived."));
}

TEST_F(Arena, AClosedDoorAtTheEntranceOpensWithAClap) {
  // The door replaces the floor on the square where the winner is to arrive, and it must be open
  // once he is back.
  PlaceTile(kPostX, kEntranceY, kTileClosedDoor);
  FightWon();
  EXPECT_EQ(GetTile(kPostX, kEntranceY), kTileOpenDoor);
  EXPECT_TRUE(Contains(Messages(), "You hear a short clapping sound."));
}

TEST_F(Arena, NoWinWithoutARunningFightAndTheMasterAtHisPost) {
  struct Case {
    const char* name;
    bool running;
    int on_post;  // -1 nobody
  };
  const Case cases[] = {
      {"no fight running", false, kArenaMaster},
      {"the post empty", true, -1},
      {"a goblin on the post", true, kGoblin},
  };
  for (const Case& c : cases) {
    // Removes the master that SetUp placed, so that each case decides who stands on the post. The
    // first case puts a master back, which leaves the missing fight as the only reason for no win.
    DeleteMonsterAt(kPostX, kPostY);
    if (c.on_post >= 0) Put(c.on_post, kPostX, kPostY);
    Quests().ArenaFightRunning = c.running ? 1 : 0;
    Game.Vitals.y = kArenaStartY;
    ArenaFight();
    EXPECT_EQ(Quests().ArenaFightsWon, 0) << c.name;
    // A fight that cannot be settled is not ended either: the flag keeps its value and the PC
    // stays in the arena.
    EXPECT_EQ(Quests().ArenaFightRunning, c.running ? 1 : 0) << c.name;
    EXPECT_EQ(Game.Vitals.y, kArenaStartY) << c.name;
    Again();
  }
}

}  // namespace
}  // namespace varn::test
