/*
 * Checks how key bindings get from the varn.kbd file or the built-in defaults to the commands, key
 * texts and overview lines built from them. The fixture points DataFolder at a temporary home,
 * replaces the keyboard with a scripted queue and resets the shared keymap state. Tests about the
 * file call WriteKeymap and then InitKeymap, and tests about typing or texts usually start from
 * BindDefaultKeys. Inputs that end the program run through EXPECT_EXIT in a child process, so the
 * test run goes on after the exit.
 */
#include "core/keymap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/folders.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "state/command_ids.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

using test::QuietFailure;

// The expected messages hold parentheses and dots, which EXPECT_EXIT would read as pattern syntax.
std::string Literal(const std::string& text) { return test::LiteralPattern(text); }

// Keys typed by the test; an exhausted script is a test failure, not a hang.
std::deque<int> script;
// With an empty script, -1 alone would mean "no key yet" and ReadCommand would go on waiting.
// Queueing a command that differs from kNoCommand gives it something to return, so the recorded
// failure ends the test instead of a hang.
int ScriptedKey() {
  if (script.empty()) {
    ADD_FAILURE() << "ReadCommand asked for more keys than the test typed";
    QueueCommand(kNoCommand - 1);
    return -1;
  }
  int key = script.front();
  script.pop_front();
  return key;
}

// Stands outside the fixture because the hook that fills it is a lambda without captures; SetUp
// empties it.
std::vector<CommandId> counted_uses;

class Keymap : public testing::Test {
 protected:
  // The folder and its path slot come first, since InitKeymap looks for varn.kbd there. The
  // bindings, flags and hooks are global, so each is set to a known value whatever an earlier test
  // left behind.
  void SetUp() override {
    fs::create_directories(home_.data());
    SetPathSlot(DataFolder, home_.data());
    FreeKeymap();
    SetKeymapWord(0);
    SetKeyTextSeparators(false);
    SetArrowKeysAsMenuKeys(false);
    SetUpArrowAsMinus(false);
    // Drains messages left from before, so a test that counts them, as the outdated keymap test
    // expects exactly one, sees its own.
    TakeSystemMessages();
    script.clear();
    counted_uses.clear();
    // The three callbacks read a key, tell whether one is waiting, and throw away the waiting
    // keys.
    SetKeySource({ScriptedKey, [] { return !script.empty(); }, [] { script.clear(); }});
    KeymapHooks hooks;
    hooks.count_command_use = [](CommandId command) { counted_uses.push_back(command); };
    SetKeymapHooks(hooks);
  }
  // The empty key source and hooks keep later tests from reading this script or adding to
  // counted_uses.
  void TearDown() override {
    FreeKeymap();
    SetKeymapWord(0);
    SetKeySource({});
    SetKeymapHooks({});
  }

  std::string KeymapPath() const { return home_.data() + "/varn.kbd"; }
  void WriteKeymap(const std::string& body) {
    WriteFileText(KeymapPath(), kKeymapVersionLine + body);
  }
  // Returns the command the keys lead to and fails if ReadCommand stops before the last key. It
  // uses EXPECT because the ASSERT macros can't stand in a function that returns a value.
  CommandId Type(std::initializer_list<int> keys) {
    script.assign(keys);
    CommandId command = ReadCommand(true, false);
    EXPECT_TRUE(script.empty()) << "keys left unread";
    return command;
  }

  TempHome home_;
};

// A set makes the comparison independent of list order. It also hides duplicates, so the
// first-start test compares the number of bindings separately.
std::set<std::pair<CommandId, std::string>> BindingSet() {
  std::set<std::pair<CommandId, std::string>> set;
  for (const KeyBinding& binding : KeyBindings()) set.emplace(binding.command, binding.keys);
  return set;
}

TEST_F(Keymap, FirstStartWritesTheStandardKeymapAndReadsItBack) {
  // No file exists yet, so this call has to write the standard keymap and then bind from what it
  // wrote.
  InitKeymap();
  std::string written = ReadFileText(KeymapPath());
  EXPECT_EQ(written, DefaultKeymapText());
  EXPECT_EQ(written.rfind(kKeymapVersionLine, 0), 0u);
  EXPECT_NE(written.find("#  Current version of VARN: (version " VARN_VERSION ")\n#\n\n#\n#  Activate trap\n"
                         "#\n\nACT:\\Ct\n\n"),
            std::string::npos);
  EXPECT_NE(written.find("\nWM?:w? - 0\n"), std::string::npos);
  std::set<std::pair<CommandId, std::string>> from_file = BindingSet();

  // Dropping the bindings first makes sure the second set comes from the command table alone, not
  // from the file read above.
  FreeKeymap();
  BindDefaultKeys();
  EXPECT_EQ(BindingSet(), from_file);
  // One binding for each default key sequence of the command table.
  size_t default_sequences = 0;
  for (const KeymapCommand& row : KeymapCommandTable) {
    // Default keys are separated by blanks: "w? - 0" counts as the three sequences "w?", "-" and
    // "0".
    std::istringstream keys(row.default_keys);
    for (std::string sequence; keys >> sequence;) ++default_sequences;
  }
  EXPECT_EQ(KeyBindings().size(), default_sequences);

  // A second start finds a file of the current version and must leave it untouched, without a
  // message.
  InitKeymap();
  EXPECT_EQ(ReadFileText(KeymapPath()), written);
  EXPECT_TRUE(TakeSystemMessages().empty());
}

// The file binds neither w1 nor command 57, so finding that binding shows that the defaults were
// used. The file itself must stay as it was.
TEST_F(Keymap, StandardKeymapWordReadsNoFile) {
  WriteKeymap("HLP:?\nQIT:Q\n");
  SetKeymapWord(1);
  InitKeymap();
  EXPECT_EQ(BindingForKeys("w1"), 57);
  EXPECT_EQ(ReadFileText(KeymapPath()), kKeymapVersionLine + std::string("HLP:?\nQIT:Q\n"));
}

// The old text moves to varn.kbd.0 before the standard keymap takes its place, so the player's own
// bindings aren't lost, and one message reports it.
TEST_F(Keymap, OutdatedKeymapIsKeptAndReplaced) {
  WriteFileText(KeymapPath(), "# DO NOT CHANGE: [Keymap file version 30]\nHLP:h\n");
  InitKeymap();
  EXPECT_EQ(ReadFileText(KeymapPath() + ".0"),
            "# DO NOT CHANGE: [Keymap file version 30]\nHLP:h\n");
  EXPECT_EQ(ReadFileText(KeymapPath()), DefaultKeymapText());
  ASSERT_EQ(TakeSystemMessages().size(), 1u);
}

TEST_F(Keymap, UserFileIsReadLeniently) {
  // Codes ignore case, a CR line end and trailing blanks are no part of the
  // keys, and a last line without a newline still counts.
  WriteKeymap("  # comment\n\nmon:8 k \r\nQIT:Q\r\nHLP:?");
  InitKeymap();
  EXPECT_EQ(BindingForKeys("8"), 46);
  EXPECT_EQ(BindingForKeys("k"), 46);
  EXPECT_EQ(BindingForKeys("?"), kOnlineHelpCommand);
  // Two keys for MON and one each for QIT and HLP make four; the comment and the blank line add
  // none.
  EXPECT_EQ(KeyBindings().size(), 4u);
}

struct BrokenKeymap {
  std::string body;
  std::string message;
};

// Bodies that test a bad code or a duplicate also bind help and save, so that the missing-binding
// messages can't come first. The body with the short MON line has no quit or save key, yet its
// line is what gets reported. The last body is built with an explicit length of 7, because a plain
// literal would end at the embedded zero.
std::vector<BrokenKeymap> BrokenKeymapCases() {
  return {
      {"HLP:?\nMON:8\n", "You need to define at least the 'quit' or the 'save game' key binding."},
      {"QIT:Q\nMON:8\n", "You need to define the 'online help' binding."},
      {"HLP:?\nSAV:S\nMON:8\nMSW:8\n", "Duplicate keycode (8) for MSW in line number 5."},
      {"HLP:?\nSAV:S\nXYZ:8\n", "Invalid keycode shortcut ('XYZ') in line number 4."},
      {"HLP:?\nMON:\n", "Keycode (MON:) too short in line number 3."},
      {"HLP:? " + std::string(250, 'x') + "\n",
       "Line number 2 of the keymap file 'varn.kbd' is longer than 197 characters."},
      {std::string("HLP:\0?\n", 7),
       "Line number 2 of the keymap file 'varn.kbd' contains an invalid character (code 0)."},
  };
}

class BrokenKeymaps : public Keymap, public testing::WithParamInterface<BrokenKeymap> {};

TEST_P(BrokenKeymaps, StopWithTheirMessage) {
  WriteKeymap(GetParam().body);
  // The file is written before the child process starts, so the child finds it. QuietFailure runs
  // in the child, ahead of the call that exits.
  EXPECT_EXIT((QuietFailure(), InitKeymap()), testing::ExitedWithCode(1),
              Literal(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Keymap, BrokenKeymaps, testing::ValuesIn(BrokenKeymapCases()));

TEST_F(Keymap, AKeymapThatIsNoPlainFileStops) {
  fs::create_directories(KeymapPath());
  // The pattern isn't made literal here, since the message names the temporary folder and that
  // part has to match anything.
  EXPECT_EXIT((QuietFailure(), InitKeymap()), testing::ExitedWithCode(1),
              "The keymap file 'varn.kbd' in '.*' is not a plain file");
}

TEST_F(Keymap, ACodeFollowedByBlanksAloneIsIncomplete) {
  // Trailing blanks (and a CR line end) are skipped, so the line is long
  // enough but binds nothing.
  for (const char* line : {"MON:   \n", "MON:\t \r\n"}) {
    WriteKeymap(std::string("HLP:?\nSAV:S\n") + line);
    EXPECT_EXIT((QuietFailure(), InitKeymap()), testing::ExitedWithCode(1),
                Literal("Incomplete keymap definition: 'MON: in line number 4'."));
  }
  // A line of the game's own names no line.
  EXPECT_EXIT((QuietFailure(), ParseKeymapLine("MON:   ", -1)), testing::ExitedWithCode(1),
              Literal("Incomplete keymap definition: 'MON:'."));
}

TEST_F(Keymap, ReadCommandFollowsKeySequences) {
  BindDefaultKeys();
  struct Case {
    std::vector<int> keys;
    CommandId command;
    std::string typed;
  };
  // Each row gives the keys, the command and the sequence noted on the way. '~' opens the pause
  // menu and leaves no sequence when typed first, but after 'w' it is an ordinary key that matches
  // nothing. Code 20 is the twentieth letter with Ctrl, hence "\\Ct", and 27 followed by 'q' reads
  // as Alt+q. Both Enter codes end up as "\\n".
  const Case cases[] = {
      {{'w', '1'}, 57, "w1"},              // a multi-key binding
      {{'w', 'x'}, kNoMatchCommand, "wx"}, // a prefix that leads nowhere
      {{'Y'}, kNoMatchCommand, "Y"},       // an unbound key
      {{'~'}, kPauseMenuCommand, ""},
      {{'w', '~'}, kNoMatchCommand, "w~"},
      {{'1'}, 40, "1"},
      {{kKeyDown}, 41, "\\D"},
      {{'w', kKeyDown}, 58, "w\\D"},
      {{':', 'T'}, 103, ":T"},
      {{'w', '?'}, 107, "w?"},
      {{27, 'q'}, 87, "\\Mq"},
      {{20}, 69, "\\Ct"},
      {{13}, 116, "\\n"},
      {{kKeyEnter}, 116, "\\n"},
      {{'\\'}, 5, "\\\\"},
      {{FunctionKey(3)}, 96, "\\3"},
      {{-1, '5'}, 54, "5"},  // no key yet: go on waiting
  };
  for (const Case& c : cases) {
    script.assign(c.keys.begin(), c.keys.end());
    EXPECT_EQ(ReadCommand(true, false), c.command) << c.typed;
    EXPECT_EQ(TypedSequence(), c.typed);
    EXPECT_TRUE(script.empty()) << c.typed;
  }
  // The loop above has already counted uses, so the list is emptied to leave just the one for 'x'.
  counted_uses.clear();
  EXPECT_EQ(Type({'x'}), 29);
  EXPECT_EQ(counted_uses, std::vector<CommandId>{29});
  EXPECT_TRUE(CommandQueued());
}

// Later lines of the file go to the head of the list. With WAT last, "w" matches at once and w1
// can't be reached. With WM1 last, 'w' is first seen as the start of "w1", so the reader waits for
// the '1' and returns 57.
TEST_F(Keymap, FirstBindingFromTheHeadOfTheListDecides) {
  WriteKeymap("HLP:?\nQIT:Q\nWM1:w1\nWAT:w\n");
  InitKeymap();
  EXPECT_EQ(Type({'w'}), 54);  // "w" was bound last, so it is found first
  FreeKeymap();
  WriteKeymap("HLP:?\nQIT:Q\nWAT:w\nWM1:w1\n");
  InitKeymap();
  EXPECT_EQ(Type({'w', '1'}), 57);
}

TEST_F(Keymap, CommandQueuedWhileWaitingIsReturned) {
  BindDefaultKeys();
  // No key ever arrives here: the source queues a command while it is asked for one, and
  // ReadCommand has to notice that instead of waiting on.
  SetKeySource({[] {
                  QueueCommand(kInventoryCommand);
                  return -1;
                },
                nullptr, nullptr});
  EXPECT_EQ(ReadCommand(true, false), kInventoryCommand);
  ASSERT_NE(PendingCommand(), nullptr);
  ClearPendingCommand();
  EXPECT_EQ(PendingCommand(), nullptr);

  KeymapHooks hooks;
  // With confusion on, the queued walk to 10, 5 is replaced by a step in the direction the hook
  // returns. Direction 2 gives command 44, and the target is dropped, which leaves x at -1.
  hooks.pc_is_confused = [] { return true; };
  hooks.direction_towards = [](int, int) { return 2; };
  SetKeymapHooks(hooks);
  QueueCommandAt(kGoToPositionCommand, 10, 5);
  EXPECT_EQ(PendingCommand()->command, 44);  // a step east instead of the walk
  EXPECT_EQ(PendingCommand()->x, -1);
}

TEST_F(Keymap, MenuFlagsChangeTheCursorKeys) {
  // With both flags on, Down and Page Down read as "+", Up as "-" and Left as "<". The upper right
  // keypad key and the blank keep their own notation.
  script = {kKeyDown, kKeyUp, kKeyLeft, kKeyPageDown, kKeyKeypadUpperRight, ' '};
  SetArrowKeysAsMenuKeys(true);
  SetUpArrowAsMinus(true);
  for (const char* expected : {"+", "-", "<", "+", "\\P", "\\S"}) {
    EXPECT_EQ(ReadKeyNotationString(), expected);
  }
  SetArrowKeysAsMenuKeys(false);
  script = {kKeyRight, 'a', ' '};
  EXPECT_EQ(ReadSingleKey(), 'a');  // the cursor key is read past
  EXPECT_EQ(ReadSingleKey(), ' ');
}

// With separators on, "ws" becomes w'-'s, but a cursor key joins what stands before it without
// one, and so does a letter right after a Ctrl key. "\\Cm" reads as Enter because Ctrl+m and Enter
// share code 13.
TEST_F(Keymap, KeyTextsAreReadable) {
  const std::pair<const char*, const char*> plain[] = {
      {"\\Cs", "Ctrl+s"},     {"\\Mq", "Alt+q"},  {"\\1", "F1"},
      {"\\n", "Enter"},       {"\\Cm", "Enter"},  {"w\\D", "wCursor-Down"},
      {"\\S", " "},           {"\\\\", "\\"},     {"ws", "ws"},
  };
  for (const auto& [keys, text] : plain) EXPECT_EQ(KeyNotationToText(keys), text) << keys;
  SetKeyTextSeparators(true);
  const std::pair<const char*, const char*> separated[] = {
      {"ws", "w'-'s"}, {"w\\D", "wCursor-Down"}, {"\\Cxa", "Ctrl+xa"}, {"\\Cx\\Da", "Ctrl+xCursor-Down'-'a"},
  };
  for (const auto& [keys, text] : separated) EXPECT_EQ(KeyNotationToText(keys), text) << keys;
}

TEST_F(Keymap, ShortestBindingPrefersCheapKeys) {
  BindDefaultKeys();
  EXPECT_EQ(ShortestBindingOfCommand(kCharacterInformationCommand), "\\Mq");
  EXPECT_EQ(CommandKeyText(kCharacterInformationCommand), "Alt+q");
  EXPECT_EQ(ShortestBindingOfCommand(kWaitCommand), "5");
  // Typing '5' also gives command 54, so this command has more than one single key and the
  // function has to pick among them.
  EXPECT_EQ(SingleKeyOfCommand(54), ".");
  EXPECT_EQ(DirectionKeyText(0), "Cursor-Up");  // "\\U" costs less than "8"
  EXPECT_EQ(KeymapCommandDefaultKeys(107), std::string("w? - 0"));
  EXPECT_EQ(KeymapCommandDescription(13), std::string("Wipe face"));
  FreeKeymap();
  EXPECT_EQ(CommandKeyText(kWipeFaceCommand), "(no key)");
  // Command numbers start at 0, so the count itself is the first number past the table.
  EXPECT_EXIT((QuietFailure(), KeymapCommandDescription(kKeymapCommandCount)),
              testing::ExitedWithCode(1), Literal(Format("Unknown command: %d.", kKeymapCommandCount)));
}

TEST_F(Keymap, ReferenceFileListsEveryBinding) {
  BindDefaultKeys();
  WriteKeymapReference(home_.start() + "/keyref.kbd");
  std::string text = ReadFileText(home_.start() + "/keyref.kbd");
  std::string head = "Keymap reference for VARN (version " VARN_VERSION "):\n" + std::string(40, '-') + "\n\n";
  ASSERT_EQ(text.rfind(head, 0), 0u);
  std::istringstream lines(text.substr(head.size()));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), KeyBindings().size());
  // Key texts are padded to the widest one ("Cursor-Right" after a 'w').
  EXPECT_EQ(rows[0], " Ctrl+t" + std::string(7, ' ') + "   Activate trap");
  // The widest key text, "wCursor-Right", has 13 characters. "Ctrl+t" is filled up with 7 blanks
  // and "z" with 12 to reach it, and three more blanks come before the description.
  EXPECT_EQ(rows.back(), " z" + std::string(12, ' ') + "   Zap wand, staff or other item");
}

TEST_F(Keymap, OverviewGroupsShowTheirBindings) {
  BindDefaultKeys();
  std::vector<std::string> menu = KeymapOverviewMenuLines();
  EXPECT_EQ(menu.front(), "[A] Essential command overview");
  EXPECT_EQ(menu[13], "[N] Configuration / Switch");
  // Letters count from 0 and ignore case, so 'b' is group 1. [N] at index 13 ends the groups,
  // which is why 'O' is ignored below.
  EXPECT_EQ(HandleKeymapOverviewKey('b').group, 1);
  EXPECT_EQ(HandleKeymapOverviewKey('Y').action, KeymapOverviewAction::ShowCompleteList);
  EXPECT_EQ(HandleKeymapOverviewKey(' ').action, KeymapOverviewAction::Leave);
  EXPECT_EQ(HandleKeymapOverviewKey('O').action, KeymapOverviewAction::Ignore);

  std::vector<std::string> game = KeymapOverviewGroupLines(1);
  // Stops the test before it indexes lines that may not exist: the title, the rule and a blank
  // line come before the first binding at index 3.
  ASSERT_GE(game.size(), 4u);
  EXPECT_EQ(game[0], "  Game  ");
  EXPECT_EQ(game[1], "  " + std::string(29, '-'));
  EXPECT_EQ(game[2], "");
  EXPECT_EQ(game[3], "  S        Save game");
  std::vector<std::string> religion = KeymapOverviewGroupLines(9);
  // The description starts at offset 13 here but at 11 in group 1, so the key column has no fixed
  // width across groups.
  EXPECT_EQ(religion.back(), "  :g         Display name of your deity");
}

}  // namespace
}  // namespace varn
