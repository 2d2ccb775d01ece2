/*
 * Runs the arena fights from the PC's arrival to the payment. EnterArena marks a fight as running
 * and moves the PC, then SpawnArenaOpponent builds an opponent from the number of fights won and
 * places it relative to the PC's new square, so the two must be called in that order.
 * IsArenaOpponentLeft scans the arena room for living marked monsters. ArenaFight does not scan by
 * itself: it takes the win as given, so its caller has to check first. The win count and the
 * running flag in Quests() tie these steps together.
 */
#include "town/arena.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_events.h"
#include "state/genders.h"
#include "state/pc_record.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/arena_tables.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "monsters/special_monsters.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Opponents carry these: the arena's own mark and awake.
constexpr uint32_t kArenaOpponentFlags = kMonsterArenaFighter | kMonsterAwake;
// Compared with the fights already won, so it is both the count before the last table fight and
// the index of the last table row.
constexpr int kLastTableFight = kArenaTableFights - 1;
constexpr int kChampionQuest = 0;
// How often a square for the opponent is drawn before the squares next to
// the PC are tried instead.
constexpr int kOpponentSquareDraws = 1000;
// Random monsters that make no fight for the crowd are drawn again, at
// most this often.
constexpr int kRandomOpponentDraws = 1000;

// The fights won as the opponent table reads them: a count below 0 (the
// arena master never met) counts as none.
int FightsWon() { return std::max(0, Quests().ArenaFightsWon); }

// Both rows are counted from the arena master's post: the entrance lies one row above it, the PC's
// starting square two rows below it.
int EntranceRow() { return ArenaPostRow() - 1; }
int StartRow() { return ArenaPostRow() + 2; }

// The arena room: the one that holds a square of the arena's top wall.
Room* FindArenaRoom() {
  // Aims at the middle of the right half of the map. With a map width of 80 this gives 40 + (80 -
  // 40 - 8) / 2 + 4 = 60. The square must belong to the room for RoomAt to find it, so a change of
  // the city's layout has to be followed here.
  const int x = MapWidth / 2 + (MapWidth - MapWidth / 2 - 8) / 2 + 4;
  const int y = MapHeight - 15;
  return IsOnMap(x, y) ? RoomAt(x, y) : nullptr;
}

// Changes the coordinates and draws nothing. Callers draw the old square before this call, while
// the PC's position still names it, and the new square afterwards.
void MovePCTo(int x, int y) {
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  Game.Vitals.x = x;
  Game.Vitals.y = y;
}

// A free square next to the PC that the monster may enter.
bool FindSquareAsideFor(const Monster* monster, int* x, int* y) {
  // Starts as blocked, so a search that leaves the value alone does not count as a free square.
  int blocked = 1;
  return FindFreeSquareNearPC(x, y, &blocked) && blocked == 0 && CanMonsterEnter(monster, *x, *y);
}

// The monster that stands where the PC just arrived steps aside; without
// room it is wiped out of existence, as the two lines tell. Returns the
// monster when it went that way (still on the map), else null.
Monster* MakeRoomOnPCSquare(const char* first_line, const char* second_line) {
  // The PC has already been moved, so this is the square of arrival and a monster found here
  // shares it with him.
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return nullptr;
  int free_x = -1;
  int free_y = -1;
  if (FindSquareAsideFor(monster, &free_x, &free_y)) {
    // The old cell is emptied before the monster is placed again; otherwise the map would still
    // show it on the PC's square.
    ClearMonsterMapCell(x, y);
    PlaceMonster(free_x, free_y, monster);
    return nullptr;
  }
  PrintMessage("%s", first_line);
  EndMessageLine();
  PrintMessage("%s", second_line);
  EndMessageLine();
  if (monster->attitude == kAttitudeCompanion) PrintMessage("Your heart aches.");
  // Removal is left to the caller because the two cases differ: ReturnToEntrance credits the PC
  // with a kill first, EnterArena just deletes the monster.
  return monster;
}

// Turns down kinds with the karmic defense, kinds of size 1 or less, vortices and dwarves. This
// applies to random opponents only; those from the table are not tested.
bool IsUnfitRandomOpponent(const Monster* monster) {
  const int type = monster->type;
  return MonsterSpecialDefense(monster, kMonsterDefenseKarmic) != 0 || GetMonsterTypeSize(type) <= 1 ||
         (type >= kFirstVortex && type <= kLastVortex) || IsDwarfType(type);
}

// The first monster is made before the loop, so at most kRandomOpponentDraws are created in total.
// Each rejected one is deleted before the next is drawn. If the last draw is unfit too, it is used
// anyway, so the loop ends and the caller still gets an opponent.
Monster* CreateRandomArenaOpponent(int danger) {
  Monster* monster = CreateRandomMonster(danger);
  for (int draw = 1; draw < kRandomOpponentDraws && IsUnfitRandomOpponent(monster); ++draw) {
    DeleteMonster(&monster);
    monster = CreateRandomMonster(danger);
  }
  return monster;
}

// Raises the current and the maximum hit points together, so an unhurt monster stays unhurt.
void AddHitPoints(Monster* monster, int amount) {
  monster->hit_points += amount;
  monster->max_hit_points += amount;
}

// The last fight of the table: a champion of the arena under one of its
// names, much faster and stronger than its kind.
void MakeChampion(Monster* monster, int draw, int pc_level) {
  // The draw is the same number that picked the kind from the table row, so name and kind belong
  // together. Reordering one table means reordering the other, and the bonuses for draws 1 and 2
  // below.
  SetMonsterName(monster, ArenaChampionNameTable[draw]);
  monster->flags |= kMonsterOwnName;
  if (monster->gender == kFemale) monster->gender = kMale;
  AddHitPoints(monster, 7 * (pc_level - 1));
  // An ogre magus gets the smaller bonus, 10 to 19 speed and half the PC's level, and leaves here,
  // so the extras for draws 1 and 2 do not reach it.
  if (monster->type == kOgreMagus) {
    monster->speed += 10 + Random(10);
    RaiseMonsterLevels(monster, pc_level / 2);
    return;
  }
  monster->speed += 30 + Random(20);
  RaiseMonsterLevels(monster, pc_level - 1);
  // These levels come on top of the ones just added. A PC of level 12 gives 11 + 4, one of level
  // 40 gives 39 + 10.
  if (draw == 1 || draw == 2) RaiseMonsterLevels(monster, std::max(4, pc_level / 4));
  if (draw == 1) AddHitPoints(monster, 60);
  if (draw == 2) monster->speed += 20;
}

// Used after a win and when a fight is called off. The square the PC leaves is drawn first;
// drawing him at the entrance is left to the callers, after UpdateView.
void ReturnToEntrance() {
  DrawSquareUnderPC();
  const int x = ArenaPostColumn();
  const int y = EntranceRow();
  MovePCTo(x, y);
  // The entrance may be a closed door. It is opened so that the PC does not end up standing in an
  // impassable square.
  if (IsOnMap(x, y) && IsDoorTile(GetTile(x, y)) && !IsPassable(x, y)) {
    ChangeTile(x, y, kTileOpenDoor);
    if (!IsPCDeaf()) PrintYouMessage("hear a short clapping sound.");
  }
  if (Monster* monster = MakeRoomOnPCSquare("For some seconds you feel an alien mindset entering your thoughts.",
                                            "As suddenly as it came the feeling disappears.")) {
    // The kill is credited while the monster still exists; the deletion has to come second.
    PCKilledMonster(monster);
    DeleteMonsterAt(x, y);
  }
}

// No square for the opponent: the fight cannot take place, and the PC is
// brought out of the closed arena again.
void CallOffFight() {
  // With the flag cleared, ArenaFight does nothing, so no win is counted or paid. The win count
  // stays as it was and the next fight is drawn from the same table row.
  Quests().ArenaFightRunning = 0;
  LogWarning("No square for the arena opponent; the fight is called off.");
  PrintMessage("There is no room for your opponent in the arena. The fight is called off.");
  EndMessageLine();
  PrintMessage("Suddenly you are teleported back to the entrance of the arena.");
  EndMessageLine();
  ReturnToEntrance();
  UpdateView();
  DrawPCSquare();
}

// The dice grow with the number of wins: the second win adds 4d20, the tenth 20d20. Charisma, half
// the appearance and the luck rolls shift the sum, and the floor of 20 holds even after bad luck.
// The words are said before the gold is moved into the item list.
void PayGold(Monster* master, int won) {
  std::unique_ptr<Item> gold = CreateRewardItem(kGoldPiece);
  int64_t pieces = gold->pieces + GetPCAttribute(kCharisma) + GetPCAttribute(kAppearance) / 2 +
                   RollDice("%dd20", 2 * won) + RollLuck() - RollBadLuck();
  pieces = std::max<int64_t>(pieces, 20);
  gold->pieces = pieces;
  // He names the sum to the nearest ten, so he is never more than 5 off.
  const int64_t named = std::max<int64_t>(1, (pieces + 5) / 10 * 10);
  const char* word = Random(2) == 0 ? "something like" : "about";
  MonsterSaysQuoted(master, "Good fight! Ye have earned %s %lld gold pieces. Here we go!", word,
                    static_cast<long long>(named));
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(gold));
}

void CrownChampion(Monster* master) {
  std::unique_ptr<Item> gladius = CreateRewardItem(kGoldenGladius);
  if (gladius->status == 0) gladius->status = 1;
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(gladius));
  MonsterSaysQuoted(master, "%s",
                    "Congratulations! Ye hast won yer 20th fight! This makes ye the new champion!\n\n"
                    "To acknowledge yer heroic valor, we'll grant ye ze golden gladius.\n\n"
                    "Me hast won one of those blades in me great times!");
  // The quest is completed only if the ancient dwarf's arena step is in progress at this moment;
  // the gladius is given either way.
  if (IsArenaQuestActive()) CompleteQuest(kChampionQuest, "become the arena champion", 100);
  RunAchievementHook();
}

}  // namespace

// A monster counts only while it has hit points and carries the arena mark, so a stray monster or
// a companion without the mark does not keep the fight going. The room's corner coordinates are
// inclusive.
int IsArenaOpponentLeft() {
  const Room* room = FindArenaRoom();
  if (room == nullptr) {
    if (Quests().ArenaFightRunning != 0) LogWarning("The arena has disappeared; the fight ends.");
    Quests().ArenaFightRunning = 0;
    return 0;
  }
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (!IsOnMap(x, y)) continue;
      const Monster* monster = GetMonsterAt(x, y);
      if (monster != nullptr && monster->type != kArenaMaster && monster->hit_points > 0 &&
          (monster->flags & kMonsterArenaFighter) != 0) {
        return 1;
      }
    }
  }
  return 0;
}

// The running flag is set before anything else, and the PC is moved before an opponent exists,
// because SpawnArenaOpponent measures its squares from the PC's position.
void EnterArena() {
  PrintMessage("Suddenly you stand in the arena.");
  Quests().ArenaFightRunning = 1;
  NotifyGameEvent(kArenaEnteredEvent);
  DrawSquareUnderPC();
  MovePCTo(ArenaPostColumn(), StartRow());
  DrawPCSquare();
  if (Monster* monster = MakeRoomOnPCSquare("For some seconds you feel another mind within yours!",
                                            "A second later the feeling is gone.")) {
    DeleteMonsterAt(monster->x, monster->y);
  }
}

// Chooses the kind first and then its strength. Up to the end of the table the fights won pick the
// row; afterwards the danger rises by one for every two wins. At PC level 25, dungeon level 10 and
// 20 wins past the table it is 25 + 10 + 1 = 36. The caller owns the result and has to place or
// delete it.
Monster* CreateArenaOpponent() {
  const int won = FightsWon();
  const int pc_level = Game.Vitals.level;
  const int depth = GetDungeonLevel();
  int draw = 0;
  Monster* monster = nullptr;
  if (won < kArenaTableFights) {
    draw = Random(kArenaKindsPerFight);
    monster = CreateMonster(ArenaOpponentTable[won][draw]);
  } else {
    monster = CreateRandomArenaOpponent(std::max(pc_level, depth) + won / 2 + 1);
  }
  monster->attitude = kAttitudeAggravated;
  monster->flags |= kArenaOpponentFlags;
  const int kind_level = GetMonsterTypeLevel(monster->type);
  if (won < kLastTableFight) {
    // Brings a weaker kind to about two levels above the PC: level 12 against a kind of level 5
    // gives 9. A kind two or more levels above the PC gives 0 or less and stays as it is.
    const int levels = pc_level - kind_level + 2;
    if (levels > 0) EmpowerMonster(monster, levels, 1);
  } else if (won == kLastTableFight) {
    MakeChampion(monster, draw, pc_level);
  } else {
    const int lead = std::max(pc_level, depth) - kind_level;
    if (lead > 0) {
      // The draw runs from 0 to lead + 1. An m of 5 raises the monster by 5 + 2 = 7 levels and
      // adds 50 hit points.
      const int m = Random(lead + 2);
      RaiseMonsterLevels(monster, m + m / 2);
      AddHitPoints(monster, 10 * m);
    }
  }
  // A Troll or an Orc fights with a handicap against weaker kinds.
  const int race = Game.Identity.race;
  // At PC level 10 a Troll's opponent gains 72 hit points and an Orc's 45. The minimum of 10 hit
  // points belongs to the last branch and covers other races as well as kinds at or above the PC's
  // level.
  if (race == kTroll && kind_level < pc_level) {
    AddHitPoints(monster, 8 * (pc_level - 1));
  } else if (race == kOrc && kind_level < pc_level) {
    AddHitPoints(monster, 5 * (pc_level - 1));
  } else {
    monster->hit_points = std::max(monster->hit_points, 10);
    monster->max_hit_points = std::max(monster->max_hit_points, 10);
  }
  // A shallow dungeon level makes the opponent tougher: PC level 10 at dungeon level 8 adds 3 *
  // (10 - 4) = 18 hit points.
  if (depth / 2 < pc_level) AddHitPoints(monster, 3 * (pc_level - depth / 2));
  return monster;
}

// The new monster stands on no square until PlaceMonster is called, so each way out of this method
// either places it or deletes it.
void SpawnArenaOpponent() {
  Monster* monster = CreateArenaOpponent();
  if (MonsterHasAbility(monster, kMonsterAbilitySummonsHelp)) {
    PrintYouMessage("hear a voice in your mind: \"Ye'll need to defeat all opponents!\"");
  }
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  for (int draw = 0; draw < kOpponentSquareDraws; ++draw) {
    const bool left = Random(2) != 0;
    // The opponent starts 3 to 14 columns to one side and one or two rows below the PC, so it is
    // not adjacent unless the fallback after the loop is needed.
    const int offset = 3 + Random(12);
    const int x = left ? pc_x - offset : pc_x + offset;
    const int y = pc_y + 1 + Random(2);
    if (IsOnMap(x, y) && !IsSquareBlockedForMonster(x, y) && CanMonsterEnter(monster, x, y)) {
      PlaceMonster(x, y, monster);
      return;
    }
  }
  int x = -1;
  int y = -1;
  if (FindSquareAsideFor(monster, &x, &y)) {
    PlaceMonster(x, y, monster);
    return;
  }
  DeleteMonster(&monster);
  CallOffFight();
}

void ArenaFight() {
  if (Quests().ArenaFightRunning == 0) return;
  // Without the master at his post the running flag stays set and the win is not counted, so a
  // later call can still settle the fight.
  Monster* master = ArenaMasterAtPost();
  if (master == nullptr || master->type != kArenaMaster) return;
  // FightsWon lifts a negative count to 0, so the first win is number 1 in that case too.
  Quests().ArenaFightsWon = FightsWon() + 1;
  const int won = Quests().ArenaFightsWon;
  Quests().ArenaFightRunning = 0;
  NotifyGameEvent(kArenaFightWonEvent);
  EndMessageLine();
  PrintMessage("Suddenly you are teleported back to the entrance of the arena.");
  EndMessageLine();
  ReturnToEntrance();
  // Ended after ReturnToEntrance, which still tests it for the sound of the door.
  Game.StatusCounters.deafness = 0;
  StatusRedrawFlags.all = 1;
  UpdateView();
  DrawPCSquare();
  // The first win earns words but no gold. The crowning compares for equality, so it happens at
  // one count only, and later wins are paid in gold again.
  if (won == 1) {
    MonsterSaysQuoted(master, "%s",
                      "Very well. Ye survived. If ye want to earn some real money, come back and "
                      "we can deal with another fight.");
  } else if (won == kArenaChampionFights) {
    CrownChampion(master);
  } else {
    PayGold(master, won);
  }
  EndMessageLine();
}

int IsPCArenaChampion() { return Quests().ArenaFightsWon >= kArenaChampionFights ? 1 : 0; }

}  // namespace varn
