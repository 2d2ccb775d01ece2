// Saved games in the real game: the file a save writes, loading it with -l,
// the recovery of a game whose process was killed (from its save, or from
// an auto-save written after it), a damaged or altered file, the screen
// size a game was saved at, a save that cannot be written, a named pipe or
// an empty file in a save's place, a full disk, and two programs that reach
// for one character. The tests that stop the program in the middle of a
// save or a load, the crash save and the auto-save's slots use the
// saved-games driver.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/configuration.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/village_walk.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kName = "Old Grum";
constexpr const char* kLoadRefused = "Couldn't load the game! [LA]";

// File positions of a saved game without ghosts.
constexpr size_t kLevelRowAt = 41;
constexpr size_t kFirstStairLinkAt = 45;
constexpr size_t kTurnCounterAt = 4121086;
constexpr size_t kPositionAt = 4121094;
constexpr size_t kStartLevelRecordAt = 4171771;  // slot (4, 1)
constexpr size_t kGhostCountInFileAt = 4762924;
constexpr size_t kExtensionChunkAt = 4783353;

std::string Le32(uint32_t value) {
  std::string bytes(4, '\0');
  for (int k = 0; k < 4; ++k) bytes[static_cast<size_t>(k)] = static_cast<char>(value >> (8 * k));
  return bytes;
}

uint32_t WordAt(const std::string& bytes, size_t at) {
  uint32_t word = 0;
  for (int k = 3; k >= 0; --k)
    word = word << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(k)]);
  return word;
}

// Where the display chunk begins: after the GEXT chunk, whose length its
// words give.
size_t DisplayChunkAt(const std::string& bytes) {
  size_t at = kExtensionChunkAt + 12;
  const uint32_t count = WordAt(bytes, kExtensionChunkAt + 8);
  for (uint32_t k = 0; k < count; ++k) at += 1 + static_cast<unsigned char>(bytes[at]) + 8;
  return at;
}

std::string SaveFile(const TempHome& home, const std::string& name) {
  return home.data() + "/savedg/" + name;
}

// The names and bytes of every file of the save folder.
std::vector<std::pair<std::string, std::string>> SaveFolder(const TempHome& home) {
  std::vector<std::pair<std::string, std::string>> files;
  DIR* folder = opendir((home.data() + "/savedg").c_str());
  if (folder == nullptr) return files;
  while (dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") files.emplace_back(name, ReadFileText(SaveFile(home, name)));
  }
  closedir(folder);
  std::sort(files.begin(), files.end());
  return files;
}

// The map and the status lines of a 25-row game, from row 2: the first two
// rows may still show the new game's arrival message, drawn a moment after
// the map, which a loaded game does not repeat.
// The quick hints over the map (black on light gray) are left out: a loaded
// game has not offered the new game's hints.
std::string GameScreen(const Terminal& term) {
  std::string rows;
  for (int row = 2; row < 25; ++row) {
    std::string text = term.GetRowText(row);
    for (int column = 0; column < static_cast<int>(text.size()); ++column) {
      const ScreenCell cell = term.GetCell(row, column);
      if (cell.background == kQuickHintBackground) text[static_cast<size_t>(column)] = ' ';
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows += text + "\n";
  }
  return rows;
}

// The map rows (2 to 20) of a game screen.
std::string MapRows(const std::string& screen) {
  size_t end = 0;
  for (int row = 2; row <= 20 && end <= screen.size(); ++row) end = screen.find('\n', end) + 1;
  return screen.substr(0, end);
}

std::string MapRows(const Terminal& term) { return MapRows(GameScreen(term)); }

bool ShowsAny(const Terminal& term, const std::vector<std::string>& texts) {
  const std::string now = term.GetScreenText();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return now.find(text) != std::string::npos; });
}

// From the start of the game to the first screen that shows one of the
// `texts` (or to the end of the full-screen mode): the start menu, the
// system message and the news are answered on the way.
::testing::AssertionResult PassStartScreens(Terminal& term, const std::vector<std::string>& texts) {
  if (auto started = term.WaitForText("Play the Game"); !started) return started;
  term.SendText(" ");
  auto done = [&] { return ShowsAny(term, texts) || !term.IsOnAlternateScreen(); };
  const std::vector<std::string> screens = {kSystemMessageTitle, kNewsTitle};
  for (size_t at = 0; at < screens.size(); ++at) {
    const std::string& screen = screens[at];
    auto shown = term.WaitFor(
        [&] { return done() || ShowsAny(term, {screens.begin() + static_cast<long>(at), screens.end()}); },
        "a start screen or what follows them");
    if (!shown) return shown;
    if (!ShowsAny(term, {screen})) continue;
    term.SendText("z");
    if (auto gone = term.WaitForTextGone(screen); !gone) return gone;
  }
  return term.WaitFor(done, "what follows the start screens");
}

// After a save: the human's farewell, answered.
::testing::AssertionResult PassFarewell(Terminal& term) {
  if (auto farewell = term.WaitForTexts({"Fare thee well!", "[Press SPACE to continue]"}); !farewell) return farewell;
  term.SendText(" ");
  return term.WaitForTextGone("Fare thee well!");
}

// The save command, answered; the game then ends at the main menu.
::testing::AssertionResult SaveFromTheGame(Terminal& term) {
  term.SendText("S");
  if (auto asked = term.WaitForText("save the game?"); !asked) return asked;
  term.SendText("y");
  if (auto farewell = PassFarewell(term); !farewell) return farewell;
  return term.WaitForTexts({kMainMenuText, kMainMenuPrompt});
}

// A new tutorial character named Old Grum, saved at once; returns the game
// screen as it was saved. The program has ended at its main menu.
std::string SaveNewGame(const TempHome& home, int rows = 25, int columns = 80) {
  Terminal term(home, {.rows = rows, .columns = columns});
  EXPECT_TRUE(ReachMainMenu(term));
  EXPECT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = kName}));
  const std::string screen = GameScreen(term);
  EXPECT_TRUE(SaveFromTheGame(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  return screen;
}

TerminalOptions LoadOptions(int rows = 25, int columns = 80) {
  return {.arguments = {"-l", kName}, .rows = rows, .columns = columns};
}

// The loaded game's screen stands as the saved one did: the status lines
// are drawn field by field, so the wait is for all of it.
::testing::AssertionResult ShowsSavedScreen(Terminal& term, const std::string& saved_screen) {
  return term.WaitFor([&] { return GameScreen(term) == saved_screen; },
                      "the screen of the saved game");
}

// The loaded game waits for its first command.
::testing::AssertionResult ReachLoadedGame(Terminal& term) {
  if (auto shown = PassStartScreens(term, {kName, kLoadRefused}); !shown) return shown;
  return term.WaitForTexts({"@", kName}, {kLoadRefused});
}

TEST(SavedGames, TheSaveHoldsItsChunksWhereTheyBelong) {
  TempHome home;
  SaveNewGame(home);
  const std::string bytes = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  ASSERT_GT(bytes.size(), kExtensionChunkAt + 12);
  EXPECT_EQ(bytes.substr(0, 25), "VARN" + Le32(2) + "PLYR" + Le32(31) + std::string("Old Grum\0", 9));
  EXPECT_EQ(bytes.substr(kStartLevelRecordAt, 12), "LVNF" + Le32(1) + Le32(24));
  EXPECT_EQ(bytes.substr(kExtensionChunkAt, 8), "GEXT" + Le32(1));
  EXPECT_EQ(bytes.substr(DisplayChunkAt(bytes), 16), "GDSD" + Le32(1) + Le32(25) + Le32(80));
}

// A save written before the GEXT chunk, which the old-save driver makes of
// a new one, is loaded, played and saved again in today's layout.
TEST(SavedGames, ASaveFromBeforeTheExtensionChunkLoadsPlaysAndSavesAgain) {
  TempHome home;
  SaveNewGame(home);
  {
    Terminal converter(home, {.program = DriverProgram("old_save"),
                              .arguments = {SaveFile(home, "Old_Grum.svg")}});
    EXPECT_EQ(converter.WaitForExit(), ExitedWith(0));
  }
  const std::string old = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  ASSERT_EQ(old.substr(kExtensionChunkAt, 4), "GDSD");
  {
    Terminal term(home, LoadOptions());
    ASSERT_TRUE(ReachLoadedGame(term));
    // The old layout's checksums hold: the load told of no lost luck.
    ASSERT_TRUE(SearchOnce(term));
    std::string history;
    ASSERT_TRUE(ReadMessageHistory(term, &history));
    EXPECT_TRUE(ContainsWrapped(history, "You check your surroundings.")) << history;
    EXPECT_FALSE(ContainsWrapped(history, "run out of luck")) << history;
    ASSERT_TRUE(SaveFromTheGame(term));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  const std::string again = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  EXPECT_EQ(again.substr(kExtensionChunkAt, 8), "GEXT" + Le32(1));
  EXPECT_GT(WordAt(again, kTurnCounterAt), WordAt(old, kTurnCounterAt));
  Terminal term(home, LoadOptions());
  ASSERT_TRUE(ReachLoadedGame(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(SavedGames, ALoadedGameGoesOnAndAKilledOneIsRecovered) {
  TempHome home;
  const std::string saved_screen = SaveNewGame(home);
  const std::string saved = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  {
    Terminal term(home, LoadOptions());
    ASSERT_TRUE(ReachLoadedGame(term));
    EXPECT_NE(term.GetRawOutput().find("Loading..."), std::string::npos);
    EXPECT_TRUE(ShowsSavedScreen(term, saved_screen));
    // The game in play is its backup, and its lock names the program.
    EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Old_Grum.bak", "Old_Grum.lck"}));
    EXPECT_EQ(ReadFileText(SaveFile(home, "Old_Grum.lck")), std::to_string(term.pid()) + "\n");
    const std::string level = ReadFileText(home.data() + "/tmpdat/" + std::to_string(term.pid()) +
                                           "/varn_tdl04_1");
    EXPECT_EQ(level.substr(0, 8), "LEVL" + Le32(1));
    term.SendSignal(SIGKILL);
    EXPECT_EQ(term.WaitForExit(), KilledBy(SIGKILL));
  }
  {
    Terminal term(home);
    ASSERT_TRUE(ReachMainMenu(term));
    EXPECT_TRUE(Contains(ReadFileText(home.data() + "/varn.log"),
                         "Recovering save game 'Old_Grum.svg' from 'Old_Grum.bak'"));
    // The backup became the save again; the killed program's lock stays
    // behind, holding nothing.
    EXPECT_EQ(ReadFileText(SaveFile(home, "Old_Grum.svg")), saved);
    EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Old_Grum.lck", "Old_Grum.svg"}));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  // The recovered game is the same game: saved again at once, it is on the
  // same turn and square.
  Terminal term(home, LoadOptions());
  ASSERT_TRUE(ReachLoadedGame(term));
  ASSERT_TRUE(SaveFromTheGame(term));
  const std::string again = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  EXPECT_EQ(again.substr(kTurnCounterAt, 16), saved.substr(kTurnCounterAt, 16));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// The option Name of varn.cfg loads that character's game as -l does, and
// with it set the program ends once the game is saved again.
TEST(SavedGames, TheNameOptionLoadsTheSavedGame) {
  TempHome home;
  const std::string saved_screen = SaveNewGame(home);
  const std::string cfg_path = home.data() + "/varn.cfg";
  // The first start wrote the file without the option, which is empty.
  const std::string cfg = ReadFileText(cfg_path);
  ASSERT_FALSE(Contains(cfg, "\nName "));
  WriteFileText(cfg_path, cfg + "Name = Old Grum\n");
  Terminal term(home);
  ASSERT_TRUE(ReachLoadedGame(term));
  EXPECT_TRUE(ShowsSavedScreen(term, saved_screen));
  EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Old_Grum.bak", "Old_Grum.lck"}));
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("save the game?"));
  term.SendText("y");
  ASSERT_TRUE(PassFarewell(term));
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Old_Grum.bak", "Old_Grum.svg"}));
}

TEST(SavedGames, AnAlteredTrailerMarksTheGameForGood) {
  TempHome home;
  SaveNewGame(home);
  std::string bytes = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  const size_t trailer = bytes.find("GIVD") - 20;
  bytes[trailer] = static_cast<char>(bytes[trailer] ^ 0x10);
  WriteFileText(SaveFile(home, "Old_Grum.svg"), bytes);
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    Terminal term(home, LoadOptions());
    ASSERT_TRUE(ReachLoadedGame(term));
    // The weather of the wilderness may come first and push the line on.
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return Contains(term.GetRowText(0) + " " + term.GetRowText(1),
                          "You feel as if you have run out of luck!");
        },
        "the lost luck"));
    for (;;) {
      ASSERT_TRUE(term.WaitFor([&] { return WaitsAtMore(term) || WaitsForACommand(term); },
                               "the first command"));
      if (!WaitsAtMore(term)) break;
      const std::string line = term.GetRowText(0) + " " + term.GetRowText(1);
      term.SendText(" ");
      ASSERT_TRUE(term.WaitFor(
          [&] { return term.GetRowText(0) + " " + term.GetRowText(1) != line; }, "the next line"));
    }
    ASSERT_TRUE(SaveFromTheGame(term));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
    // Every trailer holds the marker words and a zero checksum.
    const std::string marked = ReadFileText(SaveFile(home, "Old_Grum.svg"));
    const std::string final_trailer = marked.substr(marked.size() - 20);
    EXPECT_EQ(final_trailer.substr(16), std::string(4, '\0'));
    const size_t first = marked.find("GIVD") - 20;
    EXPECT_EQ(marked.substr(first, 20), final_trailer);
  }
}

TEST(SavedGames, AGameFromALargerScreenIsRefusedAndChangesNothing) {
  TempHome home;
  SaveNewGame(home, 25, 100);
  const auto files = SaveFolder(home);
  Terminal term(home, LoadOptions(25, 80));
  ASSERT_TRUE(PassStartScreens(term, {}));
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(Squeezed(term.GetPrintedText()),
                        "This saved game requires at least a 100 x 25 size screen!");
      },
      "the refusal of the larger screen"));
  EXPECT_EQ(term.AnswerPromptsUntilExit("[Press ENTER to continue]"), ExitedWith(1));
  EXPECT_EQ(SaveFolder(home), files);
}

TEST(SavedGames, AGameFromASmallerScreenIsPlayedAtItsSize) {
  TempHome home;
  const std::string saved_screen = SaveNewGame(home, 25, 80);
  Terminal term(home, LoadOptions(30, 100));
  ASSERT_TRUE(ReachLoadedGame(term));
  // The game's screen stands as it stood on the smaller screen, status
  // lines above the condition line, and nothing is drawn beyond the saved
  // width or below the saved height. The map and the status lines are drawn
  // in steps: the wait is for all of it.
  EXPECT_TRUE(term.WaitFor(
      [&] { return MapRows(term) == MapRows(saved_screen) && Contains(term.GetRowText(22), kName); },
      "the saved map and the status line on row 22"));
  for (int row = 0; row < 30; ++row) EXPECT_LE(term.GetRowText(row).size(), 80u) << row;
  for (int row = 25; row < 30; ++row) EXPECT_EQ(term.GetRowText(row), "") << row;
  EXPECT_EQ(term.GetRawOutput().find("Incompatible screen geometry"), std::string::npos);
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(SavedGames, ASaveThatCannotBeWrittenIsToldAndPlayGoesOn) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = kName}));
  // A folder where the save's temporary file would go: nothing is written.
  const std::string blocked = SaveFile(home, ".Old_Grum.svg." + std::to_string(term.pid()) + ".tmp");
  ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0);
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("save the game?"));
  term.SendText("y");
  // The message names the folder and the system's reason, and waits for its
  // key. A long folder takes more than one page.
  std::string told;
  ASSERT_TRUE(ReadMessagePages(term,
                               "Couldn't open the save game 'Old_Grum.svg'! [SA] (" + home.data() +
                                   "/savedg: Is a directory)",
                               &told));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsAtMore(term); }, "the (more) after the message"));
  const std::string last_page = MessageRows(term);
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor([&] { return MessageRows(term) != last_page; }, "the message gone"));
  rmdir(blocked.c_str());
  EXPECT_EQ(SaveFolderNames(home), std::vector<std::string>{"Old_Grum.lck"});
  // The game goes on, and the next save is written.
  ASSERT_TRUE(term.WaitForTexts({"@", kName}));
  ASSERT_TRUE(SaveFromTheGame(term));
  EXPECT_EQ(SaveFolderNames(home), std::vector<std::string>{"Old_Grum.svg"});
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// ---- Damaged saves --------------------------------------------------------------------------

struct Damage {
  const char* name;
  void (*spoil)(std::string& bytes);
  const char* reason;  // the start of the reason shown
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

void Cut(std::string& bytes, size_t at) { bytes.resize(std::min(at, bytes.size())); }
void Put(std::string& bytes, size_t at, const std::string& with) { bytes.replace(at, with.size(), with); }

const Damage kDamages[] = {
    {"CutInPlyr", [](std::string& b) { Cut(b, 1000000); }, "The file ends inside the game state."},
    {"CutInEvents", [](std::string& b) { Cut(b, b.find("GEVT") + 30); },
     "Could not read a JSON object completely"},
    {"CutInTrailer", [](std::string& b) { Cut(b, b.find("GIVD") - 10); }, "Checksum error 2."},
    {"CutInLevels", [](std::string& b) { Cut(b, b.find("ALVL") + 1000); },
     "The level map ends too early."},
    {"PlyrVersion32", [](std::string& b) { Put(b, 12, Le32(32)); },
     "Found chunk 'PLYR' with invalid version 32."},
    {"GhostCount101", [](std::string& b) { Put(b, kGhostCountInFileAt, std::string("\x65\x00", 2)); },
     "Found 101 ghosts; at most 100 are kept."},
    {"LevelRow51", [](std::string& b) { Put(b, kLevelRowAt, std::string("\x33\x00", 2)); },
     "The current level 51/1 lies outside the world."},
    {"PCOffTheMap", [](std::string& b) { Put(b, kPositionAt, Le32(200)); },
     "The character stands off the map, at 200/"},
    {"DisplayOf24Rows", [](std::string& b) { Put(b, DisplayChunkAt(b) + 8, Le32(24)); },
     "Found invalid display data (80 x 24, highlight 0)."},
    {"DisplayOf200Columns", [](std::string& b) { Put(b, DisplayChunkAt(b) + 12, Le32(200)); },
     "Found invalid display data (200 x 25, highlight 0)."},
    {"ExtensionCountNegative",
     [](std::string& b) { Put(b, kExtensionChunkAt + 8, Le32(0xffffffff)); },
     "Found -1 extension words; a save holds 0 to 4096."},
    {"ExtensionNameOf40Bytes", [](std::string& b) { b[kExtensionChunkAt + 12] = 40; },
     "Found an extension word name of 40 bytes (1 to 31 allowed)."},
    {"EventOfType9", [](std::string& b) { b[b.find("\"0\":", b.find("GEVT")) + 4] = '9'; },
     "Found an interaction event of unknown type"},
    {"StairsToRow60", [](std::string& b) { Put(b, kFirstStairLinkAt, std::string("\x3c\x00", 2)); },
     "The stairs of level 0/0 (slot 0) lead outside the world."},
    {"CutInASkill", [](std::string& b) { Cut(b, b.find("PCSK" + Le32(1)) + 14); },
     "The file ends inside the skills."},
    {"ItemSerialsAtTheirTop", [](std::string& b) { Put(b, b.find("GITD" + Le32(1)) + 8, Le32(0x7fffffff)); },
     "The item serial counter stands at 2147483647,"},
    {"CutInTheEquipment", [](std::string& b) { Cut(b, b.find("GIVD" + Le32(1)) + 10); },
     "The file ends inside the equipment."},
    // Damaged bytes in place of a tag are shown in hex, not sent to the
    // terminal as they are.
    {"DamagedLevelTag", [](std::string& b) { Put(b, b.find("LVNF" + Le32(1)), std::string("\x01LV\x1b", 4)); },
     "Expected chunk 'LVNF' but found 01 4C 56 1B (hex)."},
    {"NoName", [](std::string& b) { Put(b, 16, std::string(1, '\0')); }, "The saved character has no name."},
};

class DamagedSaves : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSaves, AreRefusedWithTheirReasonAndChangeNoFile) {
  const Damage& damage = GetParam();
  TempHome home;
  SaveNewGame(home);
  std::string bytes = ReadFileText(SaveFile(home, "Old_Grum.svg"));
  damage.spoil(bytes);
  WriteFileText(SaveFile(home, "Old_Grum.svg"), bytes);
  const auto files = SaveFolder(home);
  Terminal term(home, LoadOptions());
  ASSERT_TRUE(PassStartScreens(term, {kLoadRefused}));
  ASSERT_TRUE(term.WaitForTexts({kLoadRefused, damage.reason}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  EXPECT_EQ(SaveFolder(home), files);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  EXPECT_FALSE(Contains(term.GetPrintedText(), "Sanitizer"));
  EXPECT_FALSE(Contains(term.GetPrintedText(), "runtime error"));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaves, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& case_info) { return case_info.param.name; });

// ---- What no save should be -----------------------------------------------------------------

// A named pipe where a save, a crash save or a backup should be: no look
// at it waits for a writer, and the player learns what it is.
struct Pipe {
  const char* name;
  const char* pipe;                 // the file that is a pipe
  bool saved;                       // a real save of Old Grum beside it
  std::vector<std::string> args;    // the command line
  const char* key;                  // at the main menu
  std::vector<std::string> shown;   // then
  const char* leave;                // back to the main menu
};

void PrintTo(const Pipe& pipe, std::ostream* out) { *out << pipe.name; }

class PipesInTheSaveFolder : public testing::TestWithParam<Pipe> {};

TEST_P(PipesInTheSaveFolder, HoldNothingUp) {
  const Pipe& pipe = GetParam();
  TempHome home;
  if (pipe.saved) SaveNewGame(home);
  for (const std::string& folder : {home.data(), home.data() + "/savedg"}) {
    ASSERT_TRUE(mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) << folder;
  }
  ASSERT_EQ(mkfifo(SaveFile(home, pipe.pipe).c_str(), 0600), 0);
  Terminal term(home, {.arguments = pipe.args});
  ASSERT_TRUE(PassStartScreens(term, {kMainMenuPrompt, "Couldn't open the save game"}));
  if (pipe.key[0] != '\0') {
    ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
    term.SendText(pipe.key);
  }
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = BoxWords(term.GetScreenText());
        return std::all_of(pipe.shown.begin(), pipe.shown.end(),
                           [&](const std::string& text) { return Contains(screen, text); });
      },
      "what the pipe leads to"));
  term.SendText(pipe.leave);
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PipesInTheSaveFolder,
    testing::Values(
        Pipe{"TheSaveLoadedByName", "Old_Grum.svg", false, {"-l", kName}, "",
             {"Couldn't open the save game 'Old_Grum.svg'! [LA]", "it is not a regular file."}, " "},
        Pipe{"ASaveInTheChooser", "Pipe.svg", true, {}, "l",
             {"Pipe.svg, damaged: it is not a regular file", "(Tut, Old_Grum.svg)"}, "Z"},
        Pipe{"ABackupAtStartUp", "Old_Grum.bak", false, {}, "", {kMainMenuPrompt}, ""}),
    [](const testing::TestParamInfo<Pipe>& pipe_info) { return std::string(pipe_info.param.name); });

// An empty save is listed as damaged, and its backup is offered and loads.
TEST(SavedGames, AnEmptySaveIsMarkedAndItsBackupLoads) {
  TempHome home;
  const std::string saved_screen = SaveNewGame(home);
  ASSERT_EQ(std::rename(SaveFile(home, "Old_Grum.svg").c_str(), SaveFile(home, "Old_Grum.bak").c_str()), 0);
  WriteFileText(SaveFile(home, "Old_Grum.svg"), "");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({"[A] - Old_Grum.svg, damaged: the file is empty",
                                 "[B] - Old Grum, a male level 1 human Fighter (Tut, Old_Grum.bak)"}));
  // The damaged file says why it cannot be loaded, and the list stays.
  term.SendText("A");
  ASSERT_TRUE(term.WaitForText("'Old_Grum.svg' cannot be loaded: the file is empty."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("Select a letter ([A-B], "));
  term.SendText("B");
  ASSERT_TRUE(term.WaitForTexts({"@", kName}, {"Available Saved Games"}));
  EXPECT_TRUE(ShowsSavedScreen(term, saved_screen));
  term.SendSignal(SIGKILL);
  EXPECT_EQ(term.WaitForExit(), KilledBy(SIGKILL));
}

// Every file the program writes is limited to 1 MB while it starts, as on a
// nearly full disk; a saved game needs 4.7 MB.
std::unique_ptr<Terminal> StartOnAFullDisk(const TempHome& home, TerminalOptions options = {}) {
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit limit = old_limit;
  limit.rlim_cur = 1 << 20;
  setrlimit(RLIMIT_FSIZE, &limit);
  auto term = std::make_unique<Terminal>(home, std::move(options));
  setrlimit(RLIMIT_FSIZE, &old_limit);
  return term;
}

// A save that fails for lack of room is told with the folder and the
// system's reason; the game it leaves as its backup alone is put back by
// the next start, with no room needed, and the chooser lists it.
TEST(SavedGames, AFullDiskLosesNoGame) {
  TempHome home;
  SaveNewGame(home);
  {
    std::unique_ptr<Terminal> term = StartOnAFullDisk(home, LoadOptions());
    ASSERT_TRUE(ReachLoadedGame(*term));
    term->SendText("S");
    ASSERT_TRUE(term->WaitForText("save the game?"));
    term->SendText("y");
    std::string told;
    ASSERT_TRUE(ReadMessagePages(*term,
                                 "Couldn't save the game... what a shame! [SA] (" + home.data() +
                                     "/savedg: File too large)",
                                 &told));
    EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Old_Grum.bak", "Old_Grum.lck"}));
    term->SendSignal(SIGKILL);
    EXPECT_EQ(term->WaitForExit(), KilledBy(SIGKILL));
  }
  std::unique_ptr<Terminal> term = StartOnAFullDisk(home);
  ASSERT_TRUE(ReachMainMenu(*term));
  term->SendText("l");
  ASSERT_TRUE(term->WaitForText("[A] - Old Grum, a male level 1 human Fighter (Tut, Old_Grum.svg)"));
  term->SendText("A");
  ASSERT_TRUE(term->WaitForTexts({"@", kName}, {"Available Saved Games"}));
  term->SendSignal(SIGKILL);
  EXPECT_EQ(term->WaitForExit(), KilledBy(SIGKILL));
}

// ---- A game killed after an auto-save ------------------------------------------------------

// Under the seed of the search, in a home whose configuration auto-saves
// every 50 turns: a new game saved, loaded, played on past an auto-save
// and left running. 51 searches on the start tunnel, and the way down makes
// the auto-save; the way back up is played past it. A monster beside the
// stairs below keeps the PC from climbing, so a seed that puts one there is
// passed over.
void PlayPastAnAutoSave(SeedTry& attempt, ScreenPosition* square, std::string* auto_saved) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.name = kName}));
  ASSERT_TRUE(SaveFromTheGame(term));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForText("(Rog, Old_Grum.svg)"));
  term.SendText("A");
  ASSERT_TRUE(term.WaitForTexts({"@", kName}, {"Available Saved Games"}));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  // One search at a time: what a turn brings (a birthday, say) may drop the
  // keys typed ahead.
  for (int moves = ShownMoves(term); moves < 51; ++moves) {
    term.SendText("s");
    for (;;) {
      ASSERT_TRUE(term.WaitFor(
          [&] { return (ShownMoves(term) == moves + 1 && WaitsForACommand(term)) || WaitsAtMore(term); },
          "a search"));
      if (!WaitsAtMore(term)) break;
      const std::string prompt = term.GetRowText(0) + " " + term.GetRowText(1);
      term.SendText(" ");
      ASSERT_TRUE(term.WaitFor(
          [&] { return !WaitsAtMore(term) || term.GetRowText(0) + " " + term.GetRowText(1) != prompt; },
          "the (more) answered"));
    }
  }
  term.SendText(">");
  // What the level has to say on arrival (a sound heard) may come first.
  constexpr const char* kAutoSaving = "[Saving backup copy 'Old_Grum.au1'. Please stand by.] (more)";
  ASSERT_TRUE(WaitPassingMore(term, [&] { return Contains(term.GetScreenText(), kAutoSaving); },
                              "the auto-save's message"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return !Contains(term.GetRowText(0), "Saving backup copy") && Contains(term.GetRowText(23), "D: 1") &&
               WaitsForACommand(term) && term.GetCell(term.GetCursor().row, term.GetCursor().column).text == "@";
      },
      "the first dungeon level after the auto-save"));
  *square = term.GetCursor();
  *auto_saved = ReadFileText(SaveFile(attempt.home, "Old_Grum.au1"));
  ASSERT_EQ(auto_saved->substr(0, 4), "VARN");
  term.SendText("<");
  constexpr const char* kBlocked = "prevents you from ascending the stairs";
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(term.GetRowText(0), kBlocked) || Contains(term.GetRowText(0), "You climb upwards... (more)"); },
      "the climb"));
  if (Contains(term.GetRowText(0), kBlocked)) {
    attempt.suits = false;
    attempt.drawn = "a monster beside the stairs below";
    return;
  }
  // A monster beside the stairs may follow, with a "(more)" of its own.
  ASSERT_TRUE(WaitPassingMore(
      term, [&] { return Contains(term.GetRowText(23), "DrCh") && WaitsForACommand(term); },
      "the tunnel again"));
}

// A game saved, played on past an auto-save and killed: the next start
// offers the auto-save beside the older save, and loading it puts the PC
// where the auto-save left it.
TEST(SavedGames, AKilledGameGoesOnFromItsLastAutoSave) {
  ScreenPosition square;
  std::string auto_saved;
  SeededGame game;
  ASSERT_TRUE(StartSeededGame(
      {.what = "a first dungeon level without a monster beside its stairs",
       .reach = [&](SeedTry& attempt) { PlayPastAnAutoSave(attempt, &square, &auto_saved); },
       .prepare =
           [](const TempHome& home) {
             std::filesystem::create_directories(home.data());
             WriteFileText(home.data() + "/varn.cfg",
                           std::string(kConfigurationVersionLine) + "Auto_Save_Interval = 50\n");
           }},
      &game));
  game.term().SendSignal(SIGKILL);
  EXPECT_EQ(game.term().WaitForExit(), KilledBy(SIGKILL));
  const TempHome& home = game.home();
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("l");
  ASSERT_TRUE(term.WaitForTexts({"[A] - Old Grum, ", ", auto-save, turn 51 (Rog, Old_Grum.au1)", "[B] - Old Grum, ",
                                 "(Rog, Old_Grum.svg)", "Select a letter ([A-B], "}));
  term.SendText("A");
  // What the level tells on arrival (a presence sensed) may wait at a
  // "(more)" first.
  ASSERT_TRUE(WaitPassingMore(
      term,
      [&] {
        return Contains(term.GetRowText(23), "D: 1") && term.IsCursorVisible() && term.GetCursor() == square &&
               term.GetCell(square.row, square.column).text == "@";
      },
      "the PC on the square of the auto-save"));
  // The auto-save loaded takes the older save's place, as the backup of
  // the game in play.
  EXPECT_EQ(SaveFolderNames(home), (std::vector<std::string>{"Old_Grum.bak", "Old_Grum.lck"}));
  EXPECT_EQ(ReadFileText(SaveFile(home, "Old_Grum.bak")), auto_saved);
  term.SendSignal(SIGKILL);
  EXPECT_EQ(term.WaitForExit(), KilledBy(SIGKILL));
}

// While one program plays a character, another that loads it is told so
// and changes nothing; once the first has gone (killed here), its lock is
// taken over.
TEST(SavedGames, TwoProgramsNeverPlayOneCharacter) {
  TempHome home;
  SaveNewGame(home);
  Terminal first(home, LoadOptions());
  ASSERT_TRUE(ReachLoadedGame(first));
  const auto files = SaveFolder(home);
  {
    Terminal second(home, LoadOptions());
    ASSERT_TRUE(PassStartScreens(second, {"in play elsewhere"}));
    ASSERT_TRUE(second.WaitFor(
        [&] {
          return Contains(BoxWords(second.GetScreenText()),
                          "The game of 'Old Grum' is in play elsewhere (process " +
                              std::to_string(first.pid()) +
                              "). A character can be played by one program at a time.");
        },
        "the notice of the game in play"));
    second.SendText(" ");
    ASSERT_TRUE(second.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
    EXPECT_EQ(SaveFolder(home), files);
    second.SendText("q");
    EXPECT_EQ(second.WaitForExit(), ExitedWith(2));
  }
  first.SendSignal(SIGKILL);
  EXPECT_EQ(first.WaitForExit(), KilledBy(SIGKILL));
  Terminal third(home, LoadOptions());
  ASSERT_TRUE(ReachLoadedGame(third));
  EXPECT_EQ(ReadFileText(SaveFile(home, "Old_Grum.lck")), std::to_string(third.pid()) + "\n");
  ASSERT_TRUE(QuitGameToMainMenu(third));
  third.SendText("q");
  EXPECT_EQ(third.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
