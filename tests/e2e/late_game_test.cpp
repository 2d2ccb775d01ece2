// The late game in the running game, link by link, through the late-game
// driver (tests/drivers/late_game.cpp): each case starts where its link
// does, with what the links before it leave, in a world the game's own
// builder laid out, and its driver's guide takes the walks within a level
// off the player (Ctrl-G); the talks, the fights, the stairs and the
// endings are the game's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kGuide = "\x07";
constexpr const char* kTopicTitle = "What do you want to talk about?";
// More levels than any way of the cases crosses.
constexpr int kMostLevelChanges = 60;

// The driver in `home`, where the game keeps speech on the message line.
TerminalOptions Driver(const TempHome& home, const std::vector<std::string>& arguments) {
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg",
                std::string(kConfigurationVersionLine) + "Hide_Speech_Bubbles = true\n");
  return TerminalOptions{.program = DriverProgram("late_game"), .arguments = arguments};
}

// The status line names the place: "DrCh" on the wilderness map.
std::string PlaceLine(const Terminal& term) { return term.GetRowText(term.rows() - 2); }

// The "Quest completed!" box stands whole.
bool ShowsQuestCompletedBox(const Terminal& term) {
  const std::string box = BoxWords(term.GetScreenText());
  return Contains(box, "Quest completed!") && Contains(box, "You have completed the quest to");
}

bool ShowsQuestBox(const Terminal& term) {
  return ShowsQuestCompletedBox(term) || ShowsNewQuestBox(term);
}

// A corruption gained asks whether to see what it does.
bool AsksAboutCorruption(const Terminal& term) {
  return Contains(term.GetScreenText(), "Do you want to view your effects of corruption");
}

bool ShowsTheSummary(const Terminal& term) {
  return Contains(term.GetScreenText(), kSummaryTitle);
}

// The game waits for '@' (the reopened gate); the prompt's end stands alone
// after a "(more)" broke it.
bool WaitsForAnAt(const Terminal& term) {
  const std::string rows = MessageRows(term);
  return Contains(rows, "[Press '@' to continue]") || rows.rfind("continue]", 0) == 0;
}

// Passes every "(more)", hint window and quest box until the game reads a
// command; the message rows at each "(more)" and at the end, and the
// boxes' words (in brackets), go to `transcript`.
::testing::AssertionResult PassToACommand(Terminal& term, std::string* transcript) {
  for (;;) {
    auto prompt = term.WaitFor(
        [&] {
          return ShowsQuestBox(term) || ShowsHintWindow(term) || WaitsAtMore(term) ||
                 WaitsForAnAt(term) || WaitsForACommand(term) ||
                 WaitsForACommandAfterANotice(term) || ShowsTheSummary(term) ||
                 AsksAboutCorruption(term);
        },
        "a prompt");
    if (!prompt) return prompt;
    if (AsksAboutCorruption(term)) {
      term.SendText("n");
      if (auto gone = term.WaitFor([&] { return !AsksAboutCorruption(term); }, "the question gone");
          !gone) {
        return gone;
      }
      continue;
    }
    // The game is over.
    if (ShowsTheSummary(term)) return ::testing::AssertionSuccess();
    if (WaitsForAnAt(term)) {
      const std::string rows = MessageRows(term);
      *transcript += " " + rows;
      term.SendText("@");
      auto next = term.WaitFor([&] { return MessageRows(term) != rows; }, "past the '@'");
      if (!next) return next;
      continue;
    }
    if (ShowsQuestBox(term)) {
      const std::string box = BoxWords(term.GetScreenText());
      *transcript += " [" + box + "]";
      term.SendText("z");
      // The next box (a second quest done at once) or what comes after.
      auto closed = term.WaitFor(
          [&] { return !ShowsQuestBox(term) || BoxWords(term.GetScreenText()) != box; },
          "the box closed");
      if (!closed) return closed;
      continue;
    }
    if (ShowsHintWindow(term)) {
      if (auto closed = CloseHintWindow(term); !closed) return closed;
      continue;
    }
    const std::string rows = MessageRows(term);
    *transcript += " " + rows;
    if (!WaitsAtMore(term)) return ::testing::AssertionSuccess();
    // The next page may read as this one did (a message of every turn): the
    // game has taken the key once it draws anything.
    const size_t drawn = term.GetRawOutput().size();
    term.SendText(" ");
    auto next = term.WaitFor([&] { return term.GetRawOutput().size() > drawn; }, "the next message");
    if (!next) return next;
  }
}

// From a game's end to its summary: every "(more)" passed, every question
// on the way ("Do you want to view your effects of corruption?") answered
// no; what was said goes to `transcript`.
::testing::AssertionResult ReachTheSummary(Terminal& term, std::string* transcript) {
  constexpr const char* kQuestion = "[y/N]";
  for (;;) {
    auto shown = PassMoresUntil(
        term,
        [&] {
          const std::string screen = term.GetScreenText();
          return Contains(screen, kSummaryTitle) || Contains(screen, kQuestion);
        },
        "the game summary", transcript);
    if (!shown) return shown;
    if (Contains(term.GetScreenText(), kSummaryTitle)) return ::testing::AssertionSuccess();
    *transcript += " " + BoxWords(term.GetScreenText());
    term.SendText("n");
    if (auto gone = term.WaitForTextGone(kQuestion); !gone) return gone;
  }
}

// Leaves the end menu to the driver's "Game over" (passing the notice of
// the final log a victory writes) and ends the driver.
::testing::AssertionResult LeaveTheEndMenu(Terminal& term, int end_state) {
  const std::string over = "Game over: end state " + std::to_string(end_state);
  term.SendText("e");
  auto left = term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, over) || Contains(screen, "Final log written to '");
      },
      "the end menu left");
  if (!left) return left;
  if (!Contains(term.GetScreenText(), over)) {
    term.SendText(" ");
    if (auto shown = term.WaitForText(over); !shown) return shown;
  }
  term.SendText("q");
  if (term.WaitForExit() != ExitedWith(0)) {
    return ::testing::AssertionFailure() << "the driver did not end well";
  }
  return ::testing::AssertionSuccess();
}

// Quits the game (passing what monsters still do before it ends) and ends
// the driver.
void QuitTheScene(Terminal& term) {
  std::string transcript;
  term.SendText("Q");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), "quit the game?"); }, "the question",
      &transcript));
  term.SendText("y");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), "Game over: end state 3"); },
      "the game's end", &transcript));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// Passes what the driver's start and the level's arrival have to say until
// the game reads a command.
::testing::AssertionResult ReachTheScene(Terminal& term, std::string* transcript) {
  // A level built for the scene may have said something already.
  if (auto shown = PassMoresUntil(
          term, [&] { return Contains(term.GetScreenText(), "Dorvik"); }, "the status lines",
          transcript);
      !shown) {
    return shown;
  }
  return PassToACommand(term, transcript);
}

// What the guide said last on the message rows, once said whole (its
// answer ends with a full stop); empty before.
std::string GuidesAnswer(const Terminal& term) {
  const std::string rows = MessageRows(term);
  const size_t at = rows.rfind("Guide: ");
  if (at == std::string::npos) return "";
  std::string answer = rows.substr(at + 7);
  answer.erase(answer.find_last_not_of(' ') + 1);
  return !answer.empty() && answer.back() == '.' ? answer : "";
}

// Asks the guide, and waits for its answer on the message rows and for the
// game to read a command; `where` is what it said. A "(more)" or an '@'
// prompt that stands before (the end of a turn the last wait took for the
// command's) keeps the answer back until it is passed.
::testing::AssertionResult AskTheGuide(Terminal& term, std::string* where,
                                       std::string* transcript = nullptr) {
  constexpr int kMostPages = 20;
  const size_t drawn = term.GetRawOutput().size();
  term.SendText(kGuide);
  const auto answered = [&] {
    return term.GetRawOutput().find("Guide:", drawn) != std::string::npos &&
           !GuidesAnswer(term).empty() && WaitsForACommand(term);
  };
  for (int page = 0; page < kMostPages; ++page) {
    auto said = term.WaitFor([&] { return answered() || WaitsAtMore(term) || WaitsForAnAt(term); },
                             "the guide's answer");
    if (!said) return said;
    if (!answered() && WaitsForAnAt(term)) {
      if (transcript != nullptr) *transcript += " " + MessageRows(term);
      const size_t shown = term.GetRawOutput().size();
      term.SendText("@");
      auto past = term.WaitFor([&] { return term.GetRawOutput().size() > shown; }, "past '@'");
      if (!past) return past;
      continue;
    }
    if (answered()) {
      *where = GuidesAnswer(term);
      if (Contains(*where, "lost")) {
        return ::testing::AssertionFailure() << "the guide is lost\n" << term.DescribeScreen();
      }
      return ::testing::AssertionSuccess();
    }
    if (transcript != nullptr) *transcript += " " + MessageRows(term);
    const size_t shown = term.GetRawOutput().size();
    term.SendText(" ");
    auto past = term.WaitFor([&] { return term.GetRawOutput().size() > shown; }, "past (more)");
    if (!past) return past;
  }
  return ::testing::AssertionFailure() << "no answer of the guide after " << kMostPages
                                       << " pages\n" << term.DescribeScreen();
}

// The number-pad key towards what the guide set the PC beside: the key at
// the end of its answer ("... (6)").
std::string StepKey(const std::string& where) {
  const size_t open = where.rfind('(');
  return open == std::string::npos ? "" : where.substr(open + 1, 1);
}

// The guide's staircase and the stair command that takes it, until the game
// reads a command on the next level.
::testing::AssertionResult TakeTheGuidesStairs(Terminal& term, std::string* transcript) {
  std::string where;
  if (auto guided = AskTheGuide(term, &where, transcript); !guided) return guided;
  if (!Contains(where, "a staircase ")) {
    return ::testing::AssertionFailure() << "the guide led " << where;
  }
  const std::string before = PlaceLine(term);
  term.SendText(Contains(where, "staircase down") ? ">" : "<");
  if (auto moved = PassMoresUntil(
          term, [&] { return PlaceLine(term) != before; }, "the next level", transcript);
      !moved) {
    return moved;
  }
  return PassToACommand(term, transcript);
}

// Up or down the guide's staircases until `arrived` holds; the places
// passed, and what was said on the way, go to `transcript`.
::testing::AssertionResult FollowTheGuideUntil(Terminal& term, const std::function<bool()>& arrived,
                                               const char* what, std::string* transcript) {
  std::string places;
  for (int level = 0; level < kMostLevelChanges; ++level) {
    if (arrived()) return ::testing::AssertionSuccess();
    if (auto taken = TakeTheGuidesStairs(term, transcript); !taken) return taken;
    places += PlaceLine(term) + "\n";
  }
  return ::testing::AssertionFailure() << "no " << what << " after " << kMostLevelChanges
                                       << " levels:\n" << places;
}

// Blow after blow at the foe the guide sets the PC beside, until `done`
// holds or the guide leads on to the next stop (the foe has fallen); what
// was said goes to `transcript`.
::testing::AssertionResult StrikeUntil(Terminal& term, const char* foe,
                                       const std::function<bool()>& done, const char* what,
                                       std::string* transcript) {
  constexpr int kMostBlows = 200;
  for (int blow = 0; blow < kMostBlows; ++blow) {
    // The guide sets the PC beside the foe again, wherever a spell or a
    // step has taken either.
    std::string where;
    if (auto guided = AskTheGuide(term, &where, transcript); !guided) return guided;
    if (!Contains(where, foe)) return ::testing::AssertionSuccess();
    const size_t drawn = term.GetRawOutput().size();
    term.SendText(StepKey(where));
    if (auto struck = term.WaitFor([&] { return term.GetRawOutput().size() > drawn; }, "the blow");
        !struck) {
      return struck;
    }
    if (auto next = PassToACommand(term, transcript); !next) return next;
    if (done() || ShowsTheSummary(term)) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no " << what << " after " << kMostBlows << " blows:\n"
                                       << *transcript;
}

// The ancient dwarf is asked about the portal and answers yes: he tells
// where the graveyard lies and gives the quest. Climbing to the wilderness
// by the stairs, the PC finds the graveyard's square, and its way leads
// into the graveyard and on down into the tomb.
TEST(LateGame, TheDwarfsQuestShowsTheGraveyardWhoseStairsLeadToTheTomb) {
  TempHome home;
  Terminal term(home, Driver(home, {"dwarf"}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();

  term.SendText("C");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), kTopicTitle); }, "the topic question",
      &transcript))
      << term.DescribeScreen();
  term.SendText("portal\r");
  ASSERT_TRUE(PassMoresUntil(
      term,
      [&] { return Contains(term.GetScreenText(), "Do you want to venture beyond that portal?"); },
      "his question", &transcript))
      << term.DescribeScreen();
  term.SendText("y");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return ShowsNewQuestBox(term); }, "the new quest box", &transcript))
      << term.DescribeScreen();
  ASSERT_TRUE(PassToACommand(term, &transcript)) << term.DescribeScreen();
  const std::string said = WithoutMore(transcript);
  EXPECT_TRUE(
      Contains(said, "The graveyard is located in the southeastern part of the Vuzirara Chain."))
      << said;
  EXPECT_TRUE(Contains(said, "New quest!")) << said;

  ASSERT_TRUE(FollowTheGuideUntil(
      term, [&] { return Contains(PlaceLine(term), "DrCh"); }, "wilderness", &transcript));
  // Beside the graveyard's square, the PC looks at it, and then stands on
  // it.
  std::string where;
  ASSERT_TRUE(AskTheGuide(term, &where));
  ASSERT_TRUE(Contains(where, "beside tile 31")) << where;
  term.SendText("l" + StepKey(where));
  ASSERT_TRUE(term.WaitForText("A dwarven graveyard."));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("A dwarven graveyard."));
  ASSERT_TRUE(AskTheGuide(term, &where));
  EXPECT_TRUE(Contains(where, "on tile 31")) << where;
  term.SendText(">");
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return !Contains(PlaceLine(term), "DrCh"); }, "the graveyard", &transcript));
  ASSERT_TRUE(PassToACommand(term, &transcript));
  const std::string graveyard = PlaceLine(term);
  EXPECT_TRUE(Contains(graveyard, "GY: 1")) << graveyard;
  ASSERT_TRUE(FollowTheGuideUntil(
      term, [&] { return PlaceLine(term) != graveyard; }, "tomb", &transcript));
  EXPECT_TRUE(Contains(PlaceLine(term), "GY: 2")) << term.DescribeScreen();
  QuitTheScene(term);
}

// In the tomb a strong PC slays Dovad Ruzavur, the undead berserker, and
// then Zavido, the master necromancer: the game frees Dovad's soul at the
// sorcerer's death and says so.
TEST(LateGame, TheTombsFoesFallAndDovadsSoulIsFree) {
  TempHome home;
  Terminal term(home, Driver(home, {"tomb"}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  ASSERT_TRUE(StrikeUntil(
      term, "undead chaos dwarven berserker", [] { return false; }, "end of Dovad Ruzavur",
      &transcript));
  EXPECT_FALSE(Contains(transcript, "You have completed the quest to")) << transcript;
  ASSERT_TRUE(StrikeUntil(
      term, "master necromancer",
      [&] { return Contains(transcript, "free the soul of Dovad Ruzavur"); }, "freed soul",
      &transcript));
  const std::string said = Squeezed(transcript);
  // The boxes of quests 11 and 12.
  EXPECT_TRUE(Contains(said, "slay the vile sorcerer who enslaved Dovad!")) << said;
  EXPECT_TRUE(Contains(said, "free the soul of Dovad Ruzavur!")) << said;
  QuitTheScene(term);
}

// Told that Dovad's spirit is free, the ancient dwarf pulls the lever he
// stands on, or sends the PC to pull it where he has stepped off it; then
// the stairs lead down through the sealed portal into the caves of Chaos.
struct LeverCase {
  const char* scene;
  bool dwarf_pulls;
};

class DwarvenLever : public testing::TestWithParam<LeverCase> {};

TEST_P(DwarvenLever, OpensThePortalToTheCavesOfChaos) {
  const LeverCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(home, {c.scene}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  term.SendText("C");
  ASSERT_TRUE(term.WaitForText("You talk to the ancient dwarf."));
  ASSERT_TRUE(PassMoresUntil(
      term,
      [&] {
        return Contains(WithoutMore(transcript + " " + MessageRows(term)),
                        "Now go and save our future!");
      },
      "his last words", &transcript))
      << term.DescribeScreen();
  ASSERT_TRUE(PassToACommand(term, &transcript)) << term.DescribeScreen();
  std::string said = WithoutMore(transcript);
  EXPECT_TRUE(Contains(said, "I sense it... ye hast freed Dovad's spirit.")) << said;
  EXPECT_EQ(Contains(said, "The ancient dwarf pulls a stone lever rising from the floor."),
            c.dwarf_pulls)
      << said;
  EXPECT_EQ(Contains(said, "Venture to my house and pull the lever."), !c.dwarf_pulls) << said;
  if (!c.dwarf_pulls) {
    std::string where;
    ASSERT_TRUE(AskTheGuide(term, &where, &transcript));
    ASSERT_TRUE(Contains(where, "on feature 36")) << where;
    term.SendText("h");
    ASSERT_TRUE(term.WaitForText("Do you want to activate the lever?"));
    term.SendText("y");
    ASSERT_TRUE(term.WaitForTextGone("Do you want to activate the lever?"));
    ASSERT_TRUE(PassMoresUntil(
        term,
        [&] {
          return Contains(WithoutMore(transcript + " " + MessageRows(term)),
                          "hear a grating sound far below your feet.");
        },
        "the grating sound", &transcript));
    ASSERT_TRUE(PassToACommand(term, &transcript)) << term.DescribeScreen();
    said = WithoutMore(transcript);
    EXPECT_TRUE(Contains(said, "You pull the lever.")) << said;
  }
  EXPECT_TRUE(Contains(said, "hear a grating sound far below your feet.")) << said;

  // Down to the portal and through it: the caves of Chaos complete quest 4
  // on arrival.
  transcript.clear();
  ASSERT_TRUE(FollowTheGuideUntil(
      term, [&] { return Contains(transcript, "venture deeper into the caverns of chaos"); },
      "caves of Chaos", &transcript));
  said = WithoutMore(transcript);
  EXPECT_FALSE(Contains(said, "ancient stone portal")) << said;
  QuitTheScene(term);
}

INSTANTIATE_TEST_SUITE_P(LateGame, DwarvenLever,
                         testing::Values(LeverCase{"freed", true}, LeverCase{"strayed", false}));

// Below the portal the stairs the game built lead on: from the caves of
// Chaos down to row 24, whose way down ends on row 28; back up through
// row 27, past its wall of flames, and row 26 to row 25, whose second
// staircase leads down to the eternal guardian; and on down to the gate
// guardians.
struct DescentCase {
  const char* scene;
  const char* goal;  // the status line's place once arrived
  // The climb out of row 27 passes the wall of flames with the fire orb.
  bool through_the_flames;
};

class DeepLevels : public testing::TestWithParam<DescentCase> {};

TEST_P(DeepLevels, TheStairsTheGameBuiltLeadDown) {
  const DescentCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(home, {c.scene}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  ASSERT_TRUE(FollowTheGuideUntil(
      term, [&] { return Contains(PlaceLine(term), c.goal); }, c.goal, &transcript));
  const std::string said = WithoutMore(transcript);
  EXPECT_EQ(Contains(said, "You pass the wall of flames. The flames flicker and then disappear."),
            c.through_the_flames)
      << said;
  QuitTheScene(term);
}

INSTANTIATE_TEST_SUITE_P(LateGame, DeepLevels,
                         testing::Values(DescentCase{"caves", "D: 29", true},
                                         DescentCase{"depths", "D: 48", false}));

// On the gate guardians' level the five chaos orbs go into their locks,
// earth, fire, water, air and mana; the last one turns the way up into a
// way down. Below the spiral tunnel lies the dungeon's bottom with the
// Chaos gate: stepped into, it takes the PC on the journey through Primal
// Chaos, where one who does not wear the insignia of Chaos perishes, and
// the game's end follows, to its end menu.
TEST(LateGame, TheOrbsOpenTheWayDownToTheChaosGateAndItsJourneyEndsTheGame) {
  TempHome home;
  Terminal term(home, Driver(home, {"guardians"}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  // Each orb and what its lock's end says.
  const std::pair<const char*, const char*> kOrbs[] = {
      {"Earth", "the column disappears."},
      {"Fire", "the bonfire is gone."},
      {"Water", "everything is normal once more."},
      {"Air", "the whirlwind disappears."},
      {"Mana", "You hear a grating sound in the distance."}};
  for (const auto& [element, end] : kOrbs) {
    SCOPED_TRACE(element);
    std::string where;
    ASSERT_TRUE(AskTheGuide(term, &where, &transcript));
    ASSERT_TRUE(Contains(where, "on the lock")) << where;
    term.SendText("U");
    ASSERT_TRUE(term.WaitForTexts({"Select an item to use", "Select item"}));
    const char letter = MenuLetterOf(term, std::string("Chaos Orb of Elemental ") + element);
    ASSERT_NE(letter, 0) << term.DescribeScreen();
    term.SendText(std::string(1, letter));
    ASSERT_TRUE(term.WaitForText("[y/N]")) << term.DescribeScreen();
    term.SendText("y");
    ASSERT_TRUE(term.WaitForTextGone("[y/N]"));
    ASSERT_TRUE(PassMoresUntil(
        term, [&] { return Contains(WithoutMore(transcript + " " + MessageRows(term)), end); },
        end, &transcript))
        << term.DescribeScreen();
    ASSERT_TRUE(PassToACommand(term, &transcript)) << term.DescribeScreen();
  }
  EXPECT_TRUE(Contains(WithoutMore(transcript), "You hear a grating sound in the distance."))
      << transcript;
  ASSERT_TRUE(FollowTheGuideUntil(
      term, [&] { return Contains(PlaceLine(term), "D: 50"); }, "dungeon's bottom", &transcript));

  std::string where;
  ASSERT_TRUE(AskTheGuide(term, &where));
  ASSERT_TRUE(Contains(where, "beside feature 16")) << where;
  transcript.clear();
  term.SendText(StepKey(where));
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), "Do you want to enter it?"); },
      "the gate's question", &transcript))
      << term.DescribeScreen();
  EXPECT_TRUE(Contains(WithoutMore(transcript),
                       "You face a gate leading into the Primal Plane of Chaos itself."))
      << transcript;
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTextGone("Do you want to enter it?"));
  ASSERT_TRUE(ReachTheSummary(term, &transcript)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(WithoutMore(transcript), "absorbed by the forces of Primal Chaos"))
      << transcript;
  term.SendText("z");
  ASSERT_TRUE(PassHighscoreScreens(term)) << term.DescribeScreen();
  EXPECT_TRUE(term.WaitForText("You are dead"));
  ASSERT_TRUE(LeaveTheEndMenu(term, 2));
}

// With the balors who guard them slain (by the driver), the levers beside
// the Chaos gate, pulled one after another, stop the incursion of Chaos. A
// Chaos Knight cuts his own life bond with the last lever, and his game
// ends there, to its end menu.
struct LeversCase {
  const char* profession;  // "" or "chaos-knight"
  const char* ending;      // what the end says, or "" when the game goes on
  int end_state;
};

class GateLevers : public testing::TestWithParam<LeversCase> {};

TEST_P(GateLevers, StopTheIncursion) {
  const LeversCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(home, {"levers", c.profession}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  constexpr const char* kWon = "It seems that you have succeeded in your quest!";
  const auto won = [&] { return Contains(WithoutMore(transcript + " " + MessageRows(term)), kWon); };
  for (int lever = 0; !won(); ++lever) {
    ASSERT_LT(lever, 10) << transcript;
    std::string where;
    ASSERT_TRUE(AskTheGuide(term, &where, &transcript));
    if (Contains(where, "arrived")) break;
    ASSERT_TRUE(Contains(where, "on feature 36")) << where;
    term.SendText("h");
    ASSERT_TRUE(term.WaitForText("Do you want to activate the lever?"));
    term.SendText("y");
    ASSERT_TRUE(term.WaitForTextGone("Do you want to activate the lever?"));
    ASSERT_TRUE(PassMoresUntil(
        term, [&] { return won() || WaitsForACommand(term); }, "the lever pulled", &transcript));
  }
  EXPECT_TRUE(won()) << transcript;
  if (*c.ending == '\0') {
    ASSERT_TRUE(PassToACommand(term, &transcript)) << term.DescribeScreen();
    QuitTheScene(term);
    return;
  }
  ASSERT_TRUE(ReachTheSummary(term, &transcript)) << term.DescribeScreen();
  EXPECT_TRUE(Contains(WithoutMore(transcript), c.ending)) << transcript;
  term.SendText("z");
  ASSERT_TRUE(PassHighscoreScreens(term)) << term.DescribeScreen();
  ASSERT_TRUE(LeaveTheEndMenu(term, c.end_state));
}

INSTANTIATE_TEST_SUITE_P(
    LateGame, GateLevers,
    testing::Values(LeversCase{"", "", 0},
                    LeversCase{"chaos-knight", "Thus you are truly immortalized!", 13}));

// With the incursion of Chaos stopped, the PC climbs out into the
// wilderness and leaves the Vuzirara Chain over its edge: the great
// victory, to its end menu.
TEST(LateGame, LeavingTheChainAfterTheIncursionIsAGreatVictory) {
  TempHome home;
  Terminal term(home, Driver(home, {"homeward"}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  ASSERT_TRUE(FollowTheGuideUntil(
      term, [&] { return Contains(PlaceLine(term), "DrCh"); }, "wilderness", &transcript));
  std::string where;
  ASSERT_TRUE(AskTheGuide(term, &where));
  ASSERT_TRUE(Contains(where, "beside tile 26")) << where;
  term.SendText(StepKey(where));
  ASSERT_TRUE(term.WaitForText("Do you want to leave the Vuzirara Chain?")) << term.DescribeScreen();
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Do you want to end the game and return to your people?"))
      << term.DescribeScreen();
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTextGone("Do you want to end the game and return to your people?"));
  ASSERT_TRUE(ReachTheSummary(term, &transcript)) << term.DescribeScreen();
  EXPECT_TRUE(term.WaitForText("saved the world"));
  term.SendText("z");
  ASSERT_TRUE(PassHighscoreScreens(term)) << term.DescribeScreen();
  EXPECT_TRUE(term.WaitForTexts({"You won", "before your great victory"}));
  ASSERT_TRUE(LeaveTheEndMenu(term, 1));
}

// A Chaos Knight crowned by Chaos and wearing its insignia passes the
// journey through Primal Chaos into Ruzaz Zizozo's palace, where Ruzaz
// waits: the square of the endings his death brings (their end states by
// the slayer's alignment and weapon are the monster deaths' own tests).
TEST(LateGame, TheInsigniaOfChaosLeadThroughTheGateToRuzaz) {
  TempHome home;
  Terminal term(home, Driver(home, {"palace", "chaos-knight"}));
  std::string transcript;
  ASSERT_TRUE(ReachTheScene(term, &transcript)) << term.DescribeScreen();
  std::string where;
  ASSERT_TRUE(AskTheGuide(term, &where));
  ASSERT_TRUE(Contains(where, "beside feature 16")) << where;
  term.SendText(StepKey(where));
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(term.GetScreenText(), "Do you want to enter it?"); },
      "the gate's question", &transcript))
      << term.DescribeScreen();
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTextGone("Do you want to enter it?"));
  ASSERT_TRUE(PassMoresUntil(
      term, [&] { return Contains(PlaceLine(term), "ChAoS"); }, "the palace", &transcript))
      << term.DescribeScreen();
  ASSERT_TRUE(PassToACommand(term, &transcript)) << term.DescribeScreen();
  const std::string journey = WithoutMore(transcript);
  EXPECT_TRUE(Contains(journey, "I bOw BeFoRe ThEe, My LoRd!")) << journey;
  EXPECT_TRUE(Contains(journey, "The environment changes to a huge landscape...")) << journey;
  EXPECT_TRUE(Contains(PlaceLine(term), "ChAoS")) << term.DescribeScreen();
  ASSERT_TRUE(AskTheGuide(term, &where));
  EXPECT_TRUE(Contains(where, "beside the ElDeR cHaOs GoD")) << where;
  QuitTheScene(term);
}

}  // namespace
}  // namespace varn::test
