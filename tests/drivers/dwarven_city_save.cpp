// Writes a saved game of the character "Dorvik", made through the creation
// screens and grown to level 6, standing in the dwarven city right beside
// the ancient dwarf, through the game's own saver, for the end-to-end tests
// that load it with -l and ask him for quests. The other dwarves are sent
// away from him so that he is the only one to talk to, and he stays there.
//
//   varn_driver_dwarven_city_save
//
// Row 0 reads "saved" once the file is written; q then ends the program.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "character/experience.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "session/character_creation.h"
#include "session/game_modes.h"
#include "session/game_options.h"
#include "session/game_setups.h"
#include "session/game_state.h"
#include "session/interaction_events.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "tests/drivers/game_start.h"
#include "tests/support/creation_keys.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tile_codes.h"
#include "world/tiles.h"

namespace varn {
namespace {

constexpr const char* kCharacterName = "Dorvik";
constexpr int kAncientDwarfKind = 100;
constexpr int kQuestLevel = 6;

std::deque<int> creation_keys;

void MakeCharacter() {
  ResetAllGameSetups();
  InitializeGameOptions();
  Game.GameMode = kGameModeRoguelike;
  SetConfigValue("Name", kCharacterName, true);
  for (char key : "mfa " + test::kTalentMenus + " \r") creation_keys.push_back(key);
  const KeySource terminal = GetKeySource();
  SetKeySource({[] {
                  const int key = test::TakeCreationKey(creation_keys);
                  if (key < 0) FatalError("The creation asked for more keys.");
                  return key;
                },
                [] { return !creation_keys.empty(); }, [] {}});
  if (!RunCharacterCreation()) FatalError("No character was made.");
  SetKeySource(terminal);
}

bool IsFreeFloor(int x, int y) { return IsOnMap(x, y) && IsPassable(x, y) && !IsMonsterAt(x, y); }

// Every monster but the ancient dwarf leaves the squares around (x, y).
void ClearAround(int x, int y, const Monster* dwarf) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Monster* monster = IsOnMap(x + dx, y + dy) ? GetMonsterAt(x + dx, y + dy) : nullptr;
      if (monster != nullptr && monster != dwarf) DeleteMonsterAt(x + dx, y + dy);
    }
  }
}

// The experience of level 6, which his quests ask for.
void GrowToQuestLevel() {
  int64_t experience = 1;
  while (LevelForExperience(experience) < kQuestLevel) experience *= 2;
  Game.Vitals.experience = experience;
  Game.Vitals.level = kQuestLevel;
}

void StandBesideTheAncientDwarf() {
  std::string error;
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  BuildLevel();
  if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
  int row = -1;
  int column = -1;
  FindLevelOfKind(kLevelKindDwarvenCity, &row, &column);
  if (row < 0) FatalError("The world has no dwarven city.");
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
  BuildLevel();
  Monster* dwarf = FindMonsterOfType(kAncientDwarfKind);
  if (dwarf == nullptr) FatalError("The dwarven city has no ancient dwarf.");
  // He does not walk off while the test talks to him.
  dwarf->sleep_timer = 0;
  dwarf->speed = 1;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = dwarf->x + dx;
      const int y = dwarf->y + dy;
      if (!IsFreeFloor(x, y)) continue;
      ClearAround(x, y, dwarf);
      Game.Vitals.x = Game.Vitals.previousX = x;
      Game.Vitals.y = Game.Vitals.previousY = y;
      Game.LevelKeptTable[row][column] = 1;
      return;
    }
  }
  FatalError("No square beside the ancient dwarf is free.");
}

void WriteTheSave() {
  MakeCharacter();
  GrowToQuestLevel();
  StandBesideTheAncientDwarf();
  ScheduleStartEvents();
  GameInProgress = 1;
  SetGamePlaying(1);
  Game.GameOptions[kGameOptionContinueAfterSave] = 1;
  if (!SaveGame(0, 0)) FatalError("The game could not be saved.");
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", "saved");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int main() {
  varn::test::StartLikeTheGame();
  varn::WriteTheSave();
  varn::test::EndLikeTheGame();
  return 0;
}
