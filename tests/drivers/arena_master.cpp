// Talks to the arena master (or a ratling duelist) in a real terminal for
// the end-to-end tests. The arena level is built (arena_level.h) and
// Tessaly stands at the arena's entrance with the fights already won, the
// master at his post south of her; every key then goes to the game's own
// turn loop. Speech stays on the message rows (no speech bubbles):
//
//   varn_driver_arena_master <won> [left] [duelist]
//
//   won      the fights won; -1 the master was never met
//   left     a sleeping opponent of an earlier fight still stands in the
//            arena, which the PC has left (no fight runs)
//   duelist  a peaceful ratling duelist takes the master's post instead
//
// When the session ends, row 0 reads "won <n> running <r> opponents <o>
// duelist <a> charisma <c>": the fights won, the running mark, the arena
// fighters standing in the arena room, the duelist's attitude (-1 without
// one) and how much the PC's Charisma changed; the driver waits for q.
#include <cstdlib>
#include <string>

#include "character/attributes.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/turn_loop.h"
#include "tests/drivers/arena_level.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "town/quests.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

struct Settings {
  int won = 0;
  bool left = false;
  bool duelist = false;
};

Settings ReadSettings(int argc, char** argv) {
  Settings s;
  if (argc > 1) s.won = std::atoi(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "left") s.left = true;
    if (argument == "duelist") s.duelist = true;
  }
  return s;
}

// The arena room: the one that holds a square of the arena's top wall.
const Room* ArenaRoom() {
  const int x = MapWidth / 2 + (MapWidth - MapWidth / 2 - 8) / 2 + 4;
  const int y = MapHeight - 15;
  return IsOnMap(x, y) ? RoomAt(x, y) : nullptr;
}

// A goblin of an earlier fight, asleep on a free square of the arena away
// from the PC's starting square.
void LeaveOpponent() {
  const Room* room = ArenaRoom();
  if (room == nullptr) return;
  const int start_x = ArenaPostColumn();
  const int start_y = ArenaPostRow() + 2;
  for (int y = room->y2; y >= room->y1; --y) {
    for (int x = room->x1; x <= room->x2; ++x) {
      if (!IsOnMap(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) continue;
      if (std::abs(x - start_x) < 3 && std::abs(y - start_y) < 3) continue;
      Monster* goblin = PlaceMonster(x, y, CreateMonster(kGoblin));
      goblin->attitude = kAttitudeAggravated;
      goblin->flags |= kMonsterArenaFighter | kMonsterAwake;
      goblin->sleep_timer = 10000;
      goblin->status_bits |= kMonsterStatusSleep;
      return;
    }
  }
}

Monster* PlaceDuelist() {
  const int x = ArenaPostColumn();
  const int y = ArenaPostRow();
  if (IsMonsterAt(x, y)) DeleteMonsterAt(x, y);
  Monster* duelist = PlaceMonster(x, y, CreateMonster(kRatlingDuelist));
  duelist->attitude = kAttitudePeaceful;
  duelist->sleep_timer = 0;
  duelist->status_bits &= ~kMonsterStatusSleep;
  return duelist;
}

int CountArenaFighters() {
  const Room* room = ArenaRoom();
  int count = 0;
  for (int y = room != nullptr ? room->y1 : 1; room != nullptr && y <= room->y2; ++y) {
    for (int x = room->x1; x <= room->x2; ++x) {
      const Monster* monster = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
      if (monster != nullptr && (monster->flags & kMonsterArenaFighter) != 0) ++count;
    }
  }
  return count;
}

void ShowResult(int duelist_serial, int charisma_before) {
  const Monster* duelist = duelist_serial != 0 ? FindMonsterBySerial(duelist_serial) : nullptr;
  const std::string result = Format("won %d running %d opponents %d duelist %d charisma %d",
                                    Quests().ArenaFightsWon, Quests().ArenaFightRunning,
                                    CountArenaFighters(), duelist != nullptr ? duelist->attitude : -1,
                                    GetPCAttribute(kCharisma) - charisma_before);
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", result.c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunArenaMasterDriver(int argc, char** argv) {
  const varn::Settings settings = varn::ReadSettings(argc, argv);
  varn::test::StartLikeTheGame();
  varn::SetConfigValue("Hide_Speech_Bubbles", "true", true);
  varn::test::BuildArenaLevel();
  varn::test::MakeArenaFighter();
  varn::Quests().ArenaFightsWon = settings.won;
  varn::SetGamePlaying(1);
  varn::test::PlacePCAtArenaEntrance();
  if (settings.left) varn::LeaveOpponent();
  const int duelist = settings.duelist ? varn::PlaceDuelist()->serial : 0;
  const int charisma = varn::GetPCAttribute(varn::kCharisma);
  varn::UpdateView();
  varn::ForceNextRedraw();
  varn::RedrawGameScreen();
  varn::ScheduleStartEvents();
  while (varn::ProcessNextEvent() == 0) {
  }
  varn::ShowResult(duelist, charisma);
  varn::test::EndLikeTheGame();
  return 0;
}
