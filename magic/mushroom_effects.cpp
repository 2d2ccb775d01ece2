// Magic mushrooms: dreams and trips that train or drain the attributes, and
// a few that shake body and mind.
#include "magic/mushroom_effects.h"

#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "state/item_record.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/status_upkeep.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "data/spell_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "magic/eating.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "town/religion.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

// Causes handed to ChangePCHitPoints: this one for points that come with a raised bonus, the next
// for the point a cursed mushroom takes.
constexpr int kFollowsMaximumCause = 4;
constexpr int kFoodLossCause = 9;

// The base value decides, not the one GetPCAttribute returns: a base of 19 still gets its point, a
// base of 20 gets none.
void RaiseBelowTwenty(int attribute) {
  if (GetPCBaseAttribute(attribute) < 20) ChangePCAttribute(attribute, 1);
}

// Succeeds when the draw is 0, so 3 means one chance in three. The number is drawn before the
// limit of twenty is looked at, and `one_in` must be above zero.
void RaiseByChance(int attribute, int one_in) {
  if (Random(one_in) == 0) RaiseBelowTwenty(attribute);
}

// The better the status, the longer the confusion: 30 to 600 for blessed, 20 to 200 for uncursed,
// 10 to 100 for cursed. Learning moves by +2, +1 or -1 in the same order.
void SwirlyMind(Item* item) {
  // Resistance ends the effect before IdentifyItem, so the PC neither gains nor loses Learning and
  // the mushroom is not identified here.
  if (PCHasIntrinsic(kConfusionResistance)) {
    PrintYouMessage("feel dizzy for a moment.");
    return;
  }
  // Read once for all three outcomes, so a base of 20 or more is also spared the cursed loss. A
  // base of 19 still asks for the full 2 points of a blessed one.
  const bool learning_low = GetPCBaseAttribute(kLearning) < 20;
  if (IsBlessed(item)) {
    PrintMessage("Your mind starts to wander through an endless dungeon... searching for an "
                 "exit... you encounter so many beings... and forget most of them once your "
                 "proceed... this is so confusing...");
    AddPCConfusion(RollDice("30d20"));
    if (learning_low) RaisePCAttributeByEating(kLearning, 2);
  } else if (!IsCursed(item)) {
    PrintMessage("Your mind starts to wander through an infinite library... books keep falling "
                 "from the shelves... you try picking them up and returning them... but in "
                 "vain... while doing so you glimpse parts of many texts... so hard to "
                 "remember... so confusing...");
    AddPCConfusion(RollDice("20d10"));
    if (learning_low) RaisePCAttributeByEating(kLearning, 1);
  } else {
    PrintMessage("Your mind starts to wander through a loud market... people push you from all "
                 "sides... hands grab for your belongings... you start to run... just to stumble "
                 "into the mud...  so confusing...");
    AddPCConfusion(RollDice("10d10"));
    if (learning_low) ChangePCAttribute(kLearning, -1);
  }
  IdentifyItem(item);
}

// Sickness grows as the status worsens: 10 to 100, 30 to 300, then 50 to 500, with a Toughness
// loss of 0, 1 or 2.
void FlyMushroom(Item* item) {
  const int toughness = GetPCAttribute(kToughness);
  // Immunity is certain; resistance rolls against the current Toughness; everyone else, and
  // whoever fails that roll, has one chance in 100. With Toughness 20 a resistant PC withstands a
  // blessed mushroom for sure (0 to 19 is below 20), an uncursed one half the time and a cursed
  // one a quarter of the time.
  const bool resists =
      PCHasIntrinsic(kDiseaseImmunity) ||
      (PCHasIntrinsic(kDiseaseResistance) &&
       Random(SelectByItemStatus(item, 20, 40, 80)) < toughness) ||
      Random(100) == 0;
  if (resists) {
    // Leaving here skips the identification at the end: a mushroom that was withstood does not
    // reveal its kind.
    PrintYouMessage("feel the urge to vomit... but it passes.");
    return;
  }
  if (IsBlessed(item)) {
    PrintMessage("Your stomach is on fire!");
    AddPCSickness(RollDice("10d10"));
  } else if (!IsCursed(item)) {
    PrintMessage("Your bowels start to explode!");
    AddPCSickness(RollDice("30d10"));
    ChangePCAttribute(kToughness, -1);
  } else {
    PrintMessage("Your innards seem to rot!");
    AddPCSickness(RollDice("50d10"));
    ChangePCAttribute(kToughness, -2);
  }
  IdentifyItem(item);
}

// The paralysis is the price of the training: 4 to 24 when blessed, 6 to 48 when uncursed. A
// cursed mushroom holds the PC for 8 to 80 and trains nothing.
void Immobility(Item* item) {
  // Resistance helps in three cases of four; the roll is made only for a PC who has it.
  if (PCHasIntrinsic(kParalysisResistance) && Random(4) != 0) {
    PrintMessage("For a moment you feel very stiff... but you manage to resist!");
    return;
  }
  if (IsBlessed(item)) {
    PrintMessage("Before your inner eye chains appear and wrap you! While you strain to get out "
                 "of them for the moment you can't move!");
    AddPCParalysis(RollDice("4d6"));
    // Two separate rolls, so both attributes can rise from one mushroom, with a chance of 1 in 9.
    RaiseByChance(kStrength, 3);
    RaiseByChance(kWillpower, 3);
  } else if (!IsCursed(item)) {
    PrintMessage("Before your inner eye sea-faring orcs appear and enslave you as a galley "
                 "slave! While you toil, chained to their galley banks, you fail to move!");
    AddPCParalysis(RollDice("6d8"));
    // At most one attribute rises here. Strength has 1 chance in 5; Willpower gets its own 1 in 5
    // only when that misses, so 4 in 25 overall. A Strength roll that hits at base 20 is spent
    // without a gain.
    if (Random(5) == 0) {
      RaiseBelowTwenty(kStrength);
    } else {
      RaiseByChance(kWillpower, 5);
    }
  } else {
    PrintMessage("Before your inner eye purple tentacles start to wrap you completely, "
                 "squeezing and pressing you while you can't flee!");
    AddPCParalysis(RollDice("8d10"));
  }
  IdentifyItem(item);
}

// A dream by status; the blessed and uncursed ones train the attribute and
// let experience boost it, the cursed one costs a point.
struct Dream {
  int attribute;
  // The first three texts go to PrintYouMessage, so they begin with a verb that follows "You".
  const char* blessed;
  const char* uncursed;
  const char* cursed;
  const char* cursed_after;  // a second line after the first ends, or null
};

// The four numbers are one-in odds for RaiseByChance, two per status, and 0 means no roll. With 2
// and 3 a blessed dream gives both points in 1 case of 6 and none in 2 of 6. The limit is checked
// again at each roll, so a base of 19 gains one point at most.
void DreamAndTrain(Item* item, const Dream& dream, int blessed_first, int blessed_second,
                   int uncursed_first, int uncursed_second) {
  if (IsCursed(item)) {
    PrintYouMessage("%s", dream.cursed);
    // The line has to end between the two texts so that the second stands on its own; a dream
    // without a second text skips both calls.
    if (dream.cursed_after != nullptr) {
      EndMessageLine();
      PrintMessage("%s", dream.cursed_after);
    }
    ChangePCAttribute(dream.attribute, -1);
  } else {
    const bool blessed = IsBlessed(item);
    PrintYouMessage("%s", blessed ? dream.blessed : dream.uncursed);
    const int first = blessed ? blessed_first : uncursed_first;
    const int second = blessed ? blessed_second : uncursed_second;
    // The test keeps a 0 from reaching Random as its range.
    if (first > 0) RaiseByChance(dream.attribute, first);
    if (second > 0) RaiseByChance(dream.attribute, second);
    // Called whether or not the rolls above gave a point.
    ExperienceBoostsAttribute(item, dream.attribute);
  }
  IdentifyItem(item);
}

// A blessed dream can raise both Charisma and Willpower, but the experience boost and the cursed
// loss concern Willpower alone.
void Indomitability(Item* item) {
  if (IsBlessed(item)) {
    PrintYouMessage("dream about becoming the emperor of Redizizi!");
    RaiseByChance(kCharisma, 2);
    RaiseByChance(kWillpower, 2);
    ExperienceBoostsAttribute(item, kWillpower);
  } else if (!IsCursed(item)) {
    PrintYouMessage("dream about becoming the mayor of Vezavoz!");
    RaiseByChance(kWillpower, 4);
    ExperienceBoostsAttribute(item, kWillpower);
  } else {
    PrintYouMessage(
        "dream about losing everything and turning into the village fool of Zavidirozedir!");
    ChangePCAttribute(kWillpower, -1);
  }
  IdentifyItem(item);
}

void Energy(Item* item) {
  if (IsCursed(item)) {
    PrintYouMessage("feel exhausted!");
    // Must come before the hit point is taken: if that loss is fatal, the description of the
    // ending is already in place.
    SetEndingDescription("consumed too many mushrooms of the wrong type");
    ChangePCHitPoints(-1, kFoodLossCause);
    // The bonus stops at 0, but the current hit point above is lost even when there was no bonus
    // to reduce.
    Game.Vitals.hitPointBonus = std::max(0, Game.Vitals.hitPointBonus - 1);
  } else {
    const int gain = IsBlessed(item) ? 2 : 1;
    PrintYouMessage("%s", IsBlessed(item) ? "feel greatly energized!" : "feel energized!");
    // The bonus grows before the current hit points do. At the limit the two part ways: a bonus of
    // 9998 only reaches 9999, while the hit points are still offered the full gain of 2.
    Game.Vitals.hitPointBonus = std::min(9999, Game.Vitals.hitPointBonus + gain);
    ChangePCHitPoints(gain, kFollowsMaximumCause);
  }
  StatusRedrawFlags.hit_points = 1;
  IdentifyItem(item);
}

// Works like Energy but on power points, changing the base and the current points together.
void Kaboom(Item* item) {
  PCPowerPoints& power = Game.PowerPoints;
  if (IsCursed(item)) {
    PrintYouMessage("feel spiritually drained!");
    power.powerPoints -= 1;
    power.powerPointBase = std::max(0, power.powerPointBase - 1);
  } else {
    const int gain = IsBlessed(item) ? 2 : 1;
    PrintYouMessage("%s", IsBlessed(item) ? "feel spiritually greatly empowered!"
                                          : "feel spiritually empowered!");
    // The base grows before GetPCMaxPowerPoints is asked, so whatever the larger base adds to the
    // maximum already counts when the current points are bounded by it.
    power.powerPointBase = std::min(9999, power.powerPointBase + gain);
    power.powerPoints = std::min(GetPCMaxPowerPoints(), power.powerPoints + gain);
  }
  StatusRedrawFlags.power = 1;
  IdentifyItem(item);
}

void Resilience(Item* item) {
  // A reference into the game state: each assignment below changes the permanent bonus at once.
  // The sums are made as int and narrowed back to 16 bits.
  int16_t& bonus = Game.PCPermanentPVBonus;
  if (IsBlessed(item)) {
    PrintYouMessage("dream about having a dwarven mastersmith coating your body with liquid "
                    "mithril... and truly feel tougher after waking up!");
    // Always one point, and a second in one case of three; the message is the same for both.
    bonus = static_cast<int16_t>(bonus + 1 + (Random(3) == 0 ? 1 : 0));
  } else if (!IsCursed(item)) {
    // The second point is rolled only after the first has come: nothing in 1/2 of cases, one point
    // in 1/3, two in 1/6. Both rolls precede the message because its wording depends on them.
    const int first = Random(2) == 0 ? 1 : 0;
    const int second = first != 0 && Random(3) == 0 ? 1 : 0;
    if (second != 0) {
      PrintYouMessage("dream about having a human mastersmith coating your body with liquid "
                      "steel... and truly feel much tougher after waking up!");
    } else if (first != 0) {
      PrintYouMessage("dream about having a human mastersmith coating your body with liquid "
                      "steel... and truly feel tougher after waking up!");
    } else {
      PrintYouMessage("dream about having a human mastersmith coating your body with liquid "
                      "steel... but it was just a dream!");
    }
    bonus = static_cast<int16_t>(bonus + first + second);
  } else {
    PrintYouMessage("dream about having a orcish mastersmith coating your body with liquid "
                    "iron... but die screaming in the hellish fire that engulfs you! After you "
                    "wake up your skin feels very sensitive!");
    // There is no lower limit here, so repeated cursed mushrooms can take the bonus below zero.
    bonus = static_cast<int16_t>(bonus - 1);
  }
  StatusRedrawFlags.all = 1;
  IdentifyItem(item);
}

// Each status costs attribute points. Blessed takes one from both Willpower and Learning for 20 to
// 400 on the speed word, uncursed one from either for 10 to 100. Cursed takes one from Dexterity
// or Toughness and adds slowness instead.
void Ecstasy(Item* item) {
  if (IsBlessed(item)) {
    PrintMessage("Wow... this stuff frizzles your brain!!!");
    ChangePCAttribute(kWillpower, -1);
    ChangePCAttribute(kLearning, -1);
    Game.PCSpeedModifierWord += RollDice("20d20");
  } else if (!IsCursed(item)) {
    PrintMessage("Wow... this stuff burns through your nerves!!!");
    ChangePCAttribute(Random(2) == 0 ? kWillpower : kLearning, -1);
    Game.PCSpeedModifierWord += RollDice("10d10");
  } else {
    PrintMessage("Wow... you suffer through a truly horrible trip!");
    ChangePCAttribute(Random(2) == 0 ? kDexterity : kToughness, -1);
    AddPCSlowness(RollDice("8d8"));
  }
  StatusRedrawFlags.all = 1;
  IdentifyItem(item);
}

// The amount is signed, and a negative one takes corruption away: 20 to 2000 when blessed, 10 to
// 500 when uncursed. The cursed single die adds 1 to 2000, each equally likely, where the many
// dice of the others gather around their middle.
void Purity(Item* item) {
  if (IsBlessed(item)) {
    PrintYouMessage("feel clean and mean!");
    AddCorruptionPoints(-RollDice("20d100"));
  } else if (!IsCursed(item)) {
    PrintYouMessage("feel your inner beauty!");
    AddCorruptionPoints(-RollDice("10d50"));
  } else {
    PrintYouMessage("feel darkness spreading through your soul!");
    AddCorruptionPoints(RollDice("1d2000"));
  }
  IdentifyItem(item);
}

// Favor rises by 50 to 2500 when blessed and by 20 to 400 when uncursed; a cursed mushroom costs
// 100 to 2000.
void Meditation(Item* item) {
  const std::string god = GodName(GetPCAlignmentGroup());
  // Format fills in the god's name first; the finished sentence is then passed as an argument to
  // "%s", so no character in it can be taken for a conversion.
  const char* start = "Your spirit leaves the mortal plane and wanders through the realms of the "
                      "immortals... there you encounter %s";
  if (IsBlessed(item)) {
    PrintMessage("%s", (Format(start, god.c_str()) + " who looks upon you with a benign gaze!")
                           .c_str());
    AddPCGodFavor(RollDice("50d50"));
  } else if (!IsCursed(item)) {
    PrintMessage("%s", (Format(start, god.c_str()) +
                        " who introduces you to other champions of your faith and these in turn "
                        "teach you new wisdom!")
                           .c_str());
    AddPCGodFavor(RollDice("20d20"));
  } else {
    PrintMessage("%s", (Format(start, god.c_str()) +
                        " and unwittingly engage in frivolous sacrilege!")
                           .c_str());
    AddPCGodFavor(-RollDice("100d20"));
  }
  IdentifyItem(item);
}

void InnerLight(Item* item) {
  if (IsCursed(item)) {
    PrintMessage("In your dreams you encounter a wise-appearing man who in the end teaches you a "
                 "lot of stupid things!");
    ChangePCAttribute(kLearning, -1);
    IdentifyItem(item);
    return;
  }
  // Both are drawn from the whole tables before the status is looked at, without asking what the
  // PC already knows. An uncursed mushroom uses only one of them.
  const int skill = Random(kSkillCount);
  const int spell = Random(kSpellCount);
  bool teaches_skill = true;
  bool teaches_spell = true;
  if (IsBlessed(item)) {
    PrintMessage("In your dreams you encounter a wise man who teaches you both about the '%s' "
                 "skill and the '%s' spell!",
                 SkillName(skill).c_str(), SpellName(spell).c_str());
  } else if (Random(2) == 0) {
    teaches_skill = false;
    PrintMessage("In your dreams you encounter a wise man who teaches you both about the '%s' "
                 "spell!",
                 SpellName(spell).c_str());
  } else {
    teaches_spell = false;
    PrintMessage("In your dreams you encounter a wise man who teaches you about the '%s' skill.",
                 SkillName(skill).c_str());
  }
  // The messages are out by now and the flags say which lesson follows: both for blessed, exactly
  // one for uncursed. Each amount is 10 to 19, rolled separately.
  if (teaches_skill) LearnPCSkill(skill, 10 + Random(10));
  if (teaches_spell) GainSpellKnowledgeFromBook(spell, 10 + Random(10));
  IdentifyItem(item);
}

void LostThoughts(Item* item) {
  // Identified first, unlike in the other effects: a cursed trip forgets all item types below, and
  // identifying afterwards would give this mushroom's kind straight back.
  IdentifyItem(item);
  if (IsBlessed(item)) {
    PrintMessage("Wow... that trip stank! And you have some short term memory problems "
                 "afterwards!");
    // Blessed calls the mapping twice and forgets nothing, uncursed calls it once and loses some
    // item types, and cursed only forgets: the level, the types and the carried items.
    MagicMapLevel(0);
    MagicMapLevel(0);
  } else if (!IsCursed(item)) {
    PrintMessage("Wow... that's a very bad trip... and it's hard to remember many things "
                 "afterwards...");
    MagicMapLevel(0);
    ForgetSomeItemTypes();
  } else {
    PrintMessage("Wow... that's an amazingly bad trip... and afterwards you barely remember your "
                 "name!");
    ForgetLevel();
    ForgetAllItemTypes();
    ForgetCarriedItems();
  }
  // Needed for every status, since each branch changes what the PC knows of the level or of items.
  RedrawGameScreen();
  UpdateView();
}

// The cursed text ends its own line; the crushing defeat follows as the second one.
const Dream kHardiness = {
    kToughness,
    "dream about becoming the grand arena champion of the Anardia!",
    "dream about becoming the champion of the streetfighters in Laweniotheel!",
    "dream about becoming the champion of the streetfighters in Zavidirozedir!",
    "But you get crushed by vile bandits! They beat you up and leave you lying in a puddle of "
    "blood in some dark corner of that rotten village...",
};

const Dream kMuscle = {
    kStrength,
    "dream about wrestling titans... and winning!",
    "dream about wrestling hill giants... and winning!",
    "dream about wrestling ogres...",
    "...and getting crushed by them!",
};

// The cursed text is complete in itself, hence no second line.
const Dream kGlow = {
    kAppearance,
    "dream of grooming yourself in front of a beautiful mirror... just to discover that you "
    "already are the most beautiful creature in all Redizizi!",
    "dream of grooming yourself in front of a beautiful mirror... just to discover that you "
    "already are the most beautiful creature in the Vuzirara Chain!",
    "dream of grooming yourself in front of a beautiful mirror... just to discover that even the "
    "vila hag who suddenly looks over your shoulder is more beautiful than you are... and then "
    "the mirror shatters!",
    nullptr,
};

}  // namespace

// Picks the effect by item number; any other number does nothing, not even identify. The item must
// stay valid until the handler returns, because handlers read its status and identify it.
void EatMushroom(Item* item) {
  switch (item->id) {
    case 837: SwirlyMind(item); break;
    case 838: FlyMushroom(item); break;
    case 839: Immobility(item); break;
    case 840: Indomitability(item); break;
    // Uncursed odds of 3 and 3 give at least one point in 5 cases of 9, as both rolls miss in 4 of
    // 9.
    case 841: DreamAndTrain(item, kHardiness, 2, 2, 3, 3); break;
    case 842: DreamAndTrain(item, kMuscle, 2, 3, 3, 4); break;
    // The final 0 leaves an uncursed dream a single roll, one in two.
    case 843: DreamAndTrain(item, kGlow, 2, 2, 2, 0); break;
    case 844: Energy(item); break;
    case 845: Kaboom(item); break;
    case 846: Resilience(item); break;
    case 847: Ecstasy(item); break;
    case 848: Purity(item); break;
    case 849: Meditation(item); break;
    case 850: InnerLight(item); break;
    case 851:
      PrintYouMessage("shiver badly...");
      // A blessed mushroom only makes the PC shiver: neither test holds, nothing is dropped, and
      // it is still identified.
      if (item->status == kUncursedStatus) DropHeldItemsFromShivering(1);
      if (IsCursed(item)) DropHeldItemsFromShivering(2);
      IdentifyItem(item);
      break;
    case 852: LostThoughts(item); break;
    default: break;
  }
}

}  // namespace varn
