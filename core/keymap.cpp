/*
 * Turns raw key codes into a printable notation and matches the typed sequence against a list of
 * bindings to find the player's next command. One shared KeymapState holds the bindings, the key
 * source, the hooks, the aliases and a queued command, and the functions below work on it.
 * InitKeymap fills the bindings from the keymap file or from the command table; a key source must
 * be set before a key is read. ReadCommand then collects keys until a binding matches, nothing can
 * match, or a command queued meanwhile takes over. The last part formats the bindings as lines for
 * the screens and as a reference text.
 */
#include "core/keymap.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "core/configuration.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/user_text_file.h"
#include "core/version.h"

namespace varn {

namespace {

// A command line of varn.kbd holds at most this many characters; longer
// ones are refused rather than read in pieces.
constexpr size_t kKeymapLineLimit = 197;
constexpr int kOverviewRuleLength = 29;
constexpr int kReferenceRuleLength = 40;
// Joined at compile time, so VARN_VERSION has to be a string literal.
constexpr const char* kVersionText = "(version " VARN_VERSION ")";
constexpr const char* kUnboundKeyText = "(no key)";
// The key that opens the pause menu, typed alone; no keymap binds it. The
// complete key list shows it where its description falls among the
// commands', before the keys of the command with this code.
constexpr const char* kPauseMenuKey = "~";
constexpr const char* kPauseMenuDescription = "Pause menu";
// This code must exist in KeymapCommandTable, in exactly this case: CommandOfCode ends the program
// when it finds no row for it.
constexpr const char* kPauseMenuListedBefore = "PCK";

// The three %s stand for the file name, the user folder and the new name of the old file, in that
// order; a reworded text must keep them so.
constexpr const char* kUpdateNotice =
    "VARN has updated your key map configuration file '%s' in your VARN user folder ('%s'). It "
    "has been renamed to '%s' and replaced by a new version. If you never touched that file or "
    "do not know what it is meant for, simply ignore this message. If you have customized your "
    "key map configurations you will have to merge your changes with the new configuration "
    "file. Most likely new keyboard commands have been added necessitating this change.";

// The file's header below its version line (kKeymapVersionLine).
constexpr const char* kKeymapHeader =
    "#\n"
    "#  VARN keymap\n"
    "#\n"
    "#  Every command line below names a command by its three-letter code,\n"
    "#  then a colon and the keys that start the command. Lines starting with\n"
    "#  '#' and empty lines are ignored; the codes may be written in any case.\n"
    "#\n"
    "#  Keys are written like this:\n"
    "#    a Z . @ ...    a printable key stands for itself\n"
    "#    \\S             the space key\n"
    "#    \\\\             the backslash key\n"
    "#    \\n             Enter\n"
    "#    \\t             Tab\n"
    "#    \\L \\R \\U \\D    the cursor keys left, right, up and down\n"
    "#    \\1 ... \\9      the function keys F1 to F9\n"
    "#    \\P \\p          the keypad keys upper right and lower right\n"
    "#    \\Ca            a control key: \\C and the letter (\\Ca is Ctrl-A)\n"
    "#    \\Mq            a key pressed after Escape (or together with Alt):\n"
    "#                   \\M and the key; for letters always write the\n"
    "#                   lower-case letter (\\Mq, never \\MQ)\n"
    "#  Enter is always written \\n, whatever your terminal sends for it.\n"
    "#\n"
    "#  A command may have several key sequences: separate them by a blank,\n"
    "#  as the 'Wait' command below does. A sequence may be several keys typed\n"
    "#  one after the other (\"ws\", \":T\", \"w\\D\") and may begin a longer one\n"
    "#  (\"w\" and \"w1\"), but no sequence may be bound twice.\n"
    "#\n"
    "#  Do not bind the commands MON MNW MOW MSW MOS MSE MOE MNE WAT to any of\n"
    "#  the keys t, T, z, Z, the space key, + and -: targeting and direction\n"
    "#  questions use those keys themselves.\n"
    "#\n"
    "#  'Quit game' or 'Save game', and 'Online help', must keep a key each;\n"
    "#  the game does not start without them.\n"
    "#\n";

// The bindings are held twice, as a list for order and prefix search and as a map for exact
// lookup. AddKeyBindings and FreeKeymap change both together; a change to one alone would make
// ReadCommand and BindingForKeys disagree.
struct KeymapState {
  // Insertion order; the list's head (the binding added last) is the back.
  std::vector<KeyBinding> bindings;
  // Finds the command of a complete sequence, and shows AddKeyBindings that a sequence is already
  // taken.
  std::unordered_map<std::string, CommandId> by_keys;
  KeySource source;
  KeymapHooks hooks;
  std::vector<std::pair<std::string, std::string>> aliases;
  // Holds kNoCommand while nothing is queued; ReadCommand's loop runs as long as that is so.
  QueuedCommand pending;
  // The notation of the keys typed for the current command. It is cleared when ReadCommand starts,
  // not when it returns, so that TypedSequence can still be asked afterwards.
  std::string typed;
  // Set by the queue functions, but also by ReadCommand as soon as a key has come.
  bool command_queued = false;
  bool flush_input = false;
  bool arrow_keys_as_menu_keys = false;
  bool up_arrow_as_minus = false;
  bool key_text_separators = false;
  // The value 1 makes InitKeymap bind the table's default keys without touching the keymap file.
  int keymap_word = 0;
};

// The state is built at the first call, so code that runs during static initialization of other
// modules can already use it.
KeymapState& State() {
  static KeymapState state;
  return state;
}

int NextKeyCode() {
  KeymapState& state = State();
  if (!state.source.read_key) FatalError("Keys were requested before a key source was set up.");
  return state.source.read_key();
}

// The character part of one key's notation and its control and meta marks;
// empty when no key came.
std::string ReadKeyNotation(bool& control, bool& meta) {
  KeymapState& state = State();
  control = false;
  meta = false;
  int code = NextKeyCode();
  // 27 is the code of Escape.
  if (code == 27) {
    // Escape is a prefix: the key after it is the Alt form. A second Escape
    // is taken as it is.
    meta = true;
    code = NextKeyCode();
    // The meta mark stays set here, so ReadKeyNotationString gives \M followed by the raw Escape
    // character.
    if (code == 27) return std::string(1, '\x1b');
  }
  // An Escape read before this is dropped along with its meta mark: the caller sees only that no
  // key came.
  if (code < 0) return std::string();
  // Tab (9) and Enter (13) must be tested before the control range 1 to 26 below, which would
  // otherwise turn them into control i and control m.
  if (code == 9 || code == kKeySetTab) return "\\t";
  if (code == 13 || code == kKeyEnter) return "\\n";
  if (code == kKeyDown) return state.arrow_keys_as_menu_keys ? "+" : "\\D";
  if (code == kKeyPageDown) return "+";
  if (code == kKeyUp) return state.up_arrow_as_minus ? "-" : "\\U";
  if (code == kKeyPageUp) return "-";
  if (code == kKeyLeft) return state.arrow_keys_as_menu_keys ? "<" : "\\L";
  if (code == kKeyRight) return state.arrow_keys_as_menu_keys ? ">" : "\\R";
  // Relies on the function key codes being consecutive: FunctionKey(3) lies 2 above
  // FunctionKey(1), so '1' + 2 gives '3' and the notation \3.
  if (code >= FunctionKey(1) && code <= FunctionKey(9)) {
    return std::string("\\") + static_cast<char>('1' + code - FunctionKey(1));
  }
  if (code == kKeyKeypadUpperRight) return "\\P";
  if (code == kKeyKeypadLowerRight) return "\\p";
  // Control codes count from the letter a: code 17 gives 'a' + 16 = 'q' with the control mark set,
  // which ReadKeyNotationString writes as \Cq.
  if (code >= 1 && code <= 26) {
    control = true;
    return std::string(1, static_cast<char>('a' + code - 1));
  }
  // Other special keys count by their low byte; blank and backslash keep
  // their notation so that the sequence stays readable as notation.
  int character = code & 0xff;
  // An empty string means "no key" to the callers, so a code whose low byte is 0 is treated like
  // no key at all.
  if (character == 0) return std::string();
  if (character == ' ') return "\\S";
  if (character == '\\') return "\\\\";
  return std::string(1, static_cast<char>(character));
}

const KeymapCommand* FindCommandRow(CommandId command) {
  int row = KeymapCommandRow(command);
  return row < 0 ? nullptr : &KeymapCommandTable[row];
}

const KeymapCommand& CommandRowOrFail(CommandId command) {
  const KeymapCommand* row = FindCommandRow(command);
  if (row == nullptr) FatalError("Unknown command: %d.", command);
  return *row;
}

// Comparing the lengths first keeps the index inside both strings. The casts matter because
// tolower is undefined for negative char values.
bool EqualIgnoringCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Plain keys and the cost by which the shortest binding is chosen.
void MeasureSequence(const std::string& keys, int& plain_keys, int& cost) {
  // A backslash notation costs 2, a plain key 2 to 6 by how awkward it is to type, and each plain
  // key adds 2 more at the end. "ws" has 2 plain keys and costs 2 + 2 + 4 = 8; "\Ca" has 1, the a,
  // and costs 2 + 2 + 2 = 6; "\D" has none and costs 2.
  plain_keys = 0;
  cost = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    char c = keys[i];
    if (c == '\\') {
      cost += 2;
      if (i + 1 < keys.size()) {
        // An escaped backslash is a real character to type, so it counts as a plain key, unlike \S
        // or \D.
        if (keys[i + 1] == '\\') ++plain_keys;
        ++i;  // the character after a backslash is part of its notation
      }
      continue;
    }
    ++plain_keys;
    if (c == '@') {
      cost += 6;
    } else if (c >= 'A' && c <= 'Z') {
      cost += 4;
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      cost += 2;
    } else {
      cost += 3;
    }
  }
  cost += 2 * plain_keys;
}

std::string PadRight(const std::string& text, size_t width) {
  std::string result = text;
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

// The bindings of one command in list order.
std::vector<std::string> BindingsOfCommand(CommandId command) {
  // Walks the vector from the back, so the binding added last comes first. The lists on screen and
  // the tie rule of ShortestBindingOfCommand follow this order.
  std::vector<std::string> keys;
  const auto& bindings = State().bindings;
  for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) {
    if (it->command == command) keys.push_back(it->keys);
  }
  return keys;
}

// Key text and description of every binding of the given commands.
std::vector<std::pair<std::string, std::string>> BindingTexts(
    const std::vector<CommandId>& commands) {
  // A command without a binding adds no entry, so it does not appear in lists made from this
  // result.
  std::vector<std::pair<std::string, std::string>> texts;
  for (CommandId command : commands) {
    for (const std::string& keys : BindingsOfCommand(command)) {
      texts.emplace_back(KeyNotationText(keys), KeymapCommandDescription(command));
    }
  }
  return texts;
}

size_t WidestKeyText(const std::vector<std::pair<std::string, std::string>>& texts) {
  size_t width = 0;
  for (const auto& text : texts) width = std::max(width, text.first.size());
  return width;
}

std::vector<CommandId> AllCommandsInTableOrder() {
  std::vector<CommandId> commands;
  for (const KeymapCommand& row : KeymapCommandTable) commands.push_back(row.command);
  return commands;
}

// Meant for codes written in the program itself: the case must match, unlike in ParseKeymapLine,
// and an unknown code is a FatalError rather than a complaint about the user's file.
CommandId CommandOfCode(const char* code) {
  for (const KeymapCommand& row : KeymapCommandTable) {
    if (std::strcmp(row.code, code) == 0) return row.command;
  }
  FatalError("Unknown keymap command code '%s'.", code);
}

}  // namespace

// ---- Key source ------------------------------------------------------------

void SetKeySource(KeySource source) { State().source = std::move(source); }

// Gives a copy, so a caller can keep it, install another source and put the old one back later.
KeySource GetKeySource() { return State().source; }

void SetKeymapHooks(const KeymapHooks& hooks) { State().hooks = hooks; }

const KeymapHooks& GetKeymapHooks() { return State().hooks; }

// ---- Key notation ----------------------------------------------------------

std::string ReadKeyNotationString() {
  bool control = false;
  bool meta = false;
  std::string key = ReadKeyNotation(control, meta);
  if (key.empty()) return key;
  std::string notation;
  // The meta mark goes before the control mark, so Escape followed by Ctrl-A reads as \M\Ca. A
  // binding for such a key has to be written in the same order.
  if (meta) notation += "\\M";
  if (control) notation += "\\C";
  if (key == "\n") {
    notation += "\\n";
  } else {
    notation += key;
  }
  // The alias is looked up for the complete notation, marks included: an alias for \t leaves \M\t
  // alone.
  return TranslateKeyAlias(notation);
}

// Keys whose notation has several characters and no one-character meaning here, such as cursor or
// Alt keys, are skipped and the next key is read. 0 comes back only when the source gave no key.
char ReadSingleKey() {
  while (true) {
    std::string key = ReadKeyNotationString();
    if (key.empty()) return 0;
    if (key == "\\S") return ' ';
    if (key == "\\\\") return '\\';
    if (key == "\\n" || key == "\\Cm") return '\n';
    if (key.size() == 1) return key[0];
  }
}

bool KeyWaiting() {
  const KeySource& source = State().source;
  return source.key_waiting && source.key_waiting();
}

// The wish is remembered for FlushInputRequested even when no source can flush; switching it off
// flushes nothing.
void SetFlushInput(bool flush) {
  State().flush_input = flush;
  if (flush && State().source.flush_input) State().source.flush_input();
}

bool FlushInputRequested() { return State().flush_input; }

void SetArrowKeysAsMenuKeys(bool on) { State().arrow_keys_as_menu_keys = on; }

void SetUpArrowAsMinus(bool on) { State().up_arrow_as_minus = on; }

// Translates piece by piece: "\Mq" gives "Alt+q", "\3" gives "F3", and "w\D" gives "wCursor-Down".
// With separators on, "ws" becomes "w'-'s".
std::string KeyNotationToText(const std::string& sequence) {
  if (sequence.empty()) FatalError("Failed to translate empty string.");
  bool separators = State().key_text_separators;
  // After "Ctrl+" or "Alt+" the plain keys belong to that key and get no
  // separator until a key written from a backslash notation comes.
  bool held = false;
  std::string text;
  size_t i = 0;
  while (i < sequence.size()) {
    char c = sequence[i];
    if (c == '\n') {
      text += "Enter";
      held = false;
      ++i;
      continue;
    }
    // A backslash at the very end has no partner and is shown as a plain character; the length
    // test also keeps the read of the next character inside the string.
    if (c != '\\' || i + 1 >= sequence.size()) {
      if (separators && i != 0 && !held) text += "'-'";
      text += c;
      ++i;
      continue;
    }
    char next = sequence[i + 1];
    i += 2;
    // Control m is the code a terminal sends for Enter, so it gets that name. This test must come
    // before the general one for \C.
    if (next == 'C' && i < sequence.size() && sequence[i] == 'm') {
      text += "Enter";
      held = false;
      ++i;
    } else if (next == 'C') {
      text += "Ctrl+";
      held = true;
    } else if (next == 'M') {
      text += "Alt+";
      held = true;
    } else {
      held = false;
      switch (next) {
        case 'n': text += "Enter"; break;
        case 'D': text += "Cursor-Down"; break;
        case 'L': text += "Cursor-Left"; break;
        case 'R': text += "Cursor-Right"; break;
        case 'U': text += "Cursor-Up"; break;
        case 'S': text += ' '; break;
        case '\\': text += '\\'; break;
        default:
          // The digits are the function keys. A notation without a name here, such as \P, is shown
          // as it is written.
          if (next >= '1' && next <= '9') {
            text += 'F';
            text += next;
          } else {
            text += '\\';
            text += next;
          }
          break;
      }
    }
  }
  if (text.empty()) FatalError("Failed to translate '%s'.", sequence.c_str());
  return text;
}

std::string KeyNotationText(const std::string& sequence) { return KeyNotationToText(sequence); }

void SetKeyTextSeparators(bool on) { State().key_text_separators = on; }

// Nothing is replaced: when two aliases share the same source, TranslateKeyAlias uses the one
// defined first.
void DefineKeyAlias(const std::string& from, const std::string& to) {
  State().aliases.emplace_back(from, to);
}

void ClearKeyAliases() { State().aliases.clear(); }

void SetGameKeyAliases() {
  ClearKeyAliases();
  // Tab and Ctrl-I send the same code, so in the game both read as \Ci.
  DefineKeyAlias("\\t", "\\Ci");
}

std::string TranslateKeyAlias(const std::string& notation) {
  // One pass only: the result of an alias is not looked up again, so aliases cannot form a loop.
  for (const auto& [from, to] : State().aliases) {
    if (from == notation) return to;
  }
  return notation;
}

// ---- Bindings --------------------------------------------------------------

void SetKeymapWord(int word) { State().keymap_word = word; }

int KeymapWord() { return State().keymap_word; }

void InitKeymap() {
  // Starting empty lets InitKeymap run again; otherwise the sequences still bound would be refused
  // as duplicates.
  FreeKeymap();
  // The built-in keys are bound straight from the table, without a directory change and without
  // the check for essential bindings.
  if (State().keymap_word == 1) {
    BindDefaultKeys();
    return;
  }
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  // Must run before the file is read, so that the bindings come from the updated file and not from
  // an outdated one. The plain file name is why the folder is changed first.
  UpdateVersionedFile(kKeymapFileName, kKeymapVersionLine, kUpdateNotice, "keymap file");
  std::string text;
  // Only a missing keymap is replaced by the default; one that exists but
  // cannot be read stopped the start and stays as it is.
  if (!ReadUserTextFile(kKeymapFileName, "keymap file", text)) {
    WriteDefaultKeymapFile();
    // The default is read back from the file it was just written to, so a first start takes the
    // same path through the parser as later ones.
    if (!ReadUserTextFile(kKeymapFileName, "keymap file", text)) {
      AbortForExternalProblem("Unable to create the default key map.");
    }
  }
  ReadKeymapText(text);
  RestoreCurrentDirectory();
  // Possible only now, as the essential commands may stand anywhere in the file.
  CheckEssentialBindings();
}

void FreeKeymap() {
  State().bindings.clear();
  State().by_keys.clear();
}

void ReadKeymapText(const std::string& file_text) {
  TextLineCursor lines(file_text);
  // Comments and empty lines are counted too, so the number in a message is the line's place in
  // the file.
  int number = 0;
  for (std::string_view line; lines.Next(line);) {
    ++number;
    size_t first = 0;
    while (first < line.size() && IsWhiteSpaceByte(line[first])) ++first;
    // Comments leave before the checks below, so they may be longer than the limit and hold bytes
    // a command line may not. Leading blanks are skipped for this test only; the text goes on
    // whole, so a command's code has to start in the first column.
    if (first == line.size() || line[first] == '#') continue;
    if (line.size() > kKeymapLineLimit) {
      AbortForExternalProblem("Line number %d of the keymap file '%s' is longer than %d characters.",
                              number, kKeymapFileName, static_cast<int>(kKeymapLineLimit));
    }
    int bad = FindDisallowedTextByte(line);
    if (bad >= 0) {
      AbortForExternalProblem(
          "Line number %d of the keymap file '%s' contains an invalid character (code %d).",
          number, kKeymapFileName, bad);
    }
    // The line end is no part of the last key sequence, also not the CR of
    // a file from another system; trailing blanks are skipped with the
    // blanks between sequences, so a code followed by blanks alone is an
    // incomplete definition, not a short one.
    std::string text(line);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    ParseKeymapLine(text, number);
  }
}

// Characters 0 to 2 are the code, 3 is the place of the colon, and the keys start at 4. The
// shortest valid line therefore has 5 characters, such as "WAT:5". A negative line number marks
// text that comes from the program and leaves the place out of messages. Gives the row in
// KeymapCommandTable.
int ParseKeymapLine(const std::string& text, int line_number) {
  std::string suffix = line_number >= 0 ? Format(" in line number %d", line_number) : "";
  if (text.size() <= 4) {
    AbortForExternalProblem("Keycode (%s) too short%s.", text.c_str(), suffix.c_str());
  }
  std::string code = text.substr(0, 3);
  for (int row = 0; row < kKeymapCommandCount; ++row) {
    if (!EqualIgnoringCase(code, KeymapCommandTable[row].code)) continue;
    AddKeyBindings(KeymapCommandTable[row].command, text.substr(4), suffix);
    return row;
  }
  AbortForExternalProblem("Invalid keycode shortcut ('%s')%s.", code.c_str(), suffix.c_str());
}

// Splits the text at white space and binds each piece: "5 ." gives two bindings, of which "." then
// comes first in list order because it was added last. At least one sequence is required.
void AddKeyBindings(CommandId command, const std::string& text, const std::string& suffix) {
  KeymapState& state = State();
  size_t at = 0;
  bool bound_any = false;
  while (true) {
    while (at < text.size() && IsWhiteSpaceByte(text[at])) ++at;
    if (at == text.size()) {
      if (bound_any) return;
      AbortForExternalProblem("Incomplete keymap definition: '%s:%s'.", CommandRowOrFail(command).code,
                              suffix.c_str());
    }
    size_t end = at;
    while (end < text.size() && !IsWhiteSpaceByte(text[end])) ++end;
    std::string keys = text.substr(at, end - at);
    // Looks across all commands, so a sequence repeated for the same command is refused as well.
    // Only equal sequences clash; "w" beside "w1" is allowed.
    if (state.by_keys.count(keys) != 0) {
      AbortForExternalProblem("Duplicate keycode (%s) for %s%s.", keys.c_str(),
                              CommandRowOrFail(command).code, suffix.c_str());
    }
    state.bindings.push_back({command, keys});
    state.by_keys.emplace(keys, command);
    bound_any = true;
    at = end;
  }
}

void BindDefaultKeys() {
  for (const KeymapCommand& row : KeymapCommandTable) {
    // Wait gets its two keys here, whatever its table row says. "." is added last and so leads the
    // list, but "5" is the shortest binding: it costs 2 + 2 = 4 against 3 + 2 = 5.
    if (std::strcmp(row.code, "WAT") == 0) {
      ParseKeymapLine("WAT:5", -1);
      ParseKeymapLine("WAT:.", -1);
      continue;
    }
    ParseKeymapLine(std::string(row.code) + ":" + row.default_keys, -1);
  }
}

void CheckEssentialBindings() {
  auto bound = [](CommandId command) {
    const auto& bindings = State().bindings;
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const KeyBinding& binding) { return binding.command == command; });
  };
  // Either of the two is enough, since the player needs one way to end the game; the help key
  // below is required in any case.
  if (!bound(kQuitCommand) && !bound(kSaveCommand)) {
    AbortForExternalProblem(
        "You need to define at least the 'quit' or the 'save game' key binding.");
  }
  if (!bound(kOnlineHelpCommand)) {
    AbortForExternalProblem("You need to define the 'online help' binding.");
  }
}

// The version line comes first and is the same constant that InitKeymap passes to
// UpdateVersionedFile. Descriptions are written as comments, so ReadKeymapText passes over them.
std::string DefaultKeymapText() {
  std::string text = std::string(kKeymapVersionLine) + kKeymapHeader;
  text += std::string("#  Current version of VARN: ") + kVersionText + "\n#\n\n";
  for (const KeymapCommand& row : KeymapCommandTable) {
    text += std::string("#\n#  ") + row.description + "\n#\n\n";
    // A row needs at least one default key: an empty entry would give a line of 4 characters,
    // which ParseKeymapLine refuses when the file is read back.
    text += std::string(row.code) + ":" + row.default_keys + "\n\n";
  }
  return text;
}

void WriteDefaultKeymapFile() {
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  if (ReplaceTextFile(kKeymapFileName, DefaultKeymapText()) != TextWriteResult::Done) {
    AbortForExternalProblem("Could not create the new keymap file '%s'.", kKeymapFileName);
  }
  RestoreCurrentDirectory();
}

std::vector<KeyBinding> KeyBindings() {
  const auto& bindings = State().bindings;
  return std::vector<KeyBinding>(bindings.rbegin(), bindings.rend());
}

// Matches complete sequences only; the beginning of a longer binding gives kNoMatchCommand.
CommandId BindingForKeys(const std::string& sequence) {
  auto found = State().by_keys.find(sequence);
  return found == State().by_keys.end() ? kNoMatchCommand : found->second;
}

// Counts characters of notation, not keystrokes: the space key, written \S, does not qualify.
// Empty when the command has no such binding.
std::string SingleKeyOfCommand(CommandId command) {
  for (const std::string& keys : BindingsOfCommand(command)) {
    if (keys.size() == 1) return keys;
  }
  return std::string();
}

std::string ShortestBindingOfCommand(CommandId command) {
  std::string best;
  int best_cost = 0;
  int best_plain = 0;
  for (const std::string& keys : BindingsOfCommand(command)) {
    int plain = 0;
    int cost = 0;
    MeasureSequence(keys, plain, cost);
    // Lowest cost wins, then fewer plain keys, then the earlier one in list order, as only a
    // strictly better sequence replaces the best so far.
    if (best.empty() || cost < best_cost || (cost == best_cost && plain < best_plain)) {
      best = keys;
      best_cost = cost;
      best_plain = plain;
    }
  }
  return best;
}

std::string CommandKeyText(CommandId command) {
  std::string keys = ShortestBindingOfCommand(command);
  return keys.empty() ? std::string(kUnboundKeyText) : KeyNotationText(keys);
}

std::string DirectionKeyText(int direction) { return CommandKeyText(DirectionCommand(direction)); }

CommandId DirectionCommand(int direction) {
  // Indexed by direction, 0 to 7. The entries are command numbers written out, so renumbering the
  // move commands means changing this table too.
  static constexpr std::array<CommandId, 8> kMoveCommands = {46, 47, 44, 42, 41, 40, 43, 45};
  if (direction < 0 || direction >= 8) FatalError("Illegal movement direction (%d).", direction);
  return kMoveCommands[direction];
}

int KeymapCommandRow(CommandId command) {
  for (int row = 0; row < kKeymapCommandCount; ++row) {
    if (KeymapCommandTable[row].command == command) return row;
  }
  return -1;
}

const char* KeymapCommandCode(CommandId command) { return CommandRowOrFail(command).code; }

const char* KeymapCommandDefaultKeys(CommandId command) {
  return CommandRowOrFail(command).default_keys;
}

const char* KeymapCommandDescription(CommandId command) {
  return CommandRowOrFail(command).description;
}

// ---- Reading commands ------------------------------------------------------

CommandId ReadCommand(bool silent, bool queued) {
  // Builds up the typed sequence key by key and returns at a complete match, at a sequence that
  // begins no binding, or when a command has been queued while it waited.
  KeymapState& state = State();
  SetCommandQueued(queued);
  // Drops a command queued before this call; only one queued while keys are being read ends the
  // loop. It must precede the loop, whose condition tests the same field.
  ClearPendingCommand();
  state.typed.clear();
  int keys_read = 0;
  while (state.pending.command == kNoCommand) {
    // Shown before waiting for a further key, so a command of a single key never displays its
    // sequence.
    if (keys_read > 0 && !silent && state.hooks.show_typed_keys &&
        ConfigIsTrue("Display_Key_Code")) {
      state.hooks.show_typed_keys(state.typed);
    }
    std::string key = ReadKeyNotationString();
    if (key.empty()) continue;  // no key: a command queued meanwhile wins
    ++keys_read;
    state.command_queued = true;
    // Tested on the first key only and before it is stored: TypedSequence stays empty, and inside
    // a longer sequence the key counts as ordinary.
    if (keys_read == 1 && key == kPauseMenuKey) return kPauseMenuCommand;
    state.typed += key;
    // The first binding from the head of the list that the typed keys
    // equal or begin decides.
    bool partial = false;
    // The list order matters when one binding begins another. With "w" added after "w1", typing w
    // returns at once and "w1" is never reached; with "w1" added last, w waits for another key,
    // and a following 1 completes it.
    for (auto it = state.bindings.rbegin(); it != state.bindings.rend(); ++it) {
      if (it->keys.size() < state.typed.size()) continue;
      if (it->keys == state.typed) {
        // Only commands found through a binding are counted here, not queued ones or the pause
        // menu.
        if (state.hooks.count_command_use) state.hooks.count_command_use(it->command);
        return it->command;
      }
      if (it->keys.compare(0, state.typed.size(), state.typed) == 0) {
        partial = true;
        break;
      }
    }
    if (!partial) return kNoMatchCommand;
  }
  // The queued command stays pending, so the caller can still get its position from
  // PendingCommand.
  return state.pending.command;
}

// Refers to the shared state: the text changes with the next ReadCommand, so copy it to keep it.
const std::string& TypedSequence() { return State().typed; }

bool TypedSequenceIs(const std::string& text) { return State().typed == text; }

void QueueCommand(CommandId command) {
  // Leaves the position fields as they are; QueueCommandAt is the one that sets them.
  State().pending.command = command;
  State().command_queued = true;
}

void QueueCommandAt(CommandId command, int x, int y) {
  KeymapState& state = State();
  state.command_queued = true;
  // A confused character cannot walk to a chosen square, so the order becomes a single step in the
  // direction the hook gives. Both hooks are tested before either is called; without them the
  // position is queued unchanged.
  if (command == kGoToPositionCommand && state.hooks.pc_is_confused &&
      state.hooks.direction_towards && state.hooks.pc_is_confused()) {
    state.pending.command = DirectionCommand(state.hooks.direction_towards(x, y));
    return;
  }
  state.pending = {command, x, y};
}

const QueuedCommand* PendingCommand() {
  // Points into the shared state, so ClearPendingCommand or the next ReadCommand changes what the
  // caller sees.
  return State().pending.command == kNoCommand ? nullptr : &State().pending;
}

void ClearPendingCommand() { State().pending = QueuedCommand{}; }

void SetCommandQueued(bool queued) { State().command_queued = queued; }

bool CommandQueued() { return State().command_queued; }

// ---- Screens and files -----------------------------------------------------

std::vector<std::string> KeyboardMappingLines() {
  auto texts = BindingTexts(AllCommandsInTableOrder());
  const std::string next = KeymapCommandDescription(CommandOfCode(kPauseMenuListedBefore));
  const auto at = std::find_if(texts.begin(), texts.end(),
                               [&](const auto& text) { return text.second == next; });
  // If the command that should follow has no binding, the search ends at the end of the list and
  // the pause menu is added there. The width is measured afterwards so that this entry counts too.
  texts.insert(at, {kPauseMenuKey, kPauseMenuDescription});
  size_t width = WidestKeyText(texts);
  std::vector<std::string> lines;
  for (const auto& [keys, description] : texts) {
    lines.push_back("  " + PadRight(keys, width) + "   " + description);
  }
  return lines;
}

std::vector<std::string> KeymapOverviewMenuLines() {
  std::vector<std::string> lines;
  for (const KeymapOverviewGroup& group : KeymapOverviewGroups()) {
    lines.push_back(std::string("[") + group.letter + "] " + group.title);
  }
  // Y and Z are taken by these entries, and HandleKeymapOverviewKey tests them first, so a group
  // using either letter could not be opened.
  lines.push_back("[Y] Display Complete List");
  lines.push_back("[Z] Exit Keyboard Mapping");
  lines.push_back("Choose a letter:");
  return lines;
}

std::vector<std::string> KeymapOverviewGroupLines(int group) {
  const auto& groups = KeymapOverviewGroups();
  if (group < 0 || group >= static_cast<int>(groups.size())) {
    FatalError("Unknown keymap overview group (%d).", group);
  }
  const KeymapOverviewGroup& chosen = groups[group];
  size_t width = 0;
  std::vector<std::vector<std::pair<std::string, std::string>>> sections;
  for (const KeymapOverviewSection& section : chosen.sections) {
    std::vector<CommandId> commands;
    for (const char* code : section.codes) commands.push_back(CommandOfCode(code));
    sections.push_back(BindingTexts(commands));
    // One width for all sections, headings included, keeps the descriptions in a single column.
    // That is why the sections are collected in full before a line is written.
    width = std::max({width, WidestKeyText(sections.back()), std::strlen(section.heading)});
  }
  std::vector<std::string> lines;
  for (size_t s = 0; s < sections.size(); ++s) {
    if (s > 0) lines.emplace_back();
    lines.push_back("  " + PadRight(chosen.sections[s].heading, width));
    lines.push_back("  " + std::string(kOverviewRuleLength, '-'));
    lines.emplace_back();
    for (const auto& [keys, description] : sections[s]) {
      lines.push_back("  " + PadRight(keys, width) + "   " + description);
    }
  }
  return lines;
}

KeymapOverviewStep HandleKeymapOverviewKey(char key) {
  KeymapOverviewStep step;
  // The key is raised to upper case and compared with the group letters as they are, so those must
  // be capitals.
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const auto& groups = KeymapOverviewGroups();
  // The space key leaves the overview just as Z does.
  if (upper == 'Z' || key == ' ') {
    step.action = KeymapOverviewAction::Leave;
  } else if (upper == 'Y') {
    step.action = KeymapOverviewAction::ShowCompleteList;
  } else {
    for (size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].letter != upper) continue;
      step.action = KeymapOverviewAction::ShowGroup;
      step.group = static_cast<int>(i);
    }
  }
  return step;
}

std::string KeymapReferenceText() {
  // Lists real bindings only; the pause menu key that KeyboardMappingLines adds is not part of
  // this text.
  auto texts = BindingTexts(AllCommandsInTableOrder());
  size_t width = WidestKeyText(texts);
  std::string text = "Keymap reference for VARN ";
  text += kVersionText;
  text += ":\n";
  text += std::string(kReferenceRuleLength, '-') + "\n\n";
  for (const auto& [keys, description] : texts) {
    text += " " + PadRight(keys, width) + "   " + description + "\n";
  }
  return text;
}

void WriteKeymapReference(const std::string& path) {
  // The path is used as given, without a change to the data folder, so a relative one depends on
  // the current directory.
  if (ReplaceTextFile(path, KeymapReferenceText()) != TextWriteResult::Done) {
    AbortForExternalProblem("Can't create keymap reference file '%s'.", path.c_str());
  }
}

}  // namespace varn
