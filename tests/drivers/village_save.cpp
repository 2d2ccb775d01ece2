// Writes a saved game of the character "Yorva", made through the creation
// screens, standing in Vezavoz right beside the village elder, through the
// game's own saver, for the end-to-end tests that load it with -l and talk
// to the people of the village. The other villagers are sent away from the
// elder's door so that he is the only one to talk to, and he stays there.
//
//   varn_driver_village_save
//
// Row 0 reads "saved" once the file is written; q then ends the program.
#include <cstdio>
#include <deque>
#include <string>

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

constexpr const char* kCharacterName = "Yorva";
constexpr int kVillageElderKind = 297;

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

// Every monster but the elder leaves the squares around (x, y).
void ClearAround(int x, int y, const Monster* elder) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Monster* monster = IsOnMap(x + dx, y + dy) ? GetMonsterAt(x + dx, y + dy) : nullptr;
      if (monster != nullptr && monster != elder) DeleteMonsterAt(x + dx, y + dy);
    }
  }
}

void StandBesideTheElder() {
  std::string error;
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  BuildLevel();
  if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
  int row = -1;
  int column = -1;
  FindLevelOfKind(kLevelKindVezavoz, &row, &column);
  if (row < 0) FatalError("The world has no Vezavoz.");
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
  BuildLevel();
  Monster* elder = FindMonsterOfType(kVillageElderKind);
  if (elder == nullptr) FatalError("Vezavoz has no elder.");
  // He does not leave his house while the test talks to him.
  elder->sleep_timer = 0;
  elder->speed = 1;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = elder->x + dx;
      const int y = elder->y + dy;
      if (!IsFreeFloor(x, y)) continue;
      ClearAround(x, y, elder);
      Game.Vitals.x = Game.Vitals.previousX = x;
      Game.Vitals.y = Game.Vitals.previousY = y;
      Game.LevelKeptTable[row][column] = 1;
      return;
    }
  }
  FatalError("No square beside the elder is free.");
}

void WriteTheSave() {
  MakeCharacter();
  StandBesideTheElder();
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
