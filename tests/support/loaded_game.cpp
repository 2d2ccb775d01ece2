/*
 * Gets a test from a saved scene into the running game and reads what the message rows tell there.
 * A driver writes the save first, then the game is started on it and its start screens and arrival
 * messages are answered. The readers share one pattern: wait for a known state, keep the rows,
 * send one key, and wait until the rows differ before looking again. That last wait matters,
 * because a prompt still on the screen would otherwise be answered twice.
 */
#include "tests/support/loaded_game.h"

#include <filesystem>

#include "core/configuration.h"

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/text_checks.h"

namespace varn::test {

::testing::AssertionResult WriteSceneSave(const TempHome& home, const std::string& program,
                                          const std::vector<std::string>& arguments,
                                          bool speech_bubbles) {
  // The configuration is written before the driver starts, so its directory has to be made here.
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg",
                std::string(kConfigurationVersionLine) +
                    (speech_bubbles ? "" : "Hide_Speech_Bubbles = true\n"));
  Terminal writer(home, {.program = program, .arguments = arguments});
  if (auto saved = writer.WaitForText("saved"); !saved) {
    return saved << "\n" << writer.DescribeScreen();
  }
  writer.SendText("q");
  // Waiting for the exit also ensures that the driver is done with the home before a test starts
  // the game in it.
  if (writer.WaitForExit() != ExitedWith(0)) {
    return ::testing::AssertionFailure() << "the driver did not end well";
  }
  return ::testing::AssertionSuccess();
}

// The blank between the rows keeps the last word of the first from joining the first word of the
// second; a word broken at the row's end is therefore read as two.
std::string MessageRows(const Terminal& term) {
  return Squeezed(term.GetRowText(0) + " " + term.GetRowText(1));
}

std::string WithoutMore(std::string text) {
  for (size_t at = text.find("(more)"); at != std::string::npos; at = text.find("(more)")) {
    // A blank takes the place of the prompt so that its neighbours stay apart: "hits.(more)You"
    // becomes "hits. You".
    text.replace(at, 6, " ");
  }
  return Squeezed(text);
}

bool ShowsNewQuestBox(const Terminal& term) {
  const std::string box = BoxWords(term.GetScreenText());
  return Contains(box, "New quest!") && Contains(box, "You have received a new quest!");
}

::testing::AssertionResult ReachLoadedGame(Terminal& term, const std::string& name) {
  if (auto started = term.WaitForText("Play the Game"); !started) return started;
  term.SendText(" ");
  for (;;) {
    // The start screens are taken in whatever order they show, and either may be missing; each
    // pass answers one of them or finds the game loaded.
    auto shown = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return Contains(screen, name) || Contains(screen, kSystemMessageTitle) ||
                 Contains(screen, kNewsTitle);
        },
        "a start screen or the loaded game");
    if (!shown) return shown;
    const std::string screen = term.GetScreenText();
    // The name alone does not prove that the game is loaded: it counts only while neither start
    // screen's title is there.
    if (Contains(screen, name) && !Contains(screen, kSystemMessageTitle) &&
        !Contains(screen, kNewsTitle)) {
      return PassMessagesUntilACommand(term);
    }
    const std::string title = Contains(screen, kNewsTitle) ? kNewsTitle : kSystemMessageTitle;
    term.SendText("z");
    // Without this wait the next pass could find the same title again and send a second "z" to the
    // screen that follows.
    if (auto gone = term.WaitForTextGone(title); !gone) return gone;
  }
}

::testing::AssertionResult ReadMessagePages(Terminal& term, const std::string& message,
                                            std::string* pages) {
  // More pages than any message of the game takes at the smallest screen.
  constexpr int kMostPages = 12;
  // Unlike MessageRows, this keeps the line end between the rows and does not squeeze blanks.
  const auto page = [&] {
    std::string rows = term.GetRowText(0) + "\n" + term.GetRowText(1);
    for (size_t at = rows.find("(more)"); at != std::string::npos; at = rows.find("(more)")) {
      rows.erase(at, 6);
    }
    return rows;
  };
  pages->clear();
  for (int read = 0; read < kMostPages; ++read) {
    // The pages read so far are searched together with the current one, so a message that begins
    // on one page and ends on the next is found.
    auto shown = term.WaitFor(
        [&] { return ContainsWrapped(*pages + page(), message) || WaitsAtMore(term); },
        "the message or a (more) within it");
    if (!shown) return shown << "Pages read before:\n" << *pages;
    const std::string now = page();
    // This test comes before the key, so the page that completes the message stays up even when it
    // ends in a "(more)".
    if (ContainsWrapped(*pages + now, message)) {
      *pages += now;
      return ::testing::AssertionSuccess();
    }
    *pages += now + "\n";
    // The rows are kept with their "(more)", so the prompt's going is enough to count as a change.
    const std::string rows = MessageRows(term);
    term.SendText(" ");
    if (auto past = term.WaitFor([&] { return MessageRows(term) != rows; }, "past (more)"); !past) {
      return past;
    }
  }
  return ::testing::AssertionFailure() << "no \"" << message << "\" in " << kMostPages
                                       << " pages:\n" << *pages;
}

::testing::AssertionResult PassMoresUntil(Terminal& term, const std::function<bool()>& done,
                                          const char* what, std::string* transcript) {
  // `done` is asked again before the key is sent, so a prompt on which it holds is left for the
  // caller to answer. The rows are added to the transcript before that, which is how the last ones
  // get in; earlier contents of the transcript stay.
  for (;;) {
    auto shown = term.WaitFor([&] { return done() || WaitsAtMore(term); }, what);
    if (!shown) return shown;
    const std::string rows = MessageRows(term);
    *transcript += " " + rows;
    if (done()) return ::testing::AssertionSuccess();
    term.SendText(" ");
    if (auto past = term.WaitFor([&] { return MessageRows(term) != rows; }, "past (more)"); !past) {
      return past;
    }
  }
}

// The page of the message history, read once it stands whole; the game
// then waits for a command again.
::testing::AssertionResult ReadMessageHistory(Terminal& term, std::string* page) {
  term.SendText(":m");
  // The exit key's label is waited for along with the title, since the title alone could be seen
  // while the page is still being drawn.
  if (auto shown = term.WaitForTexts({"Message Buffer", "[Z] Exit"}); !shown) return shown;
  if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
  *page = term.GetScreenText();
  term.SendText("Z");
  if (auto gone = term.WaitForTextGone("Message Buffer"); !gone) return gone;
  return term.WaitFor([&] { return WaitsForACommand(term); }, "the next command");
}

// One turn of searching, to its end: every "(more)" and hint window on the
// way is passed.
::testing::AssertionResult SearchOnce(Terminal& term) {
  constexpr const char* kSearched = "You check your surroundings.";
  // The quick hints below the map come after the game has begun to wait
  // for a command: a key typed while they are drawn is dropped.
  if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
  if (auto ready = PassMessagesUntilACommand(term); !ready) return ready;
  term.SendText("s");
  // Remembers that the message was seen, for it may stand on a page that a later key clears.
  bool searched = false;
  for (;;) {
    auto next = term.WaitFor(
        [&] {
          searched = searched || ContainsWrapped(MessageRows(term), kSearched);
          // Waiting for a command ends the turn only once the message was seen: right after "s" is
          // sent, the screen can still show the wait from before the turn.
          return ShowsHintWindow(term) || WaitsAtMore(term) ||
                 (searched && WaitsForACommand(term));
        },
        "the search told");
    if (!next) return next;
    // The hint window is looked for first because it is closed with its own key, not with the
    // blank that passes a "(more)".
    if (ShowsHintWindow(term)) {
      if (auto closed = CloseHintWindow(term); !closed) return closed;
    } else if (WaitsAtMore(term)) {
      const std::string rows = MessageRows(term);
      term.SendText(" ");
      if (auto past = term.WaitFor([&] { return MessageRows(term) != rows; }, "past (more)");
          !past) {
        return past;
      }
    } else {
      return ::testing::AssertionSuccess();
    }
  }
}

}  // namespace varn::test
