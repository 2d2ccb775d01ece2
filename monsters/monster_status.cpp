/*
 * Runs the part of a monster's turn that comes before it acts, and ages monsters that are off the
 * map. MonsterStatusStage takes a monster on the map through moods, story checks, surroundings,
 * loyalty, healing and ailments, and answers 1 once the turn is used up or the monster is gone.
 * UpdateMonsterStatus and UpdateWaitingCompanions put an absent monster through many turns at once
 * with AgeOffMap, which shares the healing, poison and bleeding helpers. Damage on the map may
 * delete a monster, so several steps keep its serial or a copy.
 */
#include "monsters/monster_status.h"

#include <algorithm>
#include <cstdint>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_behaviours.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "records/achievements.h"
#include "state/elements.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "town/vezavoz_dialogues.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kBleedingRoomFeature = 13;
constexpr uint32_t kMoodlessFlags = kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagDemon;
constexpr uint32_t kBreathlessFlags =
    kMonsterFlagWaterBound | kMonsterFlagDragon | kMonsterFlagUndead | kMonsterFlagConstruct;
// Both wounding flags together. They decide who is credited when a monster bleeds to death, and
// they are cleared together when the bleeding stops.
constexpr uint32_t kMonsterWounded = kMonsterWoundedByMonster | kMonsterWoundedByPC;

// ScreamInArena picks an entry with Random(10), so the roll and the array length must change
// together.
constexpr const char* kBattleCries[10] = {
    "*YOU DARE TO THREATEN MY QUEEN?!?*",
    "*I SEE YOUR DARKNESS AND I WILL END IT!*",
    "*YOUR WAY ENDS HERE, PUNY TRAITOR!*",
    "*I WILL DRINK YOUR BLOOD FROM YOUR SKULL*!",
    "*DEAD YE ARE GOING TO BE!*",
    "*RAAAAAWWWWWWWWRRRRRR*!",
    "*DANCE WITH ME THE DANCE OF DEATH!*",
    "*GLORY TO THE ICE QUEEN!*",
    "*YE'LL NEVER GET PAST THIS POINT! SLAY HIM, MY FRIENDS!*",
    "*IT ENDS HERE AND NOW!*",
};

// An n of 0 answers false instead of dividing by zero.
bool IsTurnMultipleOf(int n) { return n != 0 && Game.Vitals.turnCounter % n == 0; }

// Now and then makes a peaceful or companion humanoid hungry or lonely. Undead, constructs,
// demons, mindless monsters and uniques are left out.
void GetInAMood(Monster* monster) {
  if (MonsterHasFlag(monster, kMonsterFlagHumanoid) == 0 ||
      MonsterHasFlag(monster, kMoodlessFlags) != 0 ||
      MonsterHasTrait(monster, kMonsterTraitMindless) ||
      MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0 ||
      (monster->attitude != kAttitudePeaceful && monster->attitude != kAttitudeCompanion)) {
    return;
  }
  int kind = CurrentLevelKind();
  bool homely = kind == kLevelKindDwarvenCity || kind == kLevelKindVezavoz ||
                kind == kLevelKindMountainVillage;
  // One chance in 10,000 a turn, or one in 100,000 on the three homely kinds of level.
  if (Random(homely ? 100000 : 10000) != 0) return;
  uint32_t& extra = monster->extra_flags;
  // A second mood is the one still lacking: a hungry monster becomes lonely, a lonely one hungry.
  // Traders and shopkeepers only ever become lonely here. Without either flag the coin toss
  // decides.
  if ((extra & kMonsterExtraHungry) != 0 || monster->type == kRatlingTrader ||
      monster->type == kShopkeeper) {
    extra |= kMonsterExtraLonely;
  } else if (Random(2) == 0 || (extra & kMonsterExtraLonely) != 0) {
    extra |= kMonsterExtraHungry;
  } else {
    extra |= kMonsterExtraLonely;
  }
}

// True when the monster crumbled away.
bool Decay(Monster* monster) {
  // Turns divisible by 4 are skipped, so three turns in four cost a hit point. The maximum falls
  // as well, so regeneration cannot win the loss back.
  if ((monster->extra_flags & kMonsterExtraDecays) == 0 || IsTurnMultipleOf(4)) return false;
  --monster->max_hit_points;
  ChangeMonsterHP(monster, -1, kMonsterHPRecovery);
  if (monster->hit_points <= 0) {
    if (Seen(monster)) PrintMessage("%s completely crumples to dust!", Subject(monster).c_str());
    // The message comes first because the monster must not be used after its deletion; on true the
    // caller has to stop as well.
    DeleteMonsterAt(monster->x, monster->y);
    return true;
  }
  if (Seen(monster)) PrintMessage("%s slowly decomposes a bit more.", Subject(monster).c_str());
  return false;
}

// The dog gets its attitude and orders anew at each call, but the message, the alignment gain and
// the achievement come once, since the quest state is 3 afterwards.
void ReuniteGirlAndDog(Monster* girl, Monster* dog) {
  dog->attitude = kAttitudePeaceful;
  SetMajorMonsterAction(dog, kMonsterActionFollow, girl->serial, kNoLimit);
  SetMinorMonsterAction(dog, kMonsterActionGoTo, girl->serial, kNoLimit);
  if (Quests().TinyGirlQuestState >= 3) return;
  if (Seen(dog) && Seen(girl)) {
    PrintMessage("%s happily jumps towards %s.", Subject(dog).c_str(),
                 GetMonsterDefiniteName(girl).c_str());
  } else if (Seen(dog)) {
    PrintMessage("%s barks happily.", Subject(dog).c_str());
  } else if (Seen(girl)) {
    PrintMessage("%s seems to be very happy now!", Subject(girl).c_str());
  } else {
    PrintYouMessage("suddenly sense intense happiness in your vicinity!");
  }
  Quests().TinyGirlQuestState = 3;
  ChangePCAlignment(800);
  RunAchievementHook("puppy_saves");
}

// The pair can be brought together from either side. On the girl's turn a dog that is neither
// angry nor a companion is enough; a dog that is the PC's companion is dealt with on its own turn.
void CheckLostPuppy(Monster* monster) {
  if (Quests().TinyGirlQuestState < 1 || Quests().TinyGirlQuestState > 4 ||
      CurrentLevelKind() != kLevelKindVezavoz) {
    return;
  }
  if (monster->type == kTinyGirl) {
    Monster* dog = LocateMonsterOfType(kCuteDog);
    if (dog != nullptr && dog->attitude != kAttitudeAggravated &&
        dog->attitude != kAttitudeSlightlyAggravated && dog->attitude != kAttitudeCompanion) {
      ReuniteGirlAndDog(monster, dog);
    }
  } else if (monster->type == kCuteDog && monster->attitude == kAttitudeCompanion) {
    if (Monster* girl = LocateMonsterOfType(kTinyGirl)) ReuniteGirlAndDog(girl, monster);
  }
}

void SinkArenaWalls(Monster* monster) {
  // 21 lies past both tests in ScreamInArena, so the walls sink once and the screaming stops.
  Game.ArenaScreamCount = 21;
  if (Seen(monster)) PrintMessage("%s gestures at the walls!", Subject(monster).c_str());
  const int y = BoxTop() + 11;
  bool seen = false;
  // Looks at the twenty wall squares, 37 to 56 from the left edge of the box, before they turn to
  // snow. The message thus depends on what the PC saw of the walls while they stood.
  for (int x = BoxLeft() + 37; x <= BoxLeft() + 56; ++x) seen = seen || PCCanSeeSquare(x, y);
  if (seen)
    PrintMessage("The walls sink into the ground giving room for a huge force of mad attackers!");
  for (int x = BoxLeft() + 37; x <= BoxLeft() + 56; ++x) {
    if (IsOnMap(x, y)) PlaceTile(x, y, kTileSnow);
  }
  // The opened squares change what can be seen, so the view is worked out again before the screen
  // is drawn.
  UpdateView();
  RedrawGameScreen();
  OrderMonsterToAttack(monster, kTargetPC);
  // The walk starts behind the list's head node, and every monster of group 4 joins the attack.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster->group == 4) OrderMonsterToAttack(node->monster, kTargetPC);
  }
}

// From a count of 0, the first 20 calls scream and raise it to 20. The next call finds 20 and
// sinks the walls, and later calls do nothing.
void ScreamInArena(Monster* monster) {
  if (Game.ArenaScreamCount < 20) {
    ++Game.ArenaScreamCount;
    if (Seen(monster)) {
      PrintMessage("%s screams at you and gestures violently!", Subject(monster).c_str());
    } else if (!IsPCDeaf()) {
      PrintMessage("Someone screams at you!");
    }
    if (!IsPCDeaf()) MonsterSays(monster, "screams at you", "%s", kBattleCries[Random(10)]);
  } else if (Game.ArenaScreamCount == 20) {
    SinkArenaWalls(monster);
  }
}

// The story checks of single kinds; true when the turn ends.
bool ScriptedChecks(Monster* monster) {
  CheckLostPuppy(monster);
  switch (monster->type) {
    case kGreatWaterDragon:
      if (Seen(monster)) {
        Quests().WaterDragonMet = 1;
        if (monster->attitude != kAttitudePeaceful) Quests().WaterDragonMetHostile = 1;
      }
      break;
    case kAncientKarmicWyrm:
      // The wyrm breaks the peace only in quest state 1, on the level at row 32, column 2, while
      // the PC is off the second down stairs and no ancient blue wyrm has died. This is the one
      // case in which the function ends the turn.
      if (Quests().KarmicWyrmQuestState == 1 && Game.CurrentLevelRow == 32 &&
          Game.CurrentLevelColumn == 2 &&
          GetFeature(Game.Vitals.x, Game.Vitals.y) != kFeatureStairsDownSecond &&
          monster->attitude == kAttitudePeaceful &&
          GetMonsterTypeDeathCount(kAncientBlueWyrm) == 0) {
        VoiceSays("A voice in your mind booms",
                  "You dare to ignore our deal?!?\n\n*PREPARE TO DIE!!!*");
        TurnHostile(monster);
        return true;
      }
      break;
    case kMadCarpenter:
      if (Seen(monster)) {
        if (Quests().MadCarpenterMet == 0) Quests().MadCarpenterMet = 1;
        NoteMadCarpenterSeen();
      }
      break;
    case kBlackDruid:
      if (Quests().BlackDruidMet == 0 && Seen(monster)) {
        Quests().BlackDruidMet = 1;
        // The village druid hears that Keethrax has been found.
        if (Quests().DruidQuestStage == 0) Quests().DruidQuestStage = kDruidKeethraxFound;
      }
      break;
    default:
      break;
  }
  if (IsBossMonster(monster) && monster->boss_introduced == 0 && Seen(monster)) {
    IntroduceBoss(monster);
  }
  if (monster->special_role == 1 && CurrentLevelKind() == kLevelKindIceCastleCourtyard &&
      MonsterCanSeePC(monster)) {
    ScreamInArena(monster);
  }
  return false;
}

// Handles three separate recoveries: the pause runs down turn by turn, the exhaustion ends by
// chance, and the reserve refills by chance up to 20.
void RecoverFromSummoning(Monster* monster) {
  if (monster->summoning_pause > 0) {
    --monster->summoning_pause;
    if (monster->summoning_pause == 0 && Seen(monster)) {
      PrintMessage("%s seems to recover.", Subject(monster).c_str());
    }
  }
  // One chance in 200 a turn, or in 600 for a companion. A summoned ally stays exhausted as far as
  // this step goes.
  if ((monster->flags & kMonsterExhausted) != 0 && (monster->flags & kMonsterSummonedAlly) == 0 &&
      Random(monster->attitude == kAttitudeCompanion ? 600 : 200) == 0) {
    monster->flags &= ~kMonsterExhausted;
    if (Seen(monster)) PrintMessage("%s seems to recover.", Subject(monster).c_str());
  }
  // Higher levels refill faster: level 20 has one chance in 30 a turn. Level 45 would have one in
  // 5, but the lower bound makes it one in 10.
  if (MonsterHasAbility(monster, kMonsterAbilitySummonsHelp) && monster->summoning_reserve <= 19 &&
      Random(std::max(10, 50 - GetMonsterTypeLevel(monster->type))) == 0) {
    ++monster->summoning_reserve;
  }
}

// Notes that a monster which is not well disposed stands unseen on a square within the PC's view,
// and keeps the smallest distance of such monsters.
void NoteInvisibleMonster(const Monster* monster) {
  if (Seen(monster) || !PCCanSeeSquare(monster->x, monster->y)) return;
  int attitude = monster->attitude;
  if (attitude == kAttitudePeaceful || attitude == kAttitudeCompanion ||
      attitude == kAttitudeFriendly) {
    return;
  }
  Game.InvisibleMonsterNear = 1;
  Game.InvisibleMonsterDistance =
      std::min(Game.InvisibleMonsterDistance, DistanceToPC(monster->x, monster->y));
}

void DrainMana(Monster* monster) {
  if (MonsterSpecialDefense(monster, kMonsterDefenseDrainsMana) == 0) return;
  // Level 9 gives 9 / 3 + 1 = 4, raised to 5; level 30 gives 11.
  int reach = std::max(5, GetMonsterTypeLevel(monster->type) / 3 + 1);
  if (DistanceToPC(monster->x, monster->y) > reach) return;
  int strength = GetMonsterDefensePower(monster, kMonsterDefenseDrainsMana);
  int percentage = GetMonsterDefinitionValue(monster);
  // A drain without strength or share never fires.
  if (strength <= 0 || percentage <= 0) return;
  // The roll stays below the strength, so willpower equal to or above it always resists. With
  // strength 30 and willpower 20, the rolls 20 to 29 drain.
  if (Random(strength) < GetPCAttribute(kWillpower) || GetPCPowerPoints() <= 0) return;
  PrintMessage("Something drains your magical reserves!");
  // The share is taken from the maximum, not from what is left. A maximum of 80 and a percentage
  // of 10 cost 1 to 8 points: a roll of 10 percent makes 8, and 1 percent rounds down to 0 but is
  // raised to 1. The 64-bit product keeps large values from overflowing.
  int64_t loss = static_cast<int64_t>(GetPCMaxPowerPoints()) * (1 + Random(percentage)) / 100;
  AddPCPowerPoints(-static_cast<int>(std::clamp<int64_t>(loss, 1, INT32_MAX)));
  if (Seen(monster) && Random(100) < GetPCAttribute(kLearning)) {
    RecordMonsterDefense(monster, kMonsterDefenseDrainsMana);
  }
}

// True when the monster died.
bool BurnInTower(Monster* monster) {
  // The heat of this level is applied only to friendly monsters and companions; the others are
  // passed over.
  if (!IsTowerOfFlamesLevel() ||
      (monster->attitude != kAttitudeFriendly && monster->attitude != kAttitudeCompanion)) {
    return false;
  }
  if (Seen(monster)) {
    if (MonsterSpecialDefense(monster, kMonsterDefenseFireImmune) != 0) {
      RecordMonsterDefense(monster, kMonsterDefenseFireImmune);
    } else {
      PrintMessage("%s is injured by the heat.", Subject(monster).c_str());
    }
  }
  // The damage grows with the monster's PV: 60 at PV 0, 90 at PV 5. Fire-immune monsters go
  // through this call too.
  return ElementalDamageMonsterAt(monster->x, monster->y, kElementFire,
                                  6 * GetMonsterPV(monster) + 60) != 0;
}

// True when the monster froze to death.
bool FreezeInStorm(Monster* monster) {
  if (!IsSnowStormLevel()) return false;
  bool exempt = monster->group >= 2 && monster->group <= 6;
  bool immune = MonsterSpecialDefense(monster, kMonsterDefenseColdImmune) != 0;
  if (!IsTurnMultipleOf(5) || exempt || immune) {
    // Immunity is recorded on any turn the monster is seen, not only on the fifth turns when the
    // cold bites.
    if (Seen(monster) && immune) RecordMonsterDefense(monster, kMonsterDefenseColdImmune);
    return false;
  }
  // The copy only names the monster afterwards; it is never linked.
  const Monster before = *monster;
  // Set for this one damage call only, since the messages about the cold are printed below; it has
  // to be 0 again before either way out.
  Game.MonsterDamageQuiet = 1;
  // The damage follows the number of the level kind: 97 gives 3 points, and anything up to 95
  // gives 1.
  bool died = ElementalDamageMonsterAtIgnoringPV(monster->x, monster->y, kElementCold,
                                                 std::max(1, CurrentLevelKind() - 94)) != 0;
  Game.MonsterDamageQuiet = 0;
  if (died) {
    PrintMessage("%s is frozen to death!", Subject(&before).c_str());
    return true;
  }
  // Unchanged hit points bring no message. Group 1 is reported only while the PC's turn count on
  // the level is at most 2.
  if (monster->hit_points != before.hit_points && Seen(monster) &&
      !(monster->group == 1 && Game.Vitals.turnCounterOnLevel > 2)) {
    PrintMessage("%s is badly frozen by the deadly cold!", Subject(monster).c_str());
  }
  return false;
}

// True when the monster suffocated.
bool Suffocate(Monster* monster) {
  if (CurrentLevelKind() != kLevelKindUnderwaterCave ||
      MonsterHasFlag(monster, kBreathlessFlags) != 0 || monster->type == kWaterSnake) {
    return false;
  }
  if (Seen(monster)) PrintMessage("%s seems to be suffocating.", Subject(monster).c_str());
  // The damage may delete the monster and leave the pointer dangling, so the serial finds it again
  // before its type is read.
  const int serial = monster->serial;
  if (DamageMonsterAtIgnoringPV(monster->x, monster->y, 10) != 0) return true;
  monster = FindMonsterBySerial(serial);
  if (monster == nullptr) return true;
  // A gremlin that survives calls up a group of 3 to 8 more, since Random(6) gives 0 to 5,
  // provided there is room for more monsters.
  if (monster->type == kGremlin && IsRoomForMoreMonsters()) {
    SummonMonsterGroup(monster->x, monster->y, 3 + Random(6), kGremlin, 0, 0);
    if (Seen(monster)) PrintMessage("%s multiplies!", Subject(monster).c_str());
  }
  return false;
}

// Two rolls wear loyalty down. The first applies to any monster passed in, the second only to
// companions not exempted by type, by being bound servants or by the PC's class.
void KeepLoyalty(Monster* monster) {
  int charisma = GetPCAttribute(kCharisma);
  // With charisma 15 this is one chance in 3000 a turn, and the second roll below is one in 2500.
  if (Random(charisma * 200) == 0 && monster->loyalty > 0) --monster->loyalty;
  if (monster->attitude != kAttitudeCompanion || monster->type == kBurlyAdventurer ||
      (monster->flags & kMonsterBoundServant) != 0 || Game.Identity.classIndex == kBard) {
    return;
  }
  if (Random(charisma * 100 + 1000) != 0) return;
  if (MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 && Game.Identity.classIndex == kFarmer)
    return;
  if (MonsterCanSeePC(monster) || (monster->extra_flags & kMonsterExtraNoDesertion) != 0) return;
  // Loyalty works as a buffer: each failed roll out of the PC's sight takes one point, and only a
  // roll at 0 makes the companion leave. With loyalty 2 it takes a third such roll.
  if (monster->loyalty >= 1) {
    --monster->loyalty;
    return;
  }
  monster->attitude = kAttitudeStandard;
  monster->ActionChanged = 1;
  if (Seen(monster)) {
    PrintMessage("%s seems to stop for a moment.", Subject(monster).c_str());
  } else {
    PrintYouMessage("feel a change of mind in a being close to you.");
  }
}

// Hit points back by time: every interval-th turn one (a healthy monster
// on the map also on other turns), and the regeneration ability's power.
void Regenerate(Monster* monster, int turn, bool on_map) {
  // An interval of 0 or less turns the timed healing off, which also keeps the modulo from
  // dividing by zero.
  int interval = monster->regeneration_interval;
  if (interval > 0 && monster->hit_points < monster->max_hit_points &&
      (turn % interval == 0 ||
       (on_map && (monster->extra_flags & kMonsterExtraHealthy) != 0 && Random(5) == 0))) {
    ChangeMonsterHP(monster, 1, kMonsterHPRegeneration);
  }
  if (MonsterHasAbility(monster, kMonsterAbilityRegenerates) &&
      monster->hit_points < monster->max_hit_points) {
    if (on_map && Seen(monster)) {
      PrintMessage("%s regenerates.", Subject(monster).c_str());
      RecordMonsterAbility(monster, kMonsterAbilityRegenerates);
    }
    // The ability heals every turn, on top of the timed point. The sum is made in 64 bits and
    // capped at the maximum: 45 of 50 hit points with a power of 10 end at 50.
    int power = GetMonsterAbilityPower(monster, kMonsterAbilityRegenerates);
    SetMonsterHP(monster,
                 static_cast<int>(std::min<int64_t>(
                     monster->max_hit_points, static_cast<int64_t>(monster->hit_points) + power)),
                 kMonsterHPRegeneration);
  }
}

// A poisoned monster that survived the poison's bite fights it: a good
// save makes the bites rarer while they come often, else the poison weakens
// and at strength 0 is gone.
void ResistPoison(Monster* monster) {
  // From an interval of 28 a good save adds 2 to 6, so a roll of 4 makes 32. Past 30 each later
  // bite costs the poison a point of strength instead, so it is bound to end if the monster lives
  // long enough.
  int save = MonsterSavingThrow(monster);
  if (Random(30) < save && monster->poison_interval <= 30) {
    monster->poison_interval += RollDice("2d3");
  } else {
    --monster->poison_strength;
  }
  // An interval of 0 means no poison to both SufferPoison and AgeOffMap, so it is cleared along
  // with the strength and the bit.
  if (monster->poison_strength <= 0) {
    monster->poison_strength = 0;
    monster->poison_interval = 0;
    monster->status_bits &= ~kMonsterStatusPoison;
  }
}

// A bleeding monster's death counts for the PC when only the PC wounded it.
bool IsBleedingPCsKill(const Monster* monster) {
  return (monster->flags & kMonsterWoundedByPC) != 0 &&
         (monster->flags & kMonsterWoundedByMonster) == 0;
}

// The wounding flags go too, so the credit for a later wound does not hang on an old one.
void StopBleedingWhenDry(Monster* monster) {
  if (monster->bleeding > 0) return;
  monster->bleeding = 0;
  monster->status_bits &= ~kMonsterStatusBleeding;
  monster->flags &= ~kMonsterWounded;
}

// True when the poison killed the monster.
bool SufferPoison(Monster* monster) {
  if (monster->poison_interval == 0 || !IsTurnMultipleOf(monster->poison_interval)) return false;
  // The damage call may delete the monster, so this copy keeps its name, flags and square for the
  // messages and the kill that follow.
  const Monster before = *monster;
  const bool by_pc = (monster->flags & kMonsterPoisonedByPC) != 0;
  const int serial = monster->serial;
  // Raised only around this damage call, so that no other death is taken for one by poison.
  PoisonDeathFlag = 1;
  // Either sign means death: the answer of the damage call, or a serial that no longer finds a
  // monster.
  bool died = DamageMonsterAtIgnoringPV(monster->x, monster->y, monster->poison_strength) != 0 ||
              FindMonsterBySerial(serial) == nullptr;
  PoisonDeathFlag = 0;
  if (died) {
    if (Seen(&before)) PrintMessage("%s drops dead!", Subject(&before).c_str());
    Monster copy = before;
    // Only the PC's own poison makes this a kill of the PC's. Both ways get the copy, as the
    // monster itself may be gone.
    if (by_pc) {
      PCKilledMonster(&copy);
      RunAchievementHook("poison_kills");
    } else {
      HandleSpecialVictim(&copy, 0);
    }
    ShowDeferredMessages();
    return true;
  }
  if (Seen(monster)) PrintMessage("%s cringes in pain!", Subject(monster).c_str());
  ResistPoison(monster);
  return false;
}

// Sleep or paralysis: true while it holds the monster this turn. The
// message of its end is kept back while the other still holds it.
bool IsHeld(Monster* monster, int32_t& timer, uint32_t bit, bool sleep, bool other) {
  if (timer == 0) return false;
  // A negative timer holds without end and is not counted.
  if (timer < 0) return true;
  // The turn on which the timer runs out is still lost: with a timer of 1 the monster wakes now
  // but goes on only next turn.
  if (--timer == 0) {
    monster->status_bits &= ~bit;
    if (!other && Seen(monster)) {
      if (sleep) {
        PrintMessage("%s wakes up!", Subject(monster).c_str());
      } else {
        PrintMessage("%s can suddenly move again!", Subject(monster).c_str());
      }
    }
  }
  return true;
}

// True while the web holds the monster.
bool StruggleInWeb(Monster* monster) {
  if (monster->StuckInWeb == 0) return false;
  // One roll in six frees it outright, otherwise the save must beat Random(300). A save of 60
  // loses to the rolls 60 to 299, four in five, so the web holds in 5/6 * 4/5, or two turns out of
  // three.
  if (Random(6) != 0 && MonsterSavingThrow(monster) <= Random(300)) {
    if (Seen(monster)) {
      PrintMessage("%s is struggling against a large web holding %s!", Subject(monster).c_str(),
                   GetMonsterObjectPronoun(monster).c_str());
    }
    return true;
  }
  if (Seen(monster)) {
    PrintMessage("%s breaks free of the webs holding %s!", Subject(monster).c_str(),
                 GetMonsterObjectPronoun(monster).c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a ripping sound.");
  }
  // The feature is removed only if it is a web, so anything else on the square stays.
  if (GetFeature(monster->x, monster->y) == kFeatureWeb) PlaceFeature(monster->x, monster->y, 0);
  if (PCCanSeeSquare(monster->x, monster->y)) DrawSquare(monster->x, monster->y);
  monster->StuckInWeb = 0;
  monster->status_bits &= ~kMonsterStatusWeb;
  return false;
}

// One turn less; true when the timer has just run out.
bool CountDown(int32_t& timer) { return timer > 0 && --timer == 0; }

// Reached only on turns when neither paralysis, sleep nor a web holds the monster. CountDown
// leaves negative timers alone, so such a state does not run out. The messages about confusion,
// blindness and stun come before the count and so appear on the last turn as well.
void CountDownTimers(Monster* monster) {
  uint32_t& bits = monster->status_bits;
  if (monster->confusion_timer != 0 && Seen(monster)) {
    PrintMessage("%s seems to be confused.", Subject(monster).c_str());
  }
  if (CountDown(monster->confusion_timer)) bits &= ~kMonsterStatusConfusion;
  if (CountDown(monster->blessing_timer)) bits &= ~kMonsterStatusBlessing;
  if (monster->blindness_timer != 0 && Seen(monster)) {
    PrintMessage("%s staggers around aimlessly.", Subject(monster).c_str());
  }
  if (CountDown(monster->blindness_timer)) {
    bits &= ~kMonsterStatusBlindness;
    if (Seen(monster)) {
      PrintMessage("%s suddenly seems to be able to see again.", Subject(monster).c_str());
    }
  }
  if (monster->stun_timer != 0 && Seen(monster)) {
    PrintMessage("%s is staggering.", Subject(monster).c_str());
  }
  if (CountDown(monster->stun_timer)) {
    bits &= ~kMonsterStatusStun;
    if (Seen(monster)) {
      PrintMessage("%s regains control over %s movements.", Subject(monster).c_str(),
                   GetMonsterPossessive(monster).c_str());
    }
  }
  const int x = monster->x;
  const int y = monster->y;
  if (CountDown(monster->invisibility_timer)) {
    // A PC who sees invisible things gets no news of the monster appearing.
    if (PCCanSeeSquare(x, y) && !PCHasIntrinsic(kSeeInvisible)) {
      PrintMessage("Suddenly %s appears out of nowhere!",
                   GetMonsterIndefiniteName(monster).c_str());
    }
    if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
    bits &= ~kMonsterStatusInvisibility;
  }
  if (monster->revealed > 0) {
    // Named while it can still be seen.
    std::string name = GetMonsterDefiniteName(monster);
    if (CountDown(monster->revealed)) {
      // Invisibility has been counted just above, so if both timers end on the same turn the
      // monster stays visible and no message says that it disappears.
      if (PCCanSeeSquare(x, y) && monster->invisibility_timer != 0) {
        PrintMessage("Suddenly %s disappears!", name.c_str());
      }
      if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
    }
  }
}

// True when the monster bled to death.
bool Bleed(Monster* monster) {
  if (monster->bleeding <= 0) return false;
  // The bleeding value is the loss per turn: 3 costs 3 hit points each turn until it changes.
  ChangeMonsterHP(monster, -monster->bleeding, kMonsterHPBleeding);
  // The PC's room decides, not the monster's. With this feature the wound worsens every turn;
  // elsewhere it eases by one with a chance of one in ten.
  if (GetPCRoomFeature() == kBleedingRoomFeature) {
    ++monster->bleeding;
  } else if (Random(10) == 0) {
    --monster->bleeding;
  }
  if (monster->hit_points <= 0) {
    if (Seen(monster)) {
      PrintMessage("%s suddenly collapses!", Subject(monster).c_str());
    } else if (!IsPCDeaf()) {
      PrintYouMessage("hear a thudding sound.");
    }
    // The credit is given before the kill, while the monster and its wounding flags are still
    // there to be read.
    if (IsBleedingPCsKill(monster)) PCKilledMonster(monster);
    KillMonsterAt(monster->x, monster->y);
    return true;
  }
  StopBleedingWhenDry(monster);
  return false;
}

}  // namespace

// Answers 1 when the monster is to do nothing more this turn, whether it died, is held, was
// delayed or waits, and 0 when it may act. The caller cannot tell these cases apart, so after a 1
// it must not rely on the pointer.
int MonsterStatusStage(Monster* monster) {
  if (monster->type == kDyingSage) return 1;
  const int serial = monster->serial;
  GetInAMood(monster);
  if (Decay(monster)) return 1;
  // Full hit points end the extra healing that Regenerate grants for this flag.
  if (monster->hit_points >= monster->max_hit_points) monster->extra_flags &= ~kMonsterExtraHealthy;
  if (ScriptedChecks(monster)) return 1;
  RecoverFromSummoning(monster);
  if (MonsterHasBehaviour(
          monster, kMonsterBehaviourAdjustsPower | kMonsterBehaviourAdjustsPowerQuietly) != 0 ||
      (monster->flags & (kMonsterAdjustsToPC | kMonsterAdjustsToPCAlways)) != 0) {
    AdjustMonsterToPCLevel(monster);
  }
  NoteInvisibleMonster(monster);
  if (MonsterHasAbility(monster, kMonsterAbilityDestroysItems)) {
    MonsterDestroysItemAt(monster, monster->x, monster->y);
  }
  DrainMana(monster);
  // The first step that kills the monster stops the chain, so the later ones never see a dead one.
  if (BurnInTower(monster) || FreezeInStorm(monster) || Suffocate(monster)) return 1;
  if (UpdateSpecialMonster(monster) != 0) return 1;
  // The steps above may have removed the monster without reporting it, and everything below needs
  // a live one.
  monster = FindMonsterBySerial(serial);
  if (monster == nullptr) return 1;
  // A new arrival loses one turn. Its surroundings have already worked on it, but loyalty, healing
  // and ailments are skipped. Clearing the mark lets the next turn go on; the swap mark below
  // works the same way.
  if ((monster->flags & kMonsterFreshArrival) != 0) {
    monster->flags &= ~kMonsterFreshArrival;
    return 1;
  }
  if (monster->SwappedThisTurn != 0) {
    monster->SwappedThisTurn = 0;
    return 1;
  }
  KeepLoyalty(monster);
  DecayMonsterSpeedChange(monster);
  Regenerate(monster, Game.Vitals.turnCounter, true);
  // With no status bit set, no timer below is counted, so whoever starts a timer has to set its
  // bit too.
  if (monster->status_bits != 0) {
    if (SufferPoison(monster)) return 1;
    // Paralysis is counted before sleep, and a held monster leaves at once. With both running,
    // sleep waits for the paralysis to end, and the web, the other timers and the bleeding wait
    // too; healing and poison, done above, go on.
    if (IsHeld(monster, monster->paralysis_timer, kMonsterStatusParalysis, false,
               monster->sleep_timer != 0)) {
      return 1;
    }
    if (IsHeld(monster, monster->sleep_timer, kMonsterStatusSleep, true,
               monster->paralysis_timer != 0)) {
      return 1;
    }
    if (StruggleInWeb(monster)) return 1;
    CountDownTimers(monster);
    if (Bleed(monster)) return 1;
    if (CountDown(monster->slowness_timer)) monster->status_bits &= ~kMonsterStatusSlowness;
  }
  // A companion told to wait without limit ends its turn here, after its ailments have been dealt
  // with.
  return monster->attitude == kAttitudeCompanion && monster->minor_action == kMonsterActionWait &&
                 monster->minor_value == kNoLimit
             ? 1
             : 0;
}

namespace {

// Tells the callers of AgeOffMap whether the monster lives and, if not, whether the kill was the
// PC's.
enum class TimedDeath { kNone, kOther, kByPC };

// The news of a monster off the map comes once per update, however many
// turns it spans.
struct OffMapNews {
  bool cringed = false;
  bool confused = false;
  // Shared by blindness and stun, so a monster with both is reported as staggering only once.
  bool staggered = false;

  // The text serves as the format, so it must hold exactly one %s, for the monster's name.
  void Tell(bool& told, const Monster* monster, const char* text) {
    if (told) return;
    told = true;
    PrintMessage(text, Subject(monster).c_str());
  }
};

// One turn `turn` of a monster off the map. Nobody sees it there, so no
// defence or ability reaches the monster memory and no death is watched.
TimedDeath AgeOffMap(Monster* monster, int turn, OffMapNews& news) {
  DecayMonsterSpeedChange(monster);
  Regenerate(monster, turn, false);
  uint32_t& bits = monster->status_bits;
  if (bits == 0) return TimedDeath::kNone;
  if (monster->poison_interval != 0 && turn % monster->poison_interval == 0) {
    // The loss goes straight to the hit points, not through the damage calls used on the map, and
    // the death is reported to the caller by the return value.
    ChangeMonsterHP(monster, -std::max(0, monster->poison_strength), kMonsterHPPoison);
    if (monster->hit_points <= 0) {
      return (monster->flags & kMonsterPoisonedByPC) != 0 ? TimedDeath::kByPC : TimedDeath::kOther;
    }
    news.Tell(news.cringed, monster, "%s cringes in pain!");
    ResistPoison(monster);
  }
  // Here paralysis and sleep run down side by side and hold up none of the other timers. With both
  // at 1, the end of the paralysis is silent because sleep still stands at 1, and only the waking
  // is told.
  if (CountDown(monster->paralysis_timer)) {
    bits &= ~kMonsterStatusParalysis;
    if (monster->sleep_timer == 0) {
      PrintMessage("%s can suddenly move again!", Subject(monster).c_str());
    }
  }
  if (CountDown(monster->sleep_timer)) {
    bits &= ~kMonsterStatusSleep;
    if (monster->paralysis_timer == 0) PrintMessage("%s wakes up!", Subject(monster).c_str());
  }
  if (CountDown(monster->confusion_timer)) bits &= ~kMonsterStatusConfusion;
  if (monster->confusion_timer != 0) news.Tell(news.confused, monster, "%s seems to be confused.");
  if (CountDown(monster->blessing_timer)) bits &= ~kMonsterStatusBlessing;
  if (monster->blindness_timer > 0) {
    news.Tell(news.staggered, monster, "%s staggers around.");
    // A unique shakes blindness off by halves: 20 goes to 10, 5, 2, 1 and 0 in five turns, where
    // another monster needs twenty.
    if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0) {
      monster->blindness_timer /= 2;
    } else {
      --monster->blindness_timer;
    }
    if (monster->blindness_timer == 0) bits &= ~kMonsterStatusBlindness;
  }
  if (CountDown(monster->stun_timer)) {
    bits &= ~kMonsterStatusStun;
  } else if (monster->stun_timer != 0) {
    news.Tell(news.staggered, monster, "%s is staggering.");
  }
  if (CountDown(monster->invisibility_timer)) {
    PrintMessage("Suddenly %s appears to be visible!", GetMonsterIndefiniteName(monster).c_str());
    bits &= ~kMonsterStatusInvisibility;
  }
  if (monster->bleeding > 0) {
    ChangeMonsterHP(monster, -monster->bleeding, kMonsterHPBleeding);
    // The PC's room has no say off the map, so the bleeding never worsens here.
    if (Random(10) == 0) --monster->bleeding;
    if (monster->hit_points <= 0) {
      PrintMessage("%s suddenly collapses!", Subject(monster).c_str());
      return IsBleedingPCsKill(monster) ? TimedDeath::kByPC : TimedDeath::kOther;
    }
    StopBleedingWhenDry(monster);
  }
  if (CountDown(monster->slowness_timer)) bits &= ~kMonsterStatusSlowness;
  return TimedDeath::kNone;
}

// `turns` turns of a monster off the map, the kill given to the PC when it
// was the PC's doing.
TimedDeath AgeOffMap(Monster* monster, int turns) {
  // Kept outside the loop, so each piece of news is told once for the whole span.
  OffMapNews news;
  for (int i = 0; i < turns; ++i) {
    // The turn numbers run on from the current one, so poison and healing intervals fall due as
    // they would have turn by turn. From turn 100, ten turns with an interval of 4 bring poison on
    // 100, 104 and 108.
    const TimedDeath death = AgeOffMap(monster, Game.Vitals.turnCounter + i, news);
    // Credited here, so the callers must not count the PC's kill a second time.
    if (death == TimedDeath::kByPC) PCKilledMonster(monster);
    if (death != TimedDeath::kNone) return death;
  }
  return TimedDeath::kNone;
}

}  // namespace

// Answers 1 when the monster died within the span. Nothing here takes the dead monster out of its
// place; that falls to the caller.
int UpdateMonsterStatus(Monster* monster, int turns) {
  return AgeOffMap(monster, turns) != TimedDeath::kNone ? 1 : 0;
}

void UpdateWaitingCompanions(int turns) {
  // The plain names hold for all the messages of the loop and must be ended after it, so the loop
  // has no early return.
  BeginPlainMonsterNamesInSentences();
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    Monster* companion = CompanionTable.slots[slot].monster;
    if (companion == nullptr) continue;
    const TimedDeath death = AgeOffMap(companion, turns);
    if (death == TimedDeath::kNone) continue;
    // The PC's kill has had its consequences with the kill itself.
    if (death == TimedDeath::kOther) HandleSpecialVictim(companion, 1);
    // The slot is freed last, since the monster is still needed for the consequences of its death.
    FreeCompanionSlot(slot);
  }
  EndPlainMonsterNames();
}

}  // namespace varn
