// The effect of every potion kind on the PC who drinks it. Each case
// identifies the kind itself when the PC can notice what happened.
#include "magic/potion_effects.h"

#include <algorithm>
#include <array>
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
#include "data/item_kinds.h"
#include "state/game_accessors.h"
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
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/kind_effects.h"
#include "magic/spells.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {

namespace {

// The boost potions in kind order raise these attributes.
constexpr std::array<int, 9> kBoostedAttribute = {0, 1, 2, 3, 4, 5, 6, 8, 7};

// A room with this feature gives the large Perception gain in DrinkCarrotJuice, which then sets
// the feature to -1.
constexpr int kCarrotRoomFeature = 16;
// Value of Game.Misc.hairColour for a bald head; DrinkDwarvenMead looks for it and puts kBlackHair
// in its place.
constexpr int kBaldHair = 11;
constexpr int kBlackHair = 0;
constexpr int kLevelOfPoisonMastery = 40;
// Bounds shared by the hit point and power intervals. A smaller interval stands for faster
// regeneration, so 5 is the best a potion can reach and 200 the worst.
constexpr int kFirstRegenerationInterval = 5;
constexpr int kLastRegenerationInterval = 200;
// DrinkPotential raises no attribute's potential beyond this.
constexpr int kMaxPotential = 99;
// Learning exercise marks of a master reader's potion of literacy, by status.
constexpr std::array<int, 3> kLiteracyMasterMarks = {20, 100, 500};
// Attribute exchanges of the potion of exchange, by status.
constexpr std::array<int, 3> kExchangeCount = {5, 3, 1};

// Clamped because the result also indexes the three-entry tables kLiteracyMasterMarks and
// kExchangeCount; a status outside the range would read past their ends.
int Status(const Item* item) { return std::clamp(item->status, kCursedStatus, kBlessedStatus); }
// Picks one of three texts, either a message or a dice expression. Whatever is neither cursed nor
// uncursed counts as blessed, which the clamp in Status makes exact.
const char* ByStatus(const Item* item, const char* cursed, const char* uncursed, const char* blessed) {
  const int status = Status(item);
  return status == kCursedStatus ? cursed : status == kUncursedStatus ? uncursed : blessed;
}
// Rolls the dice expression that belongs to the item's status. Callers that deal with cursed items
// themselves pass "0" in that place, and it is then not rolled.
int RollByStatus(const Item* item, const char* cursed, const char* uncursed, const char* blessed) {
  return RollDice(std::string(ByStatus(item, cursed, uncursed, blessed)));
}

// An assassin of level 40 or more. DrinkPoison and DrinkRustRemoval let such a PC off with a
// remark on the taste.
bool IsMasterPoisoner() {
  return Game.Identity.classIndex == kAssassin && Game.Vitals.level >= kLevelOfPoisonMastery;
}

// Leaves at once when there is no sickness, so that a healthy PC causes no redraw of the status
// lines.
void CureSickness() {
  if (Game.StatusCounters.sickness == 0) return;
  Game.StatusCounters.sickness = 0;
  StatusRedrawFlags.all = 1;
}

// Cures in chance out of one_in cases: (6, 5) works for rolls 0 to 4 and fails for 5, and (2, 1)
// is an even chance.
void CureSicknessWithChance(int one_in, int chance) {
  if (Random(one_in) < chance) CureSickness();
}

// The amount that reaches the PC: at least 1 and never more than is missing.
void HealPC(int rolled) {
  // Read after the caller has applied its gain in base hit points, so the amount is measured
  // against the current maximum. With 7 points missing, a roll of 12 heals 7 and a roll of 4 heals
  // 4.
  const int missing = GetPCMaxHitPoints() - Game.Vitals.hitPoints;
  ChangePCHitPoints(std::max(1, std::min(missing, rolled)), kHitPointsByHealing);
  // Bleeding stops when this healing brings the PC to the maximum; a partial heal leaves it
  // running. The test therefore has to follow the change above.
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) Game.Misc.bleeding = 0;
  StatusRedrawFlags.all = 1;
}

bool IsAtFullHitPoints() { return Game.Vitals.hitPoints >= GetPCMaxHitPoints(); }

// At full hit points the potion stays unidentified, since nothing is there to heal; a blessed one
// may still raise the maximum and cures sickness. Otherwise the status decides the share of the
// roll, the sickness cure and the message, and HealPC applies the amount.
void DrinkHealing(Item* item) {
  const int status = Status(item);
  if (IsAtFullHitPoints()) {
    PrintMessage("This liquid tastes very good.");
    if (status == kBlessedStatus) {
      if (Random(3) == 0) AddPCBaseHitPoints(1);
      CureSickness();
    }
    return;
  }
  // Gives 4 to 10 points. The branches below halve that to 2 to 5 for a cursed potion or double it
  // to 8 to 20 for a blessed one.
  int rolled = RollDice("2d4+2");
  if (status == kUncursedStatus) {
    PrintYouMessage("feel somewhat healed.");
    CureSicknessWithChance(6, 5);
  } else if (status == kCursedStatus) {
    PrintYouMessage("feel slightly healed.");
    rolled /= 2;
  } else {
    // One blessed potion in three adds a base hit point, and it does so before HealPC reads the
    // maximum.
    if (Random(3) == 0) AddPCBaseHitPoints(1);
    PrintYouMessage("feel healed.");
    rolled *= 2;
    CureSickness();
  }
  HealPC(rolled);
  item->known = 1;
  IdentifyItem(item);
}

// The same plan as DrinkHealing with larger numbers. At full hit points an uncursed potion can
// still cure sickness here, and the blessed gain in base hit points comes without a chance roll.
void DrinkUltraHealing(Item* item) {
  const int status = Status(item);
  if (IsAtFullHitPoints()) {
    PrintMessage("This liquid tastes extremely refreshing.");
    if (status == kBlessedStatus) {
      AddPCBaseHitPoints(RollDice("1d3"));
      CureSickness();
    } else if (status == kUncursedStatus) {
      CureSicknessWithChance(2, 1);
    }
    return;
  }
  // Gives 20 to 110 points, or 10 to 55 once a cursed potion has halved them.
  int rolled = RollDice("10d10+10");
  IdentifyItem(item);
  if (status == kUncursedStatus) {
    PrintYouMessage("are healed and refreshed.");
    CureSicknessWithChance(2, 1);
  } else if (status == kCursedStatus) {
    rolled /= 2;
    PrintYouMessage("are healed.");
  } else {
    AddPCBaseHitPoints(RollDice("1d3"));
    CureSickness();
    PrintYouMessage("feel extremely great!");
    // Replaces the roll. HealPC cuts it to what is missing, so it heals fully unless more than 333
    // points are gone.
    rolled = 333;
  }
  HealPC(rolled);
}

// The item's status plays no part. The kind is identified just when there was poison to cure, as
// otherwise the PC has nothing to notice.
void DrinkCurePoison(Item* item) {
  if (IsPCPoisoned()) {
    PrintYouMessage("feel relieved.");
    // Interval and damage together describe the running poison, so both are cleared.
    Game.Misc.poisonInterval = 0;
    Game.Misc.poisonDamage = 0;
    StatusRedrawFlags.condition = 1;
    IdentifyItem(item);
  } else {
    PrintYouMessage("feel cleaned.");
  }
}

void DrinkStunRecovery(Item* item) {
  // The message depends on the state before the cure, so this test must come before the counter is
  // cleared. The kind is identified either way.
  if (IsPCStunned()) {
    PrintYouMessage("calm down.");
  } else {
    PrintYouMessage("are almost stunned by the lack of effect of this potion considering your "
                    "current state.");
  }
  Game.StatusCounters.stun = 0;
  StatusRedrawFlags.all = 1;
  IdentifyItem(item);
}

// Shared by the potions that end blindness. The counter and the full view request have to be set
// before UpdateView, which then works from the new state.
void ClearBlindness() {
  Game.StatusCounters.blindness = 0;
  Game.StatusFlags.fullViewRequest = 1;
  StatusRedrawFlags.all = 1;
  UpdateView();
}

// A blessed potion works the other way round and cures blindness. The other two add blindness, and
// identify the kind if the PC could see the own square until then.
void DrinkBlindness(Item* item) {
  if (Status(item) == kBlessedStatus) {
    // Remembered before the counter is cleared, since afterwards the two cases look alike. Even a
    // cured PC reads "Nothing happens." when the own square can't be seen.
    const bool was_blind = IsPCBlind();
    ClearBlindness();
    PrintMessage(was_blind && PCSeesOwnSquare() ? "Your vision clears." : "Nothing happens.");
    return;
  }
  // Has to be asked before the blindness is added, or the PC would get the message for someone who
  // saw nothing to begin with.
  if (PCSeesOwnSquare()) {
    IdentifyItem(item);
    PrintYouMessage("suddenly can't see anything!");
  } else {
    PrintMessage("The darkness deepens.");
  }
  // Cursed adds 20 to 200, uncursed 10 to 100, on top of any blindness the PC has.
  AddPCBlindness(RollDice(Status(item) == kCursedStatus ? "20d10" : "10d10"));
}

void DrinkDeafness(Item* item) {
  if (Status(item) == kBlessedStatus) {
    const bool was_deaf = IsPCDeaf();
    Game.StatusCounters.deafness = 0;
    StatusRedrawFlags.condition = 1;
    // Asks IsPCDeaf again after clearing the counter, so the message of recovery appears only when
    // the PC really hears once more.
    PrintMessage(was_deaf && !IsPCDeaf() ? "Your ears suddenly work once more." : "Nothing happens.");
    return;
  }
  if (IsPCDeaf()) {
    PrintMessage("A sound wall of silence rushes over you.");
  } else {
    IdentifyItem(item);
    PrintMessage("Suddenly all sounds are gone.");
  }
  // Cursed adds 10 to 10000, uncursed 1 to 1000.
  AddPCDeafness(RollDice(Status(item) == kCursedStatus ? "10d1000" : "1d1000"));
}

// Built like DrinkDeafness: blessed clears the counter, the others lengthen it, and the kind is
// identified when the PC was not confused before.
void DrinkConfusion(Item* item) {
  if (Status(item) == kBlessedStatus) {
    const bool was_confused = IsPCConfused();
    Game.StatusCounters.confusion = 0;
    StatusRedrawFlags.condition = 1;
    PrintMessage(was_confused && !IsPCConfused() ? "Your mind clears." : "Nothing happens.");
    return;
  }
  if (IsPCConfused()) {
    PrintMessage("Your strange trip seems to be getting longer.");
  } else {
    IdentifyItem(item);
    PrintMessage("Suddenly your mind starts to wander...");
  }
  // Cursed adds 10 to 1000, uncursed 3 to 300.
  AddPCConfusion(RollDice(Status(item) == kCursedStatus ? "10d100" : "3d100"));
}

void DrinkCureCorruption(Item* item) {
  // Kept for the comparison at the end: the kind is identified when the level itself falls, not
  // when points are lost within the same level.
  const int level = CorruptionLevel();
  // Negative values take corruption away: uncursed 50 to 500 points, blessed 50 to 1500. A cursed
  // potion adds 50 to 250.
  const int change = Status(item) == kUncursedStatus ? -RollDice("50d10")
                     : Status(item) == kCursedStatus ? RollDice("50d5")
                                               : -RollDice("50d30");
  AddCorruptionPoints(change);
  PrintMessage("The liquid is very cold.");
  if (CorruptionLevel() < level) IdentifyItem(item);
}

// The cursed change of an attribute or its potential: worse for a cursed
// and again for a doomed PC.
int CursedAttributeChange() {
  // Comes to -1 for a PC with neither intrinsic, -2 for kCursed, -3 for kDoomed and -4 for both.
  int change = PCHasIntrinsic(kCursed) ? -2 : -1;
  if (PCHasIntrinsic(kDoomed)) change -= 2;
  return change;
}

// A cursed potion lowers the attribute and its potential by the same amount, so the loss also cuts
// what can be regained. The others raise the attribute alone, by 2 when blessed and by 1 when
// uncursed.
void DrinkAttribute(Item* item, int attribute) {
  if (Status(item) == kCursedStatus) {
    const int change = CursedAttributeChange();
    PrintMessage("%s!", AttributeLossMessage(attribute));
    ChangePCAttribute(attribute, change);
    RaisePCAttributePotential(attribute, change);
  } else {
    PrintMessage("%s!", AttributeChangeMessage(attribute));
    ChangePCAttribute(attribute, Status(item) == kBlessedStatus ? 2 : 1);
  }
  IdentifyItem(item);
}

void DrinkPotential(Item* item, int attribute) {
  // A reference, so the assignments below change the PC's record directly.
  int32_t& potential = Game.Attributes.potential[attribute];
  const std::string name = AttributeName(attribute);
  if (Status(item) != kCursedStatus) {
    // Blessed gives 3. Uncursed gives 1, and in one case out of 50 it gives 2.
    const int amount = Status(item) == kBlessedStatus ? 3 : Random(50) == 0 ? 2 : 1;
    // At 99 there is nothing left to gain, so the PC tastes nothing and the kind stays
    // unidentified. From 98 a blessed potion still reaches just 99, through the std::min below.
    if (potential > kMaxPotential - 1) {
      PrintMessage("Completely tasteless.");
    } else {
      PrintYouMessage("feel very good about your %s level.", name.c_str());
      IdentifyItem(item);
    }
    potential = std::min(kMaxPotential, potential + amount);
  } else {
    const int amount = CursedAttributeChange();
    if (potential <= Game.Attributes.base[attribute]) {
      PrintMessage("Completely tasteless.");
    } else {
      PrintYouMessage("feel very bad about your %s level.", name.c_str());
      IdentifyItem(item);
    }
    // The floor of 1 holds even for the largest loss: a potential of 3 changed by -4 ends at 1.
    potential = std::max(1, potential + amount);
  }
  StatusRedrawFlags.attribute[attribute] = 1;
}

// Works towards the average of all base attributes, moved by 3 down for cursed and 3 up for
// blessed. One roll decides whether the PC's alignment is neutralized or the attributes each move
// a step towards that average.
void DrinkBalance(Item* item) {
  int sum = 0;
  for (int a = 0; a < kAttributeCount; ++a) sum += Game.Attributes.base[a];
  const int average =
      std::max(1, sum / kAttributeCount + (Status(item) == kCursedStatus ? -3 : Status(item) == kBlessedStatus ? 3 : 0));
  // The chance of the alignment effect grows with the average: none at 9 or below, 6 in 25 at 15,
  // and certain from 34 on.
  if (Random(25) < average - 9) {
    NeutralizePCAlignment(static_cast<int64_t>(average) * 10);
  } else {
    for (int a = 0; a < kAttributeCount; ++a) {
      const int base = Game.Attributes.base[a];
      // Raising stops at the potential, while lowering has no such bound. The average was fixed
      // before the loop, so earlier steps don't shift the target for later attributes.
      if (base < average && base < Game.Attributes.potential[a]) {
        ChangePCAttribute(a, 1);
      } else if (base > average) {
        ChangePCAttribute(a, -1);
      }
    }
  }
  PrintYouMessage("feel balanced.");
  IdentifyItem(item);
}

void DrinkExchange(Item* item) {
  // Each round draws a fresh pair, so a later exchange can move or undo an earlier one.
  for (int n = 0; n < kExchangeCount[Status(item)]; ++n) SwapRandomAttributes();
  PrintYouMessage("feel altered.");
  IdentifyItem(item);
}

// Blessed raises every attribute by 1. The others pick one at random, which gains 1 if uncursed
// and loses 1 if cursed; the loss does not identify the kind.
void DrinkGainAttributes(Item* item) {
  if (Status(item) == kBlessedStatus) {
    for (int a = 0; a < kAttributeCount; ++a) {
      ChangePCAttribute(a, 1);
      PrintMessage("%s.", AttributeChangeMessage(a));
    }
    IdentifyItem(item);
    return;
  }
  const int a = Random(kAttributeCount);
  if (Status(item) == kUncursedStatus) {
    ChangePCAttribute(a, 1);
    PrintMessage("%s.", AttributeChangeMessage(a));
    IdentifyItem(item);
  } else {
    ChangePCAttribute(a, -1);
    PrintMessage("%s.", AttributeLossMessage(a));
  }
}

void DrinkCarrotJuice(Item* item) {
  PrintMessage("This liquid tastes like plain carrot juice.");
  // The final roll changes Perception in one case out of this many. 20 is what remains for a
  // blessed potion whose drinker fails the test below; uncursed sets 10 and cursed 5.
  int chance = 20;
  if (Status(item) == kUncursedStatus) {
    AddPCAttributeExercise(kPerception, 1);
    chance = 10;
  } else if (Status(item) == kCursedStatus) {
    PrintMessage("Plain rotten carrots that is...");
    AddPCAttributeExercise(kPerception, -6);
    chance = 5;
  } else {
    const int base = Game.Attributes.base[kPerception];
    // Needs room below the potential and a base of at most 19. Random(1) can only give 0, so the
    // chance of 1 makes the gain at the end certain.
    if (base < Game.Attributes.potential[kPerception] && base <= 19) {
      PrintMessage(PCSeesOwnSquare() ? "Your eyesight seems to improve!" : "Your eyes itch.");
      chance = 1;
    }
    AddPCAttributeExercise(kPerception, 6);
  }
  IdentifyItem(item);
  if (GetPCRoomFeature() == kCarrotRoomFeature) {
    PrintMessage("Wow! Your eyes feel great!");
    // Uses the feature up, so that a second potion in the same room falls back to the ordinary
    // chance roll.
    RoomAt(PCX(), PCY())->permanent_feature = -1;
    ChangePCAttribute(kPerception, Status(item) == kBlessedStatus ? 5 : Status(item) == kUncursedStatus ? 3 : 1);
    ClearBlindness();
  } else if (Random(chance) == 0) {
    // The same roll works against the PC with a cursed potion: one in five loses a point of
    // Perception.
    ChangePCAttribute(kPerception, Status(item) == kCursedStatus ? -1 : 1);
  }
}

// Three cases by present skill: at 0 the skill is learned, above 99 the potion exercises Learning
// instead, and in between the skill improves.
void DrinkLiteracy(Item* item) {
  const int literacy = GetPCSkill(kSkillLiteracy);
  if (literacy == 0) {
    PrintYouMessage("suddenly understand about the secrets of reading and writing.");
    LearnPCSkill(kSkillLiteracy, 40 + Random(30));
    AddPCSkillMarks(kSkillLiteracy, 10 + Random(10));
  } else if (literacy > 99) {
    PrintYouMessage("feel learned.");
    AddPCAttributeExercise(kLearning, kLiteracyMasterMarks[Status(item)]);
  } else {
    PrintYouMessage("greatly improve your knowledge about reading and writing.");
    LearnPCSkill(kSkillLiteracy, 120 + Random(30));
    AddPCSkillMarks(kSkillLiteracy, 10 + Random(10));
  }
}

void DrinkWonder(Item* item) {
  const int spell = Random(kSpellCount);
  const bool cursed = Status(item) == kCursedStatus;
  const std::string name = SpellName(spell);
  // For a known spell the knowledge moves by 3 to 18, down if cursed and up otherwise. An unknown
  // spell is gained in any case, but a cursed potion gives it a knowledge of just 1.
  if (SpellKnowledge(spell) > 0) {
    const int n = cursed ? -RollDice("3d6") : RollDice("3d6");
    // The prefix completes the word, giving "decreases" or "increases".
    PrintMessage("Your knowledge about the '%s' spell %screases.", name.c_str(), cursed ? "de" : "in");
    ChangeSpellKnowledge(spell, n);
  } else {
    PrintYouMessage("suddenly know how to cast the '%s' spell.", name.c_str());
    ChangeSpellKnowledge(spell, cursed ? 1 : RollDice("3d6"));
  }
  IdentifyItem(item);
}

// Change to a regeneration interval, used by DrinkTrollBlood and DrinkRawMana. Negative is good
// for the PC: uncursed shortens it by 2 to 6 and blessed by 4 to 12, while cursed lengthens it by
// 2 to 6.
int RegenerationChange(const Item* item) {
  return Status(item) == kUncursedStatus ? -RollDice("2d3")
         : Status(item) == kCursedStatus ? RollDice("2d3")
                                   : -RollDice("4d3");
}

// Takes a pointer so that one clamp serves both intervals. An interval of 7 changed by -6 stops at
// 5, and 198 changed by 6 stops at 200.
void ChangeRegenerationInterval(int32_t* interval, int change) {
  *interval = std::clamp(*interval + change, kFirstRegenerationInterval, kLastRegenerationInterval);
}

void DrinkTrollBlood(Item* item) {
  // Trolls identify the kind by its taste but get no change to their interval.
  if (Game.Identity.race == kTroll) {
    PrintMessage("Duh, troll juice.");
    IdentifyItem(item);
    return;
  }
  const int change = RegenerationChange(item);
  PrintMessage(change <= 0 ? "Your blood courses faster through your veins!"
                           : "Your blood courses slower through your veins!");
  ChangeRegenerationInterval(&Game.Vitals.hitPointRegenInterval, change);
  IdentifyItem(item);
}

// The counterpart of DrinkTrollBlood for the power interval, without an exception for a race.
void DrinkRawMana(Item* item) {
  const int change = RegenerationChange(item);
  if (change <= 0) {
    PrintYouMessage("feel more connected to the mana flow of Redizizi.");
  } else {
    PrintYouMessage("sense a rupture in your connection to the mana flow of Redizizi.");
  }
  ChangeRegenerationInterval(&Game.Vitals.powerRegenInterval, change);
  IdentifyItem(item);
}

void DrinkQuicklingBlood(Item* item) {
  const bool cursed = Status(item) == kCursedStatus;
  PrintYouMessage("suddenly really %s!", cursed ? "slow down" : "speed up");
  IdentifyItem(item);
  // Changes the base speed, whereas DrinkBoostSpeed adds to the speed modifier. Uncursed gives 2
  // to 4, blessed 2 to 6, and cursed takes a fixed 2; the "0" is there to fill the cursed place.
  Game.PCBaseSpeedWord += cursed ? -2 : RollByStatus(item, "0", "2d2", "2d3");
  StatusRedrawFlags.all = 1;
}

// Positive for every status, so even a cursed potion speeds the PC up: 1 to 10 cursed, 10 to 29
// uncursed, 20 to 49 blessed.
int SpeedBoost(const Item* item) {
  return Status(item) == kUncursedStatus ? 10 + Random(20)
         : Status(item) == kCursedStatus ? 1 + Random(10)
                                   : 20 + Random(30);
}

void DrinkBoostSpeed(Item* item) {
  PrintYouMessage("suddenly speed up!");
  IdentifyItem(item);
  Game.PCSpeedModifierWord += SpeedBoost(item);
  StatusRedrawFlags.all = 1;
}

void DrinkLongevity(Item* item) {
  const bool cursed = Status(item) == kCursedStatus;
  // Moves the PC's maximum age, not the present age: cursed takes 1 to 4 off, uncursed adds 2 to
  // 12 and blessed 4 to 32.
  Game.Misc.maximumAge += cursed ? -RollDice("1d4") : RollByStatus(item, "0", "2d6", "4d8");
  PrintYouMessage("feel %s vigorous.", cursed ? "less" : "more");
}

// The invisibility and visibility potions call this after their change, so the map shows the PC's
// new look.
void RedrawPCSquare() { DrawSquare(PCX(), PCY()); }

// Uncursed and blessed potions add invisibility, the blessed one also ending blindness. A cursed
// potion blinds the PC instead.
void DrinkInvisibility(Item* item) {
  const int status = Status(item);
  const bool sees_invisible = PCHasIntrinsic(kSeeInvisible);
  if (status == kUncursedStatus) {
    // An uncursed potion is identified here only if the PC was visible before and could see it
    // happen. The test must come before AddPCInvisibility.
    if (!IsPCInvisible() && PCSeesOwnSquare()) {
      // A PC who sees invisible things or is under forced visibility does not vanish from sight,
      // hence the vaguer message.
      if (sees_invisible || Game.StatusCounters.forcedVisibility != 0) {
        PrintYouMessage("feel clear in a very strange way for a short moment.");
      } else {
        PrintMessage("Suddenly you can't see yourself!");
      }
      IdentifyItem(item);
    }
    AddPCInvisibility(RollDice("5d10"));
    RedrawPCSquare();
  } else if (status == kCursedStatus) {
    if (!IsPCBlind() && PCSeesOwnSquare()) PrintMessage("Suddenly you can't see anything!");
    // One cursed potion in ten blinds for 50 to 1000, the others for 10 to 100.
    AddPCBlindness(RollDice(Random(10) == 0 ? "50d20" : "10d10"));
  } else {
    if (!IsPCInvisible() && PCSeesOwnSquare()) {
      if (sees_invisible) {
        PrintYouMessage("feel clear in a very strange way for a short moment.");
      } else {
        PrintMessage("Suddenly you are invisible!");
      }
    }
    if (IsPCBlind()) {
      ClearBlindness();
      // Checked again after the cure, so the message is not printed to a PC who is still blind.
      if (!IsPCBlind()) PrintMessage("Your eyes suddenly work again.");
    }
    // Adds 20 to 200, against 5 to 50 for an uncursed potion.
    AddPCInvisibility(RollDice("20d10"));
    RedrawPCSquare();
    IdentifyItem(item);
  }
}

void DrinkVisibility(Item* item) {
  if (IsPCInvisible()) {
    PrintYouMessage("feel a substantial effect changing your body!");
  } else {
    PrintMessage("This potion lacks any substantial effects.");
  }
  // Adds to a counter that DrinkInvisibility also reads to choose its message. The rolls give 10
  // to 30 cursed, 10 to 60 uncursed and 10 to 90 blessed.
  Game.StatusCounters.forcedVisibility += RollByStatus(item, "10d3", "10d6", "10d9");
  StatusRedrawFlags.all = 1;
  RedrawPCSquare();
}

void DrinkRawChaos(Item* item) {
  PrintYouMessage("feel tainted!");
  IdentifyItem(item);
  // The better the status, the less corruption: at most 1500 points cursed, 500 uncursed and 250
  // blessed, with at least 50 in each case.
  AddCorruptionPoints(RollByStatus(item, "50d30", "50d10", "50d5"));
}

// The status sets the damage: 1 to 8 uncursed, 2 to 16 cursed and 1 to 3 blessed.
void DrinkSelfMutilation(Item* item) {
  int damage = 0;
  if (Status(item) == kUncursedStatus) {
    PrintYouMessage("feel the need to scratch at your face, your skin and bash yourself!");
    damage = 1 + Random(8);
  } else if (Status(item) == kCursedStatus) {
    PrintYouMessage("feel the desire to rip apart your skin, scratch at your face, smash up your "
                    "head and inflict various other kinds of delicious pain... and give in!");
    damage = 2 + Random(8) + Random(8);
  } else {
    PrintYouMessage("feel the urge to cratch up your skin... and give in!");
    damage = 1 + Random(3);
  }
  DamagePC(damage);
  SetEndingDescription(Format("ripped %sself apart", PCObjectPronoun().c_str()).c_str());
}

void DrinkPoison(Item* item) {
  // Either condition spares the PC both the damage and the lasting poison, yet the taste still
  // identifies the kind.
  if (Status(item) == kBlessedStatus || IsMasterPoisoner()) {
    PrintMessage("Yeech! This stuff tastes like poison!");
    IdentifyItem(item);
    return;
  }
  PrintMessage("Urrgh! Poison!");
  DamagePC(RollDice("3d3"));
  // The table sends kPotionOfOil here as well, so the ending text has to tell the two kinds apart.
  SetEndingDescription(item->id == kPotionOfOil ? "was killed by drinking lamp oil"
                                        : "was killed by drinking a poisoned cocktail");
  if (Status(item) == kCursedStatus) {
    AddPCPoison(5, 4);
  } else {
    AddPCPoison(10, 2);
  }
  IdentifyItem(item);
}

// Needs no item, as the status makes no difference; the table wraps it in a lambda to fit the
// handler type.
void DrinkRustRemoval() {
  if (IsMasterPoisoner()) {
    PrintMessage("A somewhat bitter liquid...");
    return;
  }
  PrintMessage("Quaffing down this vile liquid suddenly causes you a lot of grief!");
  AddPCPoison(3, 3);
}

void DrinkSickness(Item* item) {
  // Immunity ends the effect before the sickness counter is touched.
  if (PCHasIntrinsic(kDiseaseImmunity)) {
    PrintMessage("Yech! Bitter stuff that makes you shudder.");
    return;
  }
  int turns = RollByStatus(item, "6d6", "12d6", "18d6");
  if (PCHasIntrinsic(kDiseaseResistance)) turns *= 4;
  AddPCSickness(turns);
  PrintYouMessage("feel violently ill.");
}

void DrinkBerzio(Item* item) {
  if (Status(item) == kCursedStatus) {
    PrintYouMessage("feel somewhat hungry.");
    // The loss stops one point above the starvation limit. With a limit of 100, nutrition of 150
    // and a roll of 60, the result is 101 and not 90.
    Game.Misc.nutrition = std::max(Game.Misc.nutrition - RollDice("10d10"), GetPCStarvationLimit() + 1);
    StatusRedrawFlags.all = 1;
  } else {
    PrintYouMessage("feel slightly satiated.");
    AddPCNutrition(RollDice(Status(item) == kBlessedStatus ? "20d10" : "10d10"));
  }
  IdentifyItem(item);
}

void DrinkWater(Item* item) {
  // Taken before IdentifyItem, so the message uses the name by which the PC knew the drink.
  const std::string name = ItemName(item);
  if (Status(item) == kUncursedStatus) {
    PrintMessage("The %s tastes like plain water.", name.c_str());
  } else if (Status(item) == kCursedStatus) {
    PrintMessage("The %s tastes like muddy water.", name.c_str());
  } else {
    PrintMessage("The %s tastes like very fresh and clean water. You feel elated!", name.c_str());
    // Blessed water alone has an effect beyond taste and nutrition, a blessing of 10 to 100.
    AddPCBlessing(RollDice("10d10"));
  }
  IdentifyItem(item);
}

void DrinkBooze(Item* item) {
  if (Status(item) == kUncursedStatus) {
    PrintMessage("Mmmh! Dwarvish mead...");
    AddPCAlcohol(2 * (15 + Random(15)));
  } else if (Status(item) == kCursedStatus && Game.Identity.race == kOrc) {
    PrintMessage("Aaarrhhh... fine orcish spirits!");
    AddPCAlcohol(2 * (30 + Random(30)));
  } else if (Status(item) == kCursedStatus) {
    PrintMessage("Yuck! Orcish glibber...");
    if (PCSeesOwnSquare()) PrintMessage("Your vision blurs.");
    // One roll of 6 to 11 sets both effects: the blindness lasts that long and the alcohol is
    // twice it, so 8 gives 8 and 16.
    const int blur = 6 + Random(6);
    AddPCBlindness(blur);
    AddPCAlcohol(2 * blur);
  } else {
    PrintMessage("Whew! Elvish wine...");
    AddPCAlcohol(2 * (30 + Random(30)));
  }
  IdentifyItem(item);
}

void DrinkDwarvenMead(Item* item) {
  PrintMessage("%s", ByStatus(item,
                              "Yikes... this once brilliant dwarven mead has gone sour - but it "
                              "remains strong stuff!",
                              "Wow... excellent dwarven mead like you never have tasted before!",
                              "Incredible stuff of obvious dwarven make!"));
  // Dwarves take the mead far better. A blessed bottle gives them 60 to 118 alcohol, uncursed 40
  // to 78 and cursed 20 to 38, while other races get 400 to 798 whatever the status.
  if (Game.Identity.race == kDwarf) {
    const int base = Status(item) == kBlessedStatus ? 30 : Status(item) == kUncursedStatus ? 20 : 10;
    AddPCAlcohol(2 * (base + Random(base)));
  } else {
    AddPCAlcohol(2 * (200 + Random(200)));
  }
  IdentifyItem(item);
  // Independent of race and status. The message leaves out "back " for drakelings, and the new
  // hair is black for everyone.
  if (Game.Misc.hairColour == kBaldHair) {
    PrintYouMessage("suddenly grow %shair on your head!",
                    Game.Identity.race == kDrakeling ? "" : "back ");
    Game.Misc.hairColour = kBlackHair;
  }
}

// Blessed and uncursed wine raise Mana by 2 and 1; cursed wine leaves it alone. The alcohol
// depends on race and not on status.
void DrinkElvenWine(Item* item) {
  if (Status(item) == kBlessedStatus) {
    PrintMessage("Marvelous tastes explode in your mouth... this is the most perfect elven wine "
                 "you ever enjoyed!");
    ChangePCAttribute(kMana, 2);
  } else if (Status(item) == kUncursedStatus) {
    PrintMessage("Mmmmmhhh... this type of elven wine pales almost every other wine you ever tasted!");
    ChangePCAttribute(kMana, 1);
  } else {
    PrintMessage("Ugh... tastes like elven wine... with a distinct shot of orcish body fluids!");
  }
  const int race = Game.Identity.race;
  const bool elf = race == kHighElf || race == kGrayElf || race == kDarkElf;
  // The three elven races get 60 to 118, all others 400 to 798.
  AddPCAlcohol(elf ? 2 * (30 + Random(30)) : 2 * (200 + Random(200)));
  IdentifyItem(item);
}

// A potion without a row of its own: its nutrition and a plain word.
void DrinkPlainPotion(Item*) { PrintMessage("Nothing happens."); }

using PotionEffectRow = KindEffectRow<void (*)(Item*)>;

// The kind's own effect, after its nutrition.
constexpr PotionEffectRow kPotionEffectRows[] = {
    {kPotionOfStrength, kPotionOfMana, [](Item* item) { DrinkAttribute(item, item->id - kPotionOfStrength); }},
    {kPotionOfPotentialStrength, kPotionOfPotentialMana,
     [](Item* item) { DrinkPotential(item, item->id - kPotionOfPotentialStrength); }},
    {kPotionOfBoostStrength, kPotionOfBoostMana,
     [](Item* item) { ExperienceBoostsAttribute(item, kBoostedAttribute[item->id - kPotionOfBoostStrength]); }},
    {kPotionOfExtraHealing, ApplyHealingItem},
    {kPotionOfHealing, DrinkHealing},
    {kPotionOfUltraHealing, DrinkUltraHealing},
    {kPotionOfCurePoison, DrinkCurePoison},
    {kPotionOfStunRecovery, DrinkStunRecovery},
    {kPotionOfBlindness, DrinkBlindness},
    {kPotionOfDeafness, DrinkDeafness},
    {kPotionOfConfusion, DrinkConfusion},
    {kPotionOfCureCorruption, DrinkCureCorruption},
    {kPotionOfInsight,
     [](Item* item) {
       ShowSelfKnowledge();
       IdentifyItem(item);
     }},
    {kPotionOfUselessness,
     [](Item* item) {
       // The message differs from the one in DrinkPlainPotion, and this kind is identified by it.
       PrintMessage("Absolutely nothing happens.");
       IdentifyItem(item);
     }},
    {kPotionOfBalance, DrinkBalance},
    {kPotionOfExchange, DrinkExchange},
    {kPotionOfGainAttributes, DrinkGainAttributes},
    {kPotionOfCarrotJuice, DrinkCarrotJuice},
    {kPotionOfLiteracy, DrinkLiteracy},
    {kPotionOfEducation, LearnRandomSkillFromItem},
    {kPotionOfTraining, SkillLessonEffect},
    {kPotionOfWonder, DrinkWonder},
    {kPotionOfTrollBlood, DrinkTrollBlood},
    {kPotionOfRawMana, DrinkRawMana},
    {kPotionOfQuicklingBlood, DrinkQuicklingBlood},
    {kPotionOfBoostSpeed, DrinkBoostSpeed},
    {kPotionOfYouth, DrinkAgeChangingPotion},
    {kPotionOfLongevity, DrinkLongevity},
    {kPotionOfInvisibility, DrinkInvisibility},
    {kPotionOfVisibility, DrinkVisibility},
    {kPotionOfRawChaos, DrinkRawChaos},
    {kPotionOfSelfMutilation, DrinkSelfMutilation},
    {kPotionOfPoison, DrinkPoison},
    {kPotionOfOil, DrinkPoison},
    {kOilOfRustRemoval, [](Item*) { DrinkRustRemoval(); }},
    {kPotionOfSickness, DrinkSickness},
    {kBerzioPotion, DrinkBerzio},
    {kPotionOfWater, DrinkWater},
    {kPotionOfBooze, DrinkBooze},
    {kBottleOfAntediluvianDwarvenMead, DrinkDwarvenMead},
    {kBottleOfAntediluvianElvenWine, DrinkElvenWine},
};
// Checked while compiling, over ranges and single kinds alike, so a lookup can't depend on the
// order of the rows.
static_assert(EachKindHasOneRow(kPotionEffectRows), "a potion kind has two effect rows");

}  // namespace

// Uses the same table and lookup as DrinkPotionEffect, so a new row is enough to change both.
bool HasOwnPotionEffect(int kind) { return FindKindEffectRow(kPotionEffectRows, kind) != nullptr; }

// Applies nutrition first, for every kind, and then the handler of the kind's row. A kind without
// a row gets DrinkPlainPotion. The item must not be null, since its id is read here.
void DrinkPotionEffect(Item* item) {
  AddPCNutrition(ItemNutrition(item));
  const PotionEffectRow* row = FindKindEffectRow(kPotionEffectRows, item->id);
  (row != nullptr ? row->handler : DrinkPlainPotion)(item);
}

// Exchanges two attributes of different value, potentials included. DrinkExchange calls it once
// for each exchange.
void SwapRandomAttributes() {
  int32_t* base = Game.Attributes.base;
  // Guards the redraw loop below: with all values equal no partner with a different value exists,
  // and the loop would not end.
  const bool all_equal = std::all_of(base, base + kAttributeCount, [base](int v) { return v == base[0]; });
  const int i = Random(kAttributeCount);
  int j = Random(kAttributeCount);
  while (!all_equal && (j == i || base[j] == base[i])) j = Random(kAttributeCount);
  PCAttributeRecord& record = Game.Attributes;
  // Books the exchange as a gain and a loss, and must run before the swap while both old values
  // are in place. With bases 12 and 17 the totals change by 5 and -5, so their sum stays the same.
  record.totalChange[i] += record.base[j] - record.base[i];
  record.totalChange[j] += record.base[i] - record.base[j];
  std::swap(record.base[i], record.base[j]);
  // The potentials move with their bases, so neither attribute ends up paired with the other's
  // limit.
  std::swap(record.potential[i], record.potential[j]);
  StatusRedrawFlags.all = 1;
}

void LearnRandomSkillFromItem(Item* item) {
  // Amounts are 2 to 10 cursed, 4 to 20 uncursed and 6 to 30 blessed; even a cursed item teaches
  // something.
  const int amount = RollByStatus(item, "2d5", "4d5", "6d5");
  int skill = Random(kSkillCount);
  // Tries up to ten more draws to avoid a skill already at 100. The limit ends the search for a PC
  // who has mastered nearly everything, so a skill at 100 can still come through and has its own
  // branch below.
  for (int redraw = 0; redraw < 10 && GetPCSkill(skill) == 100; ++redraw) skill = Random(kSkillCount);
  const std::string name = SkillName(skill);
  const int value = GetPCSkill(skill);
  // A negative slot means the PC does not have the skill yet, so it is learned with the rolled
  // amount instead of being raised by it.
  if (GetPCSkillSlot(skill) < 0) {
    PrintYouMessage("suddenly know a little about '%s'.", name.c_str());
    LearnPCSkill(skill, amount);
  } else if (value == 100) {
    PrintYouMessage("suddenly feel reminded of your mastery of the '%s' skill.", name.c_str());
  } else {
    PrintYouMessage("learn a little more about '%s'.", name.c_str());
    ModifyPCSkill(skill, amount, 0);
  }
  IdentifyItem(item);
}

}  // namespace varn
