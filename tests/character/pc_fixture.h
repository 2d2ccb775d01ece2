// A plain new character for the tests of the character rules: a human
// Fighter of level 1 with every attribute at 10, born under the Candle (a
// sign without effects on these rules), fed, unhurt, on an ordinary level at
// noon, wearing nothing. Messages are captured; keys come from a script.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <initializer_list>

#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status_lines.h"
#include "state/genders.h"
#include "state/level_change_words.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "session/startup.h"
#include "state/turn_flags.h"
#include "world/calendar.h"
#include "world/level_map.h"

namespace varn::test {

inline std::deque<int> key_script;

inline int ScriptedKey() {
  if (key_script.empty()) {
    ADD_FAILURE() << "the game asked for more keys than the test typed";
    return 'z';
  }
  const int key = key_script.front();
  key_script.pop_front();
  return key;
}

// The next value Random(n) will give, without using it up.
inline int PeekRandom(int n) {
  const RandomGeneratorState state = GetRandomGeneratorState();
  const int value = Random(n);
  SetRandomGeneratorState(state);
  return value;
}

inline constexpr int kCandleBirthday = 9 * 30;

class NewCharacter : public testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Identity.gender = kMale;
    Game.Vitals.level = 1;
    Game.Vitals.hitPointDivisor = 1;
    Game.Vitals.x = 10;
    Game.Vitals.y = 5;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 10;
      Game.Attributes.potential[a] = 10;
    }
    Game.Misc.nutrition = 1000;
    Game.Misc.tactic = 3;
    Game.Birthday = kCandleBirthday;
    Game.PCBaseSpeedWord = 100;
    Game.CurrentLevelRow = 1;
    for (LevelInfo& level : Game.LevelInfoTable) level.Kind = -1;
    Game.LevelInfoTable[100].DungeonLevel = 1;
    const int options[kGameOptionCount] = {2, 1, 0, 1, 1, 0, 2};
    std::memcpy(Game.GameOptions, options, sizeof options);
    GameClock().ClockHours = 12;
    GameClock().GameDay = 5;
    Game.RememberedDayPhase = -1;
    SeedRandom(20261214);
    InitChaosPowers();
    RecomputeCorruptionThresholds();
    ComputeExperienceTable();
    ClearPCSkills();
    Game.Vitals.hitPoints = 0;
    StatusRedrawFlags = {};
    Turn.PCDisturbed = 0;
    SetConfigValue("Sorted_Skills", "true", true);
    SetConfigValue("Starvation_Warning", "true", true);
    MapWidth = 80;
    MapHeight = 25;
    // An ordinary level of lit room floor around the PC's square.
    InitMapper();
    ClearLevel();
    for (int x = 1; x < MapWidth - 1; ++x) {
      for (int y = 1; y < MapHeight - 6; ++y) PlaceTile(x, y, 10);
    }
    key_script.clear();
    SetKeySource({ScriptedKey, [] { return !key_script.empty(); }, [] {}});
    CreateWindows();
    // A case that ended with text on the message line would leave the next
    // one a line that waits for a key before its first message.
    ResetMessageLine();
    SetMessageCapture(true);
    ClearCapturedMessages();
  }

  void TearDown() override {
    EXPECT_TRUE(key_script.empty()) << "keys left unread";
    SetMessageCapture(false);
    ClearCapturedMessages();
    ClearForcedMore();
    FreeWindows();
    FreeLevelMap();
    SetKeySource({});
  }

  void Type(std::initializer_list<int> keys) { key_script.assign(keys); }

  static void SetLevelKind(int kind) {
    Game.LevelInfoTable[Game.CurrentLevelRow * kLevelColumns + Game.CurrentLevelColumn].Kind =
        kind;
  }

  static void GiveCorruption(CorruptionId corruption) {
    Game.Corruption.corruptionMask |= uint64_t{1} << corruption;
  }
};

}  // namespace varn::test
