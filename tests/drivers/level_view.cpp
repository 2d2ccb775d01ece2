// Shows a fixed level with a fixed character in a real terminal for the
// end-to-end tests of the view and the status lines, until the game creates
// its own games. Start-up runs as the game's does (folders, log, windows,
// configuration, screen, colours, keymap, the game's hooks); then Tessaly, a
// dwarven Fighter of level 1 with every attribute 10 but Perception 30,
// stands on this level (map columns and rows):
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
// Keys: h j k l move the PC (where it can walk), t puts the torch out (each
// counts a move, from 42 on); - and + change the hit points by one, 0 sets
// them to 0, M shows the whole map, q quits.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "character/experience.h"
#include "character/status_lines.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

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

void StartUp(const Settings& s) {
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitializeConfiguration();
  if (!s.colored_pc.empty()) SetConfigValue("Colored_PC", s.colored_pc, true);
  OpenScreen();
  CheckScreenSize();
  InitColorPairs();
  SetCursorVisible(false);
  RegisterGameHooks();
  InitKeymap();
  SeedRandomFromTime();
}

int ShutDown() {
  FreeEquipment();
  FreeTracking();
  FreeLevelMap();
  FreeKeymap();
  FinishConfiguration();
  CloseScreen();
  CloseLogFile();
  CleanUpFolders();
  FreeWindows();
  return 0;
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
  ResetLevelMap();
  InitMonsterModule();
  InitMapper();
  InitTracking();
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
  ResetGameState();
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
  Game.Vitals.hitPointBonus = 0;
  Game.Vitals.hitPointBonus = s.max_hit_points - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = s.hit_points;
  Game.PowerPoints.powerPointBase = 6;
  Game.PowerPoints.powerPoints = 6;
  Game.Vitals.turnCounter = 42;
  for (const std::string& name : s.conditions) SetCondition(name);
  if (s.torch) {
    auto torch = std::make_unique<Item>();
    torch->id = kTorch;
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

// What every move ends with: the view, the PC's square, and the moves
// counter below the map, which tells that the move is drawn.
void EndMove() {
  UpdateView();
  DrawPCSquare();
  ++Game.Vitals.turnCounter;
  StatusRedrawFlags.dynamic = 1;
  DrawStatusLines();
  Refresh();
}

// As the player's move does: the square left and the PC's new square are
// drawn around the view update.
void Step(int dx, int dy) {
  const int x = Game.Vitals.x + dx;
  const int y = Game.Vitals.y + dy;
  if (!IsPassable(x, y)) return;
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  DrawSquare(Game.Vitals.previousX, Game.Vitals.previousY);
  EndMove();
}

void PutTorchOut() {
  Item* torch = GetItemAtBodyPart(kRightHandPart);
  if (torch != nullptr) torch->lit = 0;
  EndMove();
}

void ChangeHitPoints(int hit_points) {
  Game.Vitals.hitPoints = hit_points;
  StatusRedrawFlags.hit_points = 1;
  DrawStatusLines();
  Refresh();
}

void Play() {
  UpdateView();
  ForceNextRedraw();
  RedrawGameScreen();
  while (true) {
    switch (WaitForKey()) {
      case 'h':
        Step(-1, 0);
        break;
      case 'l':
        Step(1, 0);
        break;
      case 'k':
        Step(0, -1);
        break;
      case 'j':
        Step(0, 1);
        break;
      case '-':
        ChangeHitPoints(Game.Vitals.hitPoints - 1);
        break;
      case '+':
        ChangeHitPoints(Game.Vitals.hitPoints + 1);
        break;
      case '0':
        ChangeHitPoints(0);
        break;
      case 't':
        PutTorchOut();
        break;
      case 'M':
        ShowWholeMap();
        Refresh();
        break;
      case 'q':
        return;
      default:
        break;
    }
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunLevelViewDriver(int argc, char** argv) {
  const varn::Settings settings = varn::ReadSettings(argc, argv);
  varn::StartUp(settings);
  varn::MakeCharacter(settings);
  varn::BuildLevel(settings);
  varn::Game.Vitals.x = settings.x;
  varn::Game.Vitals.y = settings.y;
  varn::Game.Vitals.previousX = settings.x;
  varn::Game.Vitals.previousY = settings.y;
  varn::Play();
  return varn::ShutDown();
}
