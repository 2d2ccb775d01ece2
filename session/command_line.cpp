/*
 * Reads the program's arguments from left to right and acts on each at once: some store a setting
 * (configuration file, keymap, monochrome, a saved game to load), others print or write something
 * on the spot. ParseCommandLine returns 1 while only settings were seen and 0 once an option has
 * produced its own output. Options that need folders, windows or the keymap run a small start-up
 * of their own and undo it before the next argument is read. Since nothing is postponed, a setting
 * comes too late for an output option standing before it.
 */
#include "session/command_line.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/plain_output.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/version.h"
#include "core/log.h"
#include "core/message_buffer.h"
#include "core/message_colors.h"
#include "core/settings_menus.h"
#include "core/windows.h"
#include "data/content_counts.h"
#include "records/game_log.h"
#include "records/highscore_screens.h"
#include "records/highscores.h"
#include "session/startup.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "world/rooms.h"

namespace varn {

namespace {

// Joined by the compiler, so VARN_VERSION has to be a macro for a string literal.
constexpr const char* kVersionText = "Version " VARN_VERSION;
// Both the upper bound of the test range and the value used when the number given is out of range.
constexpr int kHighestTestNumber = 250001;
constexpr int kSeriesCount = 1000000;
// With the highest default range (250002 different numbers) an even generator gives each number
// about 100 draws.
constexpr int kHistogramDraws = 25000000;

constexpr const char* kLicenceText =
    "Halvane is free to download, to play and to copy for other players, as long as every "
    "copy is complete and unchanged and nobody is charged for it. You may not sell the game, "
    "bundle it with anything sold, or pass off a changed binary as the real thing. The game "
    "comes as it is, without any warranty: the Halvane team is not liable for lost saved "
    "games, lost sleep or any other damage, however it comes about. Saved games, logs and "
    "high-score tables you make are yours. By running the program you accept these terms; if "
    "you do not accept them, delete all your copies.";

void PrintBanner() {
  PrintPlain("\nHalvane -- %s\n", kVersionText);
  PrintPlain("Copyright (c) 2026 the Halvane team. All rights reserved.\n");
  PrintPlain("Free to play and to share unchanged; 'varn -b' shows the licence.\n\n");
}

void PrintContentCounts() {
  PrintPlain("Number of monsters: %d\n", MonsterKindCount());
  PrintPlain("Number of base items: %d\n", BaseItemKindCount());
  PrintPlain("Number of item prefixes: %d\n", ItemPrefixCount());
  PrintPlain("Number of item suffixes: %d\n", ItemSuffixCount());
  PrintPlain("Number of spells: %d\n", SpellCount());
  PrintPlain("Number of talents: %d\n", TalentCount());
  PrintPlain("Number of specifically designed levels: %d\n", DesignedLevelCount());
  PrintPlain("Number of one-shot room events: %d\n", kRoomEventCount);
  PrintPlain("Number of permanent room features: %d\n", kRoomFeatureCount);
  PrintPlain("Number of hints: %d\n", HintCount());
  PrintPlain("\n");
}

// The folders exist only for this listing: they are set up so that the path slots are filled, and
// cleaned up after the last line is printed.
void PrintFolders() {
  SetUpUserFolders();
  PrintPlain("\nDirectories used during the game:\n");
  PrintPlain("---------------------------------\n");
  struct FolderLine {
    int slot;
    const char* label;
  };
  static const FolderLine kLines[] = {
      {StartFolder, "Starting directory    :"}, {HomeFolder, "Home directory        :"},
      {DataFolder, "Data directory        :"},  {BaseFolder, "Highscore directory   :"},
      {SaveFolder, "Savefile directory    :"},  {TemporaryFolder, "Temporary directory   :"},
      {ProcessFolder, "Temporary subdirectory:"},
  };
  for (size_t i = 0; i < std::size(kLines); ++i) {
    bool last = i + 1 == std::size(kLines);
    PrintPlain("\x01%s\x01 %s%s", kLines[i].label, GetPathSlot(kLines[i].slot).c_str(),
               last ? "\n\n" : "\n");
  }
  CleanUpFolders();
}

void PrintHelp() {
  PrintPlain("Syntax: varn [-b] [-c <file>]");
  // 13 is the length of "Syntax: varn ", so continued lines start below the first option. The
  // indent stays in force until it is set back to 0.
  SetPlainIndent(13);
  PrintPlain(
      "[-d] [-D] [-h] [--help] [-k] [-l <name>] [-m] [-n] [-o] [-r] [-s] [-S][-t<maxnum>] "
      "[-T<maxnum>] [-v]");
  SetPlainIndent(0);
  PrintPlain("\n\n");
  PrintPlain("Semantics:\n");
  static const char* const kLines[] = {
      "########-b: display the license for the game binary\n",
      "########-c <file>: use configuration file <file>\n",
      "########-d: display the directories being used\n",
      "########-D: display meta-game data\n",
      "########-h: display this help text\n",
      "########--help: display this help text\n",
      "########-k: use the standard keymap\n",
      "########-l: load the saved game <name>\n",
      "########-m: use monochrome display\n",
      "########-n: do not use the configuration file\n",
      "########-o: display used compiler options\n",
      "########-r: create keymap reference file 'keyref.kbd'\n",
      "########-s: display the complete highscore\n",
      "########-S: dump complete highscore to 'hiscore.doc'\n",
      "########-t<maxnum>: save RNG test in 'rngtest.txt'\n",
      "########-T<maxnum>: save RNG series test in 'rngstest.txt'\n",
      "########-v: display the current version\n\n",
  };
  for (const char* line : kLines) PrintPlain("%s", line);
}

// The number after -t or -T; text that is no number counts as 0, and a
// number too large for any test is bounded before it is range-checked.
int ParseTestLimit(const char* text) {
  errno = 0;
  // "-t1000x" gives 1000 and a bare "-t" gives 0. Digits beyond the range of long long come back
  // as its limit, so "-t99999999999999999999" ends as INT_MAX, which the test then replaces with
  // its default range.
  long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The argument still carries its two-character option, hence the + 2. The file names repeat those
// opened in RunRandomNumberTest and must be changed together with them.
void RunRandomTestOption(int series, const char* argument) {
  PrintPlain("Testing the RNG...");
  RunRandomNumberTest(series, ParseTestLimit(argument + 2));
  PrintPlain("done.\nResults written to '%s'.\n", series == 0 ? "rngtest.txt" : "rngstest.txt");
}

// The hall of fame without a game: a small start-up around the list, shown
// or written into hiscore.doc.
void RunHighscoreOption(bool dump) {
  // The teardown below must match this start-up step by step; the message colors are loaded and
  // freed only when the list is shown.
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitSettingsMenus();
  InitializeConfiguration();
  OpenScreen();
  CheckScreenSize();
  if (!dump) LoadMessageColors();
  InitGameLog();
  InitMessageBuffer();
  std::string written;
  if (dump) {
    // The name is kept until the screen is closed, because the result is reported as plain output
    // after the teardown.
    written = DumpHighscores();
  } else {
    ShowHighscores();
  }
  FreeHighscores();
  FreeMessageBuffer();
  FinishConfiguration();
  FreeGameLog();
  if (!dump) FreeMessageColors();
  FreeWindows();
  CloseScreen();
  CloseLogFile();
  CleanUpFolders();
  if (!dump) return;
  if (written.empty()) {
    // The player gave up waiting for the list, or the file could not be written.
    PrintPlain("Highscore not dumped.\n");
  } else {
    PrintPlain("Highscore dumped to file '%s' in directory '%s'.\n", written.c_str(),
               GetPathSlot(StartFolder).c_str());
  }
}

// The options -d, -s, -S and -r set up the folders, and with them the
// start's sweeps, as they are read: every file named with -c is made known
// first, so that none is removed, whatever the order of the options. The
// arguments are stepped over as the reading below takes them (-c and -l
// each take the next one).
void KeepNamedConfigurationFiles(int argument_count, const char* const* arguments) {
  // The last argument is not looked at, since no name can follow it. In "-l -c x" the "-c" is the
  // name of a saved game, so x is not kept. A new option that takes a separate argument has to be
  // stepped over here as well as in ParseCommandLine.
  for (int i = 1; i + 1 < argument_count; ++i) {
    if (std::strcmp(arguments[i], "-c") == 0) {
      KeepFromSweeps(arguments[++i]);
    } else if (std::strcmp(arguments[i], "-l") == 0) {
      ++i;
    }
  }
}

}  // namespace

int ParseCommandLine(int argument_count, const char* const* arguments) {
  // Set before the loop, because -s and -S already create windows and check the screen size while
  // the arguments are being read.
  MapHeight = 25;
  MapWidth = 80;
  PrintBanner();
  KeepNamedConfigurationFiles(argument_count, arguments);
  // Once 0 it stays 0: "-v -m" still returns 0, although -m alone would leave 1. Reading goes on
  // after an output option, so a later unknown option still aborts.
  int result = 1;
  bool configuration_named = false;
  for (int i = 1; i < argument_count; ++i) {
    const char* argument = arguments[i];
    bool option = argument[0] == '-';
    if (std::strcmp(argument, "-c") == 0) {
      // The code below counts on this call not returning; otherwise the name would be read from
      // beyond the last argument.
      if (i + 1 >= argument_count) AbortForExternalProblem("Missing configuration file name.");
      // Catches "-n" before "-c"; the check under -n catches the other order, for which
      // configuration_named is kept.
      if (!UseConfigurationFile()) {
        AbortForExternalProblem("Unable to use both '-c' and '-n' parameters.");
      }
      // An over-long name stops there with its limit.
      SetConfigurationFileName(arguments[++i]);
      configuration_named = true;
    } else if (std::strcmp(argument, "-b") == 0) {
      PrintPlain("%s\n", kLicenceText);
      result = 0;
    } else if (std::strncmp(argument, "-t", 2) == 0) {
      // Only the first two characters were compared, so this branch takes every argument that
      // begins with -t, as the next one does for -T. A longer option with such a beginning would
      // have to be tested earlier.
      RunRandomTestOption(0, argument);
      result = 0;
    } else if (std::strncmp(argument, "-T", 2) == 0) {
      RunRandomTestOption(1, argument);
      result = 0;
    } else if (std::strcmp(argument, "-l") == 0) {
      if (i + 1 >= argument_count) {
        AbortForExternalProblem("Missing file name for the saved game to be loaded.");
      }
      SetPendingCharacterName(arguments[++i]);
    } else if (std::strcmp(argument, "-m") == 0) {
      SetMonochrome(true);
    } else if (option && std::strcmp(argument, "-D") == 0) {
      PrintContentCounts();
      result = 0;
    } else if (option && std::strcmp(argument, "-d") == 0) {
      PrintFolders();
      result = 0;
    } else if (std::strcmp(argument, "-n") == 0) {
      if (configuration_named) {
        AbortForExternalProblem("Unable to use both '-c' and '-n' parameters.");
      }
      SetUseConfigurationFile(false);
    } else if (option && std::strcmp(argument, "-s") == 0) {
      RunHighscoreOption(false);
      result = 0;
    } else if (option && std::strcmp(argument, "-S") == 0) {
      RunHighscoreOption(true);
      result = 0;
    } else if (std::strcmp(argument, "-v") == 0) {
      PrintPlain("Halvane %s\n\n", kVersionText);
      // These are the date and time at which this source file was compiled; rebuilding other files
      // alone does not change them.
      PrintPlain("Build: %s %s\n\n", __DATE__, __TIME__);
      result = 0;
    } else if (std::strcmp(argument, "-r") == 0) {
      CreateKeymapReferenceFile();
      result = 0;
    } else if (std::strcmp(argument, "-k") == 0) {
      SetKeymapWord(1);
    } else if (std::strcmp(argument, "-o") == 0) {
      PrintPlain("\n");
      // The indent is shared by all plain output, so it is set back to 0 before the next option
      // prints.
      SetPlainIndent(3);
      PrintPlain("VARN uses the following compile time options:\n%s", "PROC_OFF ALL_MONSTERS_MOVE ");
      SetPlainIndent(0);
      PrintPlain("\n");
      result = 0;
    } else if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
      PrintHelp();
      result = 0;
    } else {
      AbortForExternalProblem("Unknown option: '%s' (try 'varn -h').", argument);
    }
  }
  return result;
}

// Needs no earlier start-up: debug mode, folders and keymap are set up here and released in
// reverse order. The keymap must be initialized before the reference is written from it.
void CreateKeymapReferenceFile() {
  PrintPlain("Creating 'keyref.kbd'...");
  InitializeDebugMode();
  SetUpUserFolders();
  InitKeymap();
  WriteKeymapReference("keyref.kbd");
  FreeKeymap();
  CleanUpFolders();
  ShutdownDebugMode();
  PrintPlain("done.\n\n");
}

// With series 1 the raw draws are written one per line, in the order drawn; with any other value
// they are counted and only the totals are written. Both files are opened by bare name, so they
// land in the current directory and replace an earlier one.
void RunRandomNumberTest(int series, int highest) {
  // Values below 2 select the full range instead of failing, which is how "-t" without a number
  // works.
  if (highest < 2 || highest > kHighestTestNumber) highest = kHighestTestNumber;
  PrintPlain(" [highest number: %d] ", highest);
  if (series == 1) {
    SeedRandomGenerator();
    std::FILE* file = std::fopen("rngstest.txt", "w");
    if (file == nullptr) AbortForExternalProblem("Could not open 'rngstest.txt'.");
    for (int i = 0; i < kSeriesCount; ++i) std::fprintf(file, "%d\n", Random(highest + 1));
    // Output is buffered, so a failed write, for instance on a full disk, may show only on
    // closing. The single fprintf results are not looked at.
    if (std::fclose(file) != 0) AbortForExternalProblem("Could not close 'rngstest.txt'.");
    return;
  }
  std::vector<unsigned> counts;
  try {
    // One counter for each number from 0 to highest: "-t5" needs 6. The memory is claimed before
    // the long run of draws, so a shortage ends the test early.
    counts.assign(static_cast<size_t>(highest) + 1, 0);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Not enough memory for the RNG test.");
  }
  SeedRandomGenerator();
  PrintPlain("[be patient -- %d numbers are generated.]", kHistogramDraws);
  // The draw is used directly as an index, so Random(highest + 1) must stay within 0 to highest.
  // Even if all draws hit one number, the total fits an unsigned counter.
  for (int i = 0; i < kHistogramDraws; ++i) ++counts[static_cast<size_t>(Random(highest + 1))];
  std::FILE* file = std::fopen("rngtest.txt", "w");
  if (file == nullptr) AbortForExternalProblem("Could not open 'rngtest.txt'.");
  for (int i = 0; i <= highest; ++i) {
    // Four entries make a row: i = 3, 7, 11 and so on end the line. The widths hold the largest
    // cases, six digits for 250001 and eight for 25000000 draws.
    std::fprintf(file, "%6d: %-8u%s", i, counts[static_cast<size_t>(i)],
                 (i + 1) % 4 == 0 ? "\n" : "  |  ");
  }
  if (std::fclose(file) != 0) AbortForExternalProblem("Could not close 'rngtest.txt'.");
}

}  // namespace varn
