// The one program of the drivers: it runs the driver whose name it was
// started under (varn_driver_arena_master runs the arena master's), so the
// build compiles the game's inline code and links a sanitizer program once
// for all of them instead of once a driver.
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/drivers/drivers.h"

namespace varn::test {
namespace {

constexpr std::string_view kProgramPrefix = "varn_driver_";

struct Driver {
  std::string_view name;
  int (*run)(int argc, char** argv);
};

constexpr Driver kDrivers[] = {
    {"arena", RunArenaDriver},
    {"arena_master", RunArenaMasterDriver},
    {"blasts", RunBlastsDriver},
    {"chaos", RunChaosDriver},
    {"character_creation", RunCharacterCreationDriver},
    {"door_traps", RunDoorTrapsDriver},
    {"dwarven_city_save", RunDwarvenCitySaveDriver},
    {"end_menu", RunEndMenuDriver},
    {"first_level_save", RunFirstLevelSaveDriver},
    {"item_description", RunItemDescriptionDriver},
    {"item_piles", RunItemPilesDriver},
    {"item_use", RunItemUseDriver},
    {"late_game", RunLateGameDriver},
    {"level", RunLevelDriver},
    {"level_view", RunLevelViewDriver},
    {"messages", RunMessagesDriver},
    {"monster_items", RunMonsterItemsDriver},
    {"monsters", RunMonstersDriver},
    {"multi_turn", RunMultiTurnDriver},
    {"old_save", RunOldSaveDriver},
    {"player_turn", RunPlayerTurnDriver},
    {"quest_scenes", RunQuestScenesDriver},
    {"saved_games", RunSavedGamesDriver},
    {"screen", RunScreenDriver},
    {"shop", RunShopDriver},
    {"skill_list", RunSkillListDriver},
    {"teleport", RunTeleportDriver},
    {"viewers", RunViewersDriver},
    {"village_save", RunVillageSaveDriver},
    {"wilderness_locations", RunWildernessLocationsDriver},
    {"windows", RunWindowsDriver},
};

}  // namespace
}  // namespace varn::test

int main(int argc, char** argv) {
  std::string_view program = argc > 0 ? argv[0] : "";
  const std::size_t slash = program.rfind('/');
  if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
  if (program.starts_with(varn::test::kProgramPrefix)) {
    program.remove_prefix(varn::test::kProgramPrefix.size());
    for (const varn::test::Driver& driver : varn::test::kDrivers) {
      if (driver.name == program) return driver.run(argc, argv);
    }
  }
  std::fprintf(stderr, "varn_driver: no driver is named by the program name \"%s\"\n",
               std::string(program).c_str());
  return 2;
}
