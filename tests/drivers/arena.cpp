// Runs the end of one arena fight in a real terminal for the end-to-end
// tests (the arena-master driver starts fights by talking). Start-up runs
// the game's phases; then the arena level is built (arena_level.h), and
// Tessaly stands at the arena's entrance with the fights already won.
// The fight starts as the arena master starts it (EnterArena, then
// SpawnArenaOpponent), the message "Opponent: <name>, <gender>." tells who
// came, and the opponent falls at once; every key then goes to the game's
// own turn loop, whose end of turn ends the fight. Speech stays on the
// message rows (no speech bubbles):
//
//   varn_driver_arena <won> [deaf] [entrance=<how>]
//
//   deaf            the PC is deaf when the fight ends
//   entrance=free   nothing at the entrance (the default)
//   entrance=taken  a sleeping goblin lies on the entrance
//   entrance=boxed  the same, and rock on every other square around it
//
// When the session ends, row 0 reads "won <n> running <r> gold <g> gladius
// <k> quest <q> deaf <d> kills <k> goblin <e>": the fights won, the running
// mark, the gold and golden gladii on the PC's square, whether quest 0 was
// completed, whether the PC is deaf, the goblins killed by the PC and where
// the goblin lies: 1 on the entrance, 0 next to it, -1 nowhere around it;
// the driver waits for q.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "character/experience.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_list.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "monsters/special_monsters.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "session/turn_loop.h"
#include "tests/drivers/arena_level.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "town/arena.h"
#include "town/quests.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {
namespace {

constexpr int kChampionQuest = 0;

struct Settings {
  int won = 0;
  bool deaf = false;
  std::string entrance = "free";
};

Settings ReadSettings(int argc, char** argv) {
  Settings s;
  if (argc > 1) s.won = std::atoi(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "deaf") s.deaf = true;
    if (argument.rfind("entrance=", 0) == 0) s.entrance = argument.substr(9);
  }
  return s;
}

int EntranceX() { return test::ArenaEntranceX(); }
int EntranceY() { return test::ArenaEntranceY(); }

void MakeCharacter(const Settings& s) {
  test::MakeArenaFighter();
  Quests().ArenaFightsWon = s.won;
}

void SetUpEntrance(const std::string& how) {
  if (how == "free") return;
  const int x = EntranceX();
  const int y = EntranceY();
  if (how == "boxed") {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx != 0 || dy != 0) && !IsMonsterAt(x + dx, y + dy)) PlaceTile(x + dx, y + dy, kTileRock);
      }
    }
  }
  if (IsMonsterAt(x, y)) DeleteMonsterAt(x, y);
  Monster* goblin = PlaceMonster(x, y, CreateMonster(kGoblin));
  goblin->attitude = kAttitudePeaceful;
  goblin->sleep_timer = 10000;
  goblin->status_bits |= kMonsterStatusSleep;
}

const char* GenderWord(int gender) { return gender == kMale ? "male" : gender == kFemale ? "female" : "neuter"; }

// The opponent is named and falls: the fight is won at the end of the
// PC's next turn.
void ReportAndFellOpponent() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr || (monster->flags & kMonsterArenaFighter) == 0) continue;
      const std::string name = HasMonsterOwnName(monster) ? MonsterOwnName(monster) : "unnamed";
      PrintMessage("Opponent: %s, %s.", name.c_str(), GenderWord(monster->gender));
      DeleteMonsterAt(x, y);
    }
  }
}

int CountItemsOfKind(int kind, bool pieces) {
  int count = 0;
  for (ItemListNode* node = GetItemListAt(Game.Vitals.x, Game.Vitals.y); node != nullptr; node = node->next) {
    if (node->item != nullptr && node->item->id == kind) count += pieces ? static_cast<int>(node->item->pieces) : 1;
  }
  return count;
}

// 1 on the entrance, 0 next to it, -1 nowhere around it.
int GoblinAtEntrance() {
  const int x = EntranceX();
  const int y = EntranceY();
  int found = -1;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Monster* monster = GetMonsterAt(x + dx, y + dy);
      if (monster != nullptr && monster->type == kGoblin) found = std::max(found, dx == 0 && dy == 0 ? 1 : 0);
    }
  }
  return found;
}

void ShowResult() {
  const std::string result =
      Format("won %d running %d gold %d gladius %d quest %d deaf %d kills %d goblin %d",
             Quests().ArenaFightsWon, Quests().ArenaFightRunning, CountItemsOfKind(kGoldPiece, true),
             CountItemsOfKind(kGoldenGladius, false), Quests().QuestCompletedTable[kChampionQuest],
             Game.StatusCounters.deafness != 0 ? 1 : 0, GetMonsterTypeKillCount(kGoblin), GoblinAtEntrance());
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", result.c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunArenaDriver(int argc, char** argv) {
  const varn::Settings settings = varn::ReadSettings(argc, argv);
  varn::test::StartLikeTheGame();
  varn::SetConfigValue("Hide_Speech_Bubbles", "true", true);
  varn::test::BuildArenaLevel();
  varn::MakeCharacter(settings);
  varn::SetGamePlaying(1);
  varn::test::PlacePCAtArenaEntrance();
  varn::UpdateView();
  varn::ForceNextRedraw();
  varn::RedrawGameScreen();
  varn::EnterArena();
  varn::SpawnArenaOpponent();
  varn::ReportAndFellOpponent();
  varn::SetUpEntrance(settings.entrance);
  if (settings.deaf) varn::Game.StatusCounters.deafness = 500;
  varn::UpdateView();
  varn::ScheduleStartEvents();
  while (varn::ProcessNextEvent() == 0) {
  }
  varn::ShowResult();
  varn::test::EndLikeTheGame();
  return 0;
}
