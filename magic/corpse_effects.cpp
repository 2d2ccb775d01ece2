// The flesh of monsters: a taste for every kind that leaves corpses, and for
// many of them sickness, poison, a status, an intrinsic, trained or drained
// attributes, corruption, alignment, luck or speed. A tail common to every
// corpse follows: a spellcaster's flesh may raise the PC's power, vomiting
// costs nutrition, and one corruption turns lawful flesh into speed.
#include "magic/corpse_effects.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/hunger_states.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/corpse_taste_table.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "state/item_record.h"
#include "magic/eating.h"
#include "magic/kind_effects.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_speech.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// EatTroll leaves a regeneration interval below this alone. An interval of 7 can still drop, to 6
// or with ancient flesh to 5, and after that no troll flesh shortens it.
constexpr int kFastestChangingRegeneration = 7;
constexpr int kVomitFloor = 250;
constexpr int kVomitLoss = 1000;

// The meal in progress: the corpse, what the PC gains from it and whether
// it came up again.
struct Meal {
  // Borrowed for the length of one EatCorpseEffect call. The handlers read its status and cooking
  // through a const pointer and never change the corpse.
  const Item* corpse;
  int kind;
  // What EatCorpseEffect returns for a known kind. Handlers that leave it alone report 1; those
  // where the flesh is refused, spoiled or comes up again set 0.
  int result = 1;
  // Separate from result: only the ant and bee handlers set it, and it makes FinishMeal take
  // nutrition away. Other handlers speak of vomiting but only set result to 0.
  bool vomiting = false;
};

bool IsOrcOrTroll() { return Race() == kOrc || Race() == kTroll; }
// Such an assassin is spared the poison of zombies, centipedes, spiders, imps and quasits. The
// chaos viper's poison does not ask for it.
bool IsMightyAssassin() {
  return Game.Identity.classIndex == kAssassin && Game.Vitals.level >= 40;
}
bool IsStarving() { return GetPCHungerState() >= kStarvingState; }

// A line about the PC begins in lower case and gets "You " in front.
void Say(std::string_view text) {
  // The copy gives the view a terminating null for c_str(). Lines are passed through "%s", so
  // their text is never taken as a format; an empty line goes to PrintMessage.
  const std::string line(text);
  if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') {
    PrintYouMessage("%s", line.c_str());
  } else {
    PrintMessage("%s", line.c_str());
  }
}

// Gives back the result of the tries; callers take a value above 0 to mean that the attribute rose
// and choose their message by it.
int Tries(int attribute, int tries) { return RaisePCAttributeByEating(attribute, tries); }

// Immunity ends this before any dice are rolled. Callers print their own text, so an immune PC
// still reads about the bad meat unless the caller tests immunity itself.
void Sicken(const char* dice) {
  if (PCHasIntrinsic(kDiseaseImmunity)) return;
  int turns = RollDice(dice);
  if (PCHasIntrinsic(kDiseaseResistance)) turns *= 4;
  AddPCSickness(turns);
}

// The arguments are worked out before the test, so dice passed by a caller are rolled even when
// the assassin escapes the poison.
void PoisonUnlessMightyAssassin(int strength, int duration) {
  if (!IsMightyAssassin()) AddPCPoison(strength, duration);
}

// Narrower than PCHasIntrinsic, which can be true when the PC has the property neither as its own
// nor innately. Flesh can then still grant it; EatInvisibleStalker tells the two cases apart.
bool LacksOwn(uint32_t intrinsic) { return !PCHasOwnOrInnateIntrinsic(intrinsic); }
// Reads the stored flags directly, so KarmicStep sees just what the PC carries in its own record.
bool HasOwnFlag(uint32_t intrinsic) { return (Game.Misc.PCIntrinsicFlags & intrinsic) != 0; }

void Corrupt(int64_t amount) { AddCorruptionPoints(amount); }

// Sets both flags in one call; KarmicStep later needs two meals to lift them, as it removes one at
// a time.
void Doom() { AddPCIntrinsics(kCursed | kDoomed); }
void LoseLuck() { RemovePCIntrinsics(kLucky | kFateSmiles); }

// ---- Tastes ---------------------------------------------------------------------

bool TasteFromTable(int kind) {
  // The first row of the kind decides. Orcs and trolls get their own text if the row has one and
  // otherwise the common taste. Finding a row ends RunCase, so such a kind has no further effect
  // before FinishMeal.
  for (const CorpseTasteRow& row : CorpseTasteTable) {
    if (row.kind != kind) continue;
    Say(IsOrcOrTroll() && !row.orc_or_troll.empty() ? row.orc_or_troll : row.taste);
    return true;
  }
  return false;
}

void EatRat(Meal& meal) {
  if (IsOrcOrTroll()) {
    PrintMessage("%s", Game.Identity.classIndex == kMonk ? "What a tiny... err... wonderful snack!"
                                                         : "What a tiny snack.");
  } else {
    PrintMessage("Yurgh! You vomit!");
    // Only result changes here; vomiting stays false, so FinishMeal takes no nutrition for this
    // meal.
    meal.result = 0;
  }
}

// Cooking changes the message alone; neither branch touches the meal or the PC.
void EatToughMeat(const Meal& meal) {
  PrintMessage("%s", meal.corpse->cooked != 0
                         ? "Soft and delicious."
                         : "This meat was very tough... maybe you should cook it before eating it.");
}

void EatOrc(const Meal& meal) {
  PrintMessage("Tastes like pork... like %s pork.", IsBlessed(meal.corpse) ? "bloody" : "old");
}

void EatDarkOrc(const Meal& meal) {
  // The muscles are mentioned only if the single try raised Strength; the orc taste follows in
  // either case.
  if (Tries(kStrength, 1) > 0) PrintMessage("Your muscles bulge!");
  EatOrc(meal);
}

void EatHillOrc(const Meal& meal) {
  AddPCAttributeExercise(kToughness, 150);
  PrintMessage("Tastes like pork... really %s pork.", IsBlessed(meal.corpse) ? "bloody" : "tough");
}

// ---- Vomiting, rot and poison ---------------------------------------------------

void EatGiantAnt(Meal& meal) {
  PrintMessage("Arrgh! This vile stuff makes you throw up!");
  meal.vomiting = true;
  // Nine times in ten a PC without its own acid resistance gains it, so the meal can pay off
  // although it comes up again.
  if (Random(10) != 0 && LacksOwn(kAcidResistance)) {
    PrintMessage("Your stomach tingles.");
    AddPCIntrinsics(kAcidResistance);
  }
  meal.result = 0;
}

void EatZombie(Meal& meal) {
  // The assassin escapes the poison only; result becomes 0 for everyone.
  if (IsMightyAssassin()) {
    PrintMessage("A truly vile taste...");
  } else {
    AddPCPoison(8, 2);
    PrintYouMessage("suddenly feel very bad.");
  }
  meal.result = 0;
}

// The centipede, and the spiders, which a Dark Elf enjoys without vomiting
// or poison.
void EatCentipede(Meal& meal, bool spider) {
  // Both conditions are needed: a Dark Elf eating a centipede vomits and is poisoned like anyone
  // else.
  const bool spider_eater = spider && Race() == kDarkElf;
  PrintMessage("This meat tastes bitter.");
  if (!spider_eater) {
    PrintMessage("Yuck! Poisonous stuff! You vomit.");
    PoisonUnlessMightyAssassin(10, 2);
  }
  // Rolled for all eaters, Dark Elves included: nine chances in ten of poison resistance if the PC
  // lacks its own.
  if (Random(10) != 0 && LacksOwn(kPoisonResistance)) {
    PrintMessage("Your throat feels very rough and your stomach burns.");
    AddPCIntrinsics(kPoisonResistance);
  }
  meal.result = 0;
}

void EatSpider(Meal& meal) {
  // The Dark Elf's 500 nutrition is added here directly, since EatCentipede then sets result to 0
  // for every eater.
  if (Race() == kDarkElf) {
    PrintYouMessage("enjoy the crispy spider flesh!");
    AddPCNutrition(500);
  }
  EatCentipede(meal, true);
}

// Poison, sickness and curse are independent: the assassin's exemption stops the first and disease
// immunity the second, but nothing here stops the curse.
void EatQuasit() {
  PrintMessage("Yuurrggghh!!! Truly vile meat!");
  PoisonUnlessMightyAssassin(RollDice("3d3"), RollDice("3d2"));
  Sicken("6d6");
  AddPCIntrinsics(kCursed);
}

// ---- Sickness -------------------------------------------------------------------

void EatRabidDog() {
  if (ItemTypeAtBodyPart(kNeckPart) == kNecklaceOfRabiesResistance) {
    PrintMessage("This meat tastes foul.");
    const int status = StatusAtBodyPart(kNeckPart);
    // The necklace keeps the sickness away whatever its status; the status only decides the food
    // value: 1000 if blessed, 500 if uncursed, 20 if cursed.
    AddPCNutrition(status == kBlessedStatus ? 1000 : status == kCursedStatus ? 20 : 500);
  } else {
    PrintMessage("Ugh. This meat was spoiled.");
    Sicken("30d10");
  }
}

void EatWerewolf() {
  // An immune PC gets no message at all, not even a taste. The rows for the werewolf lord and king
  // come here too, after their extra Sicken calls.
  if (PCHasIntrinsic(kDiseaseImmunity)) return;
  PrintMessage("That definitely was not a wise move!");
  Sicken("6d6");
}

void EatFairyDragon() {
  if (IsPCSick()) {
    PrintYouMessage("suddenly feel better!");
    // The counter is cleared directly, so the status line has to be marked for redrawing by hand.
    Game.StatusCounters.sickness = 0;
    StatusRedrawFlags.condition = 1;
  }
  // Tested before the confusion is added; a PC already confused gets more of it without the
  // message.
  if (!IsPCConfused()) PrintYouMessage("suddenly feel disoriented.");
  AddPCConfusion(RollDice("6d10"));
}

// ---- Status effects -------------------------------------------------------------

void EatGhul() {
  // The amulet is asked for by item type, apart from the intrinsic, so either one is enough to
  // escape.
  if (ItemTypeAtBodyPart(kNeckPart) == kAmuletOfFreeAction || PCHasIntrinsic(kParalysisResistance)) {
    PrintYouMessage("feel stiff for a second.");
  } else {
    PrintMessage("Suddenly you can't move!");
    AddPCParalysis(RollDice("2d8"));
  }
}

void EatHydra() {
  if (PCHasIntrinsic(kConfusionResistance)) {
    PrintMessage("Convoluted strands of flesh.");
    return;
  }
  if (!IsPCConfused()) PrintYouMessage("suddenly feel very confused!");
  AddPCConfusion(RollDice("4d6"));
}

void EatDisplacerBeast() {
  // The text depends on the state before this meal and so comes before the two status calls. Being
  // only confused or only stunned still gives the second line.
  PrintMessage("%s", IsPCConfused() && IsPCStunned() ? "Bewildering." : "Your mind starts to wander.");
  AddPCStun(RollDice("3d8"));
  AddPCConfusion(RollDice("3d6"));
  // The jump is left out in the wilderness and on levels that forbid teleporting; the stun and
  // confusion apply there all the same.
  if (CurrentLevelKind() != kLevelKindWilderness && HasLevelFlag(kLevelFlagNoTeleport) == 0) {
    TeleportPC(1);
  }
}

void EatHarpy() {
  // A mute PC is let off: the muteness is not prolonged.
  if (IsPCMute()) {
    PrintMessage("Tough old bird obviously.");
    return;
  }
  PrintMessage("Suddenly a big lump closes your throat!");
  AddPCMuteness(RollDice("20d100"));
}

// `tired` is a phrase without its subject, as PrintYouMessage adds "You"; `otherwise` is a whole
// sentence for sleep-resistant PCs.
void Drowse(const char* tired, const char* otherwise) {
  if (PCHasIntrinsic(kSleepResistance)) {
    PrintMessage("%s", otherwise);
    return;
  }
  PrintYouMessage("%s", tired);
  AddPCSleep(RollDice("4d4"));
}

void EatGelatinousCube() {
  if (PCHasIntrinsic(kParalysisResistance)) {
    PrintMessage("Glibberish.");
    return;
  }
  PrintYouMessage("can't move any longer!");
  // One time in three the paralysis rolls larger dice, 12d10 instead of 12d6, but leaves
  // resistance behind. That resistance helps from the next cube on, where the test at the top
  // returns early.
  if (Random(3) == 0) {
    AddPCParalysis(RollDice("12d10"));
    AddPCIntrinsics(kParalysisResistance);
    PrintMessage("Your limbs are tingling in a strange fashion despite being paralyzed...");
  } else {
    AddPCParalysis(RollDice("12d6"));
  }
}

void EatSwampHydra() {
  // The one-in-a-thousand roll is made only for a PC who can see and has Perception above 10. It
  // replaces the confusion and the Toughness training with sickness.
  if (!IsPCBlind() && GetPCAttribute(kPerception) > 10 && Random(1000) == 0) {
    PrintYouMessage(
        "look at the hydra corpse, and all its eyes are staring at you. You start to feel "
        "nauseated.");
    Sicken("10d3");
    return;
  }
  if (PCHasIntrinsic(kConfusionResistance)) {
    PrintMessage("Truly vile flesh!");
    return;
  }
  PrintYouMessage("%s", IsPCConfused() ? "feel more disoriented than ever!"
                                       : "suddenly feel very confused!");
  AddPCConfusion(RollDice("12d6"));
  // Only PCs who suffered the confusion get this training; both returns above skip it.
  AddPCAttributeExercise(kToughness, 5000);
}

// ---- Intrinsics -----------------------------------------------------------------

void EatInvisibleStalker() {
  // One meal in ten concerns invisibility, the others the ability to see invisible things. A PC
  // who already has what the roll picked gets only the bland taste; the other gift is not tried
  // instead.
  if (Random(10) == 0) {
    if (IsPCInvisible()) {
      PrintMessage("There is not much substance to this stuff.");
      return;
    }
    AddPCIntrinsics(kInvisible);
    // A blind PC, or one who sees invisible things, would not notice vanishing and gets the vague
    // message.
    if (IsPCBlind() || PCHasIntrinsic(kSeeInvisible)) {
      PrintYouMessage("feel quizzy.");
    } else {
      PrintMessage("Suddenly you can't see yourself!");
    }
    DrawPCSquare();
    return;
  }
  // See invisible from another source does not count here: the PC still gains it as its own.
  if (PCHasOwnOrInnateIntrinsic(kSeeInvisible)) {
    PrintMessage("There is not much substance to this stuff.");
    return;
  }
  // These three are read before the intrinsic is added, because afterwards they could no longer
  // tell what the meal changed.
  const bool invisible = IsPCInvisible();
  const bool sees_self = PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y);
  const bool sees_invisible = PCHasIntrinsic(kSeeInvisible);
  AddPCIntrinsics(kSeeInvisible);
  DrawPCSquare();
  // An invisible PC in sight of its own square either sees itself again, or, if it already saw the
  // invisible by other means, feels only a strange tingle. All others get the plain message.
  if (!invisible || !sees_self) {
    PrintMessage("Your eyes suddenly tingle.");
  } else if (!sees_invisible) {
    PrintMessage("All of a sudden you can see yourself once more!");
  } else {
    PrintMessage("Your eyes tingle in a strange way.");
  }
}

void EatFrostSalamander() {
  PrintMessage(
      "This meat is almost too frozen to be eaten. It tastes very alien and causes you to "
      "shiver.");
  if (!PCHasIntrinsic(kIceImmunity) && Random(10) == 0) {
    PrintMessage("Your body temperature seems to drop permanently.");
    AddPCIntrinsics(kIceImmunity);
    // Both numbers are written straight into the PC's state, so the whole status display is marked
    // for redrawing. The speed drops only together with the gain of immunity.
    Game.PCBaseSpeedWord -= 5;
    StatusRedrawFlags.all = 1;
  }
  // Outside the condition: the point of Dexterity is lost whether or not the immunity was gained.
  ChangePCAttribute(kDexterity, -1);
}

// ---- Giants and ogres -----------------------------------------------------------

void EatOgre(int kind) {
  PrintMessage("%s", IsOrcOrTroll() ? "Fine meat!" : "Very fat, that meat.");
  // The base value is compared, so bonuses from elsewhere do not count against the limits below.
  const int strength = GetPCBaseAttribute(kStrength);
  bool stronger = false;
  // Stronger ogres work up to a higher Strength and more often: an ogre below 19 one time in four,
  // a lord below 22 one in three, a king below 25 and the emperor below 35 one in two.
  switch (kind) {
    case kOgre: stronger = strength < 19 && Random(100) < 25; break;
    case kOgreMagus: case kOgreLord: stronger = strength < 22 && Random(3) == 0; break;
    case kOgreKing: case kOgreGuardian: stronger = strength < 25 && Random(2) == 0; break;
    case kOgreEmperor: stronger = strength < 35 && Random(2) == 0; break;
    default: break;  // bugbear, bears and caveman: the taste only
  }
  // The potential is a second ceiling: with Strength and potential both at 20, an ogre king gives
  // nothing even on a good roll.
  if (stronger && strength < GetPCAttributePotential(kStrength)) {
    PrintYouMessage("suddenly feel stronger!");
    ChangePCAttribute(kStrength, 1);
  }
  // Independent of the Strength result, so one ogre magus can give both, either or nothing.
  if (kind == kOgreMagus && Random(4) == 0 &&
      GetPCBaseAttribute(kMana) < GetPCAttributePotential(kMana)) {
    PrintYouMessage("feel magic flowing through your body.");
    Tries(kMana, 1);
  }
}

// Two Strength tests: the second only when the first fails; a passed one
// gives one try.
struct GiantFlesh {
  int kind;
  const char* taste;
  // Upper bound (exclusive) on base Strength for the first test.
  int first_below;
  // When false, the first test may pass even at the Strength potential; the second test asks for
  // room below the potential for every giant.
  bool first_needs_potential;
  // Added to an eighth of the Strength to give the odds of the first test, so the chance shrinks
  // as the PC grows stronger.
  int first_divisor_add;
  int second_below;
  // The second test passes one time in this many, whatever the Strength.
  int second_one_in;
  const char* muscles;
};

// A giant listed here must not have a row in kCorpseMealRows as well; a static_assert further down
// stops the build if it does.
constexpr GiantFlesh kGiants[] = {
    {kHillGiant, "Extremely fat meat.", 25, true, 4, 15, 2, "Your muscles bulge!"},
    {kStoneGiant, "Extremely hard meat.", 30, false, 4, 20, 2, "Your muscles harden!"},
    {kFireGiant, "Extremely glibbery meat.", 40, true, 6, 30, 3, "Your muscles grow enormously!"},
    {kFrostGiant, "Frozen meat.", 35, true, 4, 25, 2, "Your muscles feel like steel!"},
    {kFrostGiantBerserker, "Frozen meat.", 35, true, 4, 25, 2, "Your muscles feel like steel!"},
    {kEttin, "Very fat meat.", 25, true, 4, 20, 2, "Your muscles bulge!"},
    {kCyclops, "Very fat meat.", 25, true, 4, 20, 2, "Your muscles bulge!"},
    {kFomorianGiant, "Yikes! Slimy meat.", 30, false, 4, 20, 2, "Your muscles enlarge!"},
};

const GiantFlesh* FindGiant(int kind) {
  for (const GiantFlesh& giant : kGiants) {
    if (giant.kind == kind) return &giant;
  }
  return nullptr;
}

// The roll comes first and the ownership test second; a PC that already has the intrinsic as its
// own gets no message.
void GainAt(int one_in, uint32_t intrinsic, const char* text) {
  if (Random(one_in) == 0 && LacksOwn(intrinsic)) {
    PrintYouMessage("%s", text);
    AddPCIntrinsics(intrinsic);
  }
}

void EatGiant(const GiantFlesh& giant) {
  PrintMessage("%s", giant.taste);
  if (giant.kind == kStoneGiant && Race() != kTroll) {
    PrintYouMessage("barely avoid losing a tooth!");
  }
  const int strength = GetPCBaseAttribute(kStrength);
  const bool below_potential = strength < GetPCAttributePotential(kStrength);
  // For hill giant flesh and Strength 10 with room to grow the odds are one in 10 / 8 + 4 = 5; if
  // that fails, the second test gives one in 2, together three in five. At Strength 16 only the
  // first test is left, one in 6.
  const bool first = strength < giant.first_below &&
                     (below_potential || !giant.first_needs_potential) &&
                     Random(strength / 8 + giant.first_divisor_add) == 0;
  const bool passed = first || (strength < giant.second_below && below_potential &&
                                Random(giant.second_one_in) == 0);
  // Passing a test buys one try, which may still fail; the muscles are mentioned only when
  // Strength really rose.
  if (passed && Tries(kStrength, 1) > 0) PrintMessage("%s", giant.muscles);
  // These extras do not depend on the Strength tests. The other giants have none.
  switch (giant.kind) {
    case kFireGiant: GainAt(20, kFireResistance, "suddenly feel very cool."); break;
    case kFrostGiant: case kFrostGiantBerserker:
      GainAt(20, kColdResistance, "suddenly feel very hot.");
      break;
    case kFomorianGiant:
      if (Random(2) == 0) {
        PrintYouMessage("grow a wart!");
        ChangePCAttribute(kAppearance, -1);
      }
      break;
    default: break;
  }
}

void EatTitan(bool greater) {
  // Both attributes are tried before the message is picked, so one success in either is enough for
  // the strong and tough text. The greater titan gives one to three tries for each.
  const int strength = Tries(kStrength, greater ? 1 + Random(3) : 1);
  const int toughness = Tries(kToughness, greater ? 1 + Random(3) : 1);
  if (strength + toughness == 0) {
    PrintMessage("%s", greater ? "Extremely tough." : "Very tough.");
  } else {
    PrintYouMessage("%s", greater ? "feel incredibly strong and tough."
                                  : "feel enormously strong and tough.");
  }
}

// Also the common part of the jarl, the fire giant king and, half the time, the hill giant
// chieftain.
void EatStoneGiantLord() {
  if (Tries(kStrength, 1) > 0) {
    PrintYouMessage("feel strong.");
  } else {
    PrintYouMessage("barely gulp down the fat flesh.");
  }
}

void EatGiantKing(uint32_t intrinsic, const char* text) {
  EatStoneGiantLord();
  // One chance in 5, against one in 20 for the ordinary fire and frost giants in EatGiant.
  GainAt(5, intrinsic, text);
}

// ---- Trolls ---------------------------------------------------------------------

void EatTroll(const Meal& meal, bool ancient) {
  if (ancient) {
    PrintMessage("%s", Race() == kTroll ? "*YUM!*" : "Urg! Ancient foul meat!");
  } else {
    PrintMessage("%s", Race() == kTroll ? "Yum!" : "Urg! Foul meat!");
  }
  // A reference into the PC's record: the subtractions below change the stored interval itself.
  int32_t& interval = Game.Vitals.hitPointRegenInterval;
  if (interval < kFastestChangingRegeneration) return;
  if (ancient) {
    // Blessed flesh works without a roll. Otherwise ancient flesh works three times in four and
    // takes 2 off, ordinary flesh one time in two and takes 1 off.
    if (IsBlessed(meal.corpse) || Random(4) < 3) {
      PrintMessage("Your blood starts to boil!");
      interval -= 2;
    }
  } else if (IsBlessed(meal.corpse) || Random(2) == 0) {
    PrintMessage("Your blood suddenly courses faster through your veins!");
    interval -= 1;
  }
}

// ---- Dwarves, curses, luck and alignment ---------------------------------------

void EatDwarf(Meal& meal) {
  // Only a starving dwarf gets past this. The refusal returns before any of the curses and gains
  // below.
  if (Race() == kDwarf && !IsStarving()) {
    PrintYouMessage("would never eat members of your own race.");
    meal.result = 0;
    return;
  }
  if (meal.kind == kDwarvenChild) {
    PrintYouMessage("feel like a true monster!");
    Doom();
  } else {
    PrintMessage("Very tough and somewhat fat meat.");
  }
  // The ancient dwarf trades a curse for 6 to 36 points of maximum power; the elite guardian gives
  // one harmless Willpower try.
  if (meal.kind == kAncientDwarf) {
    AddPCBaseMaxPowerPoints(RollDice("6d6"));
    AddPCIntrinsics(kCursed);
    PrintYouMessage("feel very strange.");
  } else if (meal.kind == kDwarvenEliteGuardian) {
    PrintYouMessage("feel stubborn.");
    Tries(kWillpower, 1);
  }
}

void EatRoyalGuardian() {
  PrintMessage("A voice booms: \"Thou shalt be punished for feeding on thy kings' men!\"");
  // The punishment grows: the first offence curses, and a PC already cursed is doomed instead.
  AddPCIntrinsics(LacksOwn(kCursed) ? kCursed : kDoomed);
}

// `alignment` is the signed change, negative for both callers. Luck is removed and doom added on
// top of it.
void EatUnicorn(const char* text, int64_t alignment) {
  PrintYouMessage("%s", text);
  LoseLuck();
  Doom();
  ChangePCAlignment(alignment);
}

void EatOracle() {
  PrintYouMessage("gain some insights...");
  EndMessageLine();
  PrintYouMessage("suddenly understand that your future is very bleak.");
  LoseLuck();
  Doom();
  Tries(kLearning, 6);
}

// The first of the PC's troubles that the karmic flesh lifts, or the first
// luck it lacks.
void KarmicStep(bool silent_end) {
  // One step per meal, in a fixed order: doom goes first, then the curse, then luck comes, then
  // fate's smile. A PC both doomed and cursed, without luck, needs four meals for all of it.
  if (HasOwnFlag(kDoomed)) {
    PrintYouMessage("sense a better future.");
    RemovePCIntrinsics(kDoomed);
  } else if (HasOwnFlag(kCursed)) {
    PrintYouMessage("feel relieved.");
    RemovePCIntrinsics(kCursed);
  } else if (!HasOwnFlag(kLucky)) {
    PrintYouMessage("feel lucky.");
    AddPCIntrinsics(kLucky);
  } else if (!HasOwnFlag(kFateSmiles)) {
    PrintYouMessage("feel very lucky.");
    AddPCIntrinsics(kFateSmiles);
  } else if (!silent_end) {
    PrintMessage("Tastes like stale bread.");
  }
}

void EatAncientKarmicWyrm() {
  PrintMessage("Yum! Power!");
  Tries(kMana, 10);
  Tries(kToughness, 10);
  // The refill comes after the Mana tries, so it goes up to the maximum as it stands then.
  SetPCPowerPoints(GetPCMaxPowerPoints());
  KarmicStep(true);
}

// ---- Dragons: each stronger kind adds its gains to the next weaker one ---------

void EatRedDragon(int kind) {
  // The cases fall through on purpose: the chaos wyrm ends with 2 + 1 = 3 tries each for Mana and
  // Strength plus the fire resistance. Reordering the cases would change what each kind gives.
  switch (kind) {
    case kAncientChaosWyrm:
      PrintMessage("The flesh reeked with evil.");
      Corrupt(2500);
      Tries(kMana, 2);
      Tries(kStrength, 2);
      [[fallthrough]];
    case kGreatRedWyrm: Tries(kMana, 1); [[fallthrough]];
    case kAncientRedDragon: Tries(kStrength, 1); [[fallthrough]];
    default:
      PrintMessage("Your stomach seems to be burning in bright flames.");
      if (LacksOwn(kFireResistance)) AddPCIntrinsics(kFireResistance);
  }
}

void EatBlueDragon(int kind) {
  // The ancient blue wyrm gets 5 + 1 = 6 Dexterity tries in all and one for Perception, and ends
  // with both shock immunity and shock resistance.
  switch (kind) {
    case kAncientBlueWyrm:
      Tries(kDexterity, 5);
      Tries(kMana, 5);
      Tries(kToughness, 5);
      AddPCIntrinsics(kShockImmunity);
      [[fallthrough]];
    case kGreatBlueWyrm: Tries(kPerception, 1); [[fallthrough]];
    case kAncientBlueDragon: Tries(kDexterity, 1); [[fallthrough]];
    default:
      PrintYouMessage("feel ecstatic.");
      AddPCIntrinsics(kShockResistance);
  }
}

void EatBlackDragon(int kind) {
  // These are fixed changes, not tries: the great wyrm gives one point of Toughness and, by
  // falling through, one of Willpower.
  switch (kind) {
    case kGreatBlackWyrm: ChangePCAttribute(kToughness, 1); [[fallthrough]];
    case kAncientBlackDragon: ChangePCAttribute(kWillpower, 1); [[fallthrough]];
    default:
      PrintMessage("Your throat burns like hell!");
      AddPCIntrinsics(kAcidResistance);
  }
}

void EatWhiteDragon(int kind) {
  // Built like EatBlackDragon: the great wyrm adds Charisma to the ancient dragon's Toughness, and
  // every kind ends with cold resistance.
  switch (kind) {
    case kGreatWhiteWyrm: ChangePCAttribute(kCharisma, 1); [[fallthrough]];
    case kAncientWhiteDragon: ChangePCAttribute(kToughness, 1); [[fallthrough]];
    default:
      PrintYouMessage("feel chilled.");
      AddPCIntrinsics(kColdResistance);
  }
}

void EatChaosDragon() {
  PrintYouMessage("feel powerful...");
  EndMessageLine();
  PrintMessage("...very powerful.");
  Tries(kStrength, 10);
  Tries(kToughness, 10);
  Tries(kMana, 10);
  Tries(kPerception, 5);
  Corrupt(8000);
}

// ---- Chaos and corruption -------------------------------------------------------

void EatBlackDruid() {
  PrintYouMessage("feel a sinister temptation flooding your body!");
  // The gains and the Willpower loss are fixed changes and none is rolled for.
  ChangePCAttribute(kMana, 3);
  ChangePCAttribute(kLearning, 2);
  ChangePCAttribute(kToughness, 1);
  ChangePCAttribute(kWillpower, -4);
  Corrupt(999);
  ChangePCAlignment(-1000);
}

void EatChaosArchmage() {
  PrintMessage("Pure taint and corruption...");
  EndMessageLine();
  PrintMessage("...and power!");
  Corrupt(6000);
  Tries(kMana, 12);
  AddPCBaseMaxPowerPoints(50);
}

void EatChaosViper() {
  PrintYouMessage("feel changed... to the worse!");
  // The poison is given before the resistance and without the exemption for mighty assassins.
  AddPCPoison(RollDice("3d3"), RollDice("8d5"));
  AddPCIntrinsics(kPoisonResistance);
  Tries(kDexterity, 1);
  TrainPCBaseSpeed(1);
  Corrupt(RollDice("10d200"));
}

// ---- Attribute trades -----------------------------------------------------------

void EatBattleBunny(bool mutated) {
  if (mutated) {
    PrintYouMessage("feel highly aggressive.");
    Tries(kStrength, 1);
    Tries(kDexterity, 1);
    Tries(kToughness, 1);
    // The same 2d4 means whole points of Learning here, but only marks of training in the
    // unmutated branch below.
    ChangePCAttribute(kLearning, -RollDice("2d4"));
  } else {
    PrintYouMessage("feel aggressive.");
    ExercisePCAttribute(kStrength);
    ExercisePCAttribute(kDexterity);
    ExercisePCAttribute(kToughness);
    AddPCAttributeExercise(kLearning, -RollDice("2d4"));
  }
}

void EatDarkElf(bool noble) {
  PrintMessage(noble ? "A truly strange sensation floods your body."
                     : "A very strange sensation floods your body.");
  AddPCIntrinsics(kPoisonResistance);
  // The Dexterity gain is a matter of tries, while the Toughness loss is certain.
  Tries(kDexterity, noble ? 2 : 1);
  ChangePCAttribute(kToughness, noble ? -2 : -1);
}

void EatClawBug(const char* text, int willpower, int dexterity, int speed) {
  PrintYouMessage("%s", text);
  // willpower is passed as a positive number and turned into a loss here. A speed of 0 means no
  // speed training.
  ChangePCAttribute(kWillpower, -willpower);
  Tries(kDexterity, dexterity);
  if (speed > 0) TrainPCBaseSpeed(speed);
}

void EatMistWolf(const Meal& meal) {
  PrintMessage("Extremely soft, delicious and energizing.");
  // Blessed flesh gives both the power point and the Mana potential, cursed flesh the potential
  // only, uncursed flesh just the taste.
  if (IsBlessed(meal.corpse)) AddPCBaseMaxPowerPoints(1);
  if (IsBlessed(meal.corpse) || IsCursed(meal.corpse)) RaisePCAttributePotential(kMana, 1);
}

void EatDarkSage(const Meal& meal) {
  PrintMessage("Very dry stuff...");
  const bool literate = GetPCSkillSlot(kSkillLiteracy) >= 0;
  // Cursed flesh can only take: 5 to 25 points of Literacy from a PC who has some, and it teaches
  // an illiterate one nothing.
  if (IsCursed(meal.corpse)) {
    if (literate && GetPCSkill(kSkillLiteracy) > 0) {
      ModifyPCSkill(kSkillLiteracy, -RollDice("5d5"), 0);
      PrintYouMessage("suddenly have problems to remember how to read and write!");
    }
    return;
  }
  // Having the skill at all, even at 0, counts as literate, so this meal teaches only PCs without
  // a slot for it.
  if (literate) {
    PrintMessage("Your eyes blur for a second.");
    return;
  }
  PrintYouMessage("suddenly know how to read and write (at least partially)!");
  if (IsBlessed(meal.corpse)) Tries(kLearning, 1);
  // A new reader starts between 20 and 39.
  LearnPCSkill(kSkillLiteracy, 20 + Random(20));
}

// ---- Speed ----------------------------------------------------------------------

void EatQuicklingRoyal() {
  VoiceSays("A strange thought crosses your mind...", "Live fast, die young.");
  TrainPCBaseSpeed(3 + Random(5));
  int32_t& maximum_age = Game.Misc.maximumAge;
  // A fifth of the life span goes with each meal: 100 becomes 80. The next line keeps the limit
  // above the present age, so a PC aged 85 ends with 86.
  maximum_age -= maximum_age / 5;
  if (maximum_age <= GetPCAge()) maximum_age = GetPCAge() + 1;
}

void EatVelociraptor() {
  PrintMessage("Antediluvian meat! You feel filled with a spirit of hunting not felt before!");
  if (Random(20) == 0) {
    // One meal in 20 raises the base speed by one. The word is written directly, hence the redraw
    // mark.
    ++Game.PCBaseSpeedWord;
    StatusRedrawFlags.all = 1;
  }
}

// ---- Minotaurs ------------------------------------------------------------------

void EatMinotaur(int kind) {
  // In every case the attribute loss and the confusion are certain; up to the king the gains hang
  // on a roll. The plain minotaur has its own row in the table and does not come here.
  switch (kind) {
    case kAncientMinotaur:
      PrintMessage("This meat has a strange foul taste!");
      ChangePCAttribute(kWillpower, -1);
      if (Random(4) == 0) Tries(kPerception, 1);
      AddPCConfusion(RollDice("10d3"));
      break;
    case kMinotaurLord:
      PrintMessage("This meat has a strange alien taste!");
      ChangePCAttribute(kWillpower, -2);
      // Two chances in three, and rolled apart from the Strength try below, so one meal can give
      // both.
      if (Random(3) < 2) Tries(kPerception, 1);
      if (Random(4) == 0) Tries(kStrength, 1);
      AddPCConfusion(RollDice("10d4"));
      break;
    case kMinotaurMazemaster:
      PrintMessage(
          "This meat tastes completely alien... and it seems to induce its juices into your mind "
          "to cloud it!");
      ChangePCAttribute(kWillpower, -3);
      // One roll decides over the three attributes together; the single tries can still fail.
      if (Random(3) == 0) {
        Tries(kPerception, 1);
        Tries(kStrength, 1);
        Tries(kToughness, 1);
      }
      AddPCConfusion(RollDice("10d6"));
      break;
    case kMinotaurMazelord:
      PrintMessage(
          "This meat tastes completely alien... and its taste is so alien that it completely "
          "baffles your mind!");
      ChangePCAttribute(kWillpower, -4);
      if (Random(3) == 0) {
        Tries(kPerception, 2);
        Tries(kStrength, 1);
        Tries(kToughness, 1);
      }
      AddPCConfusion(RollDice("10d8+10"));
      break;
    case kMinotaurMage:
      PrintMessage("The taste of this alien meat completely defies description!");
      // The mage costs Toughness where the other minotaurs cost Willpower.
      ChangePCAttribute(kToughness, -4);
      if (Random(2) == 0) {
        Tries(kMana, 3);
        Tries(kPerception, 3);
      }
      AddPCConfusion(RollDice("20d10+20"));
      break;
    case kMinotaurKing:
      PrintMessage("This meat pulses with strength... and some other mind-wrenching sensations!");
      ChangePCAttribute(kWillpower, -6);
      if (Random(2) == 0) {
        Tries(kPerception, 3);
        Tries(kStrength, 2);
        Tries(kToughness, 2);
      }
      AddPCConfusion(RollDice("20d12+30"));
      Corrupt(RollDice("10d100"));
      break;
    // Any kind without a case above ends here, so a new minotaur row needs its own case or it gets
    // the emperor's gains.
    default:  // the emperor
      PrintMessage("This meat is permeated with pure strength... and the essence of Chaos!");
      ChangePCAttribute(kWillpower, -8);
      // Here the gains are fixed points without a roll, unlike those of the lesser minotaurs.
      ChangePCAttribute(kPerception, 6);
      ChangePCAttribute(kStrength, 3);
      ChangePCAttribute(kToughness, 3);
      AddPCConfusion(RollDice("40d24+60"));
      Corrupt(RollDice("200d10"));
      break;
  }
}

// ---- Petrification and the ultimate doppelganger --------------------------------

void EatGorgon() {
  if (PCHasIntrinsic(kPetrificationResistance)) {
    PrintMessage("Crunch! Crunch! Crunch!");
    return;
  }
  // With Mana 20 and luck rolls that cancel out, every draw from 21 to 4999 petrifies, so survival
  // without the resistance is about one in 240.
  if (Random(5000) > GetPCAttribute(kMana) + RollLuck() - RollBadLuck()) {
    PrintYouMessage("petrify...");
    // The ending text and the ghost bonus are set before the hit points drop to 0.
    SetEndingDescription(
        Format("petrified %sself by eating a gorgon corpse", PCObjectPronoun().c_str()).c_str());
    AddGhostCreationBonus(-10000);
    SetPCHitPoints(0, kHitPointsByDamage);
    return;
  }
  PrintYouMessage("suddenly feel tough as stone!");
  Tries(kToughness, 1);
  // A survivor keeps the resistance, so the next gorgon stops at the first test.
  AddPCIntrinsics(kPetrificationResistance);
}

void EatUltimateDoppelganger() {
  // Counts through the attribute ids, which must therefore be consecutive from kStrength to
  // kPerception. Each one has an even chance of a point, so a meal can raise several or none.
  for (int attribute = kStrength; attribute <= kPerception; ++attribute) {
    if (Random(2) != 0) continue;
    ChangePCAttribute(attribute, 1);
    PrintMessage("%s.", AttributeChangeMessage(attribute));
  }
  PrintMessage("Munch! Munch! Munch!");
}

// ---- The rows ------------------------------------------------------------------

// Flesh shared by several kinds.
void EatGiantBee(Meal& meal) {
  PrintMessage("Yurgh! You throw up.");
  // As with the giant ants, this flag costs nutrition in FinishMeal; there is no resistance to
  // gain in exchange.
  meal.vomiting = true;
  meal.result = 0;
}

void EatHorribleMeat(Meal& meal) {
  PrintMessage("Tastes horrible.");
  // With Toughness 20 the draws 21 to 29 bring the meal up, nine in 30; from Toughness 29 on it
  // stays down.
  if (Random(30) > GetPCAttribute(kToughness)) {
    PrintYouMessage("vomit.");
    meal.result = 0;
  }
}

void EatStoneFlesh(Meal& meal) {
  PrintMessage("The remains of your stale meal turn to rocks.");
  meal.result = 0;
}

void EatKobold(Meal&) {
  PrintMessage("Arrgh! Kobold meat... you feel really bad!");
  Sicken("20d8");
}

void EatPixie(Meal&) {
  // A PC that already has its own teleportitis gets the candy taste whatever the roll.
  if (Random(4) == 0 && LacksOwn(kTeleportitis)) {
    PrintYouMessage("feel jumpy!");
    AddPCIntrinsics(kTeleportitis);
  } else {
    PrintMessage("Hey! This tasted like candy!");
  }
}

void EatViper(Meal&) {
  PrintMessage("A very bitter flavor.");
  // Even odds, and no test for what the PC already has: neither outcome adds a message.
  if (Random(2) == 0) AddPCIntrinsics(kPoisonResistance);
}

void EatWaterDragon(Meal&) {
  PrintMessage("For some seconds a strange liquid seems to fill your lungs.");
  AddPCIntrinsics(kWaterBreathing);
}

void EatDaemon(Meal&) {
  PrintYouMessage("suddenly start to sweat!");
  AddPCIntrinsics(kDoomed);
}

void EatHag(Meal&) {
  PrintYouMessage("feel bad... really bad...");
  AddPCIntrinsics(kCursed);
}

void EatRatlingRebel(Meal&) {
  PrintYouMessage("feel rebellious.");
  ChangePCAlignment(-1000);
}

void EatLongDeadFlesh(Meal&) {
  PrintYouMessage("shudder at the taste of long-dead flesh. It revitalizes you.");
  // The Toughness try may fail; the alignment loss below is certain.
  Tries(kToughness, 1);
  ChangePCAlignment(-500);
}

void EatTaintedRat(Meal&) {
  PrintYouMessage("feel tainted.");
  Corrupt(RollDice("2d5"));
}

void EatCobra(Meal&) {
  PrintMessage("Interesting flavor.");
  AddPCAttributeExercise(kToughness, 100);
}

using CorpseMealRow = KindEffectRow<void (*)(Meal&)>;

// The kinds whose flesh does more than taste (data/corpse_taste_table.cpp)
// and that are no giants (kGiants above), by monster kind.
constexpr CorpseMealRow kCorpseMealRows[] = {
    {kRat, EatRat},
    {kRatlingWarrior, EatRat},
    {kRatlingThief, EatRat},
    {kRatlingArcher, EatRat},
    {kRatlingFencer, EatRat},
    {kRatlingMasterThief, EatRat},
    {kRatlingDuelist, EatRat},
    {kCaveLizard, [](Meal& meal) { EatToughMeat(meal); }},
    {kGiantLizard, [](Meal& meal) { EatToughMeat(meal); }},
    {kThug, [](Meal& meal) { EatToughMeat(meal); }},
    {kGiantRaccoon, [](Meal& meal) { EatToughMeat(meal); }},
    {kBigDog, [](Meal& meal) { EatToughMeat(meal); }},
    {kDireWolf, [](Meal& meal) { EatToughMeat(meal); }},
    {kMuscularDwarf, [](Meal& meal) { EatToughMeat(meal); }},
    {kLargeDog, [](Meal& meal) { EatToughMeat(meal); }},
    {kOrcMonster, [](Meal& meal) { EatOrc(meal); }},
    {kOrcScorcher, [](Meal& meal) { EatOrc(meal); }},
    {kLargeOrc, [](Meal& meal) { EatOrc(meal); }},
    {kOrcChieftain, [](Meal& meal) { EatOrc(meal); }},
    {kDarkOrc, [](Meal& meal) { EatDarkOrc(meal); }},
    {kOrcButcher, [](Meal& meal) { EatDarkOrc(meal); }},
    {kHillOrcSergeant, 
     [](Meal& meal) {
       // Together with the 150 that EatHillOrc adds, the sergeant trains Toughness by 300.
       AddPCAttributeExercise(kToughness, 150);
       EatHillOrc(meal);
     }},
    {kHillOrc, [](Meal& meal) { EatHillOrc(meal); }},
    {kGiantAntWorker, EatGiantAnt},
    {kGiantAntWarrior, EatGiantAnt},
    {kGiantAntQueen, EatGiantAnt},
    {kAnkheg, EatGiantAnt},
    {kGiantBeeQueen, EatGiantBee},
    {kGiantBeeWarrior, EatGiantBee},
    {kGiantBeeWorker, EatGiantBee},
    {kZombie, EatZombie},
    {kBulette, EatHorribleMeat},
    {kLeucrotta, EatHorribleMeat},
    {kCarrionCrawler, 
     [](Meal& meal) {
       PrintMessage("This meat tastes too rotten to really swallow it.");
       meal.result = 0;
     }},
    {kGargoyle, EatStoneFlesh},
    {kMargoyle, EatStoneFlesh},
    {kHellHound, 
     [](Meal& meal) {
       PrintMessage("Bitter meat!");
       // Only trolls keep this meal down; for all others result is 0, without the nutrition loss
       // of real vomiting in FinishMeal.
       if (Race() != kTroll) {
         PrintYouMessage("vomit.");
         meal.result = 0;
       }
     }},
    {kLargeSpider, EatSpider},
    {kCaveFisher, EatSpider},
    {kGiantSpider, EatSpider},
    {kTarantula, EatSpider},
    {kGiantCentipede, [](Meal& meal) { EatCentipede(meal, false); }},
    {kChaosSpider, 
     [](Meal& meal) {
       PrintMessage("A strange sensation floods your body!");
       // The corruption comes before the common spider meal, so a Dark Elf who enjoys the flesh is
       // corrupted too.
       Corrupt(RollDice("20d20"));
       EatSpider(meal);
     }},
    {kImp, 
     [](Meal&) {
       PrintMessage("Yugh! Poisonous meat!");
       PoisonUnlessMightyAssassin(RollDice("1d4+5"), RollDice("2d3"));
     }},
    {kQuasit, [](Meal&) { EatQuasit(); }},
    {kKobold, EatKobold},
    {kKoboldShaman, EatKobold},
    {kLargeKobold, EatKobold},
    {kKoboldChieftain, EatKobold},
    {kKoboldTrapmaster, EatKobold},
    {kRabidDog, [](Meal&) { EatRabidDog(); }},
    {kWerewolfKing, 
     [](Meal&) {
       // Each call adds its own sickness, and EatWerewolf adds a third: 24d6, 12d6 and 6d6, or 42
       // to 252 before any adjustment in Sicken.
       Sicken("24d6");
       Sicken("12d6");
       EatWerewolf();
     }},
    {kWerewolfLord, 
     [](Meal&) {
       Sicken("12d6");
       EatWerewolf();
     }},
    {kWererat, [](Meal&) { EatWerewolf(); }},
    {kJackalwere, [](Meal&) { EatWerewolf(); }},
    {kWerewolf, [](Meal&) { EatWerewolf(); }},
    {kFairyDragon, [](Meal&) { EatFairyDragon(); }},
    {kGhul, [](Meal&) { EatGhul(); }},
    {kHydra, [](Meal&) { EatHydra(); }},
    {kDisplacerBeast, [](Meal&) { EatDisplacerBeast(); }},
    {kHarpy, [](Meal&) { EatHarpy(); }},
    {kHomunculus, 
     [](Meal&) {
       Drowse("suddenly are very tired... zzzzzzzzzzzhhh.", "Dull but digestible.");
     }},
    {kCooshoo, [](Meal&) { Drowse("suddenly feel tired.", "Almost tasteless."); }},
    {kMinotaur, 
     [](Meal&) {
       PrintMessage("Suddenly you feel very disoriented.");
       AddPCConfusion(RollDice("5d10"));
       AddPCAttributeExercise(kPerception, 800);
     }},
    {kGelatinousCube, [](Meal&) { EatGelatinousCube(); }},
    {kSwampHydra, [](Meal&) { EatSwampHydra(); }},
    {kFireBeetle, 
     [](Meal&) {
       PrintYouMessage("suddenly feel very hot!");
       if (Random(2) == 0 && LacksOwn(kFireResistance)) AddPCIntrinsics(kFireResistance);
     }},
    {kPixie, EatPixie},
    {kPixieArcher, EatPixie},
    {kFireLizard, 
     [](Meal&) {
       // The ownership test comes first: a PC that has the resistance makes no roll and always
       // reads the second message.
       if (LacksOwn(kFireResistance) && Random(10) == 0) {
         PrintYouMessage("suddenly shiver.");
         AddPCIntrinsics(kFireResistance);
       } else {
         PrintMessage("This stuff cools you down!");
       }
     }},
    {kWaterSnake, 
     [](Meal&) {
       AddPCIntrinsics(kPoisonResistance);
       PrintMessage("Yuk! Watered meat...");
     }},
    {kBlinkDog, 
     [](Meal&) {
       PrintYouMessage("feel very much in control.");
       AddPCIntrinsics(kTeleportControl);
     }},
    {kGiantSlug, 
     [](Meal&) {
       PrintMessage("Bitter and glibbery...");
       AddPCIntrinsics(kAcidImmunity);
     }},
    {kViper, EatViper},
    {kRattlesnake, EatViper},
    {kLargeSnake, EatViper},
    {kPitViper, EatViper},
    {kLightningLizard, 
     [](Meal& meal) {
       PrintMessage("Shocking taste.");
       // Only blessed flesh can give immunity, one time in eight, and then in place of the
       // resistance, not on top of it.
       AddPCIntrinsics(IsBlessed(meal.corpse) && Random(8) == 0 ? kShockImmunity : kShockResistance);
     }},
    {kGreatWaterDragon, EatWaterDragon},
    {kBabyWaterDragon, EatWaterDragon},
    {kYeti, 
     [](Meal&) {
       PrintMessage("Yech! Tastes like rotten flesh...");
       // Unlike the rows that use LacksOwn, this one also stops for resistance from other sources,
       // so such a PC gains none of its own.
       if (!PCHasIntrinsic(kColdResistance)) {
         PrintYouMessage("shiver...");
         AddPCIntrinsics(kColdResistance);
       }
     }},
    {kFrostSalamander, [](Meal&) { EatFrostSalamander(); }},
    {kInvisibleStalker, [](Meal&) { EatInvisibleStalker(); }},
    {kOgre, [](Meal& meal) { EatOgre(meal.kind); }},
    {kBugbear, [](Meal& meal) { EatOgre(meal.kind); }},
    {kCaveBear, [](Meal& meal) { EatOgre(meal.kind); }},
    {kOgreMagus, [](Meal& meal) { EatOgre(meal.kind); }},
    {kOgreLord, [](Meal& meal) { EatOgre(meal.kind); }},
    {kOgreKing, [](Meal& meal) { EatOgre(meal.kind); }},
    {kCaveman, [](Meal& meal) { EatOgre(meal.kind); }},
    {kBrownBear, [](Meal& meal) { EatOgre(meal.kind); }},
    {kGrizzlyBear, [](Meal& meal) { EatOgre(meal.kind); }},
    {kOgreGuardian, [](Meal& meal) { EatOgre(meal.kind); }},
    {kOgreEmperor, [](Meal& meal) { EatOgre(meal.kind); }},
    {kTitan, [](Meal&) { EatTitan(false); }},
    {kGreaterTitan, [](Meal&) { EatTitan(true); }},
    {kFrostGiantJarl, [](Meal&) { EatGiantKing(kColdResistance, "suddenly feel really hot."); }},
    {kFireGiantKing, [](Meal&) { EatGiantKing(kFireResistance, "suddenly feel really cool."); }},
    {kHillGiantChieftain, 
     [](Meal&) {
       PrintMessage("Fat and juicy meat.");
       // Half the time there is only the taste; otherwise the stone giant lord's single Strength
       // try follows with its own message.
       if (Random(2) == 0) EatStoneGiantLord();
     }},
    {kStoneGiantLord, [](Meal&) { EatStoneGiantLord(); }},
    {kTyrannosaurus, 
     [](Meal&) {
       PrintMessage("Antediluvian meat! You feel terrible... in a positive way!");
       Tries(kStrength, 1);
     }},
    {kTrollMonster, [](Meal& meal) { EatTroll(meal, false); }},
    {kTrollBerserker, [](Meal& meal) { EatTroll(meal, false); }},
    {kTrollChief, [](Meal& meal) { EatTroll(meal, false); }},
    {kTrollKing, [](Meal& meal) { EatTroll(meal, false); }},
    {kAntediluvianTroll, [](Meal& meal) { EatTroll(meal, true); }},
    {kAntediluvianTrollChief, [](Meal& meal) { EatTroll(meal, true); }},
    {kDwarfMonster, EatDwarf},
    {kDwarvenGuardian, EatDwarf},
    {kFemaleDwarf, EatDwarf},
    {kDwarvenChild, EatDwarf},
    {kAncientDwarf, EatDwarf},
    {kDwarvenEliteGuardian, EatDwarf},
    {kRoyalGuardian, [](Meal&) { EatRoyalGuardian(); }},
    {kLeastDaemon, EatDaemon},
    {kLesserDaemon, EatDaemon},
    {kGreaterDaemon, EatDaemon},
    {kAnnisHag, EatHag},
    {kGreenHag, EatHag},
    {kPriestMonster, 
     [](Meal&) {
       PrintYouMessage("cannibal!");
       Doom();
     }},
    {kCatLord, 
     [](Meal&) {
       PrintYouMessage("feel very nimble...");
       EndMessageLine();
       PrintMessage("and rather doomed.");
       AddPCIntrinsics(kDoomed);
       Tries(kDexterity, 6);
     }},
    {kWhiteUnicorn, [](Meal&) { EatUnicorn("feel as if this was a great mistake!", -4000); }},
    {kGreaterWhiteUnicorn, [](Meal&) { EatUnicorn("feel as if this was a very big mistake!", -8000); }},
    {kCuteDog, 
     [](Meal&) {
       PrintYouMessage("feel very guilty about this.");
       Doom();
       LoseLuck();
     }},
    {kOracle, [](Meal&) { EatOracle(); }},
    {kRatlingRebel, EatRatlingRebel},
    {kRatlingWarlord, EatRatlingRebel},
    {kRatlingGuardian, 
     [](Meal&) {
       PrintYouMessage("feel responsible.");
       ChangePCAlignment(250);
     }},
    {kWight, EatLongDeadFlesh},
    {kWraith, EatLongDeadFlesh},
    {kSpectre, EatLongDeadFlesh},
    {kVampire, EatLongDeadFlesh},
    {kKarmicDragonHatchling, [](Meal&) { KarmicStep(false); }},
    {kKarmicDragon, [](Meal&) { KarmicStep(false); }},
    {kAncientKarmicDragon, [](Meal&) { KarmicStep(false); }},
    {kGreatKarmicWyrm, [](Meal&) { KarmicStep(false); }},
    {kKarmicLizard, [](Meal&) { KarmicStep(false); }},
    {kAncientKarmicWyrm, [](Meal&) { EatAncientKarmicWyrm(); }},
    {kRedDragonHatchling, [](Meal& meal) { EatRedDragon(meal.kind); }},
    {kRedDragon, [](Meal& meal) { EatRedDragon(meal.kind); }},
    {kFireDrake, [](Meal& meal) { EatRedDragon(meal.kind); }},
    {kAncientRedDragon, [](Meal& meal) { EatRedDragon(meal.kind); }},
    {kGreatRedWyrm, [](Meal& meal) { EatRedDragon(meal.kind); }},
    {kAncientChaosWyrm, [](Meal& meal) { EatRedDragon(meal.kind); }},
    {kBlueDragonHatchling, [](Meal& meal) { EatBlueDragon(meal.kind); }},
    {kBlueDragon, [](Meal& meal) { EatBlueDragon(meal.kind); }},
    {kAncientBlueDragon, [](Meal& meal) { EatBlueDragon(meal.kind); }},
    {kGreatBlueWyrm, [](Meal& meal) { EatBlueDragon(meal.kind); }},
    {kAncientBlueWyrm, [](Meal& meal) { EatBlueDragon(meal.kind); }},
    {kBlackDragonHatchling, [](Meal& meal) { EatBlackDragon(meal.kind); }},
    {kBlackDragon, [](Meal& meal) { EatBlackDragon(meal.kind); }},
    {kAncientBlackDragon, [](Meal& meal) { EatBlackDragon(meal.kind); }},
    {kGreatBlackWyrm, [](Meal& meal) { EatBlackDragon(meal.kind); }},
    {kWhiteDragonHatchling, [](Meal& meal) { EatWhiteDragon(meal.kind); }},
    {kWhiteDragon, [](Meal& meal) { EatWhiteDragon(meal.kind); }},
    {kAncientWhiteDragon, [](Meal& meal) { EatWhiteDragon(meal.kind); }},
    {kGreatWhiteWyrm, [](Meal& meal) { EatWhiteDragon(meal.kind); }},
    {kShadowWyrm, 
     [](Meal&) {
       PrintYouMessage("feel slightly insubstantial.");
       ChangePCAttribute(kToughness, -2);
       Tries(kDexterity, 4);
     }},
    {kMultiHeadedChaosDragon, [](Meal&) { EatChaosDragon(); }},
    {kSnakeFromBeyond, 
     [](Meal&) {
       PrintMessage("Corrupted flesh! But mighty flexible...");
       Corrupt(3000);
       ChangePCAttribute(kDexterity, 4);
       ChangePCAttribute(kMana, 4);
     }},
    {kVaporRat, EatTaintedRat},
    {kChaosRat, EatTaintedRat},
    {kMasterSummoner, 
     [](Meal&) {
       PrintMessage("Tainted flesh! But mighty...");
       Corrupt(3000);
       ChangePCAttribute(kLearning, 4);
       ChangePCAttribute(kWillpower, 4);
       ChangePCAttribute(kMana, 4);
     }},
    {kAncientStoneBeast, 
     [](Meal&) {
       PrintMessage("Very hard flesh tainted by evil and corruption.");
       Corrupt(5000);
       ChangePCAttribute(kStrength, 2);
       ChangePCAttribute(kToughness, 4);
     }},
    {kChaosLizard, 
     [](Meal&) {
       PrintYouMessage("feel tainted.");
       Corrupt(RollDice("10d10"));
     }},
    {kBlackUnicorn, 
     [](Meal&) {
       PrintMessage("Corruption fills your body!");
       // The cast makes the product 64 bits wide before it is passed on. The result is 2000, 3000
       // or 4000 points.
       Corrupt(1000 * static_cast<int64_t>(RollDice("2d2")));
     }},
    {kGreaterBlackUnicorn, 
     [](Meal&) {
       PrintYouMessage("feel extremely corrupted!");
       Corrupt(1000 * static_cast<int64_t>(RollDice("3d3")));
     }},
    {kBlackDruid, [](Meal&) { EatBlackDruid(); }},
    {kChaosArchmage, [](Meal&) { EatChaosArchmage(); }},
    {kChaosViper, [](Meal&) { EatChaosViper(); }},
    {kBattleBunny, [](Meal&) { EatBattleBunny(false); }},
    {kMutatedBattleBunny, [](Meal&) { EatBattleBunny(true); }},
    {kStoneSnake, 
     [](Meal&) {
       PrintMessage("This stuff makes you feel pretty tough.");
       AddPCAttributeExercise(kToughness, 500);
     }},
    {kCobra, EatCobra},
    {kKingCobra, EatCobra},
    {kMoloch, 
     [](Meal&) {
       PrintYouMessage("feel tough.");
       Tries(kToughness, 1);
       // Each moloch pays for its tries with a certain Dexterity loss: 1 here, 3 for the greater
       // one and 6 for the emperor.
       ChangePCAttribute(kDexterity, -1);
     }},
    {kGreaterMoloch, 
     [](Meal&) {
       PrintYouMessage("feel really tough.");
       Tries(kToughness, 2);
       Tries(kStrength, 1);
       ChangePCAttribute(kDexterity, -3);
     }},
    {kEmperorMoloch, 
     [](Meal&) {
       PrintYouMessage("feel invincible... and drawn to darkness.");
       Tries(kToughness, 8);
       Tries(kStrength, 6);
       ChangePCAttribute(kDexterity, -6);
       Corrupt(2500);
       ChangePCAlignment(-666);
     }},
    {kDarkElvenWarrior, [](Meal&) { EatDarkElf(false); }},
    {kDarkElvenArcher, [](Meal&) { EatDarkElf(false); }},
    {kDarkElvenWizard, [](Meal&) { EatDarkElf(false); }},
    {kDarkElvenPriestess, [](Meal&) { EatDarkElf(false); }},
    {kDarkElvenLord, [](Meal&) { EatDarkElf(true); }},
    {kDarkElvenPrincess, [](Meal&) { EatDarkElf(true); }},
    {kClawBug, [](Meal&) { EatClawBug("feel furious!", 2, 1, 0); }},
    {kGreaterClawBug, [](Meal&) { EatClawBug("feel absolutely mad!", 6, 3, 2); }},
    {kKillerBug, [](Meal&) { EatClawBug("feel absolutely lunatic!", 12, 6, 4); }},
    {kGiantBoar, 
     [](Meal&) {
       PrintYouMessage("feel powerful... and wild.");
       ChangePCAttribute(kWillpower, -4);
       Tries(kStrength, 2);
       Tries(kToughness, 1);
     }},
    {kMistWolf, [](Meal& meal) { EatMistWolf(meal); }},
    {kDarkSage, [](Meal& meal) { EatDarkSage(meal); }},
    {kQuickling, 
     [](Meal&) {
       PrintYouMessage("suddenly move faster.");
       // Trains by 1 to 3; the lord's row below gives 2 to 5, and the royal ones 3 to 7 at the
       // price of life span.
       TrainPCBaseSpeed(1 + Random(3));
     }},
    {kQuicklingLord, 
     [](Meal&) {
       PrintYouMessage("suddenly move faster.");
       TrainPCBaseSpeed(2 + Random(4));
     }},
    {kQuicklingKing, [](Meal&) { EatQuicklingRoyal(); }},
    {kQuicklingQueen, [](Meal&) { EatQuicklingRoyal(); }},
    {kQuicklingBard, [](Meal&) { EatQuicklingRoyal(); }},
    {kVelociraptor, [](Meal&) { EatVelociraptor(); }},
    {kAncientMinotaur, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kMinotaurLord, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kMinotaurMazemaster, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kMinotaurMazelord, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kMinotaurMage, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kMinotaurKing, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kMinotaurEmperor, [](Meal& meal) { EatMinotaur(meal.kind); }},
    {kGorgon, [](Meal&) { EatGorgon(); }},
    {kUltimateDoppelganger, [](Meal&) { EatUltimateDoppelganger(); }},
};
// A kind covered by two rows would get just one of its two meals, so this stops the build instead.
static_assert(EachKindHasOneRow(kCorpseMealRows), "a monster kind has two meal rows");

// Worked out at compile time. Rows cover a range from first to last, so a giant that merely falls
// inside another row's range is caught as well. The taste table is not part of this test.
constexpr bool NoGiantHasAMealRow() {
  for (const GiantFlesh& giant : kGiants) {
    for (const CorpseMealRow& row : kCorpseMealRows) {
      if (row.first <= giant.kind && giant.kind <= row.last) return false;
    }
  }
  return true;
}
static_assert(NoGiantHasAMealRow(), "a giant's flesh is in kGiants and has a meal row as well");

// False for a kind without a meal of its own.
bool RunCase(Meal& meal) {
  const int kind = meal.kind;
  // The order decides between tables: a taste row hides the giants and the meal rows, and a giant
  // hides the meal rows.
  if (TasteFromTable(kind)) return true;
  if (const GiantFlesh* giant = FindGiant(kind)) {
    EatGiant(*giant);
    return true;
  }
  const CorpseMealRow* row = FindKindEffectRow(kCorpseMealRows, kind);
  if (row == nullptr) return false;
  row->handler(meal);
  return true;
}

// The tail every corpse of a known kind ends with.
void FinishMeal(const Meal& meal) {
  // The odds are one in 20 for cursed flesh, one in 4 for uncursed and one in 2 for blessed.
  constexpr int kPowerOddsByStatus[] = {20, 4, 2};
  const bool caster = MonsterTypeCastsSpells(meal.kind);
  // The clamp keeps a status outside the known range, as from a damaged save, from reading past
  // the table above.
  const int status = std::clamp(meal.corpse->status, kCursedStatus, kBlessedStatus);
  if (caster && Random(kPowerOddsByStatus[status]) == 0) {
    PrintYouMessage("feel power floating through your body!");
    AddPCBaseMaxPowerPoints(RollDice("2d3"));
  }
  // Without this test a PC at 100 would be lifted to the floor of 250 by vomiting. Above it, 2000
  // falls to 1000 and 900 falls only to 250.
  if (meal.vomiting && Game.Misc.nutrition > kVomitFloor) {
    SetPCNutrition(std::max(kVomitFloor, Game.Misc.nutrition - kVomitLoss));
  }
  // Rolled apart from the power gain above, so one caster can give both. A kobold shaman gives the
  // point of Mana every time.
  if (caster && (Random(6) == 0 || meal.kind == kKoboldShaman)) {
    PrintYouMessage("also feel closer to the mana flow of the world.");
    ChangePCAttribute(kMana, 1);
  }
  // Flesh that came up again by the vomiting flag does not count as consumed order. The bonus goes
  // to the speed modifier, not to the base speed that other flesh trains.
  if (!meal.vomiting && HasCorruption(kOrderHungerCorruption) &&
      GetMonsterTypeAlignment(meal.kind) == kMonsterLawful) {
    PrintYouMessage("greedily gulp down the flesh feeling greatly quickened by consuming order!");
    Game.PCSpeedModifierWord += RollDice("1d100");
  }
}

}  // namespace

// Adds up the entries for a kind in all three tables. A result of 1 is a clean match, 0 means no
// meal, and more than 1 means that RunCase hides some of them.
int CountCorpseMealsOfKind(int kind) {
  int meals = FindGiant(kind) != nullptr ? 1 : 0;
  for (const CorpseTasteRow& row : CorpseTasteTable) meals += row.kind == kind ? 1 : 0;
  for (const CorpseMealRow& row : kCorpseMealRows) meals += row.first <= kind && kind <= row.last ? 1 : 0;
  return meals;
}

// Looks in the same three places as RunCase, but runs no effect.
bool HasOwnCorpseMeal(int kind) {
  for (const CorpseTasteRow& row : CorpseTasteTable) {
    if (row.kind == kind) return true;
  }
  return FindGiant(kind) != nullptr || FindKindEffectRow(kCorpseMealRows, kind) != nullptr;
}

int EatCorpseEffect(const Item* corpse) {
  // The kind is taken from the corpse's special field; result and vomiting start with their
  // defaults.
  Meal meal{corpse, corpse->special};
  if (!RunCase(meal)) {
    // Boss corpses, wished corpses and damaged saves can carry a kind the
    // flesh table does not know: a plain meal rather than the end of the game.
    PrintMessage("An unfamiliar taste... you cannot tell what this was.");
    // The log names the kind, so a gap in the tables can be traced, while the player just gets a
    // plain meal.
    LogWarning("A corpse of monster kind %d has no effect of its own.", meal.kind);
    // FinishMeal looks up the kind's casting and alignment, so a number that is no monster kind
    // must not reach it.
    if (!IsValidMonsterType(meal.kind)) return 1;
    FinishMeal(meal);
    return 1;
  }
  // The tail runs even when the handler set result to 0, so flesh that was spat out can still give
  // a caster's power.
  FinishMeal(meal);
  return meal.result;
}

}  // namespace varn
