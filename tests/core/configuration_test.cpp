#include "core/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "core/folders.h"
#include "core/user_text_file.h"
#include "tests/support/death_test.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

using test::QuietFailure;

std::string Literal(const std::string& text) { return test::LiteralPattern(text); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Configuration : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_.data());
    SetPathSlot(DataFolder, home_.data());
    SetPathSlot(StartFolder, home_.start());
    FinishConfiguration();
    SetConfigurationFileName("");
    SetUseConfigurationFile(true);
    TakeSystemMessages();
  }
  void TearDown() override {
    FinishConfiguration();
    SetUseConfigurationFile(true);
    SetConfigurationFileName("");
  }

  std::string ConfigPath() const { return home_.data() + "/varn.cfg"; }
  void WriteConfig(const std::string& body) {
    WriteFileText(ConfigPath(), kConfigurationVersionLine + body);
  }

  TempHome home_;
};

TEST_F(Configuration, FirstStartWritesTheDefaultFileAndTheSecondStartKeepsIt) {
  InitializeConfiguration();
  std::string written = ReadFileText(ConfigPath());
  EXPECT_EQ(written, InitialConfigurationText());
  ASSERT_EQ(written.rfind(kConfigurationVersionLine, 0), 0u);

  std::vector<std::string> lines = Lines(written);
  size_t header = 0;
  while (header < lines.size() && lines[header].rfind('#', 0) == 0) ++header;
  EXPECT_EQ(header, 147u);
  EXPECT_EQ(lines[header - 1], "#");
  // Below Auto_Save_Interval the header names the values of its row.
  const OptionValueRule interval = OptionValueRuleOf(FindOption("Auto_Save_Interval"));
  const auto listed = std::find(lines.begin(), lines.end(), "#    Auto_Save_Interval  [number]");
  ASSERT_LT(listed + 2, lines.end());
  EXPECT_EQ(listed[1], "#          " + std::to_string(interval.special_value) + " to deactivate");
  EXPECT_EQ(listed[2], "#          >= " + std::to_string(interval.minimum) + " otherwise");
  for (size_t i = header; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find('='), 23u) << lines[i];  // the '=' stands in column 24
  }
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(written.substr(written.size() - 2), "\n\n");

  // The initial file differs from the table in two places.
  EXPECT_EQ(ConfigValue("Item_Status_Color"), "cyan");
  EXPECT_EQ(ItemStatusColor(), 3);
  EXPECT_EQ(ConfigValue("Persistence"), "20");
  EXPECT_EQ(ConfigValue("Message_Buffer_Size"), "100");  // from the table
  EXPECT_EQ(ConfigValue("Verbose_Log_Format"), "sdbwcleimka");
  EXPECT_TRUE(UncursedText().empty());
  EXPECT_TRUE(TakeSystemMessages().empty());

  FinishConfiguration();
  InitializeConfiguration();
  EXPECT_EQ(ReadFileText(ConfigPath()), written);
}

TEST_F(Configuration, HeaderListsEveryBooleanOptionButPickHelp) {
  std::vector<std::string> lines = Lines(InitialConfigurationText());
  std::set<std::string> listed;
  size_t at = 0;
  while (lines[at] != "#  Boolean variables (default = false):") ++at;
  EXPECT_EQ(lines[at + 1], "#  " + std::string(36, '-'));
  for (at += 2; lines[at] != "#"; ++at) listed.insert(lines[at].substr(5));
  std::set<std::string> booleans;
  for (const OptionDefinition& option : OptionDefinitionTable) {
    if (std::string(option.values) == "true|false" && std::string(option.key) != "Show_Pick_Help") {
      booleans.insert(option.key);
    }
  }
  EXPECT_EQ(listed.size(), 44u);
  EXPECT_EQ(listed, booleans);
}

TEST_F(Configuration, SavedFileRoundTripsByteForByte) {
  InitializeConfiguration();
  SetConfigValue("Name", "Ysolde", true);
  SetConfigValue("Unknown_Option", "kept as written", false);
  SaveConfigurationFile();
  std::string saved = ReadFileText(ConfigPath());
  // Keys are padded to the longest one, Hide_Interruption_Messages.
  EXPECT_NE(saved.find("\nName" + std::string(22, ' ') + " = Ysolde\n"), std::string::npos);
  EXPECT_EQ(saved.find("\nAuto_Pickup"), std::string::npos);  // unset options are not written

  FinishConfiguration();
  InitializeConfiguration();
  EXPECT_EQ(ConfigValue("name"), "Ysolde");
  EXPECT_EQ(ConfigValue("UNKNOWN_OPTION"), "kept as written");
  SaveConfigurationFile();
  EXPECT_EQ(ReadFileText(ConfigPath()), saved);
}

// The file is read again before it is rewritten: what the player changed
// in it by hand since it was last read or written stands (a line taken out
// gives the option its default), unless the game changed the same setting
// meanwhile; the game's own changes are written.
TEST_F(Configuration, ARewriteKeepsTheEditsMadeInTheFileMeanwhile) {
  InitializeConfiguration();
  std::string text = ReadFileText(ConfigPath());
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("Auto_Save_Interval     = 1000\n", "Auto_Save_Interval = 500\n");
  replace("Persistence            = 20\n", "");
  replace("Base_Delay_Factor      = 10\n", "BASE_DELAY_FACTOR = 5\n");
  text += "Quitters_Allowed = true\nMy_Own_Key = mine\n";
  WriteFileText(ConfigPath(), text);
  SetConfigValue("Base_Delay_Factor", "0", true);
  SetConfigValue("Walk_Carefully", "false", true);
  SaveConfigurationFile();

  const struct {
    const char* key;
    const char* value;
  } expected[] = {{"Auto_Save_Interval", "500"}, {"Quitters_Allowed", "true"},
                  {"My_Own_Key", "mine"},        {"Persistence", "50"},
                  {"Base_Delay_Factor", "0"},    {"Walk_Carefully", "false"},
                  {"Colored_PC", "true"}};
  const std::string saved = ReadFileText(ConfigPath());
  for (const auto& [key, value] : expected) {
    EXPECT_EQ(ConfigValue(key), value) << key;
    EXPECT_TRUE(test::FindsMatch(saved, "\n" + std::string(key) + " += " + value + "\n"))
        << key << saved;
  }
  EXPECT_EQ(saved.find("BASE_DELAY_FACTOR"), std::string::npos) << saved;

  // The next rewrite starts from what this one wrote.
  SaveConfigurationFile();
  EXPECT_EQ(ReadFileText(ConfigPath()), saved);
}

// A file that now holds a line the start would refuse is not rewritten:
// the player mends it, and the game's change lasts for the run.
TEST_F(Configuration, AFileEditedIntoOneTheStartRefusesIsLeftAsItIs) {
  for (const char* edit : {"Colored_PC true\n", "Auto_Save_Interval = 700\n",
                           "Item_Status_Color = black\n"}) {
    SCOPED_TRACE(edit);
    FinishConfiguration();
    fs::remove(ConfigPath());
    InitializeConfiguration();
    std::string text = ReadFileText(ConfigPath());
    if (std::string(edit).starts_with("Item_Status_Color")) {
      const std::string line = "Item_Status_Color      = cyan\n";
      text.replace(text.find(line), line.size(), edit);
    } else {
      text += edit;
    }
    WriteFileText(ConfigPath(), text);
    SetConfigValue("Walk_Carefully", "false", true);
    SaveConfigurationFile();
    EXPECT_EQ(ReadFileText(ConfigPath()), text);
    EXPECT_EQ(ConfigValue("Walk_Carefully"), "false");
    EXPECT_EQ(ConfigValue("Item_Status_Color"), "cyan");
  }
}

TEST_F(Configuration, OutdatedFileIsKeptUnderTheFirstFreeNumber) {
  struct Case {
    std::string old_text;
    std::vector<std::string> present;
    std::string kept_as;
  };
  const Case cases[] = {
      {"# DO NOT CHANGE: [Configuration file version 12]\nName = Old\n", {}, "varn.cfg.0"},
      {"Name = Edited\n", {"varn.cfg.0", "varn.cfg.1"}, "varn.cfg.2"},
      {"", {}, "varn.cfg.0"},
  };
  for (const Case& c : cases) {
    std::vector<fs::path> old_files;
    for (const auto& entry : fs::directory_iterator(home_.data())) old_files.push_back(entry.path());
    for (const fs::path& path : old_files) fs::remove(path);
    for (const std::string& name : c.present) WriteFileText(home_.data() + "/" + name, "older");
    WriteFileText(ConfigPath(), c.old_text);
    FinishConfiguration();
    InitializeConfiguration();
    EXPECT_EQ(ReadFileText(home_.data() + "/" + c.kept_as), c.old_text) << c.kept_as;
    EXPECT_EQ(ReadFileText(ConfigPath()), InitialConfigurationText());
    EXPECT_FALSE(IsConfigValueSet("Name"));
    std::vector<std::string> notices = TakeSystemMessages();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("renamed to '" + c.kept_as + "'"), std::string::npos);
  }
}

TEST_F(Configuration, LookUpIgnoresTheCaseOfKeysAndEmptyValuesKeepDefaults) {
  WriteConfig(
      "  AUTO_SAVE_INTERVAL = 500\n"
      "Colored_PC=TRUE\n"
      "Base_Delay_Factor =   \n"
      "Uncursed_String = plain old   \n"
      "Item_Status_Color = light red\r\n"
      "   # a comment of the user's\n"
      "\n"
      "Name = no newline at the end");
  InitializeConfiguration();
  EXPECT_EQ(ConfigValue("Auto_Save_Interval"), "500");
  EXPECT_EQ(ConfigNumber("auto_save_interval", 0), 500);
  EXPECT_TRUE(ConfigIsTrue("colored_pc"));
  EXPECT_TRUE(ConfigValueIs("COLORED_PC", "true"));
  EXPECT_EQ(ConfigValue("Base_Delay_Factor"), "10");
  EXPECT_EQ(UncursedText(), "plain old");
  EXPECT_EQ(ItemStatusColor(), 12);
  EXPECT_EQ(ConfigValue("Name"), "no newline at the end");
  EXPECT_FALSE(ConfigIsTrue("No_Such_Option"));
  EXPECT_EQ(ConfigValue("No_Such_Option"), "");

  ToggleBooleanOption("Colored_PC", false);
  EXPECT_EQ(ConfigValue("Colored_PC"), "false");
  ToggleBooleanOption("Colored_PC", false);
  EXPECT_TRUE(ConfigIsTrue("Colored_PC"));
  // The key keeps one entry however often it is replaced.
  int entries = 0;
  for (const ConfigEntry& entry : ConfigEntries()) entries += entry.key == "Colored_PC";
  EXPECT_EQ(entries, 1);
}

TEST_F(Configuration, WithoutConfigurationFileEveryOptionHasItsTableDefault) {
  SetUseConfigurationFile(false);
  WriteConfig("Name = Mine\n");
  InitializeConfiguration();
  EXPECT_EQ(ConfigValue("Item_Status_Color"), "light gray");
  EXPECT_EQ(ItemStatusColor(), 7);
  EXPECT_EQ(ConfigValue("Persistence"), "50");
  EXPECT_FALSE(IsConfigValueSet("Name"));
  // Saving must not replace the user's file with the defaults.
  SetConfigValue("Fast_More", "true", true);
  SaveConfigurationFile();
  EXPECT_EQ(ReadFileText(ConfigPath()), kConfigurationVersionLine + std::string("Name = Mine\n"));
}

TEST_F(Configuration, NamedConfigurationFileIsReadAndSavedWhereTheUserNamedIt) {
  // A relative name counts from the folder the game was started in, an
  // absolute one is taken as it is; neither is looked for in the data folder.
  WriteFileText(home_.data() + "/mine.cfg", "Name = InTheDataFolder\n");
  fs::create_directories(home_.start() + "/sub");
  WriteFileText(home_.start() + "/sub/mine.cfg", "Name = Named\n");
  WriteFileText(home_.root() + "/elsewhere.cfg", "Name = Absolute\n");
  struct Case {
    std::string name;
    std::string path;
    const char* value;
  };
  const Case cases[] = {
      {"sub/mine.cfg", home_.start() + "/sub/mine.cfg", "Named"},
      {"./sub/../sub/mine.cfg", home_.start() + "/sub/mine.cfg", "Named"},
      {home_.root() + "/elsewhere.cfg", home_.root() + "/elsewhere.cfg", "Absolute"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinishConfiguration();
    SetConfigurationFileName(c.name);
    InitializeConfiguration();
    EXPECT_EQ(ConfigValue("Name"), c.value);
    SetConfigValue("Fast_More", "true", true);
    SaveConfigurationFile();
    EXPECT_NE(ReadFileText(c.path).find("Fast_More"), std::string::npos);
  }
  EXPECT_EQ(ReadFileText(home_.data() + "/mine.cfg"), "Name = InTheDataFolder\n");
}

struct MalformedFile {
  std::string body;
  std::string message;
};

std::vector<MalformedFile> MalformedFileCases() {
  return {
      {"AUTO_SAVE_INTERVAL = 500\nAuto_Save_Interval = 700\n",
       "Duplicate definition for id 'Auto_Save_Interval' [500/700]."},
      {"Colored_PC true\n", "Missing '=' in line 2 of file 'varn.cfg'."},
      {"= true\n", "Missing option name in line 2 of file 'varn.cfg'."},
      {"Item_Status_Color = black\n", "'Item_Status_Color' must not have the value 'black'."},
      {"Item_Status_Color = Cyan\n", "Invalid color definition for 'Item_Status_Color': 'Cyan'."},
      {"Name = " + std::string(300, 'x') + "\n",
       "Line 2 of file 'varn.cfg' is longer than 252 characters."},
      {std::string("Name = a\0b\n", 11),
       "Line 2 of file 'varn.cfg' contains an invalid character (code 0)."},
      {"Name = \x01\x02junk\n", "Line 2 of file 'varn.cfg' contains an invalid character (code 1)."},
  };
}

class MalformedFiles : public Configuration, public testing::WithParamInterface<MalformedFile> {};

TEST_P(MalformedFiles, StopWithAClearMessage) {
  WriteConfig(GetParam().body);
  EXPECT_EXIT((QuietFailure(), InitializeConfiguration()), testing::ExitedWithCode(1),
              Literal(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Configuration, MalformedFiles, testing::ValuesIn(MalformedFileCases()));

TEST_F(Configuration, AConfigurationThatIsNoPlainFileStopsAndIsKept) {
  fs::create_directories(ConfigPath());
  EXPECT_EXIT((QuietFailure(), InitializeConfiguration()), testing::ExitedWithCode(1),
              "The configuration file 'varn.cfg' in '.*' is not a plain file");
  EXPECT_TRUE(fs::is_directory(ConfigPath()));
}

TEST_F(Configuration, AnUnusableConfigurationStopsAndIsKept) {
  // Whatever keeps a file from being read stops the start; nothing replaces it.
  struct Unusable {
    const char* name;
    void (*make)(const std::string& path);
    std::string message;
  };
  const Unusable unusable[] = {
      {"pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
       "The configuration file 'varn.cfg' in '.*' is not a plain file"},
      {"link to itself", [](const std::string& path) { fs::create_symlink("varn.cfg", path); },
       "Could not open the configuration file 'varn.cfg' in '.*' \\(Too many levels of symbolic "
       "links\\)"},
      {"larger than the bound",
       [](const std::string& path) {
         WriteFileText(path, kConfigurationVersionLine);
         fs::resize_file(path, kUserTextFileLimit + 1);
       },
       "The configuration file 'varn.cfg' in '.*' is 1048577 bytes long"},
  };
  for (const Unusable& c : unusable) {
    SCOPED_TRACE(c.name);
    c.make(ConfigPath());
    EXPECT_EXIT((QuietFailure(), InitializeConfiguration()), testing::ExitedWithCode(1),
                "WARN  : " + c.message);
    EXPECT_TRUE(fs::exists(fs::symlink_status(ConfigPath())));
    EXPECT_FALSE(fs::exists(ConfigPath() + ".0"));
    fs::remove(ConfigPath());
  }
}

TEST_F(Configuration, AMissingNamedConfigurationStops) {
  SetConfigurationFileName("missing.cfg");
  EXPECT_EXIT((QuietFailure(), InitializeConfiguration()), testing::ExitedWithCode(1),
              Literal("Could not open the specified configuration file 'missing.cfg'."));
}

TEST_F(Configuration, AnUnreadableConfigurationStopsAndIsKept) {
  if (getuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  WriteConfig("Name = Private\n");
  chmod(ConfigPath().c_str(), 0200);
  EXPECT_EXIT((QuietFailure(), InitializeConfiguration()), testing::ExitedWithCode(1),
              "Could not open the configuration file 'varn.cfg'");
  chmod(ConfigPath().c_str(), 0600);
  EXPECT_EQ(ReadFileText(ConfigPath()), kConfigurationVersionLine + std::string("Name = Private\n"));
}

TEST_F(Configuration, FilesFromOtherSystemsAreReadAsTheyAre) {
  const std::string line = kConfigurationVersionLine;
  const std::string texts[] = {
      "\xEF\xBB\xBF" + line + "Name = Marked\n",
      line.substr(0, line.size() - 1) + "\r\nName = Marked\r\n",
  };
  for (const std::string& text : texts) {
    FinishConfiguration();
    WriteFileText(ConfigPath(), text);
    InitializeConfiguration();
    EXPECT_EQ(ConfigValue("Name"), "Marked");
    EXPECT_EQ(ReadFileText(ConfigPath()), text);
    EXPECT_FALSE(fs::exists(ConfigPath() + ".0"));
    EXPECT_TRUE(TakeSystemMessages().empty());
  }
}

TEST_F(Configuration, ManyKeysKeepOneEntryEachInByteOrder) {
  std::string body;
  for (int i = 0; i < 2000; ++i) body += "Key_" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  WriteConfig(body + "name = lower\n");
  InitializeConfiguration();
  EXPECT_EQ(ConfigValue("KEY_1999"), "1999");
  SetConfigValue("KEY_7", "replaced", true);
  SetConfigValue("Name", "upper", true);
  std::vector<ConfigEntry> entries = ConfigEntries();
  EXPECT_EQ(entries.size(), 2000u + kOptionCount);
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const ConfigEntry& a, const ConfigEntry& b) { return a.key < b.key; }));
  int sevens = 0;
  for (const ConfigEntry& entry : entries) {
    if (entry.key == "KEY_7") {
      EXPECT_EQ(entry.value, "replaced");
    }
    sevens += entry.key == "KEY_7" || entry.key == "Key_7";
    EXPECT_NE(entry.key, "name");
  }
  EXPECT_EQ(sevens, 1);
  EXPECT_EQ(ConfigValue("name"), "upper");
}

TEST_F(Configuration, ValidValuesFollowTheGrammarOfEachOption) {
  struct Case {
    const char* key;
    const char* value;
    bool valid;
  };
  const Case cases[] = {
      {"Auto_Save_Interval", "0", true},     {"Auto_Save_Interval", "49", false},
      {"Auto_Save_Interval", "10000", true}, {"Auto_Save_Interval", "10001", false},
      {"Auto_Save_Interval", "", true},      {"Auto_Save_Interval", "-5", false},
      {"Base_Delay_Factor", "99999999999999", false},
      {"Colored_PC", "true", true},          {"Colored_PC", "TRUE", false},
      {"Sex", "Female", true},               {"Sex", "", true},
      {"Sex", "female", false},              {"Class", "Chaos Knight", true},
      {"Race", "Elf", false},                {"Race_Mask", "abl", true},
      {"Race_Mask", "abz", false},           {"Auto_Pickup", "$\\\"~", true},
      {"Item_Status_Color", "light gray", true},
      {"Item_Status_Color", "black", false}, {"Name", "anything at all", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidOptionValue(FindOption(c.key), c.value), c.valid) << c.key << "=" << c.value;
  }
  EXPECT_EQ(FindOption("colored_pc"), -1);  // the menu's look-up is exact
}

TEST_F(Configuration, EditorsStoreCheckedValues) {
  SetUseConfigurationFile(false);
  InitializeConfiguration();
  int interval = FindOption("Auto_Save_Interval");
  OptionDialog dialog = OptionEditorDialog(interval);
  EXPECT_EQ(dialog.kind, OptionKind::Number);
  EXPECT_NE(dialog.text.find("Enter a new value (50-10000, 0 to deactivate, ENTER = 1000):"),
            std::string::npos);
  const std::pair<int, const char*> numbers[] = {{20, "50"}, {0, "0"}, {20000, "10000"},
                                                 {-1, "10000"}, {777, "777"}};
  for (const auto& [typed, stored] : numbers) {
    ApplyOptionNumber(interval, typed);
    EXPECT_EQ(ConfigValue("Auto_Save_Interval"), stored) << typed;
  }

  int sex = FindOption("Sex");
  dialog = OptionEditorDialog(sex);
  EXPECT_EQ(dialog.answer_keys, "ABCZ ");
  EXPECT_NE(dialog.text.find("\t[A] Male\n\t[B] female\n\t[C] No selection\n"), std::string::npos);
  EXPECT_FALSE(ApplyOptionLetter(sex, 'b'));
  EXPECT_EQ(ConfigValue("Sex"), "Female");
  EXPECT_FALSE(ApplyOptionLetter(sex, 'Z'));
  EXPECT_EQ(ConfigValue("Sex"), "Female");

  int mask = FindOption("Race_Mask");
  EXPECT_TRUE(ApplyOptionLetter(mask, 'B'));
  EXPECT_TRUE(ApplyOptionLetter(mask, 'L'));
  EXPECT_EQ(ConfigValue("Race_Mask"), "bl");
  EXPECT_TRUE(ApplyOptionLetter(mask, 'b'));
  EXPECT_EQ(ConfigValue("Race_Mask"), "l");
  dialog = OptionEditorDialog(mask);
  EXPECT_NE(dialog.text.find("\t[A] { } Human     [G] { } Gnome\n"), std::string::npos);
  EXPECT_NE(dialog.text.find("[L] {X} Ratling\n"), std::string::npos);
  EXPECT_NE(dialog.text.find("\nYour choice [A-L, Z to abort]:"), std::string::npos);

  int uncursed = FindOption("Uncursed_String");
  ApplyOptionText(uncursed, "plain");
  EXPECT_EQ(ConfigValue("Uncursed_String"), "plain");
  ApplyOptionText(uncursed, "");
  EXPECT_EQ(ConfigValue("Uncursed_String"), "uncursed");
  ApplyOptionText(FindOption("Name"), "");
  EXPECT_FALSE(IsConfigValueSet("Name"));
}

// The pages follow the table, however many options it holds: a page at a
// time down to a last page that is full, a page at a time back up to the
// first option.
TEST_F(Configuration, OptionsMenuPagesKeepTheLastPageFull) {
  SetUseConfigurationFile(false);
  InitializeConfiguration();
  const int page = OptionsMenuPageSize(25);
  ASSERT_EQ(page, 19);
  ASSERT_GT(kOptionCount, 2 * page);  // pages enough for both keys of each way
  const int last = kOptionCount - page;
  int first = 0;
  EXPECT_EQ(OptionsMenuKeyHelp(first, page), "[A-S] Edit - [+] Page downwards - [Z ] Exit");
  std::vector<int> tops = {first};
  for (int turn = 0; first < last; ++turn) {
    HandleOptionsMenuKey(turn % 2 == 0 ? "+" : "\\D", first, page);
    EXPECT_EQ(first, std::min(tops.back() + page, last));
    if (first == tops.back()) break;  // stuck: told above
    tops.push_back(first);
  }
  // Every option is on a page, and no page is only a part of another.
  EXPECT_EQ(tops.size(), static_cast<size_t>((kOptionCount + page - 1) / page));
  HandleOptionsMenuKey("+", first, page);
  EXPECT_EQ(first, last);
  EXPECT_EQ(OptionsMenuKeyHelp(first, page), "[A-S] Edit - [-] Page upwards - [Z ] Exit");
  OptionsMenuStep step = HandleOptionsMenuKey("s", first, page);
  EXPECT_EQ(step.action, OptionsMenuAction::Edit);
  EXPECT_EQ(step.option_index, kOptionCount - 1);
  EXPECT_EQ(HandleOptionsMenuKey("T", first, page).action, OptionsMenuAction::Ignore);
  EXPECT_EQ(HandleOptionsMenuKey("\\S", first, page).action, OptionsMenuAction::Leave);
  for (int turn = 0; first > 0; ++turn) {
    const int before = first;
    HandleOptionsMenuKey(turn % 2 == 0 ? "-" : "\\U", first, page);
    ASSERT_EQ(first, std::max(before - page, 0));
  }

  // The page that holds Persistence shows its options in table order, the
  // value the menu would not store marked.
  SetConfigValue("Persistence", "5", true);
  const int persistence = FindOption("Persistence");
  const int shown = persistence / page * page;
  std::vector<OptionsMenuLine> lines = OptionsMenuPage(shown, page);
  ASSERT_EQ(lines.size(), static_cast<size_t>(std::min(page, kOptionCount - shown)));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].letter, static_cast<char>('A' + i));
    EXPECT_EQ(lines[i].key, OptionDefinitionTable[shown + i].key);
    EXPECT_EQ(lines[i].value_valid, lines[i].option_index != persistence) << lines[i].key;
  }
  EXPECT_EQ(lines[persistence - shown].key, "Persistence");
}

// ---- Numbers the options menu would not store -----------------------------

// What the step prints through ReportMinorError without a screen, its
// wrapped lines joined again.
// The text without its blanks: the plain output cuts a word longer than a
// line (a folder's path) into pieces and wraps between them, and a piece
// that fills its line to the end takes the blank after it, so a message
// that names a folder is compared without them.
std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

std::string MinorErrorsOf(const std::function<void()>& step) {
  testing::internal::CaptureStdout();
  step();
  std::string joined;
  for (char c : testing::internal::GetCapturedStdout()) {
    if (c == '\n') c = ' ';
    if (c != ' ' || (!joined.empty() && joined.back() != ' ')) joined += c;
  }
  return joined;
}

TEST_F(Configuration, ANumberTheMenuWouldRefuseTakesTheNearestAllowedValueOrTheDefault) {
  struct Case {
    const char* key;
    const char* value;
    const char* taken;  // "" when the value stands
  };
  const Case cases[] = {
      {"Auto_Save_Interval", "99999999999999999999", "10000"},
      {"Auto_Save_Interval", "+5", "50"},
      {"Auto_Save_Interval", "20", "50"},
      {"Auto_Save_Interval", "-3", "50"},
      {"Auto_Save_Interval", "+0", "0"},
      {"Auto_Save_Interval", "-99999999999999999999", "50"},
      {"Auto_Save_Interval", "often", "1000"},
      {"Auto_Save_Interval", "1e3", "1000"},
      {"Auto_Save_Interval", "5 0", "1000"},
      {"Auto_Save_Interval", "0", ""},
      {"Auto_Save_Interval", "10000", ""},
      {"Base_Delay_Factor", "101", "100"},
      {"Base_Delay_Factor", "-1", "0"},
      {"Base_Delay_Factor", "0", ""},
      {"Message_Buffer_Size", "49", "50"},
      {"Message_Buffer_Size", "10001", "10000"},
      {"Persistence", "007", "10"},
      {"Persistence", "0050", ""},
      {"Quick_Hint_Limit", "12abc", "10"},
      {"Quick_Hint_Limit", "1000001", "1000000"},
      {"Recovery", "+500", "500"},
      {"Recovery", "501", "500"},
      // Options of other kinds are not numbers.
      {"Colored_PC", "yes", ""},
      {"Name", "+5", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberOptionReplacement(FindOption(c.key), c.value), c.taken)
        << c.key << " = " << c.value;
  }
}

// Every number option is held to what its menu editor stores, whatever the
// file says.
TEST_F(Configuration, EveryNumberOptionTakesOnlyWhatItsEditorStores) {
  int numbers = 0;
  for (int index = 0; index < kOptionCount; ++index) {
    const OptionValueRule rule = OptionValueRuleOf(index);
    if (rule.kind != OptionKind::Number) continue;
    ++numbers;
    const std::string probes[] = {"-1", "+5", "99999999999999999999", "1e3", "",
                                  std::to_string(rule.maximum + 1),
                                  std::to_string(rule.minimum - 1)};
    for (const std::string& probe : probes) {
      const std::string taken = NumberOptionReplacement(index, probe);
      const std::string kept = taken.empty() ? probe : taken;
      EXPECT_TRUE(kept.empty() || IsValidOptionValue(index, kept))
          << OptionDefinitionTable[index].key << " = " << probe << " keeps " << kept;
    }
  }
  EXPECT_GT(numbers, 0);
}

// The start tells every fixed line in its system message and plays by the
// fixed values, which the next rewrite writes; a number put into the file
// later is fixed and told by that rewrite, once.
TEST_F(Configuration, NumbersOutOfRangeAreToldByLineAndNeverKept) {
  WriteConfig(
      "Auto_Save_Interval = 99999999999999999999\n"
      "base_delay_factor = +5\n"
      "Persistence = many\n"
      "Recovery = 60\n");
  InitializeConfiguration();
  EXPECT_EQ(ConfigValue("Auto_Save_Interval"), "10000");
  EXPECT_EQ(ConfigValue("Base_Delay_Factor"), "5");
  EXPECT_EQ(ConfigValue("Persistence"), "50");
  EXPECT_EQ(ConfigValue("Recovery"), "60");
  const std::vector<std::string> notices = TakeSystemMessages();
  ASSERT_EQ(notices.size(), 1u);
  for (const char* told :
       {"Line 2: 'Auto_Save_Interval' cannot be '99999999999999999999' (allowed: 0 or "
        "50-10000); VARN uses 10000.",
        "Line 3: 'Base_Delay_Factor' cannot be '+5' (allowed: 0-100); VARN uses 5.",
        "Line 4: 'Persistence' cannot be 'many' (allowed: 10-500); VARN uses its default 50."}) {
    EXPECT_NE(notices[0].find(told), std::string::npos) << notices[0];
  }
  EXPECT_EQ(notices[0].find("Recovery"), std::string::npos) << notices[0];

  // The rewrite writes the fixed values and tells nothing again.
  EXPECT_EQ(MinorErrorsOf(SaveConfigurationFile), "");
  std::string text = ReadFileText(ConfigPath());
  EXPECT_TRUE(test::FindsMatch(text, "\nAuto_Save_Interval += 10000\n")) << text;
  EXPECT_TRUE(test::FindsMatch(text, "\nPersistence += 50\n")) << text;
  EXPECT_EQ(text.find("+5"), std::string::npos) << text;

  const std::vector<std::string> lines = Lines(text);
  const auto hint_limit = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("Quick_Hint_Limit");
  });
  ASSERT_NE(hint_limit, lines.end());
  const std::string line_number = std::to_string(hint_limit - lines.begin() + 1);
  text.replace(text.find(*hint_limit), hint_limit->size(), "Quick_Hint_Limit = -7");
  WriteFileText(ConfigPath(), text);
  const std::string told = MinorErrorsOf(SaveConfigurationFile);
  EXPECT_NE(told.find("[ERROR: Line " + line_number +
                      " of file 'varn.cfg': 'Quick_Hint_Limit' cannot be '-7' (allowed: "
                      "0-1000000); VARN uses 0.]"),
            std::string::npos)
      << told;
  EXPECT_EQ(MinorErrorsOf(SaveConfigurationFile), "");
  EXPECT_EQ(ConfigValue("Quick_Hint_Limit"), "0");
  EXPECT_TRUE(test::FindsMatch(ReadFileText(ConfigPath()), "\nQuick_Hint_Limit += 0\n"));
}

// ---- Rewriting the file ------------------------------------------------------

// A rewrite that fails names the step: the temporary file that could not be
// made beside the file, or the file that could not be replaced.
TEST_F(Configuration, AFailedRewriteNamesTheStepThatFailed) {
  struct Case {
    const char* name;
    std::string path;
    std::string message;
  };
  WriteFileText(home_.root() + "/plain", "a file, not a folder");
  fs::create_directories(home_.root() + "/folder.cfg");
  const Case cases[] = {
      {"no temporary file", home_.root() + "/plain/varn.cfg",
       "Could not save the configuration file '" + home_.root() +
           "/plain/varn.cfg': its folder does not let VARN make the temporary file that "
           "replaces it (Not a directory). The file is unchanged."},
      {"no replacement", home_.root() + "/folder.cfg",
       "Could not replace the configuration file '" + home_.root() +
           "/folder.cfg' by its new version (Is a directory). The file is unchanged."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved before the file was read, so that the write is what fails.
    SetConfigurationFileName(c.path);
    EXPECT_EXIT((QuietFailure(), SaveConfigurationFile()), testing::ExitedWithCode(1),
                Literal(c.message));
  }
  EXPECT_TRUE(fs::is_empty(home_.root() + "/folder.cfg"));
}

// A new game rewrites the file as it starts; before a character is made,
// the game asks whether that rewrite would stop, in its words.
TEST_F(Configuration, TheCheckBeforeANewGameFindsWhatWouldStopTheRewrite) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* message;  // "" when the rewrite can go on
  };
  const Case cases[] = {
      {"a plain file", [](const std::string&) {}, ""},
      {"no file", [](const std::string& path) { fs::remove(path); }, ""},
      {"a read-only file", [](const std::string& path) { chmod(path.c_str(), 0444); }, ""},
      {"a folder",
       [](const std::string& path) {
         fs::remove(path);
         fs::create_directories(path);
       },
       "The configuration file 'varn.cfg' in '.*' is not a plain file."},
      {"a pipe",
       [](const std::string& path) {
         fs::remove(path);
         mkfifo(path.c_str(), 0600);
       },
       "The configuration file 'varn.cfg' in '.*' is not a plain file."},
      {"larger than the bound",
       [](const std::string& path) { fs::resize_file(path, kUserTextFileLimit + 1); },
       "The configuration file 'varn.cfg' in '.*' is 1048577 bytes long"},
  };
  InitializeConfiguration();
  const std::string written = ReadFileText(ConfigPath());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(ConfigPath());
    const std::string problem = ConfigurationFileWriteProblem();
    if (*c.message == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_TRUE(test::FindsMatch(problem, c.message)) << problem;
    }
    fs::remove(ConfigPath());
    WriteFileText(ConfigPath(), written);
  }
  SetUseConfigurationFile(false);
  fs::remove(ConfigPath());
  fs::create_directories(ConfigPath());
  EXPECT_EQ(ConfigurationFileWriteProblem(), "");
}

// A read-only file is the player's: a rewrite leaves it as it is, and the
// player hears once when a setting changed in the game is thus not saved.
TEST_F(Configuration, AReadOnlyFileIsLeftAsItIs) {
  InitializeConfiguration();
  const std::string mine = ReadFileText(ConfigPath()) + "# my own note\n";
  WriteFileText(ConfigPath(), mine);
  chmod(ConfigPath().c_str(), 0444);
  EXPECT_EQ(MinorErrorsOf(SaveConfigurationFile), "");
  SetConfigValue("Walk_Carefully", "false", true);
  const std::string told = MinorErrorsOf(SaveConfigurationFile);
  EXPECT_NE(WithoutBlanks(told).find(WithoutBlanks(
                "[ERROR: The configuration file 'varn.cfg' in '" + home_.data() +
                "' is read-only, so VARN leaves it as it is; settings changed now last for "
                "this run only.]")),
            std::string::npos)
      << told;
  SetConfigValue("Fast_More", "true", true);
  EXPECT_EQ(MinorErrorsOf(SaveConfigurationFile), "");
  EXPECT_EQ(ConfigValue("Walk_Carefully"), "false");
  EXPECT_EQ(ReadFileText(ConfigPath()), mine);
  struct stat status {};
  ASSERT_EQ(stat(ConfigPath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
  chmod(ConfigPath().c_str(), 0644);
}

size_t LongestLine(const std::string& text) {
  size_t longest = 0;
  for (const std::string& line : Lines(text)) longest = std::max(longest, line.size());
  return longest;
}

// A file the start read is never rewritten into one it refuses: a long key
// of the player's pads no other line beyond the longest option, a long
// value takes the padding away, and a text that would still pass the bound
// leaves the old file, which the player hears once a run. The start's
// rewrite and the one after a change are both checked.
TEST_F(Configuration, ARewriteNeverMakesAFileTheStartRefuses) {
  size_t widest_option = 0;
  for (const OptionDefinition& option : OptionDefinitionTable) {
    widest_option = std::max(widest_option, std::string(option.key).size());
  }
  const auto padded = [&](const std::string& key) {
    return key + std::string(widest_option - key.size(), ' ');
  };
  const auto limit = static_cast<size_t>(kUserTextFileLimit);
  const std::string version = kConfigurationVersionLine;
  const auto setting = [](int i, const std::string& value) {
    return "k" + std::to_string(i) + "=" + value + "\n";
  };

  const std::string long_key(230, 'K');
  std::string long_key_file = version + long_key + "=1\n";
  for (int i = 0; i < 5000; ++i) long_key_file += setting(i, std::to_string(i));

  // Long values keep the files at the bound to a few thousand lines.
  const std::string long_value(200, 'v');
  std::string file_at_the_bound = version;
  for (int i = 0; file_at_the_bound.size() + setting(i, long_value).size() <= limit; ++i) {
    file_at_the_bound += setting(i, long_value);
  }
  file_at_the_bound += std::string(limit - file_at_the_bound.size() - 1, '#') + "\n";

  // As many settings as the start's rewrite can hold: a change that adds a
  // line then passes the bound.
  WriteConfig("");
  InitializeConfiguration();
  const size_t defaults = ConfigurationFileText().size();
  const size_t rewritten_setting = (padded("k0") + " = " + long_value + "\n").size();
  const size_t settings_that_fit = (limit - defaults) / rewritten_setting;
  std::string file_near_the_bound = version;
  for (size_t i = 0; i < settings_that_fit; ++i) {
    file_near_the_bound += setting(static_cast<int>(i), long_value);
  }
  // One more fills the rewrite to the byte where there is room for it.
  const size_t room = limit - defaults - settings_that_fit * rewritten_setting;
  const size_t filler_line = (padded("k0") + " = \n").size();
  if (room > filler_line) {
    file_near_the_bound +=
        setting(static_cast<int>(settings_that_fit), std::string(room - filler_line, 'v'));
  }

  // Lines as long as the start reads: "k0 = <value>" just fits, "Name = <value>"
  // would not.
  const std::string longest_value(kConfigurationLineLimit - 5, 'v');
  const std::string longest_name(kConfigurationLineLimit - 5, 'N');
  const std::string file_of_long_lines =
      version + "k0=" + longest_value + "\nName=" + longest_name + "\n";

  const struct {
    const char* name;
    const std::string& text;
    std::vector<std::string> started_lines;  // empty: the start leaves the file
    bool change_saved;
  } cases[] = {
      {"a long key of the player's", long_key_file,
       {padded("k0") + " = 0", long_key + " = 1"}, true},
      {"settings up to the bound", file_at_the_bound, {}, false},
      {"a rewrite that a change takes past the bound", file_near_the_bound,
       {padded("k0") + " = " + long_value}, false},
      {"lines as long as the start reads", file_of_long_lines,
       {"k0 = " + longest_value, "Name=" + longest_name}, true},
  };
  // Each case on its own: one whose file passed a bound stops only itself.
  const auto check = [&](const auto& c) {
    ASSERT_LE(c.text.size(), limit);
    ASSERT_LE(LongestLine(c.text), kConfigurationLineLimit);
    FinishConfiguration();
    WriteFileText(ConfigPath(), c.text);
    InitializeConfiguration();
    const std::string k0 = ConfigValue("k0");
    const auto told_text = [&](const std::string& length) {
      return "[ERROR: The configuration file 'varn.cfg' in '" + home_.data() + "' would be " +
             length + " bytes long when rewritten, more than the " + std::to_string(limit) +
             " bytes VARN reads, so VARN leaves it as it is; settings changed now last for "
             "this run only.]";
    };
    // A start that leaves the file says so at once: no change can be kept.
    const std::string start_length = std::to_string(ConfigurationFileText().size());
    const std::string told_at_start = MinorErrorsOf(SaveConfigurationFile);
    if (c.started_lines.empty()) {
      EXPECT_TRUE(WithoutBlanks(told_at_start).starts_with(WithoutBlanks(told_text(start_length))))
          << told_at_start;
    } else {
      EXPECT_EQ(told_at_start, "");
    }
    const std::string started = ReadFileText(ConfigPath());
    ASSERT_LE(started.size(), limit);
    ASSERT_LE(LongestLine(started), kConfigurationLineLimit);
    EXPECT_EQ(started == c.text, c.started_lines.empty());
    for (const std::string& line : c.started_lines) {
      EXPECT_NE(started.find("\n" + line + "\n"), std::string::npos) << line;
    }

    SetConfigValue("Name", std::string(40, 'N'), true);
    const std::string unsaved = std::to_string(ConfigurationFileText().size());
    const std::string told = MinorErrorsOf(SaveConfigurationFile);
    const std::string saved = ReadFileText(ConfigPath());
    ASSERT_LE(saved.size(), limit);
    ASSERT_LE(LongestLine(saved), kConfigurationLineLimit);
    if (c.change_saved) {
      EXPECT_EQ(told, "");
      EXPECT_NE(saved.find("\n" + padded("Name") + " = " + std::string(40, 'N') + "\n"),
                std::string::npos);
    } else {
      // Told once a run: at the start, or at the first change left unsaved.
      if (c.started_lines.empty()) {
        EXPECT_EQ(told, "");
      } else {
        EXPECT_TRUE(WithoutBlanks(told).starts_with(WithoutBlanks(told_text(unsaved)))) << told;
      }
      EXPECT_TRUE(saved == started);
      SetConfigValue("Fast_More", "true", true);
      EXPECT_EQ(MinorErrorsOf(SaveConfigurationFile), "");
      EXPECT_TRUE(ReadFileText(ConfigPath()) == started);
    }

    // The next start reads whatever is there.
    FinishConfiguration();
    InitializeConfiguration();
    EXPECT_EQ(ConfigValue("k0"), k0);
    EXPECT_EQ(ConfigValue("Name"), c.change_saved ? std::string(40, 'N') : "");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    check(c);
  }
}

// ---- Temporary files of rewrites ---------------------------------------------

// A start removes what a rewrite killed halfway left beside the file in use,
// varn.cfg or the one named with -c, unless its process still runs. The
// file named with -c is read whatever its name, one of that very shape too,
// and no file of the data folder that the game does not replace is touched.
TEST_F(Configuration, AStartRemovesTheTemporaryFilesOfEndedRewrites) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string ended = std::to_string(child);
  const std::string running = std::to_string(getppid());
  fs::create_directories(home_.start() + "/sub");
  const struct {
    std::string name;  // -c; "" for varn.cfg
    std::string folder;
    std::string file;
  } cases[] = {
      {"", home_.data(), "varn.cfg"},
      {"sub/mine.cfg", home_.start() + "/sub", "mine.cfg"},
      {home_.data() + "/mine." + ended + ".tmp", home_.data(), "mine." + ended + ".tmp"},
      {home_.data() + "/varn.cfg." + ended + ".tmp", home_.data(), "varn.cfg." + ended + ".tmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    if (!c.name.empty()) {
      WriteFileText(c.folder + "/" + c.file,
                    std::string(kConfigurationVersionLine) + "Name = Named\n");
    }
    const std::string dead = c.folder + "/" + c.file + "." + ended + ".tmp";
    const std::string live = c.folder + "/" + c.file + "." + running + ".tmp";
    // The game's own files of the data folder are the start's to judge;
    // another file of that shape is not.
    const std::string keymap = home_.data() + "/varn.kbd." + ended + ".tmp";
    const std::string other = home_.data() + "/other.cfg." + ended + ".tmp";
    const std::string notes = home_.data() + "/notes.txt." + ended + ".tmp";
    for (const std::string& path : {dead, live, keymap, other, notes}) {
      WriteFileText(path, "half a file");
    }
    FinishConfiguration();
    SetConfigurationFileName(c.name);
    SetUpUserFolders();
    // The file in use stays and is read.
    if (!c.name.empty()) {
      ASSERT_TRUE(fs::exists(c.folder + "/" + c.file));
    }
    InitializeConfiguration();
    if (!c.name.empty()) {
      EXPECT_EQ(ConfigValue("Name"), "Named");
    }
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(keymap));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(notes));
    CleanUpFolders();
  }
}

}  // namespace
}  // namespace varn
