// The user's options: the named settings kept in varn.cfg in the data
// folder, their values in memory, the look-ups the game makes, and the logic
// of the in-game option editors (the screens that show them live with the
// text windows and call the functions below).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace varn {

// One row of the fixed option table. `values` is the grammar of the allowed
// values: a choice list ("a|b:label"), a multi-select list ("x:label;y:label"),
// a number ("0-100", "0/ to deactivate>50-10000", "<number>") or "<string>";
// "<classnames>", "<racenames>" and their starred forms stand for the
// profession and race names.
struct OptionDefinition {
  const char* key;
  const char* label;
  const char* values;
  const char* default_value;
  const char* description;
};

// In byte order of the keys, which is also the order of the options menu
// (core/config_options.cpp checks it as it compiles).
extern const std::span<const OptionDefinition> OptionDefinitionTable;
// The number of rows of the table, counted from the table itself.
extern const int kOptionCount;

inline constexpr const char* kConfigurationVersionLine =
    "# DO NOT CHANGE: [Configuration file version 13]\n";
inline constexpr const char* kDefaultConfigurationFileName = "varn.cfg";
// -c names the file: an absolute path, or one relative to the folder the
// game was started in.
inline constexpr int kConfigurationFileNameLimit = 299;
// A line of varn.cfg holds at most this many characters; longer ones are
// refused rather than cut, so nothing is read in halves.
inline constexpr size_t kConfigurationLineLimit = 252;

// Command line: -c <file> and -n. The conflict between the two is the
// command line's to report; an over-long name stops with a clear message.
void SetConfigurationFileName(const std::string& name);
// The name given with -c; empty when none was given (varn.cfg is used).
const std::string& ConfigurationFileName();
// Where the file in use lies: the -c name made absolute against the start
// folder, or varn.cfg, a name in the data folder.
std::string ConfigurationFilePath();
void SetUseConfigurationFile(bool use);
bool UseConfigurationFile();

// Start-up (after the windows are created) and shut-down. Initialising twice
// keeps the values of the first time.
void InitializeConfiguration();
void FinishConfiguration();

// The file: read (upgrading an outdated varn.cfg first, and removing the
// temporary files that rewrites of ended processes left beside it), write
// the first default, and rewrite it from the values in memory.
void ReadConfigFile();
void CreateInitialConfigFile();
// The rewrite leaves a read-only file as it is (the player hears of it once,
// when a setting changed in the game is thus not saved), and so it does a
// file whose new text would pass the bound the start reads
// (kUserTextFileLimit; the player hears of it at the first such rewrite of
// the run); a rewrite that fails stops through
// AbortForExternalProblem with the step that failed and the system's reason.
void SaveConfigurationFile();
// Why SaveConfigurationFile would stop now, in its words (or in the words
// the start stops with for a file that cannot be read); "" when it can
// write the file or leaves it alone (-n, a read-only file, a new text past
// the bound). Every game's start rewrites the file, so a new character is
// begun only when this is "": nothing the player makes is lost to a file
// that cannot be written.
std::string ConfigurationFileWriteProblem();
// The exact texts the two writers produce. The rewrite pads the keys to the
// longest one, but never beyond the longest option's nor a line past
// kConfigurationLineLimit.
std::string InitialConfigurationText();
std::string ConfigurationFileText();

// One line of the file. A line without '=' stops the program unless
// `lenient`, which reports a minor error and ignores the line.
void ParseConfigLine(const std::string& line, bool lenient, bool replace);
// Stores a value. A key that already has a value is a duplicate unless
// `replace`. Item_Status_Color is checked against the colour names.
void SetConfigValue(const std::string& key, const std::string& value, bool replace);

// Look-ups ignore the case of the key. An empty value counts as unset.
std::string ConfigValue(const std::string& key);
bool IsConfigValueSet(const std::string& key);
bool ConfigValueIs(const std::string& key, const std::string& value);
bool ConfigIsTrue(const std::string& key);
// The decimal value of an option, or `fallback` when it is unset or not a
// whole number that fits an int.
int ConfigNumber(const std::string& key, int fallback);
// A number option's value as the game plays by it: always one its options
// menu editor would store (see NumberOptionReplacement), the default when
// unset. Asking for an option that is no number is a fault of the caller.
int OptionNumber(const std::string& key);
// The number a number option's editor would store for `number`, and the
// largest it stores: for a game's own copy of an option's value.
int NearestOptionNumber(const std::string& key, long long number);
int LargestOptionNumber(const std::string& key);
void ToggleBooleanOption(const std::string& key, bool save);

// Colour index 1..15 of uncursed items (3, cyan, until the file is read).
int ItemStatusColor();
// The replacement word for "uncursed" taken from Uncursed_String after the
// file was read (empty when unset); the game copies it into its state.
const std::string& UncursedText();

// The key/value pairs in memory, in list order (byte order of the keys).
struct ConfigEntry {
  std::string key;
  std::string value;
};
std::vector<ConfigEntry> ConfigEntries();

// ---- Option editors --------------------------------------------------------

enum class OptionKind { Choice, MultiSelect, Number, Text };

struct OptionChoice {
  std::string value;
  std::string label;
};

struct OptionValueRule {
  OptionKind kind = OptionKind::Text;
  std::vector<OptionChoice> choices;  // Choice and MultiSelect
  bool has_range = false;             // Number
  int minimum = 0;
  int maximum = 0;
  bool has_special = false;
  int special_value = 0;
  std::string special_label;
};

// The table index of the option with exactly this key, or -1.
int FindOption(const std::string& key);
// The parsed allowed values of an option; a malformed table row is fatal.
OptionValueRule OptionValueRuleOf(int index);
bool IsValidOptionValue(int index, const std::string& value);
// The value the menu shows (empty when unset).
std::string OptionCurrentValue(int index);

// What the editor dialog of an option shows and accepts. Choice and
// multi-select lists are answered with a letter through the question dialog
// (A.. or 'Z'/blank to abort), numbers through the number dialog (range
// 0..number_maximum, Enter gives number_default), texts through the text
// dialog of text_length characters.
struct OptionDialog {
  OptionKind kind = OptionKind::Text;
  std::string title;
  std::string text;
  std::string answer_keys;  // question dialog: the letters, 'Z' and blank
  int number_default = 0;
  int number_maximum = 0;
  int text_length = 40;
};
OptionDialog OptionEditorDialog(int index);
// A letter answer. A choice stores the entry and returns false (done); a
// multi-select letter is added or removed and returns true (ask again); 'Z',
// blank or a letter outside the list returns false without a change.
bool ApplyOptionLetter(int index, char letter);
// A number answer; -1 (aborted) changes nothing, a value other than the
// special one is clamped into the range.
void ApplyOptionNumber(int index, int number);
// A value that a file gives a number option, checked as the menu checks the
// values it stores: "" when the menu would store it as it is; else what the
// option takes instead: for a whole number (with a sign, or too long for
// any option) the one ApplyOptionNumber stores, for any other text the
// option's default. "" for an option of another kind. Reading the file
// applies it to every number option and tells the player each line.
std::string NumberOptionReplacement(int index, const std::string& value);
// A text answer; empty stores the default.
void ApplyOptionText(int index, const std::string& text);

// The configuration-variables menu: pages of min(25, rows - 6) options.
int OptionsMenuPageSize(int screen_rows);
struct OptionsMenuLine {
  char letter;        // 'A'.. on the page
  int option_index;
  std::string key;
  std::string value;  // empty when unset
  bool value_valid;   // green when valid, red when not
  std::string label;
};
std::vector<OptionsMenuLine> OptionsMenuPage(int first, int page_size);
// The key help of the last row; the keys stand in brackets.
std::string OptionsMenuKeyHelp(int first, int page_size);

enum class OptionsMenuAction { Leave, NextPage, PreviousPage, Edit, Ignore };
struct OptionsMenuStep {
  OptionsMenuAction action = OptionsMenuAction::Ignore;
  int option_index = -1;  // for Edit
};
// One key of the menu (as key notation); updates `first` for paging.
OptionsMenuStep HandleOptionsMenuKey(const std::string& key, int& first, int page_size);

}  // namespace varn
