// What core asks of the game it reaches through hooks, and what the rules
// ask of the flow: after the game's start-up every hook of every record core
// offers, and every hook the flow hands the rules, is set. Core's own tests
// set the hooks they need themselves, so only this shows that the game
// does it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/direction_prompt.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_colors.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "records/quick_hints.h"
#include "records/situational_hints.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn::test {
namespace {

// The places of a record of function pointers that hold none; a record
// that gains a hook is checked without a change here.
template <typename Hooks>
std::string EmptyHooks(const char* record, const Hooks& hooks) {
  static_assert(std::is_trivially_copyable_v<Hooks> && sizeof(Hooks) % sizeof(void*) == 0);
  void* slots[sizeof(Hooks) / sizeof(void*)];
  std::memcpy(slots, &hooks, sizeof hooks);
  std::string empty;
  for (size_t i = 0; i < std::size(slots); ++i) {
    if (slots[i] == nullptr) empty += std::string(record) + " hook " + std::to_string(i) + "\n";
  }
  return empty;
}

template <typename Hook>
std::string EmptyHook(const char* name, Hook hook) {
  return hook == nullptr ? std::string(name) + "\n" : std::string();
}

// The game's start-up phases, with the headless console where the game
// opens its screen (as the benchmarks start).
void StartUpHeadless() {
  PrepareProgram();
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitSettingsMenus();
  InitializeConfiguration();
  OpenHeadlessScreen();
  MapHeight = GetScreenHeight();
  MapWidth = GetScreenWidth();
  SeedRandomGenerator();
  InitColorPairs();
  LoadMessageColors();
  InitializeModules();
}

// No hook may stay empty: there is no list of exceptions.
std::string EveryEmptyHook() {
  std::string empty;
  empty += EmptyHooks("FailureHooks", GetFailureHooks());
  empty += EmptyHooks("MessageLineHooks", GetMessageLineHooks());
  empty += EmptyHooks("RedrawHooks", GetRedrawHooks());
  empty += EmptyHooks("WindowHooks", GetWindowHooks());
  empty += EmptyHooks("PagerHooks", GetPagerHooks());
  empty += EmptyHooks("KeymapHooks", GetKeymapHooks());
  empty += EmptyHooks("DirectionPromptHooks", GetDirectionPromptHooks());
  empty += EmptyHooks("KeyRecorderHooks", GetKeyRecorderHooks());
  empty += EmptyHooks("DialogHooks", GetDialogHooks());
  empty += EmptyHook("GameEventHook", GetGameEventHook());
  empty += EmptyHook("GameLogLineHook", GetGameLogLineHook());
  empty += EmptyHook("BeepHook", GetBeepHook());
  empty += EmptyHook("SystemMessageShower", GetSystemMessageShower());
  empty += EmptyHook("AccountIdQuery", GetAccountIdQuery());
  const KeySource source = GetKeySource();
  if (!source.read_key || !source.key_waiting || !source.flush_input) empty += "KeySource\n";
  empty += EmptyHooks("FlowHooks", GetFlowHooks());
  empty += EmptyHooks("QuickHintAvailabilityTests", GetQuickHintAvailabilityTests());
  empty += EmptyHooks("SituationalHintHooks", GetSituationalHintHooks());
  return empty;
}

// The start-up runs in a child of its own, so that no other case of this
// program meets the game's hooks.
TEST(GameHooks, StartUpSetsEveryHookCoreAndTheRulesOffer) {
  TempHome home;
  EXPECT_EXIT(
      {
        QuietFailure();
        StartUpHeadless();
        const std::string empty = EveryEmptyHook();
        std::fputs(empty.c_str(), stderr);
        std::fflush(stderr);
        _exit(empty.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// What two of the registered hooks do in the game: with Display_Key_Code
// the keys of a command typed so far stand on the message line, and a
// go-to queued for a confused character becomes one step towards its
// square.
TEST(GameHooks, TypedKeysShowAndAConfusedGoToIsOneStep) {
  TempHome home;
  EXPECT_EXIT(
      {
        QuietFailure();
        StartUpHeadless();
        std::string faults;
        SetConfigValue("Display_Key_Code", "true", true);
        std::string shown;
        int reads = 0;
        SetKeySource({[&] {
                        if (reads == 1) shown = HeadlessScreenRow(MessageLineRow());
                        return static_cast<int>(reads++ == 0 ? ':' : 'm');
                      },
                      [] { return true; }, [] {}});
        if (ReadCommand(false, false) != 37) faults += "':m' was not read\n";
        if (shown.rfind(":", 0) != 0) faults += "the message line showed '" + shown + "'\n";

        Game.Vitals.x = 10;
        Game.Vitals.y = 10;
        Game.StatusCounters.confusion = 5;
        QueueCommandAt(kGoToPositionCommand, 14, 10);
        const QueuedCommand* step = PendingCommand();
        if (step == nullptr || step->command != DirectionCommand(2)) {
          faults += "the confused go-to is no step east\n";
        }
        std::fputs(faults.c_str(), stderr);
        std::fflush(stderr);
        _exit(faults.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace varn::test
