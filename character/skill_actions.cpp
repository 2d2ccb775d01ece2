// Active skill uses on traps, locks, monsters and the PC's own wounds. Each
// asks its own questions, makes its checks (which train the skill on
// success) and reports in messages; whatever ends before acting takes no
// time.
#include "character/skill_actions.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/mana_absorption.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "records/lessons.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/door_traps.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

namespace {



// A room whose keeper tends the sick makes first aid easier.
constexpr int kInfirmaryRoomFeature = 24;
constexpr int kFirstAidHealerLevel = 18;  // a Healer may tend monsters from here
// From this level a Thief gets a second chance at loot in StealFrom, and DrawPocketItem passes
// over cheap items.
constexpr int kMasterThiefLevel = 32;

// Monster kinds that cannot be healed: not living, or daemons.
constexpr uint32_t kUnhealableFlags = 0x106;
// Extra flags of a monster that the PC has tended.
constexpr uint32_t kFirstAidGiven = 0x4;
// Marks a monster whose healing has been credited to the quest record, so that it is credited
// once. It shares the extra_flags word with kFirstAidGiven, so the bits must stay distinct.
constexpr uint32_t kHealingShown = 0x2;
// Set in extra_flags by each successful use of ApplyHealingSkill.
constexpr uint32_t kHealthyAfterHealing = 0x20000;

// Attempts that get an answer on one level: with 0 to 10 earlier ones the keeper still bargains,
// and the twelfth is refused.
constexpr int kMostHaggles = 11;
// Haggling does not bring price_level below this.
constexpr int kLowestPriceLevel = 70;
// Stealing makes a random item this many times at most before the pocket
// counts as holding nothing of value.
constexpr int kMostPocketDraws = 1000;
// Exclusive limit: an item of weight 10 can be palmed, one of 11 cannot.
constexpr int64_t kPocketWeightLimit = 11;
// Inclusive limit: an item worth exactly this much is still taken.
constexpr int64_t kMasterThiefLeastValue = 11;

constexpr int kLawfulMonster = 2;  // GetMonsterAlignment


// The guard, aloud; a refusal takes no time.
bool IsActionAllowed(int allow_wilderness, int allow_blind, int allow_unseen, int allow_stunned,
                     int allow_confused, int allow_in_pit, int allow_in_web) {
  if (CheckActionPossible(0, allow_wilderness, allow_blind, allow_unseen, allow_stunned,
                          allow_confused, allow_in_pit, allow_in_web) != 0) {
    return true;
  }
  // The time is settled here, so callers simply return on false.
  TakeNoTime();
  return false;
}

// The direction question of a skill use; an abort takes no time.
int AskSkillDirection(const char* prompt, bool allow_own_square) {
  const int direction = AskDirection(prompt, allow_own_square);
  // The aborted value is still returned, and each caller must test it before it turns the
  // direction into a square.
  if (direction == kDirectionAborted) TakeNoTime();
  return direction;
}

void ShowSkillBox(int skill, const char* text) {
  ShowInfoBox(Format("Using '%s'...", SkillName(skill).c_str()).c_str(), "%s", text);
}

// The target of an answered direction question.
void TargetSquare(int direction, int* x, int* y) { StepPosition(PCX(), PCY(), x, y, direction); }

// Covers the trap still unknown and the one already found. Picking the lock has to reckon with
// both, whereas disarming accepts the found one alone.
bool IsTrappedDoorTile(int tile) {
  return tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor;
}

// The mark tells the trap code that the PC is the cause. It must be cleared right afterwards, or
// later traps would be put down to the PC as well.
void RunPCDoorTrap(int x, int y) {
  Turn.TrapActivatedByPC = 1;
  ExecuteDoorTrapAt(x, y);
  Turn.TrapActivatedByPC = 0;
}

void RewardDisarmedTrap() {
  ExercisePCAttribute(kPerception);
  ExercisePCAttribute(kDexterity);
  // The less skilled the PC, the more it learns: skill 30 gives 70, and from skill 90 on it stays
  // at 10. The same amount goes to the score experience and to the real one.
  const int amount = std::max(10, 100 - GetPCSkill(kSkillDisarmTraps));
  AddPCScoreExperience(amount);
  GainPCExperience(amount);
}

// Up to two checks with the tool modifier m and the handicap h. With blessed picks (m = -10) and
// no handicap the first is against 100; if it fails, a second against 70 decides between a
// harmless failure and setting off the trap.
void DisarmDoorTrap(int x, int y, int m, int h) {
  if (PCSkillCheck(kSkillDisarmTraps, m + 110 + h) != 0) {
    PrintYouMessage("manage to disarm the door trap.");
    // The door loses its trap but stays locked.
    ChangeTile(x, y, kTileLockedDoor);
    RewardDisarmedTrap();
  } else if (PCSkillCheck(kSkillDisarmTraps, m + 80 + h) != 0) {
    PrintYouMessage("do not manage to disarm the trap.");
  } else {
    PrintYouMessage("manage to set off the door trap!");
    RunPCDoorTrap(x, y);
  }
}

// A failed disarming that the PC's eye does not save ends with the PC on
// the trap.
void StepOntoTrap(int x, int y) {
  // The old square must be redrawn while the record still holds its position; the two assignments
  // below move the PC.
  DrawSquareUnderPC();
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  UpdateView();
  PrintYouMessage("set off the trap!");
  Turn.TrapActivatedByPC = 1;
  // Runs after the move, so the trap finds the PC on its own square.
  ExecuteTrap(x, y);
  Turn.TrapActivatedByPC = 0;
}

// The healers' start: a monster next to the PC that it sees and that can
// be healed. Null (with the reason shown) when there is none.
Monster* AskForPatient(const char* prompt) {
  const int direction = AskSkillDirection(prompt, false);
  if (direction == kDirectionAborted) return nullptr;
  int x = 0;
  int y = 0;
  TargetSquare(direction, &x, &y);
  Monster* monster = GetMonsterAt(x, y);
  // A mimicking monster gets the same answer as an empty square, so the skill does not give it
  // away.
  if (monster == nullptr || !CanPCSeeMonster(monster) || IsMonsterMimicking(monster)) {
    PrintYouMessage("can't see any suitable target.");
    TakeNoTime();
    return nullptr;
  }
  // Any one of the flags in the mask is enough to rule the monster out.
  if (MonsterHasFlag(monster, kUnhealableFlags) != 0) {
    PrintMessage("%s is not a suitable target.", GetMonsterSubjectName(monster).c_str());
    return nullptr;
  }
  if (monster->hit_points >= monster->max_hit_points) {
    PrintMessage("%s does not seem to be injured.", GetMonsterSubjectName(monster).c_str());
    return nullptr;
  }
  return monster;
}

bool IsHealerOfRank() {
  return Game.Identity.classIndex == kHealer && Game.Vitals.level >= kFirstAidHealerLevel;
}

// Treats two things in one use: the damage in PCRecentDamage and the bleeding. A single check
// decides both.
void TreatOwnWounds(int h) {
  const int wound = Game.Misc.PCRecentDamage;
  const int bleeding = Game.Misc.bleeding;
  // Bleeding alone is reason enough to go on, even at full hit points or without a recorded wound.
  if ((wound == 0 || Game.Vitals.hitPoints >= GetPCMaxHitPoints()) && bleeding == 0) {
    PrintMessage("There is no recent wound to take care of.");
    TakeNoTime();
    return;
  }
  const int room_help = GetPCRoomFeature() == kInfirmaryRoomFeature ? 30 : 0;
  // Deeper wounds are harder: a wound of 40 without handicap is a check against 110, or 80 in the
  // infirmary room.
  if (PCSkillCheck(kSkillFirstAid, wound / 4 + 100 + h - room_help) == 0) {
    PrintYouMessage("do not manage to properly take care of your wounds.");
    return;
  }
  if (wound != 0) {
    // At least 1 to 3 points are healed, however poor the skill. The cap in std::min below comes
    // last, so a wound of 1 gives back 1 even when this roll is 3.
    const int least = Random(3) + 1;
    // A percentage of the wound: half the skill plus a roll that depends on the attribute. With
    // wound 40, skill 60 and attribute 20 it is 30 to 39 percent, which integer division turns
    // into 12 to 15 points.
    const int tended =
        (Random(std::max(2, GetPCAttribute(kMana) / 2)) + GetPCSkill(kSkillFirstAid) / 2) * wound /
        100;
    ChangePCHitPoints(std::min(wound, std::max(least, tended)), kHitPointsByHealing);
    if (Game.Vitals.hitPoints < GetPCMaxHitPoints()) {
      PrintYouMessage("take care of some of your wounds.");
    } else {
      PrintYouMessage("take care of your wounds.");
    }
  }
  // Comes after the healing on purpose: if that has just restored full hit points, the bleeding
  // stops at once.
  if (bleeding != 0) {
    if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) {
      Game.Misc.bleeding = 0;
      PrintYouMessage("stop the blood loss.");
    } else {
      // Drops by 1 to 3 and is held at 0, so bleeding of 2 with a drop of 3 ends at 0 and the
      // message says "stop".
      Game.Misc.bleeding = std::max(0, bleeding - Random(3) - 1);
      PrintYouMessage("%s the blood loss.", Game.Misc.bleeding > 0 ? "slow" : "stop");
    }
  }
  StatusRedrawFlags.all = 1;
}

// The words of the traders who never bargain, each in its own voice.
bool RefusesToHaggle(const Monster* monster) {
  // The answer is spoken here, and true tells the caller that nothing is left to do. None of these
  // types is kShopkeeper, so the caller has to ask here before its own test for that type, which
  // would give them the general refusal.
  switch (monster->type) {
    case kDwarvenInnkeeper:
      MonsterSays(monster, "grunts", "%s", "Haggling for a meagerly gold piece?!? Ah... go away!");
      return true;
    case kDwarvenWeaponmaster:
      MonsterSays(monster, "mumbles", "%s", "Ye haggle even worse than ye fight. No deal.");
      return true;
    case kRatlingDealer:
      MonsterSays(monster, "hisses", "%s",
                  "How you think I get thisss deep? By giving giftsss to ssstrangers?!? "
                  "Forgetsss it!");
      return true;
    case kRatlingTrader:
      MonsterSaysQuoted(monster, "%s",
                        "Haggling?!? Nah, my waresss are sssoo great that there'sss no need to "
                        "discuss quality. Ssssince I have hundredssss of cussstomerssss and my "
                        "pricesss are most wonderful we shouldn't ssstrain our relation by some "
                        "miserly haggling, ssssee?");
      return true;
    default:
      return false;
  }
}

// Refusals by place and by mood come first and do not count as attempts. After them a single roll
// against the skill moves the level's price_level up or down, so the result holds for later prices
// too.
void HaggleWithShopkeeper(const Monster* keeper, int h) {
  LevelInfo& level = CurrentLevelInfo();
  if (CurrentLevelKind() == kLevelKindFlashyLights) {
    MonsterSaysQuoted(keeper, "%s", "Sorry, no haggling. Take it or leave it.");
    return;
  }
  if (keeper->attitude != kAttitudePeaceful) {
    MonsterSaysQuoted(keeper, "%s", "The time for haggling is over, ye scoundrel!");
    return;
  }
  // From 1 to 110 plus the handicap. The keeper gives in when r is no higher than the skill, so
  // skill 55 without handicap wins half the time.
  const int r = Random(h + 110) + 1;
  // The count before this attempt is what the limit is tested against. The counter stops at
  // INT8_MAX, so endless haggling cannot make it wrap round in eight bits.
  const int earlier = level.haggle_count;
  if (level.haggle_count < INT8_MAX) ++level.haggle_count;
  if (earlier >= kMostHaggles) {
    MonsterSaysQuoted(keeper, "%s", "Nay, no more haggling!");
    return;
  }
  const int s = GetPCSkill(kSkillHaggling);
  const int p = level.price_level;
  if (s < r) {
    MonsterSaysQuoted(keeper, "%s", "Nay, no coin less. I'd better raise the prices I guess!");
    // A third of the shortfall, but at least 1: skill 40 against a roll of 100 raises the level by
    // 20. No upper limit is applied here.
    level.price_level = static_cast<int16_t>(p + std::max(1, (r - s) / 3));
  } else if (p == kLowestPriceLevel) {
    MonsterSaysQuoted(keeper,
                      "Sorry, but I can't lower the price anymore since I have to feed my %d "
                      "children.",
                      RollDice("3d5"));
  } else {
    MonsterSaysQuoted(keeper, "%s", "Aye, ye will get it cheaper.");
    // A third of the surplus, at least 1, held at the lowest level: skill 90 against a roll of 30
    // takes off 20, which brings 100 to 80 but 80 just to 70. A tie lowers by 1.
    level.price_level =
        static_cast<int16_t>(std::max(kLowestPriceLevel, p - std::max(1, (s - r) / 3)));
  }
}

// Bad luck + base - luck, rolled in that order.
int LuckMargin(int base) {
  // Rolled into a variable because C++ leaves the order of operands in one expression open;
  // written in one line, the two rolls could come in either order from the generator.
  const int bad_luck = RollBadLuck();
  return bad_luck + base - RollLuck();
}

void SetOffLockTrap(int x, int y) {
  PrintMessage("Accidentally you set off a trap!");
  ExecuteDoorTrapAt(x, y);
}

// t is the tool's modifier from PickLock. Locking is checked against 60 where UnlockDoor uses 120:
// blessed picks without handicap make it 40, cursed ones 80.
void LockDoor(int x, int y, const Item* tool, int t, int h) {
  if (PCSkillCheck(kSkillPickLocks, t + 60 + h) == 0) {
    PrintYouMessage("do not manage to lock the door.");
    return;
  }
  NotifyGameEvent(kDoorLockedBySkillEvent);
  PrintYouMessage("lock the door.");
  // A cursed tool may leave a trap in the lock.
  if (tool != nullptr && tool->status == kCursedStatus && Random(20) == 0) {
    ChangeTile(x, y, kTileTrappedLockedDoor);
    // A deaf PC gets the trapped door too, but no hint of it.
    if (!IsPCDeaf()) PrintMessage("While doing so you notice a strange clicking sound.");
  } else {
    ChangeTile(x, y, kTileLockedDoor);
  }
  // An open door has just become a locked one, so what the PC can see may have changed.
  UpdateView();
}

void UnlockDoor(int x, int y, int t, int h) {
  // Read before anything happens, since the trap and the unlocking below can both change the tile.
  const bool trapped = IsTrappedDoorTile(GetTile(x, y));
  const bool mechanical = PCHasTalent(kMechanicallyInclinedTalent);
  // Success opens the lock but does not spare the PC the trap: without the talent a trapped lock
  // goes off here in any case, and then the door is unlocked all the same.
  if (PCSkillCheck(kSkillPickLocks, t + 120 + h) != 0) {
    NotifyGameEvent(kDoorUnlockedBySkillEvent);
    PrintYouMessage("unlock the door.");
    if (trapped) {
      // With the talent the chance to bypass the trap is one in three at best. Bad luck widens the
      // range: a margin of 8 leaves one in eight.
      if (mechanical && Random(std::max(3, LuckMargin(5))) == 0) {
        PrintMessage("Click! You manage to bypass a hidden trap in the lock!");
      } else {
        SetOffLockTrap(x, y);
      }
    }
    // The trap may have broken the door; a broken one must not turn into a closed one again.
    if (GetTile(x, y) != kTileBrokenDoor) ChangeTile(x, y, kTileClosedDoor);
    return;
  }
  PrintYouMessage("do not manage to unlock the door.");
  if (trapped) {
    const int care = mechanical ? 10 : 0;
    // With even luck and no talent the roll is 0 to 29, so an attribute of 20 leaves 9 chances in
    // 30 to set off the trap. The talent cuts the range to 0 to 19, and the same PC escapes it.
    // The range does not shrink below 15.
    if (Random(std::max(15, LuckMargin(30) - care)) > GetPCAttribute(kMana)) {
      SetOffLockTrap(x, y);
      return;
    }
  }
  // A failed try trains the attribute unless it has set off the trap.
  ExercisePCAttribute(kMana);
}

// Anything not humanoid is ruled out by its flag; the listed types are exceptions that are refused
// in spite of it.
bool HasNoPockets(const Monster* monster) {
  if (MonsterHasFlag(monster, kMonsterFlagHumanoid) == 0) return true;
  switch (monster->type) {
    case kGremlin:
    case kShadow:
    case kShadowTroll:
    case kSlowShadow:
    case kShadowLord:
      return true;
    default:
      return false;
  }
}

// Added to the difficulty of picking pockets, so positive values make it harder. The stealthy
// talent halves the penalty of an angry victim and doubles the bonus of a friendly one; attitudes
// not listed count 0.
int AttitudeModifier(const Monster* monster) {
  const bool stealthy = PCHasTalent(kStealthyTalent);
  switch (monster->attitude) {
    case kAttitudeAggravated:
      return stealthy ? 60 : 120;
    case kAttitudeSlightlyAggravated:
      return stealthy ? 30 : 60;
    case kAttitudeFriendly:
      return stealthy ? -40 : -20;
    default:
      return 0;
  }
}

bool IsMasterThief() {
  return Game.Identity.classIndex == kThief && Game.Vitals.level >= kMasterThiefLevel;
}

// What a pocket holds: light enough to palm and, for a master thief, worth
// the trouble. Null when no draw fits.
std::unique_ptr<Item> DrawPocketItem(const Monster* monster) {
  // The ban on artifacts must be lifted again before leaving, so the loop ends by break and not by
  // return.
  ForbidArtifactCreation();
  std::unique_ptr<Item> item;
  for (int draw = 0; draw < kMostPocketDraws; ++draw) {
    // The items follow the level of the monster's type, not the level this one monster has
    // reached.
    item = CreateRandomItemForLevel(GetMonsterTypeLevel(monster->type));
    if (item != nullptr && ItemWeight(item.get()) < kPocketWeightLimit &&
        (!IsMasterThief() || ItemValue(item.get()) >= kMasterThiefLeastValue)) {
      break;
    }
    // Drops the unsuitable draw, so that the pointer is null if the draws run out.
    item.reset();
  }
  AllowArtifactCreation();
  return item;
}

void EmptyPocket(const Monster* monster) {
  PrintMessage("%s does not seem to own anything of value.",
               GetMonsterSubjectName(monster).c_str());
  // An empty pocket still counts as a small theft.
  Quests().ThieveryScore += 1;
}

void StealFrom(Monster* monster) {
  // One chance in six of loot. A master thief who misses it gets another one in three, which makes
  // 4 in 9 together.
  const bool lucky = Random(6) == 0 || (IsMasterThief() && Random(3) == 0);
  std::unique_ptr<Item> loot = lucky ? DrawPocketItem(monster) : nullptr;
  if (loot == nullptr) {
    EmptyPocket(monster);
  } else {
    // Name and article are taken while the item is as it was drawn, before the touch and mana
    // steps below work on it.
    const std::string name = ItemName(loot.get());
    const std::string article = ItemArticle(loot.get());
    // The joined temporary string lives until the end of this statement, so its c_str() holds for
    // the call but must not be kept in a variable.
    PrintYouMessage("steal %s%s!", article.empty() ? "" : (article + " ").c_str(), name.c_str());
    // Items from DrawPocketItem weigh 10 at most, so a theft adds 5 to 10. The explicit int64_t
    // makes both arguments of std::max one type.
    Quests().ThieveryScore += static_cast<int32_t>(std::max<int64_t>(5, ItemWeight(loot.get())));
    PoisonItemOnTouch(loot.get());
    AbsorbItemMana(loot.get(), kBackpackSource);
    // This must come last, since the move hands over the item and leaves loot null.
    AddItemToBackpack(std::move(loot));
  }
  // Set even when nothing was found: UsePickPocketsSkill lets no second theft from the same
  // monster succeed.
  monster->MonsterRobbedMark = 1;
}

void NoticeTheft(Monster* monster) {
  // One roll serves both the wording and the rage flag at the end, so the monster that gets "very
  // angry" is exactly the one in ten that is enraged.
  const int r = Random(10);
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s notices your attempt and gets %sangry!",
                 GetMonsterSubjectName(monster).c_str(), r == 0 ? "very " : "");
  } else {
    PrintYouMessage("fail badly.");
  }
  RaiseAlarm(monster);
  OrderMonsterToAttack(monster, kTargetPC);
  monster->attitude = kAttitudeAggravated;
  if (r == 0) monster->flags |= kMonsterEnraged;
}

// A trick the monster sees through, or any trick on a shopkeeper, turns it
// hostile.
void ReactToVentriloquism(Monster* monster) {
  // Called after a trick that worked as well as after one that failed. Other monsters must see the
  // PC and roll below their intelligence: at 30 that happens 30 times in 100. A shopkeeper is
  // spared both tests and raises the shop alarm.
  if (monster->type == kShopkeeper) {
    RaiseShopAlarm();
  } else if (!MonsterCanSeePC(monster) || Random(100) >= MonsterIntelligence(monster)) {
    return;
  }
  monster->attitude = kAttitudeAggravated;
  // Both of its actions are cleared, so it does not carry on with what it was doing before it
  // turned hostile.
  SetMajorMonsterAction(monster, kMonsterActionNone, kTargetNone, 0);
  SetMinorMonsterAction(monster, kMonsterActionNone, kTargetNone, 0);
}

}  // namespace

void UseClimbingSkill(int h) {
  // Being stuck is handled before any feature of the square: a web forbids climbing, and in a pit
  // the skill is used to get out, even when the square also has stairs or a tree.
  if (Game.StatusFlags.PCInWeb != 0) {
    PrintYouMessage("fail to climb anything because of the %s you are stuck in!", StuckMaterial());
    TakeNoTime();
    return;
  }
  if (Game.StatusFlags.PCInPit != 0) {
    // The difficulty grows slowly with depth: dungeon level 20 without handicap gives a check
    // against 95.
    if (PCSkillCheck(kSkillClimbing, GetDungeonLevel() / 4 + 90 + h) != 0) {
      PrintYouMessage("climb out of the hole.");
      Game.StatusFlags.PCInPit = 0;
      UpdateView();
    } else {
      PrintYouMessage("do not manage to get out of the hole!");
    }
    return;
  }
  switch (GetFeature(PCX(), PCY())) {
    case kFeatureStairsDown:
    case kFeatureStairsDownSecond:
    case kFeatureStairsUp:
    case kFeatureStairsUpSecond: {
      const int feature = GetFeature(PCX(), PCY());
      const bool down = feature == kFeatureStairsDown || feature == kFeatureStairsDownSecond;
      // The stairs are not climbed by the skill itself. The matching ordinary command is named in
      // the advice and, once the PC agrees, passed on by DispatchFollowUpCommand.
      CommandId command = down ? kDescendCommand : kAscendCommand;
      const std::string key = CommandKeyText(command);
      if (down) {
        ShowAdviceOnce(10,
                       "If you want to descend a staircase you don't need to use this skill but "
                       "rather can press '%s'.",
                       key.c_str());
      } else {
        ShowAdviceOnce(9,
                       "If you want to ascend a staircase you don't need to use this skill but "
                       "rather can press '%s'.",
                       key.c_str());
      }
      SetDialogAnchor(PCX(), PCY());
      if (!AskDoYouWant(down ? "climb the staircase downwards" : "climb the staircase upwards",
                        1)) {
        TakeNoTime();
        return;
      }
      DispatchFollowUpCommand(&command);
      return;
    }
    case kFeatureTree:
      PrintYouMessage(
          "expertly climb up to the lower branches, but don't detect anything interesting. You "
          "descend once again.");
      return;
    case kFeatureJungleTree:
      PrintYouMessage(
          "expertly climb up to the lower branchesof this huge tree but fail to reach the loftier "
          "heights!");
      if (Random(10) == 0) DropMonsterFromJungleTreeNearPC();
      return;
    default:
      PrintMessage("What do you want to climb?");
      TakeNoTime();
      return;
  }
}

void UseDisarmTrapsSkill(int h) {
  if (!IsActionAllowed(0, 1, 0, 0, 0, 0, 0)) return;
  int source = 0;
  const Item* tool = FindBestCarriedItemOfType(kThievesPicks, &source);
  // The modifier without picks. Plain ones lower it to 10, blessed ones to -10, and even cursed
  // ones, at 30, are better than none.
  int m = 60;
  if (tool != nullptr)
    m = tool->status == kCursedStatus ? 30 : (tool->status == kBlessedStatus ? -10 : 10);
  const int direction = AskSkillDirection("Disarm trap", true);
  if (direction == kDirectionAborted) return;
  int x = 0;
  int y = 0;
  TargetSquare(direction, &x, &y);
  // A monster in the way is reported before the square is examined, so the answer does not tell
  // whether there is a trap.
  if (const Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
    PrintMessage("%s is blocking you.", GetMonsterSubjectName(monster).c_str());
    return;
  }
  // Door traps are tiles and floor traps are features, so they are recognised and disarmed by
  // separate ways.
  if (GetTile(x, y) == kTileFoundTrapDoor) {
    DisarmDoorTrap(x, y, m, h);
    return;
  }
  if (GetFeature(x, y) != kFeatureKnownTrap) {
    PrintMessage("Which trap?");
    TakeNoTime();
    return;
  }
  // Reaching over to a neighbouring square is harder than working on the trap underfoot. With
  // plain picks and no handicap the check below is against 145 instead of 115.
  if (x != PCX() || y != PCY()) m += 30;
  if (PCSkillCheck(kSkillDisarmTraps, m + 105 + h) != 0) {
    PlaceFeature(x, y, kFeatureNone);
    PrintYouMessage("manage to disarm the trap.");
    RewardDisarmedTrap();
  } else if (PCSkillCheck(kSkillDetectTraps, m + 75 + h) != 0) {
    PrintYouMessage("do not manage to disarm the trap.");
  } else {
    StepOntoTrap(x, y);
  }
}

void UseFirstAidSkill(int h) {
  if (!IsActionAllowed(1, 1, 1, 0, 0, 1, 0)) return;
  // Other PCs are not asked at all, because the rank is tested first.
  if (IsHealerOfRank() && AskDoYouWant("help someone else", 0)) {
    ApplyFirstAidToMonster();
  } else {
    TreatOwnWounds(h);
  }
  // One attempt per wound.
  Game.Misc.PCRecentDamage = 0;
}

void ApplyFirstAidToMonster() {
  Monster* monster = AskForPatient("First aid");
  if (monster == nullptr) return;
  // The mark is set on success alone, so a failed attempt may be repeated, while a tended monster
  // is turned away.
  if ((monster->extra_flags & kFirstAidGiven) != 0) {
    PrintMessage("There are no wounds suitable for first aid on %s.",
                 GetMonsterDefiniteName(monster).c_str());
    return;
  }
  if (PCSkillCheck(kSkillFirstAid, 130) == 0) {
    PrintYouMessage("fail.");
    return;
  }
  PrintYouMessage("clean the wounds of %s.", GetMonsterDefiniteName(monster).c_str());
  // Skill 60 restores 1 to 15 points and very low skill 1 to 3; the next line holds the result at
  // the monster's maximum.
  const int healed = monster->hit_points + Random(std::max(3, GetPCSkill(kSkillFirstAid) / 4)) + 1;
  SetMonsterHP(monster, std::min(monster->max_hit_points, healed), kMonsterHPHealing);
  monster->extra_flags |= kFirstAidGiven;
  RewardMonsterHealing(monster, 0);
}

// Restores no hit points itself: a success leaves a mark on the monster. Unlike first aid it does
// not refuse a monster that was tended before.
void ApplyHealingSkill() {
  Monster* monster = AskForPatient("Apply healing");
  if (monster == nullptr) return;
  if (PCSkillCheck(kSkillHealing, 130) == 0) {
    PrintYouMessage("fail.");
    return;
  }
  PrintYouMessage("tend the wounds of %s.", GetMonsterDefiniteName(monster).c_str());
  // The quest record is touched the first time for each monster, while the other mark below is set
  // on every success.
  if ((monster->extra_flags & kHealingShown) == 0) {
    monster->extra_flags |= kHealingShown;
    Quests().HealerMercyShown = 1;
  }
  monster->extra_flags |= kHealthyAfterHealing;
}

void UseHagglingSkill(int h) {
  const int direction = AskSkillDirection("Haggle", true);
  if (direction == kDirectionAborted) return;
  if (direction == kDirectionHere) {
    PrintMessage("You make a deal.");
    TakeNoTime();
    return;
  }
  // Voice and hearing are asked for before the general guard, so that the PC is told the
  // particular reason.
  if (IsPCMute()) {
    PrintYouMessage("need your voice to haggle.");
    TakeNoTime();
    return;
  }
  if (IsPCDeaf()) {
    PrintYouMessage("need to hear the arguments of your adversary to haggle.");
    TakeNoTime();
    return;
  }
  if (!IsActionAllowed(0, 1, 1, 0, 0, 1, 0)) return;
  int x = 0;
  int y = 0;
  TargetSquare(direction, &x, &y);
  const Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) {
    PrintMessage("There is nobody to haggle with.");
    TakeNoTime();
    return;
  }
  // The traders with an answer of their own have to come before the type test, which would
  // otherwise send them off with the general message.
  if (RefusesToHaggle(monster)) return;
  if (monster->type != kShopkeeper) {
    PrintMessage("%s does not seem to be willing to haggle for anything.",
                 GetMonsterSubjectName(monster).c_str());
    return;
  }
  HaggleWithShopkeeper(monster, h);
}

// The handicap passed in is left unnamed, because PickLock fetches it by itself.
void UsePickLocksSkill(int) {
  if (!IsActionAllowed(0, 1, 1, 0, 0, 0, 0)) return;
  int source = 0;
  Item* tool = FindBestCarriedItemOfType(kThievesPicks, &source);
  // The demand for a tool is made here and not in PickLock, which accepts a null tool.
  if (tool == nullptr) {
    ShowSkillBox(kSkillPickLocks, "You need some kind of tool to open a lock.");
    TakeNoTime();
    return;
  }
  const int direction = AskSkillDirection("Open lock", false);
  if (direction == kDirectionAborted) return;
  PickLock(tool, direction);
}

void PickLock(Item* tool, int direction) {
  int t = 0;
  // The modifier is 20 for a cursed tool and -20 for a blessed one. It stays 0 for any other, and
  // also when there is no tool.
  if (tool != nullptr && tool->status == kCursedStatus) t = 20;
  if (tool != nullptr && tool->status == kBlessedStatus) t = -20;
  const int h = GetSkillHandicap();
  int x = 0;
  int y = 0;
  TargetSquare(direction, &x, &y);
  // The portal is a feature, not a tile, so it is caught before the switch on the tile.
  if (GetFeature(x, y) == kFeatureDwarvenPortal) {
    if (IsMonsterAt(x, y)) {
      PrintMessage("The portal currently is blocked!");
    } else {
      PrintYouMessage(
          "have never seen a more intricate and complicated lock than the one in this portal! You "
          "have no idea about how to unlock this... it's just mind-boggling!");
    }
    return;
  }
  switch (GetTile(x, y)) {
    case kTileCorridor:
    case kTileRoomFloor:
    case kTileBrokenDoor:
      PrintMessage("There is nothing to unlock.");
      return;
    case kTileOpenDoor:
      // Locking an open door shuts it as well, so nothing may stand or lie on its square.
      if (IsMonsterAt(x, y) || HasItemsAt(x, y)) {
        PrintMessage("The door is currently blocked.");
        return;
      }
      LockDoor(x, y, tool, t, h);
      return;
    case kTileClosedDoor:
      LockDoor(x, y, tool, t, h);
      return;
    case kTileLockedDoor:
    case kTileTrappedLockedDoor:
    case kTileFoundTrapDoor:
      UnlockDoor(x, y, t, h);
      return;
    default:
      PrintYouMessage("can't unlock this.");
      return;
  }
}

void UsePickPocketsSkill(int h) {
  if (!IsActionAllowed(0, 0, 0, 0, 0, 0, 0)) return;
  const int direction = AskSkillDirection("Pick pockets", true);
  if (direction == kDirectionAborted) return;
  if (direction == kDirectionHere) {
    PrintMessage("Picking your own pockets? You are successful.");
    TakeNoTime();
    return;
  }
  int x = 0;
  int y = 0;
  TargetSquare(direction, &x, &y);
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || !CanPCSeeMonster(monster)) {
    PrintYouMessage("don't see anyone with pockets to pick.");
    TakeNoTime();
    return;
  }
  if (HasNoPockets(monster)) {
    PrintMessage("%s does not have any suitable pockets.", GetMonsterSubjectName(monster).c_str());
    return;
  }
  if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0) {
    PrintYouMessage("don't seem to be able to get hold of %s.",
                    GetMonsterDefiniteName(monster).c_str());
    return;
  }
  if ((monster->flags & kMonsterBoundServant) != 0) {
    PrintMessage("Your slave doesn't own anything of value.");
    return;
  }
  // Robbing someone who is not hostile costs alignment before the attempt is rolled, so a failure
  // costs as much as a success. A PC at -750 or below loses nothing more.
  if (monster->attitude != kAttitudeAggravated &&
      monster->attitude != kAttitudeSlightlyAggravated && !IsSetAgainstPC(monster) &&
      Game.Misc.alignment > -750) {
    ChangePCAlignment(-50);
  }
  const int k = AttitudeModifier(monster);
  const int skill = GetPCSkill(kSkillPickPockets);
  const int level_gap = monster->level - Game.Vitals.level;
  const bool robbed = monster->MonsterRobbedMark != 0;
  // The check stands first, so it is rolled even when the monster was robbed before or is a
  // summoned ally and nothing can be won. For an equal level and a neutral attitude the difficulty
  // is 100. It is at least skill + 20, so it rises along with the skill and does not become
  // trivial against weak victims.
  if (PCSkillCheck(kSkillPickPockets, h + std::max(skill + 20, k + 2 * (level_gap + 50))) != 0 &&
      !robbed && (monster->flags & kMonsterSummonedAlly) == 0) {
    StealFrom(monster);
    return;
  }
  // A Thief's level makes being noticed less likely: at level 30 the base is 70 instead of 100.
  const int base = Game.Identity.classIndex == kThief ? 100 - Game.Vitals.level : 100;
  const bool noticed =
      PCSkillCheck(kSkillPickPockets, k + h + std::max(skill + 20, base + 2 * level_gap)) == 0;
  // A victim already robbed and aggravated does not react anew. It falls through to the last
  // branch, which is therefore reached just for robbed monsters.
  if (noticed && !(robbed && monster->attitude == kAttitudeAggravated)) {
    NoticeTheft(monster);
  } else if (!noticed && !robbed) {
    PrintYouMessage("do not succeed.");
  } else {
    PrintYouMessage("already have cleaned out %s.", GetMonsterDefiniteName(monster).c_str());
  }
}

void UseVentriloquismSkill(int h) {
  if (!IsActionAllowed(0, 1, 1, 0, 0, 1, 1)) return;
  if (IsPCMute()) {
    ShowSkillBox(kSkillVentriloquism, "You need your voice.");
    TakeNoTime();
    return;
  }
  const int direction = AskSkillDirection("Ventriloquate", true);
  if (direction == kDirectionAborted) return;
  if (direction == kDirectionHere) {
    PrintYouMessage("talk to yourself.");
    return;
  }
  if (FailsToSpeakThroughTentacles()) {
    PrintMessage("Your tentacled mouth utters incoherent babbling!");
    return;
  }
  int x = 0;
  int y = 0;
  TargetSquare(direction, &x, &y);
  Monster* monster = GetMonsterAt(x, y);
  // A mimicking monster is treated like an empty square, so the reply does not betray it.
  if (monster == nullptr || IsMonsterMimicking(monster)) {
    PrintMessage("\"%s\"", "NaNaNaaaNaa!");
    return;
  }
  // Each level the monster is above the PC adds 4: five levels make 120 before the handicap. A
  // weaker monster gives no bonus.
  const int difficulty = h + 100 + std::max(0, 4 * (monster->level - Game.Vitals.level));
  // The check comes before the immunities, so it is rolled against undead and immune monsters as
  // well.
  if (PCSkillCheck(kSkillVentriloquism, difficulty) == 0 ||
      MonsterHasFlag(monster, kMonsterFlagUndead) != 0 ||
      MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0) {
    PrintMessage("%s does not seem to be impressed.", GetMonsterSubjectName(monster).c_str());
  } else {
    // The alignment is charged just when the monster was not yet confused, so prolonging the
    // confusion costs nothing more.
    if (monster->confusion_timer == 0) {
      if (monster->type == kAncientDwarf) {
        ChangePCAlignment(-1000);
      } else if (GetMonsterAlignment(monster) == kLawfulMonster) {
        ChangePCAlignment(-10);
      }
    }
    if (CanPCSeeMonster(monster)) {
      PrintMessage("\"%s\"", "Dubidu!");
    } else {
      PrintMessage("%s seems to be confused.", GetMonsterSubjectName(monster).c_str());
    }
    const int least = Random(2) + 1;
    // With an attribute of 20 the second roll is 0 to 4 and the least is 1 or 2, so the value
    // passed on is 1 to 4 and not 0.
    ConfuseMonster(monster, std::max(least, Random(std::max(3, GetPCAttribute(kMana) / 4))));
  }
  // Comes after either outcome: even a confused monster may see through the trick and turn
  // hostile.
  ReactToVentriloquism(monster);
}

}  // namespace varn
