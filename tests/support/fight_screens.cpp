#include "tests/support/fight_screens.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "tests/support/text_checks.h"

namespace varn::test {

namespace {

// The map lies between the message line and the two status lines.
constexpr int kFirstMapRow = 1;
constexpr int kStatusRows = 3;

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool IsCursorOnTheMap(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  return term.IsCursorVisible() && cursor.row >= kFirstMapRow && cursor.row < term.rows() - kStatusRows;
}

bool IsCursorOnAPerson(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  return IsCursorOnTheMap(term) && term.GetCell(cursor.row, cursor.column).text == "@";
}

// Whether the cursor stands on the box on the map rows ("----->>  Title
// <<-----" down to its bottom edge), its frame included.
bool IsCursorOnABox(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  for (int top = kFirstMapRow; top < term.rows() - kStatusRows; ++top) {
    const std::string title = term.GetRowText(top);
    const size_t opening = title.find("-->>  ");
    const size_t closing = title.find("  <<--", opening);
    if (opening == std::string::npos || closing == std::string::npos) continue;
    const size_t left = title.find_last_not_of('-', opening);
    const size_t right = title.find_first_not_of('-', closing + 4);
    const int first = left == std::string::npos ? 0 : static_cast<int>(left) + 1;
    const int last = right == std::string::npos ? static_cast<int>(title.size()) - 1
                                                : static_cast<int>(right) - 1;
    for (int bottom = top + 1; bottom < term.rows() - kStatusRows; ++bottom) {
      const std::string edge = term.GetRowText(bottom);
      if (static_cast<int>(edge.size()) <= last || edge[first] != '-' || edge[last] != '-') continue;
      return cursor.row >= top && cursor.row <= bottom && cursor.column >= first && cursor.column <= last;
    }
    return false;
  }
  return false;
}

// The squares of the glyph on the map rows, row by row, up to `most` of
// them, passing over a word of a message that runs on into the first map
// row.
std::vector<std::pair<int, int>> SquaresShowing(const Terminal& term, char glyph, size_t most) {
  std::vector<std::pair<int, int>> squares;
  for (int row = kFirstMapRow; row < term.rows() - kStatusRows; ++row) {
    const std::string text = term.GetRowText(row);
    for (size_t column = text.find(glyph); column != std::string::npos;
         column = text.find(glyph, column + 1)) {
      // The quick hints over the map stand in black on light gray.
      const ScreenCell cell = term.GetCell(row, static_cast<int>(column));
      if (cell.reverse || cell.background == kQuickHintBackground) continue;
      // A long message runs on into the first map row: there a letter of
      // a word is no monster.
      const bool in_word = row == kFirstMapRow && IsLetter(glyph) &&
                           ((column > 0 && IsLetter(text[column - 1])) ||
                            (column + 1 < text.size() && IsLetter(text[column + 1])));
      if (in_word) continue;
      squares.emplace_back(static_cast<int>(column), row);
      if (squares.size() == most) return squares;
    }
  }
  return squares;
}

}  // namespace

int StatusValue(const Terminal& term, const std::string& label) {
  const std::string screen = term.GetScreenText();
  const size_t at = screen.rfind(label);
  return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + label.size());
}

std::pair<int, int> GlyphSquare(const Terminal& term, char glyph) {
  const std::vector<std::pair<int, int>> squares = SquaresShowing(term, glyph, 1);
  return squares.empty() ? std::pair{-1, -1} : squares.front();
}

std::pair<int, int> PCScreenSquare(const Terminal& term) {
  if (IsCursorOnAPerson(term)) {
    const ScreenPosition cursor = term.GetCursor();
    return {cursor.column, cursor.row};
  }
  // With two, it is open which one is the PC.
  const std::vector<std::pair<int, int>> people = SquaresShowing(term, '@', 2);
  return people.size() == 1 ? people.front() : std::pair{-1, -1};
}

std::string StepTowards(const Terminal& term, std::pair<int, int> target) {
  static const char* const kKeys[3][3] = {{"7", "8", "9"}, {"4", ".", "6"}, {"1", "2", "3"}};
  const std::pair<int, int> pc = PCScreenSquare(term);
  if (pc.first < 0 || target.first < 0) return ".";
  auto distance = [&](int column, int row) {
    return std::max(std::abs(target.first - column), std::abs(target.second - row));
  };
  std::string best = ".";
  int best_distance = distance(pc.first, pc.second);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int column = pc.first + dx;
      const int row = pc.second + dy;
      if (row < kFirstMapRow || row >= term.rows() - kStatusRows || column < 0) continue;
      const std::string cell = term.GetCell(row, column).text;
      const bool open = std::pair(column, row) == target ||
                        std::string(".<>/").find(cell) != std::string::npos;
      if (open && cell.size() == 1 && distance(column, row) < best_distance) {
        best = kKeys[dy + 1][dx + 1];
        best_distance = distance(column, row);
      }
    }
  }
  return best;
}

int ReportedDamage(const std::string& text) {
  const std::string hit = "hits you for ";
  int total = 0;
  for (size_t at = text.find(hit); at != std::string::npos; at = text.find(hit, at + 1)) {
    total += std::atoi(text.c_str() + at + hit.size());
  }
  return total;
}

::testing::AssertionResult LossMatchesDamage(int lost, const std::string& messages) {
  const int damage = ReportedDamage(messages);
  if (lost == damage || lost == damage - 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "lost " << lost << " hit points, shown " << damage
                                       << " damage: " << messages;
}

bool BleedsAfter(bool bled_before, const std::string& messages) {
  const bool bleeding = bled_before || messages.find("lose blood!") != std::string::npos ||
                        messages.find("Your blood loss increases!") != std::string::npos;
  return bleeding && messages.find("The bleeding stops.") == std::string::npos;
}

bool ShowsAnUnseenPC(const Terminal& term) {
  const std::string conditions = term.GetRowText(term.rows() - 1);
  return Contains(conditions, "Invisible") || Contains(conditions, " Invs");
}

bool WaitsForACommand(const Terminal& term) {
  if (IsCursorOnAPerson(term)) return true;
  // An unseen PC leaves its square's own glyph under the cursor; a cursor
  // on a blank is on its way to a row it draws.
  const ScreenPosition cursor = term.GetCursor();
  return ShowsAnUnseenPC(term) && IsCursorOnTheMap(term) &&
         term.GetCell(cursor.row, cursor.column).text != " ";
}

bool WaitsForACommandAfterANotice(const Terminal& term) {
  if (WaitsForACommand(term)) return true;
  // A "(more)" ending the second message row leaves the cursor on that row.
  if (WaitsAtMore(term)) return false;
  // The notice keeps its frame and title, but not its exit key, which it
  // shows only while it waits (with the cursor hidden). The cursor shows
  // on the PC's square under the box, and only passes elsewhere while the
  // game draws (the quick hints below the map, say).
  return term.IsCursorVisible() && IsCursorOnABox(term) &&
         !Contains(term.GetScreenText(), "[Z] Exit");
}

bool WaitsAtMore(const Terminal& term) {
  // The prompt shows the cursor only once it reads its key: a hint about the
  // prompt opens between the two.
  if (!term.IsCursorVisible()) return false;
  const ScreenPosition cursor = term.GetCursor();
  // A prompt that ends in the last column leaves the cursor at the start of
  // the next row.
  if (cursor.column == 0 && cursor.row >= 1 && cursor.row <= 2) {
    const std::string full = term.GetRowText(cursor.row - 1);
    if (static_cast<int>(full.size()) == term.columns() && full.ends_with("(more)")) return true;
  }
  if (cursor.row > 1) return false;
  const std::string row = term.GetRowText(cursor.row);
  return static_cast<int>(row.size()) == cursor.column && row.ends_with("(more)");
}

::testing::AssertionResult PlayTurn(Terminal& term, const std::string& key, int moves_before,
                                    const std::string& end_text, std::string* messages) {
  // Long messages run on into the second row.
  const auto message_rows = [&] { return term.GetRowText(0) + " " + term.GetRowText(1); };
  // A hint window opens below the messages so far, which the player reads
  // while it waits. Closing it puts them back, but a message later in the
  // turn starts a new line over them without a "(more)". Rows that stood
  // there before the key (put back after the last turn's window) are not
  // this turn's, and rows put back are gathered once.
  const std::string rows_before = message_rows();
  std::string above_window;
  term.SendText(key);
  for (;;) {
    auto done = [&] {
      const std::string screen = term.GetScreenText();
      return (StatusValue(term, "M: ") > moves_before && WaitsForACommand(term)) ||
             WaitsAtMore(term) || Contains(screen, end_text) || ShowsHintWindow(term);
    };
    ::testing::AssertionResult waited =
        term.WaitFor(done, "the moves counter past " + std::to_string(moves_before));
    if (!waited) return waited;
    if (Contains(term.GetScreenText(), end_text)) return ::testing::AssertionSuccess();
    const std::string line = message_rows();
    if (ShowsHintWindow(term)) {
      if (line != rows_before && line != above_window) {
        *messages += line + " ";
        above_window = line;
      }
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      // The screen beneath is drawn again before the message rows are put
      // back: read on once both stand.
      if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
      continue;
    }
    if (!Contains(line, "(more)")) {
      if (above_window.empty() || line != above_window) *messages += line;
      return ::testing::AssertionSuccess();
    }
    *messages += line.substr(0, line.find("(more)")) + " ";
    term.SendText(" ");
    ::testing::AssertionResult gone = term.WaitFor(
        [&] { return message_rows() != line; }, "the message after (more)");
    if (!gone) return gone;
  }
}

bool ShowsHintWindow(const Terminal& term) {
  // The frame is drawn before the text; the exit key's line comes with it.
  const std::string screen = term.GetScreenText();
  return Contains(screen, kHintWindowTitle) && Contains(screen, "[Z] Exit");
}

namespace {

// The rows of the hint window, from its title to its exit line.
std::string HintWindowRows(const Terminal& term) {
  std::string rows;
  bool inside = false;
  for (int row = 0; row < term.rows(); ++row) {
    const std::string text = term.GetRowText(row);
    if (Contains(text, kHintWindowTitle)) inside = true;
    if (inside) rows += text + "\n";
    if (inside && Contains(text, "[Z] Exit")) break;
  }
  return rows;
}

}  // namespace

::testing::AssertionResult CloseHintWindow(Terminal& term) {
  const std::string closed = HintWindowRows(term);
  term.SendText("z");
  // Another hint may follow at once, in a window of its own: that one
  // counts as this one gone.
  return term.WaitFor(
      [&] {
        return !Contains(term.GetScreenText(), kHintWindowTitle) ||
               (ShowsHintWindow(term) && HintWindowRows(term) != closed);
      },
      "the hint window closed");
}

::testing::AssertionResult PassHintWindow(Terminal& term) {
  if (auto shown = term.WaitFor([&] { return ShowsHintWindow(term); }, "the hint window");
      !shown) {
    return shown;
  }
  return CloseHintWindow(term);
}

::testing::AssertionResult PassMessagesUntilACommand(Terminal& term, std::string* hint_screens) {
  for (;;) {
    auto prompt = term.WaitFor(
        [&] { return ShowsHintWindow(term) || WaitsAtMore(term) || WaitsForACommand(term); },
        "a prompt");
    if (!prompt) return prompt;
    if (ShowsHintWindow(term)) {
      if (hint_screens != nullptr) {
        // The window's text may still be on its way behind its frame.
        if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
        *hint_screens += term.GetScreenText();
      }
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    if (WaitsForACommand(term)) return ::testing::AssertionSuccess();
    const std::string shown = term.GetScreenText();
    term.SendText(" ");
    auto next = term.WaitFor([&] { return term.GetScreenText() != shown; }, "the next message");
    if (!next) return next;
  }
}

}  // namespace varn::test
