#include "core/configuration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdarg>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "core/failure.h"
#include "core/folders.h"
#include "core/hash_map.h"
#include "core/log.h"
#include "core/text.h"
#include "core/user_text_file.h"

namespace varn {

namespace {

constexpr int kValueMapCapacity = 50;
constexpr int kMaximumListEntries = 25;
constexpr int kTextAnswerLength = 40;

constexpr const char* kUpdateNotice =
    "VARN has updated your game configuration file '%s' in your VARN user folder ('%s'). It "
    "has been renamed to '%s' and replaced by a new version. If you never touched that file or "
    "do not know what it is meant for, simply ignore this message. If you have customized your "
    "game configuration you will have to merge your changes with the new configuration file. "
    "Most likely options have been added, removed or renamed thus necessitating this change.";

// Colour names as the colour module numbers them; compared exactly.
constexpr std::array<const char*, 16> kColorNames = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",
    "brown",     "light gray", "dark gray",   "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",   "white"};

constexpr std::array<const char*, 22> kProfessionNames = {
    "Fighter",     "Paladin",   "Ranger",       "Thief",        "Assassin", "Wizard",
    "Priest",      "Bard",      "Monk",         "Healer",       "Weaponsmith", "Archer",
    "Merchant",    "Farmer",    "Mindcrafter",  "Barbarian",    "Druid",    "Necromancer",
    "Elementalist", "Beastfighter", "Chaos Knight", "Duelist"};

constexpr std::array<const char*, 12> kRaceNames = {
    "Human", "Troll",     "High Elf", "Gray Elf", "Dark Elf", "Dwarf",
    "Gnome", "Hurthling", "Orc",      "Drakeling", "Mist Elf", "Ratling"};

// The file header below its version line (kConfigurationVersionLine): our
// own explanation and the list of options with their kinds. Rewritten unchanged with every save: each game
// start saves the message-buffer mode, and so does every settings change.
// The lines below Auto_Save_Interval come from its row (see kConfigurationHeader).
constexpr const char* kConfigurationHeaderUpToAutoSave =
    "#\n"
    "#  VARN game configuration\n"
    "#\n"
    "#  Each setting is one line: an option name, an equals sign and a value,\n"
    "#  for example \"Auto_Save_Interval = 1000\". Names may be written in any\n"
    "#  case, but every option may be set only once; a missing or empty one\n"
    "#  keeps its built-in default. Unless the file is read-only, the game\n"
    "#  rewrites it, keeping every setting but no comment you add, each time a\n"
    "#  game starts and whenever a setting is changed ('=', settings menus).\n"
    "#\n"
    "#  Variable types:\n"
    "#  ---------------\n"
    "#    boole [true, false]\n"
    "#    string\n"
    "#    number  (only integers)\n"
    "#\n"
    "#  Boolean variables (default = false):\n"
    "#  ------------------------------------\n"
    "#    Allow_Default_Names\n"
    "#    Auto_Lock_Doors\n"
    "#    Auto_Lock_Nearest\n"
    "#    Auto_Open_Doors\n"
    "#    Auto_Select_Doors\n"
    "#    Auto_Swap_Neutral\n"
    "#    No_Book_Spellcasting\n"
    "#    Check_Item_In_Hand\n"
    "#    Colored_Menus\n"
    "#    Colored_Messages\n"
    "#    Colored_PC\n"
    "#    Compact_Kill_List\n"
    "#    Display_Key_Code\n"
    "#    Exit_After_Save\n"
    "#    Fast_Missile_Readying\n"
    "#    Fast_More\n"
    "#    Fated_Gender\n"
    "#    Floating_Info\n"
    "#    Hide_Info_Boxes\n"
    "#    Hide_Speech_Bubbles\n"
    "#    Hide_Interruption_Messages\n"
    "#    Low_Hitpoint_Warning\n"
    "#    Look_Auto_Lock_Nearest\n"
    "#    Metric_Measuring\n"
    "#    Nice_Stuff\n"
    "#    Questioned_Attributes\n"
    "#    Quitters_Allowed\n"
    "#    Random_PC\n"
    "#    Reload_Missiles\n"
    "#    Repetitive_Drop\n"
    "#    Reverse_Message_Order\n"
    "#    Show_Achievements\n"
    "#    Show_Blood\n"
    "#    Show_Corruption_Prompt\n"
    "#    Show_Experience\n"
    "#    Show_Newbie_Advice\n"
    "#    Show_Unknown_Commands\n"
    "#    Sorted_Skills\n"
    "#    Starvation_Warning\n"
    "#    Stop_Walking_At_Corners\n"
    "#    Two_Column_Pick_Drop_Menu\n"
    "#    Verbose_Level_Messages\n"
    "#    Walk_Carefully\n"
    "#    Zap_Wands_In_Hand\n"
    "#\n"
    "#  Other variables:\n"
    "#  ----------------\n"
    "#    Auto_Pickup         [string made up from the following characters]\n"
    "#          [  Armor, shields, cloaks, boots, girdles, gauntlets and helmets\n"
    "#          *  Gems and jewels\n"
    "#          o  Rocks and boulders\n"
    "#          ]  Tools\n"
    "#          '  Necklaces and amulets\n"
    "#          (  Melee weapons\n"
    "#          }  Missile weapons (bows, crossbows, slings)\n"
    "#          /  Missiles (arrows, bolts, sling bullets)\n"
    "#          =  Rings\n"
    "#          \\  Wands and staffs\n"
    "#          !  Potions\n"
    "#          ?  Scrolls\n"
    "#          ~  Bracers\n"
    "#          %%  Food\n"
    "#          $  Gold\n"
    "#          {  Instruments\n"
    "#          \"  Books\n"
    "#    Auto_Save_Interval  [number]\n";
constexpr const char* kConfigurationHeaderAfterAutoSave =
    "#    Base_Delay_Factor   [number]\n"
    "#    Class               [string]\n"
    "#    Class_Mask          [string made up from the following characters]\n"
    "#          a - Fighter\n"
    "#          b - Paladin\n"
    "#          c - Ranger\n"
    "#          d - Thief\n"
    "#          e - Assassin\n"
    "#          f - Wizard\n"
    "#          g - Priest\n"
    "#          h - Bard\n"
    "#          i - Monk\n"
    "#          j - Healer\n"
    "#          k - Weaponsmith\n"
    "#          l - Archer\n"
    "#          m - Merchant\n"
    "#          n - Farmer\n"
    "#          o - Mindcrafter\n"
    "#          p - Barbarian\n"
    "#          q - Druid\n"
    "#          r - Necromancer\n"
    "#          s - Elementalist\n"
    "#          t - Beastfighter\n"
    "#          u - Chaos Knight\n"
    "#          v - Duelist\n"
    "#    Message_Buffer_Size [number]\n"
    "#    Name                [string]\n"
    "#    Persistence         [number]\n"
    "#    Quick_Hint_Limit    [number]\n"
    "#    Race                [string]\n"
    "#    Race_Mask           [string made up from the following characters]\n"
    "#          a - Human\n"
    "#          b - Troll\n"
    "#          c - High Elf\n"
    "#          d - Gray Elf\n"
    "#          e - Dark Elf\n"
    "#          f - Dwarf\n"
    "#          g - Gnome\n"
    "#          h - Hurthling\n"
    "#          i - Orc\n"
    "#          j - Drakeling\n"
    "#          k - Mist Elf\n"
    "#          l - Ratling\n"
    "#    Recovery            [number]\n"
    "#    Sex                 [male, female]\n"
    "#    Short_Log_Format    [string]\n"
    "#    Uncursed_String     [string]\n"
    "#    Item_Status_Color   [string made up from one of the following constants]\n"
    "#          blue green cyan red\n"
    "#          magenta brown light gray\n"
    "#          dark gray light blue light green\n"
    "#          light cyan light red light magenta\n"
    "#          yellow white\n"
    "#    Verbose_Log_Format  [string]\n"
    "#\n"
    "#  Only supported on Windows and OSX:\n"
    "#  ----------------------------------\n"
    "#    Font_Name           [string]\n"
    "#    Font_Size           [number]\n"
    "#\n";

// The header's lines below a number option with a special value: that value
// with its label, and the least of the other values, as the row has them.
std::string HeaderRangeLines(const std::string& key) {
  const OptionValueRule rule = OptionValueRuleOf(FindOption(key));
  return "#          " + std::to_string(rule.special_value) + rule.special_label + "\n" +
         "#          >= " + std::to_string(rule.minimum) + " otherwise\n";
}

// Built once at start-up: the rows it reads are constants.
const std::string kConfigurationHeader = kConfigurationHeaderUpToAutoSave +
                                         HeaderRangeLines("Auto_Save_Interval") +
                                         kConfigurationHeaderAfterAutoSave;

// The settings of a first start; two differ from the table's defaults.
constexpr std::array<std::pair<const char*, const char*>, 28> kInitialSettings = {{
    {"Auto_Lock_Nearest", "true"},      {"Auto_Open_Doors", "true"},
    {"Auto_Save_Interval", "1000"},     {"Auto_Select_Doors", "true"},
    {"Auto_Swap_Neutral", "true"},      {"Base_Delay_Factor", "10"},
    {"Check_Item_In_Hand", "true"},     {"Colored_Menus", "true"},
    {"Colored_Messages", "true"},       {"Colored_PC", "true"},
    {"Fast_Missile_Readying", "true"},  {"Floating_Info", "true"},
    {"Item_Status_Color", "cyan"},      {"Look_Auto_Lock_Nearest", "false"},
    {"Low_Hitpoint_Warning", "true"},   {"Nice_Stuff", "true"},
    {"Persistence", "20"},              {"Reload_Missiles", "true"},
    {"Repetitive_Drop", "true"},        {"Reverse_Message_Order", "true"},
    {"Show_Achievements", "true"},      {"Show_Blood", "true"},
    {"Show_Corruption_Prompt", "true"}, {"Show_Newbie_Advice", "true"},
    {"Sorted_Skills", "true"},          {"Starvation_Warning", "true"},
    {"Walk_Carefully", "true"},         {"Zap_Wands_In_Hand", "true"},
}};

// The values by lower-cased key, each with its key as last written; and
// those keys in byte order, the order of the list. Both answer in constant
// or logarithmic time, so that a file of any length loads in linear time.
using ValueMap = HashMap<ConfigEntry>;

struct ConfigurationState {
  std::unique_ptr<ValueMap> values;
  std::set<std::string> sorted_keys;
  std::string file_name;                                // -c; empty means varn.cfg
  bool use_file = true;                                 // cleared by -n
  int item_status_color = 3;
  std::string uncursed_text;
  int line_number = 0;  // of the file being read, for messages
  // The values by lower-cased key as the file held them when it was last
  // read or written: a value that differs from it now was changed in the
  // game, any other may have been changed in the file meanwhile.
  std::map<std::string, std::string> values_in_file;
  bool file_known = false;
  // The number settings of the file already told as not allowed, as
  // "lower-cased key=value", so a rewrite does not tell them again.
  std::set<std::string> told_numbers;
  bool told_read_only = false;
  bool told_too_long = false;
};

ConfigurationState& State() {
  static ConfigurationState state;
  return state;
}

// The value map, made on first use for at least `capacity` keys.
ValueMap& Values(int capacity = kValueMapCapacity) {
  std::unique_ptr<ValueMap>& values = State().values;
  if (!values) {
    values = std::make_unique<ValueMap>(std::max(capacity, kValueMapCapacity), HashBytes,
                                        KeysAreEqual);
  }
  return *values;
}

std::string LowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && LowerCase(a) == LowerCase(b);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal int, optionally signed; false for anything else.
bool ParseWholeNumber(const std::string& text, int& number) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0') return false;
  if (value < INT_MIN || value > INT_MAX) return false;
  number = static_cast<int>(value);
  return true;
}

// The colour's index, or -1 for no colour name.
int ColorIndexOf(const std::string& value) {
  for (int i = 0; i < static_cast<int>(kColorNames.size()); ++i) {
    if (value == kColorNames[i]) return i;
  }
  return -1;
}

void CheckItemStatusColor(const std::string& key, const std::string& value) {
  const int index = ColorIndexOf(value);
  if (index == 0) AbortForExternalProblem("'%s' must not have the value 'black'.", key.c_str());
  if (index < 0) {
    AbortForExternalProblem("Invalid color definition for '%s': '%s'.", key.c_str(),
                            value.c_str());
  }
  State().item_status_color = index;
}

// The name as given with -c (varn.cfg without one), for messages.
std::string FileNameInUse() {
  const std::string& name = State().file_name;
  return name.empty() ? std::string(kDefaultConfigurationFileName) : name;
}

// Where the file in use lies: varn.cfg in the data folder; a name given
// with -c is the user's own path, so a relative one counts from the folder
// the game was started in.
std::string FilePathInUse() {
  const std::string& name = State().file_name;
  if (name.empty()) return kDefaultConfigurationFileName;
  if (name[0] == '/') return name;
  std::string start = GetPathSlot(StartFolder);
  if (start.empty()) start = CurrentDirectory();
  return start + "/" + name;
}

// A message about the player's file: what it quotes is kept as written.
std::string FileMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FileMessage(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatPlainV(kFormatLimit, format, arguments);
  va_end(arguments);
  return text;
}

// What one line of the file says: nothing (blank or a comment), a setting,
// or why it is no setting.
struct ConfigLine {
  enum class Kind { kNothing, kSetting, kMalformed } kind = Kind::kNothing;
  std::string key;
  std::string value;  // empty: the option keeps its default
  std::string problem;
};

ConfigLine SplitConfigLine(const std::string& line) {
  ConfigLine result;
  std::string text = line.substr(0, line.find('\n'));
  size_t at = 0;
  while (at < text.size() && IsWhiteSpaceByte(text[at])) ++at;
  if (at == text.size() || text[at] == '#') return result;
  size_t key_start = at;
  while (at < text.size() && text[at] != '=' && !IsWhiteSpaceByte(text[at])) ++at;
  result.key = text.substr(key_start, at - key_start);
  while (at < text.size() && IsWhiteSpaceByte(text[at])) ++at;
  if (at == text.size() || text[at] != '=' || result.key.empty()) {
    result.kind = ConfigLine::Kind::kMalformed;
    result.problem = result.key.empty() ? "Missing option name" : "Missing '='";
    return result;
  }
  result.kind = ConfigLine::Kind::kSetting;
  ++at;
  while (at < text.size() && IsWhiteSpaceByte(text[at])) ++at;
  size_t end = text.size();
  while (end > at && IsWhiteSpaceByte(text[end - 1])) --end;
  result.value = text.substr(at, end - at);
  return result;
}

// Why a line cannot be read at all (too long, a byte no text holds), or "".
std::string ConfigLineProblem(std::string_view line, int number, const std::string& name) {
  if (line.size() > kConfigurationLineLimit) {
    return FileMessage("Line %d of file '%s' is longer than %d characters.", number,
                       name.c_str(), static_cast<int>(kConfigurationLineLimit));
  }
  const int bad = FindDisallowedTextByte(line);
  if (bad >= 0) {
    return FileMessage("Line %d of file '%s' contains an invalid character (code %d).",
                       number, name.c_str(), bad);
  }
  return std::string();
}

// The number the options menu stores for a number given to an option: the
// special value as it is, any other clamped into the range (a number
// without a range is never below 0, as the number dialog asks).
long long NearestStoredNumber(const OptionValueRule& rule, long long number) {
  if (rule.has_special && number == rule.special_value) return number;
  if (rule.has_range) return std::clamp<long long>(number, rule.minimum, rule.maximum);
  return std::clamp<long long>(number, 0, INT_MAX);
}

// A number option's default: the table's, or the middle of its range.
int NumberDefault(int index, const OptionValueRule& rule) {
  int number = 0;
  if (ParseWholeNumber(OptionDefinitionTable[index].default_value, number)) return number;
  return rule.has_range ? rule.minimum + (rule.maximum - rule.minimum) / 2 : 0;
}

// "'varn.cfg' in '/home/me/.varn.data'" in the data folder, or the quoted
// path of a file named with -c.
std::string FilePlace(const std::string& path) {
  if (!path.empty() && path[0] == '/') return "'" + path + "'";
  return "'" + path + "' in '" + CurrentDirectory() + "'";
}

// Why the rewrite of the file failed: the step and the system's reason.
std::string RewriteFailureText(TextWriteResult result, int reason, const std::string& path) {
  const std::string place = FilePlace(path);
  const char* why = std::strerror(reason);
  switch (result) {
    case TextWriteResult::OpenFailed:
      return FileMessage(
          "Could not save the configuration file %s: its folder does not let VARN make the "
          "temporary file that replaces it (%s). The file is unchanged.",
          place.c_str(), why);
    case TextWriteResult::WriteFailed:
      return FileMessage("Could not write the configuration file %s (%s). The file is unchanged.",
                         place.c_str(), why);
    case TextWriteResult::CloseFailed:
      return FileMessage(
          "Could not close the new configuration file for %s (%s). The file is unchanged.",
          place.c_str(), why);
    case TextWriteResult::RenameFailed:
      return FileMessage(
          "Could not replace the configuration file %s by its new version (%s). The file is "
          "unchanged.",
          place.c_str(), why);
    case TextWriteResult::Done:
      break;
  }
  return std::string();
}

// Whether a setting in memory differs from the file as last read or
// written: one the game changed, which a file left as it is does not keep.
bool HasUnsavedSetting() {
  const ConfigurationState& state = State();
  for (const ConfigEntry& entry : ConfigEntries()) {
    const auto known = state.values_in_file.find(LowerCase(entry.key));
    if (known == state.values_in_file.end() || known->second != entry.value) return true;
  }
  return false;
}

// A read-only file is the player's to keep as it is. When the game has
// changed a setting, the player learns once that the change is not saved.
void LeaveReadOnlyFile(const std::string& path) {
  ConfigurationState& state = State();
  if (state.told_read_only || !HasUnsavedSetting()) return;
  state.told_read_only = true;
  ReportMinorError(0,
                   "The configuration file %s is read-only, so VARN leaves it as it is; "
                   "settings changed now last for this run only.",
                   FilePlace(path).c_str());
}

// A text the start would refuse to read never replaces a file it read:
// the old file stays, and the player learns so once a run, at the first
// rewrite left undone, since no later change of a setting can be kept.
void LeaveFileThatWouldGrowTooLong(const std::string& path, size_t length) {
  ConfigurationState& state = State();
  LogInfo("Configuration not saved: its text of %zu bytes passes the bound of %lld.", length,
          kUserTextFileLimit);
  if (state.told_too_long) return;
  state.told_too_long = true;
  ReportMinorError(0,
                   "The configuration file %s would be %zu bytes long when rewritten, more than "
                   "the %lld bytes VARN reads, so VARN leaves it as it is; settings changed now "
                   "last for this run only.",
                   FilePlace(path).c_str(), length, kUserTextFileLimit);
}

// The option a key of the file names, in any case; -1 for none. Asked for
// every line of the file, so it makes no copies.
int FindOptionNamed(const std::string& key) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (int i = 0; i < kOptionCount; ++i) {
    const std::string_view option = OptionDefinitionTable[i].key;
    if (option.size() == key.size() &&
        std::equal(option.begin(), option.end(), key.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); })) {
      return i;
    }
  }
  return -1;
}

// A whole number as a file may write it: a sign and digits. One too long
// for any option counts as the largest (or smallest) there is.
bool ReadSignedNumber(const std::string& text, long long& number) {
  const bool signed_text = !text.empty() && (text[0] == '+' || text[0] == '-');
  const size_t at = signed_text ? 1 : 0;
  const std::string_view digits_given = std::string_view(text).substr(at);
  if (digits_given.empty() || !std::all_of(digits_given.begin(), digits_given.end(), IsDigit)) {
    return false;
  }
  const size_t first = text.find_first_not_of('0', at);
  const std::string digits = first == std::string::npos ? "0" : text.substr(first);
  constexpr size_t kDigitsThatFitALongLong = 18;
  number = digits.size() > kDigitsThatFitALongLong ? LLONG_MAX : std::stoll(digits);
  if (text[0] == '-') number = -number;
  return true;
}

// The numbers an option allows, as the messages name them.
std::string AllowedNumbersText(const OptionValueRule& rule) {
  if (!rule.has_range) return "a whole number";
  std::string range = std::to_string(rule.minimum) + "-" + std::to_string(rule.maximum);
  return rule.has_special ? std::to_string(rule.special_value) + " or " + range : range;
}

// A number setting of the file that the options menu would not store.
struct NumberFix {
  int line = 0;
  std::string key;  // as written
  std::string value;
  std::string replacement;
};

// "'Auto_Save_Interval' cannot be '+5' (allowed: 0 or 50-10000); VARN uses 50."
std::string NumberFixText(const NumberFix& fix) {
  const int index = FindOptionNamed(fix.key);
  const OptionValueRule rule = OptionValueRuleOf(index);
  long long ignored = 0;
  const bool is_number = ReadSignedNumber(fix.value, ignored);
  return FileMessage("'%s' cannot be '%s' (allowed: %s); VARN uses %s%s.",
                     OptionDefinitionTable[index].key, fix.value.c_str(),
                     AllowedNumbersText(rule).c_str(), is_number ? "" : "its default ",
                     fix.replacement.c_str());
}

// The fix of a setting when it gives a number option a value the menu
// would not store; false when the value stands.
bool FindNumberFix(int line, const std::string& key, const std::string& value, NumberFix& fix) {
  const int index = FindOptionNamed(key);
  if (index < 0) return false;
  const std::string replacement = NumberOptionReplacement(index, value);
  if (replacement.empty()) return false;
  fix = NumberFix{line, key, value, replacement};
  return true;
}

// Whether the fix is new to the player, who is then told of it.
bool IsUntoldNumberFix(const NumberFix& fix) {
  return State().told_numbers.insert(LowerCase(fix.key) + "=" + fix.value).second;
}

// The start's notice of the fixed number settings, in the system-message
// window with the other notices of the start.
void TellNumberFixes(const std::vector<NumberFix>& fixes, const std::string& name) {
  if (fixes.empty()) return;
  std::string notice = FileMessage(
      "Some numbers in your game configuration file '%s' are not allowed for their options. "
      "VARN uses these values instead and writes them into the file when it next saves it:\n",
      name.c_str());
  for (const NumberFix& fix : fixes) {
    const std::string told = NumberFixText(fix);
    notice += FileMessage("\nLine %d: %s", fix.line, told.c_str());
    LogWarning("Line %d of file '%s': %s", fix.line, name.c_str(), told.c_str());
  }
  AppendSystemMessage(notice);
}

void ReadConfigText(const std::string& text, const std::string& name) {
  State().line_number = 0;
  // A file of many keys makes the map large enough at once.
  Values(static_cast<int>(std::count(text.begin(), text.end(), '\n')) + kOptionCount);
  std::vector<NumberFix> fixes;
  TextLineCursor lines(text);
  for (std::string_view line; lines.Next(line);) {
    int number = ++State().line_number;
    size_t first = 0;
    while (first < line.size() && IsWhiteSpaceByte(line[first])) ++first;
    if (first == line.size() || line[first] == '#') continue;
    const std::string problem = ConfigLineProblem(line, number, name);
    if (!problem.empty()) AbortForExternalProblem("%s", problem.c_str());
    const std::string whole(line);
    const ConfigLine parsed = SplitConfigLine(whole);
    // A malformed line stops the start there, naming its number.
    if (parsed.kind == ConfigLine::Kind::kMalformed) ParseConfigLine(whole, false, false);
    if (parsed.value.empty()) continue;
    SetConfigValue(parsed.key, parsed.value, false);
    NumberFix fix;
    if (FindNumberFix(number, parsed.key, parsed.value, fix)) fixes.push_back(fix);
  }
  // Only once every line is read, so that a duplicate names the values as
  // written.
  for (const NumberFix& fix : fixes) {
    SetConfigValue(fix.key, fix.replacement, true);
    IsUntoldNumberFix(fix);
  }
  TellNumberFixes(fixes, name);
}

// The settings of the file's text by lower-cased key, read as the start
// reads them; "" when it holds all of them, else what the start would
// refuse (so the file is never rewritten over a line its player must mend).
// A number the options menu would not store is read as the start fixes it,
// and the fix added to `fixes`.
std::string ReadSettingsOfText(const std::string& text, const std::string& name,
                               std::map<std::string, ConfigEntry>& settings,
                               std::vector<NumberFix>& fixes) {
  TextLineCursor lines(text);
  int number = 0;
  for (std::string_view line; lines.Next(line);) {
    ++number;
    const ConfigLine parsed = SplitConfigLine(std::string(line));
    if (parsed.kind == ConfigLine::Kind::kNothing) continue;
    std::string problem = ConfigLineProblem(line, number, name);
    if (problem.empty() && parsed.kind == ConfigLine::Kind::kMalformed) {
      problem = FileMessage("%s in line %d of file '%s'.", parsed.problem.c_str(), number,
                            name.c_str());
    }
    if (!problem.empty()) return problem;
    if (parsed.value.empty()) continue;
    const std::string lower_key = LowerCase(parsed.key);
    const auto [earlier, added] = settings.emplace(lower_key, ConfigEntry{parsed.key, parsed.value});
    if (!added) {
      return FileMessage("Duplicate definition for id '%s' [%s/%s].", parsed.key.c_str(),
                         earlier->second.value.c_str(), parsed.value.c_str());
    }
    if (parsed.key == "Item_Status_Color" && ColorIndexOf(parsed.value) == 0) {
      return FileMessage("'%s' must not have the value 'black'.", parsed.key.c_str());
    }
    if (parsed.key == "Item_Status_Color" && ColorIndexOf(parsed.value) < 0) {
      return FileMessage("Invalid color definition for '%s': '%s'.", parsed.key.c_str(),
                         parsed.value.c_str());
    }
    NumberFix fix;
    if (FindNumberFix(number, parsed.key, parsed.value, fix)) {
      earlier->second.value = fix.replacement;
      fixes.push_back(fix);
    }
  }
  return std::string();
}

// The memory's values become the file's as last read or written.
void RememberValuesInFile() {
  ConfigurationState& state = State();
  state.values_in_file.clear();
  for (const ConfigEntry& entry : ConfigEntries()) {
    state.values_in_file[LowerCase(entry.key)] = entry.value;
  }
  state.file_known = true;
}

// The table's default of an option named in any case; "" for a key that
// names no option.
std::string DefaultValueOf(const std::string& key) {
  for (const OptionDefinition& option : OptionDefinitionTable) {
    if (EqualIgnoringCase(key, option.key)) return option.default_value;
  }
  return std::string();
}

// Before the file is rewritten, every setting the game left alone takes
// what the file holds now: an edit made by hand while the game ran stands,
// and a line taken out gives the option its default, as a start would. A
// setting changed in the game since the file was last read or written is
// kept. False, with the reason, when the file holds a line the start would
// refuse: it is then not rewritten.
bool TakeEditsOfFile(const std::string& path, const std::string& name, std::string& problem) {
  ConfigurationState& state = State();
  std::string text;
  if (!state.file_known || !ReadUserTextFile(path, "configuration file", text)) return true;
  std::map<std::string, ConfigEntry> in_file;
  std::vector<NumberFix> fixes;
  problem = ReadSettingsOfText(text, name, in_file, fixes);
  if (!problem.empty()) return false;
  // A number put into the file since the start is told as the start tells
  // it, once.
  for (const NumberFix& fix : fixes) {
    if (IsUntoldNumberFix(fix)) {
      ReportMinorError(0, "Line %d of file '%s': %s", fix.line, name.c_str(),
                       NumberFixText(fix).c_str());
    }
  }
  for (const ConfigEntry& entry : ConfigEntries()) {
    const std::string lower_key = LowerCase(entry.key);
    const auto known = state.values_in_file.find(lower_key);
    if (known == state.values_in_file.end() || known->second != entry.value) {
      in_file.erase(lower_key);
      continue;
    }
    const auto edited = in_file.find(lower_key);
    if (edited != in_file.end()) {
      if (edited->second.key != entry.key || edited->second.value != entry.value) {
        SetConfigValue(edited->second.key, edited->second.value, true);
      }
      in_file.erase(edited);
    } else if (!entry.value.empty()) {
      const std::string default_value = DefaultValueOf(entry.key);
      if (default_value.empty()) {
        Values().Remove(lower_key);
        state.sorted_keys.erase(entry.key);
      } else {
        SetConfigValue(entry.key, default_value, true);
      }
    }
  }
  for (const auto& [lower_key, entry] : in_file) SetConfigValue(entry.key, entry.value, true);
  return true;
}

std::vector<OptionChoice> NameChoices(bool lettered, bool races) {
  std::vector<OptionChoice> choices;
  auto add = [&](const auto& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      std::string value = lettered ? std::string(1, static_cast<char>('a' + i)) : names[i];
      choices.push_back({value, names[i]});
    }
  };
  if (races) {
    add(kRaceNames);
  } else {
    add(kProfessionNames);
  }
  return choices;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

[[noreturn]] void InvalidDefinition(int index) {
  FatalError("Invalid option definition for '%s'.", OptionDefinitionTable[index].key);
}

bool ParseNumberRule(int index, const std::string& values, OptionValueRule& rule) {
  rule.kind = OptionKind::Number;
  if (values == "<number>") return true;
  std::string range = values;
  size_t arrow = values.find('>');
  if (arrow != std::string::npos) {
    std::string special = values.substr(0, arrow);
    range = values.substr(arrow + 1);
    size_t slash = special.find('/');
    std::string number = special.substr(0, slash);
    if (!ParseWholeNumber(number, rule.special_value)) InvalidDefinition(index);
    rule.has_special = true;
    if (slash != std::string::npos) rule.special_label = special.substr(slash + 1);
  }
  size_t dash = range.find('-', 1);
  if (dash == std::string::npos) {
    int ignored = 0;
    if (!ParseWholeNumber(range, ignored)) InvalidDefinition(index);
    return true;
  }
  if (!ParseWholeNumber(range.substr(0, dash), rule.minimum) ||
      !ParseWholeNumber(range.substr(dash + 1), rule.maximum) || rule.minimum > rule.maximum) {
    InvalidDefinition(index);
  }
  rule.has_range = true;
  return true;
}

std::string CurrentValueLine(int index) {
  const OptionDefinition& option = OptionDefinitionTable[index];
  return std::string(option.label) + "\n(current: '" + option.key + "' = '" +
         OptionCurrentValue(index) + "')\n\n" + option.description + "\n\n";
}

std::string PadRight(const std::string& text, size_t width) {
  std::string result = text;
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

// The lettered entries of a list dialog: one column up to 8 entries, two up
// to 16, three up to 25, lettered down each column in turn.
std::string ChoiceColumns(const OptionValueRule& rule, const std::string& current) {
  int count = static_cast<int>(rule.choices.size());
  int columns = count <= 8 ? 1 : (count <= 16 ? 2 : 3);
  int rows = (count + columns - 1) / columns;
  bool multi = rule.kind == OptionKind::MultiSelect;
  std::vector<size_t> widths(columns, 0);
  for (int i = 0; i < count; ++i) {
    widths[i / rows] = std::max(widths[i / rows], rule.choices[i].label.size());
  }
  std::string text;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      int i = column * rows + row;
      if (i >= count) break;
      const OptionChoice& choice = rule.choices[i];
      text += column == 0 ? "\t[" : "  [";
      text += static_cast<char>('A' + i);
      text += ']';
      if (multi) {
        bool chosen = current.find(choice.value) != std::string::npos;
        text += chosen ? " {X}" : " { }";
      }
      text += ' ';
      bool more_follow = column + 1 < columns && (column + 1) * rows + row < count;
      text += more_follow ? PadRight(choice.label, widths[column]) : choice.label;
    }
    text += '\n';
  }
  return text;
}

}  // namespace

// ---- Command line ----------------------------------------------------------

void SetConfigurationFileName(const std::string& name) {
  if (static_cast<int>(name.size()) > kConfigurationFileNameLimit) {
    AbortForExternalProblem("The configuration file name is too long (at most %d characters).",
                            kConfigurationFileNameLimit);
  }
  State().file_name = name;
}

const std::string& ConfigurationFileName() { return State().file_name; }

std::string ConfigurationFilePath() { return FilePathInUse(); }

void SetUseConfigurationFile(bool use) { State().use_file = use; }

bool UseConfigurationFile() { return State().use_file; }

// ---- Life cycle ------------------------------------------------------------

void InitializeConfiguration() {
  ConfigurationState& state = State();
  if (!state.sorted_keys.empty()) return;
  state.values.reset();
  state.uncursed_text.clear();
  state.item_status_color = 3;
  if (state.use_file) {
    ReadConfigFile();
    state.uncursed_text = ConfigValue("Uncursed_String");
  }
  for (const OptionDefinition& option : OptionDefinitionTable) {
    if (!IsConfigValueSet(option.key)) SetConfigValue(option.key, option.default_value, false);
  }
  if (state.use_file) RememberValuesInFile();
}

void FinishConfiguration() {
  State().sorted_keys.clear();
  State().values.reset();
  State().values_in_file.clear();
  State().file_known = false;
  State().told_numbers.clear();
  State().told_read_only = false;
  State().told_too_long = false;
}

// ---- The file --------------------------------------------------------------

std::string InitialConfigurationText() {
  std::string text = std::string(kConfigurationVersionLine) + kConfigurationHeader;
  for (const auto& [key, value] : kInitialSettings) {
    text += PadRight(key, 22) + " = " + value + "\n";
  }
  text += '\n';
  return text;
}

namespace {

// A setting as the rewrite writes it, its key padded to `width`. A long
// value takes the padding away, and at last the spaces around '=', so that
// the start reads the line again: "key=value" is never longer than the
// line it was read from.
std::string FileLine(const ConfigEntry& entry, size_t width) {
  const std::string spaced = " = " + entry.value;
  const size_t unpadded = entry.key.size() + spaced.size();
  if (unpadded > kConfigurationLineLimit) return entry.key + "=" + entry.value;
  const size_t room = kConfigurationLineLimit - unpadded;
  return PadRight(entry.key, std::min(width, entry.key.size() + room)) + spaced;
}

}  // namespace

std::string ConfigurationFileText() {
  std::vector<ConfigEntry> entries = ConfigEntries();
  // Keys are padded to the longest one, but never beyond the longest
  // option: a long key of the player's own would otherwise pad every line
  // and could grow the file past what the start reads.
  size_t widest_option = 0;
  for (const OptionDefinition& option : OptionDefinitionTable) {
    widest_option = std::max(widest_option, std::strlen(option.key));
  }
  size_t width = 0;
  for (const ConfigEntry& entry : entries) {
    width = std::max(width, std::min(entry.key.size(), widest_option));
  }
  std::string text = std::string(kConfigurationVersionLine) + kConfigurationHeader;
  for (const ConfigEntry& entry : entries) {
    if (entry.value.empty()) continue;
    text += FileLine(entry, width) + "\n";
  }
  return text;
}

void CreateInitialConfigFile() {
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  const char* name = kDefaultConfigurationFileName;
  switch (ReplaceTextFile(name, InitialConfigurationText())) {
    case TextWriteResult::Done:
      break;
    case TextWriteResult::OpenFailed:
    case TextWriteResult::RenameFailed:
      AbortForExternalProblem("Could not create the initial configuration file '%s'.", name);
    case TextWriteResult::WriteFailed:
    case TextWriteResult::CloseFailed:
      AbortForExternalProblem("Could not close the initial configuration file '%s'.", name);
  }
  RestoreCurrentDirectory();
}

void ReadConfigFile() {
  // A name given with -c is found before the folder changes.
  std::string path = FilePathInUse();
  std::string name = FileNameInUse();
  bool standard_name = State().file_name.empty();
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  // What a rewrite killed halfway left beside the file is of no use.
  RemoveTemporaryFilesOfEndedProcesses(path);
  UpdateVersionedFile(kDefaultConfigurationFileName, kConfigurationVersionLine, kUpdateNotice,
                      "configuration file");
  std::string text;
  if (!ReadUserTextFile(path, "configuration file", text)) {
    if (!standard_name) {
      AbortForExternalProblem("Could not open the specified configuration file '%s'.",
                              name.c_str());
    }
    // Only a missing file is replaced by the default; one that exists but
    // cannot be read stopped the start above.
    CreateInitialConfigFile();
    if (!ReadUserTextFile(path, "configuration file", text)) {
      AbortForExternalProblem("A serious problem with the initial configuration occurred.");
    }
  }
  ReadConfigText(text, name);
  RestoreCurrentDirectory();
}

void SaveConfigurationFile() {
  // With -n the user's file was never read, so writing would replace it
  // with the built-in defaults; changes then last for this run only.
  if (!State().use_file) {
    LogInfo("Configuration not saved: no configuration file is in use (-n).");
    return;
  }
  std::string path = FilePathInUse();
  std::string name = FileNameInUse();
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  std::string problem;
  if (!TakeEditsOfFile(path, name, problem)) {
    RestoreCurrentDirectory();
    ReportMinorError(0,
                     "%s The file is left as it is; settings changed now last for this run only.",
                     problem.c_str());
    return;
  }
  if (IsFileReadOnly(path)) {
    LeaveReadOnlyFile(path);
    RestoreCurrentDirectory();
    return;
  }
  const std::string text = ConfigurationFileText();
  if (static_cast<long long>(text.size()) > kUserTextFileLimit) {
    LeaveFileThatWouldGrowTooLong(path, text.size());
    RestoreCurrentDirectory();
    return;
  }
  int reason = 0;
  const TextWriteResult result = ReplaceTextFile(path, text, &reason);
  if (result != TextWriteResult::Done) {
    AbortForExternalProblem("%s", RewriteFailureText(result, reason, path).c_str());
  }
  RememberValuesInFile();
  RestoreCurrentDirectory();
}

std::string ConfigurationFileWriteProblem() {
  if (!State().use_file) return std::string();
  const std::string path = FilePathInUse();
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  std::string problem = UserTextFileProblem(path, "configuration file");
  if (problem.empty() && !IsFileReadOnly(path)) {
    const int reason = ProbeTemporaryFileFor(path);
    if (reason != 0) problem = RewriteFailureText(TextWriteResult::OpenFailed, reason, path);
  }
  RestoreCurrentDirectory();
  return problem;
}

void ParseConfigLine(const std::string& line, bool lenient, bool replace) {
  const ConfigLine parsed = SplitConfigLine(line);
  if (parsed.kind == ConfigLine::Kind::kMalformed) {
    if (lenient) {
      ReportMinorError(0, "%s.", parsed.problem.c_str());
      return;
    }
    AbortForExternalProblem("%s in line %d of file '%s'.", parsed.problem.c_str(),
                            State().line_number, FileNameInUse().c_str());
  }
  if (parsed.kind == ConfigLine::Kind::kNothing || parsed.value.empty()) return;
  SetConfigValue(parsed.key, parsed.value, replace);
}

void SetConfigValue(const std::string& key, const std::string& value, bool replace) {
  ConfigurationState& state = State();
  std::string lower_key = LowerCase(key);
  ConfigEntry* found = Values().Get(lower_key);
  if (found != nullptr && !found->value.empty() && !replace) {
    AbortForExternalProblem("Duplicate definition for id '%s' [%s/%s].", key.c_str(),
                            found->value.c_str(), value.c_str());
  }
  if (key == "Item_Status_Color") CheckItemStatusColor(key, value);
  // The older entry of the key goes, also an empty one, so that the file
  // never gets the same key twice; the key is kept as written last.
  if (found != nullptr) {
    state.sorted_keys.erase(found->key);
    *found = ConfigEntry{key, value};
  } else {
    Values().Put(lower_key, ConfigEntry{key, value});
  }
  state.sorted_keys.insert(key);
}

// ---- Look-ups --------------------------------------------------------------

std::string ConfigValue(const std::string& key) {
  const ConfigEntry* found = Values().Get(LowerCase(key));
  return found == nullptr ? std::string() : found->value;
}

bool IsConfigValueSet(const std::string& key) { return !ConfigValue(key).empty(); }

bool ConfigValueIs(const std::string& key, const std::string& value) {
  std::string current = ConfigValue(key);
  return !current.empty() && EqualIgnoringCase(current, value);
}

bool ConfigIsTrue(const std::string& key) { return ConfigValueIs(key, "true"); }

int ConfigNumber(const std::string& key, int fallback) {
  int number = 0;
  return ParseWholeNumber(ConfigValue(key), number) ? number : fallback;
}

void ToggleBooleanOption(const std::string& key, bool save) {
  SetConfigValue(key, ConfigIsTrue(key) ? "false" : "true", true);
  if (save) SaveConfigurationFile();
}

int ItemStatusColor() { return State().item_status_color; }

const std::string& UncursedText() { return State().uncursed_text; }

std::vector<ConfigEntry> ConfigEntries() {
  std::vector<ConfigEntry> entries;
  entries.reserve(State().sorted_keys.size());
  for (const std::string& key : State().sorted_keys) {
    entries.push_back({key, Values().Get(LowerCase(key))->value});
  }
  return entries;
}

// ---- Option editors --------------------------------------------------------

int FindOption(const std::string& key) {
  for (int i = 0; i < kOptionCount; ++i) {
    if (key == OptionDefinitionTable[i].key) return i;
  }
  return -1;
}

OptionValueRule OptionValueRuleOf(int index) {
  if (index < 0 || index >= kOptionCount) FatalError("Unknown option index (%d).", index);
  std::string values = OptionDefinitionTable[index].values;
  OptionValueRule rule;
  if (values == "<string>") {
    rule.kind = OptionKind::Text;
  } else if (values == "<classnames>" || values == "<racenames>") {
    rule.kind = OptionKind::Choice;
    rule.choices = NameChoices(false, values == "<racenames>");
  } else if (values == "<classnames*>" || values == "<racenames*>") {
    rule.kind = OptionKind::MultiSelect;
    rule.choices = NameChoices(true, values == "<racenames*>");
  } else if (values == "<number>" ||
             (!values.empty() && (IsDigit(values.front()) || IsDigit(values.back())))) {
    ParseNumberRule(index, values, rule);
  } else if (values.find(';') != std::string::npos) {
    rule.kind = OptionKind::MultiSelect;
    for (const std::string& entry : Split(values, ';')) {
      if (entry.size() < 3 || entry[1] != ':') InvalidDefinition(index);
      rule.choices.push_back({entry.substr(0, 1), entry.substr(2)});
    }
  } else if (values.find('|') != std::string::npos) {
    rule.kind = OptionKind::Choice;
    for (const std::string& entry : Split(values, '|')) {
      size_t colon = entry.find(':');
      if (colon == std::string::npos) {
        rule.choices.push_back({entry, entry});
      } else {
        rule.choices.push_back({entry.substr(0, colon), entry.substr(colon + 1)});
      }
    }
  } else {
    InvalidDefinition(index);
  }
  return rule;
}

bool IsValidOptionValue(int index, const std::string& value) {
  OptionValueRule rule = OptionValueRuleOf(index);
  switch (rule.kind) {
    case OptionKind::Text:
      return true;
    case OptionKind::Choice:
      return std::any_of(rule.choices.begin(), rule.choices.end(),
                         [&](const OptionChoice& choice) { return choice.value == value; });
    case OptionKind::MultiSelect:
      return std::all_of(value.begin(), value.end(), [&](char c) {
        return std::any_of(rule.choices.begin(), rule.choices.end(),
                           [&](const OptionChoice& choice) { return choice.value[0] == c; });
      });
    case OptionKind::Number: {
      if (!std::all_of(value.begin(), value.end(), IsDigit)) return false;
      if (value.empty() || !rule.has_range) return true;
      int number = 0;
      if (!ParseWholeNumber(value, number)) return false;  // too many digits for any range
      if (number >= rule.minimum && number <= rule.maximum) return true;
      return rule.has_special && number == rule.special_value;
    }
  }
  return false;
}

std::string OptionCurrentValue(int index) { return ConfigValue(OptionDefinitionTable[index].key); }

OptionDialog OptionEditorDialog(int index) {
  const OptionDefinition& option = OptionDefinitionTable[index];
  OptionValueRule rule = OptionValueRuleOf(index);
  OptionDialog dialog;
  dialog.kind = rule.kind;
  dialog.title = option.label;
  switch (rule.kind) {
    case OptionKind::Choice:
    case OptionKind::MultiSelect: {
      int count = static_cast<int>(rule.choices.size());
      if (count > kMaximumListEntries) {
        FatalError("Too many options for '%s': %d.", option.key, count);
      }
      bool multi = rule.kind == OptionKind::MultiSelect;
      dialog.text = CurrentValueLine(index) +
                    (multi ? "Select one or more of the following options:"
                           : "Select an option:") +
                    "\n\n" + ChoiceColumns(rule, OptionCurrentValue(index));
      std::string last(1, static_cast<char>('A' + count - 1));
      dialog.text += "\nYour choice [" + (count > 1 ? "A-" + last : last) + ", Z to abort]:";
      for (int i = 0; i < count; ++i) dialog.answer_keys += static_cast<char>('A' + i);
      dialog.answer_keys += "Z ";
      break;
    }
    case OptionKind::Number: {
      const int default_number = NumberDefault(index, rule);
      std::string hint = "(";
      if (rule.has_range) hint += std::to_string(rule.minimum) + "-" + std::to_string(rule.maximum);
      if (rule.has_special) {
        hint += ", " + std::to_string(rule.special_value) + rule.special_label;
      }
      if (rule.has_range || rule.has_special) hint += ", ";
      hint += "ENTER = " + std::to_string(default_number) + ")";
      dialog.text = CurrentValueLine(index) + "Enter a new value " + hint + ":";
      dialog.number_default = default_number;
      dialog.number_maximum = rule.has_range ? rule.maximum : INT_MAX;
      break;
    }
    case OptionKind::Text: {
      std::string hint;
      if (*option.default_value != '\0') {
        hint = std::string("(ENTER = ") + option.default_value + ")";
      }
      dialog.text = CurrentValueLine(index) + "Enter a new value " + hint + ":";
      dialog.text_length = kTextAnswerLength;
      break;
    }
  }
  return dialog;
}

bool ApplyOptionLetter(int index, char letter) {
  OptionValueRule rule = OptionValueRuleOf(index);
  if (rule.kind != OptionKind::Choice && rule.kind != OptionKind::MultiSelect) return false;
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  int choice = letter - 'A';
  if (letter == 'Z' || choice < 0 || choice >= static_cast<int>(rule.choices.size())) {
    return false;
  }
  const char* key = OptionDefinitionTable[index].key;
  const std::string& value = rule.choices[choice].value;
  if (rule.kind == OptionKind::Choice) {
    SetConfigValue(key, value, true);
    return false;
  }
  std::string current = OptionCurrentValue(index);
  size_t at = current.find(value[0]);
  if (at == std::string::npos) {
    current += value[0];
  } else {
    current.erase(at, 1);
  }
  SetConfigValue(key, current, true);
  return true;
}

void ApplyOptionNumber(int index, int number) {
  if (number == -1) return;
  SetConfigValue(OptionDefinitionTable[index].key,
                 std::to_string(NearestStoredNumber(OptionValueRuleOf(index), number)), true);
}

namespace {

int NumberOptionIndex(const std::string& key) {
  const int index = FindOptionNamed(key);
  if (index < 0 || OptionValueRuleOf(index).kind != OptionKind::Number) {
    FatalError("'%s' is not a number option.", key.c_str());
  }
  return index;
}

}  // namespace

int NearestOptionNumber(const std::string& key, long long number) {
  return static_cast<int>(NearestStoredNumber(OptionValueRuleOf(NumberOptionIndex(key)), number));
}

int LargestOptionNumber(const std::string& key) {
  const OptionValueRule rule = OptionValueRuleOf(NumberOptionIndex(key));
  return rule.has_range ? rule.maximum : INT_MAX;
}

int OptionNumber(const std::string& key) {
  const int index = NumberOptionIndex(key);
  const std::string value = ConfigValue(key);
  const std::string replacement = NumberOptionReplacement(index, value);
  int number = 0;
  if (!ParseWholeNumber(replacement.empty() ? value : replacement, number)) {
    return NumberDefault(index, OptionValueRuleOf(index));
  }
  return number;
}

std::string NumberOptionReplacement(int index, const std::string& value) {
  const OptionValueRule rule = OptionValueRuleOf(index);
  if (rule.kind != OptionKind::Number || value.empty() || IsValidOptionValue(index, value)) {
    return std::string();
  }
  long long number = 0;
  if (!ReadSignedNumber(value, number)) return std::to_string(NumberDefault(index, rule));
  return std::to_string(NearestStoredNumber(rule, number));
}

void ApplyOptionText(int index, const std::string& text) {
  const OptionDefinition& option = OptionDefinitionTable[index];
  SetConfigValue(option.key, text.empty() ? std::string(option.default_value) : text, true);
}

int OptionsMenuPageSize(int screen_rows) {
  return std::clamp(screen_rows - 6, 1, std::min(25, kOptionCount));
}

std::vector<OptionsMenuLine> OptionsMenuPage(int first, int page_size) {
  std::vector<OptionsMenuLine> lines;
  for (int i = 0; i < page_size && first + i < kOptionCount; ++i) {
    int index = first + i;
    std::string value = OptionCurrentValue(index);
    lines.push_back({static_cast<char>('A' + i), index, OptionDefinitionTable[index].key, value,
                     value.empty() || IsValidOptionValue(index, value),
                     OptionDefinitionTable[index].label});
  }
  return lines;
}

std::string OptionsMenuKeyHelp(int first, int page_size) {
  int shown = std::min(page_size, kOptionCount - first);
  std::string help = "[A-";
  help += static_cast<char>('A' + shown - 1);
  help += "] Edit - ";
  bool before = first > 0;
  bool after = first + page_size < kOptionCount;
  if (before && after) {
    help += "[+-] Paging - ";
  } else if (after) {
    help += "[+] Page downwards - ";
  } else if (before) {
    help += "[-] Page upwards - ";
  }
  help += "[Z ] Exit";
  return help;
}

OptionsMenuStep HandleOptionsMenuKey(const std::string& key, int& first, int page_size) {
  OptionsMenuStep step;
  if (key == "Z" || key == "z" || key == "\\S") {
    step.action = OptionsMenuAction::Leave;
  } else if (key == "+" || key == "\\D") {
    first = std::max(0, std::min(first + page_size, kOptionCount - page_size));
    step.action = OptionsMenuAction::NextPage;
  } else if (key == "-" || key == "\\U") {
    first = std::max(0, first - page_size);
    step.action = OptionsMenuAction::PreviousPage;
  } else if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    int index = first + (letter - 'A');
    if (letter - 'A' < page_size && index < kOptionCount) {
      step.action = OptionsMenuAction::Edit;
      step.option_index = index;
    }
  }
  return step;
}

}  // namespace varn
