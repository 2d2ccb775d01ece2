/*
 * Carries the PC over stairways from one level to another and settles it where it arrives.
 * DescendCommand and AscendCommand read the stair under the PC, look up the linked level and go
 * through their refusals, then gather followers, store the level left, switch the current slot,
 * load or build the target and call ArriveOnLevel. That order matters, because the shared row and
 * column in Game decide which level the steps work on. ArriveOnLevel picks a square, moves a
 * monster off it, runs the level's own events and marks the level as kept. The last functions find
 * stairs by feature, to climb them from afar or tell whether they are known.
 */
#include "commands/stairs.h"

#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/statistics.h"
#include "character/status.h"
#include "character/teleportation.h"
#include "commands/eruptions.h"
#include "commands/leaving_levels.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/wilderness_reveal_table.h"
#include "state/game_events.h"
#include "state/level_change_words.h"
#include "commands/pick_up.h"
#include "commands/player_turn.h"
#include "commands/wilderness_locations.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "records/challenge_game.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/saved_games.h"
#include "session/temporary_levels.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"
#include "world/weather.h"

namespace varn {

namespace {

// As a mode this value means that the arrival goes by feature. Any other mode is taken as the code
// of a tile to look for.
constexpr int kArriveByFeature = 82;
constexpr int kWildernessRow = 4;
constexpr int kWildernessColumn = 1;
constexpr int kGameEndVoid = 15;
constexpr uint32_t kLevelFlagVoid = 0x40000;
// A random square is drawn at most this many times before the search falls
// back to the first square that will do.
constexpr int kStairSquareTries = 10000;

// The code below also uses the bare numbers: 1 and 3 are the ways down, 2 and 4 the ways up.
// Descending by slot 0 or 1 arrives on 2 or 4, ascending on 1 or 3.
bool IsStairDown(int feature) {
  return feature == kFeatureStairsDown || feature == kFeatureStairsDownSecond;
}
bool IsStairUp(int feature) {
  return feature == kFeatureStairsUp || feature == kFeatureStairsUpSecond;
}

int LevelKindAt(int row, int column) { return LevelInfoAt(row, column).Kind; }

bool IsSlot(int row, int column) {
  return Game.CurrentLevelRow == row && Game.CurrentLevelColumn == column;
}

bool IsFreePassable(int x, int y) { return IsPassable(x, y) && !IsMonsterAt(x, y); }

// The first passable square without a monster, column by column.
bool FindFirstFreeSquare(int* x, int* y) {
  for (int column = 0; column < MapWidth; ++column) {
    for (int row = 0; row < MapRows(); ++row) {
      if (IsFreePassable(column, row)) {
        *x = column;
        *y = row;
        return true;
      }
    }
  }
  return false;
}

// Random draws avoid the border. The full scan after them does not test for it, so this fails only
// if the map has no passable square without a monster.
bool FindRandomFreeSquare(int* x, int* y) {
  for (int tries = 0; tries < kStairSquareTries; ++tries) {
    const int cx = Random(MapWidth);
    const int cy = Random(MapRows());
    if (IsFreePassable(cx, cy) && GetTile(cx, cy) != kTileBorder) {
      *x = cx;
      *y = cy;
      return true;
    }
  }
  return FindFirstFreeSquare(x, y);
}

// A level without the square the arrival asks for (a damaged file): the PC
// takes the staircase leading back, else the first free square, and never
// stays off the map.
void FindFallbackArrival(int feature, int* x, int* y) {
  // With feature 4 asked for, 2 is tried first and then 4, as both lead up. A caller looking for a
  // tile passes 0 and goes straight to the first free square, with (0, 0) as the last resort.
  const int first = IsStairUp(feature) ? 2 : IsStairDown(feature) ? 1 : 0;
  if (first != 0) {
    for (int candidate : {first, first + 2}) {
      FindFeature(candidate, x, y);
      if (*x >= 0) return;
    }
  }
  if (!FindFirstFreeSquare(x, y)) {
    *x = 0;
    *y = 0;
  }
}

void PlaceArrivalSquare(int feature, int mode) {
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  const int kind = CurrentLevelKind();
  const char* what = nullptr;
  // A tile mode comes first, then a feature, then the rules of the level kind. If none applies,
  // the coordinates the PC already has are kept; ArriveFromVolcano relies on this.
  if (mode != kArriveByFeature) {
    FindTile(mode, &x, &y);
    what = "tile";
  } else if (feature != kFeatureNone) {
    FindFeature(feature, &x, &y);
    what = "feature";
  } else if (kind == kLevelKindDeepRiftFirst + 6 || kind == kLevelKindRuzazPalace) {
    FindRandomFreeSquare(&x, &y);
  } else if (kind == kLevelKindEncounter) {
    // The endless jungle wraps around: a PC at left or further west comes in at left + 75, and one
    // beyond left + 75 comes in at left + 1. The rows wrap in the same way between top + 1 and top
    // + 16.
    if (Game.EndlessJungleActive != 0) {
      const int left = BoxLeft();
      const int top = BoxTop();
      if (x < left + 1) x = left + 75;
      if (x > left + 75) x = left + 1;
      if (y < top + 1) y = top + 16;
      if (y > top + 16) y = top + 1;
    } else {
      x = MapWidth / 2;
      y = MapRows() / 2;
      if (GetTile(x, y) != kTileRoad) PlaceTile(x, y, 29);
    }
  } else if (kind == kLevelKindPalaceYard) {
    x = BoxLeft() + 3;
    y = BoxTop() + 9;
  }
  // A search that finds nothing leaves coordinates off the map, and this catches it. The warning
  // is written after the fallback so that it names the square really used.
  if (!IsOnMap(x, y)) {
    FindFallbackArrival(mode == kArriveByFeature ? feature : 0, &x, &y);
    LogWarning("Level %d/%d (kind %d) has no %s %d to arrive on; the PC arrives at %d/%d.",
               Game.CurrentLevelRow, Game.CurrentLevelColumn, kind, what ? what : "square",
               mode == kArriveByFeature ? feature : mode, x, y);
  }
  Game.Vitals.x = x;
  Game.Vitals.y = y;
}

// A monster on the arrival square makes room.
void MoveMonsterOffPCSquare() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return;
  int nx = -1;
  int ny = -1;
  int blocked = 0;
  // A neighbour that holds a monster of its own is no place to put this one.
  bool found = FindFreeSquareNearPC(&nx, &ny, &blocked) && blocked == 0;
  // Searches the whole map for a square this monster can enter, leaving out the PC's own. The
  // inner break ends one column and the test of found ends the outer loop.
  for (int column = 0; !found && column < MapWidth; ++column) {
    for (int row = 0; row < MapRows(); ++row) {
      if ((column != x || row != y) && !IsMonsterAt(column, row) &&
          CanMonsterEnter(monster, column, row)) {
        nx = column;
        ny = row;
        found = true;
        break;
      }
    }
  }
  if (found) {
    // The old cell is emptied before the monster is entered at its new place, so that the map
    // doesn't show it twice. Only a monster that fits nowhere is deleted.
    ClearMonsterMapCell(x, y);
    PlaceMonster(nx, ny, monster);
  } else {
    DeleteMonsterAt(x, y);
  }
}

void RevealSettlementAndUnlocks() {
  const int left = BoxLeft();
  const int top = BoxTop();
  // The tile itself records that the settlement has appeared, so later arrivals after turn 8000
  // neither change it nor print the message again.
  if (Game.Vitals.turnCounter > 8000 && GetTile(left + 31, top + 6) != kTileBorderlandSettlement) {
    ChangeTile(left + 31, top + 6, 79);
    if (PCCanSeeSquare(left + 31, top + 6)) {
      PrintMessage("It seems to get crowded here... you notice a new settlement!");
    }
  }
  QuestWords& words = Quests();
  for (const WildernessRevealRow& row : WildernessRevealTable) {
    if (!IsRevealDue(row, words)) continue;
    ChangeTile(left + row.box_x, top + row.box_y, row.tile);
    // Once a row's tile is placed, its quest word is cleared, left alone or set to the value in
    // the row.
    if (row.then == kRevealClearsWord) {
      words.*row.member = 0;
    } else if (row.then != kRevealKeepsWord) {
      words.*row.member = row.then;
    }
  }
}

void ApplyPendingLandChanges() {
  bool noticed = false;
  // Several changes may have piled up while the PC was elsewhere. They are worked off one by one,
  // but noticing any of them prints a single message.
  while (PendingLandChanges() > 0) {
    if (ApplyLandChange(0) != 0) noticed = true;
    --PendingLandChanges();
  }
  if (noticed) PrintMessage("The land looks differently from what you remember!");
  if (Game.EruptionsStopped == 0) return;
  bool seen = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      // The volcanoes are changed whether or not the PC sees them; seeing at least one only
      // decides about the message.
      if (GetTile(x, y) != kTileVolcano) continue;
      if (PCCanSeeSquare(x, y)) seen = true;
      ChangeTile(x, y, 75);
    }
  }
  if (seen) PrintMessage("All visible volcanoes seem to have stopped their activities!");
}

void PlaceSecondDownStair() {
  int x = -1;
  int y = -1;
  FindFeature(3, &x, &y);
  // An existing second way down is kept. If the draws find no bare corridor square, nothing is
  // placed, and the next arrival tries again while the quest state is still 5.
  if (x >= 0) return;
  for (int tries = 0; tries < kStairSquareTries; ++tries) {
    const int cx = Random(MapWidth);
    const int cy = Random(MapRows());
    if (GetTile(cx, cy) == kTileCorridor && !HasFeature(cx, cy)) {
      PlaceFeature(cx, cy, 3);
      return;
    }
  }
}

void RevealThievesStair() {
  int x = -1;
  int y = -1;
  FindFeature(1, &x, &y);
  if (x >= 0) return;
  Monster* thief = LocateMonsterOfType(kMasterThief);
  if (thief == nullptr) return;
  // The position is copied first because the thief is gone after the deletion. Its inventory is
  // dropped before that, so the things it carried stay on the level.
  const int tx = thief->x;
  const int ty = thief->y;
  DropMonsterInventory(thief);
  DeleteMonsterAt(tx, ty);
  // The stair lands at random in a patch of 3 by 4 squares: left + 24 to left + 26 and top + 5 to
  // top + 8.
  const int sx = BoxLeft() + 24 + Random(3);
  const int sy = BoxTop() + 5 + Random(4);
  PlaceFeature(sx, sy, 1);
  PrintYouMessage("sense some tension...");
  ForceMoreNow();
}

void RaiseSnowGuards() {
  const int x = BoxLeft() + 56;
  const int north = BoxTop() + 7;
  const int south = BoxTop() + 10;
  // Any monster on either post, a surviving guard included, keeps new guards from rising. Once
  // both posts are empty, the next arrival raises a pair again.
  if (IsMonsterAt(x, north) || IsMonsterAt(x, south)) return;
  for (int y : {north, south}) {
    Monster* guard = CreateMonster(kSnowGolem);
    if (guard != nullptr) PlaceMonster(x, y, guard);
  }
  if (PCCanSeeSquare(x, north)) {
    PrintMessage("A huge monstrosity made from snow rises from the ground to guard the drawbridge!");
  }
  if (PCCanSeeSquare(x, south)) {
    PrintMessage("It is joined by a second creature made from snow slightly to the south.");
  }
}

void RunArrivalEvents() {
  // Runs at each arrival and not just the first, so the events test a quest state, a tile or a
  // monster to avoid repeating themselves.
  switch (CurrentLevelKind()) {
    case kLevelKindWilderness:
      RevealSettlementAndUnlocks();
      ApplyPendingLandChanges();
      break;
    case kLevelKindStormy:
      if (Quests().HiddenStairQuestState == 5) PlaceSecondDownStair();
      break;
    case kLevelKindOutlawVillage:
      if (Quests().SheriffMasterThiefState == 1) RevealThievesStair();
      break;
    case kLevelKindIceCastleFirst:
      RaiseSnowGuards();
      break;
    case kLevelKindUnderwaterCave:
      Quests().WaterDragonCaveFound = 1;
      break;
    case kLevelKindVillageDungeonFirst:
      // The elder asked the PC to find this dungeon: he may hear what it found.
      if (Quests().VezavozElderQuestGiven == 1) Quests().VezavozElderQuestGiven = 2;
      break;
    default: break;
  }
}

void AnnounceFirstVisitQuests() {
  // Called when the level had no kept mark on arrival. Levels of a kind that is never kept get
  // here at each visit.
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindDripping)
    AnnounceQuestCompleted(4, "venture deeper into the caverns of chaos", 300);
  if (kind == kLevelKindOutlawVillage && Quests().BanditHideoutState < 2) {
    AnnounceQuestCompleted(5, "travel to the bandit hideout", 0);
  }
  if (IsSlot(23, 2)) AnnounceQuestCompleted(6, "to find the puppy cave", 50);
  if (IsSlot(40, 3)) AnnounceQuestCompleted(7, "enter the frost giant caves", 100);
  if (kind == kLevelKindVillageDungeonFirst)
    AnnounceQuestCompleted(8, "find the dungeon near the village", 30);
}

void DissolveWilderness() {
  // The eight squares around the PC turn to void first, which leaves it standing alone before the
  // texts begin.
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (IsOnMap(x, y)) ChangeTile(x, y, kTileVoid);
  }
  // The null entry holds the place of the one text that is printed as a "you" message.
  const char* const texts[] = {
      "As you exit the dungeons, you escape to meet a dark sky. Purple waves of corruption sweep "
      "across the landscape, converting it to nonexistence. Stars are disappearing all accross "
      "the heavens. The moon and sun are nowhere to be found.",
      "The landscape of Velmara has changed in strange and inexplicable ways. The caverns of "
      "chaos are in the center of a huge void. The infinite dungeon is a bottomless pit. Where "
      "there was once Zavidirozedir and Vezavoz is now a sea of strange grey mist.",
      "As you watch, a bit of mountain buckles into a field, and is engulfed by a wave and is "
      "gone.",
      nullptr,
      "The universe is reverting to the void from which it was formed. You sit back, and "
      "wait...",
  };
  for (const char* text : texts) {
    DissolveWorldAroundPC();
    UpdateView();
    if (text == nullptr) {
      PrintYouMessage(
          "know you are the only living thing left in the Zovozare Chain. Soon, a wave of chaos "
          "will sweep over you, and your last refuge, and you will be nothing. There is nothing "
          "that can be done.");
    } else {
      PrintMessage("%s", text);
    }
    EndMessageLine();
  }
}

// The void swallows the world level by level.
void EndOfExistence() {
  // The flag belongs to the level. The first arrival sets it and starts the countdown, and coming
  // back to a level that already has it ends the game.
  if (HasLevelFlag(kLevelFlagVoid) != 0) {
    PrintYouMessage("suddenly stand within... a vast nothingness.");
    PrintYouMessage("sit back and wait...");
    PrintMessage("...and disappear.");
    SetEndingDescription("stepped into the void");
    Game.GameEndState = kGameEndVoid;
    Game.Vitals.hitPoints = 0;
    return;
  }
  SetLevelFlag(kLevelFlagVoid);
  PrintMessage("Everything behind you seems to be disappearing to a chaotic swirl... ever faster!");
  Game.CollapseCountdown = 18;
  if (IsSlot(32, 0)) {
    int x = -1;
    int y = -1;
    FindFeature(4, &x, &y);
    // On this level the second way up becomes void, so it can't be used to leave.
    if (x >= 0) ChangeTile(x, y, kTileVoid);
  }
  // The wilderness gets no second visit: after the texts the game ends at once.
  if (CurrentLevelKind() == kLevelKindWilderness) {
    DissolveWilderness();
    Game.Vitals.hitPoints = 0;
    Game.GameEndState = kGameEndVoid;
    SetEndingDescription("set in motion the destruction of existence");
  }
}

// The full reason goes to the log, while the player sees a short text with the tag of the command.
// It doesn't return, so callers need no failure path after it.
[[noreturn]] void StopOnLevelFile(const char* what, const char* tag, const std::string& reason) {
  LogError("%s", reason.c_str());
  FatalError("Couldn't %s the temporary level! %s", what, tag);
}

// The target of the way down (up) of the stair slot under the PC; false
// when the link is missing, which only a damaged world can give.
bool StairTarget(bool down, int slot, int* row, int* column) {
  const auto& links = Game.LevelConnections;
  const int r = Game.CurrentLevelRow;
  const int c = Game.CurrentLevelColumn;
  *row = down ? links.down_row[r][c][slot] : links.up_row[r][c][slot];
  *column = down ? links.down_column[r][c][slot] : links.up_column[r][c][slot];
  // The row and column have been written by now even if they are no valid slot, so a caller must
  // not use them after false.
  if (IsLevelSlot(*row, *column)) return true;
  ReportMinorError(0, "The stairway of level %d/%d leads nowhere [%s].", r, c, down ? "DL" : "AL");
  return false;
}

void ClimbDown() {
  const int burden = GetPCBurdenLevel();
  // Above burden level 3 the PC always stumbles. At 3 it depends on Dexterity: with 20, the rolls
  // 21 to 99 fail, which is 79 percent. At 2 it is one case in 200, and below that it never
  // happens. Levitation turns a stumble into a message without damage.
  const bool falls = burden > 3 || (burden == 3 && Random(100) > GetPCAttribute(kDexterity)) ||
                     (burden == 2 && Random(200) == 0);
  if (!falls) {
    PrintYouMessage("climb downwards...");
  } else if (IsPCLevitating()) {
    PrintYouMessage(
        "almost stumble down the stairs but your awesome levitation powers save you in the last "
        "second!");
    ForceMoreNow();
  } else {
    PrintYouMessage("fall down the stairs!");
    DamagePC(RollDice("2d6"));
    SetEndingDescription(Format("broke %s neck while falling down some narrow stairway",
                                PCPossessivePronoun().c_str())
                             .c_str());
    ForceMoreNow();
  }
  EndMessageLine();
}

bool HasKilledLawfulMonster() {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    // A single kill of any lawful kind of monster is enough, and it costs the PC the champion's
    // reward.
    if (GetMonsterTypeAlignment(type) == kLawfulGroup && GetMonsterTypeKillCount(type) > 0) return true;
  }
  return false;
}

void GiveChampionReward() {
  // Tested after each completed descent, once the PC stands on the new level, because it reads the
  // current level's kind and puts the girdle on the PC's square. ChampionRewardGiven limits it to
  // one girdle.
  if (Game.PCIsCrowned == 0 || GetPCAlignmentGroup() != kLawfulGroup || Game.Vitals.level <= 20 ||
      CurrentLevelKind() != kLevelKindMainDungeonBottom || Quests().ChampionRewardGiven != 0 ||
      Game.PCFallenChampionFlag != 0 || HasKilledLawfulMonster()) {
    return;
  }
  ForceMoreForNextMessage();
  PrintMessage("Suddenly you are engulfed by a glowing light!");
  EndMessageLine();
  DivineVoiceSays("You hear a booming voice", "%s", "*CHAMPION*, THOU HAST PREVAILED!");
  DivineVoiceSays("You hear a booming voice", "%s",
                  "AS A REWARD FOR YER PERSEVERANCE YOU SHALL BE PREPARED FOR THE FINAL ONSLAUGHT!");
  ForceMoreNow();
  PrintMessage("Something seems to be lying before you.");
  Quests().ChampionRewardGiven = 1;
  AddItemAt(Game.Vitals.x, Game.Vitals.y, CreateRewardItem(kPlatinumGirdle));
}

void FinishArrival() {
  // With the counter at 0, BeginPCTurnView describes the arrival square although the PC took no
  // step onto it.
  Game.Vitals.turnCounterOnLevel = 0;
  NoteAltarRoomEntry(Game.Vitals.x, Game.Vitals.y);
  EnterRoomMessages();
}

// Arriving in the wilderness from below: by the kind of the level left.
void ArriveInWildernessFromBelow(int kind_left) {
  switch (kind_left) {
    case kLevelKindFlameTowerBasement:
      ArriveOnLevel(0, 40);
      break;
    case kLevelKindPyramidFirst:
      ArriveOnLevel(0, 44);
      break;
    case kLevelKindMountainVillage:
      // The tile is placed first, because ArriveOnLevel then searches the map for it.
      PlaceTile(BoxLeft() + 47, BoxTop() + 2, 56);
      ArriveOnLevel(0, 56);
      break;
    // Any level kind whose stairs lead down into the wilderness needs a case above, or the game
    // stops here.
    default: FatalError("Oops. Strange wilderness entry detected.");
  }
}

// The tile (or feature, as a negative number) the PC arrives on when it
// climbs out of the level left; 0 for the down-stair of the stair's slot.
int AscendArrivalTile(int kind_left, int row_left, int column_left, bool into_wilderness) {
  // The first match wins, so the order counts: single kinds, then exact slots, then the table of
  // kinds, then the slots that matter only on the way into the wilderness.
  const auto at = [&](int row, int column) { return row_left == row && column_left == column; };
  if (kind_left == kLevelKindUnderwaterCave) return 30;
  if (kind_left == kLevelKindBorderlandSettlement) return 79;
  if (kind_left == kLevelKindMerchantVault) return 78;
  if (kind_left == kLevelKindVillageDungeonFirst && into_wilderness) return 32;
  struct SlotTile {
    int row;
    int column;
    int tile;
  };
  // Row and column of the level left, with the tile to arrive on: leaving slot (40, 3) arrives on
  // tile 65.
  constexpr SlotTile kSlots[] = {{40, 3, 65}, {46, 3, 66}, {1, 4, 67},  {13, 4, 68},
                                 {18, 4, 69}, {31, 4, 70}, {34, 4, 71}, {42, 2, 58},
                                 {18, 2, 34}};
  for (const SlotTile& s : kSlots) {
    if (at(s.row, s.column)) return s.tile;
  }
  struct KindTile {
    int kind;
    int tile;
    bool only_into_wilderness;
  };
  // The -3 for kind 111 makes AscendCommand arrive on feature 3, the second way down. Entries with
  // true are passed over unless the climb ends in the wilderness.
  constexpr KindTile kKinds[] = {{39, 35, false}, {41, 36, false}, {49, 42, false},
                                 {55, 45, false}, {59, 47, true},  {64, 46, false},
                                 {65, 48, true},  {67, 51, false}, {71, 53, false},
                                 {91, 62, false}, {105, 72, false}, {111, -3, false},
                                 {122, 77, false}};
  for (const KindTile& k : kKinds) {
    if (k.kind == kind_left && (!k.only_into_wilderness || into_wilderness)) return k.tile;
  }
  if (at(49, 1)) return 52;
  if (at(15, 2) && into_wilderness) return 54;
  if (at(23, 2) && into_wilderness) return 57;
  if (!into_wilderness) return 0;
  // A place of its own on the wilderness map is left onto its square, as
  // over its edge; the rest climb out of the tunnel.
  const int own = WildernessExitTile(kind_left);
  return own != 0 ? own : 28;
}

void ArriveFromVolcano() {
  // Picks one volcano with equal chances: they are counted first, then pick runs down as they are
  // met again. With a pick of 2 the third one is taken, pick drops to -1 and the outer loop ends.
  // Without a volcano the PC keeps its old coordinates.
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) count += GetTile(x, y) == kTileVolcano ? 1 : 0;
  }
  if (count > 0) {
    int pick = Random(count);
    for (int x = 0; x < MapWidth && pick >= 0; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        if (GetTile(x, y) == kTileVolcano && pick-- == 0) {
          Game.Vitals.x = x;
          Game.Vitals.y = y;
          break;
        }
      }
    }
  }
  // With feature 0, PlaceArrivalSquare leaves the chosen position alone in the wilderness.
  ArriveOnLevel(0, kArriveByFeature);
}

void StairsTurnUpwards() {
  // The view is brought up to date first, since sight of the square decides which message is
  // printed.
  UpdateView();
  if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("The stairway suddenly transforms and now leads upwards once more.");
  } else {
    PrintYouMessage("feel the stairs shifting beneath your feet.");
  }
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, 2);
}

}  // namespace

// ---- The barred descents ------------------------------------------------------------------

bool IsDescentBarred() {
  // A true result has already printed its message, so the caller just returns.
  const bool blind = IsPCBlind();
  switch (CurrentLevelKind()) {
    case kLevelKindSealedPortal:
      if (Quests().DwarvenLeverPulled != 0) return false;
      PrintMessage("The stairway is blocked by an ancient stone portal of dwarvish craftsmanship.");
      return true;
    case kLevelKindPalaceHalls:
      if (!HasPCKilledDwarf()) return false;
      PrintMessage(
          "Some mystical force blocks your descent. A voice in your mind hisses: \"%s\"",
          "Dwarven lives thou hast taken - thus thy progress thou hast forsaken! Eternity not be "
          "enough to repent for your sins!!!");
      return true;
    case kLevelKindRuinedCity:
      if (Game.Vitals.level <= 30) return false;
      PrintMessage("The stairs have been blocked with a huge unmoving stone slab!");
      return true;
    case kLevelKindDarkforge:
      // Three guards are tested in turn: the lever must be pulled, then the orb carried or the
      // wall of flames passed earlier, then the knight must have let the PC through. The player
      // hears only of the first one unmet.
      if (Quests().DwarvenLeverPulled == 0) {
        PrintMessage("%s", blind ? "An invisible force blocks your passage."
                                 : "A dwarven spirit appears and blocks your passage with a stern "
                                   "expression.");
        return true;
      }
      if (CarriesItemOfType(kChaosOrbOfElementalFire) || Quests().WallOfFlamesPassed != 0) {
        if (Quests().AncientKnightLetPass != 0) return false;
        PrintMessage("%s", blind ? "Something pushes you back."
                                 : "The figure of an ancient knight blocks your passage.");
        return true;
      }
      PrintMessage("%s", blind ? "A wall of incredible heat blocks your passage."
                               : "A fire spirit appears and blocks your passage with a wall of "
                                 "incredible heat.");
      return true;
    default: return false;
  }
}

// ---- The shared steps -----------------------------------------------------------------------

bool IsLevelChangeBlocked(int row, int column, const char* format) {
  // The format needs exactly one %s, which takes the monster's name. Nothing is printed when the
  // way is free.
  Monster* blocker = FindExitBlockingMonster(row, column);
  if (blocker == nullptr) return false;
  const std::string name = CapitalizeFirst(GetMonsterSubjectName(blocker));
  PrintMessage(format, name.c_str());
  return true;
}

void StoreLevelLeft(const char* tag, bool abandon_jungle) {
  // Works on the current level, so it must run before SwitchToLevel. The endless kinds and the
  // chaos arena are given up instead of saved, and with abandon_jungle so are encounter levels.
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindInfiniteDungeon || kind == kLevelKindInfinity ||
      kind == kLevelKindChaosArena || (abandon_jungle && kind == kLevelKindEncounter)) {
    AbandonLevel();
    return;
  }
  std::string reason;
  if (!SaveTemporaryLevel(&reason)) StopOnLevelFile("save", tag, reason);
}

void SwitchToLevel(int row, int column) {
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
  // The weights are worked out again for the new slot, before LoadOrBuildLevel may populate a
  // level with them.
  ComputeMonsterGenerationWeights();
}

void LoadOrBuildLevel(int arrival, const char* load_tag) {
  // Reads the slot that SwitchToLevel has just set. A level without a kept mark is built from
  // nothing; the others come back from their temporary file.
  if (Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] == 0) {
    BuildAndPopulateLevel(arrival);
    return;
  }
  ClearLevelMessage();
  ClearViewMaps();
  std::string reason;
  if (!LoadTemporaryLevel(&reason)) {
    // What memory holds now is neither the level left nor the target: no
    // crash save may write it into the target's place.
    MarkLevelFileCheckFailed();
    StopOnLevelFile("load", load_tag, reason);
  }
}

// ---- Arriving -----------------------------------------------------------------------------

int ArriveOnLevel(int feature, int mode) {
  // A step made on the old level means nothing here; -1 keeps BeginPCTurnView from redrawing a
  // square by it.
  PCWalk().LastStepFromX = -1;
  PCWalk().LastStepFromY = -1;
  Game.StairsPullFeature = 0;
  Game.StairsPullDistance = 0;
  PlaceArrivalSquare(feature, mode);
  MoveMonsterOffPCSquare();
  // The events that follow ask what the PC can see, so the view is needed now. It is updated again
  // below because the events may have changed tiles.
  UpdateView();
  RunArrivalEvents();
  // Has to be read before the mark is set further down, since it tells a return from a first
  // visit.
  const bool kept_before =
      Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] != 0;
  RefreshSpellbookKnowledge();
  RebaseLevelEvents();
  RedrawGameScreen();
  UpdateView();
  ComputeMonsterGenerationWeights();
  NotifyGameEvent(kLevelEnteredEvent);
  ShowLevelFeeling();
  if (CurrentLevelKind() == kLevelKindWilderness) DescribeWeatherOnArrival();
  Game.Vitals.arrivalX = Game.Vitals.x;
  Game.Vitals.arrivalY = Game.Vitals.y;
  if (kept_before) {
    AutoPickUp();
  } else {
    AnnounceFirstVisitQuests();
  }
  // Kinds that are never kept store 0, so the next entry builds them anew instead of looking for a
  // file.
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] =
      IsNeverKeptLevelKind(CurrentLevelKind()) ? 0 : 1;
  AutoSaveDue = 1;
  // While the void is loose, an arrival brings on the end of the world and is not counted in the
  // statistics.
  if (ChaosVoidActive() != 0) {
    EndOfExistence();
  } else {
    RecordArrivalStatistic();
  }
  return 1;
}

// ---- The commands ---------------------------------------------------------------------------

void DescendCommand() {
  // Cleared at the start so that a refusal below doesn't pass for an action that took time.
  Game.PCActionTookTime = 0;
  const int kind_left = CurrentLevelKind();
  if (kind_left == kLevelKindWilderness) {
    EnterLocation();
    return;
  }
  const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
  if (!IsStairDown(feature)) {
    PrintYouMessage("don't %s any stairway leading downwards.", IsPCBlind() ? "sense" : "see");
    return;
  }
  // The slot picks one of the level's two links, and later also the stair to arrive on.
  const int slot = feature == kFeatureStairsDown ? 0 : 1;
  int row = 0;
  int column = 0;
  if (!StairTarget(true, slot, &row, &column)) return;
  // At depth 1 of the infinite dungeon the linked level is not where the descent leads, because
  // the target is replaced below. A monster guarding the way to the wilderness therefore has no
  // say.
  const bool endless_start = kind_left == kLevelKindInfiniteDungeon && InfiniteDepthCounter() == 1;
  if (!endless_start && LevelKindAt(row, column) == kLevelKindWilderness &&
      IsLevelChangeBlocked(
          row, column, "%s prevents you from descending the stairs with its vicious attacks!")) {
    return;
  }
  if (IsDescentBarred()) return;
  if (kind_left == kLevelKindInfiniteDungeon || kind_left == kLevelKindInfinity) {
    // The infinite dungeon reuses one slot, and the counter alone holds the depth. Going down from
    // 65 for the first time leads to row 48 at depth 66; later descents from 65 also reach 66 but
    // stay in row 44. A counter of 0 or less becomes at least 1.
    row = 44;
    column = 1;
    if (InfiniteDepthCounter() == 65 && InfiniteDepthSpecialVisited() == 0) {
      InfiniteDepthSpecialVisited() = 1;
      InfiniteDepthCounter() = 66;
      row = 48;
    } else {
      InfiniteDepthCounter() = std::max(1, InfiniteDepthCounter() + 1);
    }
  }
  if (kind_left == kLevelKindUnrealDungeon && AreaAttunementLeft() > 0) {
    PrintMessage("Before you manage to descend some invisible force tries to carry you away!");
    // The descent is given up and the PC is teleported instead; the level is neither stored nor
    // left.
    TeleportPC(0);
    return;
  }
  ClimbDown();
  if (kind_left == kLevelKindStormy && feature == kFeatureStairsDownSecond) {
    PrintYouMessage("move through a long tunnel towards a very bright light...");
    ForceMoreNow();
  }
  ForceMoreForNextMessage();
  // Followers are collected before the level is stored, so that they come along and are not left
  // in its file. Icy levels take none, which matches the test before PlaceCompanionsAroundPC
  // below.
  if (LevelKindAt(row, column) != kLevelKindIcy) GatherFollowers();
  StoreLevelLeft("[DL]");
  SwitchToLevel(row, column);
  LoadOrBuildLevel(slot == 0 ? 2 : 4, "[DL]");
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindWilderness) {
    ArriveInWildernessFromBelow(kind_left);
  } else {
    ArriveOnLevel(slot == 0 ? 2 : 4, kArriveByFeature);
  }
  if (kind != kLevelKindIcy && kind != kLevelKindWilderness) PlaceCompanionsAroundPC(0);
  // Goes by the level left and not the one reached, so the quest is completed by getting through
  // the forest.
  if ((kind_left == kLevelKindMovingForest || kind_left == kLevelKindDwarvenCavesSecond) &&
      IsLivingForestQuestActive()) {
    CompleteQuest(3, "venture past the living forest", 200);
  }
  GiveChampionReward();
  FinishArrival();
  UpdatePCLevel();
}

void AscendCommand() {
  Game.PCActionTookTime = 0;
  const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
  if (!IsStairUp(feature)) {
    PrintYouMessage("don't %s any stairway leading upwards.", IsPCBlind() ? "sense" : "see");
    return;
  }
  const int slot = feature == kFeatureStairsUp ? 0 : 1;
  int row = 0;
  int column = 0;
  if (!StairTarget(false, slot, &row, &column)) return;
  if (IsChallengeGame()) {
    PrintYouMessage("feel challenged. A mystical wall blocks your attempt to climb the stairway.");
    return;
  }
  const bool endless_start =
      CurrentLevelKind() == kLevelKindInfiniteDungeon && InfiniteDepthCounter() == 1;
  // The opposite of the descent: from depth 1 the way up really leads to the wilderness, so the
  // blocking test applies whatever the link says.
  if ((LevelKindAt(row, column) == kLevelKindWilderness || endless_start) &&
      IsLevelChangeBlocked(row, column,
                           "%s prevents you from ascending the stairs with its vicious attacks!")) {
    return;
  }
  if (IsSlot(27, 0) && Quests().WallOfFlamesPassed == 0) {
    if (!CarriesItemOfType(kChaosOrbOfElementalFire)) {
      PrintMessage("The wall of flames is too hot to pass%s!",
                   PCHasIntrinsic(kFireResistance) ? " (even for someone like you)" : "");
      return;
    }
    PrintYouMessage("pass the wall of flames.");
    EndMessageLine();
    PrintMessage("The flames flicker and then disappear.");
    // From now on the orb is no longer needed here, and IsDescentBarred accepts this mark in its
    // place. It stays set even if a refusal below stops the climb.
    Quests().WallOfFlamesPassed = 1;
  }
  // A burden that only makes the PC fall on the way down stops it altogether on the way up.
  if (GetPCBurdenLevel() > 3) {
    PrintYouMessage("are too burdened to climb those stairs!");
    return;
  }
  const int kind_left = CurrentLevelKind();
  if (kind_left == kLevelKindInfiniteDungeon || kind_left == kLevelKindInfinity) {
    // The old value decides and the counter drops by one: from 5 the PC stays in row 44 with the
    // counter at 4, and from 1 it comes out in the wilderness with 0.
    const int counter = InfiniteDepthCounter()--;
    row = counter < 2 ? kWildernessRow : 44;
    column = 1;
  } else if (kind_left == kLevelKindStrangeTree) {
    // The first unmet condition gives the message. To get out, the PC needs the lean body
    // corruption, no burden level, at most 160 carried and a weight of its own of at most 10.
    const char* refusal = nullptr;
    if (!HasCorruption(kLeanBodyCorruption)) {
      refusal = "are not thin enough to leave the hole.";
    } else if (GetPCBurdenLevel() > 0) {
      refusal = "are too burdened to leave the hole.";
    } else if (CarriedWeight() > 160) {
      refusal = "are carrying too much to leave the hole.";
    } else if (GetPCWeight(1) > 10) {
      refusal = "are still too fat to leave the hole.";
    }
    if (refusal != nullptr) {
      PrintYouMessage("%s", refusal);
      return;
    }
  }
  PrintYouMessage("climb upwards...");
  EndMessageLine();
  const int row_left = Game.CurrentLevelRow;
  const int column_left = Game.CurrentLevelColumn;
  const bool from_volcano = (row_left == 35 || row_left == 15) && column_left == 5;
  if (from_volcano) {
    PrintYouMessage("ascend from the depths of the volcano...");
    ForceMoreNow();
    PrintMessage("Halfway upwards you are engulfed by sulphuric mists and stumble forward until "
                 "you emerge somewhere...");
    ForceMoreNow();
  }
  const int target_kind = LevelKindAt(row, column);
  if (target_kind != kLevelKindIcy) {
    // The target is made the current level just while the followers are gathered. The old slot
    // must be back before StoreLevelLeft, which goes by the current level when it decides what to
    // save or abandon.
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    GatherFollowers();
    Game.CurrentLevelRow = static_cast<int16_t>(row_left);
    Game.CurrentLevelColumn = static_cast<int16_t>(column_left);
    ComputeMonsterGenerationWeights();
  }
  const bool into_wilderness = target_kind == kLevelKindWilderness;
  StoreLevelLeft("[AL]");
  SwitchToLevel(row, column);
  // The wilderness gets 0, as the square there is chosen afterwards by AscendArrivalTile or
  // ArriveFromVolcano.
  LoadOrBuildLevel(into_wilderness ? 0 : (slot == 0 ? 1 : 3), "[AL]");
  if (from_volcano) {
    ArriveFromVolcano();
  } else {
    const int tile = AscendArrivalTile(kind_left, row_left, column_left, into_wilderness);
    // A positive result is a tile, a negative one a feature with its sign turned, and 0 means the
    // way down that matches the slot.
    if (tile > 0) {
      ArriveOnLevel(0, tile);
    } else if (tile < 0) {
      ArriveOnLevel(-tile, kArriveByFeature);
    } else {
      ArriveOnLevel(slot == 0 ? 1 : 3, kArriveByFeature);
    }
  }
  const int kind = CurrentLevelKind();
  if (kind != kLevelKindIcy && kind != kLevelKindWilderness) {
    PlaceCompanionsAroundPC(0);
    if (kind == kLevelKindGateGuardians && Game.Misc.ChaosIncursionStopped != 0)
      StairsTurnUpwards();
  }
  Game.Vitals.turnCounterOnLevel = 0;
  if (kind == kLevelKindPyramidLast) ShiftStairsOnArrival();
  FinishArrival();
  TurnGroup7Hostile();
  UpdatePCLevel();
}

// ---- Stairs by their squares ----------------------------------------------------------------

namespace {

// Puts the PC on the square and climbs; "Not possible." without one.
void ClimbFrom(int x, int y, bool down) {
  // A negative x means the search found no stair. A stair with a monster on it is refused as well,
  // since the PC is put there directly.
  if (x < 0 || IsMonsterAt(x, y)) {
    PrintMessage("Not possible.");
    return;
  }
  // The commands read the stair under the PC, so it has to stand there first. If the command then
  // refuses, the PC stays on the stair.
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  if (down) {
    DescendCommand();
  } else {
    AscendCommand();
  }
}

int KnownStair(int first, int second) {
  for (int feature : {first, second}) {
    int x = -1;
    int y = -1;
    FindFeature(feature, &x, &y);
    // The first stair that exists decides. If the first feature is on the level but unknown, the
    // answer is 0 and the second is not looked at.
    if (x >= 0) return GetKnownFeature(x, y).feature == feature ? 1 : 0;
  }
  return 0;
}

}  // namespace

void AscendToUpStair() {
  RevealLevel();
  int x = -1;
  int y = -1;
  // Looks for the first way up only; a level that has just the second one gives "Not possible."
  FindFeature(2, &x, &y);
  ClimbFrom(x, y, false);
}

void DescendToDownStair() {
  RevealLevel();
  int x = -1;
  int y = -1;
  if (CurrentLevelKind() == kLevelKindWilderness) {
    // In the wilderness a tile takes the place of the stair, and DescendCommand then enters the
    // location under the PC instead of looking for a stairway.
    FindTile(42, &x, &y);
  } else {
    FindFeature(1, &x, &y);
  }
  ClimbFrom(x, y, true);
}

int IsUpStairKnown() { return KnownStair(2, 4); }
int IsDownStairKnown() { return KnownStair(1, 3); }

}  // namespace varn
