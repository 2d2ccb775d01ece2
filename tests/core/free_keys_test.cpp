// The keys a new command can take: those of one key, a control or Alt key,
// a function key, or ':' or 'w' and a second key, that no binding of the
// standard keymap equals, begins or extends. `make free-keys` prints them.
// The case binds them all beside the standard keys and reads each through
// the real reading of commands, so a key listed that the game reads as
// another notation (Enter is never Ctrl+m) or that changes how a standard
// key reads fails it.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/keymap.h"
#include "core/terminal.h"
#include "tests/support/key_notation.h"

namespace varn {
namespace {

// Keys no binding can take: the pause menu's '~', Ctrl+m (its code reads
// as Enter, \n), and those the terminal keeps for itself, the signals
// Ctrl+c and Ctrl+z and the flow control Ctrl+s and Ctrl+q. (The standard
// keymap binds Ctrl+c and Ctrl+s all the same; the manual warns of them.)
const std::vector<std::string> kNotReadAsThemselves = {"~", "\\Cm", "\\Cc", "\\Cz", "\\Cs", "\\Cq"};

// The keys that stand for one character in the notation: printable, other
// than the backslash (written doubled) and the blank (written \S).
std::vector<std::string> PlainKeys() {
  std::vector<std::string> keys;
  for (char c = '!'; c <= '~'; ++c) {
    if (c != '\\') keys.emplace_back(1, c);
  }
  return keys;
}

struct KeyFamily {
  std::string title;
  std::vector<std::string> keys;
};

std::vector<KeyFamily> CandidateKeys() {
  KeyFamily one{"one key", PlainKeys()};
  one.keys.push_back("\\S");
  KeyFamily control{"Ctrl", {}};
  KeyFamily alt{"Alt", {}};
  for (char c = 'a'; c <= 'z'; ++c) {
    control.keys.push_back(std::string("\\C") + c);
    alt.keys.push_back(std::string("\\M") + c);
  }
  KeyFamily function{"F1-F9, keypad", {}};
  for (char c = '1'; c <= '9'; ++c) function.keys.push_back(std::string("\\") + c);
  function.keys.insert(function.keys.end(), {"\\P", "\\p"});
  KeyFamily colon{"after ':'", {}};
  KeyFamily walk{"after 'w'", {}};
  for (const std::string& key : PlainKeys()) {
    colon.keys.push_back(":" + key);
    walk.keys.push_back("w" + key);
  }
  return {one, control, alt, function, colon, walk};
}

bool IsFree(const std::string& keys, const std::vector<KeyBinding>& bindings) {
  for (const std::string& taken : kNotReadAsThemselves) {
    if (keys == taken) return false;
  }
  for (const KeyBinding& binding : bindings) {
    if (binding.keys.starts_with(keys) || keys.starts_with(binding.keys)) return false;
  }
  return true;
}

std::deque<int> typed;

// The command the keys read as; a read that asks for more keys than were
// typed ends as no match.
CommandId ReadAfterTyping(const std::string& keys) {
  const std::vector<int> codes = test::KeyCodesOfNotation(keys);
  typed.assign(codes.begin(), codes.end());
  const CommandId command = ReadCommand(true, false);
  EXPECT_TRUE(typed.empty()) << keys << ": keys left unread";
  return command;
}

void PrintFamilies(const std::vector<KeyFamily>& families) {
  constexpr size_t kLineWidth = 78;
  constexpr size_t kTitleWidth = 18;
  std::printf(
      "Keys no command of the standard keymap takes, as varn.kbd writes them\n"
      "(core/keymap_table.cpp doubles each backslash):\n");
  for (const KeyFamily& family : families) {
    std::string line = "  " + family.title + ":";
    line.resize(kTitleWidth, ' ');
    if (family.keys.empty()) line += "none";
    for (const std::string& key : family.keys) {
      if (line.size() + key.size() + 1 > kLineWidth) {
        std::printf("%s\n", line.c_str());
        line = std::string(kTitleWidth, ' ');
      } else if (line.size() > kTitleWidth) {
        line += ' ';
      }
      line += key;
    }
    std::printf("%s\n", line.c_str());
  }
}

class FreeKeys : public testing::Test {
 protected:
  void SetUp() override {
    SetKeySource({[] {
                    if (typed.empty()) {
                      QueueCommand(kNoMatchCommand);
                      return -1;
                    }
                    const int key = typed.front();
                    typed.pop_front();
                    return key;
                  },
                  [] { return !typed.empty(); }, [] { typed.clear(); }});
    SetKeymapHooks({});
    SetGameKeyAliases();
    FreeKeymap();
    BindDefaultKeys();
  }
  void TearDown() override {
    FreeKeymap();
    ClearKeyAliases();
    SetKeySource({});
  }
};

TEST_F(FreeKeys, EveryListedKeyReadsAsANewBindingAndTheStandardKeysStay) {
  const std::vector<KeyBinding> standard = KeyBindings();
  std::vector<KeyFamily> families = CandidateKeys();
  std::string all_free;
  for (KeyFamily& family : families) {
    std::erase_if(family.keys, [&](const std::string& keys) { return !IsFree(keys, standard); });
    for (const std::string& keys : family.keys) all_free += keys + " ";
  }
  PrintFamilies(families);
  ASSERT_FALSE(all_free.empty());

  // Any command will do: every free key is bound to quitting.
  AddKeyBindings(kQuitCommand, all_free, "");
  for (const KeyFamily& family : families) {
    for (const std::string& keys : family.keys) EXPECT_EQ(ReadAfterTyping(keys), kQuitCommand) << keys;
  }
  for (const KeyBinding& binding : standard) {
    EXPECT_EQ(ReadAfterTyping(binding.keys), binding.command) << binding.keys;
  }
}

}  // namespace
}  // namespace varn
