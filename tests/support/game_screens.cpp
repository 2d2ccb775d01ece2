/*
 * Takes the real game from its start menu to its main menu, and reads things back from the
 * terminal for the tests. Each step waits for its text before it sends a key and hands a failed
 * wait straight back, so a caller sees the first step that went wrong. The row history needs no
 * running game: it replays recorded output on a terminal model of its own.
 */
#include "tests/support/game_screens.h"

#include <vterm.h>

#include <iterator>
#include <string>

#include "tests/support/temp_home.h"

namespace varn::test {

namespace {

bool Shows(const Terminal& term, const char* text) {
  return term.GetScreenText().find(text) != std::string::npos;
}

}  // namespace

::testing::AssertionResult ReachMainMenu(Terminal& term, std::chrono::milliseconds start_wait) {
  if (auto started = term.WaitForText("Play the Game", start_wait); !started) return started;
  term.SendText(" ");
  return ContinueToMainMenu(term);
}

::testing::AssertionResult ContinueToMainMenu(Terminal& term) {
  // Start-up shows the system-message window (when it has notices), then
  // the news, then the main menu, always in this order. Each screen is
  // answered once it shows, and the next step waits until it has gone, so
  // that no key meets a screen it was not meant for.
  const char* const screens_before_menu[] = {kSystemMessageTitle, kNewsTitle};
  // A start without notices shows no first screen: the wait of pass 0 then ends on the news, the
  // pass sends nothing, and pass 1 answers the news. Accepting the later screens and the menu in
  // each pass is what keeps a skipped screen from running into the timeout.
  for (size_t screen = 0; screen < std::size(screens_before_menu); ++screen) {
    auto shown = term.WaitFor(
        [&] {
          if (Shows(term, kMainMenuText)) return true;
          for (size_t later = screen; later < std::size(screens_before_menu); ++later) {
            if (Shows(term, screens_before_menu[later])) return true;
          }
          return false;
        },
        "the main menu or a screen before it");
    if (!shown) return shown;
    if (!Shows(term, screens_before_menu[screen])) continue;
    term.SendText("z");
    if (auto gone = term.WaitForTextGone(screens_before_menu[screen]); !gone) return gone;
  }
  return term.WaitForTexts({kMainMenuText, kMainMenuPrompt});
}

// The check is an EXPECT, as an ASSERT cannot stand in a function that returns a value; "q" goes
// out even after a failure.
ExitStatus RunToMainMenuAndQuit(const TempHome& home) {
  Terminal term(home);
  EXPECT_TRUE(ReachMainMenu(term));
  term.SendText("q");
  return term.WaitForExit();
}

std::vector<std::string> RowHistory(const std::string& raw, int rows, int columns, int row) {
  VTerm* vt = vterm_new(rows, columns);
  vterm_set_utf8(vt, 1);
  VTermScreen* screen = vterm_obtain_screen(vt);
  vterm_screen_reset(screen, 1);
  std::vector<std::string> history;
  // Room for four UTF-8 bytes in each column, and one byte more that the read below leaves free.
  std::vector<char> text(static_cast<size_t>(columns) * 4 + 1);
  VTermRect line{row, row + 1, 0, columns};
  std::string partial;
  for (char byte : raw) {
    // Feeding one byte at a time makes every state in between visible, so half-written text counts
    // too: "abc" drawn on an empty row gives "a", "ab" and "abc". `partial` lives outside the loop
    // because it is handed on from call to call.
    WriteToTerminalModel(vt, columns, partial, std::string_view(&byte, 1));
    size_t length = vterm_screen_get_text(screen, text.data(), text.size() - 1, line);
    std::string current(text.data(), length);
    while (!current.empty() && current.back() == ' ') current.pop_back();
    // Only neighbours are compared, so a text that comes back after another one is listed again.
    if (history.empty() || history.back() != current) history.push_back(current);
  }
  vterm_free(vt);
  return history;
}

char MenuLetterOf(const Terminal& term, const std::string& item) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string text = term.GetRowText(row);
    const size_t dash = text.find(" - ");
    // A dash at 0 has no letter before it. In "a - Torch" the dash is found at 1 and the letter is
    // read at 0.
    if (dash == std::string::npos || dash == 0 || text.find(item) == std::string::npos) continue;
    return text[dash - 1];
  }
  return 0;
}

}  // namespace varn::test
