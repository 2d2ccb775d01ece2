// The ways of the world, walked: in new worlds that the game's own builder
// lays out under several seeds (derived from the test seed), every level
// of the world and the square of every ending has a way in from the
// wilderness, where a new game begins. The walk takes the staircases the
// level builder puts on each level (and the links they follow), the
// squares of the wilderness map and the places quests reveal on it, the
// gates of Chaos, the castle's edges and the ways the game opens later;
// a way that a quest word holds shut is open when the game's code gives
// the word the value that opens it. Which words the code sets, and to
// what, the walk reads from the game's sources: a word no code sets keeps
// its new-game value. A level or ending out of reach fails the walk,
// named, unless the table of places out of reach by the design lists it
// with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/stairs.h"
#include "core/random.h"
#include "data/location_entry_table.h"
#include "data/monster_kinds.h"
#include "data/wilderness_reveal_table.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "session/character_creation.h"
#include "state/game_state.h"
#include "state/quest_record.h"
#include "state/tile_codes.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/seed_search.h"
#include "town/quests.h"
#include "world/castle_ways.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/world_layout.h"

namespace varn {
namespace {

// ---- What the game's code gives a word ---------------------------------------------------

// The values the code assigns to a word; `any` when it assigns one the
// scan cannot read (an expression, a step up or down, a reference that is
// handed on). An assignment in a function that also compares the word
// (`if (Word == 1) Word = 2;`) moves it on from the values compared.
struct Assigned {
  std::set<int> values;
  std::set<std::pair<int, int>> moves;  // (from, to)
  bool any = false;
};
using Assignments = std::map<std::string, Assigned>;

// The code without its comments and its texts, which name words without
// setting them; every other character keeps its place.
std::string CodeOnly(const std::string& source) {
  std::string code = source;
  enum class In { kCode, kLineComment, kBlockComment, kText, kCharacter } in = In::kCode;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = source[i];
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    switch (in) {
      case In::kCode:
        if (c == '/' && next == '/') in = In::kLineComment;
        if (c == '/' && next == '*') in = In::kBlockComment;
        if (c == '"') in = In::kText;
        if (c == '\'') in = In::kCharacter;
        if (in != In::kCode) code[i] = ' ';
        break;
      case In::kLineComment:
        if (c == '\n') {
          in = In::kCode;
        } else {
          code[i] = ' ';
        }
        break;
      case In::kBlockComment:
        if (c == '*' && next == '/') {
          code[i] = code[i + 1] = ' ';
          ++i;
          in = In::kCode;
        } else if (c != '\n') {
          code[i] = ' ';
        }
        break;
      case In::kText:
      case In::kCharacter:
        if (c == '\\') {
          code[i] = ' ';
          if (i + 1 < code.size()) code[++i] = ' ';
          break;
        }
        if ((in == In::kText && c == '"') || (in == In::kCharacter && c == '\'')) in = In::kCode;
        if (c != '\n') code[i] = ' ';
        break;
    }
  }
  return code;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

size_t SkipBlanks(const std::string& code, size_t at) {
  while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])) != 0) ++at;
  return at;
}

// The name that starts at `at` (empty for none).
std::string NameAt(const std::string& code, size_t at) {
  size_t end = at;
  while (end < code.size() && IsNameCharacter(code[end])) ++end;
  return code.substr(at, end - at);
}

// A value as the code writes it: a number, true or false, or a constant of
// `constants`; false for anything else.
bool ReadValue(std::string text, const std::map<std::string, int>& constants, int* value) {
  text.erase(0, text.find_first_not_of(" \t\n"));
  text.erase(text.find_last_not_of(" \t\n") + 1);
  if (text == "true" || text == "false") {
    *value = text == "true" ? 1 : 0;
    return true;
  }
  const auto constant = constants.find(text);
  if (constant != constants.end()) {
    *value = constant->second;
    return true;
  }
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() <= digits ||
      !std::all_of(text.begin() + static_cast<long>(digits), text.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    return false;
  }
  // A number too long for a word's value is none of them.
  if (text.size() - digits > 9) return false;
  *value = std::stoi(text);
  return true;
}

// The integer constants the code names (`constexpr int kOpen = 2;`).
void ReadConstants(const std::string& code, std::map<std::string, int>* constants) {
  const std::string keyword = "constexpr";
  for (size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
    size_t next = SkipBlanks(code, at + keyword.size());
    const std::string type = NameAt(code, next);
    if (type.rfind("int", 0) != 0 && type != "long") continue;
    next = SkipBlanks(code, next + type.size());
    const std::string name = NameAt(code, next);
    if (name.size() < 2 || name[0] != 'k') continue;
    next = SkipBlanks(code, next + name.size());
    if (next >= code.size() || code[next] != '=') continue;
    const size_t semicolon = code.find(';', next);
    int value = 0;
    if (semicolon != std::string::npos &&
        ReadValue(code.substr(next + 1, semicolon - next - 1), {}, &value)) {
      (*constants)[name] = value;
    }
  }
}

// The outermost blocks of the code that are not namespaces: the bodies of
// functions and classes, as (open, close) positions.
std::vector<std::pair<size_t, size_t>> OuterBlocks(const std::string& code) {
  std::vector<std::pair<size_t, size_t>> blocks;
  std::vector<std::pair<size_t, bool>> open;  // position, a namespace's
  int depth = 0;                               // of blocks that are not namespaces
  for (size_t at = 0; at < code.size(); ++at) {
    if (code[at] == '{') {
      const size_t statement = code.find_last_of(";{}", at == 0 ? 0 : at - 1);
      const size_t from = statement == std::string::npos ? 0 : statement + 1;
      const bool space = code.substr(from, at - from).find("namespace") != std::string::npos;
      open.push_back({at, space});
      if (!space) ++depth;
    } else if (code[at] == '}' && !open.empty()) {
      const auto [start, space] = open.back();
      open.pop_back();
      if (space) continue;
      if (--depth == 0) blocks.push_back({start, at});
    }
  }
  return blocks;
}

// One place where the code names a word.
struct Mention {
  std::string word;
  size_t at;
  enum class What { kSet, kSetToAny, kCompared, kOther } what;
  int value;
};

// The accessors that lead to the word (`Quests().Word`, `q.Word`), back to
// where the expression starts.
size_t StartOfAccess(const std::string& code, size_t start) {
  size_t before = start;
  for (;;) {
    size_t back = before;
    while (back > 0 && std::isspace(static_cast<unsigned char>(code[back - 1])) != 0) --back;
    if (back >= 1 && code[back - 1] == '.') {
      back -= 1;
    } else if (back >= 2 && code.compare(back - 2, 2, "->") == 0) {
      back -= 2;
    } else {
      break;
    }
    while (back > 0 && std::isspace(static_cast<unsigned char>(code[back - 1])) != 0) --back;
    if (back >= 2 && code.compare(back - 2, 2, "()") == 0) back -= 2;
    const size_t name_end = back;
    while (back > 0 && IsNameCharacter(code[back - 1])) --back;
    if (back == name_end) break;
    before = back;
  }
  while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1])) != 0) --before;
  return before;
}

Mention ReadMention(const std::string& code, const std::map<std::string, int>& constants,
                    const std::string& word, size_t start) {
  Mention mention{word, start, Mention::What::kOther, 0};
  const size_t before = StartOfAccess(code, start);
  // Bound to a reference (`int& park = Quests().Word;`), the word may be set
  // through it.
  if (before > 0 && code[before - 1] == '=' &&
      (before < 2 || std::string("=!<>+-*/|&").find(code[before - 2]) == std::string::npos)) {
    size_t back = before - 1;
    while (back > 0 && std::isspace(static_cast<unsigned char>(code[back - 1])) != 0) --back;
    const size_t name_end = back;
    while (back > 0 && IsNameCharacter(code[back - 1])) --back;
    while (back > 0 && std::isspace(static_cast<unsigned char>(code[back - 1])) != 0) --back;
    if (name_end > back && back > 0 && code[back - 1] == '&') {
      mention.what = Mention::What::kSetToAny;
      return mention;
    }
  }
  if (before >= 2 &&
      (code.compare(before - 2, 2, "++") == 0 || code.compare(before - 2, 2, "--") == 0)) {
    mention.what = Mention::What::kSetToAny;
    return mention;
  }
  // After: an accessor's call, then the operator.
  size_t after = SkipBlanks(code, start + word.size());
  if (code.compare(after, 1, "(") == 0) {
    const size_t close = SkipBlanks(code, after + 1);
    if (code.compare(close, 1, ")") != 0) return mention;
    after = SkipBlanks(code, close + 1);
  }
  for (const char* step : {"++", "--", "+=", "-=", "|="}) {
    if (code.compare(after, 2, step) == 0) mention.what = Mention::What::kSetToAny;
  }
  if (mention.what == Mention::What::kSetToAny) return mention;
  const bool compared = code.compare(after, 2, "==") == 0 || code.compare(after, 2, "!=") == 0;
  if (!compared && code.compare(after, 1, "=") != 0) return mention;
  const size_t value_at = after + (compared ? 2 : 1);
  const size_t end = code.find_first_of(compared ? ";)&|?" : ";", value_at);
  if (end == std::string::npos) return mention;
  const bool read = ReadValue(code.substr(value_at, end - value_at), constants, &mention.value);
  if (compared) {
    if (read) mention.what = Mention::What::kCompared;
  } else {
    mention.what = read ? Mention::What::kSet : Mention::What::kSetToAny;
  }
  return mention;
}

// Adds what `code` assigns to each of `words`: `word = value;` (through
// any accessor: `Quests().Word`, `Word()`), and the steps `++`, `--`,
// `+=`, `-=`, `|=`.
void ScanAssignments(const std::string& code, const std::map<std::string, int>& constants,
                     const std::set<std::string>& words, Assignments* found) {
  std::vector<Mention> mentions;
  for (size_t at = 0; at < code.size();) {
    if (!IsNameCharacter(code[at]) || (at > 0 && IsNameCharacter(code[at - 1]))) {
      ++at;
      continue;
    }
    const std::string name = NameAt(code, at);
    if (words.count(name) > 0) mentions.push_back(ReadMention(code, constants, name, at));
    at += name.size();
  }
  const std::vector<std::pair<size_t, size_t>> blocks = OuterBlocks(code);
  const auto block_of = [&](size_t at) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i].first < at && at < blocks[i].second) return static_cast<int>(i);
    }
    return -1;
  };
  for (const Mention& mention : mentions) {
    Assigned& assigned = (*found)[mention.word];
    if (mention.what == Mention::What::kSetToAny) assigned.any = true;
    if (mention.what != Mention::What::kSet) continue;
    std::set<int> compared;
    const int block = block_of(mention.at);
    for (const Mention& other : mentions) {
      if (other.word == mention.word && other.what == Mention::What::kCompared && block >= 0 &&
          block_of(other.at) == block) {
        compared.insert(other.value);
      }
    }
    if (compared.empty()) {
      assigned.values.insert(mention.value);
    } else {
      for (int from : compared) assigned.moves.insert({from, mention.value});
    }
  }
}

// What the game's sources (every folder of the game, not the tests) assign
// to the words.
Assignments ScanGameSources(const std::set<std::string>& words) {
  constexpr const char* kGameFolders[] = {"core",     "state",    "data",  "world",
                                          "character", "monsters", "items", "magic",
                                          "town",     "records",  "commands", "session"};
  std::vector<std::string> codes;
  std::map<std::string, int> constants;
  for (const char* folder : kGameFolders) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARN_SOURCE_DIR) + "/" + folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h" && extension != ".inc") continue;
      std::ifstream file(entry.path());
      std::stringstream read;
      read << file.rdbuf();
      const std::string text = read.str();
      // Constants are read from every file, words only where one is named.
      ReadConstants(text, &constants);
      if (std::any_of(words.begin(), words.end(),
                      [&](const std::string& word) { return text.find(word) != std::string::npos; })) {
        codes.push_back(CodeOnly(text));
      }
    }
  }
  Assignments found;
  for (const std::string& code : codes) ScanAssignments(code, constants, words, &found);
  return found;
}

// ---- The words the walk asks about ---------------------------------------------------------

// The words the barred descents read: for the walk, each holds the highest
// value the game gives it.
struct NamedWord {
  const char* name;
  int32_t QuestWords::*member;
};
constexpr NamedWord kDescentWords[] = {
    {"DwarvenLeverPulled", &QuestWords::DwarvenLeverPulled},
    {"AncientKnightLetPass", &QuestWords::AncientKnightLetPass},
    {"WallOfFlamesPassed", &QuestWords::WallOfFlamesPassed},
};

// The ways the game opens later, from a level of the kind (or from the
// slot): its staircase, leading where the layout's link of that staircase
// leads (or to a target of its own), opened by a deed or by a quest word
// at a value.
struct LaterWay {
  int kind;  // kAnyKind: the slot's way
  int from_row;
  int from_column;
  bool down;
  int stair;
  int to_row;  // -1: the layout's link of the staircase
  int to_column;
  const char* word;  // null: a deed or an event opens it
  int32_t QuestWords::*member;
  int when;
  const char* what;
};
constexpr int kAnyKind = -1000;
constexpr LaterWay kLaterWays[] = {
    {kLevelKindGateGuardians, -1, -1, true, 0, -1, -1, nullptr, nullptr, 0,
     "the five chaos orbs in their locks turn the way up into a way down"},
    {kLevelKindDwarvenCity, -1, -1, true, 1, 33, 1, nullptr, nullptr, 0,
     "the ancient dwarf's ogre quest opens a stairway to the ogres' caves"},
    {kLevelKindOutlawVillage, -1, -1, true, 0, -1, -1, "SheriffMasterThiefState",
     &QuestWords::SheriffMasterThiefState, 1,
     "the master thief's stairway shows once the sheriff's bounty on him is open"},
    {kLevelKindStormy, -1, -1, true, 1, -1, -1, "HiddenStairQuestState",
     &QuestWords::HiddenStairQuestState, 5, "the hidden stairway of the stormy level"},
    {kAnyKind, 17, 4, true, 1, 7, 5, nullptr, nullptr, 0,
     "a key in the portal of this dungeon turns it into a stairway"},
};

// The places the game's deeds and events bring onto the wilderness map.
struct LaterTile {
  int tile;
  const char* what;
};
constexpr LaterTile kLaterTiles[] = {
    {kTileVolcano, "the eruptions turn mountains into volcanoes"},
    {kTileUnderwaterStairway, "a swim in the wilderness's waters finds the underwater stairway"},
    {kTileHiddenCampsite, "a walk through the forests finds the hidden campsite"},
    {kTileDarkGlade, "a search of the western forests finds the dark glade"},
    {kTileGraniteDoors, "a search beside the eastern edge finds the granite doors"},
    {kTileBorderlandSettlement, "the new settlement comes after 8,000 turns"},
};

// The levels out of reach by the design, rows of a column: no code gives
// the word that would open them the value it needs (the row names it:
// when the word gets its setter, its row goes), or the design keeps them
// apart. A row `by chance` is out of reach in some worlds only.
struct OutOfReach {
  int column;
  int first_row;
  int last_row;
  const char* word;
  const char* reason;
  bool by_chance = false;
};
constexpr OutOfReach kOutOfReachByDesign[] = {
    {2, 42, 50, "ScintillatingCaveState", "the scintillating cave shows at the word's 2"},
    {3, 39, 39, nullptr, "the arena of ChAoS is where a challenge game begins, and no way leads there"},
    {3, 16, 16, nullptr, "a maze level whose way in is one of the maze's shortcuts drawn at random",
     true},
    {3, 18, 18, nullptr, "a maze level whose way in is one of the maze's shortcuts drawn at random",
     true},
    {3, 20, 20, nullptr, "a maze level whose way in is one of the maze's shortcuts drawn at random",
     true},
};

// The squares of the endings: the level and what stands there.
enum class Mark { kTile, kFeature, kMonster };
struct EndingSquare {
  const char* endings;
  int row;
  int column;
  Mark mark;
  int code;
};
constexpr EndingSquare kEndingSquares[] = {
    {"1, leaving the Vuzirara Chain over its edge (a great victory once the incursion is stopped)",
     4, 1, Mark::kTile, kTileBorder},
    {"13 and 14, the last lever of the Chaos gate (which stops the incursion)", 50, 0,
     Mark::kFeature, kFeatureLever},
    {"2, the journey through the Chaos gate", 50, 0, Mark::kFeature, kFeatureChaosGate},
    {"6 and 8 to 12, Ruzaz Zizozo's death, and 15, his end by entropy", 17, 2, Mark::kMonster,
     kElderChaosGod},
};

std::set<std::string> AskedWords() {
  std::set<std::string> words;
  for (const WildernessRevealRow& row : WildernessRevealTable) {
    words.insert(row.word);
    if (row.unless_word != nullptr) words.insert(row.unless_word);
  }
  for (const LocationEntryRow& row : LocationEntryTable) {
    if (row.word != nullptr) words.insert(row.word);
  }
  for (const NamedWord& word : kDescentWords) words.insert(word.name);
  for (const LaterWay& way : kLaterWays) {
    if (way.word != nullptr) words.insert(way.word);
  }
  return words;
}

// The values a word can take in a game: its new-game value and what the
// code gives it.
class WordValues {
 public:
  explicit WordValues(const Assignments& assigned) : assigned_(assigned) {}

  // What the words can take once every move the code makes from a value
  // they can take is made.
  void Close() {
    for (bool more = true; more;) {
      more = false;
      for (auto& [word, assigned] : assigned_) {
        for (const auto& [from, to] : assigned.moves) {
          if (assigned.values.count(from) > 0 && assigned.values.insert(to).second) more = true;
        }
      }
    }
  }

  void AddStartValue(const std::string& word, int value) { assigned_[word].values.insert(value); }
  void Add(const std::string& word, int value) { assigned_[word].values.insert(value); }
  void Forget(const std::string& word) { assigned_.erase(word); }

  bool Can(const std::string& word, int value) const {
    const auto found = assigned_.find(word);
    if (found == assigned_.end()) return false;
    return found->second.any || found->second.values.count(value) > 0;
  }
  bool CanBeSet(const std::string& word) const {
    const auto found = assigned_.find(word);
    if (found == assigned_.end()) return false;
    return found->second.any ||
           std::any_of(found->second.values.begin(), found->second.values.end(),
                       [](int value) { return value != 0; });
  }
  int Highest(const std::string& word) const {
    const auto found = assigned_.find(word);
    if (found == assigned_.end() || found->second.values.empty()) return 0;
    return *found->second.values.rbegin();
  }

 private:
  Assignments assigned_;
};

WordValues ValuesInAGame(const Assignments& assigned) {
  WordValues values(assigned);
  const QuestWords fresh{};
  for (const WildernessRevealRow& row : WildernessRevealTable) {
    values.AddStartValue(row.word, fresh.*row.member);
    if (row.unless != nullptr) values.AddStartValue(row.unless_word, fresh.*row.unless);
  }
  for (const LocationEntryRow& row : LocationEntryTable) {
    if (row.member != nullptr) values.AddStartValue(row.word, fresh.*row.member);
  }
  for (const NamedWord& word : kDescentWords) values.AddStartValue(word.name, fresh.*word.member);
  for (const LaterWay& way : kLaterWays) {
    if (way.member != nullptr) values.AddStartValue(way.word, fresh.*way.member);
  }
  // A revealed place moves its word on: that value is the game's too.
  for (bool more = true; more;) {
    values.Close();
    more = false;
    for (const WildernessRevealRow& row : WildernessRevealTable) {
      if (row.then < 0 || !values.Can(row.word, row.when) || values.Can(row.word, row.then)) {
        continue;
      }
      values.Add(row.word, row.then);
      more = true;
    }
  }
  return values;
}

// ---- The walk ----------------------------------------------------------------------------

using Slot = std::pair<int, int>;
constexpr Slot kWilderness{4, 1};

struct Level {
  std::set<int> tiles;
  std::set<int> features;
  std::set<int> monsters;
};

// The level of the slot as the game's builder makes it.
Level BuildAndRead(Slot slot) {
  Game.CurrentLevelRow = static_cast<int16_t>(slot.first);
  Game.CurrentLevelColumn = static_cast<int16_t>(slot.second);
  BuildLevel();
  Level level;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      level.tiles.insert(GetTile(x, y));
      level.features.insert(GetFeature(x, y));
    }
  }
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster != nullptr) level.monsters.insert(node->monster->type);
  }
  return level;
}

bool IsWorldSlot(Slot slot) {
  return IsLevelSlot(slot.first, slot.second) &&
         LevelInfoAt(slot.first, slot.second).DungeonLevel > 0;
}

bool IsEntryOpen(const LocationEntryRow& row, const WordValues& words) {
  if (row.member == nullptr) return true;
  return row.when == kEntryWhenSet ? words.CanBeSet(row.word) : words.Can(row.word, row.when);
}

bool IsRevealOpen(const WildernessRevealRow& row, const WordValues& words) {
  if (row.unless != nullptr && !words.Can(row.unless_word, 0)) return false;
  return row.when == kRevealWhenSet ? words.CanBeSet(row.word) : words.Can(row.word, row.when);
}

// The way down of the level is barred with every word at the highest value
// the game gives it.
bool IsBarred(Slot slot, const WordValues& words) {
  Game.CurrentLevelRow = static_cast<int16_t>(slot.first);
  Game.CurrentLevelColumn = static_cast<int16_t>(slot.second);
  QuestWords& quests = Quests();
  const QuestWords kept = quests;
  for (const NamedWord& word : kDescentWords) quests.*word.member = words.Highest(word.name);
  const bool barred = IsDescentBarred();
  quests = kept;
  return barred;
}

Slot LinkOf(Slot slot, bool down, int stair) {
  const LevelConnectionTable& links = Game.LevelConnections;
  const int r = slot.first;
  const int c = slot.second;
  return down ? Slot{links.down_row[r][c][stair], links.down_column[r][c][stair]}
              : Slot{links.up_row[r][c][stair], links.up_column[r][c][stair]};
}

std::string SlotName(Slot slot) {
  std::ostringstream name;
  name << slot.first << "/" << slot.second << " (kind "
       << LevelInfoAt(slot.first, slot.second).Kind << ")";
  return name.str();
}

struct Way {
  Slot to;
  std::string how;
};

std::vector<Way> WaysOut(Slot slot, const Level& level, const WordValues& words) {
  std::vector<Way> ways;
  const int kind = LevelInfoAt(slot.first, slot.second).Kind;
  const std::string from = SlotName(slot);
  if (slot == kWilderness) {
    std::set<int> tiles = level.tiles;
    for (const WildernessRevealRow& row : WildernessRevealTable) {
      if (IsRevealOpen(row, words)) tiles.insert(row.tile);
    }
    for (const LaterTile& later : kLaterTiles) tiles.insert(later.tile);
    for (const LocationEntryRow& row : LocationEntryTable) {
      if (row.feature == 0 && tiles.count(row.tile) > 0 && IsEntryOpen(row, words)) {
        ways.push_back({{row.row, row.column}, "the wilderness's tile " + std::to_string(row.tile)});
      }
    }
    return ways;
  }
  // The staircases the builder put on the level.
  struct Stair {
    int feature;
    bool down;
    int stair;
  };
  constexpr Stair kStairs[] = {{kFeatureStairsDown, true, 0},
                               {kFeatureStairsUp, false, 0},
                               {kFeatureStairsDownSecond, true, 1},
                               {kFeatureStairsUpSecond, false, 1}};
  for (const Stair& stair : kStairs) {
    if (level.features.count(stair.feature) == 0) continue;
    if (stair.down && IsBarred(slot, words)) continue;
    ways.push_back({LinkOf(slot, stair.down, stair.stair),
                    from + ", feature " + std::to_string(stair.feature)});
  }
  // The gates of Chaos.
  for (const LocationEntryRow& row : LocationEntryTable) {
    if (row.feature != 0 && level.features.count(row.feature) > 0 && IsEntryOpen(row, words)) {
      ways.push_back({{row.row, row.column}, from + ", feature " + std::to_string(row.feature)});
    }
  }
  // The parts of the ice queen's castle lead into each other over their
  // edges.
  if (IsIceQueenCastleKind(kind)) {
    for (AreaEdge edge : {AreaEdge::kWest, AreaEdge::kEast, AreaEdge::kNorth, AreaEdge::kSouth}) {
      const int next = NextCastlePart(kind, edge);
      if (next == 0) continue;
      ways.push_back({{slot.first + next - kind, slot.second}, from + ", the castle's edge"});
    }
  }
  for (const LaterWay& way : kLaterWays) {
    if (way.kind == kAnyKind ? slot != Slot{way.from_row, way.from_column} : way.kind != kind) {
      continue;
    }
    if (way.member != nullptr && !words.Can(way.word, way.when)) continue;
    if (way.down && IsBarred(slot, words)) continue;
    const Slot to = way.to_row >= 0 ? Slot{way.to_row, way.to_column}
                                    : LinkOf(slot, way.down, way.stair);
    ways.push_back({to, from + ": " + way.what});
  }
  return ways;
}

struct Walk {
  std::map<Slot, std::string> way_in;  // how each level reached was first entered
  std::map<Slot, Level> levels;
};

Walk WalkTheWorld(const WordValues& words) {
  Walk walk;
  std::queue<Slot> open;
  walk.way_in[kWilderness] = "the start";
  open.push(kWilderness);
  while (!open.empty()) {
    const Slot slot = open.front();
    open.pop();
    walk.levels[slot] = BuildAndRead(slot);
    for (const Way& way : WaysOut(slot, walk.levels[slot], words)) {
      if (!IsWorldSlot(way.to)) continue;
      if (walk.way_in.emplace(way.to, way.how).second) open.push(way.to);
    }
  }
  return walk;
}

const OutOfReach* ListedOutOfReach(Slot slot) {
  for (const OutOfReach& row : kOutOfReachByDesign) {
    if (slot.second == row.column && slot.first >= row.first_row && slot.first <= row.last_row) {
      return &row;
    }
  }
  return nullptr;
}

// ---- The cases ---------------------------------------------------------------------------

class WorldWaysTest : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Type(std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r");
    ASSERT_TRUE(RunCharacterCreation());
  }

  // A new world of the seed, laid out by the game's builder.
  static void LayOut(uint32_t seed) {
    SeedRandom(seed);
    BuildNewGameWorld();
  }
};

// What a failed walk names: every level out of reach, unless listed, and
// every listed kind that is reached after all.
std::vector<std::string> WalkFaults(const Walk& walk) {
  std::vector<std::string> faults;
  std::set<const OutOfReach*> reached_rows;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      const Slot slot{row, column};
      if (!IsWorldSlot(slot)) continue;
      const OutOfReach* listed = ListedOutOfReach(slot);
      if (walk.way_in.count(slot) > 0) {
        if (listed != nullptr && !listed->by_chance) reached_rows.insert(listed);
        continue;
      }
      if (listed == nullptr) faults.push_back("no way into level " + SlotName(slot));
    }
  }
  for (const OutOfReach* row : reached_rows) {
    faults.push_back(std::string("a level listed out of reach is reached: strike its row (") +
                     (row->word != nullptr ? row->word : row->reason) + ")");
  }
  for (const EndingSquare& ending : kEndingSquares) {
    const auto level = walk.levels.find({ending.row, ending.column});
    bool found = false;
    if (level != walk.levels.end()) {
      const Level& shown = level->second;
      switch (ending.mark) {
        case Mark::kTile: found = shown.tiles.count(ending.code) > 0; break;
        case Mark::kFeature: found = shown.features.count(ending.code) > 0; break;
        case Mark::kMonster: found = shown.monsters.count(ending.code) > 0; break;
      }
    }
    if (!found) faults.push_back(std::string("no way to the square of ending ") + ending.endings);
  }
  return faults;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// The scan reads what the code gives a word: a number, a named number, a
// step, an expression, a reference handed on, a call of an accessor; a
// comparison, a comment or a text gives nothing; an assignment in a
// function that compares the word moves it on from the values compared.
TEST(WordSetterScan, ReadsWhatTheCodeGivesAWord) {
  const std::string code = CodeOnly(R"code(
namespace varn {
namespace {
constexpr int kOpen = 2;
}
void Give() { Quests().Alpha = 1; q.Alpha = kOpen; }
void Look() { if (Quests().Alpha == 3) Say("Quests().Delta = 5;"); }  // Quests().Delta = 4;
void Count() { ++Quests().Gamma; Quests().Beta = Compute(); }
void Move() { if (Quests().Epsilon == 1) Quests().Epsilon = 2; }
void Bind() { int& zeta = Quests().Zeta; zeta = 4; }
void Call() { Eta() = 7; }
}
)code");
  std::map<std::string, int> constants;
  ReadConstants(code, &constants);
  Assignments found;
  ScanAssignments(code, constants, {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta"},
                  &found);
  EXPECT_EQ(found["Alpha"].values, (std::set<int>{1, 2}));
  EXPECT_FALSE(found["Alpha"].any);
  EXPECT_TRUE(found["Beta"].any);
  EXPECT_TRUE(found["Gamma"].any);
  EXPECT_TRUE(found["Delta"].values.empty());
  EXPECT_FALSE(found["Delta"].any);
  EXPECT_TRUE(found["Epsilon"].values.empty());
  EXPECT_EQ(found["Epsilon"].moves, (std::set<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(found["Zeta"].any);
  EXPECT_EQ(found["Eta"].values, (std::set<int>{7}));
}

// On the game's own sources: the steps of Dovad's quest, and the word the
// ancient dwarf sets when he tells of the graveyard.
TEST(WordSetterScan, FindsTheGamesOwnSetters) {
  Assignments found = ScanGameSources({"DovadQuestState", "GraveyardRevealPending"});
  for (int step : {1, 2, 3}) EXPECT_EQ(found["DovadQuestState"].values.count(step), 1u) << step;
  EXPECT_EQ(found["GraveyardRevealPending"].values, (std::set<int>{1}));
}

TEST_F(WorldWaysTest, EveryLevelAndEveryEndingHasAWayIn) {
  const WordValues words = ValuesInAGame(ScanGameSources(AskedWords()));
  for (uint32_t world = 1; world <= 3; ++world) {
    const uint32_t seed = test::DerivedTestSeed(world);
    SCOPED_TRACE("the world of seed " + std::to_string(seed));
    LayOut(seed);
    const std::vector<std::string> faults = WalkFaults(WalkTheWorld(words));
    EXPECT_TRUE(faults.empty()) << Listed(faults);
  }
}

// The walk knows a cut chain by what the code sets: without the word the
// ancient dwarf sets when he tells of it, the graveyard never shows on the
// wilderness map, and the walk names the graveyard and the tomb below it.
TEST_F(WorldWaysTest, WithoutTheGraveyardsSetterTheWalkNamesTheGraveyardAndTheTomb) {
  Assignments scanned = ScanGameSources(AskedWords());
  scanned.erase("GraveyardRevealPending");
  LayOut(test::DerivedTestSeed(1));
  const std::vector<std::string> faults = WalkFaults(WalkTheWorld(ValuesInAGame(scanned)));
  EXPECT_EQ(faults, (std::vector<std::string>{"no way into level 7/1 (kind 27)",
                                              "no way into level 8/1 (kind 28)"}))
      << Listed(faults);
}

}  // namespace
}  // namespace varn
