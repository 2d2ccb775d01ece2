// The keymap: key presses as text (the key notation), the user's keymap file
// varn.kbd, the bindings of key sequences to the game commands, reading
// a command from the keyboard, and the texts that show which keys do what.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace varn {

// 0 .. kKeymapCommandCount - 1 are the commands of the KeymapCommandTable;
// the dispatcher has a row for each. The rest are named in
// state/command_ids.h. Core's own ids stand far above them, so that the
// table can grow without meeting them.
using CommandId = int;
inline constexpr CommandId kNoMatchCommand = 1000;    // the keys typed match no binding
inline constexpr CommandId kPauseMenuCommand = 1001;  // '~' typed alone
inline constexpr CommandId kNoCommand = 1002;
inline constexpr CommandId kOnlineHelpCommand = 51;   // HLP
inline constexpr CommandId kQuitCommand = 52;         // QIT
inline constexpr CommandId kSaveCommand = 53;         // SAV
inline constexpr CommandId kWaitCommand = 54;         // WAT
inline constexpr CommandId kContinuousSearchCommand = 77;  // CSE
inline constexpr CommandId kGoToPositionCommand = 106;  // WM*

struct KeymapCommand {
  const char* code;          // three characters, matched ignoring case in varn.kbd
  CommandId command;
  const char* default_keys;  // key sequences separated by blanks
  const char* description;
};
inline constexpr int kKeymapCommandCount = 119;
static_assert(kKeymapCommandCount <= kNoMatchCommand,
              "the command ids run into the ids core keeps for itself");

// Whether the rows hold every id from 0 to kKeymapCommandCount - 1 once;
// the table is checked with it when it compiles.
constexpr bool HoldsEveryCommandIdOnce(const std::array<KeymapCommand, kKeymapCommandCount>& rows) {
  std::array<bool, kKeymapCommandCount> seen{};
  for (const KeymapCommand& row : rows) {
    if (row.command < 0 || row.command >= kKeymapCommandCount || seen[row.command]) return false;
    seen[row.command] = true;
  }
  return true;
}
extern const std::array<KeymapCommand, kKeymapCommandCount> KeymapCommandTable;

inline constexpr const char* kKeymapVersionLine = "# DO NOT CHANGE: [Keymap file version 31]\n";
inline constexpr const char* kKeymapFileName = "varn.kbd";
inline constexpr const char* kKeymapReferenceFileName = "keyref.kbd";

// ---- Key source --------------------------------------------------------------

// Where key presses come from. The terminal layer installs its reader at
// start-up; tests install a scripted one. Codes are those of the terminal
// layer: the character code, or one of its key codes (kKeyDown ...) for
// cursor, page, keypad and function keys; -1 means that no key came.
struct KeySource {
  std::function<int()> read_key;
  std::function<bool()> key_waiting;  // a key can be read at once
  std::function<void()> flush_input;  // throw pending keys away
};
void SetKeySource(KeySource source);
// The source in use, so that a stand-in can hand back to it.
KeySource GetKeySource();

// What the keymap needs from the game (core cannot see it). The keymap
// skips a hook left empty, as its own tests leave them; the game sets
// every one (tests/session/game_hooks_test.cpp).
struct KeymapHooks {
  void (*show_typed_keys)(const std::string& sequence) = nullptr;  // Display_Key_Code echo
  void (*count_command_use)(CommandId command) = nullptr;          // quick hints
  bool (*pc_is_confused)() = nullptr;
  int (*direction_towards)(int x, int y) = nullptr;  // from the PC to a square, 0..7
};
void SetKeymapHooks(const KeymapHooks& hooks);
const KeymapHooks& GetKeymapHooks();

// ---- Key notation ----------------------------------------------------------

// One key press as notation: "a", "\S", "\\" (two backslashes), "\n", "\t",
// "\L" "\R" "\U" "\D", "\1".."\9", "\P" "\p", "\Ca", "\Mq". Empty when no
// key came.
std::string ReadKeyNotationString();
// The next key that stands for one character (blank, backslash, newline and
// printable keys); other keys are read past. 0 when no key came.
char ReadSingleKey();
bool KeyWaiting();
void SetFlushInput(bool flush);
bool FlushInputRequested();
// Menus read cursor down as '+', left as '<' and right as '>'; and up as '-'.
void SetArrowKeysAsMenuKeys(bool on);
void SetUpArrowAsMinus(bool on);

// A readable text for a key sequence: "F1", "Enter", "Ctrl+a", "Alt+q",
// "Cursor-Down" ... With separators on, plain keys after the first are
// preceded by '-' in apostrophes ("w'-'s"), for texts quoted as 'w'-'s'.
std::string KeyNotationToText(const std::string& sequence);
std::string KeyNotationText(const std::string& sequence);
void SetKeyTextSeparators(bool on);

// Aliases that rewrite a key notation as it is read. The terminal sets the
// game's own when it opens the screen.
void DefineKeyAlias(const std::string& from, const std::string& to);
void ClearKeyAliases();
// Only the game's aliases: Tab ("\t") reads as Ctrl-i ("\Ci"), the key
// that sends the same code and that keymaps bind.
void SetGameKeyAliases();
std::string TranslateKeyAlias(const std::string& notation);

// ---- Bindings --------------------------------------------------------------

// -k: the keymap word of the game (1 = the standard keys, no keymap file).
// The saved game copies it.
void SetKeymapWord(int word);
int KeymapWord();

// Start-up step "Initializing the keymap": the standard keys with -k, else
// varn.kbd from the data folder (upgraded or created when needed), checked
// for the essential commands. Shut-down: FreeKeymap.
void InitKeymap();
void FreeKeymap();

// The lines of a keymap file's text.
void ReadKeymapText(const std::string& file_text);
// One command line of the file; line_number -1 for lines of our own.
// Returns the table row.
int ParseKeymapLine(const std::string& text, int line_number);
void AddKeyBindings(CommandId command, const std::string& text, const std::string& suffix);
void BindDefaultKeys();
void CheckEssentialBindings();
std::string DefaultKeymapText();
void WriteDefaultKeymapFile();

struct KeyBinding {
  CommandId command;
  std::string keys;
};
// All bindings in list order: the one bound last comes first.
std::vector<KeyBinding> KeyBindings();

CommandId BindingForKeys(const std::string& sequence);
std::string SingleKeyOfCommand(CommandId command);
std::string ShortestBindingOfCommand(CommandId command);
// The readable text of the command's shortest binding; "(no key)" for a
// command that the user's keymap leaves unbound.
std::string CommandKeyText(CommandId command);
std::string DirectionKeyText(int direction);
CommandId DirectionCommand(int direction);

// The row of the command table that holds a command, or -1.
int KeymapCommandRow(CommandId command);
const char* KeymapCommandCode(CommandId command);
const char* KeymapCommandDefaultKeys(CommandId command);
const char* KeymapCommandDescription(CommandId command);

// ---- Reading commands ------------------------------------------------------

// Reads keys until they match a binding or can match none: the command,
// kNoMatchCommand, or kPauseMenuCommand for '~' alone. A command queued
// while no key came is returned instead. `silent` keeps the typed keys off
// the message line.
CommandId ReadCommand(bool silent, bool queued);
const std::string& TypedSequence();
bool TypedSequenceIs(const std::string& text);

struct QueuedCommand {
  CommandId command = kNoCommand;
  int x = -1;
  int y = -1;
};
void QueueCommand(CommandId command);
// While the PC is confused, go-to-position becomes a step towards the square.
void QueueCommandAt(CommandId command, int x, int y);
// The pending command, or nullptr when there is none.
const QueuedCommand* PendingCommand();
void ClearPendingCommand();
void SetCommandQueued(bool queued);
bool CommandQueued();

// ---- Screens and files -----------------------------------------------------

// "  key   description" lines, one per binding, ordered by table row and
// within a row by list order (the complete list of the keyboard mapping).
std::vector<std::string> KeyboardMappingLines();

struct KeymapOverviewSection {
  const char* heading;
  std::vector<const char*> codes;
};
struct KeymapOverviewGroup {
  char letter;  // 'A'..'N'
  const char* title;
  std::vector<KeymapOverviewSection> sections;
};
const std::vector<KeymapOverviewGroup>& KeymapOverviewGroups();
// The lines of the overview menu: the group titles, [Y], [Z], the prompt.
std::vector<std::string> KeymapOverviewMenuLines();
// The lines of one group: headings, rules and the bindings below them.
std::vector<std::string> KeymapOverviewGroupLines(int group);

enum class KeymapOverviewAction { ShowGroup, ShowCompleteList, Leave, Ignore };
struct KeymapOverviewStep {
  KeymapOverviewAction action = KeymapOverviewAction::Ignore;
  int group = -1;
};
KeymapOverviewStep HandleKeymapOverviewKey(char key);

// -r: writes keyref.kbd (or `path`) with every binding of every command.
std::string KeymapReferenceText();
void WriteKeymapReference(const std::string& path);

}  // namespace varn
