// The self, touch and item spells. A touch spell asks a direction with the
// PC's own square allowed and acts on the PC or on the monster one step
// away. Whatever a spell may kill is named afterwards through a copy taken
// before the damage: the record is gone once the monster died.
#include "magic/personal_spells.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "items/wishes.h"
#include "magic/item_description.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_calls.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/view.h"

namespace varn {

namespace {

// Flag bits of a monster kind that no fright reaches: dragons, the undead,
// constructs and demons.
constexpr uint32_t kFearlessKinds =
    kMonsterFlagDragon | kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagDemon;
// Ceiling for Game.Misc.poisonInterval; CastSlowPoison clamps to it, however often the spell is
// repeated.
constexpr int kMostPoisonInterval = 10000;
// Points taken from one randomly chosen attribute for each wish.
constexpr int kWishCost = 10;

// An empty dice string counts as 0 and never reaches RollDice, so a spell without an effect or
// duration entry yields nothing.
int Roll(const std::string& dice) { return dice.empty() ? 0 : RollDice(dice); }

// Where a spell aimed one step from the PC lands.
struct Aim {
  // Casters test aborted first, then self, then monster for null. That order matters because
  // monster is null in the first two cases as well.
  bool aborted = false;
  bool self = false;
  // Filled in only for a neighbouring square. For the PC's own square x and y stay 0, so self
  // branches must use PCX() and PCY().
  int x = 0;
  int y = 0;
  Monster* monster = nullptr;
};

// Turns the player's answer into one of three outcomes: aborted, self, or a neighbouring square
// with the monster on it, if there is one. With allow_self false the casters skip the self test
// altogether.
Aim AskAim(const SpellCast& cast, bool allow_self) {
  Aim aim;
  const int direction = AskDirection(cast.title, allow_self);
  if (direction == kDirectionAborted) {
    // Choosing no target wastes the power but not the turn.
    Game.PCActionTookTime = 0;
    aim.aborted = true;
    return aim;
  }
  if (direction == kDirectionHere) {
    aim.self = true;
    return aim;
  }
  // StepPosition writes the target square through the pointers, so the monster lookup has to come
  // after it.
  StepPosition(PCX(), PCY(), &aim.x, &aim.y, direction);
  aim.monster = GetMonsterAt(aim.x, aim.y);
  return aim;
}

// Counts the cast as practice for the spell. Each caster decides which outcomes earn it, so where
// the call stands relative to the early returns is part of the spell's rules.
void Improve(const SpellCast& cast) { ImproveSpellEffectivity(cast.spell); }

// Changes the attitude and flags ActionChanged along with it; spells should go through here
// instead of writing the attitude alone.
void SetAttitude(Monster* monster, int attitude) {
  monster->attitude = attitude;
  monster->ActionChanged = 1;
}

// Does nothing for monsters that are not companions, so callers need not check the attitude first.
void RaiseLoyalty(Monster* monster) {
  if (monster->attitude == kAttitudeCompanion) ++monster->loyalty;
}

// ---- Healing ------------------------------------------------------------------------

void HealSelf(const SpellCast& cast, int amount) {
  // At full hit points the touch ends here, with no message and no practice gained.
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) return;
  ChangePCHitPoints(amount, kHitPointsByHealing);
  // The wording follows the amount rolled, not the hit points that were missing: a roll of 35
  // reads "greatly healed!" even if the PC lacked only 2.
  const char* how = amount > 40   ? "enormously healed!"
                    : amount > 30 ? "greatly healed!"
                    : amount > 20 ? "much better."
                    : amount > 10 ? "better."
                                  : "slightly better.";
  PrintYouMessage("feel %s", how);
  Improve(cast);
  // Tested again after the healing, because bleeding stops only once the PC is back at the
  // maximum.
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) Game.Misc.bleeding = 0;
}

// Healing magic burns the undead.
void HealUndead(const Aim& aim, int amount) {
  Monster* monster = aim.monster;
  // Set before the resistance test, so even a touch without effect makes the monster notice the
  // PC.
  SetMonsterFlags(monster, kMonsterNoticedPC);
  if (MonsterResistsMagic(monster, PCLevel())) {
    PrintYouMessage("touch %s without sensing any effect.", C(GetMonsterDefiniteName(monster)));
    return;
  }
  // Visibility is taken now because it is needed again after the damage, when the monster may no
  // longer exist to be asked about.
  const bool seen = CanPCSeeMonster(monster);
  if (IsPCDeaf()) {
    PrintYouMessage("touch %s.", C(GetMonsterDefiniteName(monster)));
  } else if (seen) {
    PrintMessage("%s %s due to horrible pains!", C(GetMonsterSubjectName(monster)),
                 C(GetMonsterSoundVerb(monster)));
  } else {
    PrintYouMessage("touch something and hear a pained %s!", C(GetMonsterSoundNoun(monster)));
  }
  Monster copy = *monster;
  // A result of 0 means the monster survived. Past this line it is dead, and only the copy may be
  // used.
  if (DamageMonsterAtIgnoringPV(aim.x, aim.y, amount) == 0) return;
  if (seen) {
    PrintMessage("%s transforms into a heap of ash!", C(GetMonsterPronounCapitalized(&copy)));
  } else {
    PrintMessage("Suddenly a heap of ash appears on the floor!");
  }
  PCKilledMonster(&copy);
}

// Two independent parts: healing, which needs a wounded monster, and a chance of winning it over,
// which is rolled even for an unhurt one.
void HealLiving(const Aim& aim, int amount) {
  Monster* monster = aim.monster;
  PrintYouMessage("touch %s.", C(GetMonsterDefiniteName(monster)));
  if (monster->hit_points < monster->max_hit_points) {
    // A companion can gain loyalty twice from one touch: here for being healed, and again below if
    // that brings it to full hit points.
    RaiseLoyalty(monster);
    PrintMessage("Some of %s wounds are healed.", C(GetMonsterPossessive(monster)));
    RewardMonsterHealing(monster, 0);
    // Added in 64 bits so that a large amount cannot overflow, then capped at the maximum: 18 of
    // 20 hit points with an amount of 10 gives 28, stored as 20.
    const int64_t healed = std::min<int64_t>(monster->max_hit_points,
                                             static_cast<int64_t>(monster->hit_points) + amount);
    SetMonsterHP(monster, static_cast<int>(healed), kMonsterHPHealing);
    if (monster->hit_points >= monster->max_hit_points) {
      // The counter and the status bit describe the same bleeding and are cleared together.
      monster->bleeding = 0;
      ClearMonsterStatusBits(monster, kMonsterStatusBleeding);
      RaiseLoyalty(monster);
    }
  }
  // The amount doubles as a percentage. With 30 the roll of 1 to 100 must be below 30, a 29%
  // chance; an amount of 1 never succeeds and one above 100 always does. Unique monsters are left
  // out.
  if (Random(100) + 1 < amount && !IsUniqueMonsterType(monster->type)) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s appears to be friendlier after this treatment.", C(GetMonsterSubjectName(monster)));
    }
    const int attitude = monster->attitude;
    // Ambushing, peaceful and companion monsters keep their attitude, as does one set against the
    // PC. For a companion, friendly would be a step down.
    if (attitude != kAttitudeAmbushing && attitude != kAttitudePeaceful &&
        attitude != kAttitudeCompanion && !IsSetAgainstPC(monster)) {
      SetAttitude(monster, kAttitudeFriendly);
    }
  }
}

// Serves all four healing spells, which differ here only in the effect dice they bring. The dice
// are rolled before the direction is asked, so an aborted cast still uses up the roll.
void CastHealing(const SpellCast& cast) {
  const int amount = Roll(cast.numbers.effect);
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    HealSelf(cast, amount);
    return;
  }
  if (aim.monster == nullptr) {
    PrintYouMessage("waste your powers.");
    return;
  }
  // Stops before Improve, so touching this monster gives no practice and changes none of its
  // values.
  if (aim.monster->type == kDyingSage) {
    PrintMessage("%s is beyond the help of your feeble healing magic.",
                 C(GetMonsterSubjectName(aim.monster)));
    return;
  }
  // Practice is granted before the target's kind is looked at, so an undead that resists or a
  // monster in full health still counts. HealSelf grants its own.
  Improve(cast);
  if (IsUndead(aim.monster)) {
    HealUndead(aim, amount);
  } else {
    HealLiving(aim, amount);
  }
}

// ---- Bless ---------------------------------------------------------------------------

void BlessUndead(const SpellCast& cast, const Aim& aim) {
  Monster* monster = aim.monster;
  const bool seen = CanPCSeeMonster(monster);
  // Unlike HealUndead, a resisted touch leaves before the noticed flag is set and before any
  // practice is gained.
  if (MonsterResistsMagic(monster, PCLevel())) {
    if (seen) {
      PrintMessage("%s shrugs off your soothing touch!", C(GetMonsterSubjectName(monster)));
    } else {
      PrintYouMessage("touch something!");
    }
    return;
  }
  Improve(cast);
  SetMonsterFlags(monster, kMonsterNoticedPC);
  if (seen) {
    PrintMessage("%s moans in pain.", C(GetMonsterSubjectName(monster)));
  } else {
    PrintYouMessage("touch something which in return moans in pain!");
  }
  // Sight of the square and sight of the monster are separate questions, both settled before the
  // damage. An unseen monster on a visible square leaves a heap of dust that appears from nowhere;
  // on a square out of sight the PC only hears a rustle, or notices nothing if deaf.
  const bool square_seen = PCCanSeeSquare(aim.x, aim.y);
  Monster copy = *monster;
  // As in HealUndead, 0 means the monster lived and there is no death to report or credit.
  if (DamageMonsterAtIgnoringPV(aim.x, aim.y, Roll(cast.numbers.effect)) == 0) return;
  if (square_seen && seen) {
    PrintMessage("%s crumples to dust!", C(GetMonsterPronounCapitalized(&copy)));
  } else if (square_seen) {
    PrintMessage("A heap of dust appears on the floor!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a rustling sound.");
  }
  PCKilledMonster(&copy);
}

// "touch something." for a deaf PC, else what it hears.
void TouchSomethingAndHear(const Monster* monster, const char* feeling) {
  if (IsPCDeaf()) {
    PrintYouMessage("touch something.");
  } else {
    PrintYouMessage("touch something and hear a %s %s!", feeling, C(GetMonsterSoundNoun(monster)));
  }
}

// The resistance test picks only the message. The alignment change, the blessing and the loyalty
// gain below apply to every living target.
void BlessLiving(const SpellCast& cast, const Aim& aim) {
  Monster* monster = aim.monster;
  const bool seen = CanPCSeeMonster(monster);
  if (MonsterResistsMagic(monster, PCLevel())) {
    if (seen) {
      PrintMessage("%s shrugs off your touch!", C(GetMonsterSubjectName(monster)));
    } else {
      PrintYouMessage("touch something!");
    }
  } else if (PCCanSeeSquare(aim.x, aim.y)) {
    // Only the friendly attitude counts as grateful; a companion, having an attitude of its own,
    // gets the surprised wording.
    const bool grateful = monster->attitude == kAttitudeFriendly;
    if (seen) {
      PrintMessage(grateful ? "%s appears to be grateful." : "%s looks somewhat surprised...",
                   C(GetMonsterSubjectName(monster)));
    } else {
      TouchSomethingAndHear(monster, grateful ? "grateful" : "surprised");
    }
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a surprised %s!", C(GetMonsterSoundNoun(monster)));
  }
  // The blessing takes hold even on a monster that shrugged the touch off.
  if (monster->blessing_timer == 0) ChangePCAlignment(5);
  // The timer is read before this call, so the PC's alignment moves only for a monster that was
  // not already blessed.
  BlessMonsterAt(aim.x, aim.y, Roll(cast.numbers.duration));
  RaiseLoyalty(monster);
}

void CastBless(const SpellCast& cast) {
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    // Asked before the blessing is added: "soar" tells the player that an earlier blessing was
    // still running.
    PrintYouMessage("feel your spirits %s!", IsPCBlessed() ? "soar" : "rise");
    AddPCBlessing(Roll(cast.numbers.duration));
    Improve(cast);
    return;
  }
  if (aim.monster == nullptr) {
    PrintMessage("You sense a feeling of loss...");
    return;
  }
  if (IsUndead(aim.monster)) {
    BlessUndead(cast, aim);
  } else {
    BlessLiving(cast, aim);
  }
}

// ---- Slow and calm ---------------------------------------------------------------------

void CastSlowMonster(const SpellCast& cast) {
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    // Only the message depends on this test. The slowness is added even if the PC is already
    // slowed or cannot see the own square.
    if (!IsPCSlowed() && PCCanSeeSquare(PCX(), PCY())) {
      PrintMessage("Suddenly everything around you seems to speed up!");
    }
    AddPCSlowness(Roll(cast.numbers.duration));
    Improve(cast);
    return;
  }
  Monster* monster = aim.monster;
  if (monster == nullptr) {
    PrintMessage("For a moment time passes very slowly...");
    return;
  }
  Improve(cast);
  const bool seen = CanPCSeeMonster(monster);
  // Effectivity counts as extra caster level here: a level 10 PC with effectivity 4 is tested as
  // level 14. The healing and bless touches use the bare level.
  if (MonsterResistsMagic(monster, PCLevel() + cast.numbers.effectivity)) {
    if (seen) PrintMessage("%s ignores you.", C(GetMonsterSubjectName(monster)));
    return;
  }
  if (seen) {
    // The state is read before SlowMonsterAt changes it. An already slowed monster shows no
    // visible change but is still given the new duration.
    if (IsMonsterSlowedAt(aim.x, aim.y)) {
      PrintMessage("Nothing seems to happen.");
    } else {
      PrintMessage("%s suddenly slows down.", C(GetMonsterSubjectName(monster)));
    }
  }
  SlowMonsterAt(aim.x, aim.y, Roll(cast.numbers.duration));
}

// "%s ..." with the subject name when the PC sees the monster, else the
// touch the PC feels.
void SayOrTouch(const Monster* monster, bool seen, const char* format) {
  // The format goes straight to PrintMessage with a single argument, so it must hold exactly one
  // %s.
  if (seen) {
    PrintMessage(format, C(GetMonsterSubjectName(monster)));
  } else {
    PrintYouMessage("touch something!");
  }
}

// The chance in `out_of` that a monster of the attitude calms, and the
// attitude it calms to; 0 chance for those this spell cannot calm.
struct Calming {
  // Read as chance out of out_of, so {4, 5} is 80%.
  int chance;
  int out_of;
  int becomes;
};

// A success moves the monster one stage only. Both aggravated attitudes drop to standard and
// standard rises to friendly, so an aggravated monster needs two successful casts to become
// friendly.
Calming CalmingOf(int attitude) {
  switch (attitude) {
    case kAttitudeSlightlyAggravated: return {4, 5, kAttitudeStandard};
    case kAttitudeAggravated: return {1, 2, kAttitudeStandard};
    case kAttitudeStandard: return {6, 7, kAttitudeFriendly};
    default: return {0, 1, attitude};
  }
}

void CastCalmMonster(const SpellCast& cast) {
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    PrintMessage("Your heartbeat slows down...");
    return;
  }
  Monster* monster = aim.monster;
  if (monster == nullptr) {
    PrintYouMessage("waste your magic energies!");
    return;
  }
  // Practice is earned for any monster touched, whether or not it calms; an empty square or the
  // PC's own has already returned.
  Improve(cast);
  const bool seen = CanPCSeeMonster(monster);
  // These monsters are ruled out before any roll. The test comes ahead of the friendly one, so a
  // friendly unique monster also ignores the spell.
  if (MonsterResistsMagic(monster, PCLevel() + cast.numbers.effectivity) ||
      IsUniqueMonsterType(monster->type) || IsMonsterFlagSet(monster, kMonsterAwake)) {
    SayOrTouch(monster, seen, "%s ignores your spell.");
    return;
  }
  if (IsMonsterFriendly(monster)) {
    SayOrTouch(monster, seen, "%s seems to be already pretty calm.");
    return;
  }
  const Calming calming = CalmingOf(monster->attitude);
  // Testing the chance first avoids a pointless roll for attitudes that cannot calm. For {4, 5}
  // the roll is 0 to 4, and 0 to 3 succeed.
  if (calming.chance > 0 && Random(calming.out_of) < calming.chance) {
    SetAttitude(monster, calming.becomes);
    SayOrTouch(monster, seen, "%s calms down.");
    return;
  }
  SayOrTouch(monster, seen, "%s appears to be rather bored.");
}

// ---- Cures -----------------------------------------------------------------------------

void CastCureDisease(const SpellCast& cast) {
  if (IsPCSick()) {
    PrintYouMessage("feel much better now.");
    // Clearing the counter ends the sickness; the redraw flag then lets the status display follow.
    Game.StatusCounters.sickness = 0;
    StatusRedrawFlags.condition = 1;
  } else {
    PrintYouMessage("don't notice any difference.");
  }
  // Stands outside the branches, so casting it while healthy is practice too, unlike the poison
  // spells, which return early when there is no poison.
  Improve(cast);
}

void CastNeutralizePoison(const SpellCast& cast) {
  if (!IsPCPoisoned()) {
    PrintYouMessage("feel your heart pumping like mad!");
    return;
  }
  const int effectivity = cast.numbers.effectivity;
  // Removes 1 to 6 points plus 0 to effectivity. With effectivity 4 and rolls giving 5 and 3, a
  // value of 10 falls by 8 to 2.
  int removed = Random(6) + 1;
  // Keeps Random from being called with a zero or negative range if the effectivity is below zero.
  if (effectivity >= 1) removed += Random(effectivity + 1);
  // A reference into the game state, so the assignment below changes the poison itself.
  int32_t& duration = Game.Misc.poisonDamage;
  duration = std::max(0, duration - removed);
  if (duration == 0) {
    // The interval is reset together with the exhausted poison, so that a later poisoning does not
    // start from a stretched leftover.
    Game.Misc.poisonInterval = 0;
    PrintYouMessage("feel relieved!");
    StatusRedrawFlags.condition = 1;
  } else {
    PrintYouMessage("feel slightly better!");
  }
  Improve(cast);
}

void CastSlowPoison(const SpellCast& cast) {
  if (!IsPCPoisoned()) {
    PrintYouMessage("notice no effect.");
    return;
  }
  const int effectivity = cast.numbers.effectivity;
  // Two separate rolls, summed in 64 bits, plus 1 so that the cast always adds something. With
  // willpower 12, toughness 14 and effectivity 3 the gain is 1 to 31.
  const int64_t added = static_cast<int64_t>(Random(GetPCAttribute(kWillpower) + effectivity)) +
                        Random(GetPCAttribute(kToughness) + effectivity) + 1;
  int32_t& interval = Game.Misc.poisonInterval;
  // Repeated casts add up until the ceiling: 9990 plus 31 is stored as 10000. The clamp also makes
  // the narrowing back to 32 bits harmless.
  interval = static_cast<int32_t>(std::min<int64_t>(kMostPoisonInterval, interval + added));
  PrintYouMessage("feel the poison in your blood dilute.");
  Improve(cast);
}

// ---- Invisibility, undead, teleportation ---------------------------------------------------

void CastInvisibility(const SpellCast& cast) {
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    // Guards the message and the redraw only; a PC who is already invisible still gets the added
    // duration below.
    if (!IsPCInvisible() && PCCanSeeSquare(PCX(), PCY())) {
      if (PCHasIntrinsic(kSeeInvisible)) {
        PrintMessage("For a moment you were gone... then your eyes adjust.");
      } else {
        PrintMessage("Suddenly you can't see yourself!");
      }
      DrawPCSquare();
    }
    AddPCInvisibility(Roll(cast.numbers.duration));
    Improve(cast);
    return;
  }
  Monster* monster = aim.monster;
  // An empty square and a resisting monster give the same message, so the player cannot tell them
  // apart, and neither counts as practice.
  if (monster == nullptr || MonsterResistsMagic(monster, PCLevel())) {
    PrintMessage("Nothing happens...");
    return;
  }
  // Compared with a second look after the change, so the message appears only if the monster
  // really dropped out of the PC's sight. A PC who still sees it is told nothing.
  const bool seen_before = CanPCSeeMonster(monster);
  MakeMonsterInvisible(monster, Roll(cast.numbers.duration));
  DrawSquare(aim.x, aim.y);
  if (seen_before && !CanPCSeeMonster(monster)) {
    PrintMessage("Suddenly %s is gone!", C(GetMonsterDefiniteName(monster)));
  }
  Improve(cast);
}

void CastDestroyUndead(const SpellCast& cast) {
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    PrintYouMessage("are still alive!");
    return;
  }
  Monster* monster = aim.monster;
  if (monster == nullptr) {
    PrintYouMessage("waste this precious invocation!");
    return;
  }
  const bool deaf = IsPCDeaf();
  // Living targets leave before the noticed flag and before practice, so a mistaken cast has no
  // effect beyond the message.
  if (!IsUndead(monster)) {
    if (!deaf) {
      PrintMessage("%s %s in obvious confusion.", C(GetMonsterSubjectName(monster)),
                   C(GetMonsterSoundVerb(monster)));
    }
    return;
  }
  SetMonsterFlags(monster, kMonsterNoticedPC);
  Improve(cast);
  if (MonsterResistsMagic(monster, PCLevel())) {
    PrintMessage("%s resists your invocation!", C(GetMonsterSubjectName(monster)));
    return;
  }
  // One six-sided die per level and one more, plus willpower and effectivity. At level 9 with
  // willpower 15 and effectivity 2 this is 10d6+17, or 27 to 77 points.
  const int damage = RollDice("%dd6+%d", PCLevel() + 1,
                              GetPCAttribute(kWillpower) + cast.numbers.effectivity);
  Monster copy = *monster;
  if (DamageMonsterAtIgnoringPV(aim.x, aim.y, damage) != 0) {
    // Stays empty for a deaf PC, so the sentence below closes up to the name followed by "is
    // instantly annihilated!". The fragment carries its own trailing space for the same reason.
    std::string terror;
    if (!deaf) {
      terror = Format("%s in terror as %s ", C(GetMonsterSoundVerb(&copy)), C(GetMonsterPronoun(&copy)));
    }
    PrintMessage("%s %sis instantly annihilated!", C(GetMonsterSubjectName(&copy)), C(terror));
    PCKilledMonster(&copy);
    return;
  }
  if (deaf) {
    // The monster survived on this path, so the original record is still good and no copy is
    // needed.
    PrintMessage("%s grimaces in pain!", C(GetMonsterSubjectName(monster)));
  } else {
    PrintMessage("%s %s in pain!", C(GetMonsterSubjectName(monster)), C(GetMonsterSoundVerb(monster)));
  }
}

void CastTeleportation(const SpellCast& cast) {
  // Checked before the prompt, so the player is not asked for a direction on a level where the
  // spell cannot work.
  if (HasLevelFlag(kLevelFlagNoTeleport) != 0) {
    PrintMessage("Your magic fails.");
    return;
  }
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    PrintYouMessage("teleport.");
    TeleportPC(1);
    Improve(cast);
    return;
  }
  if (aim.monster == nullptr) {
    PrintYouMessage("do not see any suitable target.");
    return;
  }
  // Whole-number division: effectivity 8 adds 2 levels, and anything below 3 adds none. Practice
  // is earned only when the call reports success.
  if (TeleportMonsterAt(aim.x, aim.y, PCLevel() + cast.numbers.effectivity / 3, 1) != 0) Improve(cast);
}

// ---- Knowledge of monsters, petrification, fright ----------------------------------------------

void CastKnowAlignment(const SpellCast& cast) {
  const Aim aim = AskAim(cast, false);
  if (aim.aborted) return;
  Monster* monster = aim.monster;
  if (monster == nullptr) {
    PrintYouMessage("don't find a suitable target.");
    return;
  }
  // Stored on the monster itself, so the knowledge outlasts this message.
  monster->alignment_known = 1;
  const int alignment = GetMonsterAlignment(monster);
  const char* word = alignment == kMonsterLawful    ? "lawfully"
                     : alignment == kMonsterNeutral ? "neutrally"
                                                    : "chaotically";
  PrintMessage("%s is %s aligned.", C(GetMonsterSubjectName(monster)), word);
  Improve(cast);
}

void CastPetrification(const SpellCast& cast) {
  const Aim aim = AskAim(cast, false);
  if (aim.aborted) return;
  Monster* monster = aim.monster;
  if (monster == nullptr) {
    PrintYouMessage("don't find a suitable target.");
    return;
  }
  const bool seen = CanPCSeeMonster(monster);
  // A unique or immune monster fails the spell without any roll, and then goes down the same path
  // as one that resisted.
  const bool protected_kind =
      MonsterSpecialDefense(monster, kMonsterDefenseUnique | kMonsterDefensePetrificationImmune) != 0;
  // With willpower 15 and effectivity 3 the roll is 0 to 19 plus 10, so 10 to 29. A saving throw
  // of 25 is beaten by 25 to 29, one time in four; one of 10 or less always loses and one of 30 or
  // more always holds.
  if (!protected_kind && !MonsterResistsMagic(monster, PCLevel()) &&
      Random(GetPCAttribute(kWillpower) + cast.numbers.effectivity + 2) + 10 >=
          MonsterSavingThrow(monster)) {
    if (seen) {
      PrintMessage("%s is petrified.", C(GetMonsterSubjectName(monster)));
    } else {
      PrintYouMessage("hear a crunching sound.");
    }
    Monster copy = *monster;
    // The kill is credited while the monster still stands, before PetrifyMonsterAt deals with its
    // square; the copy then serves the memory update after it.
    PCKilledMonster(&copy);
    PetrifyMonsterAt(aim.x, aim.y);
    // Counterpart of RecordMonsterDefense below: a failure the PC sees notes the immunity, and a
    // success takes that note back.
    ForgetMonsterDefense(&copy, kMonsterDefensePetrificationImmune);
    Improve(cast);
    return;
  }
  if (seen) {
    PrintMessage("%s resists your spell!", C(GetMonsterSubjectName(monster)));
    RecordMonsterDefense(monster, kMonsterDefensePetrificationImmune);
  } else {
    PrintMessage("Nothing seems to happen.");
  }
  // A failed attempt turns the target hostile, with this one type exempt.
  if (monster->type != kDyingSage) SetAttitude(monster, kAttitudeAggravated);
  Improve(cast);
}

bool IsScaredBy(const Monster* monster) {
  // Every condition must hold, and cleverer monsters are easier to frighten: intelligence 12 gives
  // only a 12% chance. A saving throw equal to the PC's willpower already withstands the fright.
  return !IsUniqueMonsterType(monster->type) && Random(100) < MonsterIntelligence(monster) &&
         MonsterHasFlag(monster, kFearlessKinds) == 0 && !MonsterResistsMagic(monster, PCLevel()) &&
         MonsterSavingThrow(monster) < GetPCAttribute(kWillpower) &&
         !MonsterHasTrait(monster, kMonsterTraitFearless);
}

void CastScareMonster(const SpellCast& cast) {
  const Aim aim = AskAim(cast, true);
  if (aim.aborted) return;
  if (aim.self) {
    SpeakerSays("You say...", "Booh!");
    return;
  }
  Monster* monster = aim.monster;
  // A monster the PC cannot see is treated like an empty square, so the message does not give it
  // away.
  if (monster == nullptr || !CanPCSeeMonster(monster)) {
    PrintYouMessage("don't see any worthy target.");
    return;
  }
  if (!IsScaredBy(monster)) {
    PrintMessage("%s does not seem to be impressed.", C(GetMonsterSubjectName(monster)));
    return;
  }
  Improve(cast);
  PrintMessage("%s suddenly seems to be very scared.", C(GetMonsterSubjectName(monster)));
  SetMinorMonsterAction(monster, kMonsterActionFlee, kTargetPC, Roll(cast.numbers.duration));
  // A frightened monster with a strong saving throw also turns hostile. With willpower 20 at level
  // 8, a saving throw of 12 is low enough to be scared but above the level, so the monster is
  // given an attack order as well as the flight.
  if (MonsterSavingThrow(monster) > PCLevel()) {
    SetAttitude(monster, kAttitudeAggravated);
    SetMajorMonsterAction(monster, kMonsterActionAttack, kTargetPC, 0);
  }
}

// ---- Items ------------------------------------------------------------------------------

// The item the player picks from the equipment or the backpack, the game
// screen redrawn behind it; null when none was picked.
Item* SelectCarriedItem(const char* prompt) {
  // The selection call requires this output, but the spells here do not need to know where the
  // item was worn.
  int body_part = -1;
  Item* item = SelectFromEquipmentOrBackpack(prompt, &body_part, kFilterAll);
  // Redrawn even when nothing was picked, so that the caller's messages appear on the game screen.
  ForceNextRedraw();
  RedrawGameScreen();
  return item;
}

void CastIdentify(const SpellCast& cast) {
  if (!CarriesAnything()) {
    PrintYouMessage("lack anything worth identifying.");
    return;
  }
  Item* item = SelectCarriedItem("Select an item to be identified");
  if (item == nullptr) return;
  // Printed before the known flag is set, so this half shows the name the PC knew so far and the
  // next message the name after identification. Swapping the two steps would print the same name
  // twice.
  PrintYouMessage("identify the %s as", C(ItemName(item)));
  item->known = 1;
  PrintMessage("%s %s.", C(ItemArticle(item)), C(ItemName(item)));
  IdentifyItem(item);
  Improve(cast);
}

void CastGreaterIdentify(const SpellCast& cast) {
  if (!CarriesAnything()) {
    PrintYouMessage("waste this spell since you don't have any suitable items.");
    return;
  }
  Item* item = SelectCarriedItem("Select an item to identify");
  if (item == nullptr) return;
  // The strength is five times learning plus effectivity: learning 14 and effectivity 6 give 76.
  IdentifyItemFully(item, GetPCAttribute(kLearning) * 5 + cast.numbers.effectivity);
  ExercisePCAttribute(kLearning);
  Improve(cast);
}

void CastRemoveCurse(const SpellCast& cast) {
  if (!CarriesAnything()) {
    PrintYouMessage("lack anything to uncurse.");
    return;
  }
  Item* item = SelectCarriedItem("Select an item to uncurse");
  if (item == nullptr) return;
  if (item->status != kCursedStatus) {
    PrintYouMessage("waste your energy.");
  } else {
    const bool unpaid = item->unpaid != 0;
    // The price must be taken while the item is still cursed; CheckWareValueChange receives it
    // after the status change to compare with the new value. Paid items skip both steps.
    const int64_t old_price = unpaid ? ItemShopPrice(item) : 0;
    ShowItemGlow(item, "white", "slightly warmer", false);
    item->status = kUncursedStatus;
    item->known_to_rot = 0;
    Improve(cast);
    if (unpaid) CheckWareValueChange(item, old_price);
  }
  // A changed status can make the item match another stack. Merging may absorb the record, so item
  // must not be used after this.
  MergeBackpackStacks();
}

void CastCreateItem(const SpellCast& cast) {
  // Must be paired with AllowArtifactCreation below; a return added between the two would leave
  // artifacts forbidden for the rest of the game.
  ForbidArtifactCreation();
  if (PCCanSeeSquare(PCX(), PCY())) {
    PrintMessage("Suddenly something is lying in front of you.");
  } else if (!IsPCDeaf()) {
    PrintMessage("Suddenly you hear something falling onto the ground.");
  }
  std::unique_ptr<Item> item = CreateRandomItem();
  // Ownership passes to the square's item list. Creation may yield nothing, in which case there is
  // nothing to place.
  if (item != nullptr) AddItemAt(PCX(), PCY(), std::move(item));
  AllowArtifactCreation();
  Improve(cast);
}

void CastSummonMonsters(const SpellCast& cast) {
  PrintYouMessage("try to summon some monsters.");
  EndMessageLine();
  MonsterSummonsHelp(nullptr, PCX(), PCY());
  Improve(cast);
}

void CastStrengthOfAtlas(const SpellCast& cast) {
  PrintYouMessage("feel like Atlas himself.");
  // A reference to the running counter: casts add up, and the 64-bit sum stops at INT32_MAX
  // instead of wrapping to a negative number of turns.
  int32_t& turns = Game.CarryingSpellCounter;
  turns = static_cast<int32_t>(
      std::min<int64_t>(INT32_MAX, static_cast<int64_t>(turns) + Roll(cast.numbers.duration)));
  Improve(cast);
  StatusRedrawFlags.all = 1;
}

// Decides both the argument CastWish hands to MakeWish and the wording used when the wish comes to
// nothing.
bool IsArcaneProfession() {
  const int profession = Game.Identity.classIndex;
  return profession == kWizard || profession == kNecromancer || profession == kElementalist;
}

// The price is paid whatever the wish brings.
void CastWish() {
  // Taken before the wish is made, from one attribute picked at random, so a failed wish costs the
  // same as a granted one.
  ChangePCAttribute(Random(kAttributeCount), -kWishCost);
  const bool arcane = IsArcaneProfession();
  // Any nonzero result means the wish was dealt with; only 0 leads to the messages below.
  if (MakeWish(arcane ? 1 : 0) != 0) return;
  if (arcane) {
    PrintMessage("Nothing happens.");
  } else {
    PrintYouMessage("are ignored.");
  }
}

}  // namespace

// Returns whether the spell belongs to this group, not whether it worked: an aborted or resisted
// cast still returns true. A new spell needs its case here, or it falls to the default and is
// reported as not handled.
bool CastPersonalSpell(const SpellCast& cast) {
  switch (cast.spell) {
    case kSpellCureLightWounds:
    case kSpellCureSeriousWounds:
    case kSpellCureCriticalWounds:
    case kSpellHeal: CastHealing(cast); break;
    case kSpellBless: CastBless(cast); break;
    case kSpellSlowMonster: CastSlowMonster(cast); break;
    case kSpellCalmMonster: CastCalmMonster(cast); break;
    case kSpellCureDisease: CastCureDisease(cast); break;
    case kSpellNeutralizePoison: CastNeutralizePoison(cast); break;
    case kSpellSlowPoison: CastSlowPoison(cast); break;
    case kSpellInvisibility: CastInvisibility(cast); break;
    case kSpellDestroyUndead: CastDestroyUndead(cast); break;
    case kSpellTeleportation: CastTeleportation(cast); break;
    case kSpellKnowAlignment: CastKnowAlignment(cast); break;
    case kSpellPetrification: CastPetrification(cast); break;
    case kSpellScareMonster: CastScareMonster(cast); break;
    case kSpellIdentify: CastIdentify(cast); break;
    case kSpellGreaterIdentify: CastGreaterIdentify(cast); break;
    case kSpellRemoveCurse: CastRemoveCurse(cast); break;
    case kSpellCreateItem: CastCreateItem(cast); break;
    case kSpellSummonMonsters: CastSummonMonsters(cast); break;
    case kSpellStrengthOfAtlas: CastStrengthOfAtlas(cast); break;
    // Takes no SpellCast: neither dice nor effectivity matter to a wish, and casting it gives no
    // practice here.
    case kSpellWish: CastWish(); break;
    default: return false;
  }
  return true;
}

}  // namespace varn
