// The text windows without a terminal: the window table, line handling and
// its limits, paging keys, the question dialog's answers, the info box and
// speech rules, and the placement rules that keep every box on the screen
// and off the squares it must not cover.
#include "core/windows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/option_screens.h"
#include "core/terminal.h"
#include "core/text.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

using test::QuietFailure;

// Keys typed by the test; asking for more than were typed fails the test
// and closes whatever waits.
std::deque<int> script;
// A failed expectation in GoogleTest does not leave the function, so a key still has to be
// returned. 'Z' is among the keys HandleWindowKey closes a window on.
int ScriptedKey() {
  if (script.empty()) {
    ADD_FAILURE() << "a window asked for more keys than the test typed";
    return 'Z';
  }
  int key = script.front();
  script.pop_front();
  return key;
}

// The PC's square and the square last looked at. The hooks from GameHooks read these on each call,
// so a test moves the PC by assigning here, even after the hooks are installed. The fixture does
// not set them back.
int pc_x = 10;
int pc_y = 5;
int looked_x = 11;
int looked_y = 5;

// Speech as the game's speech functions hand it to the windows.
void Say(const SpeechSpeaker& speaker, const char* format, ...) {
  // va_start needs the last named parameter, which must not be a reference, so format has to stay
  // behind speaker in the list. The texts are formats: a literal percent sign must be doubled.
  va_list arguments;
  va_start(arguments, format);
  ShowSpeechV(SpeechKind::kSpeaker, speaker, format, arguments);
  va_end(arguments);
}

SpeechSpeaker Named(const char* name) {
  SpeechSpeaker speaker;
  speaker.name = name;
  return speaker;
}

// The name field carries the verb here and monster_name the monster, so "the goblin" and "growls"
// come out as "the goblin growls". The monster stands one column beside the PC, at pc_x + 1 in the
// same row.
SpeechSpeaker MonsterSpeaker(const std::string& name, const char* verb) {
  SpeechSpeaker speaker;
  speaker.is_monster = true;
  speaker.monster_name = name;
  speaker.name = verb;
  speaker.has_square = true;
  speaker.x = pc_x + 1;
  speaker.y = pc_y;
  return speaker;
}

// Makes the windows believe a game is running. Tests that skip this keep the empty hooks from
// SetUp and so run as if outside a game.
WindowHooks GameHooks() {
  WindowHooks hooks;
  hooks.game_running = [] { return true; };
  hooks.pc_position = [](int* x, int* y) {
    *x = pc_x;
    *y = pc_y;
    return true;
  };
  hooks.last_looked_position = [](int* x, int* y) {
    *x = looked_x;
    *y = looked_y;
    return true;
  };
  return hooks;
}

// Gives each test an 80x25 map, new windows, no hooks, an empty key script and captured messages.
// TearDown also runs after a fatal assertion, so a test may change options or the map size and
// return early without spoiling the next one.
class Windows : public testing::Test {
 protected:
  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    script.clear();
    // The first function takes a key, the second tells whether typed keys are left, and the third
    // has nothing to do here.
    SetKeySource({ScriptedKey, [] { return !script.empty(); }, [] {}});
    SetWindowHooks({});
    CreateWindows();
    SetMessageCapture(true);
    ClearCapturedMessages();
  }
  void TearDown() override {
    // The counterpart of the failure in ScriptedKey: together they pin the exact number of keys a
    // test's windows read. A box that was wrongly not shown leaves its key behind and is caught
    // here.
    EXPECT_TRUE(script.empty()) << "keys left unread";
    SetMessageCapture(false);
    ClearCapturedMessages();
    FreeWindows();
    SetWindowHooks({});
    SetKeySource({});
    // These settings live outside the windows, so FreeWindows does not undo them.
    SetConfigValue("Hide_Info_Boxes", "false", true);
    SetConfigValue("Hide_Speech_Bubbles", "false", true);
    ResetSpeechBubbleSkip();
    SetKeepTilde(false);
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  // Replaces the script instead of adding to it, so call it right before the window that is to
  // read the keys.
  void Type(std::initializer_list<int> keys) { script.assign(keys); }

 private:
  int saved_width_ = 80;
  int saved_height_ = 25;
};

TEST_F(Windows, StartUpMakesTheThirteenWindowsInTableOrder) {
  struct Expected {
    Window* window;
    const char* title;
    int capacity;
    bool has_close;
  };
  // The pointers are read inside the test because SetUp has just made the windows; a static table
  // would keep pointers that FreeWindows has since made stale.
  const Expected table[] = {
      {TutorialWindow, "Tutorial", 2000, true},
      {SystemMessageWindow, "System Message", 400, true},
      {WelcomeWindow, "Welcome to Velmaris!", 400, true},
      {ChallengeSetupWindow, "The Challenge Game Setup", 400, true},
      {NetworkStartWindow, "Starting a network game", 400, true},
      {AchievementWindow, "Achievement Unlocked!", 14, true},
      {LookWindow, "You see...", 15, false},
      {DirectionWindow, "Select a direction", 3, false},
      {InfoBoxWindow, "", 18, true},
      {HelpWindow, "", 38638, true},
      {QuestionWindow, "", 24, false},
      {InputWindow, "", 20, false},
      {SpeechWindow, "", 500, true},
  };
  // Rows are matched by index, so a window added to WindowTable needs a row at the same place
  // above, or the loop runs past the end of the expected table.
  for (int i = 0; i < kWindowCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(WindowTable[i].get(), table[i].window);
    EXPECT_EQ(table[i].window->title, table[i].title);
    EXPECT_EQ(table[i].window->capacity, table[i].capacity);
    EXPECT_EQ(table[i].window->close != nullptr, table[i].has_close);
  }
  // Both the named pointers and the table's slots must be null afterwards. TearDown calls
  // FreeWindows again, so it has to bear being called twice.
  FreeWindows();
  EXPECT_EQ(LookWindow, nullptr);
  EXPECT_EQ(WindowTable[0], nullptr);
}

TEST_F(Windows, FullWindowStopsWithItsCapacity) {
  // Exactly 400 lines still fit; the 401st is the one that stops the program. The death test runs
  // it in a child process, so this window keeps its 400 lines.
  for (int i = 0; i < 400; ++i) AddWindowLine(SystemMessageWindow, "line");
  EXPECT_DEATH(
      {
        QuietFailure();
        AddWindowLine(SystemMessageWindow, "one too many");
      },
      "Window buffer capacity \\(400\\) exceeded with line 'one too many'!");
}

TEST_F(Windows, TildesAreDroppedUnlessKept) {
  AddWindowLine(InfoBoxWindow, "a~b~");
  SetKeepTilde(true);
  AddWindowLine(InfoBoxWindow, "c~d");
  // The rule acts when a line is added: "a~b~" was stored as "ab" and stays so after the switch.
  EXPECT_EQ(InfoBoxWindow->lines, (std::vector<std::string>{"ab", "c~d"}));
}

// The option editor shows a value as it stands, '~' and all; every window
// after it follows the '~' rule again.
TEST_F(Windows, TheOptionEditorGivesTheTildeRuleBack) {
  const int option = FindOption("Auto_Pickup");
  ASSERT_GE(option, 0);
  // One 'Z' has to be enough to leave the editor, since a second read would find the script empty.
  Type({'Z'});
  EditOption(option);
  AddWindowLine(InfoBoxWindow, "a~b");
  SetWindowTitle(InfoBoxWindow, "c~d");
  EXPECT_EQ(InfoBoxWindow->lines, (std::vector<std::string>{"ab"}));
  // The first check ties the title to the rule, the second proves that the rule changed something.
  // With '~' still kept, the first alone would pass.
  EXPECT_EQ(InfoBoxWindow->title, ApplyTildeRule("c~d"));
  EXPECT_NE(InfoBoxWindow->title, "c~d");
}

TEST_F(Windows, TextIsWrappedAtTheTextWidth) {
  // The first word has 60 letters and the width is 52, so breaking at the blank is not enough: the
  // word itself has to be split.
  AddWindowText(SystemMessageWindow, std::string(60, 'x') + " " + std::string(10, 'y'));
  ASSERT_GE(SystemMessageWindow->lines.size(), 2u);
  for (const std::string& line : SystemMessageWindow->lines) EXPECT_LE(line.size(), 52u);
}

TEST_F(Windows, TabsBecomeBlanksSoLinesKeepTheirWidth) {
  // A tab left in a line would jump past the window's right edge on screen.
  AddWindowText(InfoBoxWindow, "Select:\n\t[A] true");
  AddWindowLine(InfoBoxWindow, "\t[B] false");
  for (const std::string& line : InfoBoxWindow->lines) {
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
  // A leading tab becomes eight blanks, and this holds for a single added line as well as for
  // wrapped text.
  EXPECT_EQ(InfoBoxWindow->lines.back(), "        [B] false");
}

TEST_F(Windows, PagingKeysMoveByPagesAndLines) {
  Window& window = *SystemMessageWindow;
  for (int i = 0; i < 30; ++i) AddWindowLine(&window, "line " + std::to_string(i));
  window.size(window);
  ASSERT_EQ(window.visible_lines, 12);
  // A page turns by one line less than the window shows, so the last line of a page is repeated on
  // top of the next. With 12 visible lines, 30 lines give pages starting at 0, 11 and 22. 13 lines
  // need a second page, 12 do not.
  EXPECT_EQ(WindowPageCount(30, 12), 3);
  EXPECT_EQ(WindowPageCount(12, 12), 1);
  EXPECT_EQ(WindowPageCount(13, 12), 2);

  struct Case {
    int first;
    const char* key;
    int next_first;
    bool closes;
  };
  // Keys are given by their key texts, so "\\S" is SPACE and "\\n" is Enter. On the last page, at
  // 22, "+" and "\\D" stay put while SPACE closes the window. "\\U" and "\\D" move by one line and
  // stop at the ends.
  const Case cases[] = {
      {0, "+", 11, false},   {0, "2", 11, false},   {0, "\\S", 11, false},
      {11, "+", 22, false},  {22, "+", 22, false},  {22, "\\S", 22, true},
      {22, "-", 11, false},  {11, "8", 0, false},   {0, "-", 0, false},
      {0, "\\D", 1, false},  {22, "\\D", 22, false}, {5, "\\U", 4, false},
      {0, "\\U", 0, false},  {11, "Z", 11, true},   {11, "z", 11, true},
      {11, "\\n", 11, true}, {11, "x", 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.first));
    WindowPaging step = HandleWindowKey(window, c.first, c.key, false);
    EXPECT_EQ(step.first, c.next_first);
    EXPECT_EQ(step.closes, c.closes);
    // Enter asks for skipped speech only at a speech bubble; here it merely closes the window.
    EXPECT_FALSE(step.skip_speech);
  }
}

TEST_F(Windows, SpeechBubbleClosesOnAnyKeyAndEnterSkipsTheNextOnes) {
  Window& window = *SpeechWindow;
  for (int i = 0; i < 3; ++i) AddWindowLine(&window, "word");
  // Set by hand instead of through size, so that three lines surely fit on one page.
  window.visible_lines = 5;
  EXPECT_TRUE(HandleWindowKey(window, 0, "x", false).closes);
  EXPECT_FALSE(HandleWindowKey(window, 0, "x", false).skip_speech);
  EXPECT_TRUE(HandleWindowKey(window, 0, "\\n", false).skip_speech);
  // SPACE on a one-page bubble closes it in any mode.
  EXPECT_TRUE(HandleWindowKey(window, 0, "\\S", false).closes);
}

TEST_F(Windows, TrailingEmptyLinesGoExceptInDialogs) {
  AddWindowLine(SystemMessageWindow, "notice");
  AddWindowLine(SystemMessageWindow, "");
  AddWindowLine(SystemMessageWindow, "");
  Type({'z'});
  ShowWindow(SystemMessageWindow);
  // ShowWindow removes the empty lines from the window itself, so the change is still visible
  // after it has closed.
  EXPECT_EQ(SystemMessageWindow->lines, std::vector<std::string>{"notice"});

  Type({'z'});
  ShowInfoBox("Note", "Read this.");
  // The info box puts an empty line above and below its text, which is why other tests find the
  // text in lines[1].
  ASSERT_EQ(InfoBoxWindow->lines.size(), 3u);
  EXPECT_EQ(InfoBoxWindow->lines.back(), "");
  EXPECT_EQ(InfoBoxWindow->title, "Note");

  // A window of empty lines only is not shown at all (no key is read).
  ClearWindow(WelcomeWindow);
  AddWindowLine(WelcomeWindow, "");
  ShowWindow(WelcomeWindow);
}

TEST_F(Windows, QuestionAnswersFollowTheKeysAndTheDefault) {
  struct Case {
    const char* keys;
    char default_key;
    std::vector<int> typed;
    char answer;
  };
  // Enter and SPACE both give the default, and a key not offered, such as 'q', is passed over
  // until a valid one comes.
  const Case cases[] = {
      {"YN", 'N', {'y'}, 'Y'},
      {"YN", 'N', {'\r'}, 'N'},
      {"YN", 'N', {' '}, 'N'},
      {"YN", 'Y', {'q', 'n'}, 'N'},
      // The keys are upper-cased and the default is not: Enter is ignored.
      {"yn", 'n', {'\r', 'n'}, 'N'},
      // A blank offered as an answer is an answer of its own.
      {"PZ ", 'X', {' '}, ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    script.assign(c.typed.begin(), c.typed.end());
    EXPECT_EQ(AskQuestion(c.keys, c.default_key, "Choose", "Which one?"), c.answer);
  }
  EXPECT_EQ(QuestionWindow->title, "Choose");
  EXPECT_EQ(QuestionWindow->lines, (std::vector<std::string>{"", "Which one?", ""}));

  SetQuestionCaseSensitive();
  // With case respected, 'Y' is not among "yN" and is ignored, so the second key gives the answer.
  Type({'Y', 'y'});
  EXPECT_EQ(AskQuestion("yN", 'N', "Case", "Exactly?"), 'y');
  // The request holds for one question only.
  Type({'y'});
  EXPECT_EQ(AskQuestion("yN", 'N', "Case", "Again?"), 'Y');
}

TEST_F(Windows, TerminalQuestionsUseTheQuestionDialog) {
  // Enter takes the default, which the prompt shows as the capital letter: 1 gives [Y/n], 0 gives
  // [y/N].
  Type({'\r'});
  EXPECT_TRUE(AskReally("quit", 1));
  EXPECT_EQ(QuestionWindow->title, "Really?");
  EXPECT_EQ(QuestionWindow->lines[1], "Really quit? [Y/n]");
  Type({'y'});
  EXPECT_TRUE(AskDoYouWant("leave %s", 0, "the town"));
  EXPECT_EQ(QuestionWindow->lines[1], "Do you want to leave the town? [y/N]");
}

TEST_F(Windows, LongQuestionsStayWithinTheDialogsCapacity) {
  std::string long_question;
  for (int i = 0; i < 80; ++i) long_question += "word" + std::to_string(i) + "\n";
  Type({'Y'});
  EXPECT_EQ(AskQuestion("YN", 'N', "Long", "%s", long_question.c_str()), 'Y');
  // Eighty lines are cut to the 24 the window holds, closing empty line included. Passing them all
  // to AddWindowLine would stop the program instead.
  EXPECT_EQ(static_cast<int>(QuestionWindow->lines.size()), QuestionWindow->capacity);
  EXPECT_EQ(QuestionWindow->lines.back(), "");
}

TEST_F(Windows, HiddenInfoBoxesGoToTheMessageLineDuringAGame) {
  SetConfigValue("Hide_Info_Boxes", "true", true);
  // Outside a game the box is shown all the same.
  Type({'z'});
  ShowInfoBox("Title", "Shown.");
  EXPECT_EQ(InfoBoxWindow->lines[1], "Shown.");

  SetWindowHooks(GameHooks());
  // No key is typed, so a box shown here would fail the test. Line breaks and runs of blanks each
  // shrink to one blank in the message.
  ShowInfoBox("Title", "First part.\n\nSecond   part.");
  EXPECT_NE(GetCapturedMessages().find("First part. Second part."), std::string::npos)
      << GetCapturedMessages();

  ForceInfoBox();
  Type({'z'});
  ShowInfoBox("Title", "Forced.");
  EXPECT_EQ(InfoBoxWindow->lines[1], "Forced.");
}

TEST_F(Windows, EnterAtABubbleSilencesBubblesUntilTheNextTurn) {
  SetWindowHooks(GameHooks());
  Type({'\r'});
  Say(Named("Old man"), "Listen.");
  EXPECT_TRUE(IsSpeechBubbleSkipped());
  // No key is read for the second bubble, but its message still comes.
  Say(Named("Old man"), "Are you listening?");
  EXPECT_NE(GetCapturedMessages().find("Old man: \"Are you listening?\""), std::string::npos)
      << GetCapturedMessages();
  ResetSpeechBubbleSkip();
  Type({' '});
  Say(Named("Old man"), "Good.");
  EXPECT_FALSE(IsSpeechBubbleSkipped());
}

TEST_F(Windows, SpeechNamesTheSpeaker) {
  SetWindowHooks(GameHooks());
  // Without bubbles no keys are needed, and the speech can be read from the messages alone.
  SetConfigValue("Hide_Speech_Bubbles", "true", true);
  Say(Named("A voice in your mind booms"), "You hear me.");
  // Text that brings its own quotation marks must not get a second pair.
  Say(MonsterSpeaker("the goblin", "growls"), "\"Go away!\"");
  // A speaker with nothing filled in is reported as a voice in the PC's mind.
  Say(SpeechSpeaker(), "Line one\n\nline two");
  const std::string& said = GetCapturedMessages();
  EXPECT_NE(said.find("A voice in your mind booms: \"You hear me.\""), std::string::npos) << said;
  EXPECT_NE(said.find("the goblin growls: \"Go away!\""), std::string::npos) << said;
  EXPECT_NE(said.find("hear a voice in your mind: \"Line one line two\""), std::string::npos)
      << said;
}

TEST_F(Windows, BubbleTitleIsCutToHalfTheScreen) {
  SetWindowHooks(GameHooks());
  Type({'z'});
  Say(MonsterSpeaker("the extraordinarily long-winded and very ancient dragon", "roars"),
      "Begone.");
  const std::string& title = SpeechWindow->title;
  EXPECT_LE(static_cast<int>(title.size()), 40);
  // The cut falls on the monster's name, not on the verb: the name alone has 55 letters and
  // blanks, the limit is 40, and "roars..." must survive.
  EXPECT_NE(title.find("... roars..."), std::string::npos) << title;
}

bool CoversSquare(const Window& window, int x, int y) {
  // Windows are placed in screen rows while y counts map rows, so the map's top row is added
  // first. Right and bottom edges are exclusive: left 10 and width 40 cover columns 10 to 49.
  const int row = WindowMapTopRow() + y;
  return x >= window.left && x < window.left + window.width && row >= window.top &&
         row < window.top + window.height;
}

// A bubble must keep one free cell to each screen edge; other windows may touch it. The text
// leaves at least four columns and two rows of the window unused.
void ExpectOnScreen(const Window& window) {
  EXPECT_GE(window.left, window.bubble ? 1 : 0);
  EXPECT_GE(window.top, window.bubble ? 1 : 0);
  EXPECT_LE(window.left + window.width, MapWidth - (window.bubble ? 1 : 0));
  EXPECT_LE(window.top + window.height, MapHeight - (window.bubble ? 1 : 0));
  EXPECT_LE(window.text_width, window.width - 4);
  EXPECT_LE(window.visible_lines, window.height - 2);
}

// A title reads like a message: a name's marker becomes a comma before what
// follows it, and goes where nothing does.
TEST_F(Windows, TitlesApplyTheMarkersRule) {
  SetWindowHooks(GameHooks());
  Type({'z'});
  Say(MonsterSpeaker("Munxip, the human shopkeeper~", "booms"), "Begone.");
  EXPECT_EQ(SpeechWindow->title, "Munxip, the human shopkeeper, booms...");
  SetWindowTitle(InfoBoxWindow, "Talking to Munxip, the human shopkeeper~");
  EXPECT_EQ(InfoBoxWindow->title, "Talking to Munxip, the human shopkeeper");
}

TEST_F(Windows, BoxesBesideThePCNeverCoverItAndStayOnTheScreen) {
  SetWindowHooks(GameHooks());
  const int sizes[][2] = {{80, 25}, {127, 50}};
  for (const auto& size : sizes) {
    MapWidth = size[0];
    MapHeight = size[1];
    // The loops run on the globals themselves, so the hooks report each new square without being
    // installed again.
    for (pc_y = 0; pc_y < MapHeight - 5; pc_y += 3) {
      for (pc_x = 0; pc_x < MapWidth; pc_x += 7) {
        SCOPED_TRACE(std::to_string(MapWidth) + "x" + std::to_string(MapHeight) + " PC at " +
                     std::to_string(pc_x) + "," + std::to_string(pc_y));
        Window& direction = *DirectionWindow;
        direction.width = 40;
        direction.height = 5;
        PlaceBesidePC(direction);
        // Fitting can move a box after it was placed, so the squares are checked only once both
        // steps are done.
        FitWindowOnScreen(direction);
        ExpectOnScreen(direction);
        EXPECT_FALSE(CoversSquare(direction, pc_x, pc_y));

        // The wrap keeps the looked-at square on the map and off the PC's column. On 80x25, a PC
        // at 77,18 looks at 27,2.
        looked_x = (pc_x + 30) % MapWidth;
        looked_y = (pc_y + 4) % (MapHeight - 5);
        ClearWindow(LookWindow);
        for (int i = 0; i < 6; ++i) AddLookLine("a line of the description");
        LookWindow->size(*LookWindow);
        LookWindow->place(*LookWindow);
        FitWindowOnScreen(*LookWindow);
        ExpectOnScreen(*LookWindow);
        EXPECT_FALSE(CoversSquare(*LookWindow, pc_x, pc_y));
        EXPECT_FALSE(CoversSquare(*LookWindow, looked_x, looked_y));

        ClearWindow(SpeechWindow);
        SetWindowTitle(SpeechWindow, "the goblin says...");
        for (int i = 0; i < 12; ++i) AddWindowLine(SpeechWindow, std::string(38, 'w'));
        SpeechWindow->size(*SpeechWindow);
        FitWindowOnScreen(*SpeechWindow);
        ExpectOnScreen(*SpeechWindow);
      }
    }
  }
}

TEST_F(Windows, OversizedWindowsAreFittedOntoTheScreen) {
  Window& window = *InputWindow;
  // Too large for the 80x25 screen and off it on two sides. The text measures match the oversized
  // window, so they have to shrink along with it.
  window.width = 300;
  window.height = 90;
  window.text_width = 296;
  window.visible_lines = 88;
  window.left = -4;
  window.top = 70;
  FitWindowOnScreen(window);
  ExpectOnScreen(window);
}

TEST_F(Windows, LookBoxMarksADescriptionThatDoesNotFit) {
  // Unlike AddWindowLine, AddLookLine does not stop the program when the window is full: of 20
  // lines the first 15 stay, and the last of them gets the dots.
  for (int i = 0; i < 20; ++i) AddLookLine("line " + std::to_string(i));
  ASSERT_EQ(LookWindow->lines.size(), 15u);
  EXPECT_EQ(LookWindow->lines[13], "line 13");
  EXPECT_EQ(LookWindow->lines.back(), "line 14...");
}

}  // namespace
}  // namespace varn
