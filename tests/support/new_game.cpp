#include "tests/support/new_game.h"

#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/text_checks.h"

namespace varn::test {

namespace {

constexpr const char* kGenderScreen = "Choose a gender for your character (";
constexpr const char* kRaceScreen = "Choose a race for your ";
constexpr const char* kProfessionScreen = "Choose a profession for your ";
constexpr const char* kPressSpace = "[Press SPACE to continue]";
// The story may fill more than one screen; each page waits for SPACE.
constexpr int kMostStoryPages = 6;
constexpr int kMostCreationTalents = 6;

// The letter of the entry "[xX] <name>" of a creation screen, or 0.
char EntryKey(const Terminal& term, const std::string& name) {
  const std::string screen = term.GetScreenText();
  const std::string entry = "] " + name;
  for (size_t at = screen.find(entry); at != std::string::npos; at = screen.find(entry, at + 1)) {
    const size_t end = at + entry.size();
    const bool whole = end == screen.size() || screen[end] == ' ' || screen[end] == '\n';
    if (whole && at >= 3 && screen[at - 3] == '[') return screen[at - 2];
  }
  return 0;
}

::testing::AssertionResult ChooseEntry(Terminal& term, const char* screen,
                                       const std::string& name) {
  if (auto shown = term.WaitForText(screen); !shown) return shown;
  // The list is drawn below its heading: wait for the entry itself.
  if (auto listed = term.WaitFor([&] { return EntryKey(term, name) != 0; }, "the entry " + name);
      !listed) {
    return listed;
  }
  term.SendText(std::string(1, EntryKey(term, name)));
  return term.WaitForTextGone(screen);
}

bool ShowsTalentMenu(const std::string& screen) {
  return screen.find(kOneTalentTitle) != std::string::npos ||
         screen.find(kSeveralTalentsTitle) != std::string::npos;
}

// The title of the talent menu on the screen ("Choose a talent (2 of 3)"),
// or "" when none is shown.
std::string TalentMenuTitle(const std::string& screen) {
  if (const size_t at = screen.find(kSeveralTalentsTitle); at != std::string::npos) {
    const size_t end = screen.find(')', at);
    return screen.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
  return screen.find(kOneTalentTitle) != std::string::npos ? kOneTalentTitle : "";
}

// The story's pages, then the talents a roguelike character chooses (each
// the first entry of its menu), up to the name screen.
::testing::AssertionResult PassStory(Terminal& term, const NewCharacter& character) {
  // A menu already answered may still stand on the screen for a moment
  // after the answer: only a menu with a new title is answered, or the key
  // meant for it would go to the next screen.
  std::string answered_menu;
  for (int page = 0; page < kMostStoryPages + kMostCreationTalents; ++page) {
    auto waiting = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          const std::string menu = TalentMenuTitle(screen);
          return (menu.empty() && screen.find(kPressSpace) != std::string::npos) ||
                 screen.find(kNamePrompt) != std::string::npos ||
                 (!menu.empty() && menu != answered_menu);
        },
        "a page of the story waiting for SPACE, a talent menu, or the name screen");
    if (!waiting) return waiting;
    if (term.GetScreenText().find(kNamePrompt) != std::string::npos) {
      return ::testing::AssertionSuccess();
    }
    const std::string answered = term.GetScreenText();
    answered_menu = TalentMenuTitle(answered);
    if (!ShowsTalentMenu(answered)) {
      term.SendText(" ");
    } else if (character.answer_talent_menu) {
      if (auto chosen = character.answer_talent_menu(term); !chosen) return chosen;
    } else {
      term.SendText("a");
    }
    if (auto next = term.WaitFor([&] { return term.GetScreenText() != answered; }, "the next page");
        !next) {
      return next;
    }
  }
  return ::testing::AssertionFailure()
         << "the story and the talents did not end within "
         << kMostStoryPages + kMostCreationTalents << " screens\n"
         << term.DescribeScreen();
}

// The PC is drawn on the map, or starts invisible (by a ring of its kit,
// say) and is not.
bool ShowsThePC(const Terminal& term) {
  return Contains(term.GetScreenText(), "@") || ShowsAnUnseenPC(term);
}

}  // namespace

::testing::AssertionResult CreateNewCharacter(Terminal& term, const NewCharacter& character) {
  term.SendText(std::string(1, character.mode));
  if (auto shown = term.WaitForTexts({kGenderScreen}, {kMainMenuText}); !shown) return shown;
  term.SendText(std::string(1, character.gender));
  if (auto gone = term.WaitForTextGone(kGenderScreen); !gone) return gone;
  if (character.mode != 't') {
    if (auto race = ChooseEntry(term, kRaceScreen, character.race); !race) return race;
    if (auto profession = ChooseEntry(term, kProfessionScreen, character.profession); !profession) {
      return profession;
    }
  }
  if (auto summary = term.WaitForText("You are born "); !summary) return summary;
  if (auto story = PassStory(term, character); !story) return story;
  term.SendText(character.name);
  term.SendKey(Key::kEnter);
  if (auto prologue = term.WaitForText(kProloguePrompt); !prologue) return prologue;
  term.SendKey(Key::kEnter);
  // The map with the PC and the status line with the name come before the
  // arrival message.
  if (auto arrived = term.WaitFor(
          [&] {
            const std::string screen = term.GetScreenText();
            return Contains(screen, kArrivalText) && Contains(screen, character.name) &&
                   ShowsThePC(term) && !Contains(screen, kProloguePrompt);
          },
          "the arrival on the map");
      !arrived) {
    return arrived;
  }
  // The first turn's messages (the weather, a date's gift) may run on past
  // a "(more)"; each is passed once its line has changed. A new tutorial
  // character's first "(more)" brings the hint about it, which opens before
  // the prompt reads its key.
  bool prompt_hint_due = character.mode == 't';
  for (;;) {
    auto waited = term.WaitFor(
        [&] { return ShowsHintWindow(term) || WaitsAtMore(term) || WaitsForACommand(term); },
        "the first command");
    if (!waited) return waited;
    if (ShowsHintWindow(term)) {
      prompt_hint_due = false;
      if (character.hint_screens != nullptr) {
        // The window's text may still be on its way behind its frame.
        if (auto drawn = term.WaitUntilAwaitingKey(); !drawn) return drawn;
        *character.hint_screens += term.GetScreenText();
      }
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    if (!WaitsAtMore(term)) return ::testing::AssertionSuccess();
    if (prompt_hint_due) {
      prompt_hint_due = false;
      if (auto hint = term.WaitForText(kHintWindowTitle); !hint) return hint;
      continue;
    }
    const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
    term.SendText(" ");
    if (auto gone = term.WaitFor(
            [&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line; }, "the next line");
        !gone) {
      return gone;
    }
  }
}

::testing::AssertionResult PassHighscoreScreens(Terminal& term) {
  // A death is entered into the hall of fame or told that it did not make
  // it; a quit goes straight to the menu.
  for (int screens = 0; screens < 3; ++screens) {
    auto reached = term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return screen.find(kEndMenuChoice) != std::string::npos ||
                 screen.find(kHallOfFame) != std::string::npos ||
                 screen.find(kNotIntoTheHighscore) != std::string::npos;
        },
        "the end-of-game menu or a high-score screen");
    if (!reached) return reached;
    const std::string screen = term.GetScreenText();
    if (screen.find(kEndMenuChoice) != std::string::npos) return ::testing::AssertionSuccess();
    const char* seen = screen.find(kHallOfFame) != std::string::npos ? kHallOfFame
                                                                      : kNotIntoTheHighscore;
    term.SendText(seen == kHallOfFame ? "z" : " ");
    if (auto gone = term.WaitForTextGone(seen); !gone) return gone;
  }
  return term.WaitForText(kEndMenuChoice);
}

::testing::AssertionResult LeaveGameEnd(Terminal& term) {
  if (auto summary = term.WaitForText(kSummaryTitle); !summary) return summary;
  term.SendText("z");
  if (auto menu = PassHighscoreScreens(term); !menu) return menu;
  term.SendText("e");
  return term.WaitForTexts({kMainMenuText, kMainMenuPrompt});
}

::testing::AssertionResult GoDownTheTunnel(Terminal& term) {
  term.SendText(">");
  const auto arrived = [&] {
    return term.GetRowText(term.rows() - 2).find("D: 1") != std::string::npos &&
           WaitsForACommand(term);
  };
  for (;;) {
    auto waited = term.WaitFor(
        [&] { return arrived() || WaitsAtMore(term) || ShowsHintWindow(term); },
        "the first dungeon level");
    if (!waited) return waited;
    if (arrived()) return ::testing::AssertionSuccess();
    if (ShowsHintWindow(term)) {
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    const std::string prompt = term.GetRowText(0) + " " + term.GetRowText(1);
    term.SendText(" ");
    auto passed = term.WaitFor(
        [&] { return !WaitsAtMore(term) || term.GetRowText(0) + " " + term.GetRowText(1) != prompt; },
        "the (more) answered");
    if (!passed) return passed;
  }
}

int StatusLineMoves(const std::string& screen) {
  const size_t at = screen.rfind("M: ");
  return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + 3);
}

int ShownMoves(const Terminal& term) { return StatusLineMoves(term.GetScreenText()); }

::testing::AssertionResult WaitForMoves(Terminal& term, int moves) {
  return term.WaitFor([&] { return ShownMoves(term) == moves; },
                      "the moves counter at " + std::to_string(moves));
}

void QuitDriverGame(Terminal& term) {
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game over: end state 3"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

void ExpectNoTimePassed(Terminal& term, int moves) {
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) >= 0; }, "the status lines"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(ShownMoves(term), moves) << term.DescribeScreen();
}

::testing::AssertionResult ShowMovesCounter(Terminal& term) {
  const char* const notice = "The dynamic display now shows the number of game turns that";
  term.SendText(":t1");
  if (auto shown = term.WaitForText(notice); !shown) return shown;
  term.SendText("z");
  if (auto gone = term.WaitForTextGone(notice); !gone) return gone;
  // The window closed, the map beneath it is drawn again row by row; the
  // cursor goes back onto the PC once all of it stands.
  return term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return ShowsThePC(term) && screen.rfind("M: ") != std::string::npos &&
               WaitsForACommand(term);
      },
      "the map and the moves counter drawn again");
}

::testing::AssertionResult StartTutorialFighterCountingMoves(Terminal& term,
                                                             const std::string& name) {
  if (auto menu = ReachMainMenu(term); !menu) return menu;
  if (auto made = CreateNewCharacter(term, {.mode = 't', .name = name}); !made) return made;
  if (auto counting = ShowMovesCounter(term); !counting) return counting;
  return term.WaitFor([&] { return StatusLineMoves(term.GetScreenText()) == 0; }, "0 moves");
}

::testing::AssertionResult QuitGameToMainMenu(Terminal& term) {
  term.SendText("Q");
  if (auto asked = term.WaitForText("quit the game?"); !asked) return asked;
  term.SendText("y");
  // The rest of the quit's turn (a sound the PC hears, say) may still wait
  // at a "(more)" before the summary: how much of it comes depends on how
  // many turns a long wait or walk took before its key stopped it.
  for (;;) {
    auto shown = term.WaitFor(
        [&] {
          return term.GetScreenText().find(kSummaryTitle) != std::string::npos || WaitsAtMore(term);
        },
        "the game summary or a (more) before it");
    if (!shown) return shown;
    if (term.GetScreenText().find(kSummaryTitle) != std::string::npos) break;
    const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
    term.SendText(" ");
    if (auto passed = term.WaitFor(
            [&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line; }, "past (more)");
        !passed) {
      return passed;
    }
  }
  return LeaveGameEnd(term);
}

void SaveNewTutorialCharacter(const TempHome& home, const std::string& name) {
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = name}));
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("Really save the game? [y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("[Press SPACE to continue]"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  term.SendText("q");
  ASSERT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace varn::test
