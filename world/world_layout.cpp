/*
 * Lays out the stairs and level kinds of a new game's world by writing two tables in Game:
 * LevelConnections, where a row of -1 means no staircase, and the LevelInfo of each slot.
 * BuildNewGameWorld resets these tables, then LayOutWorld fills the side columns, the main dungeon
 * in column 0, the hives and the special levels. Links are simply overwritten, so explicit ones
 * come first and LinkMainDungeonDefaults fills the gaps that are left. Later steps search for
 * kinds set by earlier ones, and the random draws depend on what is already placed, so changing
 * the order changes the world a seed gives.
 */
#include "world/world_layout.h"

#include <initializer_list>
#include <utility>

#include "character/player_character.h"
#include "core/failure.h"
#include "core/random.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kWildernessRow = 4;
constexpr int kWildernessColumn = 1;

// ---- Link helpers ------------------------------------------------------------------

void SetDownLink(int row, int column, int slot, int to_row, int to_column) {
  // Only this direction is written; the way back is a separate entry. The values are stored as
  // int16_t, and a row of -1 reads as no link in HasDownLink and HasUpLink.
  Game.LevelConnections.down_row[row][column][slot] = static_cast<int16_t>(to_row);
  Game.LevelConnections.down_column[row][column][slot] = static_cast<int16_t>(to_column);
}

void SetUpLink(int row, int column, int slot, int to_row, int to_column) {
  Game.LevelConnections.up_row[row][column][slot] = static_cast<int16_t>(to_row);
  Game.LevelConnections.up_column[row][column][slot] = static_cast<int16_t>(to_column);
}

// The wilderness holds its places as squares of its own map, so a link to it
// is one-sided: the wilderness slot's own links are set once (below).
void EnterFromWilderness(int row, int column, int slot = 0) {
  SetUpLink(row, column, slot, kWildernessRow, kWildernessColumn);
}

void LeadDownToWilderness(int row, int column, int slot) {
  SetDownLink(row, column, slot, kWildernessRow, kWildernessColumn);
}

void Chain(int first_row, int last_row, int column) {
  // Links each row to the next in slot 0, so Chain(7, 8, 1) makes one link. The first row's way up
  // and the last row's way down are left alone, for the caller to set or to leave empty.
  for (int row = first_row; row < last_row; ++row) ConnectLevels(row, column, row + 1, column, 0);
}

void SetPlace(int row, int column, int kind, int dungeon_level) {
  LevelInfoAt(row, column).Kind = kind;
  SetDungeonLevel(row, column, dungeon_level, 0);
}

// A place the wilderness leads into.
void SetEnteredPlace(int row, int column, int kind, int dungeon_level) {
  SetPlace(row, column, kind, dungeon_level);
  EnterFromWilderness(row, column);
}

// Consecutive rows of one column with their kinds and dungeon levels.
void SetPlaces(int first_row, int column, std::initializer_list<int> kinds,
               std::initializer_list<int> dungeon_levels) {
  int row = first_row;
  // The two lists are walked together but only the length of kinds is tested, so dungeon_levels
  // must have at least as many entries.
  auto level = dungeon_levels.begin();
  for (int kind : kinds) {
    SetPlace(row, column, kind, *level);
    ++row;
    ++level;
  }
}

// A tower or pyramid: its way down leads towards the wilderness and each
// level's way up to the next.
void UpwardChain(int first_row, int last_row, int column) {
  LeadDownToWilderness(first_row, column, 0);
  for (int row = first_row; row < last_row; ++row) {
    // For rows 23 to 26, row 23 leads up to 24 and 24 leads down to 23, the reverse of Chain. The
    // last row gets no way up.
    SetUpLink(row, column, 0, row + 1, column);
    SetDownLink(row + 1, column, 0, row, column);
  }
}

bool IsOrdinaryMainLevel(int row) { return LevelInfoAt(row, 0).Kind == kLevelKindOrdinary; }

// ---- Step 1: the fixed places of columns 1, 2 and 3 -----------------------------------

void SetWildernessLinks() {
  SetPlace(kWildernessRow, kWildernessColumn, 24, 3);
  // The main dungeon's first level climbs out into the wilderness.
  EnterFromWilderness(1, 0);
  // These four entries are the wilderness slot's own links, two in each direction. Their other
  // ends are set where those places are laid out; (38, 1), for example, returns through its slot
  // 1.
  SetDownLink(kWildernessRow, kWildernessColumn, 0, 47, 5);
  SetUpLink(kWildernessRow, kWildernessColumn, 0, 30, 1);
  SetDownLink(kWildernessRow, kWildernessColumn, 1, 38, 1);
  SetUpLink(kWildernessRow, kWildernessColumn, 1, 16, 2);
}

void LayOutColumnOne() {
  SetWildernessLinks();
  SetPlace(5, 1, 25, 1);
  SetEnteredPlace(6, 1, 26, 20);
  SetPlaces(7, 1, {27, 28}, {20, 24});
  Chain(7, 8, 1);
  EnterFromWilderness(7, 1);
  SetPlaces(9, 1, {30, 31, 32, 33, 34, 35, 36}, {1, 1, 2, 2, 3, 4, 8});
  Chain(9, 15, 1);
  EnterFromWilderness(9, 1);
  SetPlace(16, 1, 37, 18);
  SetUpLink(16, 1, 0, 22, 2);
  SetEnteredPlace(17, 1, 39, 5);
  SetPlaces(18, 1, {41, 40}, {18, 25});
  Chain(18, 19, 1);
  EnterFromWilderness(18, 1);
  // Both ends are written here, joining column 1 to main dungeon row 32 through slot 1, which
  // leaves slot 0 of row 32 free for the ordinary descent.
  SetDownLink(19, 1, 1, 32, 0);
  SetUpLink(32, 0, 1, 19, 1);
  SetEnteredPlace(20, 1, 42, 30);
  SetEnteredPlace(21, 1, 43, 40);
  SetEnteredPlace(22, 1, 44, 3);
  SetDownLink(22, 1, 0, 48, 5);
  SetPlaces(23, 1, {45, 46, 47, 9}, {24, 25, 26, 27});
  UpwardChain(23, 26, 1);
  SetEnteredPlace(27, 1, 48, 1);
  SetEnteredPlace(28, 1, 49, 1);
  SetDownLink(28, 1, 0, 8, 2);
  SetPlace(29, 1, 50, 1);
  SetPlaces(30, 1, {51, 52, 53}, {12, 15, 18});
  UpwardChain(30, 32, 1);
  SetPlace(33, 1, 54, 12);
  SetPlaces(34, 1, {55, 56, 57, 58, 59, 60, 61, 62, 63}, {14, 16, 18, 19, 20, 24, 28, 35, 40});
  Chain(34, 42, 1);
  EnterFromWilderness(34, 1);
  // Row 38 already leads up to row 37 in slot 0 through the chain, so its direct way out to the
  // wilderness needs slot 1.
  EnterFromWilderness(38, 1, 1);
  SetEnteredPlace(43, 1, 64, 30);
  SetPlace(44, 1, 65, 1);
  // Both the way down and the way up lead to (48, 1), whose links both lead back here, so either
  // staircase joins the same pair.
  SetDownLink(44, 1, 0, 48, 1);
  SetUpLink(44, 1, 0, 48, 1);
  SetPlace(45, 1, 66, 1);
  SetEnteredPlace(46, 1, 67, 25);
  SetEnteredPlace(47, 1, 68, 40);
  SetPlace(48, 1, 69, 48);
  SetDownLink(48, 1, 0, 44, 1);
  SetUpLink(48, 1, 0, 44, 1);
  SetPlaces(49, 1, {-1, 70}, {4, 8});
  Chain(49, 50, 1);
  EnterFromWilderness(49, 1);
  SetDownLink(50, 1, 0, 41, 2);
}

void LayOutColumnTwo() {
  SetPlaces(1, 2, {71, 72, 73, 74, 75, 76, 77}, {1, 1, 2, 2, 3, 4, 6});
  Chain(1, 7, 2);
  EnterFromWilderness(1, 2);
  const int unremarkable_levels[] = {6, 6, 7, 7, 8, 8, 9, 9};
  for (int row = 8; row <= 15; ++row) {
    // One draw is made for each of the eight rows, giving kind 18 with a chance of one in eight.
    // The level table starts at row 8, hence the offset; row 11 reads entry 3, level 7.
    SetPlace(row, 2, Random(8) == 0 ? 18 : -1, unremarkable_levels[row - 8]);
  }
  Chain(8, 15, 2);
  SetUpLink(8, 2, 0, 28, 1);
  // Row 15 is the far end of the chain and its slot 0 already leads up to row 14, so this second
  // exit uses slot 1.
  EnterFromWilderness(15, 2, 1);
  SetPlace(16, 2, 78, 5);
  EnterFromWilderness(16, 2, 0);
  LeadDownToWilderness(16, 2, 1);
  SetPlace(17, 2, 79, 48);
  SetPlaces(18, 2, {-1, -1, 20, 20, 20}, {14, 15, 16, 17, 18});
  Chain(18, 22, 2);
  EnterFromWilderness(18, 2);
  SetDownLink(22, 2, 0, 16, 1);
  SetPlaces(23, 2, {-1, -1, -1, -1, 20, 18}, {1, 2, 3, 3, 4, 6});
  Chain(23, 28, 2);
  EnterFromWilderness(23, 2);
  SetPlaces(29, 2, {-1, -1, -1, 81, -1, -1, 80}, {48, 48, 48, 48, 48, 48, 48});
  Chain(29, 35, 2);
  // A side branch: row 32 continues to 33 in slot 0 and leads to row 36 in slot 1. Row 35 is not
  // linked to 36, so rows 36 to 40 are reached through this staircase.
  SetDownLink(32, 2, 1, 36, 2);
  SetPlaces(36, 2, {20, 20, 20, 20, 82}, {48, 48, 48, 48, 48});
  Chain(36, 40, 2);
  SetUpLink(36, 2, 1, 32, 2);
  SetPlace(41, 2, 83, 18);
  SetUpLink(41, 2, 0, 50, 1);
  // Rows 42 to 49 get levels 41 to 48; row 50 would follow with 49 but is held at 48 with its own
  // kind.
  for (int row = 42; row <= 50; ++row) SetPlace(row, 2, row == 50 ? 84 : 20, row == 50 ? 48 : row - 1);
  Chain(42, 50, 2);
  EnterFromWilderness(42, 2);
}

void LayOutStrangeMaze() {
  const int maze_levels[] = {26, 27, 28, 29, 30, 31, 35, 27, 28, 28, 29, 29, 30, 30, 30,
                             28, 29, 29, 30, 31, 31};
  // The table holds one level for each of the 21 rows from 2 to 22. Row 8, at the end of the chain
  // below, reads entry 6, level 35.
  for (int row = 2; row <= 22; ++row) SetPlace(row, 3, row == 8 ? 87 : 86, maze_levels[row - 2]);
  Chain(1, 8, 3);
  // A level has one link per slot and direction, so a pair may share neither its upper nor its
  // lower end with another pair of the same slot. Row 12, for instance, is entered from 10 in slot
  // 0 and from 17 in slot 1.
  for (auto [from, to] : {std::pair{9, 10}, {10, 12}, {11, 13}, {12, 14}, {13, 15}, {15, 21}, {20, 22}}) {
    ConnectLevels(from, 3, to, 3, 0);
  }
  for (auto [from, to] : {std::pair{2, 9}, {3, 17}, {9, 11}, {11, 19}, {17, 12}, {20, 21}}) {
    ConnectLevels(from, 3, to, 3, 1);
  }
}

void LayOutColumnThree() {
  SetEnteredPlace(1, 3, 85, 16);
  SetDownLink(1, 3, 0, 2, 3);
  LayOutStrangeMaze();
  SetPlaces(23, 3, {88, 89}, {20, 40});
  Chain(23, 24, 3);
  EnterFromWilderness(23, 3);
  SetEnteredPlace(25, 3, 90, 1);
  SetPlaces(26, 3, {91, 92, 93}, {1, 1, 2});
  Chain(26, 28, 3);
  SetPlaces(29, 3, {94, 95, 96, 97, 98, 99, 100, 101, 102, 103},
            {20, 20, 21, 21, 22, 22, 23, 23, 28, 35});
  // Two staircases join the same two levels, and each returns through its own slot.
  ConnectLevels(30, 3, 38, 3, 0);
  ConnectLevels(30, 3, 38, 3, 1);
  SetPlace(39, 3, 128, 1);
  SetPlaces(40, 3, {-1, -1, -1, -1, 19, 18}, {22, 23, 24, 25, 26, 27});
  Chain(40, 45, 3);
  EnterFromWilderness(40, 3);
  for (int row = 46; row <= 50; ++row) {
    int kind = row == 50 ? 104 : -1;
    // The row test comes first, so exactly two numbers are drawn here, for rows 47 and 48.
    // Swapping the conditions would draw for other rows too and shift every later choice.
    if ((row == 47 || row == 48) && Random(5) == 0) kind = 18;
    SetPlace(row, 3, kind, row - 43);
  }
  Chain(46, 50, 3);
  EnterFromWilderness(46, 3);
}

// ---- Step 2: column 4 ----------------------------------------------------------------

// One dungeon of column 4: a chain entered from the wilderness whose rows
// after the first may turn out exciting.
void LayOutColumnFourDungeon(int first_row, int last_row, int depth_offset, int exciting_chance) {
  for (int row = first_row; row <= last_row; ++row) {
    int kind = -1;
    // The entrance row makes no draw and keeps kind -1. The level is the row plus the offset, so
    // rows 13 to 17 with offset 2 become levels 15 to 19.
    if (row > first_row && Random(exciting_chance) == 0) kind = 18;
    SetPlace(row, 4, kind, row + depth_offset);
  }
  Chain(first_row, last_row, 4);
  EnterFromWilderness(first_row, 4);
}

void LayOutColumnFour() {
  LayOutColumnFourDungeon(1, 12, 0, 20);
  LayOutColumnFourDungeon(13, 17, 2, 4);
  LayOutColumnFourDungeon(18, 30, 4, 10);
  SetPlace(31, 4, 20, 7);
  for (int row = 32; row <= 33; ++row) SetPlace(row, 4, Random(10) == 0 ? 18 : 20, row - 24);
  Chain(31, 33, 4);
  EnterFromWilderness(31, 4);
  LayOutColumnFourDungeon(34, 40, 6, 10);
  // The strange maze's random shortcuts.
  for (auto [from, to] : {std::pair{4, 18}, {5, 20}, {13, 16}, {6, 22}}) {
    // Each shortcut has an even chance and uses slot 1, which the fixed maze links leave free at
    // both ends. Rows 16 and 18 get no other links, so they are joined to the maze only when their
    // draw succeeds.
    if (Random(2) == 1) ConnectLevels(from, 3, to, 3, 1);
  }
}

// ---- Steps 3 and 4: the main dungeon --------------------------------------------------

void LayOutUpperMainDungeon() {
  int arena_row = 3 + Random(3);
  LevelInfoAt(arena_row, 0).Kind = 0;
  // Slot (1, 1) becomes a bypass around the level just before the arena row. With arena_row 5 it
  // gets level 3 and joins row 2 to row 4 through slot 1. With arena_row 3 the upper end would be
  // row 0, above the first main level, so no bypass is made.
  if (arena_row == 4 || arena_row == 5) {
    SetPlace(1, 1, 21, arena_row - 2);
    SetDownLink(arena_row - 3, 0, 1, 1, 1);
    SetUpLink(1, 1, 1, arena_row - 3, 0);
    SetDownLink(1, 1, 1, arena_row - 1, 0);
    SetUpLink(arena_row - 1, 0, 1, 1, 1);
  }
  LevelInfoAt(6 + Random(2), 0).Kind = 1;
  LevelInfoAt(8, 0).Kind = 2;
  LevelInfoAt(9 + Random(3), 0).Kind = 3;
  int forest_row = 13 + Random(3);
  LevelInfoAt(forest_row, 0).Kind = 4;
  Game.Quests.ElderQuestWords[kElderAnimatedForestRowWord] = forest_row;
  SetPlaces(2, 1, {22, 23}, {40, 45});
  Chain(2, 3, 1);
  // Builds a way round the forest through (2, 1) and (3, 1): with forest_row 14, row 13 leads down
  // to (2, 1) and (3, 1) leads down to row 15. Only the neighbours' slot 1 is used, so the
  // forest's own slot 1 stays free for LinkMovingForestShortcut.
  ConnectLevels(forest_row - 1, 0, 2, 1, 1);
  ConnectLevels(3, 1, forest_row + 1, 0, 1);
  LevelInfoAt(16, 0).Kind = 5;
  int v = Random(2);
  LevelInfoAt(17 + v, 0).Kind = 6;
  LevelInfoAt(18 + v, 0).Kind = 29;
  LevelInfoAt(19 + v, 0).Kind = 7;
  int terror_row = 22 + Random(3);
  LevelInfoAt(terror_row, 0).Kind = 8;
  int hive_row = 0;
  do {
    // Picks one of the ten rows above terror_row, for example 13 to 22 when it is 23. Row 21 is in
    // range for each possible terror_row and receives no kind earlier in the layout, so an
    // ordinary level from the reset lets the loop end.
    hive_row = terror_row - 1 - Random(10);
  } while (!IsOrdinaryMainLevel(hive_row));
  LevelInfoAt(hive_row, 0).hive_present = 1;
  LevelInfoAt(hive_row, 0).HiveType = 1;
}

// Returns the row of the level that became kind 19 or 20 (45 or 46) and
// whether it became 19.
std::pair<int, bool> LayOutLowerMainDungeon() {
  LevelInfoAt(29, 0).Kind = 38;
  // The descending detour: down from row 24 lands on row 28, which has no
  // way down; the way on climbs back through 27 and 26 to row 25's second
  // staircase, which leads down to 29.
  SetDownLink(24, 0, 0, 28, 0);
  SetUpLink(24, 0, 0, 23, 0);
  SetDownLink(25, 0, 0, 26, 0);
  ConnectLevels(25, 0, 29, 0, 1);
  SetDownLink(26, 0, 0, 27, 0);
  SetUpLink(26, 0, 0, 25, 0);
  SetUpLink(27, 0, 0, 26, 0);
  // Slot 1 is needed because row 28's way up in slot 0 returns to row 24. Row 27's way down in
  // slot 0 stays empty, and LinkMainDungeonDefaults must leave it so.
  ConnectLevels(27, 0, 28, 0, 1);
  SetUpLink(28, 0, 0, 24, 0);
  SetDownLink(29, 0, 0, 30, 0);
  LevelInfoAt(30 + Random(2), 0).Kind = 10;
  int v = Random(2);
  LevelInfoAt(33 + v, 0).Kind = 12;
  LevelInfoAt(35 + v, 0).Kind = 13;
  LevelInfoAt(36 + v, 0).Kind = 20;
  LevelInfoAt(38 + Random(3), 0).Kind = 11;
  LevelInfoAt(42 + Random(3), 0).Kind = 14;
  int w = Random(2);
  // The comparison includes 39, so 40 of the 100 values give kind 19.
  bool truly_exciting = Random(100) <= 39;
  LevelInfoAt(45 + w, 0).Kind = truly_exciting ? 19 : 20;
  // The level just below the one chosen above, row 46 or 47, gets a second staircase to (29, 2).
  ConnectLevels(46 + w, 0, 29, 2, 1);
  LevelInfoAt(50, 0).Kind = 17;
  LevelInfoAt(48, 0).Kind = 15;
  LevelInfoAt(49, 0).Kind = 16;
  SetUpLink(32, 0, 1, 19, 1);
  return {45 + w, truly_exciting};
}

// ---- Steps 5 to 9 ---------------------------------------------------------------------

void PlaceMainDungeonHives() {
  // Adds two to five hives besides the one from LayOutUpperMainDungeon. Rows that already have one
  // are drawn again, so the full count is reached; apart from icy levels, special kinds are
  // accepted.
  int count = Random(4) + 2;
  for (int k = 0; k < count; ++k) {
    int row = 0;
    do {
      row = Random(50) + 1;
    } while (LevelInfoAt(row, 0).hive_present != 0 || LevelInfoAt(row, 0).Kind == kLevelKindIcy);
    LevelInfoAt(row, 0).hive_present = 1;
    LevelInfoAt(row, 0).HiveType = Random(2);
  }
}

void PlaceOtherHives() {
  for (int column = 1; column < kLevelColumns; ++column) {
    for (int row = 0; row < 50; ++row) {
      LevelInfo& info = LevelInfoAt(row, column);
      // The kind is tested before the draw, so only ordinary and open cave levels use up a random
      // number. Column 5 is tested as the reset left it, since LayOutColumnFive runs later.
      if (info.Kind != kLevelKindOrdinary && info.Kind != kLevelKindOpenCave) continue;
      if (Random(20) != 0) continue;
      info.hive_present = 1;
      info.HiveType = Random(2);
    }
  }
  // This level gets a hive whatever the draws gave, and setting it after the loop makes its type 0
  // final.
  LevelInfoAt(24, 2).hive_present = 1;
  LevelInfoAt(24, 2).HiveType = 0;
}

void PlaceSpecialAreaLevels(std::pair<int, bool> lower_exciting) {
  const LevelConnectionTable& links = Game.LevelConnections;
  bool last_made_truly_exciting = lower_exciting.second;
  // Starts at row 2 to 7 and moves on by 2 to 7 rows, so two neighbouring rows are not both
  // changed. Rows that already have a special kind are passed over but still count as a step.
  for (int row = 2 + Random(6); row <= 49; row += 2 + Random(6)) {
    LevelInfo& info = LevelInfoAt(row, 0);
    if (info.Kind != kLevelKindOrdinary) continue;
    bool free_second_stairs = links.down_row[row][0][1] == -1 && links.up_row[row][0][1] == -1;
    // Kind 19 needs a level deeper than 24 and an unused slot 1 in both directions. The chance is
    // drawn only when both hold, and is 26 in 100; otherwise the level becomes kind 18.
    last_made_truly_exciting = info.DungeonLevel > 24 && free_second_stairs && Random(100) <= 25;
    info.Kind = last_made_truly_exciting ? 19 : 18;
  }
  // Ensures that the main dungeon has at least one level of kind 19. The flag describes only the
  // last level changed, so a 19 at row 30 followed by an 18 at row 41 still turns the lower level
  // into 19.
  if (!last_made_truly_exciting) LevelInfoAt(lower_exciting.first, 0).Kind = 19;
}

void LinkMainDungeonDefaults() {
  LevelConnectionTable& links = Game.LevelConnections;
  for (int row = 0; row < kLevelRows; ++row) {
    bool detour_below = row + 1 >= 25 && row + 1 <= 29;
    // Only empty slot 0 entries are filled, so this must follow the explicit main dungeon links,
    // such as row 1's way up to the wilderness. Rows 24 to 28 are skipped because rows 27 and 28
    // have no slot 0 way down by design, and row 50 is the bottom.
    if (links.down_row[row][0][0] == -1 && row + 1 <= 50 && !detour_below) {
      SetDownLink(row, 0, 0, row + 1, 0);
    }
    // Rows 25 and 29 are entered from above by the detour, not by a slot 0 staircase from the row
    // before. For row 0 the target row is -1, which still reads as no link.
    if (links.up_row[row][0][0] == -1 && row != 25 && row != 29) SetUpLink(row, 0, 0, row - 1, 0);
  }
}

void FindFirstLevelOfKind(int kind, int* row, int* column) { FindLevelOfKind(kind, row, column); }

}  // namespace

void ConnectLevels(int row_a, int column_a, int row_b, int column_b, int slot) {
  SetDownLink(row_a, column_a, slot, row_b, column_b);
  SetUpLink(row_b, column_b, slot, row_a, column_a);
}

bool HasDownLink(int slot) {
  return Game.LevelConnections.down_row[Game.CurrentLevelRow][Game.CurrentLevelColumn][slot] != -1;
}

bool HasUpLink(int slot) {
  return Game.LevelConnections.up_row[Game.CurrentLevelRow][Game.CurrentLevelColumn][slot] != -1;
}

// Each part writes its own levels and the links inside its range, so it can be run alone. Rows 31
// to 33 belong to LinkMovingForestShortcut, and the link to row 49 is made by
// LinkHeavenlyLocation.
void LayOutColumnFivePart(ColumnFivePart part) {
  switch (part) {
    case ColumnFivePart::kFirstPlaces:
      SetPlaces(1, 5, {105, 106, 107, 108, 109}, {20, 23, 26, 29, 32});
      Chain(1, 5, 5);
      EnterFromWilderness(1, 5);
      SetEnteredPlace(6, 5, 110, 10);
      SetPlaces(7, 5, {111, 112, 113, 114}, {16, 17, 18, 24});
      Chain(7, 10, 5);
      SetPlaces(11, 5, {115, 116, 117, 118}, {20, 22, 25, 30});
      Chain(11, 14, 5);
      EnterFromWilderness(11, 5);
      break;
    case ColumnFivePart::kRows15To30:
      // The integer division makes the depth grow by one every two rows: row 15 gives 31, rows 16
      // and 17 give 32, and row 30 gives 39.
      for (int row = 15; row <= 30; ++row) SetPlace(row, 5, -1, row / 2 + 24);
      Chain(15, 30, 5);
      EnterFromWilderness(15, 5);
      break;
    case ColumnFivePart::kRow34:
      SetEnteredPlace(34, 5, 122, 3);
      break;
    case ColumnFivePart::kRows35To45:
      for (int row = 35; row <= 45; ++row) SetPlace(row, 5, row == 45 ? 123 : -1, 49);
      Chain(35, 45, 5);
      EnterFromWilderness(35, 5);
      break;
    case ColumnFivePart::kRows46To49:
      SetEnteredPlace(46, 5, 124, 10);
      SetEnteredPlace(47, 5, 125, 20);
      SetPlace(48, 5, 126, 10);
      SetUpLink(48, 5, 0, 22, 1);
      SetPlace(49, 5, 127, 50);
      break;
  }
}

void LayOutColumnFive() {
  LayOutColumnFivePart(ColumnFivePart::kFirstPlaces);
  LayOutColumnFivePart(ColumnFivePart::kRows15To30);
  LayOutColumnFivePart(ColumnFivePart::kRow34);
  LayOutColumnFivePart(ColumnFivePart::kRows35To45);
  LayOutColumnFivePart(ColumnFivePart::kRows46To49);
}

void LinkMovingForestShortcut() {
  int row = -1;
  int column = -1;
  FindFirstLevelOfKind(4, &row, &column);
  // The search needs the forest kind set by LayOutUpperMainDungeon. Without it there is no level
  // to attach the three new ones to, and a row of -1 must not reach ConnectLevels as an index.
  if (row < 0) FatalError("Failed to locate the moving forest!");
  SetPlaces(31, 5, {119, 120, 121}, {15, 16, 17});
  Chain(31, 33, 5);
  ConnectLevels(row, column, 31, 5, 1);
}

void LinkHeavenlyLocation() {
  int row = -1;
  int column = -1;
  FindFirstLevelOfKind(11, &row, &column);
  // The layout always places the stormy level; an old world without one
  // simply has no way up to heaven.
  if (row < 0) return;
  // Stored as the stormy level's down link in slot 1, with the way back as the up link of (49, 5),
  // whatever the direction means in the story.
  ConnectLevels(row, column, 49, 5, 1);
}

void ChooseMemorialStatuePlaces() {
  std::pair<int, int> places[kMemorialPlaces];
  // The second draw depends on the first: only the column 4 choice draws a row, from 4 to 7. The
  // four places cannot coincide, since they differ in column or, in column 1, are rows 17 and 46.
  places[0] = Random(2) == 1 ? std::pair{17, 1} : std::pair{4 + Random(4), 4};
  places[1] = {9 + Random(3), 2};
  int row = 0;
  do {
    // Tries rows 3 to 12 until one is ordinary. In a new world one remains, because
    // PlaceSpecialAreaLevels leaves at least one of any two neighbouring ordinary rows unchanged.
    row = 3 + Random(10);
  } while (!IsOrdinaryMainLevel(row));
  places[2] = {row, 0};
  places[3] = Random(2) == 1 ? std::pair{3 + Random(4), 3} : std::pair{46, 1};
  for (int k = 0; k < kMemorialPlaces; ++k) {
    Game.MemorialPlaceRow[k] = static_cast<int16_t>(places[k].first);
    Game.MemorialPlaceColumn[k] = static_cast<int16_t>(places[k].second);
    Game.MemorialHero[k] = static_cast<int8_t>(k);
    Game.MemorialPrayerMark[k] = 0;
  }
  Game.ManyFacedHeroRace = Random(12);
  Game.ManyFacedHeroClass = Random(22);
  // The heroes start as 0 to 3 in order, and swapping only rearranges them, so each hero keeps
  // exactly one statue. Drawing the same index twice changes nothing.
  for (int swap = 0; swap < 8; ++swap) {
    int a = Random(4);
    int b = Random(4);
    std::swap(Game.MemorialHero[a], Game.MemorialHero[b]);
  }
}

void LayOutWorld() {
  LayOutColumnOne();
  LayOutColumnTwo();
  LayOutColumnThree();
  // The conditional covers the whole test: the value is 1 for a tutorial game or for game numbers
  // 0 to 3, and 0 otherwise.
  Game.WildernessNewcomer = IsTutorialGame() || (Game.GameNumber >= 0 && Game.GameNumber <= 3) ? 1 : 0;
  // A newcomer's unassuming cave opens onto the introductory caves, which
  // the tutorial's hints point to; later characters enter the caves beyond.
  Game.Quests.UnassumingCaveOpened = Game.WildernessNewcomer;
  LayOutColumnFour();
  LayOutUpperMainDungeon();
  std::pair<int, bool> lower_exciting = LayOutLowerMainDungeon();
  PlaceMainDungeonHives();
  SetPlace(39, 3, 128, 1);
  PlaceOtherHives();
  PlaceSpecialAreaLevels(lower_exciting);
  LinkMainDungeonDefaults();
  LayOutColumnFive();
  LinkMovingForestShortcut();
  LinkHeavenlyLocation();
  ChooseMemorialStatuePlaces();
}

void BuildNewGameWorld() {
  // The layout relies on the reset state: it looks for links of -1 and ordinary kinds, and reads
  // main dungeon levels that it does not set itself.
  ResetWorld();
  LayOutWorld();
}

}  // namespace varn
