/*
 * Brings new monsters to the side of a caller and works out the effect of monster songs on the PC.
 * Both kinds of call scan the squares around a point in repeated passes: a record is created,
 * given an attitude and the caller's target, tested against the square, then placed or deleted.
 * The permission tests are not repeated by the calls, so they have to be asked first. What a call
 * costs is kept on the caller's own record. Messages and the interruption of the PC follow just
 * when an arrival landed in view.
 */
#include "monsters/monster_calls.h"

#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// Bits of extra_flags. The first is set on the caller alone and bars a second call, the second on
// caller and brethren alike; the saved record keeps both.
constexpr uint32_t kExtraCalledSwarm = 0x100000;
constexpr uint32_t kExtraSwarm = 0x200000;
constexpr int kWalkInterruptedByMonsters = 15;
constexpr int kReach = 4;  // allies arrive within 4 squares each way
constexpr int kPasses = 10;

// One square of the 9 x 9 around (x, y) fit for a newcomer: free, one in
// five, off the PC's row and column, and in a straight passable line from
// the caller when there is one.
bool IsCallSquare(const Monster* caller, int x, int y) {
  // The scan runs past the edge for a caller near it, from -2 for x = 2, so the map test has to
  // come before the tests that look at the square.
  if (!IsOnMap(x, y) || IsSquareBlockedForMonster(x, y)) return false;
  if (Random(5) != 0) return false;
  if (x == Game.Vitals.x || y == Game.Vitals.y) return false;
  return caller == nullptr || IsLinePassable(caller->x, caller->y, x, y);
}

// The orders a caller hands on to the newcomer.
void PassOnOrders(const Monster* caller, Monster* newcomer) {
  if (caller == nullptr) return;
  // The minor action is asked first: a caller fighting one target while its major order names
  // another sends the newcomer after the first. Other orders are not handed on.
  if (caller->minor_action == kMonsterActionAttackTarget) {
    SetMajorMonsterAction(newcomer, kMonsterActionAttack, caller->minor_target, -1);
    SetMinorMonsterAction(newcomer, kMonsterActionAttackTarget, caller->minor_target, -1);
  } else if (caller->major_action == kMonsterActionAttack) {
    SetMajorMonsterAction(newcomer, kMonsterActionAttack, caller->major_target, -1);
    SetMinorMonsterAction(newcomer, kMonsterActionAttackTarget, caller->major_target, -1);
  }
}

int AllyAttitude(const Monster* summoner) {
  if (summoner == nullptr) return kAttitudeSlightlyAggravated;
  if (summoner->attitude == kAttitudeCompanion) return kAttitudeFriendly;
  if (GetMonsterAlignment(summoner) == kMonsterLawful && !IsMonsterHostile(summoner) &&
      GetPCAlignmentGroup() == 2) {
    return kAttitudeFriendly;
  }
  return summoner->type == kMasterSummoner ? kAttitudeAggravated : kAttitudeSlightlyAggravated;
}

void ArrivalsInterruptPC() {
  InterruptWalking(kWalkInterruptedByMonsters);
  InterruptPCUnlessParalyzed(0);
}

void SleepSong(int power) {
  // The power test comes first and keeps Random from a range of 0 or less. A roll of 0 to power -
  // 1 must beat the willpower: power 20 cannot affect a PC with willpower 19 or more.
  if (power <= 0 || Random(power) <= GetPCAttribute(kWillpower) || IsPCAsleep() ||
      PCHasIntrinsic(kSleepResistance)) {
    return;
  }
  PrintYouMessage("suddenly feel very sleepy.");
  AddPCSleep(Random(std::max(2, power / 2)) + 1);
}

void ConfusingMelody() {
  const int roll = RollOpenEnded(20, 120);
  // Each item widens the bonus roll by 6: two items add 0 to 11 to the mana, while no item gives
  // Random(1), which is 0.
  const int items = CountWornItemsGrantingIntrinsic(kConfusionResistance);
  if (roll <= GetPCAttribute(kMana) + Random(std::max(1, 6 * items))) return;
  PrintYouMessage("feel confused due to the disharmonic nature of the melody.");
  AddPCConfusion(RollDice("3d5"));
}

}  // namespace

bool CanMonsterSummonHelp(const Monster* monster) {
  if (!MonsterHasAbility(monster, kMonsterAbilitySummonsHelp)) return false;
  if ((monster->flags & kMonsterExhausted) != 0) return false;
  // A monster that was itself summoned passes this one time in 40, which damps chains of
  // summoners. Because of the roll, asking twice can give two answers.
  if ((monster->flags & kMonsterSummonedAlly) != 0 && Random(40) != 0) return false;
  if (GetLiveMonsterCount() >= GetMaxMonstersForLevel()) return false;
  return monster->confusion_timer == 0 && monster->stun_timer == 0 &&
         monster->summoning_pause == 0 && monster->summoning_reserve > 0;
}

void MonsterSummonsHelp(Monster* summoner, int x, int y) {
  int roll = 0;
  int type = 0;
  if (summoner != nullptr) {
    roll = MonsterTypeWeight(summoner->type) > 250 ? RollDice("2d4") : RollDice("3d3");
    type = GetSupportMonsterType(summoner);
  } else {
    roll = RollDice("3d3");
    type = RandomSupportType(GetDungeonLevel());
  }
  if (CurrentLevelKind() == kLevelKindIcy) return;
  int to_place = roll;
  if (summoner != nullptr && summoner->type == kElderChaosGod) to_place = 3 * roll;
  if (summoner != nullptr && summoner->type == kGreaterDaemon) to_place = 1;
  const int half = roll / 2;
  int placed = 0;
  bool any_in_view = false;
  // The first pass runs in any case, later ones while at least half the roll is still to place.
  // With a roll of 7, half is 3: if the first pass places 5, the 2 left over are dropped.
  for (int pass = 0; pass < kPasses && (pass == 0 || to_place >= half); ++pass) {
    for (int sx = x - kReach; sx <= x + kReach && to_place > 0; ++sx) {
      for (int sy = y - kReach; sy <= y + kReach && to_place > 0; ++sy) {
        if (!IsCallSquare(summoner, sx, sy)) continue;
        // Each ally placed uses up one of the reserve, so a reserve of 2 ends a roll of 7 at two
        // allies. Testing before CreateMonster avoids a needless record.
        if (summoner != nullptr && summoner->summoning_reserve <= placed) continue;
        Monster* ally = CreateMonster(type);
        ally->attitude = AllyAttitude(summoner);
        if (summoner != nullptr && (summoner->flags & kMonsterArenaFighter) != 0) {
          ally->flags |= kMonsterArenaFighter;
        }
        ally->flags |= kMonsterSummonedAlly;
        PassOnOrders(summoner, ally);
        // Fitness depends on the monster, so the record must exist before the test; a rejected one
        // is deleted and counts against neither roll nor reserve.
        if (IsSquareUnfitForMonster(ally, sx, sy)) {
          DeleteMonster(&ally);
          continue;
        }
        if (Random(3) == 0) RaiseMonsterLevels(ally, Random(3));
        PlaceMonster(sx, sy, ally);
        ++placed;
        --to_place;
        if (IsSquareInView(sx, sy)) any_in_view = true;
      }
    }
  }
  if (summoner != nullptr) {
    summoner->summoning_reserve = static_cast<int16_t>(summoner->summoning_reserve - placed);
    if (summoner->type != kMasterSummoner) {
      // More allies and a lower level mean a longer pause. Level 20 gives the factor 3, so 4
      // allies give Random(22) + 3, that is 3 to 24; from level 40 on the factor stays 1.
      const int level_factor = std::max(1, 5 - GetMonsterTypeLevel(summoner->type) / 10);
      summoner->summoning_pause = static_cast<uint16_t>(Random(placed * level_factor + 10) + 3);
    }
    // Five allies tire the summoner in 6 of 30 cases. The bit then makes CanMonsterSummonHelp
    // refuse.
    if (Random(30) <= placed) summoner->flags |= kMonsterExhausted;
  }
  if (!any_in_view) return;
  if (summoner != nullptr && IsSquareInView(x, y)) {
    PrintMessage("%s summons some help!", C(GetMonsterSubjectName(summoner)));
    if ((summoner->flags & kMonsterExhausted) != 0) {
      EndMessageLine();
      PrintMessage("%s looks exhausted.", C(GetMonsterSubjectName(summoner)));
    }
    if (CanPCSeeMonster(summoner)) RecordMonsterAbility(summoner, kMonsterAbilitySummonsHelp);
  } else {
    PrintMessage("Suddenly some monsters seem to appear out of nowhere!");
  }
  ArrivalsInterruptPC();
}

bool CanCallBrethren(const Monster* monster) {
  return MonsterHasAbility(monster, kMonsterAbilitySwarms) &&
         (monster->extra_flags & kExtraCalledSwarm) == 0;
}

// Unlike MonsterSummonsHelp, this needs a caller and draws on no reserve: the ability's power sets
// the number, and the passes go on until all are placed or ten are done.
void MonsterCallsBrethren(Monster* caller, int x, int y) {
  int to_place = GetMonsterAbilityPower(caller, kMonsterAbilitySwarms);
  const int type = GetSwarmLeaderType(caller);
  const int group = NewMonsterGroupId();
  if (CurrentLevelKind() == kLevelKindIcy) return;
  // Set before the search, so the one call is spent even when no square is fit, but after the icy
  // test, which leaves it unspent.
  caller->extra_flags |= kExtraCalledSwarm | kExtraSwarm;
  caller->group = group;
  bool any_in_view = false;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int sx = x - kReach; sx <= x + kReach && to_place > 0; ++sx) {
      for (int sy = y - kReach; sy <= y + kReach && to_place > 0; ++sy) {
        if (!IsCallSquare(caller, sx, sy)) continue;
        Monster* brother = CreateMonster(type);
        brother->attitude = kAttitudeAggravated;
        brother->group = group;
        brother->extra_flags |= kExtraSwarm;
        PassOnOrders(caller, brother);
        if (IsSquareUnfitForMonster(brother, sx, sy)) {
          DeleteMonster(&brother);
          continue;
        }
        PlaceMonster(sx, sy, brother);
        --to_place;
        if (IsSquareInView(sx, sy)) any_in_view = true;
      }
    }
  }
  if (!any_in_view) return;
  if (IsSquareInView(x, y)) {
    PrintMessage("%s calls %s brethren to swarm you in a bloody all-out attack!",
                 C(GetMonsterSubjectName(caller)), C(GetMonsterPossessive(caller)));
    if (CanPCSeeMonster(caller)) RecordMonsterAbility(caller, kMonsterAbilitySwarms);
  } else {
    PrintMessage("Suddenly some monsters seem to charge at you out of nowhere!");
  }
  ArrivalsInterruptPC();
}

void MonsterSings(Monster* monster) {
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s %s", C(GetMonsterSubjectName(monster)),
                 IsPCDeaf() ? "seems to yell something!" : "sings!");
    RecordMonsterAbility(monster, kMonsterAbilityAlluringSong);
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a strange song!");
  }
  if (IsGhostMonster(monster)) {
    SleepSong(Game.GhostTable[monster->ghost_index].level + 15);
    return;
  }
  switch (monster->type) {
    case kJackalwere: SleepSong(5 + Random(15)); break;
    case kHarpy: SleepSong(15 + Random(10)); break;
    case kFairyDragon: ConfusingMelody(); break;
    // A kind given the song ability needs a case above, or its song ends in this error.
    default: FatalError("Songs are not yet implemented for a monster of type %d.", monster->type);
  }
}

bool HasFreeSquaresInView() {
  int free_squares = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y <= MapHeight - 6; ++y) {
      if (x == Game.Vitals.x && y == Game.Vitals.y) continue;
      if (!IsSquareInView(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) continue;
      // Two free squares still give false; the third ends the search.
      if (++free_squares > 2) return true;
    }
  }
  return false;
}

}  // namespace varn
