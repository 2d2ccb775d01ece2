// The people of Vezavoz in the real game: a saved game whose character
// stands beside the village elder (written through the game's own saver by
// the village-save driver) is loaded with -l; talking to the elder gives
// the carpenter quest, which the quest list then shows. Where the elder's
// word on Chaos is the third, his talk shows his bubbles after the quest
// notices it leaves standing, and each bubble stands alone on the map.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/colors.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kName = "Yorva";

TEST(VezavozPeople, TheElderOfALoadedGameGivesTheCarpenterQuest) {
  TempHome home;
  ASSERT_TRUE(WriteSceneSave(home, DriverProgram("village_save")));
  Terminal term(home, {.arguments = {"-l", kName}});
  ASSERT_TRUE(ReachLoadedGame(term, kName)) << term.DescribeScreen();

  term.SendText("C");
  std::string transcript;
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return ShowsNewQuestBox(term); }, "a (more) or the new quest box", &transcript))
      << term.DescribeScreen();
  transcript = WithoutMore(transcript);
  // The elder has a name of his own, which comes first.
  EXPECT_TRUE(Contains(transcript, "You talk to")) << transcript;
  EXPECT_TRUE(Contains(transcript, "the village elder.")) << transcript;
  EXPECT_TRUE(Contains(transcript,
                       "Us village is pestered by critters from da caves to the southeast."))
      << transcript;

  // Closed, the box stays drawn over the map, the PC's square too, until
  // the next command: the game reading that command is what counts.
  term.SendText("z");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return WaitsForACommandAfterANotice(term); },
      "the next command", &transcript))
      << term.DescribeScreen();
  // What the village's folk do in that turn comes first: a key typed
  // during their speech would be passed over.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  term.SendText("q");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(Squeezed(term.GetScreenText()),
                        "The village elder of Vezavoz asked you to venture to the dungeon "
                        "southeast of Vezavoz.");
      },
      "the elder's quest on the quest list"))
      << term.DescribeScreen();
}

// The game waits for the key of a box or bubble: the cursor stands right
// after its key help, or after the page number a box of several pages
// writes last.
bool WaitsForItsExitKey(const Terminal& term) {
  const ScreenPosition at = term.GetCursor();
  std::string before = term.GetRowText(at.row);
  if (before.size() < static_cast<size_t>(at.column)) return false;
  before.resize(static_cast<size_t>(at.column));
  if (before.ends_with("> [Z] Exit <")) return true;
  auto drop_digits = [&] {
    const size_t digits = before.find_last_not_of("0123456789") + 1;
    const bool any = digits < before.size();
    before.resize(digits);
    return any;
  };
  if (!drop_digits() || !before.ends_with("/")) return false;
  before.pop_back();
  return drop_digits();
}

// Closes every bubble and passes every (more) until `done` holds.
::testing::AssertionResult PassBubblesUntil(Terminal& term, const std::function<bool()>& done,
                                            const char* what) {
  for (;;) {
    auto shown = term.WaitFor(
        [&] { return done() || WaitsAtMore(term) || WaitsForItsExitKey(term); }, what);
    if (!shown) return shown;
    if (done()) return ::testing::AssertionSuccess();
    const std::string rows = MessageRows(term);
    term.SendText(WaitsAtMore(term) ? " " : "z");
    // A closed bubble's screen is drawn again, its words with it.
    auto past = term.WaitFor([&] { return done() || MessageRows(term) != rows; }, "the next step");
    if (!past) return past;
  }
}

// A framed box's outer rows and columns on the screen.
struct BoxFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Frames and bubbles are drawn in black on light gray.
bool IsOnLightGray(const Terminal& term, int row, int column) {
  return term.GetCell(row, column).background == kLightGray;
}

bool IsFrameCell(const Terminal& term, int row, int column, const char* edge) {
  return IsOnLightGray(term, row, column) && term.GetCell(row, column).text == edge;
}

// The frame of the box whose top edge holds `title`: the edge runs on
// either side of the title, and the left side goes down as '|' to the
// bottom edge.
std::optional<BoxFrame> FindBoxFrame(const Terminal& term, const std::string& title) {
  for (int row = 0; row < term.rows(); ++row) {
    const size_t at = term.GetRowText(row).find(title);
    if (at == std::string::npos) continue;
    BoxFrame frame{.top = row, .left = static_cast<int>(at), .bottom = row,
                   .right = static_cast<int>(at)};
    while (frame.left > 0 && IsOnLightGray(term, row, frame.left - 1)) --frame.left;
    while (frame.right + 1 < term.columns() && IsOnLightGray(term, row, frame.right + 1)) {
      ++frame.right;
    }
    for (int y = row + 1; y < term.rows(); ++y) {
      if (IsFrameCell(term, y, frame.left, "-")) {
        frame.bottom = y;
        return frame;
      }
      if (!IsFrameCell(term, y, frame.left, "|")) return std::nullopt;
    }
  }
  return std::nullopt;
}

// How many cells of the frame still show its edges.
int FramePieces(const Terminal& term, const BoxFrame& frame) {
  int pieces = 0;
  for (int row = frame.top; row <= frame.bottom; ++row) {
    for (int column = frame.left; column <= frame.right; ++column) {
      const bool edge_row = row == frame.top || row == frame.bottom;
      const bool edge_column = column == frame.left || column == frame.right;
      if (edge_row && IsFrameCell(term, row, column, "-")) ++pieces;
      if (!edge_row && edge_column && IsFrameCell(term, row, column, "|")) ++pieces;
    }
  }
  return pieces;
}

// The elder's talk first completes the quest of the three hints and shows
// his hint, then gives a new quest and tells of the carpenter. Each notice
// stays over the map when it is closed; the bubble after it does not leave
// the notice's corners and edges standing around it, and the bubble's
// words stand on the message line above it.
TEST(VezavozPeople, TheElderSpeaksOverNoPieceOfTheNoticesHeLeavesStanding) {
  TempHome home;
  ASSERT_TRUE(WriteSceneSave(home, DriverProgram("village_save"), {"hints"}, true));
  Terminal term(home, {.arguments = {"-l", kName}});
  ASSERT_TRUE(ReachLoadedGame(term, kName)) << term.DescribeScreen();

  struct Notice {
    const char* title;
    const char* words;
    const char* bubble;  // the first words of the bubble after it
    const char* said;    // the last words of its message
  };
  const Notice notices[] = {
      {"Quest completed!", "talk to three important people!", "We have been troubled",
       "dark forces from the west.\""},
      {"New quest!", "You have received a new quest!", "Us village is pestered by",
       "discover his whereabouts.\""},
  };
  term.SendText("C");
  for (const Notice& notice : notices) {
    SCOPED_TRACE(notice.title);
    ASSERT_TRUE(PassBubblesUntil(
        term,
        [&] {
          const std::string words = BoxWords(term.GetScreenText());
          return WaitsForItsExitKey(term) && Contains(words, notice.title) &&
                 Contains(words, notice.words);
        },
        "the notice"))
        << term.DescribeScreen();
    const std::optional<BoxFrame> frame = FindBoxFrame(term, notice.title);
    ASSERT_TRUE(frame.has_value()) << term.DescribeScreen();
    ASSERT_GT(FramePieces(term, *frame), 0) << term.DescribeScreen();

    term.SendText("z");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return WaitsForItsExitKey(term) && Contains(term.GetScreenText(), notice.bubble);
        },
        "the elder's bubble"))
        << term.DescribeScreen();
    EXPECT_EQ(FramePieces(term, *frame), 0) << term.DescribeScreen();
    const std::string words = BoxWords(term.GetScreenText());
    EXPECT_FALSE(Contains(words, notice.title)) << term.DescribeScreen();
    EXPECT_FALSE(Contains(words, "Congratulations!")) << term.DescribeScreen();
    EXPECT_TRUE(Contains(MessageRows(term), notice.said)) << term.DescribeScreen();
  }
}

}  // namespace
}  // namespace varn::test
