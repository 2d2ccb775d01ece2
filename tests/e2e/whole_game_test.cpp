// The whole game, played through the real binary from the main menu to its
// end: a tutorial character named Gorm goes down into the dungeon, walks to
// a closed door and opens it, takes a staircase down, saves, is loaded again
// from the saved-game chooser by a fresh start, quits, looks at the end
// menu and leaves. The test steers by what the screen shows (it finds the
// PC's '@' under the cursor, '+' and '>', and walks there, closing what a
// shopkeeper says on the way), and takes the first seed, from its own on,
// whose first level has a closed door and a staircase down within reach.
#include <gtest/gtest.h>

#include <dirent.h>

#include <array>
#include <cctype>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/level_dump.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr int kFirstMapRow = 1;
constexpr int kRowsBelowMap = 4;  // the three status lines and the one below
// No walk here takes this many steps; it only stops a walk that stalls.
constexpr int kLongestWalk = 400;

using Square = std::pair<int, int>;  // column, row of the screen

struct Step {
  int dx;
  int dy;
  const char* key;
};
constexpr std::array<Step, 8> kSteps = {{{0, -1, "8"},
                                         {1, -1, "9"},
                                         {1, 0, "6"},
                                         {1, 1, "3"},
                                         {0, 1, "2"},
                                         {-1, 1, "1"},
                                         {-1, 0, "4"},
                                         {-1, -1, "7"}}};
char CellAt(const Terminal& term, Square square) {
  if (square.second < kFirstMapRow || square.second >= term.rows() - kRowsBelowMap ||
      square.first < 0 || square.first >= term.columns()) {
    return ' ';
  }
  const std::string cell = term.GetCell(square.second, square.first).text;
  return cell.size() == 1 ? cell[0] : ' ';
}

// Everything shown but walls, closed doors and other people can be walked
// on: floor, stairs, open doors, items, and a monster in the way is fought.
// A closed door is only a goal to stand beside; a person ('@', a shopkeeper
// say) is walked around.
bool IsWalkable(char c) {
  return std::isgraph(static_cast<unsigned char>(c)) != 0 && c != '#' && c != '+' && c != '@';
}

// The PC's square; none while it cannot be told from another person's.
std::optional<Square> PCSquare(const Terminal& term) {
  const Square pc = PCScreenSquare(term);
  if (pc.first < 0) return std::nullopt;
  return pc;
}

std::vector<Square> SquaresOf(const Terminal& term, char glyph) {
  std::vector<Square> squares;
  for (int row = kFirstMapRow; row < term.rows() - kRowsBelowMap; ++row) {
    for (int column = 0; column < term.columns(); ++column) {
      if (CellAt(term, {column, row}) == glyph) squares.emplace_back(column, row);
    }
  }
  return squares;
}

// The key of the first step of a shortest walk over known squares from the
// PC to a square that `goal` accepts; none when no such walk is known. With
// `shut` the walk also goes through closed doors, but for those in it.
template <typename Goal>
std::optional<std::string> FirstStepTo(const Terminal& term, Goal goal,
                                       const std::set<Square>* shut = nullptr) {
  const std::optional<Square> pc = PCSquare(term);
  if (!pc) return std::nullopt;
  std::map<Square, std::string> first_key;
  std::deque<Square> queue;
  first_key[*pc] = "";
  queue.push_back(*pc);
  while (!queue.empty()) {
    const Square at = queue.front();
    queue.pop_front();
    if (at != *pc && goal(at)) return first_key[at];
    for (const Step& step : kSteps) {
      const Square next{at.first + step.dx, at.second + step.dy};
      const bool door = shut != nullptr && CellAt(term, next) == '+' && shut->count(next) == 0;
      if (first_key.count(next) != 0 || !(IsWalkable(CellAt(term, next)) || door)) continue;
      first_key[next] = at == *pc ? step.key : first_key[at];
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

bool IsNextToClosedDoor(const Terminal& term, Square square) {
  for (const Step& step : kSteps) {
    if (CellAt(term, {square.first + step.dx, square.second + step.dy}) == '+') return true;
  }
  return false;
}

// A known square beside one not yet seen: where exploring goes next.
bool IsFrontier(const Terminal& term, Square square) {
  for (const Step& step : kSteps) {
    if (CellAt(term, {square.first + step.dx, square.second + step.dy}) == ' ') return true;
  }
  return false;
}

// Bumping into a closed door asks whether to open it; a locked one stays
// shut.
constexpr const char* kDoorQuestion = "SPACE to open, Z to abort]:";
constexpr const char* kDoorShut = "locked";

// A blind PC is not drawn, so the screen cannot lead him.
bool IsBlind(const Terminal& term) { return Contains(term.GetRowText(term.rows() - 1), "Blind"); }

// A level gained in a fight on the way opens its own screens.
bool GainedALevel(const Terminal& term) { return Contains(term.GetScreenText(), "You gained a level!"); }

// What someone says stands in a box until it is closed: a shopkeeper's
// greeting as the PC walks into his shop, or his farewell as he leaves.
bool ShowsSpeech(const Terminal& term) {
  return Contains(term.GetScreenText(), "> [Z] Exit <") && !ShowsHintWindow(term);
}

// One action: the key, then every "(more)" passed and every hint window
// closed, until the moves counter has moved on and the game reads the next
// command (the counter moves on before the monsters' turn, which may still
// bring a "(more)").
::testing::AssertionResult Act(Terminal& term, const std::string& key) {
  const int moves = ShownMoves(term);
  term.SendText(key);
  for (;;) {
    auto done = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return (ShownMoves(term) > moves && (WaitsForACommand(term) || IsBlind(term))) ||
                 WaitsAtMore(term) || Contains(screen, "Really attack") || ShowsHintWindow(term) ||
                 ShowsSpeech(term) || GainedALevel(term) || Contains(screen, kDoorQuestion) ||
                 (Contains(screen, kDoorShut) && WaitsForACommand(term));
        },
        "the action of " + key);
    if (!done) return done;
    if (IsBlind(term) || GainedALevel(term)) return ::testing::AssertionSuccess();
    if (Contains(term.GetScreenText(), kDoorQuestion)) {
      // A closed door bumped into on the way: opened.
      const std::string screen = term.GetScreenText();
      term.SendText(" ");
      if (auto gone = term.WaitFor([&] { return term.GetScreenText() != screen; }, "the door answered");
          !gone) {
        return gone;
      }
      continue;
    }
    if (ShownMoves(term) == moves && Contains(term.GetScreenText(), kDoorShut)) {
      return ::testing::AssertionSuccess();
    }
    if (Contains(term.GetScreenText(), "Really attack")) {
      term.SendText("y");
      // Answered once: the question goes before anything else is sent.
      if (auto answered = term.WaitForTextGone("Really attack"); !answered) return answered;
      continue;
    }
    if (ShowsHintWindow(term)) {
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    if (ShowsSpeech(term)) {
      // Read, closed, and on: the walk goes through the shop and its wares
      // stay on the ground.
      const std::string screen = term.GetScreenText();
      term.SendText("Z");
      if (auto gone = term.WaitFor([&] { return term.GetScreenText() != screen; }, "the words closed");
          !gone) {
        return gone;
      }
      continue;
    }
    if (!WaitsAtMore(term)) return ::testing::AssertionSuccess();
    const std::string screen = term.GetScreenText();
    term.SendText(" ");
    if (auto gone = term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next message");
        !gone) {
      return gone;
    }
  }
}

// Walks until the PC stands where `arrived` holds, exploring where the goal
// is not in sight yet: towards the nearest square beside unseen ones that
// he has not stood on (blank rock beside a dead end stays blank). What the
// seed drew may stop the walk: nothing left to explore, a blind PC, a level
// gained in a fight on the way, a way too long; *stopped then says which.
//
// With `through_doors` he walks through closed doors, opening them on the
// way; one that stays shut after a few bumps is left.
//
// With `toward` (a square of the screen) exploring goes first to the unseen
// squares nearest it.
template <typename Arrived>
::testing::AssertionResult WalkUntil(Terminal& term, const std::string& what, Arrived arrived,
                                     std::string* stopped, bool through_doors = false,
                                     std::optional<Square> toward = std::nullopt) {
  stopped->clear();
  std::set<Square> visited;
  std::map<Square, int> bumps;
  std::set<Square> shut;
  const std::set<Square>* doors = through_doors ? &shut : nullptr;
  for (int step = 0; step < kLongestWalk; ++step) {
    if (IsBlind(term) || GainedALevel(term)) {
      *stopped = IsBlind(term) ? "a PC blinded on the way to " + what
                               : "a level gained on the way to " + what;
      return ::testing::AssertionSuccess();
    }
    const std::optional<Square> pc = PCSquare(term);
    if (pc && arrived(*pc)) return ::testing::AssertionSuccess();
    if (pc) visited.insert(*pc);
    std::optional<std::string> key = FirstStepTo(term, arrived, doors);
    const auto unexplored = [&](Square square) {
      return visited.count(square) == 0 && IsWalkable(CellAt(term, square)) && IsFrontier(term, square);
    };
    if (!key && toward) {
      const auto off = [&](Square square) {
        return std::max(std::abs(square.first - toward->first), std::abs(square.second - toward->second));
      };
      int nearest = -1;
      for (int row = kFirstMapRow; row < term.rows() - kRowsBelowMap; ++row) {
        for (int column = 0; column < term.columns(); ++column) {
          if (unexplored({column, row}) && (nearest < 0 || off({column, row}) < nearest)) {
            nearest = off({column, row});
          }
        }
      }
      key = FirstStepTo(term, [&](Square square) { return unexplored(square) && off(square) == nearest; },
                        doors);
    }
    if (!key) key = FirstStepTo(term, unexplored, doors);
    if (!key) {
      *stopped = "no way found to " + what;
      return ::testing::AssertionSuccess();
    }
    if (auto acted = Act(term, *key); !acted) return acted;
    if (through_doors && pc && PCSquare(term) == pc) {
      // Still where he was: the step went into a door that stayed shut (or
      // into a monster, which the next step strikes again).
      for (const Step& way : kSteps) {
        const Square next{pc->first + way.dx, pc->second + way.dy};
        if (way.key == *key && CellAt(term, next) == '+' && ++bumps[next] >= 3) shut.insert(next);
      }
    }
  }
  // A level whose way winds too far (or past a door locked from the other
  // side) is passed over like one without a way.
  *stopped = what + " not reached in " + std::to_string(kLongestWalk) + " steps";
  return ::testing::AssertionSuccess();
}

std::vector<std::string> SaveFolderEntries(const TempHome& home) {
  std::vector<std::string> names;
  if (DIR* folder = opendir((home.data() + "/savedg").c_str())) {
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
  }
  return names;
}

// Passes every "(more)" and closes every hint window until `ready` holds.
template <typename Ready>
::testing::AssertionResult PassMessagesUntil(Terminal& term, Ready ready) {
  for (;;) {
    auto shown = term.WaitFor(
        [&] { return ready() || Contains(term.GetRowText(0), "(more)") || ShowsHintWindow(term); },
        "the screen after the messages");
    if (!shown || ready()) return shown;
    if (ShowsHintWindow(term)) {
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    const std::string line = term.GetRowText(0);
    term.SendText(" ");
    if (auto gone = term.WaitFor([&] { return term.GetRowText(0) != line; }, "the next message");
        !gone) {
      return gone;
    }
  }
}

bool ShowsPlace(const Terminal& term, const char* place) {
  return Contains(term.GetRowText(term.rows() - 2), place);
}

constexpr int kTileCorridor = 3;
constexpr int kTileOpenDoor = 7;
constexpr int kTileClosedDoor = 9;
constexpr int kTileRoomFloor = 10;
constexpr int kTileBrokenDoor = 12;
constexpr int kFeatureStairsDown = 1;
constexpr int kMapTopRow = 2;  // the screen row of the map's row 0

// What the level as built lacks for the walk from (x, y) to a door and
// down, or nullptr: a closed door beside the open ground the PC can walk
// from there, and the main staircase down on that ground or behind closed
// doors. Only the screen leads the walk itself.
const char* MissingWayThroughADoor(const DumpedLevel& level, int x, int y) {
  const auto reached = [&](bool through_doors) {
    std::set<Square> seen = {{x, y}};
    std::vector<Square> open = {{x, y}};
    while (!open.empty()) {
      const Square at = open.back();
      open.pop_back();
      for (const Step& step : kSteps) {
        const Square next{at.first + step.dx, at.second + step.dy};
        const int tile = level.TileAt(next.first, next.second);
        const bool walkable = tile == kTileRoomFloor || tile == kTileCorridor || tile == kTileOpenDoor ||
                              tile == kTileBrokenDoor || (through_doors && tile == kTileClosedDoor);
        if (walkable && seen.insert(next).second) open.push_back(next);
      }
    }
    return seen;
  };
  const std::set<Square> ground = reached(false);
  bool door = false;
  for (const Square& square : ground) {
    for (const Step& step : kSteps) {
      door = door || level.TileAt(square.first + step.dx, square.second + step.dy) == kTileClosedDoor;
    }
  }
  if (!door) return "no closed door within reach";
  const std::set<Square> beyond = reached(true);
  for (const DumpedFeature& feature : level.features) {
    if (feature.feature == kFeatureStairsDown && beyond.count({feature.x, feature.y}) != 0) return nullptr;
  }
  return "no staircase down within reach";
}

// Under the seed of the search: Gorm made, down the tunnel, to a closed
// door and through it, and down a staircase to the second level. A seed
// whose first level offers no closed door or no staircase down within
// reach of the stairs is passed over. The level he arrives on goes to
// `place` ("D: 2"), his square to `saved_at`.
void GoDownThroughADoor(SeedTry& attempt, std::string* place, Square* saved_at) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Gorm"}));
  // The status line counts the moves, which tells when an action is over.
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "the moves counter at 0"));
  // Into the dungeon from the start's tunnel.
  ASSERT_TRUE(GoDownTheTunnel(term));
  const auto [x, y] = PCLevelSquare(term);
  const DumpedLevel level = ReadLevelDump(attempt.dump);
  if (const char* missing = MissingWayThroughADoor(level, x, y)) {
    attempt.suits = false;
    attempt.drawn = missing;
    return;
  }
  // The walk to the stairs explores towards them: the screen shows the
  // level's square (x, y) at (x, y + 2).
  std::optional<Square> stairs_below;
  for (const DumpedFeature& feature : level.features) {
    if (feature.feature == kFeatureStairsDown) stairs_below = Square{feature.x, feature.y + kMapTopRow};
  }
  // To a closed door, and open it: a stuck one takes a few tries, and a
  // locked one stays shut.
  std::string stopped;
  ASSERT_TRUE(WalkUntil(term, "a closed door",
                        [&](Square square) { return IsNextToClosedDoor(term, square); }, &stopped));
  if (!stopped.empty()) {
    attempt.suits = false;
    attempt.drawn = stopped;
    return;
  }
  bool opened = false;
  for (int tries = 0; tries < 20 && !opened; ++tries) {
    const size_t before = term.GetRawOutput().size();
    ASSERT_TRUE(Act(term, "o"));
    if (GainedALevel(term)) break;
    opened = Contains(term.GetRawOutput().substr(before), "You open the door.") ||
             Contains(term.GetScreenText(), "You open the door.");
  }
  if (!opened) {
    attempt.suits = false;
    attempt.drawn = "a closed door that stayed shut";
    return;
  }
  // To a staircase down, and take it.
  // The '@' hides the stairs once he stands on them: the square seen is
  // the goal.
  std::optional<Square> stairs;
  ASSERT_TRUE(WalkUntil(
      term, "a staircase down",
      [&](Square square) {
        if (!stairs && !SquaresOf(term, '>').empty()) stairs = SquaresOf(term, '>')[0];
        return stairs && square == *stairs;
      },
      &stopped, true, stairs_below));
  if (!stopped.empty()) {
    attempt.suits = false;
    attempt.drawn = stopped;
    return;
  }
  term.SendText(">");
  // A second staircase down leads into another dungeon than the main one.
  ASSERT_TRUE(PassMessagesUntil(term, [&] {
    return !ShowsPlace(term, "D: 1") && Contains(term.GetRowText(term.rows() - 2), ": 2") &&
           WaitsForACommand(term);
  }));
  const std::string status = term.GetRowText(term.rows() - 2);
  *place = status.substr(status.find(": 2") - 1, 4);
  *saved_at = PCScreenSquare(term);
}

TEST(WholeGame, GormGoesDownSavesIsLoadedAgainAndQuits) {
  std::string place;
  Square saved_at;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame(
      {.what = "a first level with a closed door and a staircase down within reach",
       .reach = [&](SeedTry& attempt) { GoDownThroughADoor(attempt, &place, &saved_at); },
       // Most seeds are passed over at once, on the level as built.
       .tries = 30},
      &game));
  const TempHome& home = game.home();
  {
    Terminal& term = game.term();
    // Save, and leave the program.
    term.SendText("S");
    ASSERT_TRUE(term.WaitForText("Really save the game? [y/N]"));
    term.SendText("y");
    ASSERT_TRUE(term.WaitForTexts({"Fare thee well!", "[Press SPACE to continue]"}));
    EXPECT_FALSE(Contains(term.GetScreenText(), kSummaryTitle));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  Terminal term(home, {.environment = {{"VARN_TEST_SEED", game.seed()}}});
  ASSERT_TRUE(ReachMainMenu(term));
  const std::string printed_before = term.GetPrintedText();
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({"Available Saved Games",
                                 "  [A] - Gorm, a male level 1 human Fighter (Tut, Gorm.svg)",
                                 "Select a letter ([A], [+-] Paging, [X] Delete, [Z ] Exit):"}));
  term.SendText("A");
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, place.c_str()) && PCScreenSquare(term) == saved_at; },
                           "Gorm on his square of the second level again"));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
  term.SendText("y");
  // What the quitting turn brings (a tension sensed) may come first.
  ASSERT_TRUE(PassMessagesUntil(term, [&] { return Contains(term.GetScreenText(), kSummaryTitle); }));
  ASSERT_TRUE(term.WaitForTexts({"Game Summary for 'Gorm'", "Gorm, the human fighter, quit prematurely.",
                                 "He scored"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({"You quit, do you want to",
                                 "[d] display the last messages before your quitting,",
                                 "[q] quit the game?"}));
  term.SendText("s");
  ASSERT_TRUE(term.WaitForTexts({"Game Summary for 'Gorm'", "He scored"}, {"You quit, do you want to"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You quit, do you want to"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  // Nothing is printed after the game.
  EXPECT_EQ(term.GetPrintedText(), printed_before);
  EXPECT_TRUE(SaveFolderEntries(home).empty());
}

}  // namespace
}  // namespace varn::test
