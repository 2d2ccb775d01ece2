/*
 * Tells the player about the PC's square and applies what the square and the level do to the PC
 * around a turn. BeginPCTurnView refreshes the level marks, the view and the drawing, then passes
 * to DescribePCSquare if the PC moved, just arrived or resumed a game. After an action,
 * ApplyPostActionEffects runs grue, liquids, status, arena, monsters and shops in a fixed order
 * and stops early if the PC dies over magma. A remembered pair of coordinates links
 * DescribePCSquare, which puts off the text of a feature passed in a walk, to
 * DescribeSquareWhereWalkEnded, which tells it later. The other functions are checks made around
 * single steps and actions.
 */
#include "commands/square_effects.h"

#include <algorithm>
#include <array>

#include "character/attributes.h"
#include "character/background.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "commands/player_turn.h"
#include "commands/walking.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_damage.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/action_time.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "records/achievements.h"
#include "records/ghosts.h"
#include "state/command_ids.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "state/turn_flags.h"
#include "town/arena.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

// Both count as news in DescribePCSquare even when the last action took no time. DescribePCSquare
// zeroes NewGameTurn at its end but leaves this one set.
int ResumedGameTurn = 0;
int NewGameTurn = 0;

namespace {

// The square a walk passed whose feature was not yet told about; -1 for none.
int undescribed_x = -1;
int undescribed_y = -1;

// The monster flags and the level flags go in pairs: BeginPCTurnView clears a level flag once no
// monster on the level carries the matching monster flag.
constexpr uint32_t kGarrisonMonsterFlag = 0x8;
constexpr uint32_t kGuardianMonsterFlag = 0x8000000;
constexpr uint32_t kGarrisonLevelFlag = 0x100;
constexpr uint32_t kGuardianLevelFlag = 0x80;
constexpr uint32_t kGrueSparedFateFlag = 0x4;


constexpr int kAncientForgeKind = 100;

// Reason codes for stopping a walk: danger for traps and secret doors, pain for heat damage and
// breaking ice.
constexpr int kReasonDanger = 1;
constexpr int kReasonPain = 11;

// The experience that dungeon levels 1..48 of the level kind 49 stand for.
constexpr std::array<int64_t, 48> kExperienceLevelTable = {
    200,      400,      800,      1600,     2400,     3000,     4500,     6000,
    10000,    15000,    25000,    35000,    50000,    70000,    100000,   150000,
    250000,   350000,   475000,   600000,   750000,   900000,   1075000,  1250000,
    1500000,  1800000,  2100000,  2400000,  2800000,  3200000,  3800000,  4500000,
    5300000,  6200000,  7000000,  7800000,  8600000,  9400000,  10200000, 11000000,
    11800000, 12600000, 13400000, 14200000, 15000000, 16000000, 17000000, 18500000,
};

// A long wait sets WalkActive just as a walk does, so the current command tells the two apart. The
// darkness and grue messages use this to stay quiet during such a wait.
bool IsExtendedWaitRunning() {
  return PCWalk().WalkActive != 0 && Turn.CurrentCommand == kWaitCommand;
}

// Also true when the last step is (-1, -1), which ArriveOnLevel sets on a new level, so
// MeetTheGrue tests IsOnMap as well before it uses the coordinates.
bool CameFromOtherSquare() {
  return PCWalk().LastStepFromX != Game.Vitals.x || PCWalk().LastStepFromY != Game.Vitals.y;
}

void DescribeDarkness() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (!IsPCAlive() || IsPCBlind() || IsExtendedWaitRunning() || IsIlluminated(x, y)) return;
  // The counter is tested first, so on turn 0 the last step's square is not looked at and the
  // plain message below is used.
  if (Game.Vitals.turnCounter != 0 &&
      IsIlluminated(PCWalk().LastStepFromX, PCWalk().LastStepFromY)) {
    if (CameFromOtherSquare()) {
      PrintYouMessage("have moved into a dark place. It's pitch black here.");
    }
  } else {
    PrintMessage("It's dark here!");
  }
}

void DescribeOneStack(const Item* item) {
  // The switch outlasts this call, so it has to be turned off at the end; a return added in
  // between would leave weights in the names printed later.
  SetShowItemWeightInName(true);
  const std::string name = ItemName(item);
  const char* verb = item->id == kStatue ? "standing" : "lying";
  const bool gold = item->id == kGoldPiece;
  // Gold is judged by its pieces: 1 piece reads "is lying here", 2 or more read "are lying here".
  if (ItemNameIsPlural(item) || (gold && item->pieces >= 2)) {
    PrintMessage("%s are %s here.", CapitalizeFirst(name).c_str(), verb);
  } else if (gold) {
    PrintMessage("%s is %s here.", name.c_str(), verb);
  } else {
    PrintMessage("%s", ItemArticleCapitalized(item).c_str());
    PrintMessage("%s is %s here.", name.c_str(), verb);
  }
  SetShowItemWeightInName(false);
  ShowFloatingText(15, Format("%s discovered.", CapitalizeFirst(name).c_str()));
}

void DescribeItemsHere() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (!HasItemsAt(x, y)) return;
  // Items keep their unpaid mark only in a shop room whose shop is attended; on other squares the
  // mark is wiped as soon as the PC looks at them. The list begins with a head node, so the first
  // item is at next.
  if (!(IsShopRoomAt(x, y) && IsShopAttended())) {
    for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
      node->item->unpaid = 0;
    }
  }
  // The square must be both lit and visible to the PC; otherwise the message gives away neither
  // the kind nor the number of the items.
  if (IsIlluminated(x, y) && PCCanSeeSquare(x, y)) {
    if (CountItemStacksAt(x, y) >= 2) {
      PrintMessage("Several items are lying here.");
      ShowFloatingText(15, "Items discovered.");
    } else {
      DescribeOneStack(GetItemListAt(x, y)->next->item);
    }
  } else {
    PrintMessage("Something seems to be lying on the ground.");
    ShowFloatingText(15, "Found something!");
  }
}

// The grue waits in the dark for a doomed PC that was warned.
void MeetTheGrue() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (IsIlluminated(x, y)) return;
  // The warning is tested before a new one can be given, so warning and attack never come in the
  // same call. It is spent here whether or not the grue strikes. On a lit square the function has
  // already returned, so the warning stands until the next dark one.
  if (Game.StatusFlags.grueWarning != 0) {
    if (PCHasIntrinsic(kDoomed) && Random(50) == 0 &&
        !PCHasFateFlags(kGrueSparedFateFlag, 0)) {
      PrintMessage("Oh, no! You have walked into the slavering fangs of a lurking grue!");
      Game.Vitals.hitPoints = 0;
      StatusRedrawFlags.hit_points = 1;
      SetEndingDescription("was eaten by a slavering grue");
      AddGhostCreationBonus(-10000);
    }
    Game.StatusFlags.grueWarning = 0;
  }
  const int from_x = PCWalk().LastStepFromX;
  const int from_y = PCWalk().LastStepFromY;
  // A warning needs a step from a lit square onto this dark one, and the PC may have just been
  // eaten above, hence the test for life. A Mana of 20 warns in 20 of 50 cases, and 50 or more
  // warns at each such step.
  if (IsPCAlive() && !IsPCBlind() && !IsExtendedWaitRunning() && CameFromOtherSquare() &&
      IsOnMap(from_x, from_y) && IsIlluminated(from_x, from_y) &&
      Random(50) < GetPCAttribute(kMana)) {
    PrintYouMessage("are likely to be eaten by a grue.");
    Game.StatusFlags.grueWarning = 1;
  }
}

// False when the PC died over the magma.
bool ApplyLiquids() {
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  const bool levitating = IsPCLevitating();
  // Levitating now or WasLevitating being set is enough to keep the PC out of the water, and the
  // same two values decide about magma below.
  if ((tile == kTileWater || tile == kTileUnderwaterStairway) && !levitating &&
      WasLevitating == 0) {
    PCInWater();
  }
  // In the underwater cave levitation gives no protection: squares other than magma count as
  // water.
  if (CurrentLevelKind() == kLevelKindUnderwaterCave && tile != kTileMagma) PCInWater();
  if (tile != kTileMagma) return true;
  if (levitating) {
    // Remembered so that the walk stops only if the heat really cost hit points; a PC that takes
    // no damage walks on.
    const int before = Game.Vitals.hitPoints;
    PrintMessage("The air over the magma below you still is extremely hot!");
    ElementalDamagePC(10, kElementFire);
    // Carried items are exposed on every third turn, such as 3, 6 and 9, while the PC itself is
    // exposed on each call.
    if (Game.Vitals.turnCounter % 3 == 0) DamageCarriedItemsByElement(kElementFire, 10);
    SetEndingDescription("was roasted over a lake of magma");
    if (Game.Vitals.hitPoints < before) InterruptWalking(kReasonPain);
    return IsPCAlive();
  }
  if (WasLevitating == 0) PCInMagma();
  return true;
}

// A fight goes on while the PC stands on a room square in the eastern half of the map (x at least
// MapWidth / 2). There ArenaFight is called whenever no opponent is left; any other square of the
// arena level ends the fights.
void WatchTheArena() {
  if (Quests().ArenaFightRunning == 0 || CurrentLevelKind() != kLevelKindArenaDungeon) return;
  const int x = Game.Vitals.x;
  if (IsRoomAt(x, Game.Vitals.y) && x >= MapWidth / 2) {
    if (IsArenaOpponentLeft() == 0) ArenaFight();
  } else {
    Quests().ArenaFightRunning = 0;
  }
}

// Only a peaceful guardian counts, so a gate whose guardians have turned against the PC no longer
// stops anyone. Squares off the map give false.
bool IsGateGuardianAt(int x, int y) {
  const Monster* monster = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
  return monster != nullptr && monster->type == kDwarvenEliteGuardian &&
         monster->attitude == kAttitudePeaceful;
}

void PushPCBack() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // The guardians stand in the gate of the village's wall; a gate on the
  // map's last row would push the PC off the map.
  if (!IsOnMap(x, y + 1)) return;
  // The trail is set while the PC still stands on the old square. Afterwards x and y hold the
  // square left and Game.Vitals the new one, and both are redrawn.
  SetPCTrail(x, y, 4);
  Game.Vitals.y = y + 1;
  DrawSquare(x, y);
  DrawSquare(Game.Vitals.x, Game.Vitals.y);
}

void MeetGateGuardians() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // A peaceful guardian is needed on both the west and the east side, so the PC is standing in the
  // gate between them.
  if (!IsGateGuardianAt(x - 1, y) || !IsGateGuardianAt(x + 1, y)) return;
  const char* side = Random(2) == 0 ? "right" : "left";
  const bool sees = PCCanSeeSquare(x, y);
  const bool deaf = IsPCDeaf();
  // Seeing and hearing are both needed to pass. Lacking either one gets the PC pushed south: if it
  // sees, it is shown a shaken head; if it only hears, there is a voice; if it does neither, there
  // is just the push.
  if (sees && !deaf) {
    if (IsOnMap(Game.Vitals.previousX, Game.Vitals.previousY) &&
        IsRoomAt(Game.Vitals.previousX, Game.Vitals.previousY)) {
      PrintMessage("The guardian to your %s grunts: \"Axes high!\"", side);
    } else {
      PrintMessage("The guardian to your %s grunts: \"Enter to greet our village elder.\"", side);
    }
    return;
  }
  if (sees) {
    PrintMessage("The guardian to your %s shakes his head in denial and pushes you backwards.",
                 side);
  } else {
    PrintMessage("Something pushes you backwards.");
    if (!deaf) {
      PrintMessage("A coarse voice grunts: \"Sorry, only true heroes may see our village elder.\"");
    }
  }
  PushPCBack();
}

// Called once the ice creaks. The first roll goes by excess weight: 2500 against a limit of 2000
// gives 500 / 10 = 50, so rolls 1 to 49 of 100 break it, and without excess the value 1 can't be
// undercut. The second goes by the PC's own weight out of 800, so 160 means 20 percent. If both
// fail, Moloch boots still break it.
bool DoesIceBreak(int64_t weight, int64_t limit) {
  if (Random(100) + 1 < std::max<int64_t>(1, (weight - limit) / 10)) return true;
  if (Random(800) < GetPCWeight(1)) return true;
  return ItemTypeAtBodyPart(kBootsPart) == kMolochBoots;
}

}  // namespace

void BeginPCTurnView() {
  // The marks are counted afresh on each call. The level flags are only ever cleared here, when
  // the last marked monster is gone, and not set.
  Game.GarrisonMonsterMark = 0;
  Game.GuardianMonsterMark = 0;
  BeginMonsterIteration();
  while (!IsMonsterIterationDone()) {
    const Monster* monster = NextIteratedMonster();
    if (IsMonsterFlagSet(monster, kGarrisonMonsterFlag)) Game.GarrisonMonsterMark = 1;
    if (IsMonsterFlagSet(monster, kGuardianMonsterFlag)) Game.GuardianMonsterMark = 1;
  }
  if (Game.GarrisonMonsterMark == 0 && HasLevelFlag(kGarrisonLevelFlag) != 0) {
    ClearLevelFlag(kGarrisonLevelFlag);
  }
  if (Game.GuardianMonsterMark == 0 && HasLevelFlag(kGuardianLevelFlag) != 0) {
    ClearLevelFlag(kGuardianLevelFlag);
  }
  // The view has to be current before the squares are drawn and described, since both depend on
  // what the PC sees.
  if (HasPCMoved() || ViewUpdateRequested != 0) UpdateView();
  ViewUpdateRequested = 0;
  // The square just left is redrawn so that it doesn't keep the PC's symbol; -1 stands for no
  // earlier step on this level.
  if (PCWalk().LastStepFromX != -1 && PCWalk().LastStepFromY != -1 &&
      IsOnMap(PCWalk().LastStepFromX, PCWalk().LastStepFromY)) {
    DrawSquare(PCWalk().LastStepFromX, PCWalk().LastStepFromY);
  }
  DrawPCSquare();
  if (HasPCMoved() || Game.Vitals.turnCounterOnLevel == 0 || ResumedGameTurn != 0) {
    DescribePCSquare();
  }
}

void DescribePCSquare() {
  DescribeDarkness();
  if (ResumedGameTurn != 0) EnterRoomMessages();
  DescribeItemsHere();
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Features and terrain are told only with news, so an action without time cost doesn't repeat
  // them. Darkness and items above are told on each call.
  const bool news = Game.PCActionTookTime != 0 || ResumedGameTurn != 0 || NewGameTurn != 0;
  undescribed_x = -1;
  undescribed_y = -1;
  if (HasFeature(x, y)) {
    // A square a walk only passes is not told about: the text would stay on
    // the message line as if the PC stood there when the walk ends.
    const bool passing =
        PCWalk().WalkActive != 0 && HasPCMoved() && ResumedGameTurn == 0 && NewGameTurn == 0;
    // Only features that are merely described are put off. One that does more is handled at once,
    // even in the middle of a walk.
    if (news && passing && IsFeatureOnlyDescribed(GetFeature(x, y))) {
      undescribed_x = x;
      undescribed_y = y;
    } else if (news) {
      DescribeFeatureAt(x, y);
    }
    const int feature = GetFeature(x, y);
    // A trap stops the walk even while still hidden, except on the step that has just started it.
    if ((feature == kFeatureHiddenTrap || feature == kFeatureKnownTrap) && WalkJustStarted == 0) {
      InterruptWalkingUnlessAttacking(kReasonDanger);
    }
  }
  if (news) DescribeTerrainAt(x, y);
  // Cleared last, because the tests for news and for passing above both read it.
  NewGameTurn = 0;
}

void DescribeSquareWhereWalkEnded() {
  // The remembered square is copied and cleared first, so it is told at most once. If nothing was
  // put off, -1 can't match the PC's position and the feature is not looked up.
  const int x = undescribed_x;
  const int y = undescribed_y;
  undescribed_x = -1;
  undescribed_y = -1;
  if (x != Game.Vitals.x || y != Game.Vitals.y || !HasFeature(x, y)) return;
  if (IsFeatureOnlyDescribed(GetFeature(x, y))) DescribeFeatureAt(x, y);
}

void ApplyPostActionEffects() {
  if (IsPCAlive()) {
    EnterRoomMessages();
    MeetTheGrue();
  }
  // False means the PC died of the heat, and the followers, monsters and shop work below are
  // skipped.
  if (!ApplyLiquids()) return;
  PlaceArrivingFollower();
  // The status lines are drawn before UpdatePCLevel and again after it, so a level gain shows up
  // without waiting for another turn.
  if (WalkJustStarted == 0) {
    DrawStatusLinesAndRefresh();
    UpdatePCLevel();
    DrawStatusLinesAndRefresh();
    SensesWhileWalking();
  }
  WatchTheArena();
  GenerateWanderingMonster();
  UpdateShopRestocking();
  AchievementCheckpoint();
  StartOfTurnWalkCheck();
}

void UpdateShopRestocking() {
  LevelInfo& level = CurrentLevelInfo();
  if (IsShopAttended() && level.shop_refresh_pending != 0) {
    int x = -1;
    int y = -1;
    Monster* keeper = FindShopkeeper(&x, &y);
    if (keeper != nullptr) RestockShop(keeper, x, y);
  }
  // The mark is used up even if the shop is unattended or no keeper is found, so a missed
  // restocking is not made up later.
  level.shop_refresh_pending = 0;
  // On average one call in 500 gets here, and then about a tenth of the kept levels are marked.
  // This comes after the clearing above, so the current level can be marked too and is served on
  // the next call.
  if (Random(500) != 0) return;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      if (Game.LevelKeptTable[row][column] != 0 && Random(10) == 0) {
        LevelInfoAt(row, column).shop_refresh_pending = 1;
      }
    }
  }
}

void MatchLevelToExperience() {
  if (CurrentLevelKind() != kLevelKindSmallCave) return;
  // Takes the first threshold not below the PC's experience: 1000 passes 200, 400 and 800, stops
  // at 1600 with index 3 and gives level 4. Exactly 200 still gives level 1. Beyond the last
  // threshold the level is left as it is.
  const auto found = std::find_if(kExperienceLevelTable.begin(), kExperienceLevelTable.end(),
                                  [](int64_t threshold) { return threshold >= Game.Vitals.experience; });
  if (found == kExperienceLevelTable.end()) return;
  const int level = static_cast<int>(found - kExperienceLevelTable.begin()) + 1;
  SetDungeonLevel(Game.CurrentLevelRow, Game.CurrentLevelColumn, level, 1);
}

bool IsOpenOrDoorSquare(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  return IsPassable(x, y) || IsOneOf(GetTile(x, y), {9, 4, 11, 13});
}

bool IsHostileMonsterInSight() {
  bool found = false;
  BeginMonsterIteration();
  while (!IsMonsterIterationDone()) {
    const Monster* monster = NextIteratedMonster();
    if (!PCCanSeeSquare(monster->x, monster->y) || !IsIlluminated(monster->x, monster->y) ||
        !CanPCSeeMonster(monster) || IsMonsterMimicking(monster)) {
      continue;
    }
    if (IsMonsterHostile(monster) ||
        (monster->attitude == kAttitudeStandard && IsAdjacentToPC(monster->x, monster->y))) {
      found = true;
      // The iteration is kept outside this function, so leaving the loop early has to end it
      // explicitly.
      EndMonsterIteration();
      break;
    }
  }
  return found;
}

const char* FleeOrLeaveWord() {
  const char* word = "leave";
  BeginMonsterIteration();
  while (!IsMonsterIterationDone()) {
    // Sight and attitude don't matter: one peaceful monster out of view is enough for "flee".
    if (NextIteratedMonster()->attitude != kAttitudeCompanion) {
      word = "flee";
      EndMonsterIteration();
      break;
    }
  }
  return word;
}

void CheckIcyPatch() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (GetTile(x, y) != kTileIce) {
    Game.IceCreaking = 0;
    return;
  }
  // Ice in the Ice Queen's castle bears 3000, other ice 2000.
  const int64_t limit = IsIceQueenCastleLevel() ? 3000 : 2000;
  const int64_t weight = CarriedWeight();
  const bool moloch = ItemTypeAtBodyPart(kBootsPart) == kMolochBoots;
  // Levitation wins over everything, even Moloch boots; without it those boots make the ice creak
  // at any weight.
  if (IsPCLevitating() || (weight <= limit && !moloch)) {
    Game.IceCreaking = 0;
    return;
  }
  PrintMessage("The ice creaks in a disturbing way...");
  Game.IceCreaking = 1;
  if (!DoesIceBreak(weight, limit)) return;
  EndMessageLine();
  PrintMessage("It breaks!");
  EndMessageLine();
  // The tile must be water before the items are soaked, because that call acts only on a water
  // square.
  ChangeTile(x, y, kTileWater);
  SoakItemsIfWaterAt(x, y);
  PCInWater();
  InterruptWalking(kReasonPain);
  WalkJustStarted = 0;
}

void ApplyStepLevelEvents() {
  const int kind = CurrentLevelKind();
  if (kind == kLevelKindDwarvenCity) {
    // The forge message needs a step from the square directly to the west, so entering the same
    // square from elsewhere prints nothing.
    MeetGateGuardians();
  } else if (kind == kAncientForgeKind && Game.Vitals.x == BoxLeft() + 67 &&
             Game.Vitals.y == BoxTop() + 13 && PCWalk().LastStepFromX == BoxLeft() + 66 &&
             PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    PrintYouMessage("enter an ancient abandoned forge.");
  }
}

bool FindHiddenDoorNextToPC(int* x, int* y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int sx = Game.Vitals.x + dx;
      const int sy = Game.Vitals.y + dy;
      if (IsOnMap(sx, sy) && GetTile(sx, sy) == kTileSecretDoor) {
        *x = sx;
        *y = sy;
        return true;
      }
    }
  }
  *x = -1;
  *y = -1;
  return false;
}

void FindSecretPassageNearby() {
  if (IsPCBlind()) return;
  int x = -1;
  int y = -1;
  if (!FindHiddenDoorNextToPC(&x, &y)) return;
  ExercisePCAttribute(kPerception);
  InterruptWalking(kReasonDanger);
  // A find inside a room becomes a door and one outside becomes a corridor square. One call
  // uncovers one square, the first in the search order.
  if (IsRoomAt(x, y)) {
    int door = RandomDoorTile();
    // A door found in a wall is never an open one; the draws end once
    // something else comes.
    for (int draw = 0; door == kTileOpenDoor && draw < 64; ++draw) door = RandomDoorTile();
    if (door == kTileOpenDoor) door = 9;
    ChangeTile(x, y, door);
    PrintYouMessage("have found a secret door!");
  } else {
    ChangeTile(x, y, kTileCorridor);
    PrintYouMessage("have found a secret passage!");
  }
  DrawSquare(x, y);
}

void StruggleInWeb(int sees) {
  // The rolls are separate and add up: about 1 percent for any PC, nearly 21 for a doomed one and
  // about 23 for one both cursed and doomed.
  const bool spiders = Random(100) == 0 || (PCHasIntrinsic(kCursed) && Random(30) == 0) ||
                       (PCHasIntrinsic(kDoomed) && Random(5) == 0);
  if (!spiders) return;
  PrintMessage(sees == 1 ? "Hundreds of tiny spiders suddenly swarm all over you."
                         : "Hundreds of tiny things seem to be scurrying over your body.");
  if (Game.Identity.race == kDarkElf) {
    PrintYouMessage("welcome your spidery friends.");
    return;
  }
  // Half the swarms don't bite. Poison resistance, or being an Assassin of level 40 or more,
  // prevents it altogether.
  if (Random(2) == 0 || PCHasIntrinsic(kPoisonResistance) ||
      (Game.Identity.classIndex == kAssassin && Game.Vitals.level > 39)) {
    return;
  }
  PrintYouMessage("are bitten dozens of times!");
  AddPCPoison(10, 1);
  DamagePC(1);
  SetEndingDescription("was eaten alive by a spider swarm");
  AddGhostCreationBonus(-30);
}

void DigIntoWall(int x, int y) {
  AddPCPowerPoints(-20);
  AdjustPCActionTime(1500);
  // Printed before the tile is replaced, since the wording depends on what is being dug away.
  PrintYouMessage("dig through the solid %s.", GetTile(x, y) == kTileWall ? "rock" : "ground");
  PlaceTile(x, y, kTileRoomFloor);
}

}  // namespace varn
