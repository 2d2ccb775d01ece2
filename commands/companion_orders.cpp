/*
 * Lets the player order a companion in sight to attack, move, wait or follow. IssueOrder finds the
 * follower, asks for the order and lets RefusesOrder decide whether it obeys; a necromancer with
 * no other companion in sight is passed on to CommandSlave, where there is no refusal. Both end in
 * CarryOutOrder, which sets the monster's major and minor actions, with OrderAtSquare choosing the
 * square for attacks and moves. A false result from these two travels back to the caller, which
 * then makes the attempt cost no time.
 */
#include "commands/companion_orders.h"

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/class_powers.h"
#include "commands/targeting.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kOrderRange = 200;
constexpr int kCursorChooseCompanion = 3;
constexpr int kCursorChooseVictim = 4;
constexpr int kCursorChoosePlace = 5;

// The flag alone is not enough: for any other class a bound servant is an ordinary companion,
// ordered through IssueOrder with its chance of refusal.
bool IsNecromancerSlave(const Monster* monster) {
  return (monster->flags & kMonsterBoundServant) != 0 && Game.Identity.classIndex == kNecromancer;
}

bool IsOrderableCompanion(const Monster* monster) {
  return monster != nullptr && CanPCSeeMonster(monster) &&
         monster->attitude == kAttitudeCompanion && !IsNecromancerSlave(monster);
}

// Doesn't look at the player's class and doesn't accept null; callers test the pointer first.
bool IsSlaveCompanion(const Monster* monster) {
  return monster->attitude == kAttitudeCompanion && (monster->flags & kMonsterBoundServant) != 0;
}

// The first monster on the map, columns outer, that the test accepts.
bool IsAnySeenMonster(bool (*accepts)(const Monster* monster)) {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      // The order matters: the test function is only called with a monster that exists and is
      // seen, so it may dereference freely.
      if (monster != nullptr && CanPCSeeMonster(monster) && accepts(monster)) return true;
    }
  }
  return false;
}

// The tests follow one another, so the chances of refusal add up. The margin of 10 weighs less as
// charisma grows: the first roll fails about half the time at charisma 10, but only about a
// quarter at 30. A sleeping follower always refuses; confusion and stunning each bring a further
// roll.
bool RefusesOrder(const Monster* monster) {
  int charisma = GetPCAttribute(kCharisma);
  if (Random(charisma + 10) > charisma) return true;
  if (monster->confusion_timer != 0 && Random(9) < 8) return true;
  if (monster->sleep_timer != 0) return true;
  return monster->stun_timer != 0 && Random(4) < 3;
}

// The shopkeeper takes an attack order against him personally.
void ShopkeeperAnswers(Monster* keeper) {
  if (CanPCSeeMonster(keeper)) {
    MonsterSays(keeper, "grunts", "You want to play games? So be it!");
  } else {
    VoiceSays("A voice in your mind growls", "You want to play games? So be it!");
  }
  // Raised only around RaiseShopAlarm, so that the alarm runs with the keeper marked as having
  // just spoken; it must drop again right after.
  Game.ShopkeeperJustSpoke = 1;
  RaiseShopAlarm();
  Game.ShopkeeperJustSpoke = 0;
}

// The attack and move orders choose their square with the cursor. False
// when the order came to nothing (then it costs no time).
bool OrderAtSquare(Monster* follower, char order, bool exercise) {
  int x = -1;
  int y = -1;
  int mode = order == 'A' ? kCursorChooseVictim : kCursorChoosePlace;
  if (!SelectTargetSquare(&x, &y, kOrderRange, kTargetAllMonsters, mode)) return false;
  if (!PCCanSeeSquare(x, y)) {
    PrintYouMessage("can't see that place.");
    return false;
  }
  std::string name = GetMonsterDefiniteName(follower);
  if (order == 'M') {
    PrintYouMessage("command %s to move to that place.", name.c_str());
    // The action below names only "a square" as its target; the coordinates themselves are kept in
    // the monster and have to be set along with it.
    follower->target_x = x;
    follower->target_y = y;
    SetMinorMonsterAction(follower, kMonsterActionGoTo, kTargetSquare, kNoLimit);
    if (exercise) AddPCAttributeExercise(kCharisma, 1);
    return true;
  }
  Monster* victim = GetMonsterAt(x, y);
  // A mimicking monster gets the same answer as an empty square, so the order doesn't give it
  // away.
  if (victim == nullptr || !CanPCSeeMonster(victim) || IsMonsterMimicking(victim)) {
    PrintYouMessage("don't see any appropriate target.");
    return false;
  }
  if (victim == follower) {
    PrintMessage("This doesn't seem to work.");
    return false;
  }
  PrintYouMessage("command %s to slay %s.", name.c_str(), GetMonsterDefiniteName(victim).c_str());
  // The victim is remembered by serial and not by square, so the order means this monster even
  // after it has moved.
  SetMinorMonsterAction(follower, kMonsterActionAttackTarget, victim->serial, kNoLimit);
  // Trains charisma by the victim's power level, where a move or follow order gives just 1. Slaves
  // are ordered with exercise false and train nothing.
  if (exercise) AddPCAttributeExercise(kCharisma, GetMonsterPowerLevel(victim));
  if (victim->type == kShopkeeper) ShopkeeperAnswers(victim);
  return true;
}

// Carries out an order the follower obeys; false when it cost no time.
bool CarryOutOrder(Monster* follower, char order, bool exercise) {
  std::string name = GetMonsterDefiniteName(follower);
  switch (order) {
    case 'F':
      PrintYouMessage("command %s to come to you.", name.c_str());
      // The only order that also changes the major action. Waiting, moving and attacking replace
      // just the minor one and leave the major action as it was.
      SetMajorMonsterAction(follower, kMonsterActionFollow, kTargetPC, kNoLimit);
      SetMinorMonsterAction(follower, kMonsterActionGoTo, kTargetPC, kNoLimit);
      if (exercise) AddPCAttributeExercise(kCharisma, 1);
      return true;
    case 'W':
      PrintYouMessage("command %s to wait.", name.c_str());
      SetMinorMonsterAction(follower, kMonsterActionWait, kTargetNone, kNoLimit);
      return true;
    case 'A':
    case 'M':
      return OrderAtSquare(follower, order, exercise);
    default:
      return false;
  }
}

}  // namespace

void IssueOrder() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    TakeNoTime();
    return;
  }
  // Slaves of a necromancer don't count as visible here, so with nothing but slaves in sight the
  // command goes on to CommandSlave.
  if (!IsCompanionVisible()) {
    if (Game.Identity.classIndex == kNecromancer) {
      CommandSlave();
      return;
    }
    PrintYouMessage("don't see any of your companions.");
    TakeNoTime();
    return;
  }
  int x = -1;
  int y = -1;
  // The coordinates stay at -1 unless a lone companion is found; a negative x therefore means that
  // the player has to choose with the cursor.
  FindLoneVisibleCompanion(&x, &y);
  if (x < 0) {
    PrintMessage("Select the companion you want to issue an order to.");
    if (!SelectTargetSquare(&x, &y, kOrderRange, kTargetCompanions, kCursorChooseCompanion)) {
      TakeNoTime();
      return;
    }
  }
  Monster* follower = GetMonsterAt(x, y);
  if (!IsOrderableCompanion(follower)) {
    if (follower != nullptr && CanPCSeeMonster(follower)) {
      PrintMessage("%s is not your companion!", GetMonsterSubjectName(follower).c_str());
    } else {
      PrintYouMessage("don't see any of your companions.");
    }
    TakeNoTime();
    return;
  }
  char order = AskQuestion("AMWFZ ", 'Z', "Issue order",
                           "Command %s to\n\n    [a] attack,\n    [m] move,\n    [w] wait or\n    "
                           "[f] follow you.\n\nYour choice [AMWF, Z to abort]?",
                           GetMonsterDefiniteName(follower).c_str());
  if (order != 'A' && order != 'M' && order != 'W' && order != 'F') {
    TakeNoTime();
    return;
  }
  // A refused order still costs the turn: this branch returns without TakeNoTime, unlike the
  // aborts above.
  if (RefusesOrder(follower)) {
    PrintMessage("%s does not seem to care about your order.",
                 GetMonsterSubjectName(follower).c_str());
    return;
  }
  if (!CarryOutOrder(follower, order, true)) TakeNoTime();
}

void CommandSlave() {
  if (!IsSlaveVisible()) {
    PrintYouMessage("don't see any of your slaves.");
    TakeNoTime();
    return;
  }
  PrintMessage("Select the slave to command.");
  int x = -1;
  int y = -1;
  if (!SelectTargetSquare(&x, &y, kOrderRange, kTargetCompanions, kCursorChooseCompanion)) {
    TakeNoTime();
    return;
  }
  Monster* slave = GetMonsterAt(x, y);
  if (slave == nullptr || !CanPCSeeMonster(slave)) {
    PrintYouMessage("don't see any of your slaves in that place.");
    TakeNoTime();
    return;
  }
  if (!IsSlaveCompanion(slave)) {
    // A servant that still carries the bound flag but is no companion any more is "no longer" a
    // slave; without the flag it is "not" one.
    PrintMessage("%s is %s your slave!", GetMonsterSubjectName(slave).c_str(),
                 (slave->flags & kMonsterBoundServant) != 0 ? "no longer" : "not");
    TakeNoTime();
    return;
  }
  FlushMessageLine();
  PrintMessage("Command %s to [a]ttack, [m]ove, [w]ait or [f]ollow you.\n(Z = Abort)\n",
               GetMonsterDefiniteName(slave).c_str());
  char order = PromptUpperKeyIn("AMFWZ");
  AppendCharToNewestMessageAndShow(order);
  // Z is tested first, so an abort never reaches CarryOutOrder.
  if (order == 'Z' || !CarryOutOrder(slave, order, false)) TakeNoTime();
}

bool CanOrderCompanion(const Monster* monster) {
  return IsOutsideWilderness() && IsOrderableCompanion(monster);
}

bool CanOrderCompanionAt(int x, int y) {
  const Monster* monster = GetMonsterAt(x, y);
  return monster != nullptr && CanOrderCompanion(monster);
}

bool IsCompanionVisible() {
  return IsAnySeenMonster([](const Monster* monster) {
    return monster->attitude == kAttitudeCompanion && !IsNecromancerSlave(monster);
  });
}

bool IsSlaveVisible() { return IsAnySeenMonster(IsSlaveCompanion); }

bool CanUseClassPowers() { return PCHasClassPowers() && IsOutsideWilderness(); }

// The square is ignored, since class powers don't depend on one; the parameters only match the
// form of CanOrderCompanionAt.
bool CanUseClassPowersAt(int, int) { return CanUseClassPowers(); }

bool IsOutsideWilderness() { return CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) != 0; }

}  // namespace varn
