// The whole game, played through the real binary from the main menu to its
// end: a tutorial character named Gorm goes down into the dungeon, walks to
// a closed door and opens it, takes a staircase down, saves, is loaded again
// from the saved-game chooser by a fresh start, quits, looks at the end
// menu and leaves. The test steers by what the screen shows (it finds '@',
// '+' and '>' and walks there), so another level builder only needs
// another seed.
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
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The seed under which Gorm's first level has a closed door and a staircase
// down within reach of the stairs he arrives on.
constexpr const char* kSeed = "6";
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

TerminalOptions Options() {
  return TerminalOptions{.environment = {{"VARN_TEST_SEED", kSeed}}};
}

char CellAt(const Terminal& term, Square square) {
  if (square.second < kFirstMapRow || square.second >= term.rows() - kRowsBelowMap ||
      square.first < 0 || square.first >= term.columns()) {
    return ' ';
  }
  const std::string cell = term.GetCell(square.second, square.first).text;
  return cell.size() == 1 ? cell[0] : ' ';
}

// Everything shown but walls and closed doors can be walked on: floor,
// stairs, open doors, items, and a monster in the way is fought. A closed
// door is only a goal to stand beside.
bool IsWalkable(char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0 && c != '#' && c != '+'; }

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
// PC to a square that `goal` accepts; none when no such walk is known.
template <typename Goal>
std::optional<std::string> FirstStepTo(const Terminal& term, Goal goal) {
  const std::vector<Square> pcs = SquaresOf(term, '@');
  if (pcs.size() != 1) return std::nullopt;
  std::map<Square, std::string> first_key;
  std::deque<Square> queue;
  first_key[pcs[0]] = "";
  queue.push_back(pcs[0]);
  while (!queue.empty()) {
    const Square at = queue.front();
    queue.pop_front();
    if (at != pcs[0] && goal(at)) return first_key[at];
    for (const Step& step : kSteps) {
      const Square next{at.first + step.dx, at.second + step.dy};
      if (first_key.count(next) != 0 || !IsWalkable(CellAt(term, next))) continue;
      first_key[next] = at == pcs[0] ? step.key : first_key[at];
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
          return (ShownMoves(term) > moves && WaitsForACommand(term)) || WaitsAtMore(term) ||
                 Contains(screen, "Really attack") || ShowsHintWindow(term);
        },
        "the action of " + key);
    if (!done) return done;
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
// he has not stood on (blank rock beside a dead end stays blank).
template <typename Arrived>
::testing::AssertionResult WalkUntil(Terminal& term, const std::string& what, Arrived arrived) {
  std::set<Square> visited;
  for (int step = 0; step < kLongestWalk; ++step) {
    const std::vector<Square> pcs = SquaresOf(term, '@');
    if (pcs.size() == 1 && arrived(pcs[0])) return ::testing::AssertionSuccess();
    if (pcs.size() == 1) visited.insert(pcs[0]);
    std::optional<std::string> key = FirstStepTo(term, arrived);
    if (!key) {
      key = FirstStepTo(
          term, [&](Square square) { return visited.count(square) == 0 && IsFrontier(term, square); });
    }
    if (!key) {
      return ::testing::AssertionFailure() << "no known way towards " << what << "\n"
                                           << term.DescribeScreen();
    }
    if (auto acted = Act(term, *key); !acted) return acted;
  }
  return ::testing::AssertionFailure() << what << " not reached in " << kLongestWalk << " steps\n"
                                       << term.DescribeScreen();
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

TEST(WholeGame, GormGoesDownSavesIsLoadedAgainAndQuits) {
  TempHome home;
  std::vector<Square> saved_at;
  {
    Terminal term(home, Options());
    ASSERT_TRUE(ReachMainMenu(term));
    ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Gorm"}));
    // The status line counts the moves, which tells when an action is over.
    ASSERT_TRUE(ShowMovesCounter(term));
    ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "the moves counter at 0"));
    // Into the dungeon from the start's tunnel, where the tutorial's hint
    // about an item seen far off comes first.
    term.SendText(">");
    ASSERT_TRUE(PassHintWindow(term));
    ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "D: 1"); }, "the first dungeon level"));
    ASSERT_TRUE(PassMessagesUntilACommand(term));
    // To a closed door, and open it.
    ASSERT_TRUE(WalkUntil(term, "a closed door",
                          [&](Square square) { return IsNextToClosedDoor(term, square); }));
    ASSERT_TRUE(Act(term, "o"));
    ASSERT_TRUE(term.WaitForText("You open the door.")) << term.DescribeScreen();
    // To a staircase down, and take it.
    // The '@' hides the stairs once he stands on them: the square seen is
    // the goal.
    std::optional<Square> stairs;
    ASSERT_TRUE(WalkUntil(term, "a staircase down", [&](Square square) {
      if (!stairs && !SquaresOf(term, '>').empty()) stairs = SquaresOf(term, '>')[0];
      return stairs && square == *stairs;
    }));
    term.SendText(">");
    ASSERT_TRUE(
        PassMessagesUntil(term, [&] { return ShowsPlace(term, "D: 2") && WaitsForACommand(term); }));
    ASSERT_TRUE(term.WaitFor([&] { return SquaresOf(term, '@').size() == 1; }, "Gorm on the map"));
    saved_at = SquaresOf(term, '@');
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
  Terminal term(home, Options());
  ASSERT_TRUE(ReachMainMenu(term));
  const std::string printed_before = term.GetPrintedText();
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({"Available Saved Games",
                                 "  [A] - Gorm, a male level 1 human Fighter (Tut, Gorm.svg)",
                                 "Select a letter ([A], [+-] Paging, [X] Delete, [Z ] Exit):"}));
  term.SendText("A");
  ASSERT_TRUE(term.WaitFor([&] { return ShowsPlace(term, "D: 2") && SquaresOf(term, '@') == saved_at; },
                           "Gorm on his square of the second dungeon level again"));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
  term.SendText("y");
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
