/*
 * Settles what happens when a monster's step meets a door, a forbidden square, another monster or
 * the PC. Against a monster that is not a companion, a swap is tried first; only if that neither
 * happens nor makes the mover wait do the rules on who may fight whom decide about an attack.
 * Game.MonsterSwapDone carries the news of a swap back to the caller, and SwappedThisTurn keeps a
 * displaced monster from being displaced again. Door traps and floor traps can remove a monster,
 * so the code keeps serial numbers across them and looks the monster up again.
 */
#include "monsters/monster_encounters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/monster_kinds.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/shop_watch.h"
#include "world/door_traps.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/monster_traps.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kDoorNoiseDifficulty = 500;
constexpr uint32_t kMonsterDefenseIncorporeal = kMonsterDefensePassesRock;

bool IsDoorTileCode(int tile) {
  return tile == kTileLockedDoor || tile == kTileOpenDoor || tile == kTileSecretDoor ||
         tile == kTileClosedDoor || tile == kTileTrappedLockedDoor || tile == kTileBrokenDoor ||
         tile == kTileFoundTrapDoor;
}

// Diagonal neighbours count, and so does the PC's own square.
bool IsNextToPC(int x, int y) {
  return std::abs(x - Game.Vitals.x) <= 1 && std::abs(y - Game.Vitals.y) <= 1;
}

const char* DoorArticle(int x, int y) { return IsNextToPC(x, y) ? "The" : "A"; }

// A deaf PC makes no listening check at all.
bool HearsDoorNoise() {
  return !IsPCDeaf() && PCSkillCheck(kSkillListening, kDoorNoiseDifficulty) != 0;
}

// Takes a serial instead of a pointer, because the monster may already be deleted. The answer is
// false both for a monster that is gone and for one that has been moved elsewhere.
bool IsStillOn(int serial, int x, int y) {
  const Monster* monster = FindMonsterBySerial(serial);
  return monster != nullptr && monster->x == x && monster->y == y;
}

// The shopkeeper opens any door of his shop by magic.
int ShopkeeperOpensDoor(Monster* monster, int x, int y) {
  // Neither a lock nor a trap is looked at here: any door tile that reaches this point simply
  // becomes an open door. What the PC sees is noted before the tile changes, since the message
  // comes first.
  bool sees_door = PCCanSeeSquare(x, y);
  if (sees_door && CanPCSeeMonster(monster)) {
    PrintMessage("%s opens the door%s%s.", GetMonsterSubjectName(monster).c_str(),
                 IsShopRoomAt(x, y) ? " to his shop" : "",
                 IsNextToSquare(monster, x, y) ? "" : " with a wave of his hand");
  } else if (sees_door) {
    PrintMessage("The door is opened!");
  }
  ChangeTile(x, y, kTileOpenDoor);
  NotifyGameEvent(kDoorOpenedEvent);
  if (PCCanSeeSquare(x, y)) Game.MonsterViewChanged = 1;
  return 1;
}

// Returns 0 when the door holds. The trait is tested first, so a monster without it makes no roll;
// with it, a huge one succeeds 95 times in 100 and a tiny one 10 times.
int BreakDoor(Monster* monster, int x, int y) {
  if (!MonsterHasTrait(monster, kMonsterTraitBreaksDoors) ||
      !RollSizeClassChance(GetMonsterSize(monster))) {
    return 0;
  }
  if (PCCanSeeSquare(x, y)) {
    Game.MonsterViewChanged = 1;
    std::string by;
    if (PCCanSeeSquare(monster->x, monster->y)) by = " by " + GetMonsterDefiniteName(monster);
    PrintMessage("%s door is shattered%s.", DoorArticle(x, y), by.c_str());
  } else if (HearsDoorNoise()) {
    PrintYouMessage("hear a crashing sound.");
  }
  // Only a door on a room square leaves a broken door behind; elsewhere the square turns into
  // plain corridor.
  ChangeTile(x, y, IsRoomAt(x, y) ? kTileBrokenDoor : kTileCorridor);
  return 1;
}

int OpenDoor(Monster* monster, int x, int y, int tile) {
  if (tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor) {
    // Copied before the trap goes off, because afterwards the pointer may lead to a deleted
    // monster.
    const int serial = monster->serial;
    const int from_x = monster->x;
    const int from_y = monster->y;
    ExecuteMonsterDoorTrapAt(monster, x, y);
    // A monster that died or was moved opens nothing, yet the result is 1: its attempt on the door
    // has been dealt with.
    if (!IsStillOn(serial, from_x, from_y)) return 1;
  }
  ChangeTile(x, y, kTileOpenDoor);
  if (PCCanSeeSquare(x, y)) {
    Game.MonsterViewChanged = 1;
    if (PCCanSeeSquare(monster->x, monster->y)) {
      PrintMessage("%s opens a door.", GetMonsterSubjectName(monster).c_str());
    } else {
      PrintMessage("%s door is opened.", DoorArticle(x, y));
    }
  } else if (HearsDoorNoise()) {
    PrintYouMessage("hear the sound of a door opening.");
  }
  return 1;
}

bool IsRoomBound(const Monster* monster) {
  return IsMonsterFlagSet(monster, kMonsterOwnName) ||
         (monster->extra_flags & kMonsterExtraRoomBound) != 0;
}

bool IsIdleWanderer(const Monster* monster) {
  return monster->major_action == kMonsterActionIdle &&
         monster->minor_action == kMonsterActionWander;
}

// The binding goes by type, with two exceptions: the fool is free once he is a companion, and the
// master thief is bound only on the outlaw village level and only under his own set name.
bool IsBoundToVillage(const Monster* monster) {
  switch (monster->type) {
    case kFarmerMonster:
    case kChild:
    case kGoodwife:
    case kBabyWaterDragon:
    case kMadMinstrel:
    case kCarpenter:
    case kTinyGirl:
      return true;
    case kFool:
      return monster->attitude != kAttitudeCompanion;
    case kMasterThief:
      return CurrentLevelKind() == kLevelKindOutlawVillage &&
             std::strcmp(monster->name, "Zuduviz") == 0 &&
             IsMonsterFlagSet(monster, kMonsterOwnName);
    default:
      return false;
  }
}

// Keeps more than two squares away from each side of the box. With BoxLeft() 10 and BoxRight() 50,
// x may run from 13 to 47.
bool IsInsideInnerVillage(int x, int y) {
  return x > BoxLeft() + 2 && x < BoxRight() - 2 && y > BoxTop() + 2 && y < BoxBottom() - 2;
}

// Without a debt the shopkeeper keeps to the shop squares around his post but off the post itself:
// for a post at (20, 10), (21, 11) is allowed while (20, 10) and (22, 10) are not. With a debt
// only the post is allowed, and only while he can see the PC; otherwise every square is forbidden.
bool IsShopDutyForbidden(const Monster* monster, int x, int y) {
  if (!IsShopRoomAt(x, y)) return true;
  const int door_x = CurrentLevelInfo().shop_post_x;
  const int door_y = CurrentLevelInfo().shop_post_y;
  const bool on_door = x == door_x && y == door_y;
  if (GetPCShopDebt() > 0) return !on_door || !MonsterCanSeePC(monster);
  return on_door || std::abs(x - door_x) > 1 || std::abs(y - door_y) > 1;
}

bool IsFriendAttitude(int attitude) {
  return attitude == kAttitudeFriendly || attitude == kAttitudeAmbushing ||
         attitude == kAttitudePeaceful || attitude == kAttitudeCompanion;
}

// Either order is enough, the current minor one or the standing major one.
bool IsOrderedAgainstPC(const Monster* monster) {
  return (monster->minor_action == kMonsterActionAttackTarget &&
          monster->minor_target == kTargetPC) ||
         (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC);
}

bool IsHostileAttitude(int attitude) {
  return attitude == kAttitudeAggravated || attitude == kAttitudeSlightlyAggravated;
}

// Relies on the type numbers from kSteelGolem to kSteelZombie being one unbroken run; a kind
// inserted between them would count as a golem too.
bool IsGolemOfArtificer(int type) { return type >= kSteelGolem && type <= kSteelZombie; }

bool IsHelpless(const Monster* monster) {
  return monster->paralysis_timer != 0 || monster->stun_timer != 0 ||
         monster->confusion_timer != 0 || monster->blindness_timer != 0;
}

bool CanSwapAttitude(int attitude) {
  return attitude == kAttitudeAggravated || attitude == kAttitudeStandard ||
         attitude == kAttitudeSlightlyAggravated;
}

void RedrawIfSeen(int x, int y) {
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
}

void SwapPlaces(Monster* monster, Monster* other) {
  Game.MonsterSwapDone = 1;
  const int mx = monster->x;
  const int my = monster->y;
  const int ox = other->x;
  const int oy = other->y;
  // The PC is told only if one of the squares and one of the two monsters can be seen and the swap
  // touches a square next to the PC. A mover of equal size squeezes past; only a larger one
  // displaces.
  if ((PCCanSeeSquare(mx, my) || PCCanSeeSquare(ox, oy)) &&
      (CanPCSeeMonster(monster) || CanPCSeeMonster(other)) &&
      (IsNextToPC(mx, my) || IsNextToPC(ox, oy))) {
    PrintMessage("%s %s %s.", GetMonsterSubjectName(monster).c_str(),
                 GetMonsterSize(monster) > GetMonsterSize(other) ? "displaces" : "squeezes past",
                 GetMonsterDefiniteName(other).c_str());
  }
  monster->previous_x = mx;
  monster->previous_y = my;
  other->previous_x = ox;
  other->previous_y = oy;
  // Both cells are emptied before either monster is placed. Clearing the second cell after the
  // first placement would wipe the newcomer off the map.
  ClearMonsterMapCell(mx, my);
  ClearMonsterMapCell(ox, oy);
  PlaceMonsterUnchecked(ox, oy, monster);
  PlaceMonsterUnchecked(mx, my, other);
  // Taken before the traps are checked, since either trap may delete the monster standing on it.
  const int serial = monster->serial;
  const int other_serial = other->serial;
  // The other monster now stands here. Its trap may also affect the mover, so the mover's new
  // square is checked only if the mover is still on it.
  CheckMonsterTrapAt(mx, my);
  if (IsStillOn(serial, ox, oy)) CheckMonsterTrapAt(ox, oy);
  RedrawIfSeen(mx, my);
  RedrawIfSeen(ox, oy);
  // Fetched afresh by serial, because the old pointer may no longer be valid. The mark makes
  // TrySwapWithMonster refuse to displace this monster again.
  if (IsStillOn(other_serial, mx, my)) FindMonsterBySerial(other_serial)->SwappedThisTurn = 1;
}

}  // namespace

int MonsterOpensDoor(Monster* monster, int x, int y) {
  int tile = GetTile(x, y);
  // Open, broken and secret doors count as door tiles but leave a monster nothing to open. What
  // remains is closed, locked and trapped doors.
  if (!IsOnMap(x, y) || !IsDoorTileCode(tile) || tile == kTileOpenDoor || tile == kTileBrokenDoor ||
      tile == kTileSecretDoor) {
    return 0;
  }
  if (!MonsterHasTrait(monster, kMonsterTraitOpensDoors | kMonsterTraitBreaksDoors) &&
      MonsterHasFlag(monster, kMonsterFlagHumanoid) == 0) {
    return 0;
  }
  // Comes before the test for a lock, so the shopkeeper never has to break a door. For the others
  // a plain lock means breaking, while a trapped locked door goes to OpenDoor and needs no roll.
  if (monster->type == kShopkeeper) return ShopkeeperOpensDoor(monster, x, y);
  if (tile == kTileLockedDoor) return BreakDoor(monster, x, y);
  return OpenDoor(monster, x, y, tile);
}

// Only judges the square and changes nothing. The rules are independent of each other, and the
// first one that applies forbids the step.
int IsSquareForbiddenToMonster(const Monster* monster, int x, int y) {
  if (monster->type == kShopkeeper && monster->attitude == kAttitudePeaceful &&
      IsShopAttended() && IsShopDutyForbidden(monster, x, y)) {
    return 1;
  }
  // The monster's own square must be on the map before it is asked whether it is a room. A
  // room-bound monster may not cross between room and non-room in either direction; a room-kept
  // one may enter but not leave.
  if (IsIdleWanderer(monster) && IsOnMap(monster->x, monster->y)) {
    bool inside = IsRoomAt(monster->x, monster->y);
    bool goes_inside = IsRoomAt(x, y);
    if (IsRoomBound(monster) && inside != goes_inside) return 1;
    if ((monster->extra_flags & kMonsterExtraRoomKept) != 0 && inside && !goes_inside) return 1;
  }
  // A villager who is hostile or is attacking a target may leave the inner village.
  if (IsBoundToVillage(monster) && !IsHostileAttitude(monster->attitude) &&
      monster->minor_action != kMonsterActionAttackTarget && !IsInsideInnerVillage(x, y)) {
    return 1;
  }
  if (monster->type == kDruidMonster && monster->attitude == kAttitudePeaceful) {
    int feature = GetFeature(x, y);
    if (feature == kFeaturePit || feature == kFeatureHiddenTrap || feature == kFeatureKnownTrap)
      return 1;
    // The druid stays within five squares of a fixed point in the box: with BoxLeft() 1 the centre
    // column is 39, so x may run from 34 to 44.
    if (std::abs(x - (BoxLeft() + 38)) > 5 || std::abs(y - (BoxTop() + 9)) > 5) return 1;
  }
  // Bars only the step from the right half of the map to the left half. A gladiator already on the
  // left may move there freely.
  if (monster->type == kDwarvenGladiator && monster->attitude == kAttitudePeaceful &&
      CurrentLevelKind() == kLevelKindArenaDungeon && x <= MapWidth / 2 &&
      monster->x > MapWidth / 2) {
    return 1;
  }
  return 0;
}

// Returns true only when an attack was made. False covers a swap, waiting and every reason for
// holding back.
bool MonsterMovesIntoMonster(Monster* monster, int x, int y) {
  Monster* other = GetMonsterAt(x, y);
  if (other == nullptr || other == monster) return false;
  if (other->attitude != kAttitudeCompanion) {
    // Cleared first, so that a swap from an earlier step is not taken for one made now. Companions
    // skip the swap and go straight to the fighting rules.
    Game.MonsterSwapDone = 0;
    if (TrySwapWithMonster(monster, other) != 0 || Game.MonsterSwapDone != 0) return false;
  }
  if (MayNotFight(monster, other) != 0) return false;
  if (IsFriendAttitude(monster->attitude) && IsFriendAttitude(other->attitude)) return false;
  // A monster out for the PC does not waste its blow on others that are hostile and merely waiting
  // or wandering, lying in ambush, or after the PC too.
  if (IsOrderedAgainstPC(monster) && (other->attitude == kAttitudeAmbushing ||
                                      ((other->minor_action == kMonsterActionWait ||
                                        other->minor_action == kMonsterActionWander) &&
                                       IsHostileAttitude(other->attitude)) ||
                                      IsOrderedAgainstPC(other))) {
    return false;
  }
  // Fights between hostile and standard monsters that the PC cannot see are let through only once
  // in 200 tries.
  if (!CanPCSeeMonster(monster) && !CanPCSeeMonster(other) &&
      ((IsMonsterHostile(monster) && other->attitude == kAttitudeStandard) ||
       (IsMonsterHostile(other) && monster->attitude == kAttitudeStandard)) &&
      Random(200) != 0) {
    return false;
  }
  if (other->type == kShopkeeper || other->type == kEternalGuardian) return false;
  if (other->type == kCuteDog && Random(6) != 0) return false;
  int attitude = monster->attitude;
  if ((other->extra_flags & kMonsterHarmedByPC) != 0 &&
      (attitude == kAttitudeStandard || attitude == kAttitudeFriendly ||
       attitude == kAttitudePeaceful || attitude == kAttitudeCompanion)) {
    return false;
  }
  // Companions are missing from this list, unlike the one above, so they do attack hostile
  // monsters that the PC has not harmed.
  if ((attitude == kAttitudeStandard || attitude == kAttitudeFriendly ||
       attitude == kAttitudePeaceful) &&
      IsMonsterHostile(other)) {
    return false;
  }
  // A stunned or confused monster loses one attack in four.
  if ((monster->stun_timer != 0 || monster->confusion_timer != 0) && Random(4) == 0) return false;
  MonsterAttacksMonster(monster->x, monster->y, x, y);
  return true;
}

// The order of the arguments matters: monster is the attacker and other the target. A target with
// its own name is spared, for example, but a named attacker is not held back by that rule.
int MayNotFight(const Monster* monster, const Monster* other) {
  const int type = monster->type;
  const int other_type = other->type;
  if (type == kAnimatedTree && other_type == kAnimatedTree) return 1;
  if ((other_type == kGhostLibrarian ||
       (other_type >= kArenaMaster && other_type <= kRatlingRebel)) &&
      other->minor_action != kMonsterActionAttackTarget) {
    return 1;
  }
  if (IsMonsterFlagSet(other, kMonsterOwnName)) return 1;
  if (type == kDwarvenArtificer) {
    // The artificer spares these golems unless the golem is attacking him. In the other direction
    // there is no exception: they never attack him.
    if (IsGolemOfArtificer(other_type) && !(other->minor_action == kMonsterActionAttackTarget &&
                                            other->minor_target == monster->serial)) {
      return 1;
    }
    if (other_type == kHealerMonster) return 1;
  }
  if (IsGolemOfArtificer(type) && other_type == kDwarvenArtificer) return 1;
  if (type == kHealerMonster || other_type == kHealerMonster) return 1;
  if (type == kRatlingTrader && monster->minor_action != kMonsterActionAttackTarget) return 1;
  bool companions = monster->attitude == kAttitudeCompanion;
  // Group 0 means no group. Members of one group spare each other only while both or neither are
  // companions, so a member that has joined the PC can fight its old group.
  if (monster->group != 0 && monster->group == other->group &&
      companions == (other->attitude == kAttitudeCompanion)) {
    return 1;
  }
  return 0;
}

// A result of 1 means that the mover must not fight, whether it swapped or just waits; 0 leaves
// the way to an attack open. Whether places were really exchanged shows only in
// Game.MonsterSwapDone.
int TrySwapWithMonster(Monster* monster, Monster* other) {
  if (monster->type == kAnimatedTree || other->type == kAnimatedTree) return 0;
  bool same_task = (monster->minor_action == other->minor_action &&
                    monster->minor_target == other->minor_target) ||
                   (monster->major_action == other->major_action &&
                    monster->major_target == other->major_target);
  // A helpless monster in front is not waited for, whatever its level.
  if (same_task && !IsHelpless(other) &&
      GetMonsterTypeLevel(monster->type) < GetMonsterTypeLevel(other->type)) {
    return 1;  // the weaker one waits behind
  }
  // Depends on the numeric order of the attitudes: it covers those from kAttitudeAmbushing to
  // kAttitudeCompanion, provided both monsters share the same one.
  if (monster->attitude == other->attitude && monster->attitude >= kAttitudeAmbushing &&
      monster->attitude <= kAttitudeCompanion) {
    return 1;
  }
  if (other->SwappedThisTurn != 0 || IsUniqueMonsterType(other->type) ||
      other->attitude == kAttitudePeaceful || MonsterHasTrait(other, kMonsterTraitHoldsGround) ||
      MonsterSpecialDefense(monster, kMonsterDefenseIncorporeal) != 0 ||
      MonsterSpecialDefense(other, kMonsterDefenseIncorporeal) != 0 ||
      !CanSwapAttitude(monster->attitude) || !CanSwapAttitude(other->attitude)) {
    return 0;
  }
  // Each must be able to stand on the other's square. If not, the mover waits instead of fighting.
  if (!CanMonsterEnter(monster, other->x, other->y) ||
      !CanMonsterEnter(other, monster->x, monster->y)) {
    return 1;
  }
  // One time in five the swap is dropped although it was possible, and the 0 lets the caller go on
  // to its fighting rules.
  if (Random(5) == 0) return 0;
  SwapPlaces(monster, other);
  return 1;
}

// Returns true only when the PC was attacked. Peaceful, friendly and companion monsters never get
// that far.
bool MonsterBumpsIntoPC(Monster* monster) {
  int attitude = monster->attitude;
  if (attitude == kAttitudePeaceful || attitude == kAttitudeCompanion) return false;
  if (attitude == kAttitudeFriendly) {
    if (Random(10) == 0 && !IsPCDeaf() && MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0) {
      PrintMessage("%s %s at you in a friendly manner.", GetMonsterSubjectName(monster).c_str(),
                   GetMonsterSoundVerb(monster).c_str());
    }
    return false;
  }
  if (attitude == kAttitudeStandard) {
    // A standard monster attacks on one bump in eight, and in the moving forest on one in four of
    // those, so one in 32.
    if (Random(8) < 7) return false;
    if (CurrentLevelKind() == kLevelKindMovingForest && Random(4) < 3) return false;
  }
  // A monster that had no quarrel yet turns aggravated and gets its order before the blow, so it
  // keeps after the PC afterwards. One that is fleeing or already has a target strikes too, but
  // keeps its attitude and orders.
  if (monster->minor_action != kMonsterActionFlee &&
      monster->minor_action != kMonsterActionAttackTarget &&
      (attitude == kAttitudeStandard || attitude == kAttitudeSlightlyAggravated ||
       attitude == kAttitudeAmbushing)) {
    monster->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(monster, kTargetPC);
  }
  MonsterAttacksPC(monster->x, monster->y);
  return true;
}

}  // namespace varn
