// The settings menus without a terminal: the mode cycles, what Apply and
// Exit keep, and the screen layout that the display mode chooses during a
// game. Keys (typed lines included) come from a replaying key recorder.
#include "core/settings_menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

std::deque<int> recorded;

// Every key, and every typed line, as the key recorder would replay them.
void TypeKeys(const std::string& keys) {
  recorded.assign(keys.begin(), keys.end());
  KeyRecorderHooks hooks;
  hooks.is_replaying = [] { return !recorded.empty(); };
  hooks.replay_key = [] {
    if (recorded.empty()) return 0;
    int key = static_cast<unsigned char>(recorded.front());
    recorded.pop_front();
    return key;
  };
  SetKeyRecorderHooks(hooks);
  SetKeySource({[] {
                  if (recorded.empty()) {
                    ADD_FAILURE() << "the menu asked for more keys than the test typed";
                    return static_cast<int>('Z');
                  }
                  return GetKey();
                },
                [] { return !recorded.empty(); }, [] { recorded.clear(); }});
}

std::vector<int> events;

class SettingsMenus : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(home_.data());
    SetPathSlot(DataFolder, home_.data());
    CreateWindows();
    InitSettingsMenus();
    ResetDisplaySettings();
    EmptyMessageLineText();  // words an earlier test left would reach the history
    events.clear();
    SetGameEventHook([](int id) { events.push_back(id); });
  }
  void TearDown() override {
    ResetDisplaySettings();
    SetGameEventHook(nullptr);
    SetKeyRecorderHooks({});
    SetKeySource({});
    SetWindowHooks({});
    StoreMessageBufferMode(0);
    SetDisplayModeHooks(nullptr, nullptr);
    FreeWindows();
  }

  test::TempHome home_;
};

TEST(DisplayModes, CycleInTheMenusOrderWithNames) {
  // From ASCII, four presses of G show tiles, mini-tiles, double mini-tiles, ASCII.
  int mode = 1;
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    mode = NextDisplayMode(mode);
    shown.push_back(DisplayModeText(mode));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"tiles", "mini-tiles", "double mini-tiles", "ASCII"}));
  EXPECT_EQ(NextDisplayMode(3), 1);
  EXPECT_EQ(DisplayModeText(3), "n/a");

  std::vector<int> minimap;
  mode = 1;
  for (int i = 0; i < 4; ++i) minimap.push_back(mode = NextMinimapMode(mode));
  EXPECT_EQ(minimap, (std::vector<int>{2, 7, 0, 1}));
  EXPECT_EQ(NextMinimapMode(9), 1);
  EXPECT_EQ(MinimapModeText(7), "blocks");
  EXPECT_EQ(MinimapModeText(0), "off");
  EXPECT_EQ(MinimapModeText(4), "n/a");
}

TEST_F(SettingsMenus, GameSettingsApplyTheCycledDisplayModeAndExitDropsIt) {
  TypeKeys("GGA");
  GameSettingsMenu();
  EXPECT_EQ(GetDisplayMode(), 5);
  EXPECT_EQ(GetScreenDisplayMode(), 5);
  EXPECT_EQ(events, (std::vector<int>{145, 146}));

  TypeKeys("GW7\nZ");
  GameSettingsMenu();
  EXPECT_EQ(GetDisplayMode(), 5);
  EXPECT_EQ(CurrentDisplaySettings().minimap_width, 3);

  // Apply keeps every edited value; Exit keeps the detail level alone.
  TypeKeys("MH9\nD40\nA");
  GameSettingsMenu();
  EXPECT_EQ(CurrentDisplaySettings().minimap_mode, 2);
  EXPECT_EQ(CurrentDisplaySettings().minimap_height, 9);
  EXPECT_EQ(CurrentDisplaySettings().detail_level, 40);
  TypeKeys("D70\nM ");
  GameSettingsMenu();
  EXPECT_EQ(CurrentDisplaySettings().detail_level, 70);
  EXPECT_EQ(CurrentDisplaySettings().minimap_mode, 2);
}

TEST_F(SettingsMenus, VideoSettingsChangeOnlyWhenApplied) {
  TypeKeys("FZ");
  VideoSettingsMenu();
  EXPECT_EQ(CurrentDisplaySettings().full_screen, 0);
  TypeKeys("FRVA");
  VideoSettingsMenu();
  EXPECT_EQ(CurrentDisplaySettings().full_screen, 1);
  EXPECT_EQ(CurrentDisplaySettings().resolution, 0);
  EXPECT_EQ(CurrentDisplaySettings().vertical_sync, 0);
}

TEST_F(SettingsMenus, AudioVolumesAreStoredOnlyInTheTextDisplay) {
  TypeKeys("M50\nS\nA");  // Enter alone keeps the effects volume
  AudioSettingsMenu();
  EXPECT_EQ(GetMusicVolume(), 50);
  EXPECT_EQ(GetSoundVolume(), 100);

  TypeKeys("M7\nZ");  // Exit drops the edit
  AudioSettingsMenu();
  EXPECT_EQ(GetMusicVolume(), 50);

  SetDisplayMode(2);
  TypeKeys("M10\nS20\nA");
  AudioSettingsMenu();
  EXPECT_EQ(GetMusicVolume(), 50);
  EXPECT_EQ(GetSoundVolume(), 100);
}

TEST_F(SettingsMenus, DisplayModeChoosesTheLayoutOnlyDuringAGame) {
  SetDisplayMode(2);
  EXPECT_EQ(GetMessageBufferMode(), 0);

  WindowHooks hooks;
  hooks.game_running = [] { return true; };
  SetWindowHooks(hooks);
  struct Case {
    int display_mode;
    int buffer_mode;
  };
  for (const Case& c : {Case{2, 2}, Case{5, 0}, Case{6, 0}, Case{7, 2}, Case{1, 0}}) {
    SetDisplayMode(c.display_mode);
    EXPECT_EQ(GetDisplayMode(), c.display_mode);
    EXPECT_EQ(GetMessageBufferMode(), c.buffer_mode) << c.display_mode;
  }
}

TEST_F(SettingsMenus, ExpertSettingsAreEnteredOnlyWithP) {
  TypeKeys("EZE Z");
  SettingsMenu();
  EXPECT_EQ(std::count(events.begin(), events.end(), 801), 0);
  events.clear();
  TypeKeys("EPZ");
  SettingsMenu();
  EXPECT_EQ(events, (std::vector<int>{127, 128, 801, 128}));
}

// The hidden O asks for the online account; with none (the empty id) the
// menu only goes on, and R asks nothing.
int account_questions = 0;

TEST_F(SettingsMenus, HiddenKeysAskForTheAccountOnlyWithO) {
  account_questions = 0;
  SetAccountIdQuery([] {
    ++account_questions;
    return std::string();
  });
  TypeKeys("ORZ");
  SettingsMenu();
  SetAccountIdQuery(nullptr);
  EXPECT_EQ(account_questions, 1);
  EXPECT_EQ(events, (std::vector<int>{127, 128, 128, 128}));
}

}  // namespace
}  // namespace varn
