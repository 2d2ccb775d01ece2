// Plays the links of the late game in the running game: the graveyard the
// ancient dwarf tells of, Dovad Ruzavur's tomb, the lever in the dwarf's
// house, the sealed portal and the levels below it down to the Chaos gate.
// Dorvik, a dwarven Fighter made through the creation screens, stands at
// the scene's start in the world the game's own builder laid out for him,
// with what the links before it leave; then the game's own session runs
// (its turn loop and, when the game ends, the ending, the summary and the
// end menu). Every key goes to the game but the driver's own:
//
//   Ctrl-G  the guide: takes the walk within a level off the player, where
//           the game reads a command (asked at a "(more)" or another
//           prompt, it acts at the next command). Off
//           the scene's next stop's level, the PC is set on the staircase
//           the game built for the first link of the shortest way of stair
//           links there (on the gate guardians' level whose way down is not
//           open yet, on the next elemental lock: earth, fire, water, air,
//           mana). On the stop's level it is set at the stop: beside the
//           monster, on the feature (the next lever, say) while there is
//           one, then the next stop comes; at other stops the next stop
//           comes at once. A monster in the way is sent off, and on a
//           staircase every monster around it, so that none bars the way. The message line
//           says "Guide: " and where ("a staircase down to <row>/<column>",
//           "beside the <kind>, to the <direction> (<key>)", ...), or
//           "Guide: lost" when no way is known.
//
//   varn_driver_late_game <scene> [chaos-knight]
//
//   dwarf     beside the ancient dwarf in his house (he keeps to his lever);
//             stops: beside the graveyard's square on the wilderness map,
//             on it, then the tomb
//   tomb      on the tomb's staircase, Dovad's quest given and the graveyard
//             found; once the tomb is built, the PC grows strong (level 50,
//             30,000 hit points, a mithril long sword of +40 to hit and to
//             damage); stops: beside Dovad Ruzavur, beside Zavido
//   freed     beside the ancient dwarf on his lever, Dovad's spirit freed
//             (both of the tomb's foes slain, quests 11 and 12 done), the PC
//             strong; stops: the caves of Chaos below the sealed portal
//   strayed   the same, but the dwarf has stepped off his lever; stops: the
//             lever, then the caves of Chaos
//   caves     on the up staircase of the caves of Chaos, the lever pulled,
//             the PC strong and carrying the chaos orb of elemental fire;
//             stops: the eternal guardian's level (29/0), reached through
//             the detour of the rows 24 to 28
//   depths    on the eternal guardian's level, as it is reached; stops: the
//             gate guardians' level
//   guardians on the gate guardians' level, as it is reached, with the five
//             chaos orbs; stops: beside the Chaos gate on the dungeon's
//             bottom
//   levers    on the dungeon's bottom, as it is reached, every monster of
//             it slain (the balors that guard the levers among them) and the
//             PC strong; stops: on each lever of the gate, then "arrived"
//             once every lever is pulled
//   palace    on the dungeon's bottom as for levers, the PC crowned by
//             Chaos, firmly chaotic and wearing the crown, the medal and the
//             sceptre of Chaos; stops: beside the Chaos gate, then beside
//             Ruzaz Zizozo in his palace
//   homeward  on the first level's up staircase, the incursion of Chaos
//             stopped; stops: beside the wilderness map's first edge
//             square (west of it: where a new game starts)
//
// With "chaos-knight" Dorvik is a Chaos Knight. When the session ends, row
// 0 reads "Game over: end state <n>" and the driver waits for q.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "commands/debug_commands.h"
#include "commands/player_turn.h"
#include "commands/stairs.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/interface_events.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_values.h"
#include "session/end_menu.h"
#include "session/game_end.h"
#include "session/game_session.h"
#include "session/main_menu.h"
#include "session/turn_loop.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "state/tile_codes.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/scene_save.h"
#include "town/quests.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr const char* kCharacterName = "Dorvik";
constexpr int kGuideKey = 7;  // Ctrl-G
constexpr int kArriveByFeature = 82;
constexpr int kWildernessRow = 4;
constexpr int kWildernessColumn = 1;
constexpr int kStrongLevel = 50;
constexpr int kStrongHitPoints = 30000;
constexpr int kStrongBladeBonus = 40;
constexpr int kFirmlyChaotic = -6000;

struct Slot {
  int row = -1;
  int column = -1;
  bool operator==(const Slot&) const = default;
};

enum class StopKind { kArrive, kOnTile, kBesideTile, kOnFeature, kBesideMonster, kBesideFeature };

struct Stop {
  Slot slot;
  StopKind kind;
  int code = 0;  // the tile, feature or monster kind
};

std::vector<Stop> stops;
size_t next_stop = 0;
KeySource terminal_keys;

Slot Here() { return {Game.CurrentLevelRow, Game.CurrentLevelColumn}; }

Slot SlotOfKind(int kind) {
  Slot slot;
  FindLevelOfKind(kind, &slot.row, &slot.column);
  if (slot.row < 0) FatalError("The world has no level of kind %d.", kind);
  return slot;
}

// ---- The way of stair links ---------------------------------------------------------------

struct Link {
  bool down;
  int stair;  // 0 or 1
  int Feature() const {
    if (down) return stair == 0 ? kFeatureStairsDown : kFeatureStairsDownSecond;
    return stair == 0 ? kFeatureStairsUp : kFeatureStairsUpSecond;
  }
};

Slot Target(Slot from, Link link) {
  const LevelConnectionTable& links = Game.LevelConnections;
  const int r = from.row;
  const int c = from.column;
  if (link.down) return {links.down_row[r][c][link.stair], links.down_column[r][c][link.stair]};
  return {links.up_row[r][c][link.stair], links.up_column[r][c][link.stair]};
}

// The first link of the shortest way of stair links from here to `goal`;
// the wilderness map, which no staircase crosses, only as the goal.
bool FirstLinkTowards(Slot goal, Link* first) {
  constexpr Link kLinks[] = {{true, 0}, {true, 1}, {false, 0}, {false, 1}};
  std::vector<int> came_by(kLevelSlots, -1);
  std::vector<int> came_from(kLevelSlots, -1);
  const Slot start = Here();
  std::queue<Slot> open;
  open.push(start);
  came_from[LevelSlotIndex(start.row, start.column)] = LevelSlotIndex(start.row, start.column);
  while (!open.empty()) {
    const Slot slot = open.front();
    open.pop();
    if (slot == goal) {
      int at = LevelSlotIndex(slot.row, slot.column);
      const int origin = LevelSlotIndex(start.row, start.column);
      if (at == origin) return false;
      while (came_from[at] != origin) at = came_from[at];
      *first = kLinks[came_by[at]];
      return true;
    }
    const bool wilderness = slot.row == kWildernessRow && slot.column == kWildernessColumn;
    if (wilderness && !(slot == start)) continue;
    for (int k = 0; k < 4; ++k) {
      const Slot next = Target(slot, kLinks[k]);
      if (!IsLevelSlot(next.row, next.column)) continue;
      const int index = LevelSlotIndex(next.row, next.column);
      if (came_from[index] >= 0) continue;
      came_from[index] = LevelSlotIndex(slot.row, slot.column);
      came_by[index] = k;
      open.push(next);
    }
  }
  return false;
}

// ---- Setting the PC down ------------------------------------------------------------------

// Any monster on the square makes room for the PC.
void ClearSquare(int x, int y) {
  if (IsMonsterAt(x, y) && !(x == Game.Vitals.x && y == Game.Vitals.y)) DeleteMonsterAt(x, y);
}

void PutPC(int x, int y) {
  ClearSquare(x, y);
  Game.Vitals.x = Game.Vitals.previousX = x;
  Game.Vitals.y = Game.Vitals.previousY = y;
}

bool FindFeatureSquare(int feature, int* x, int* y) {
  FindFeature(feature, x, y);
  return *x >= 0;
}

// A free square next to (x, y), the west one first; its direction from
// there, as a key of the number pad, in `key`.
bool PutPCBeside(int x, int y, char* key) {
  struct Side {
    int dx;
    int dy;
    char key;  // the key that steps from the PC onto (x, y)
  };
  constexpr Side kSides[] = {{-1, 0, '6'}, {1, 0, '4'}, {0, -1, '2'}, {0, 1, '8'},
                             {-1, -1, '3'}, {1, -1, '1'}, {-1, 1, '9'}, {1, 1, '7'}};
  for (const Side& side : kSides) {
    const int sx = x + side.dx;
    const int sy = y + side.dy;
    if (!IsOnMap(sx, sy) || !IsPassable(sx, sy) || GetFeature(sx, sy) != kFeatureNone) continue;
    PutPC(sx, sy);
    *key = side.key;
    return true;
  }
  return false;
}

const char* DirectionName(char key) {
  switch (key) {
    case '6': return "east";
    case '4': return "west";
    case '2': return "south";
    case '8': return "north";
    case '3': return "southeast";
    case '1': return "southwest";
    case '9': return "northeast";
    default: return "northwest";
  }
}

// The elemental locks of the gate guardians, in the order of their orbs.
constexpr int kLocks[] = {kFeatureStoneColumn, kFeatureBonfire, kFeatureShimmeringPool,
                          kFeatureWhirlwind, kFeatureRift};

std::string GuideToLock() {
  for (int lock : kLocks) {
    int x = -1;
    int y = -1;
    if (!FindFeatureSquare(lock, &x, &y)) continue;
    PutPC(x, y);
    return Format("on the lock of feature %d", lock);
  }
  return "";
}

// Every monster around the square leaves: none bars the way off the level.
void ClearAround(int x, int y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (IsOnMap(x + dx, y + dy)) ClearSquare(x + dx, y + dy);
    }
  }
}

std::string GuideOnTheWay(const Stop& stop) {
  Link link{};
  if (!FirstLinkTowards(stop.slot, &link)) return "";
  int x = -1;
  int y = -1;
  if (FindFeatureSquare(link.Feature(), &x, &y)) {
    PutPC(x, y);
    ClearAround(x, y);
    return Format("a staircase %s to %d/%d", link.down ? "down" : "up",
                  Target(Here(), link).row, Target(Here(), link).column);
  }
  if (CurrentLevelKind() == kLevelKindGateGuardians && link.down) return GuideToLock();
  return "";
}

std::string GuideToStop(const Stop& stop) {
  int x = -1;
  int y = -1;
  char key = 0;
  switch (stop.kind) {
    case StopKind::kArrive:
      return "arrived";
    case StopKind::kOnTile:
      FindTile(stop.code, &x, &y);
      if (x < 0) return "";
      PutPC(x, y);
      return Format("on tile %d", stop.code);
    case StopKind::kBesideTile:
      FindTile(stop.code, &x, &y);
      if (x < 0 || !PutPCBeside(x, y, &key)) return "";
      return Format("beside tile %d, to the %s (%c)", stop.code, DirectionName(key), key);
    case StopKind::kOnFeature:
      if (!FindFeatureSquare(stop.code, &x, &y)) return "";
      PutPC(x, y);
      return Format("on feature %d", stop.code);
    case StopKind::kBesideFeature:
      if (!FindFeatureSquare(stop.code, &x, &y) || !PutPCBeside(x, y, &key)) return "";
      ClearSquare(x, y);
      return Format("beside feature %d, to the %s (%c)", stop.code, DirectionName(key), key);
    case StopKind::kBesideMonster: {
      Monster* monster = FindMonsterOfType(stop.code);
      if (monster == nullptr || !PutPCBeside(monster->x, monster->y, &key)) return "";
      // The kind's name, seen or not: a foe that turns invisible is still there.
      return Format("beside the %s, to the %s (%c)",
                    GetMonsterBaseName(monster, monster->type).c_str(), DirectionName(key), key);
    }
  }
  return "";
}

// A stop beside a monster or on a feature holds while there is one of its
// kind on the level (the next lever, say); the others, once the PC stands
// there.
bool IsStopDone(const Stop& stop) {
  int x = -1;
  int y = -1;
  switch (stop.kind) {
    case StopKind::kBesideMonster: return FindMonsterOfType(stop.code) == nullptr;
    case StopKind::kOnFeature: return !FindFeatureSquare(stop.code, &x, &y);
    default: return false;
  }
}

bool StaysAfterGuiding(const Stop& stop) {
  return stop.kind == StopKind::kBesideMonster || stop.kind == StopKind::kOnFeature;
}

void Guide() {
  std::string where;
  while (next_stop < stops.size() && Here() == stops[next_stop].slot &&
         IsStopDone(stops[next_stop])) {
    ++next_stop;
  }
  if (next_stop < stops.size()) {
    const Stop& stop = stops[next_stop];
    if (Here() == stop.slot) {
      where = GuideToStop(stop);
      if (!where.empty() && !StaysAfterGuiding(stop)) ++next_stop;
    } else {
      where = GuideOnTheWay(stop);
    }
  }
  UpdateView();
  RedrawGameScreen();
  PrintMessage("Guide: %s.", where.empty() ? "lost" : where.c_str());
  // The game goes on reading the key it waits for: a command shows the
  // cursor on the PC again.
  MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  RefreshScreen();
}

// The guide acts only where the game reads the player's command: asked
// while a "(more)" or another prompt waits, it acts at the next command.
// The player's turn begins with the command read, unless a "(more)" comes
// first; the read ends the game's event of a command read.
bool before_command = false;
bool at_more = false;
bool guide_asked = false;
GameEventHook game_events = nullptr;

void FollowTheGamesEvents(int id) {
  if (id == kMorePromptEvent) at_more = true;
  if (id == kMessageLineFlushedEvent) at_more = false;
  if (id == kCommandReadEvent) before_command = false;
  if (game_events != nullptr) game_events(id);
}

int PlayersKey() {
  for (;;) {
    if (guide_asked && before_command && !at_more) {
      guide_asked = false;
      Guide();
    }
    const int key = terminal_keys.read_key();
    if (key != kGuideKey) return key;
    guide_asked = true;
  }
}

void GuidedPCTurn() {
  before_command = true;
  PCTurn();
  before_command = false;
}

void TakeTheGuidesKey() {
  terminal_keys = GetKeySource();
  KeySource keys = terminal_keys;
  keys.read_key = [] { return PlayersKey(); };
  SetKeySource(std::move(keys));
  TurnLoopActors actors;
  actors.pc_turn = GuidedPCTurn;
  SetTurnLoopActors(actors);
  game_events = GetGameEventHook();
  SetGameEventHook(FollowTheGamesEvents);
}

// ---- The scenes ---------------------------------------------------------------------------

// The experience of the level, the hit points and a blade to match.
void MakeStrong() {
  int64_t low = 0;
  int64_t high = 1;
  while (LevelForExperience(high) < kStrongLevel) high *= 2;
  while (high - low > 1) {
    const int64_t middle = (low + high) / 2;
    (LevelForExperience(middle) < kStrongLevel ? low : high) = middle;
  }
  Game.Vitals.experience = high;
  Game.Vitals.level = kStrongLevel;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = std::max<int>(Game.Attributes.base[a], 40);
    Game.Attributes.potential[a] = std::max<int>(Game.Attributes.potential[a], 40);
  }
  Game.Vitals.hitPointBonus = kStrongHitPoints - GetPCMaxHitPoints() + Game.Vitals.hitPointBonus;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  if (GetItemAtBodyPart(kRightHandPart) != nullptr) DeleteItemAtBodyPart(kRightHandPart);
  std::unique_ptr<Item> sword = CreateItemWithStatus(kMithrilLongSword, 1, 1, kBlessedStatus);
  sword->me_attack_mod = kStrongBladeBonus;
  sword->me_damage_mod = kStrongBladeBonus;
  PutItemAtBodyPart(kRightHandPart, std::move(sword));
}

// The item known for what it is, as the finder learns it.
void Carry(int kind) { AddItemToBackpack(CreateItemWithStatus(kind, 1, 1, kUncursedStatus)); }

// The level of the slot becomes the current one as a level change makes
// it: the level left is written, the slot read back or built, and the PC
// set on the feature (or left where it is for none).
void Enter(Slot slot, int feature) {
  StoreLevelLeft("[scene]");
  SwitchToLevel(slot.row, slot.column);
  LoadOrBuildLevel(feature, "[scene]");
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  if (feature != kFeatureNone && !FindFeatureSquare(feature, &x, &y)) {
    FatalError("Level %d/%d has no feature %d.", slot.row, slot.column, feature);
  }
  PutPC(x, y);
  Game.LevelKeptTable[slot.row][slot.column] = 1;
}

void BesideTheDwarf(bool on_his_lever) {
  test::StandBesideMonster(kLevelKindDwarvenCity, kAncientDwarf);
  Monster* dwarf = FindMonsterOfType(kAncientDwarf);
  if (on_his_lever) return;
  // He has stepped off his lever, onto a free square beside it away from
  // the PC.
  const int lever_x = dwarf->x;
  const int lever_y = dwarf->y;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int x = lever_x + dx;
      const int y = lever_y + dy;
      if ((dx == 0 && dy == 0) || !test::IsFreeFloor(x, y) ||
          (x == Game.Vitals.x && y == Game.Vitals.y)) {
        continue;
      }
      if (std::max(std::abs(x - Game.Vitals.x), std::abs(y - Game.Vitals.y)) != 1) continue;
      ClearMonsterMapCell(lever_x, lever_y);
      PlaceMonster(x, y, dwarf);
      return;
    }
  }
  FatalError("The ancient dwarf has no square to step aside to.");
}

// What the tomb leaves: both foes slain and the spirit free.
void FreeDovad() {
  QuestWords& q = Quests();
  q.DovadQuestState = 2;
  q.ElderQuestWords[kElderDovadKitGivenWord] = 1;
  q.NecromancerSlain = 1;
  q.DovadBerserkerSlain = 1;
  q.QuestCompletedTable[11] = 1;
  q.QuestCompletedTable[12] = 1;
}

// What the ancient dwarf leaves once he has pulled the lever.
void OpenThePortal() {
  FreeDovad();
  Quests().DovadQuestState = 3;
  Quests().DwarvenLeverPulled = 1;
}

Slot Bottom() { return {50, 0}; }

// The first level is built and kept, as a new game's is.
void BuildFirstLevel() {
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
  BuildLevel();
}

void SetScene(const std::string& scene) {
  const Slot city = SlotOfKind(kLevelKindDwarvenCity);
  const Slot wilderness{kWildernessRow, kWildernessColumn};
  const Slot tomb = SlotOfKind(kLevelKindDwarvenTomb);
  const Slot caves = SlotOfKind(kLevelKindDripping);
  const Slot eternal = SlotOfKind(kLevelKindEternalGuardian);
  const Slot guardians = SlotOfKind(kLevelKindGateGuardians);
  if (scene == "dwarf") {
    BesideTheDwarf(true);
    stops = {{wilderness, StopKind::kBesideTile, kTileDwarvenGraveyard},
             {wilderness, StopKind::kOnTile, kTileDwarvenGraveyard},
             {tomb, StopKind::kArrive}};
  } else if (scene == "tomb") {
    BuildFirstLevel();
    Quests().DovadQuestState = 1;
    Quests().ElderQuestWords[kElderDovadKitGivenWord] = 1;
    Enter(tomb, kFeatureStairsUp);
    MakeStrong();
    stops = {{tomb, StopKind::kBesideMonster, kUndeadChaosDwarvenBerserker},
             {tomb, StopKind::kBesideMonster, kMasterNecromancer}};
  } else if (scene == "freed" || scene == "strayed") {
    FreeDovad();
    BesideTheDwarf(scene == "freed");
    MakeStrong();
    if (scene == "strayed") stops.push_back({city, StopKind::kOnFeature, kFeatureLever});
    stops.push_back({caves, StopKind::kArrive});
  } else if (scene == "caves") {
    BuildFirstLevel();
    OpenThePortal();
    MakeStrong();
    // The wall of flames above row 27 of the detour lets only the bearer
    // of the fire orb pass.
    Carry(kChaosOrbOfElementalFire);
    Enter(caves, kFeatureStairsUp);
    stops = {{eternal, StopKind::kArrive}};
  } else if (scene == "depths") {
    BuildFirstLevel();
    OpenThePortal();
    MakeStrong();
    Enter(eternal, kFeatureStairsUpSecond);
    stops = {{guardians, StopKind::kArrive}};
  } else if (scene == "guardians") {
    BuildFirstLevel();
    OpenThePortal();
    MakeStrong();
    for (int orb : {kChaosOrbOfElementalEarth, kChaosOrbOfElementalFire, kChaosOrbOfElementalWater,
                    kChaosOrbOfElementalAir, kChaosOrbOfElementalMana}) {
      Carry(orb);
    }
    Enter(guardians, kFeatureStairsUp);
    stops = {{Bottom(), StopKind::kBesideFeature, kFeatureChaosGate}};
  } else if (scene == "levers") {
    BuildFirstLevel();
    OpenThePortal();
    Enter(Bottom(), kFeatureStairsUp);
    // The PC has fought its way to the gate: no balor is left to pull a
    // lever back.
    debug::ClearLevel();
    MakeStrong();
    stops = {{Bottom(), StopKind::kOnFeature, kFeatureLever}, {Bottom(), StopKind::kArrive}};
  } else if (scene == "palace") {
    BuildFirstLevel();
    OpenThePortal();
    Enter(Bottom(), kFeatureStairsUp);
    debug::ClearLevel();
    MakeStrong();
    // Crowned by Chaos and wearing its insignia: the crown, the medal and
    // the sceptre.
    Game.PCIsCrowned = 1;
    Game.Misc.alignment = kFirmlyChaotic;
    for (int part : {kHeadPart, kNeckPart, kLeftHandPart}) {
      if (GetItemAtBodyPart(part) != nullptr) DeleteItemAtBodyPart(part);
    }
    PutItemAtBodyPart(kHeadPart, CreateItemWithStatus(kCrownOfChaos, 1, 1, kUncursedStatus));
    PutItemAtBodyPart(kNeckPart, CreateItemWithStatus(kMedalOfChaos, 1, 1, kUncursedStatus));
    PutItemAtBodyPart(kLeftHandPart, CreateItemWithStatus(kSceptreOfChaos, 1, 1, kUncursedStatus));
    stops = {{Bottom(), StopKind::kBesideFeature, kFeatureChaosGate},
             {SlotOfKind(kLevelKindRuzazPalace), StopKind::kBesideMonster, kElderChaosGod}};
  } else if (scene == "homeward") {
    BuildFirstLevel();
    OpenThePortal();
    MakeStrong();
    // What the levers of the gate leave.
    Game.Misc.ChaosIncursionStopped = 1;
    Enter({1, 0}, kFeatureStairsUp);
    stops = {{wilderness, StopKind::kBesideTile, kTileBorder}};
  } else {
    FatalError("No scene \"%s\".", scene.c_str());
  }
}

void ShowGameOver() {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("Game over: end state %d", Game.GameEndState).c_str());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunLateGameDriver(int argc, char** argv) {
  using namespace varn;
  if (argc < 2) {
    std::fprintf(stderr, "usage: varn_driver_late_game <scene> [chaos-knight]\n");
    return 2;
  }
  const std::string scene = argv[1];
  const bool chaos_knight = argc > 2 && std::string(argv[2]) == "chaos-knight";
  test::StartLikeTheGame();
  test::MakeCharacterThroughCreation(kCharacterName);
  if (chaos_knight) Game.Identity.classIndex = kChaosKnight;
  SetScene(scene);
  TakeTheGuidesKey();
  GameWasRestored = 1;
  PlayGameSession();
  if (Game.GameEndState != kEndQuit && IsGameFinished()) {
    FinishGame();
    ConcludeGame();
  }
  SetKeySource(terminal_keys);
  ShowGameOver();
  test::EndLikeTheGame();
  return 0;
}
