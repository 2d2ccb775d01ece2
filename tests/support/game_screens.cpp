#include "tests/support/game_screens.h"

#include <vterm.h>

#include <string>

namespace varn::test {

namespace {

bool Shows(const Terminal& term, const char* text) {
  return term.GetScreenText().find(text) != std::string::npos;
}

}  // namespace

::testing::AssertionResult ReachMainMenu(Terminal& term) {
  if (auto started = term.WaitForText("Play the Game"); !started) return started;
  term.SendText(" ");
  return ContinueToMainMenu(term);
}

::testing::AssertionResult ContinueToMainMenu(Terminal& term) {
  for (int screen = 0; screen < 6; ++screen) {
    auto shown = term.WaitFor(
        [&] {
          return Shows(term, kMainMenuText) || Shows(term, "System Message") ||
                 Shows(term, "News from the Halvane team");
        },
        "the main menu or a screen before it");
    if (!shown) return shown;
    if (Shows(term, kMainMenuText)) return ::testing::AssertionSuccess();
    term.SendText("z");
    term.WaitForQuiet();
  }
  return ::testing::AssertionFailure() << "too many screens before the main menu\n"
                                       << term.DescribeScreen();
}

std::vector<std::string> RowHistory(const std::string& raw, int rows, int columns, int row) {
  VTerm* vt = vterm_new(rows, columns);
  vterm_set_utf8(vt, 1);
  VTermScreen* screen = vterm_obtain_screen(vt);
  vterm_screen_reset(screen, 1);
  std::vector<std::string> history;
  std::vector<char> text(static_cast<size_t>(columns) * 4 + 1);
  VTermRect line{row, row + 1, 0, columns};
  for (char byte : raw) {
    vterm_input_write(vt, &byte, 1);
    size_t length = vterm_screen_get_text(screen, text.data(), text.size() - 1, line);
    std::string current(text.data(), length);
    while (!current.empty() && current.back() == ' ') current.pop_back();
    if (history.empty() || history.back() != current) history.push_back(current);
  }
  vterm_free(vt);
  return history;
}

}  // namespace varn::test
