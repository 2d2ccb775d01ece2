// What the drivers that write a saved game for the end-to-end tests share:
// a roguelike character made through the creation screens, the PC set down
// beside a monster of a designed level, and the save through the game's own
// saver.
#pragma once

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
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_setups.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/saved_games.h"
#include "session/temporary_levels.h"
#include "tests/support/creation_keys.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tiles.h"

namespace varn::test {

// Keys for the creation screens, typed by the scene rather than the player.
inline std::deque<int> scene_creation_keys;

inline void MakeCharacterThroughCreation(const char* name) {
  ResetAllGameSetups();
  InitializeGameOptions();
  Game.GameMode = kGameModeRoguelike;
  SetConfigValue("Name", name, true);
  for (char key : "mfa " + kTalentMenus + " \r") scene_creation_keys.push_back(key);
  const KeySource terminal = GetKeySource();
  SetKeySource({[] {
                  const int key = TakeCreationKey(scene_creation_keys);
                  if (key < 0) FatalError("The creation asked for more keys.");
                  return key;
                },
                [] { return !scene_creation_keys.empty(); }, [] {}});
  if (!RunCharacterCreation()) FatalError("No character was made.");
  SetKeySource(terminal);
}

inline bool IsFreeFloor(int x, int y) {
  return IsOnMap(x, y) && IsPassable(x, y) && !IsMonsterAt(x, y);
}

// Every monster but `partner` leaves the squares around (x, y).
inline void ClearAround(int x, int y, const Monster* partner) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Monster* monster = IsOnMap(x + dx, y + dy) ? GetMonsterAt(x + dx, y + dy) : nullptr;
      if (monster != nullptr && monster != partner) DeleteMonsterAt(x + dx, y + dy);
    }
  }
}

// The first level is built and kept; then the PC stands beside the first
// monster of `monster_kind` on the level of `level_kind`, the only one
// around to talk to, who stays where he is.
inline void StandBesideMonster(int level_kind, int monster_kind) {
  std::string error;
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  BuildLevel();
  if (!SaveTemporaryLevel(&error)) FatalError("%s", error.c_str());
  int row = -1;
  int column = -1;
  FindLevelOfKind(level_kind, &row, &column);
  if (row < 0) FatalError("The world has no level of kind %d.", level_kind);
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
  BuildLevel();
  Monster* partner = FindMonsterOfType(monster_kind);
  if (partner == nullptr) FatalError("The level has no monster of kind %d.", monster_kind);
  partner->sleep_timer = 0;
  partner->speed = 1;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = partner->x + dx;
      const int y = partner->y + dy;
      if (!IsFreeFloor(x, y)) continue;
      ClearAround(x, y, partner);
      Game.Vitals.x = Game.Vitals.previousX = x;
      Game.Vitals.y = Game.Vitals.previousY = y;
      Game.LevelKeptTable[row][column] = 1;
      return;
    }
  }
  FatalError("No square beside the monster of kind %d is free.", monster_kind);
}

// Saves the game as it stands; row 0 reads `top` ("saved" unless the scene
// has more to tell) once the file is written, row 2 `below`, and q then
// ends the scene.
inline void WriteTheSaveAndWaitForQuit(const std::string& top = "saved", const std::string& below = "") {
  ScheduleStartEvents();
  GameInProgress = 1;
  SetGamePlaying(1);
  Game.GameOptions[kGameOptionContinueAfterSave] = 1;
  if (!SaveGame(0, 0)) FatalError("The game could not be saved.");
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", top.c_str());
  if (!below.empty()) {
    MoveCursor(0, 2);
    PrintAtCursor("%s", below.c_str());
  }
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace varn::test
