/*
 * Carries out one monster's step and chooses the square a fleeing or chasing monster steps to. The
 * choosers turn a distant goal into a neighbouring square: ChooseFleeStep rates the squares in
 * sight, picks a refuge and passes it to StepTowardsTarget, which may leave the last word to
 * SidestepTowards. MoveMonster takes such a square and tries summoning, magic, traps, doors and
 * items first, so a turn can end without a step. The choosers leave requests for it in the shared
 * game state, TeleportWish and SummonWish. The square left behind is kept in the monster, so that
 * a later sidestep does not go straight back to it.
 */
#include "monsters/monster_movement.h"

#include <algorithm>
#include <cstdlib>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_behaviours.h"
#include "monsters/monster_calls.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_encounters.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_items.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_magic.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

namespace {

// The same bit as the water-bound flag; AdjustStepEnergy reads it to tell who gains energy in
// water.
constexpr uint32_t kMonsterFlagSwims = kMonsterFlagWaterBound;
constexpr int kSlowingRoomFeature = 20;
constexpr int kBossQuickStepAbility = 3;
// Away from the map's edges this gives a 9 x 9 box without its centre, so 80 squares to guess
// from.
constexpr int kFleeBoxReach = 4;

bool IsStunned(const Monster* monster) { return monster->stun_timer != 0; }
bool IsConfused(const Monster* monster) { return monster->confusion_timer > 0; }

bool IsOnRockOrWall(int x, int y) {
  int tile = GetTile(x, y);
  return IsOnMap(x, y) && (tile == kTileRock || tile == kTileWall);
}

// Used to decide whether a web event breaks off the PC's long action: mishaps of friendly,
// peaceful and companion monsters do not.
bool IsFriendOfPC(const Monster* monster) {
  return monster->attitude == kAttitudeFriendly || monster->attitude == kAttitudePeaceful ||
         monster->attitude == kAttitudeCompanion;
}

// A long action of the PC stops for what it sees happen.
void InterruptPCAction() {
  if (MultiTurnState().MultiTurnActionRunning != 0) MultiTurnState().MultiTurnActionInterrupted = 1;
  DisturbPC(0);
}

// A random square of the box of `reach` columns and rows around (x, y) on
// the map, other than (x, y); false when the box has none.
bool RandomSquareAround(int x, int y, int reach, int* rx, int* ry) {
  int x1 = std::max(0, x - reach);
  int x2 = std::min(MapWidth - 1, x + reach);
  int y1 = std::max(0, y - reach);
  int y2 = std::min(MapRows() - 1, y + reach);
  // The centre is taken off the count because the loop skips it; both must agree, or a pick could
  // run out of squares. With reach 1 around (0, 0) the clipped box has 2 x 2 squares, so 3 remain
  // and the pick is 0 to 2.
  int count = (x2 - x1 + 1) * (y2 - y1 + 1) - (IsOnMap(x, y) ? 1 : 0);
  if (count <= 0) return false;
  int pick = Random(count);
  for (int cx = x1; cx <= x2; ++cx) {
    for (int cy = y1; cy <= y2; ++cy) {
      if (cx == x && cy == y) continue;
      if (pick-- == 0) {
        *rx = cx;
        *ry = cy;
        return true;
      }
    }
  }
  return false;
}

// A door in the way that the monster will deal with itself.
bool MayHandleDoor(const Monster* monster, int tile) {
  bool opens = MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0 ||
               MonsterHasTrait(monster, kMonsterTraitOpensDoors);
  if ((tile == kTileClosedDoor || tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor) &&
      opens) {
    return true;
  }
  return tile == kTileLockedDoor && MonsterHasTrait(monster, kMonsterTraitBreaksDoors);
}

// The monster leaves the level over its border.
void LeaveLevel(Monster* monster) {
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s gets away!", GetMonsterSubjectName(monster).c_str());
  }
  // A monster with an artifact is taken off the level but kept among the travelers, so the
  // artifact is not lost with it. Its record must outlive the unlinking, as its position is read
  // right after. This branch returns early, so the alignment change below applies only to deleted
  // monsters.
  if (MonsterCarriesArtifact(monster)) {
    UnlinkMonster(monster);
    RemoveMonsterFromMap(monster->x, monster->y);
    DecrementLiveMonsterCount();
    AddTraveler(monster);
    UpdateView();
    return;
  }
  DeleteMonsterAt(monster->x, monster->y);
  if (GetPCAlignmentGroup() == 2) ChangePCAlignment(100);
}

// The adjustments add up, and the tile is read after the move, so it is the new square that
// counts. A cat lord that steps into water without the swimming flag gains 500 and loses 350, a
// net gain of 150 if nothing else applies.
void AdjustStepEnergy(Monster* monster) {
  if (monster->type == kCatLord) monster->energy += 500;
  if (BossHasAbility(monster, kBossQuickStepAbility)) monster->energy += 200;
  if (GetPCRoomFeature() == kSlowingRoomFeature &&
      MonsterSpecialDefense(monster, kMonsterDefenseEvadesTraps) == 0) {
    monster->energy -= 300;
  }
  if (GetTile(monster->x, monster->y) == kTileWater) {
    monster->energy += MonsterHasFlag(monster, kMonsterFlagSwims) != 0 ? 250 : -350;
  }
}

void MeetWeb(Monster* monster, int x, int y) {
  bool seen = CanPCSeeMonster(monster);
  // A fiery monster burns the web away before any roll to get stuck is made.
  if (MonsterSpecialDefense(monster, kMonsterDefenseFiery) != 0) {
    if (seen) {
      PrintMessage("%s destroys some webs!", GetMonsterSubjectName(monster).c_str());
      if (!IsFriendOfPC(monster)) InterruptPCAction();
    }
    PlaceFeature(x, y, kFeatureNone);
    return;
  }
  // Immunity is tested first, then a one in four chance, then the saving throw. A monster already
  // marked as stuck counts as free here, so it is not caught a second time and no second message
  // appears.
  bool free =
      MonsterSpecialDefense(monster, kMonsterDefenseIgnoresWebs | kMonsterDefensePassesRock) != 0 ||
      Random(4) == 0 || MonsterSavingThrow(monster) >= Random(50) || monster->StuckInWeb != 0;
  if (!free) {
    monster->StuckInWeb = 1;
    monster->status_bits |= kMonsterStatusWeb;
    if (seen) {
      PrintMessage("%s seems to get stuck in some webs!", GetMonsterSubjectName(monster).c_str());
      if (!IsFriendOfPC(monster)) InterruptPCAction();
    }
    return;
  }
  // Passing through the web unhindered shows the PC this defence, so it goes into the monster
  // memory; being spared by a lucky roll teaches nothing.
  if (seen && MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0) {
    RecordMonsterDefense(monster, kMonsterDefensePassesRock);
  }
}

bool IsMoloch(int type) {
  return type == kMoloch || type == kGreaterMoloch || type == kEmperorMoloch;
}

// On some kinds of level the altar must survive: in the dwarven city nothing happens at all, on
// the listed others the Moloch walks around it with a message at most. Elsewhere the altar is
// removed from the map and from the level flags together, so that the two keep agreeing.
void MolochMeetsAltar(Monster* monster, int x, int y) {
  int kind = CurrentLevelKind();
  if (kind == kLevelKindDwarvenCity) return;
  if (kind == kLevelKindDripping || kind == kLevelKindFlameTowerTop || kind == kLevelKindStormy ||
      kind == kLevelKindColdDark || kind == kLevelKindManaTemple) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("%s carefully evades the altar.", GetMonsterSubjectName(monster).c_str());
    }
    return;
  }
  // The name is fetched while the altar still stands, since the next lines remove it.
  std::string god = AltarGodName();
  PlaceFeature(x, y, kFeatureNone);
  ClearLevelFlag(kLevelFlagAltar);
  if (!PCCanSeeSquare(x, y)) {
    PrintYouMessage("sense a rupture in the spiritual aura of this place!");
    return;
  }
  std::string name = GetMonsterDefiniteName(monster);
  PrintMessage("The altar is smashed by %s!", name.c_str());
  if (PCHasIntrinsic(kDoomed)) {
    PrintMessage("You hear %s scream \"HOW *DARE* THIS MOLOCH BREAK *MY* ALTAR?\"", god.c_str());
    PrintMessage("A black bolt hurls down from the sky!");
    PrintMessage("The bolt hits you!");
    DamagePC(10000);
    PrintMessage("You hear a voice in your head say \"SORRY, MISSED\".");
    SetEndingDescription("was doomed to be killed by a misfired divine energy bolt");
    return;
  }
  // The bolt consists of messages only; the Moloch loses no hit points here.
  PrintMessage("An energy bolt strikes down on %s!", name.c_str());
  std::string subject = GetMonsterSubjectName(monster);
  if (IsPCDeaf()) {
    PrintMessage("%s simply shrugs it off!", subject.c_str());
  } else {
    PrintMessage("%s shrugs it off and laughs with malicious glee!", subject.c_str());
  }
}

// What the monster finds on the square it has just stepped onto.
void ArriveOnSquare(Monster* monster, int x, int y) {
  // The trap may kill the monster or carry it elsewhere, so the old pointer cannot be relied on
  // afterwards. The serial number finds the monster again, and nothing more happens unless it
  // still stands on this square.
  const int serial = monster->serial;
  CheckMonsterTrapAt(x, y);
  monster = FindMonsterBySerial(serial);
  if (monster == nullptr || monster->x != x || monster->y != y) return;
  if (GetFeature(x, y) == kFeatureWeb) MeetWeb(monster, x, y);
  monster->last_move_turn = Game.Vitals.turnCounter;
  if (monster->type == kShopkeeper && IsShopAttended() && IsShopRoomAt(x, y)) {
    ShopkeeperClearsSquare(monster, x, y);
    return;
  }
  if (IsMoloch(monster->type) && GetFeature(x, y) == kFeatureAltar) MolochMeetsAltar(monster, x, y);
}

// The item step before a move (picking up, equipping, drinking).
bool UseItemsOnTheWay(Monster* monster, int x, int y, int intelligence) {
  bool chance = x == monster->x && y == monster->y && Random(50) + 1 < intelligence;
  if (!chance) chance = Random(150) + 1 < intelligence;
  if (chance) {
    if (HasMonsterInventoryFlag(monster, 2) && MonsterEquipItems(monster)) return true;
    return MonsterTryPickUp(monster);
  }
  return MonsterTryUsePotions(monster);
}

// The rules that keep the monster where it stands although the square is
// free: the shopkeeper's room, water creatures' water, rooted kinds.
bool StaysInPlace(const Monster* monster, int x, int y) {
  // Only a peaceful shopkeeper is bound to the room; with another attitude he may leave it.
  if (monster->type == kShopkeeper && monster->attitude == kAttitudePeaceful &&
      IsShopAttended() && !IsShopRoomAt(x, y)) {
    return true;
  }
  if ((monster->type == kGiantEel || monster->type == kShark ||
       monster->type == kGiantShark) &&
      GetTile(x, y) != kTileWater && CurrentLevelKind() != kLevelKindUnderwaterCave) {
    return true;
  }
  return MonsterHasTrait(monster, kMonsterTraitRooted) ||
         (monster->extra_flags & kMonsterExtraHeldInPlace) != 0;
}

// The threat a fleeing monster runs from, or a random square near it when
// it cannot tell where the threat is. False with nothing to flee from.
bool FindThreat(const Monster* monster, int intelligence, int* tx, int* ty, bool* real) {
  GetTargetPosition(monster, monster->minor_target, tx, ty, true);
  *real = *tx >= 0;
  bool lost = IsBlind(monster) && Random(110) < intelligence && Random(110) < intelligence;
  if (*tx >= 0 && !lost) return true;
  *real = false;
  // The guessed square is not marked as real, which keeps ChooseFleeStep from making the monster
  // attack a place where nobody may be.
  return RandomSquareAround(monster->x, monster->y, kFleeBoxReach, tx, ty);
}

// The square of the box with the best rating above *best (the first one on
// a tie, columns outer); (*bx, *by) stay when none beats it.
void BestFleeSquare(const Monster* monster, int x1, int y1, int x2, int y2, int tx, int ty,
                    int* best, int* bx, int* by) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      int rating = RateFleeSquare(monster, x, y, tx, ty);
      if (rating > *best) {
        *best = rating;
        *bx = x;
        *by = y;
      }
    }
  }
}

// Also true when both squares are the same.
bool IsNextTo(int x1, int y1, int x2, int y2) {
  return std::abs(x1 - x2) <= 1 && std::abs(y1 - y2) <= 1;
}

void ChooseFleeDestination(const Monster* monster, int tx, int ty, int* dx, int* dy) {
  const int reach = MonsterSightRange(monster);
  const int mx = monster->x;
  const int my = monster->y;
  const int x1 = std::max(0, mx - reach);
  const int x2 = std::min(MapWidth - 1, mx + reach);
  const int y1 = std::max(0, my - reach);
  const int y2 = std::min(MapRows() - 1, my + reach);
  // On the threat's side the window stops short of the threat.
  int cx1 = x1;
  int cx2 = x2;
  int cy1 = y1;
  int cy2 = y2;
  // Each axis is cut only on the threat's side. With the monster in column 10, reach 5 and the
  // threat in column 12, columns 5 to 11 remain. The monster's own square stays inside the window
  // in every case, so the window cannot be empty.
  if (tx < mx) cx1 = std::max(cx1, tx + 1);
  if (tx > mx) cx2 = std::min(cx2, tx - 1);
  if (ty < my) cy1 = std::max(cy1, ty + 1);
  if (ty > my) cy2 = std::min(cy2, ty - 1);
  // Ratings start at 0 for distance, so -1 lets ordinary squares win but shuts out those with a
  // penalty of 1000.
  int best = -1;
  *dx = -1;
  *dy = -1;
  BestFleeSquare(monster, cx1, cy1, cx2, cy2, tx, ty, &best, dx, dy);
  // If even the best square on the near side touches the threat, the whole box is searched, the
  // far side of the threat included. The best rating is carried over, so only a strictly better
  // square replaces the first choice.
  if (*dx >= 0 && IsNextTo(*dx, *dy, tx, ty)) {
    BestFleeSquare(monster, x1, y1, x2, y2, tx, ty, &best, dx, dy);
  }
  if (*dx < 0 && !RandomSquareAround(mx, my, 1, dx, dy)) return;
  // The random neighbour was not rated, so entry and the border are checked once more. A result of
  // -1 tells ChooseFleeStep that there is nowhere to go.
  if (!CanMonsterEnter(monster, *dx, *dy) ||
      (GetTile(*dx, *dy) == kTileBorder && !MayLeaveLevel(monster))) {
    *dx = -1;
    *dy = -1;
  }
}

// Cornered next to its threat, the monster turns on it.
void TurnToFight(Monster* monster) {
  int target = monster->minor_target;
  // Friendly, peaceful and companion monsters keep their attitude even when they fight back.
  if (monster->attitude == kAttitudeAmbushing || monster->attitude == kAttitudeStandard ||
      monster->attitude == kAttitudeSlightlyAggravated) {
    monster->attitude = kAttitudeAggravated;
  }
  SetMajorMonsterAction(monster, kMonsterActionAttack, target, kNoLimit);
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, target, kNoLimit);
}

}  // namespace

// The square must be the monster's own, one of its eight neighbours, or (-1, -1) for staying;
// anything further is a fatal error. The checks run in order of priority, and most of them end the
// turn when they act.
void MoveMonster(Monster* monster, int x, int y) {
  const int intelligence = MonsterIntelligence(monster);
  if (Game.TeleportWish != 0 && TeleportMonsterRandomly(monster)) return;
  // A summon wish replaces only the ability roll; the monster must still see its target or be
  // lucky, and be hostile enough or attacking. Without sight, intelligence 50 gives a chance of 50
  // in 100 times 1 in 50, so 1 per cent.
  if (CanMonsterSummonHelp(monster) &&
      (EitherRollIsZero(GetMonsterAbilityValue(monster, kMonsterAbilitySummonsHelp)) ||
       Game.SummonWish != 0) &&
      (MonsterCanSeeTarget(monster) || (Random(100) < intelligence && Random(50) == 0)) &&
      (monster->attitude == kAttitudeAggravated ||
       monster->attitude == kAttitudeSlightlyAggravated ||
       monster->minor_action == kMonsterActionAttackTarget)) {
    MonsterSummonsHelp(monster, monster->x, monster->y);
    return;
  }
  int tx = -1;
  int ty = -1;
  GetTargetPosition(monster, monster->minor_target, &tx, &ty, false);
  if (IsOnMap(tx, ty)) {
    if (MonsterTryMagic(monster) || MonsterCastAtTarget(monster, monster->minor_target) ||
        MonsterCastsAtClose(monster, tx, ty)) {
      return;
    }
  }
  // No destination means staying on the spot.
  if (x == -1 && y == -1) {
    x = monster->x;
    y = monster->y;
  }
  if (std::abs(x - monster->x) > 1 || std::abs(y - monster->y) > 1) {
    FatalError("Illegal movement (%d, %d) -> (%d, %d).", monster->x, monster->y, x, y);
  }
  // The wail does not end the turn. An ambushing monster risks giving itself away only once in 3 x
  // 15 = 45 turns on average.
  if (MonsterHasAbility(monster, kMonsterAbilityDeadlyWail) && Random(3) == 0 &&
      (monster->attitude != kAttitudeAmbushing || Random(15) == 0)) {
    MonsterDeathWail(monster, monster->x, monster->y);
  }
  const bool stays = x == monster->x && y == monster->y;
  // A confused monster staggers even when it meant to stay, a stunned one only when it meant to
  // move. The new square may lie off the map or be the monster's own, which is why the checks
  // further down come after this.
  if (IsConfused(monster) || (IsStunned(monster) && !stays)) {
    // It staggers to a neighbour of its own square, never further.
    x = monster->x + Random(3) - 1;
    y = monster->y + Random(3) - 1;
  }
  if (MonsterPlantsTrap(monster) != 0 || MonsterRemovesTrap(monster) != 0 ||
      MonsterBuildsWall(monster) != 0) {
    return;
  }
  // Crushing the stone does not end the turn, so the monster can go on into the square if it may
  // now enter it.
  if (IsOnRockOrWall(x, y) && MonsterHasAbility(monster, kMonsterAbilityDigs)) {
    MonsterCrushesStone(monster, x, y);
  }
  if (MonsterOpensDoor(monster, x, y) != 0) return;
  if (UseItemsOnTheWay(monster, x, y, intelligence)) return;
  if ((x == monster->x && y == monster->y) || !IsOnMap(x, y) || !CanMonsterEnter(monster, x, y) ||
      IsSquareForbiddenToMonster(monster, x, y) != 0) {
    return;
  }
  if (IsMonsterAt(x, y)) {
    MonsterMovesIntoMonster(monster, x, y);
    return;
  }
  if (IsPCSquare(x, y)) {
    MonsterBumpsIntoPC(monster);
    return;
  }
  if (StaysInPlace(monster, x, y)) return;
  if (GetTile(x, y) == kTileBorder) {
    if (MayLeaveLevel(monster)) LeaveLevel(monster);
    return;
  }
  const int from_x = monster->x;
  const int from_y = monster->y;
  // Stored before the move; SidestepTowards refuses this square later.
  monster->previous_x = from_x;
  monster->previous_y = from_y;
  monster->Facing = StepDirection(from_x, from_y, x, y);
  MoveMonsterTo(from_x, from_y, x, y, monster);
  // If the monster did not end up on the chosen square, neither the energy changes nor the arrival
  // effects apply.
  if (monster->x != x || monster->y != y) return;
  AdjustStepEnergy(monster);
  ArriveOnSquare(monster, x, y);
}

// On entry (*x, *y) is the distant target, on return the square to step to. When the monster
// already stands on the target, both stay as they are.
void StepTowardsTarget(const Monster* monster, int* x, int* y) {
  const int tx = *x;
  const int ty = *y;
  if (tx == monster->x && ty == monster->y) return;
  int cx = monster->x;
  int cy = monster->y;
  // Half the time a monster with a clear view moves by signs alone: from (5, 5) towards (9, 6) it
  // goes to (6, 6). Otherwise it follows the straight line, which need not begin with a diagonal.
  if (!IsBlind(monster) && MonsterHasLineOfSightTo(monster, tx, ty) && Random(2) == 0) {
    cx += Sign(tx - cx);
    cy += Sign(ty - cy);
  } else {
    StepAlongLine(&cx, &cy, monster->x, monster->y, tx, ty);
  }
  // A neighbour stands in for the target from here on.
  *x = cx;
  *y = cy;
  if (!IsMonsterAt(cx, cy)) {
    bool enters = CanMonsterEnter(monster, cx, cy);
    if (!enters && MayHandleDoor(monster, GetTile(cx, cy))) return;
    bool tunnels = MonsterHasAbility(monster, kMonsterAbilityDigs) && IsOnRockOrWall(cx, cy);
    // An open way is taken directly one time in three; otherwise the sidestep decides, which still
    // tries the straight direction first.
    if ((enters || tunnels) && Random(3) == 0) return;
  }
  // When no sidestep fits, the neighbour already stored stays in force; without it the distant
  // target would reach MoveMonster and be fatal there.
  SidestepTowards(monster, tx, ty, x, y);
}

void SidestepTowards(const Monster* monster, int tx, int ty, int* x, int* y) {
  const int towards = DirectionTowards(monster->x, monster->y, tx, ty);
  const int side = Random(2) == 0 ? 1 : -1;
  // The search fans out from the straight direction, with a random side first. For direction 0 and
  // side 1 it tries 0, 1, 7, 2, 6, 3, 5, with 0 tested twice. Direction 4, straight back, is left
  // out.
  for (int i = 0; i < 4; ++i) {
    for (int sign : {1, -1}) {
      // The second modulo brings negative values into 0 to 7, as -1 % 8 is -1 in C++: -1 becomes
      // 7.
      int direction = ((towards + sign * i * side) % 8 + 8) % 8;
      int cx = 0;
      int cy = 0;
      StepPosition(monster->x, monster->y, &cx, &cy, direction);
      if (!IsOnMap(cx, cy) || GetTile(cx, cy) == kTileBorder || !CanMonsterEnter(monster, cx, cy) ||
          IsMonsterAt(cx, cy)) {
        continue;
      }
      // The PC's square is a fitting step only for a monster that is after the PC; others go
      // around.
      if (IsPCSquare(cx, cy) && monster->minor_target != kTargetPC) continue;
      // Skipping the square it came from keeps the monster from pacing to and fro in front of an
      // obstacle.
      if (cx == monster->previous_x && cy == monster->previous_y) continue;
      *x = cx;
      *y = cy;
      return;
    }
  }
}

// The lowest trait bit that is set decides: a monster with bits 0 and 3 gets 20, not 90. Bosses
// are checked by ability only when no trait bit matched, and everything else gets 0.
int MonsterTrackingChance(const Monster* monster) {
  static constexpr int kChances[] = {20, 45, 70, 90, 98, 100};
  for (int bit = 0; bit < 6; ++bit) {
    if (MonsterHasTrait(monster, 1u << bit)) return kChances[bit];
  }
  if (IsBossMonster(monster)) {
    for (int code = 45; code <= 56; ++code) {
      if (BossHasAbility(monster, code)) return 90;
    }
  }
  return 0;
}

// A negative trail value means no trail on this square. A tracking chance of 0 fails each roll and
// one of 100 passes each.
bool MonsterFollowsTrail(const Monster* monster) {
  return GetPCTrail(monster->x, monster->y) >= 0 && Random(100) < MonsterTrackingChance(monster);
}

// The result starts as the monster's own square, so every early return means staying. If no refuge
// is worth the step, a monster that teleports may wish for that, and one cornered by a real threat
// beside it turns to fight.
void ChooseFleeStep(Monster* monster, int* x, int* y) {
  const int intelligence = MonsterIntelligence(monster);
  int tx = -1;
  int ty = -1;
  bool real_threat = false;
  *x = monster->x;
  *y = monster->y;
  if (!FindThreat(monster, intelligence, &tx, &ty, &real_threat)) return;
  int dx = -1;
  int dy = -1;
  ChooseFleeDestination(monster, tx, ty, &dx, &dy);
  if (CanMonsterSummonHelp(monster) &&
      (std::abs(tx - monster->x) > 2 || std::abs(ty - monster->y) > 2 || Random(4) == 0) &&
      MonsterCanSeeTarget(monster) && Random(100) < intelligence) {
    // Only a request; the summoning itself is left to MoveMonster, which applies its own
    // conditions.
    Game.SummonWish = 1;
  }
  // The monster also stays when the refuge lies nearer to the threat than it stands now. For a
  // refuge next to the threat intelligence decides: at 100 it refuses in 99 of 200 cases.
  bool stay = dx < 0 || (IsNextTo(dx, dy, tx, ty) && Random(200) + 1 < intelligence) ||
              Distance(tx, ty, dx, dy) < Distance(tx, ty, monster->x, monster->y);
  if (!stay && (dx != monster->x || dy != monster->y)) {
    *x = dx;
    *y = dy;
    StepTowardsTarget(monster, x, y);
    return;
  }
  if (MonsterHasAbility(monster, kMonsterAbilityTeleports) && Random(100) + 1 < intelligence) {
    Game.TeleportWish = 1;
    return;
  }
  // A guessed threat, a bare square as target, or the PC as seen by its own companion is not
  // attacked; the monster just stays.
  if (!real_threat || !IsNextToSquare(monster, tx, ty) || monster->minor_target == kTargetSquare ||
      (monster->attitude == kAttitudeCompanion && monster->minor_target == kTargetPC)) {
    return;
  }
  TurnToFight(monster);
  *x = tx;
  *y = ty;
}

// The distance to the threat is the base, to which the rest is added. An open door at distance 6
// rates 11, and 6 if a companion stands on it. The 1000 penalties outweigh any bonus and push a
// square below the starting mark of ChooseFleeDestination.
int RateFleeSquare(const Monster* monster, int x, int y, int threat_x, int threat_y) {
  if (!CanMonsterEnter(monster, x, y)) return -1000;
  int tile = GetTile(x, y);
  int rating = Distance(x, y, threat_x, threat_y);
  if (tile == kTileOpenDoor || tile == kTileBrokenDoor) rating += 5;
  // The roll is stored, not made here, so all squares of one search are judged with the same
  // insight.
  if (MonsterIntelligence(monster) >= Game.MonsterTurnRoll2) {
    if (GetFeature(x, y) == kFeatureKnownTrap) {
      switch (GetTrapTypeAt(x, y)) {
        case 7:
          rating += 1;
          break;
        case 8:
          rating += 5;
          break;
        case 9:
          rating += 10;
          break;
        case 10:
          rating += 3;
          break;
        default:
          rating -= 3;
          break;
      }
    }
    if ((x == 0 || y == 0) && std::abs(x - threat_x) != std::abs(y - threat_y)) rating += 3;
  }
  const Monster* other = GetMonsterAt(x, y);
  if (other != nullptr && other->attitude == kAttitudeCompanion) rating -= 5;
  if (tile == kTileBorder) rating += MayLeaveLevel(monster) ? 10 : -1000;
  if (tile == kTileWater && MonsterSpecialDefense(monster, kMonsterDefenseSwims) == 0)
    rating -= 1000;
  return rating;
}

// Must hold both when a refuge is rated and when the step is made: only a fleeing monster that is
// neither unique nor flagged with its own name may cross the border.
bool MayLeaveLevel(const Monster* monster) {
  return !IsUniqueMonsterType(monster->type) && !IsMonsterFlagSet(monster, kMonsterOwnName) &&
         monster->minor_action == kMonsterActionFlee;
}

// False means that the monster was not moved, and MoveMonster then carries on with a normal turn.
// The goal is drawn at random up to 1000 times, so a crowded level can end without one.
bool TeleportMonsterRandomly(Monster* monster) {
  if (HasLevelFlag(kLevelFlagNoTeleport) != 0 &&
      MonsterSpecialDefense(monster, kMonsterDefenseUnique) == 0) {
    return false;
  }
  int x = -1;
  int y = -1;
  for (int attempt = 0; attempt < 1000 && x < 0; ++attempt) {
    int cx = Random(MapWidth);
    int cy = Random(MapRows());
    int tile = GetTile(cx, cy);
    if (!IsMonsterAt(cx, cy) && CanMonsterEnter(monster, cx, cy) && tile != kTileBorder &&
        tile != kTileWater && !IsPCSquare(cx, cy)) {
      x = cx;
      y = cy;
    }
  }
  if (x < 0) return false;
  // Inside and outside of teleport-proof rooms do not mix: a jump must start and end on the same
  // side.
  if (IsInTeleportProofRoom(x, y) != IsInTeleportProofRoom(monster->x, monster->y)) return false;
  // Noted before the move, because the message on arrival depends on whether the PC saw it vanish.
  const bool seen_leaving = CanPCSeeMonster(monster);
  const int from_x = monster->x;
  const int from_y = monster->y;
  if (seen_leaving) {
    PrintMessage("%s suddenly disappears.", GetMonsterSubjectName(monster).c_str());
    RecordMonsterAbility(monster, kMonsterAbilityTeleports);
  }
  RemoveMonsterFromMap(from_x, from_y);
  monster->previous_x = from_x;
  monster->previous_y = from_y;
  PlaceMonsterUnchecked(x, y, monster);
  if (CanPCSeeMonster(monster)) {
    DrawSquare(x, y);
    if (seen_leaving) {
      PrintMessage("%s immediately reappears!", GetMonsterSubjectName(monster).c_str());
    } else {
      PrintMessage("Suddenly %s appears out of nowhere!",
                   GetMonsterIndefiniteName(monster).c_str());
    }
    RecordMonsterAbility(monster, kMonsterAbilityTeleports);
  }
  // Comes last because the trap may destroy the monster; after this the pointer is not used again.
  CheckMonsterTrapAt(x, y);
  return true;
}

// Directions run clockwise from 0 for a smaller y. From (5, 5) to (6, 4) the signs are dx 1 and dy
// -1, which gives 1. Equal squares or a start of -1 give a random direction, so the middle entry
// of the table is not reached.
int StepDirection(int x1, int y1, int x2, int y2) {
  if (x1 == -1 || y1 == -1 || (x1 == x2 && y1 == y2)) return Random(8);
  static constexpr int kBySigns[3][3] = {{7, 0, 1}, {6, 0, 2}, {5, 4, 3}};  // [dy + 1][dx + 1]
  return kBySigns[Sign(y2 - y1) + 1][Sign(x2 - x1) + 1];
}

void GetTargetData(int target, int* speed, int* energy) {
  if (target == kTargetPC) {
    *speed = GetPCSpeed();
    *energy = Game.PCEnergy;
    return;
  }
  // Only the PC and living monsters have speed and energy, so callers must sort out other targets
  // beforehand.
  if (target < 0) FatalError("Invalid target in 'GetTargetData' (%d).", target);
  const Monster* other = FindMonsterBySerial(target);
  if (other == nullptr) FatalError("Monster target got lost.");
  *speed = GetMonsterSpeed(other);
  *energy = other->energy;
}

bool CanHitAndRun(const Monster* monster) {
  int x = -1;
  int y = -1;
  GetTargetPosition(monster, monster->minor_target, &x, &y, false);
  if (!IsNextToSquare(monster, x, y)) return false;
  // Must come before GetTargetData, which has nothing to report for a bare square.
  if (monster->minor_target == kTargetSquare) return true;
  int speed = 0;
  int energy = 0;
  GetTargetData(monster->minor_target, &speed, &energy);
  // The target must be close to acting and the monster at least three times as fast: energy 900
  // and speed 100 make 1000, and the monster then needs speed 300.
  return energy + speed >= 1000 && GetMonsterSpeed(monster) >= 3 * speed;
}

bool IsHitAndRunPossible(const Monster* monster) {
  return monster->minor_action == kMonsterActionAttackTarget && CanHitAndRun(monster);
}

// A target whose serial number no longer finds a monster, and any negative target, is replaced by
// the PC.
void RefreshMinorTarget(Monster* monster) {
  if (monster->minor_target >= 0 && FindMonsterBySerial(monster->minor_target) != nullptr) return;
  monster->minor_target = kTargetPC;
}

}  // namespace varn
