// Spells in the real game: the cast command on the wilderness and on the
// first level, the spell menu with its quick-cast digits, the quick-cast
// question, the spells tab of the character view, and reading a spellbook
// with the read command. The moves counter of the status line ("M:") tells
// whether time passed, the second status line the power points ("P: ").
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kFirstSpells[] = {"Magic Missile", "Acid Bolt", "Fire Bolt", "Frost Bolt",
                                       "Lightning Bolt"};

// A word of each message that can end a reading: learning, failing, or a
// mishap.
constexpr const char* kReadingOutcomes[] = {
    "improve your knowledge", "You learn the", "decipher the contents", "new insights",
    "do not understand the contents", "bursts into flames", "power draining", "feel hollow",
    "very confused", "stunned by the power", "life force", "ball of fire", "black smoke",
    "refuse to further concentrate", "feel dizzy", "drain your health", "suddenly gone",
    "pit opens", "suddenly rumbles", "teleport",
    // A book used up by the reading, its learning perhaps told before a "(more)".
    "suddenly disappears"};

int ShownNumberAfter(const Terminal& term, const char* label) {
  const std::string text = term.GetScreenText();
  const size_t at = text.rfind(label);
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + std::string(label).size());
}

// A new character on the wilderness map, with the moves counter shown.
void StartOnTheWilderness(Terminal& term, const NewCharacter& character) {
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, character));
  ASSERT_TRUE(term.WaitForText("Sp: "));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
}

// Down the tunnel to the first dungeon level, which takes no time.
void GoDownToLevelOne(Terminal& term) {
  ASSERT_TRUE(GoDownTheTunnel(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
}

void StartOnLevelOne(Terminal& term, const NewCharacter& character) {
  StartOnTheWilderness(term, character);
  GoDownToLevelOne(term);
}

void Quit(Terminal& term) {
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// The upper-case letter of the menu row ("    Aa - Fire Bolt") that names
// one of the first spells, 0 for none; the spell's name goes to `name`.
char LetterOfFirstSpell(const Terminal& term, std::string* name) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string text = term.GetRowText(row);
    for (const char* spell : kFirstSpells) {
      const size_t at = text.find(std::string(" - ") + spell);
      if (at != std::string::npos && at >= 2) {
        *name = spell;
        return text[at - 2];
      }
    }
  }
  return 0;
}

// The cost the spell menu shows on the row of the spell's letter.
int MenuCostOfSpell(const Terminal& term, char upper) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string text = term.GetRowText(row);
    const size_t at = text.find(std::string(1, upper) + static_cast<char>(upper - 'A' + 'a') + " - ");
    if (at == std::string::npos) continue;
    const size_t pp = text.find("pp", at);
    if (pp == std::string::npos) return -1;
    size_t start = pp;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    return std::atoi(text.c_str() + start);
  }
  return -1;
}

// The cost the quick-cast question shows for a digit ("[1] Fire Bolt (k, 12pp, ...").
int QuestionCostOfDigit(const Terminal& term, char digit) {
  const std::string text = term.GetScreenText();
  const size_t at = text.find(std::string("[") + digit + "] ");
  if (at == std::string::npos) return -1;
  const size_t comma = text.find(", ", at);
  if (comma == std::string::npos) return -1;
  return std::atoi(text.c_str() + comma + 2);
}

// After a spell that took a turn: the "(more)" prompts of its messages are
// answered, each once its line shows, until the moves counter has passed
// `moves` and the game reads the next command (the counter moves on before
// the monsters' turn, which may bring another "(more)"). With `died`, a
// spell that killed the PC ends the wait at the game's summary.
void FinishTurn(Terminal& term, int moves, bool* died = nullptr) {
  const auto summary = [&] { return died != nullptr && Contains(term.GetScreenText(), "Game Summary for"); };
  for (int prompt = 0; prompt < 20; ++prompt) {
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return WaitsAtMore(term) || summary() || (ShownMoves(term) > moves && WaitsForACommand(term));
        },
        "a (more) prompt or the turn's end"));
    if (summary()) {
      *died = true;
      return;
    }
    if (!WaitsAtMore(term)) return;
    const std::string line = term.GetRowText(0);
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor([&] { return term.GetRowText(0) != line || !WaitsAtMore(term); },
                             "the prompt answered"));
  }
  FAIL() << "the turn did not end: " << term.DescribeScreen();
}

void ExpectNotAvailableNowhere(const Terminal& term) {
  EXPECT_EQ(term.GetScreenText().find("Not available in this version yet"), std::string::npos)
      << term.DescribeScreen();
}

TEST(Spells, AWizardCastsFromTheMenuAndTheQuickCastQuestion) {
  TempHome home;
  Terminal term(home);
  StartOnTheWilderness(term, {.race = "Human", .profession = "Wizard", .name = "Merlo"});
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"Stop!", "Not while in the wilderness."}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Not while in the wilderness."));
  ExpectNoTimePassed(term, 0);

  GoDownToLevelOne(term);
  const int power = ShownNumberAfter(term, "P: ");
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"SELECT A SPELL TO CAST", "[PP: ", "P:+0, R:", "E:", "R*"}));
  std::string spell;
  const char upper = LetterOfFirstSpell(term, &spell);
  ASSERT_NE(upper, 0) << term.DescribeScreen();
  const char lower = static_cast<char>(upper - 'A' + 'a');
  term.SendText("1");
  ASSERT_TRUE(term.WaitForText("Enter the letter of the spell (Z = Abort):"));
  term.SendText(std::string(1, lower));
  ASSERT_TRUE(term.WaitForText("{1} " + std::string(1, upper) + lower + " - " + spell));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("SELECT A SPELL TO CAST"));
  ExpectNoTimePassed(term, 0);

  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"Cast spell", "Which spell do you want to cast?", "[1] " + spell,
                                 "[*] Choose specific spell"}));
  // The digit casts the spell: Z at its direction question spends the
  // power but no turn.
  const int cost = QuestionCostOfDigit(term, '1');
  ASSERT_GT(cost, 0) << term.DescribeScreen();
  ASSERT_LE(cost, power) << term.DescribeScreen();
  term.SendText("1");
  ASSERT_TRUE(term.WaitForTexts({"Cast '" + spell + "'", "Which direction"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("Which direction"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownNumberAfter(term, "P: ") == power - cost; },
                           "the power less the question's cost"));
  ExpectNoTimePassed(term, 0);
  ExpectNotAvailableNowhere(term);

  // The learned spells are the spells tab of the character view.
  term.SendText("\x1bz");
  ASSERT_TRUE(term.WaitForTexts({" Spells ", "{1} " + std::string(1, upper) + lower + " - " + spell,
                                 "Cast spell", "[<>] Change menu"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("[<>] Change menu"));
  ExpectNoTimePassed(term, 0);
  Quit(term);
}

// Under the seed of the search: a new Wizard on the first level casts its
// first bolt north. The kit may draw a bolt that costs more power than the
// wizard has, and a bolt may come back off a wall and kill its caster: such
// a seed is passed over.
void FireTheBoltNorth(SeedTry& attempt) {
  Terminal& term = attempt.term;
  ASSERT_NO_FATAL_FAILURE(StartOnLevelOne(term, {.race = "Human", .profession = "Wizard", .name = "Merlo"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"SELECT A SPELL TO CAST", "pp"}));
  std::string spell;
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  const char upper = LetterOfFirstSpell(term, &spell);
  if (upper == 0) {
    attempt.suits = false;
    attempt.drawn = "a wizard whose first spells hold no bolt";
    return;
  }
  const int power = ShownNumberAfter(term, "P: ");
  const int cost = MenuCostOfSpell(term, upper);
  ASSERT_GT(cost, 0) << term.DescribeScreen();
  if (cost > power) {
    attempt.suits = false;
    attempt.drawn = "a bolt of " + std::to_string(cost) + " power points for a wizard with " +
                    std::to_string(power);
    return;
  }
  term.SendText(std::string(1, static_cast<char>(upper - 'A' + 'a')));
  ASSERT_TRUE(term.WaitForTexts({"Cast '" + spell + "'", "Which direction"}));
  term.SendText("8");
  ASSERT_TRUE(term.WaitFor([&] { return ShownNumberAfter(term, "P: ") == power - cost; },
                           "the power less the menu's cost"));
  ExpectNotAvailableNowhere(term);
  bool died = false;
  ASSERT_NO_FATAL_FAILURE(FinishTurn(term, 0, &died));
  if (died) {
    attempt.suits = false;
    attempt.drawn = "a bolt that came back and killed the wizard";
  }
}

TEST(Spells, AWizardFiresItsBoltNorth) {
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first level where the wizard's bolt north spares the wizard",
                               .reach = FireTheBoltNorth},
                              &game));
  Quit(game.term());
}

TEST(Spells, ATutorialFighterHasNoSpellsToCast) {
  TempHome home;
  Terminal term(home);
  StartOnLevelOne(term, {.mode = 't', .name = "Tutor"});
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTexts({"SELECT A SPELL TO CAST", "[No spells learned]"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("[No spells learned]"));
  ExpectNoTimePassed(term, 0);
  Quit(term);
}

// The question of a reading that something broke off.
constexpr const char* kGoOnReading = "Do you want to continue to read";

// The turns left that the question of a broken-off reading counts, or -1
// while it does not wait for its key (the cursor stands after its "[y/N]"
// only then).
int ReadingTurnsLeftAsked(const Terminal& term) {
  if (!term.IsCursorVisible()) return -1;
  const ScreenPosition cursor = term.GetCursor();
  std::string before_cursor = term.GetRowText(cursor.row).substr(0, cursor.column);
  while (!before_cursor.empty() && before_cursor.back() == ' ') before_cursor.pop_back();
  if (!before_cursor.ends_with("[y/N]")) return -1;
  const std::string words = BoxWords(term.GetScreenText());
  const size_t at = words.find(kGoOnReading);
  if (at == std::string::npos) return -1;
  const size_t count_end = words.find(" more turn", at);
  if (count_end == std::string::npos) return -1;
  const size_t count_start = words.rfind('(', count_end);
  if (count_start == std::string::npos || count_start < at) return -1;
  return std::atoi(words.substr(count_start + 1, count_end - count_start - 1).c_str());
}

// Under the seed of the search: a new Wizard on the first level looks into
// its spellbook of a first spell, closes it, and reads it until one of the
// readings' outcomes shows. Whatever breaks off the reading (a monster that
// comes up or bites), she goes on; each yes lets a turn of it pass, so the
// next question counts fewer turns left. Nothing is read in the dark, and a
// Wizard killed over her book reads no more: such a seed is passed over.
void ReadTheSpellbook(SeedTry& attempt) {
  Terminal& term = attempt.term;
  StartOnLevelOne(term, {.race = "Human", .profession = "Wizard", .name = "Merlo"});
  if (::testing::Test::HasFatalFailure()) return;
  term.SendText("r");
  // The list may still be drawing when its first book shows.
  char letter = 0;
  constexpr const char* kTooDark = "You do not have enough light to read anything.";
  ASSERT_TRUE(term.WaitFor(
      [&] {
        for (int row = 0; row < term.rows() && letter == 0; ++row) {
          const std::string text = term.GetRowText(row);
          for (const char* spell : kFirstSpells) {
            if (text.find(std::string(" - spellbook of ") + spell) != std::string::npos) letter = text[3];
          }
        }
        return letter != 0 || Contains(term.GetScreenText(), kTooDark) || Contains(term.GetScreenText(), "[Zz ] Exit");
      },
      "a spellbook of a first spell in the list"));
  if (letter == 0 && !Contains(term.GetScreenText(), kTooDark)) {
    // The whole list drawn, and no book of a bolt in it: the kit drew
    // another first spell.
    ASSERT_TRUE(term.WaitUntilAwaitingKey());
    for (int row = 0; row < term.rows() && letter == 0; ++row) {
      const std::string text = term.GetRowText(row);
      for (const char* spell : kFirstSpells) {
        if (text.find(std::string(" - spellbook of ") + spell) != std::string::npos) letter = text[3];
      }
    }
  }
  if (letter == 0) {
    attempt.suits = false;
    attempt.drawn = Contains(term.GetScreenText(), kTooDark) ? "a first level too dark to read on"
                                                             : "a kit without a book of a bolt";
    return;
  }
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitForTexts({"Read spellbook", "[l] learn more about the"}));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForText("You close the spellbook."));
  ExpectNoTimePassed(term, 0);

  term.SendText("r");
  ASSERT_TRUE(term.WaitForText("Select an item to read"));
  // The look into the book may have made it known: its line, and so its
  // letter, may have moved among the kit's books.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  letter = 0;
  for (int row = 0; row < term.rows() && letter == 0; ++row) {
    const std::string text = term.GetRowText(row);
    for (const char* spell : kFirstSpells) {
      if (text.find(std::string(" - spellbook of ") + spell) != std::string::npos) letter = text[3];
    }
  }
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitForText("Read spellbook"));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForText("You start to page through the"));
  // The reading's turns pass, and one of the readings' outcomes follows,
  // perhaps after what the room or the level has to say.
  // The message rows passed so far, joined: an outcome may break across
  // rows and across a "(more)".
  std::string passed;
  const auto shows_outcome = [&] {
    const std::string screen =
        term.GetScreenText() + "\n" + passed + " " + term.GetRowText(0) + " " + term.GetRowText(1);
    for (const char* outcome : kReadingOutcomes) {
      if (screen.find(outcome) != std::string::npos) return true;
    }
    return false;
  };
  const auto died = [&] {
    const std::string screen = term.GetScreenText();
    return Contains(screen, "You are dead") || Contains(screen, "Game Summary for");
  };
  // A question after the last yes was taken (the game writes nothing while
  // it waits for the key) counts fewer turns left: a turn of the reading
  // passed. Another disturbance at the same moment may ask as many again,
  // with what it was on the message rows that the yes cleared; a question
  // back with nothing said is the yes not taken.
  int last_left = INT_MAX;
  size_t written_at_yes = 0;
  const auto asks_anew = [&] {
    if (term.GetRawOutput().size() <= written_at_yes) return false;
    const int left = ReadingTurnsLeftAsked(term);
    if (left < 0 || left > last_left) return false;
    return left < last_left || !(term.GetRowText(0) + term.GetRowText(1)).empty();
  };
  for (;;) {
    ASSERT_TRUE(term.WaitFor(
        [&] { return shows_outcome() || WaitsAtMore(term) || asks_anew() || died(); },
        "an outcome of the reading, or its question after a turn of it or a new disturbance"));
    if (died()) {
      attempt.suits = false;
      attempt.drawn = "a monster that killed the wizard over her book";
      return;
    }
    if (asks_anew()) {
      last_left = ReadingTurnsLeftAsked(term);
      written_at_yes = term.GetRawOutput().size();
      term.SendText("y");
      continue;
    }
    if (shows_outcome()) break;
    // One key per "(more)": the next wait begins once this one is answered.
    const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
    std::string told = line;
    if (const size_t prompt = told.rfind("(more)"); prompt != std::string::npos) told.erase(prompt);
    while (!told.empty() && told.back() == ' ') told.pop_back();
    passed = told;
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor(
        [&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line || !WaitsAtMore(term); },
        "the (more) answered"));
  }
  ASSERT_TRUE(shows_outcome()) << term.DescribeScreen();
}

TEST(Spells, AWizardReadsItsSpellbook) {
  SeededGame game;
  ASSERT_TRUE(StartSeededGame(
      {.what = "a first dungeon level light enough to read on, and a wizard who lives through her reading",
       .reach = ReadTheSpellbook},
      &game));
  Terminal& term = game.term();
  // The reading is over once the game reads a command again.
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) > 0; }, "the reading's turns"));
  Quit(term);
}

}  // namespace
}  // namespace varn::test
