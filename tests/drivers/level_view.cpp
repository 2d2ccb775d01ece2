// Shows a fixed level with a fixed character in a real terminal for the
// end-to-end tests of the view and the status lines, until the game creates
// its own games. Start-up runs the game's own phases; then Tessaly, a
// dwarven Fighter of level 1 with every attribute 10 but Perception 30,
// stands on this level (map columns and rows), and the game's own turn loop
// runs with its own player's turn:
//
//   room A, lit:   walls 2..14 x 1..9, floor 3..13 x 2..8; a hidden trap at
//                  (10, 5), tile 63 at (5, 3); in the east wall a closed
//                  door at (14, 3) and an open one at (14, 7), each leading
//                  to a lit corridor (15..22 on rows 3 and 7); the lower
//                  corridor has an illusionary wall at (17, 7)
//   corridor:      (8, 9) an open door, (8, 10) lit floor, (8, 11) an open
//                  door into
//   room B, dark:  walls 2..14 x 11..18, floor 3..13 x 12..17, dark but for
//                  (9, 13) and (11, 12)
//
//   varn_driver_level_view [key=value ...]
//
//   mode=0|1|2           the screen layout (default 0)
//   at=x,y               the PC's square (default 8,5)
//   class=fighter|wizard
//   level=n              the PC's experience level
//   hp=n maxhp=n         hit points and their maximum (default 30 of 40)
//   colored_pc=true|false
//   slot=row,column,kind the current level slot (default 3,0,-1)
//   cond=a,b,...         blind stunned confused drunk blessed slowed
//                        invisible sick poisoned deaf paralyzed asleep mute
//                        hungry starving bleeding coward
//   network=p,f          a network game with p of f friends playing
//   torch                a lit torch in the PC's right hand
//
// The driver takes some keys for itself wherever a key is read: - and +
// change the hit points by one, 0 sets them to 0, M shows the whole map, q
// quits. Every other key goes to the game (2 4 6 8 step, u uses an item;
// the moves counter counts her turns, from 42 on), whose time begins with
// the first of them.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "character/experience.h"
#include "character/status_lines.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "session/turn_loop.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {
namespace {

struct Settings {
  int mode = 0;
  int x = 8;
  int y = 5;
  int pc_class = kFighter;
  int level = 1;
  int hit_points = 30;
  int max_hit_points = 40;
  std::string colored_pc;
  int row = 3;
  int column = 0;
  int kind = -1;
  std::vector<std::string> conditions;
  int friends_playing = -1;
  int friends = -1;
  bool torch = false;
};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return parts;
}

int Number(const std::string& text) { return std::atoi(text.c_str()); }

Settings ReadSettings(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const size_t equals = argument.find('=');
    const std::string key = argument.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    const std::vector<std::string> parts = Split(value);
    if (key == "mode") s.mode = Number(value);
    if (key == "at") {
      s.x = Number(parts[0]);
      s.y = Number(parts.at(1));
    }
    if (key == "class") s.pc_class = value == "wizard" ? kWizard : kFighter;
    if (key == "level") s.level = Number(value);
    if (key == "hp") s.hit_points = Number(value);
    if (key == "maxhp") s.max_hit_points = Number(value);
    if (key == "colored_pc") s.colored_pc = value;
    if (key == "slot") {
      s.row = Number(parts[0]);
      s.column = Number(parts.at(1));
      s.kind = Number(parts.at(2));
    }
    if (key == "cond") s.conditions = parts;
    if (key == "torch") s.torch = true;
    if (key == "network") {
      s.friends_playing = Number(parts[0]);
      s.friends = Number(parts.at(1));
    }
  }
  return s;
}

void Walls(int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    PlaceTile(x, y1, 5);
    PlaceTile(x, y2, 5);
  }
  for (int y = y1; y <= y2; ++y) {
    PlaceTile(x1, y, 5);
    PlaceTile(x2, y, 5);
  }
}

void FloorArea(int x1, int y1, int x2, int y2, int tile) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) PlaceTile(x, y, tile);
  }
}

void BuildLevel(const Settings& s) {
  Game.CurrentLevelRow = static_cast<int16_t>(s.row);
  Game.CurrentLevelColumn = static_cast<int16_t>(s.column);
  CurrentLevelInfo().Kind = s.kind;
  CurrentMap.building = 1;
  ClearLevel();
  Walls(2, 1, 14, 9);
  FloorArea(3, 2, 13, 8, 10);
  PlaceFeature(10, 5, 10);
  PlaceTile(5, 3, 63);
  PlaceTile(14, 3, 9);
  PlaceTile(14, 7, 7);
  FloorArea(15, 3, 22, 3, 3);
  FloorArea(15, 7, 22, 7, 3);
  PlaceTile(17, 7, 60);
  PlaceTile(8, 9, 7);
  PlaceTile(8, 10, 3);
  Walls(2, 11, 14, 18);
  PlaceTile(8, 11, 7);
  FloorArea(3, 12, 13, 17, 10);
  DarkenArea(3, 12, 13, 17);
  SetSquareLit(9, 13, 1);
  SetSquareLit(11, 12, 1);
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
}

void SetCondition(const std::string& name) {
  PCStatusCounters& counters = Game.StatusCounters;
  if (name == "blind") counters.blindness = 20;
  if (name == "stunned") counters.stun = 20;
  if (name == "confused") counters.confusion = 20;
  if (name == "drunk") Game.Misc.alcohol = 1000;
  if (name == "blessed") counters.blessing = 20;
  if (name == "slowed") counters.slowness = 20;
  if (name == "invisible") counters.invisibility = 20;
  if (name == "sick") counters.sickness = 20;
  if (name == "poisoned") {
    Game.Misc.poisonInterval = 5;
    Game.Misc.poisonDamage = 1;
  }
  if (name == "deaf") counters.deafness = 20;
  if (name == "paralyzed") counters.paralysis = 20;
  if (name == "asleep") counters.sleep = 20;
  if (name == "mute") counters.muteness = 20;
  if (name == "hungry") Game.Misc.nutrition = 100;
  if (name == "starving") Game.Misc.nutrition = -350;
  if (name == "bleeding") Game.Misc.bleeding = 3;
  if (name == "coward") Game.Misc.tactic = 6;
}

void MakeCharacter(const Settings& s) {
  StoreMessageBufferMode(s.mode);
  ResetMessageLineState();
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = s.pc_class;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = static_cast<int16_t>(s.level);
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  Game.Attributes.base[kPerception] = 30;
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;  // as a new character has: a bare record is crushed by a sword
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  GameClock().ClockHours = 12;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 0;
  Game.Vitals.hitPointBonus = s.max_hit_points - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = s.hit_points;
  Game.PowerPoints.powerPointBase = 6;
  Game.PowerPoints.powerPoints = 6;
  Game.Vitals.turnCounter = 42;
  for (const std::string& name : s.conditions) SetCondition(name);
  if (s.torch) {
    std::unique_ptr<Item> torch = CreateItem(kTorch);
    torch->known = 1;
    torch->lit = 1;
    PutItemAtBodyPart(kRightHandPart, std::move(torch));
  }
  if (s.friends >= 0) {
    Game.GameMode = kGameModeNetwork;
    Game.NetworkGame.friendsPlaying = s.friends_playing;
    Game.NetworkGame.friends = s.friends;
  }
}

void Refresh() {
  MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  RefreshScreen();
}

void ChangeHitPoints(int hit_points) {
  Game.Vitals.hitPoints = hit_points;
  StatusRedrawFlags.hit_points = 1;
  DrawStatusLines();
  Refresh();
}

KeySource terminal_keys;
// The player's first key, read before the turn loop starts; -1 once the
// game has read it.
int first_key = -1;

// The driver's own keys, taken wherever a key is read; false for any other
// key.
bool PullLever(int key) {
  switch (key) {
    case '-':
      ChangeHitPoints(Game.Vitals.hitPoints - 1);
      return true;
    case '+':
      ChangeHitPoints(Game.Vitals.hitPoints + 1);
      return true;
    case '0':
      ChangeHitPoints(0);
      return true;
    case 'M':
      ShowWholeMap();
      Refresh();
      return true;
    case 'q':
      SetKeySource(terminal_keys);
      varn::test::EndLikeTheGame();
      std::exit(0);
    default:
      return false;
  }
}

int PlayersKey() {
  for (;;) {
    const int key = terminal_keys.read_key();
    if (!PullLever(key)) return key;
  }
}

// The game reads the terminal's keys but the driver's own, the first key
// first.
void TakeTheDriversKeys() {
  terminal_keys = GetKeySource();
  KeySource keys = terminal_keys;
  keys.read_key = [] {
    if (first_key < 0) return PlayersKey();
    const int key = first_key;
    first_key = -1;
    return key;
  };
  keys.key_waiting = [] { return first_key >= 0 || terminal_keys.key_waiting(); };
  SetKeySource(std::move(keys));
}

}  // namespace
}  // namespace varn

int varn::test::RunLevelViewDriver(int argc, char** argv) {
  const varn::Settings settings = varn::ReadSettings(argc, argv);
  varn::test::StartLikeTheGame();
  if (!settings.colored_pc.empty()) varn::SetConfigValue("Colored_PC", settings.colored_pc, true);
  varn::MakeCharacter(settings);
  varn::SetGamePlaying(1);
  varn::BuildLevel(settings);
  varn::Game.Vitals.x = settings.x;
  varn::Game.Vitals.y = settings.y;
  varn::Game.Vitals.previousX = settings.x;
  varn::Game.Vitals.previousY = settings.y;
  varn::UpdateView();
  varn::ForceNextRedraw();
  varn::RedrawGameScreen();
  // The screen shows the state set up until the player's first key: only
  // then does the game's time begin to run.
  varn::Refresh();
  varn::TakeTheDriversKeys();
  varn::first_key = varn::PlayersKey();
  varn::ScheduleStartEvents();
  while (varn::ProcessNextEvent() == 0) {
  }
  varn::SetKeySource(varn::terminal_keys);
  varn::test::EndLikeTheGame();
  return 0;
}
