// Monsters' reactions to items given or thrown to them: dogs and bones,
// beggars and gold, children and candy, sheriffs and bounties, and the rest
// of the everyday reactions; the quest givers' reactions live in
// town/quest_item_reactions.cpp. Also where a thrown item comes down.
#include "town/item_reactions.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/code_sets.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/windows.h"
#include "data/item_table.h"
#include "data/material_damage.h"
#include "data/monster_table.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/thrown_potions.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/quest_item_reactions.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// Monster kinds that react to something.
constexpr int kAndraBossIndex = 57;

constexpr int kDuelist = 21;
// Set together by the gifts that enrage: a corpse of the monster's own kind, dragon hide gear, and
// an artifact the rust monster cannot eat. RustMonster also reads kMonsterAwake to decide whether
// metal can still calm it.
constexpr uint32_t kAngeredMarks = kMonsterAwake | kMonsterEnraged;
constexpr uint32_t kBribedMark = kMonsterOneTimeEvent;  // the beggar's "given money"

std::string Name(const Monster* monster) { return GetMonsterSubjectName(monster); }
std::string Thing(const Item* item) { return ItemName(item); }
// Returns a pointer into the string, so use it only inside the call that receives it. The
// temporaries made by Name and Thing live until the end of that full expression; a stored result
// would dangle.
const char* S(const std::string& text) { return text.c_str(); }

bool Deaf() { return IsPCDeaf(); }
bool Male() { return Game.Identity.gender == kMale; }
bool Chaotic() { return GetPCAlignmentGroup() == kChaoticGroup; }
int Category(const Item* item) { return CategoryOfType(item->id); }
// For a corpse, `special` holds the monster kind it came from, which is why the lists passed here
// are monster kinds.
bool IsCorpseOf(const Item* item, std::initializer_list<int> kinds) {
  return item->id == kCorpse && IsOneOf(item->special, kinds);
}
bool IsScrollOrBook(const Item* item) {
  return Category(item) == kCategoryScrolls || Category(item) == kCategoryBooks;
}
bool IsParalysedOrAsleep(const Monster* monster) {
  return IsMonsterParalyzed(monster) || monster->sleep_timer != 0;
}
bool IsAttackingPC(const Monster* monster) {
  return monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC;
}

// The chances drawn once per turn that a confused or stunned monster still
// notices a thrown item. They are drawn when first needed in a turn, so a
// turn without a thrown item draws nothing.
struct DistractionRolls {
  // Starts at -1 so that the first question draws real rolls instead of using the zeros below,
  // which would mean that the monster notices.
  int turn = -1;
  int confusion = 0;
  int stun = 0;
};
// Shared by all monsters of a turn, so asking again within the turn gives the same answer for the
// same condition.
DistractionRolls distraction;

// Redraws both numbers when the turn counter has changed. They are drawn together, even if the
// monster is only stunned, so the use of random numbers does not depend on which condition asks
// first.
const DistractionRolls& RollsOfThisTurn() {
  if (distraction.turn != Game.Vitals.turnCounter) {
    distraction.turn = Game.Vitals.turnCounter;
    distraction.confusion = Random(9);
    distraction.stun = Random(4);
  }
  return distraction;
}

// Paralysis and sleep distract outright. A confused monster notices when its roll is 0, one turn
// in nine, a stunned one in one turn of four; a monster that is both needs two zeros, one turn in
// 36.
bool IsDistracted(const Monster* monster) {
  if (IsParalysedOrAsleep(monster)) return true;
  if (!IsMonsterConfused(monster) && !IsMonsterStunned(monster)) return false;
  const DistractionRolls& rolls = RollsOfThisTurn();
  return (IsMonsterConfused(monster) && rolls.confusion != 0) ||
         (IsMonsterStunned(monster) && rolls.stun != 0);
}

// How the glove-slap question is settled while classifying.
enum class GloveSlapAnswer { kAsk, kAssumeSlap };

bool GloveSlapChosen(GloveSlapAnswer answer) {
  // The short circuit keeps the question from being asked when the slap is assumed.
  return answer == GloveSlapAnswer::kAssumeSlap || AskGloveSlap();
}

bool IsDuelistAbove17() { return Game.Identity.classIndex == kDuelist && Game.Vitals.level > 17; }

int ColouredDragonGear(int dragon_kind, int item_kind) {
  // Gauntlets and scale mail of red, blue, black and white dragon hide.
  static constexpr int kGauntlets[] = {kRedDragonHideGauntlets, kBlueDragonHideGauntlets, kBlackDragonHideGauntlets,
                                       kWhiteDragonHideGauntlets};
  static constexpr int kScaleMail[] = {kRedDragonScaleMail, kBlueDragonScaleMail, kBlackDragonScaleMail,
                                       kWhiteDragonScaleMail};
  // The four colours repeat in the order of the two tables, so the remainder picks the entry: the
  // seventh dragon kind, offset 6, gives 6 % 4 = 2, black.
  const int colour = (dragon_kind - kFirstColouredDragon) % 4;
  return item_kind == kGauntlets[colour] || item_kind == kScaleMail[colour];
}

// Tests the pairs of monster and item one after the other and returns the first match, so the
// order of the tests is part of the rules. Moving a broad test up, such as the one for
// doppelgangers or for humanoids and food, would swallow narrower ones. Monster and item stay
// unchanged, but the turn's distraction rolls may be drawn, and with kAsk the player may be
// prompted.
ItemReaction Classify(const Monster* monster, const Item* item, int thrown, GloveSlapAnswer answer) {
  const int type = monster->type;
  const int kind = item->id;
  const bool potion = Category(item) == kCategoryPotions;
  const bool peaceful = monster->attitude == kAttitudePeaceful;
  // Only throws are tested for distraction. A distracted target can still be hit by a potion,
  // while other items find no reaction and land. A given item goes on to the tests below even if
  // the monster sleeps.
  if (thrown != 0 && IsDistracted(monster)) return potion ? kReactionThrownPotion : kNoItemReaction;
  if (IsOneOf(type, {kBlinkDog, kBigDog, kLargeDog, kCuteDog}) &&
      IsOneOf(kind, {kPieceOfRawMeat, kBone, kPieceOfFreshMeat, kDwarvenSausage})) {
    return kReactionTreatForDog;
  }
  if (type == kAntediluvianDwarf) {
    if (kind == kDwarvenRuneAxe) return kReactionRuneAxeForDurek;
    if (kind == kDwarvenShield) return kReactionShieldForDurek;
    if (kind == kStoneHeart) return kReactionStoneHeartForDurek;
  }
  const bool gauntlets = Category(item) == kCategoryGauntlets;
  // An artifact goes to this ratling's own reaction unless it is a pair of gauntlets and a duelist
  // above level 17 chooses the slap. It returns either way, so the question below cannot come up a
  // second time.
  if (type == kDementedRatling && IsArtifact(item)) {
    if (gauntlets && IsDuelistAbove17() && GloveSlapChosen(answer)) return kReactionGloveSlap;
    return kReactionDementedRatling;
  }
  if (gauntlets) {
    // Gauntlets are a slap for all monsters but the demented ratling, and for him too unless the
    // PC is a duelist. A duelist of level 17 or less, or one who chooses to give them, falls
    // through and the gauntlets are judged like other items.
    if (type != kDementedRatling || Game.Identity.classIndex != kDuelist) return kReactionGloveSlap;
    if (IsDuelistAbove17() && GloveSlapChosen(answer)) return kReactionGloveSlap;
  }
  if (monster->boss_index == kAndraBossIndex && kind == kScrollOfAmnesia) return kReactionAmnesiaForAndra;
  if (type == kRabidDog && IsOneOf(kind, {kPotionOfExtraHealing, kPotionOfHealing, kPotionOfUltraHealing})) {
    return kReactionPotionForRabidDog;
  }
  if (type == kIronGolem && kind == kPotionOfWater) return kReactionWaterForIronGolem;
  if (type == kBlackHurthling && kind == kPieceOfFishMeat) return kReactionFishForHurthling;
  // Has to precede the test for scrolls and books in general, which could claim this one as well.
  if (type == kAncientSage && kind == kCrumpledScroll) return kReactionCrumpledScrollForSage;
  if (type == kAncientSage && IsScrollOrBook(item)) return kReactionScrollForSage;
  if (type == kGrizzledGladiator && kind == kRatlingPamphlet) return kReactionPamphletForGladiator;
  // Only these two amulets count as healing; whatever else gets as far as the dying sage's test
  // further down is turned away.
  if (type == kDyingSage && IsOneOf(kind, {kAmuletOfLifeSaving, kAmuletOfResurrection})) {
    return kReactionKhelavasterHealed;
  }
  if (MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 && IsOneOf(kind, {kPieceOfFreshMeat, kPieceOfRawMeat})) {
    return kReactionMeatForAnimal;
  }
  // From here on gold is out of the way, so the tests for doppelgangers, rebels and proud uniques
  // below do not see it.
  if (kind == kGoldPiece) return kReactionGold;
  if (type == kHealerMonster && peaceful &&
      IsOneOf(kind, {kPotionOfExtraHealing, kPotionOfHealing, kPotionOfUltraHealing, kStethoscope, kPotionOfCurePoison})) {
    return kReactionHealersSupplies;
  }
  // Thrown potions that get this far stop here whoever the target is, so the potion tests below
  // concern given ones. The fool takes given potions along the same path.
  if (potion && (thrown != 0 || type == kFool)) return kReactionThrownPotion;
  const bool candy = IsOneOf(kind, {kBitOfGnomishCandy, kBitOfPlainCandy});
  if (candy && IsOneOf(type, {kDwarvenChild, kChild, kBabyWaterDragon})) return kReactionCandy;
  if (type == kBeggar && Category(item) == kCategoryFood) return kReactionFoodForBeggar;
  // Relies on the berserker kinds having consecutive numbers.
  if (kind == kWeddingRing && type >= kBerserker && type <= kBerserkerEmperor) return kReactionWeddingRing;
  if (IsCorpseOf(item, {kRat, kGiantRat}) && IsOneOf(type, {kCaveLion, kWildCat})) {
    return kReactionFelineMeal;
  }
  if (IsCorpseOf(item, {kCuteDog}) && type == kTinyGirl) return kReactionDogCorpseForGirl;
  if (kind == kPieceOfFishMeat && IsOneOf(type, {kCaveLion, kWildCat, kGiantRaccoon})) return kReactionFelineMeal;
  if (kind == kPotionOfCarrotJuice && type == kBabyWaterDragon && peaceful) return kReactionCarrotJuice;
  if (IsOneOf(type, {kDoppelganger, kGreaterDoppelganger, kUltimateDoppelganger})) return kReactionDoppelganger;
  if (type == kRatlingRebel) return kReactionRatlingRebel;
  if (MonsterHasFlag(monster, kMonsterFlagDragon | kMonsterFlagHumanoid) != 0 &&
      IsCorpseOf(item, {type})) {
    return kReactionOwnKindsCorpse;
  }
  // In Vezavoz the carpenter has to be peaceful to take the hatchet; elsewhere his mood does not
  // matter, and Hatchet enrages him.
  if (kind == kHatchet && IsOneOf(type, {kCarpenter, kMadCarpenter}) &&
      (CurrentLevelKind() != kLevelKindVezavoz || peaceful)) {
    return kReactionHatchet;
  }
  if (IsOneOf(type, {kChild, kDwarvenChild}) &&
      ItemMatchesFilter(item, kFilterMeleeWeapons, "")) {
    return kReactionWeaponForChild;
  }
  if (type == kFarmerMonster) {
    if (peaceful && IsOneOf(kind, {kFlail, kSickle, kScythe, kMithrilFlail, kAdamantiumFlail, kEterniumFlail,
                                   kHeavyFlail})) {
      return kReactionToolForFarmer;
    }
    // Unlike the tools above, seeds do not need a peaceful farmer.
    if (IsOneOf(kind, {kHerbSeed, kPlantSeed})) return kReactionSeedsForFarmer;
  }
  if (type == kSheriff && peaceful &&
      IsCorpseOf(item, {kThug, kBandit, kOutlaw, kCutpurse, kMugger, kAssassinMonster, kOutlawLeader, kRaiderLord,
                        kRaider, kBlackDruid, kMasterAssassin})) {
    return kReactionOutlawCorpse;
  }
  if (type == kDyingSage) return kReactionDyingSageRefuses;
  if (type == kRustMonster && MaterialCanRust(GetItemMaterial(item))) return kReactionRustMonster;
  if (type == kDruidMonster &&
      IsCorpseOf(item, {kSnakeFromBeyond, kMasterSummoner, kAncientChaosWyrm, kAncientStoneBeast, kBlackUnicorn,
                        kGreaterBlackUnicorn, kMultiHeadedChaosDragon, kBlackDruid, kChaosArchmage, kEmperorMoloch,
                        kMinotaurEmperor})) {
    return kReactionChaosCorpseForDruid;
  }
  // A skeleton at full hit points does not match, and the later tests decide.
  if (IsOneOf(type, {kSkeleton, kSkeletalWarrior}) &&
      monster->hit_points < monster->max_hit_points && kind == kBone) {
    return kReactionBoneForSkeleton;
  }
  if (type >= kFirstColouredDragon && type <= kLastColouredDragon && ColouredDragonGear(type, kind)) {
    return kReactionDragonHide;
  }
  if (type == kGhostLibrarian && IsScrollOrBook(item)) return kReactionGhostLibrarian;
  if (type == kOldCrone) return kReactionOldCrone;
  // The tiny girl is a humanoid too: her answer to candy comes first.
  if (type == kTinyGirl && candy) return kReactionCandyForGirl;
  // Comes late so that the beggar's food and the children's candy get their own reactions first.
  if (MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0 && Category(item) == kCategoryFood) {
    return kReactionHungryHumanoid;
  }
  if (type == kMadMinstrel && kind == kWeirdTome) return kReactionTomeForMinstrel;
  // Applies to given items only, and to uniques who are neither peaceful nor companions; a thrown
  // item goes on to no reaction and lands.
  if (IsUniqueReactor(monster) && !peaceful && monster->attitude != kAttitudeCompanion &&
      thrown == 0) {
    return kReactionProudUnique;
  }
  return kNoItemReaction;
}

// ---- The feeding reactions (dog treats, meat for animals, fish) -------------------------

struct Feeding {
  int companion_loyalty;
  int poisoned_loyalty;      // 0 none
  bool poisoned_only_above;  // only a loyalty above 0 drops
  const char* routine;       // for the log line of an unknown attitude
};

// Shared by dogs, animals and the hurthling, with `feeding` holding the numbers that differ. The
// function owns the item: dropped food is moved on, and eaten food is destroyed when the pointer
// goes out of scope. The other reactions that take the item by unique_ptr use it up the same way.
void Feed(Monster* monster, std::unique_ptr<Item> item, int thrown, const Feeding& feeding) {
  const bool seen = Seen(monster);
  if (seen || thrown == 0) {
    PrintMessage("%s %satches the %s.", S(Name(monster)), thrown != 0 ? "c" : "sn", S(Thing(item.get())));
  }
  // Poison is noticed: the food goes to the floor, the PC loses 10 alignment, and a companion may
  // lose loyalty. With poisoned_only_above the loss stops once the loyalty is down to 0.
  if (item->is_poisoned != 0) {
    if (seen) PrintMessage("%s drops the %s.", S(Name(monster)), S(Thing(item.get())));
    DropItemAtMonster(monster, std::move(item));
    ChangePCAlignment(-10);
    if (feeding.poisoned_loyalty != 0 && (!feeding.poisoned_only_above || monster->loyalty > 0)) {
      ChangeCompanionLoyalty(monster, -feeding.poisoned_loyalty);
    }
    return;
  }
  if (monster->attitude == kAttitudeCompanion) {
    ChangeCompanionLoyalty(monster, feeding.companion_loyalty);
  } else {
    ChangePCAlignment(1);
    // The chance of a better mood: 1 in 2 for a blessed treat, 1 in 3 for an uncursed one, 1 in 6
    // otherwise.
    const int odds = item->status == kBlessedStatus ? 2 : item->status == kUncursedStatus ? 3 : 6;
    if (Random(odds) == 0) {
      const char* phrase = nullptr;
      // One treat moves the attitude up a single rung, with three hostile moods sharing the lowest
      // one. Companions are handled above and do not come here.
      switch (monster->attitude) {
        case kAttitudeAggravated:
        case kAttitudeSlightlyAggravated:
        case kAttitudeAmbushing:
          SetReactionAttitude(monster, kAttitudeStandard);
          phrase = "slightly less angry";
          break;
        case kAttitudeStandard:
          SetReactionAttitude(monster, kAttitudeFriendly);
          phrase = "slightly more friendly";
          break;
        case kAttitudeFriendly:
        case kAttitudePeaceful:
          SetReactionAttitude(monster, kAttitudeCompanion);
          phrase = "very friendly";
          break;
        default:
          // A broken attitude stays as it is.
          LogWarning("Unknown attitude in %s routines (%d).", feeding.routine, monster->attitude);
          break;
      }
      if (phrase != nullptr && seen) PrintMessage("%s now appears %s.", S(Name(monster)), phrase);
    }
  }
}

// ---- Gold ------------------------------------------------------------------------------

void GoldToBeggar(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const int64_t pieces = item->pieces;
  if (monster->attitude == kAttitudeAggravated || monster->attitude == kAttitudeSlightlyAggravated ||
      IsAttackingPC(monster)) {
    PrintMessage("%s grabs the gold but does not react otherwise!", S(Name(monster)));
    monster->gold += Random(static_cast<int>(std::min<int64_t>(pieces, INT32_MAX)));
    return;
  }
  // One point per 20 pieces, held between 1 and 50: 10 pieces give 1, 400 give 20, 5000 give 50.
  ChangePCAlignment(std::clamp<int64_t>(pieces / 20, 1, 50));
  monster->gold += pieces;
  // The purse fills whether or not the PC watches; only the words need sight.
  const bool seen = Seen(monster);
  if (seen) {
    PrintMessage("%s %s the piece%s of gold.", S(Name(monster)),
                 thrown != 0 ? "nimbly catches" : "gratefully accepts", pieces >= 2 ? "s" : "");
  }
  // The purse adds up over several gifts and has to pass a mark drawn anew from 30 to 39. From an
  // empty purse, two gifts of 20 make 40 and pass for certain, while 35 may or may not. Emptying
  // it makes the beggar start over.
  if (monster->gold > 30 + Random(10)) {
    if (seen) PrintMessage("%s hails at you!", S(Name(monster)));
    monster->gold = 0;
    monster->flags |= kBribedMark;
    if (IsOneOf(monster->attitude,
                {kAttitudeAggravated, kAttitudeStandard, kAttitudeSlightlyAggravated})) {
      SetReactionAttitude(monster, kAttitudeFriendly);
    }
  } else if (seen) {
    PrintMessage("%s grins at you with joy.", S(Name(monster)));
  }
}

void GoldToHumanoid(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const int64_t pieces = item->pieces;
  monster->gold += pieces;
  PrintMessage("%s %s the gold piece%s.", S(Name(monster)), thrown != 0 ? "catches" : "takes",
               pieces >= 2 ? "s" : "");
  if (monster->type == kPriestMonster) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "Thanks for your donation.");
    } else if (Seen(monster)) {
      PrintMessage("%s nods gratefully.", S(Name(monster)));
    }
    // The gift pulls the PC towards the priest's side. With 100 pieces a PC of a lower group gains
    // 5 alignment, one of a higher group loses 5, and one of the same group gets 100 / 15 = 6 god
    // favor instead.
    const int group = GetPCAlignmentGroup();
    const int priest = GetMonsterDefinition(monster->type).alignment;
    const int64_t amount = std::max<int64_t>(1, pieces / 20);
    if (group < priest) {
      ChangePCAlignment(amount);
    } else if (group > priest) {
      ChangePCAlignment(-amount);
    } else {
      AddPCGodFavor(std::max<int64_t>(1, pieces / 15));
    }
  }
  ChangeCompanionLoyalty(monster, 1);
}

// Beggar and sheriff are picked out before the humanoid test, which could otherwise handle them as
// ordinary takers. The sheriff's refusal puts the gold into the backpack, even if it was thrown.
void Gold(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (monster->type == kBeggar) {
    GoldToBeggar(monster, std::move(item), thrown);
    return;
  }
  if (monster->type == kSheriff) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "No bribes for me, hear me?!?");
    } else if (Seen(monster)) {
      PrintMessage("%s refuses to be bribed.", S(Name(monster)));
    }
    AddItemToBackpack(std::move(item));
    return;
  }
  if (MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0) {
    GoldToHumanoid(monster, std::move(item), thrown);
    return;
  }
  // Nobody takes the gold here: neither monster nor floor receives the item, so it is gone when
  // the function returns.
  const bool several = item->pieces >= 2;
  if (Seen(monster)) {
    PrintMessage("The gold piece%s disappear%s in a small hole in the ground.", several ? "s" : "",
                 several ? "" : "s");
  } else if (!Deaf()) {
    PrintYouMessage("hear the gold piece%s rolling around.", several ? "s" : "");
  }
}

// ---- Potions for the fool -------------------------------------------------------------

void BoozeForFool(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (Deaf()) {
    PrintMessage("%s happily grins at you.", S(Name(monster)));
  } else if (seen) {
    MonsterSaysQuoted(monster,
                      "Thang you *hick* kinssir, thawass verynice of ya *burp* oops, sorry 'bout this!");
  } else {
    PrintMessage("Someone shakes your hand.");
  }
  // One potion comes back per potion given, so a stack of three yields three separate draws. Booze
  // is drawn again, so the fool does not return what he was given.
  for (int64_t k = 0; k < item->pieces; ++k) {
    int kind = kPotionOfBooze;
    while (kind == kPotionOfBooze) {
      // Only a peaceful fool gives a potion drawn for the level. A negative number is not a kind,
      // so sickness stands in, which also ends the loop. In any other mood, companion included, he
      // gives sickness or poison at even odds.
      if (monster->attitude == kAttitudePeaceful) {
        kind = RandomIdOfTypeForLevel(kCategoryPotions);
        if (kind < 0) kind = kPotionOfSickness;
      } else {
        kind = Random(2) == 0 ? kPotionOfSickness : kPotionOfPoison;
      }
    }
    DropItemAtMonster(monster, CreateItem(kind));
  }
  const char* what = item->pieces >= 2 ? "some potions" : "a potion";
  if (seen) {
    if (Deaf()) {
      PrintMessage("%s smiles and hails at you.", S(Name(monster)));
      PrintMessage("He drops %s while %satching yours.", what, thrown != 0 ? "c" : "sn");
    } else {
      MonsterSaysQuoted(monster, "Hail be thee! Take dis in exchange.");
      PrintMessage("%s drops %s.", S(Name(monster)), what);
    }
  } else if (!Deaf()) {
    MonsterSaysQuoted(monster, "Hail be thee!");
  }
  ChangeCompanionLoyalty(monster, 1);
}

void MeadForFool(Monster* monster) {
  const bool seen = Seen(monster);
  if (Deaf() && seen) {
    PrintMessage("%s appears more happy than ever!", S(Name(monster)));
  } else if (seen) {
    MonsterSaysQuoted(monster,
                      "Most grashious thangs, myloooard! *hick* Yahass made mee ssso happy, etennal "
                      "thangs to thee! *burp*");
  } else {
    PrintMessage("Someone agitatedly shakes your hand.");
  }
  // A fool who is already a companion grows more loyal; otherwise he joins only if the PC can see
  // him. The bottle is not passed in: Potion still owns it and destroys it on return.
  if (monster->attitude == kAttitudeCompanion) {
    ChangeCompanionLoyalty(monster, 10);
  } else if (seen) {
    PrintMessage("%s starts following you with an unsteady gait...", S(Name(monster)));
    monster->attitude = kAttitudeCompanion;
  }
}

int Potion(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (monster->type == kFool) {
    if (item->id == kPotionOfBooze) {
      BoozeForFool(monster, std::move(item), thrown);
      return 0;
    }
    if (IsOneOf(item->id, {kBottleOfAntediluvianDwarvenMead, kBottleOfAntediluvianElvenWine})) {
      MeadForFool(monster);
      return 0;
    }
  }
  // Only a raw pointer is passed on, so this function still owns the potion and destroys it when
  // it returns.
  if (thrown != 0) {
    ThrownPotionEffectViaReaction(item.get(), monster->x, monster->y);
    return 0;
  }
  // Left for a given potion that the fool does not care for; it ends up on his square and not in
  // the backpack.
  PrintMessage("%s refuses to take the %s.", S(Name(monster)), S(Thing(item.get())));
  DropItemAtMonster(monster, std::move(item));
  return 0;
}

// ---- Sweets, food and gifts --------------------------------------------------------------

void PoisonedTreat(Monster* monster, const Item* item, const char* dice, int64_t alignment_each) {
  // The dice are rolled once and multiplied by the stack: 2d3 with three pieces gives 6 to 18 in
  // steps of 3, and -500 alignment for each piece makes -1500.
  PoisonMonsterByPC(monster, 10, RollDice(dice) * static_cast<int>(item->pieces));
  ChangePCAlignment(alignment_each * item->pieces);
  ChangeCompanionLoyalty(monster, -1);
}

void Candy(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  // The baby dragon eats gnomish and plain candy alike, while the children below accept only the
  // plain kind.
  if (monster->type == kBabyWaterDragon) {
    PrintMessage("%s %s the %s%s.", S(Name(monster)), thrown != 0 ? "catches" : "takes",
                 S(Thing(item.get())), Deaf() ? "" : " with a happy \"*Glook*\" sound!");
    if (item->is_poisoned != 0) {
      PoisonedTreat(monster, item.get(), "2d3", -500);
    } else {
      ChangePCAlignment(10 * item->pieces);
      ChangeCompanionLoyalty(monster, 1);
    }
    return;
  }
  const char* address = Male() ? "sirrah" : "ma'am";
  // Refused before the poison test, so poisoned gnomish candy does no harm and costs no alignment.
  // It returns to the backpack even if it was thrown.
  if (item->id == kBitOfGnomishCandy) {
    if (!Deaf() && seen) {
      MonsterSaysQuoted(monster, "No thanks, %s. Dis stuff is not good for yer health!", address);
    } else if (seen) {
      PrintMessage("%s does not want the %s.", S(Name(monster)), S(Thing(item.get())));
    }
    AddItemToBackpack(std::move(item));
    return;
  }
  if (!Deaf() && seen) {
    MonsterSaysQuoted(monster, "Thanks, %s.\"", address);
  } else if (seen) {
    PrintMessage("%s %satches the %s.", S(Name(monster)), thrown != 0 ? "c" : "sn", S(Thing(item.get())));
  }
  if (item->is_poisoned != 0) {
    PoisonedTreat(monster, item.get(), "2d3", -500);
  } else {
    ChangePCAlignment(2 * item->pieces);
    ChangeCompanionLoyalty(monster, 1);
  }
}

void FoodForBeggar(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  const int64_t pieces = item->pieces;
  if (seen) {
    PrintMessage("%s eagerly %satches the %s and devours %s.", S(Name(monster)),
                 thrown != 0 ? "sn" : "c", S(Thing(item.get())), pieces >= 2 ? "them" : "it");
  }
  const int64_t nutrition = ItemNutrition(item.get());
  if (item->is_poisoned != 0) {
    PoisonMonsterByPC(monster, 10, RollDice("2d2") * static_cast<int>(pieces));
    ChangePCAlignment(-250 * pieces);
    ChangeCompanionLoyalty(monster, -1);
    return;
  }
  // Per piece a tenth of the nutrition, held between 10 and 100: two pieces of nutrition 500 give
  // 2 * 50 = 100.
  ChangePCAlignment(pieces * std::clamp<int64_t>(nutrition / 10, 10, 100));
  ChangeCompanionLoyalty(monster, 1);
  if (monster->attitude == kAttitudeCompanion) return;
  // The chance grows with the amount of food: nutrition 500 times two pieces is 1000, so 10% to
  // join and, if that fails, a second roll with 20% to become peaceful. From 10000 on he joins for
  // certain.
  if (1 + Random(10000) <= nutrition * pieces) {
    SetReactionAttitude(monster, kAttitudeCompanion);
    if (seen) {
      if (Deaf()) {
        PrintMessage("%s suddenly looks very friendly.", S(Name(monster)));
      } else {
        MonsterSaysQuoted(monster, "Me is with ye!");
      }
    }
  } else if (1 + Random(5000) <= nutrition * pieces && monster->attitude != kAttitudePeaceful) {
    SetReactionAttitude(monster, kAttitudePeaceful);
    if (seen) {
      if (Deaf()) {
        PrintMessage("%s suddenly seems to be very content.", S(Name(monster)));
      } else {
        MonsterSaysQuoted(monster, "Thanks, oh noble one!");
      }
    }
  }
}

void WeddingRing(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // Turned into 0 for a male PC and 1 otherwise, to be compared with monster->gender.
  const int pc_gender = Male() ? 0 : 1;
  // A proposal works only on a monster of another gender that is not neuter, not yet a companion
  // and not unique. The ring is then used up; in the other cases it drops to the floor.
  if (monster->gender != pc_gender && monster->gender != kNeuter &&
      monster->attitude != kAttitudeCompanion && !IsUniqueReactor(monster)) {
    PrintMessage(thrown != 0 ? "%s catches the %s and puts it on." : "%s accepts the %s and puts it on.",
                 S(Name(monster)), S(Thing(item.get())));
    if (Deaf()) {
      PrintMessage("%s suddenly looks very happy.", S(Name(monster)));
    } else {
      PrintMessage("%s %s: \"Me beloved!\"", S(Name(monster)), S(GetMonsterSoundVerb(monster)));
    }
    SetReactionAttitude(monster, kAttitudeCompanion);
    return;
  }
  if (Seen(monster)) {
    PrintMessage(thrown != 0 ? "%s ignores the %s." : "%s simply drops the %s.", S(Name(monster)),
                 S(Thing(item.get())));
  }
  DropItemAtMonster(monster, std::move(item));
}

void FelineMeal(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // Percent chance to win the animal over: 40 for a blessed meal, 20 for an uncursed one, 10
  // otherwise. The corpse of a giant rat adds 20, so a blessed one makes 60.
  int chance = item->status == kBlessedStatus ? 40 : item->status == kUncursedStatus ? 20 : 10;
  if ((item->id == kCorpse && item->special == kGiantRat) || item->special == kPieceOfFishMeat) {
    chance += 20;
  }
  if (Seen(monster)) {
    PrintMessage("%s devours the %s%s.", S(Name(monster)), S(Thing(item.get())),
                 thrown != 0 ? " after nimbly catching it" : "");
  } else if (!Deaf()) {
    PrintYouMessage("hear smacking sounds.");
  }
  // A poisoned meal is eaten all the same, but it ends here with no chance of friendship.
  if (item->is_poisoned != 0) {
    PoisonMonsterByPC(monster, RollDice("1d2"), 10);
    ChangeCompanionLoyalty(monster, -1);
    return;
  }
  if (monster->attitude == kAttitudeCompanion) {
    ChangeCompanionLoyalty(monster, 1);
  } else if (!IsUniqueReactor(monster) && Random(100) < chance) {
    SetReactionAttitude(monster, kAttitudeCompanion);
    if (Seen(monster)) PrintMessage("%s suddenly appears very peaceful.", S(Name(monster)));
  }
}

void CarrotJuice(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const char* them = item->pieces >= 2 ? "them" : "it";
  // Thrown juice is drunk without any reward: no lesson and no loyalty.
  if (thrown != 0) {
    if (Seen(monster)) {
      PrintMessage("%s nimbly catches the %s and gulps %s down.", S(Name(monster)), S(Thing(item.get())),
                   them);
    }
    return;
  }
  PrintMessage("%s happily snatches the %s and gulps %s down.", S(Name(monster)), S(Thing(item.get())),
               them);
  EndMessageLine();
  MonsterSaysQuoted(monster, "Yummy!");
  // The swimming lesson needs a well-disposed dragon that is not attacking, a PC without the skill
  // who can hear, and either two potions or a blessed one. The value handed to LearnPCSkill is 5
  // to 9.
  const bool kind_to_pc = IsOneOf(monster->attitude,
                                  {kAttitudeFriendly, kAttitudePeaceful, kAttitudeCompanion}) &&
                          !IsAttackingPC(monster);
  if (kind_to_pc && GetPCSkill(kSkillSwimming) <= 0 && (item->pieces >= 2 || item->status == kBlessedStatus) &&
      !Deaf()) {
    MonsterSaysQuoted(monster,
                      "You iss nice %s!\n\nYou come visit when me findss mommy.\n\nMe you teach how "
                      "sswimm to find mommy!",
                      Male() ? "man" : "lady");
    LearnPCSkill(kSkillSwimming, 5 + Random(5));
  }
  ChangeCompanionLoyalty(monster, 1);
}

void Doppelganger(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (thrown != 0) {
    if (Seen(monster)) PrintMessage("%s deflects the %s.", S(Name(monster)), S(Thing(item.get())));
    // The alarm comes before the change of attitude, because the test reads the old one: a
    // doppelganger already aggravated raises no second alarm.
    if (monster->attitude != kAttitudeAggravated) RaiseAlarm(monster);
    SetReactionAttitude(monster, kAttitudeAggravated);
    DropItemAtMonster(monster, std::move(item));
    return;
  }
  if (!Deaf()) {
    MonsterSaysQuoted(monster, "No, thanks. I already have %s.", ItemNameIsPlural(item.get()) ? "some" : "one");
  } else if (Seen(monster)) {
    PrintMessage("%s shakes %s head.", S(Name(monster)), S(GetMonsterPossessive(monster)));
  }
  AddItemToBackpack(std::move(item));
}

void RatlingRebel(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // Throwing is the mild case: the rebel steps aside and his mood stays. Only a gift offends him,
  // and the item then lands on the PC's square.
  if (thrown != 0) {
    if (Seen(monster)) PrintMessage("%s easily evades the %s.", S(Name(monster)), S(Thing(item.get())));
    DropItemAtMonster(monster, std::move(item));
    return;
  }
  if (!Deaf()) {
    PrintMessage("%s screams: \"%s\"", S(Name(monster)),
                 Random(2) == 0 ? "How *dare* you bribe my ideals?!?" : "I don't need yer patronizing attitude!");
  } else if (Seen(monster)) {
    PrintMessage("%s throws the %s into your face.", S(Name(monster)), S(Thing(item.get())));
  }
  SetReactionAttitude(monster, kAttitudeAggravated);
  PutItemAtPC(std::move(item));
}

// No pair is classified as this trade; it stays ready for a trader of gems.
void GemTrade(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // The trade draws an index with Random(5), so this list and that number have to change together.
  static constexpr int kGems[] = {392, 393, 394, 400, 401};  // ruby, sapphire, emerald, topaz, opal
  const bool artifact = IsArtifact(item.get());
  const bool seen = Seen(monster);
  if (thrown != 0) {
    if (seen) {
      PrintMessage("%s nimbly %s the %s.", S(Name(monster)), artifact ? "avoids" : "catches",
                   S(Thing(item.get())));
    }
    if (artifact) DropItemAtMonster(monster, std::move(item));
    return;
  }
  if (!Deaf()) {
    MonsterSaysQuoted(monster, "Thanksss!");
  } else if (seen) {
    PrintMessage("%s quickly catches and pockets the %s.", S(Name(monster)), S(Thing(item.get())));
  }
  // Tested before the trade, so an artifact is neither kept nor paid for.
  if (artifact) {
    PrintMessage("%s eyes the %s suspiciously and suddenly pales.", S(Name(monster)), S(Thing(item.get())));
    PrintMessage("%s immediately drops it.", S(GetMonsterPronounCapitalized(monster)));
    DropItemAtMonster(monster, std::move(item));
    return;
  }
  // The mark makes the friendship a one-time effect, while a gem is handed over on each completed
  // trade.
  if (item->id == kGoldPiece && item->pieces > 20 && (monster->flags & kBribedMark) == 0) {
    monster->flags |= kBribedMark;
    SetReactionAttitude(monster, kAttitudeFriendly);
  }
  PrintMessage("%s hands you %s.", S(Name(monster)), seen ? "a gem" : "something");
  AddItemToBackpack(CreateItem(kGems[Random(5)]));
}

void OwnKindsCorpse(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (Seen(monster)) {
    PrintMessage("%s %s the %s.", S(Name(monster)), thrown != 0 ? "catches" : "takes", S(Thing(item.get())));
    PrintMessage("%s seems to become very angry!", S(Name(monster)));
  } else {
    PrintYouMessage("feel that this was a big mistake!");
  }
  // The corpse is not dropped again: it is destroyed with the pointer. The anger follows whether
  // or not the PC sees it.
  monster->flags |= kAngeredMarks;
  SetReactionAttitude(monster, kAttitudeAggravated);
}

void Hatchet(Monster* monster) {
  // In Vezavoz the hatchet pays for a lesson; anywhere else it enrages the carpenter. The item is
  // not passed in, since ReactToItem still owns it and destroys it on return, so it is used up in
  // both cases.
  if (CurrentLevelKind() == kLevelKindVezavoz) {
    PrintMessage("%s nods with gratitude.", S(Name(monster)));
    const int skill = GetPCSkill(kSkillBridgeBuilding);
    // A deaf PC and one whose skill has reached 100 get the nod but no lesson, and the hatchet is
    // spent.
    if (Deaf() || skill >= 100) return;
    EndMessageLine();
    MonsterSaysQuoted(monster,
                      "You now have more than enough hatchets?\n\nThen I just might teach you a little "
                      "more about using them.");
    EndMessageLine();
    const int learning = GetPCAttribute(kLearning);
    // A known skill is raised by 2d5 plus a fifth of Learning: with Learning 15 that is 5 to 13. A
    // new one is taught at 10 to 19 plus a random part below Learning, and the max keeps Random
    // from being called with 0 or less.
    if (skill > 0) {
      PrintMessage("%s trains you a little more in bridge building.", S(Name(monster)));
      ModifyPCSkill(kSkillBridgeBuilding, RollDice("2d5") + learning / 5, 0);
    } else {
      PrintMessage("%s teaches bridge building to you.", S(Name(monster)));
      LearnPCSkill(kSkillBridgeBuilding, 10 + Random(10) + Random(std::max(1, learning)));
    }
    return;
  }
  if (Seen(monster)) {
    PrintMessage("%s grins at you with a menacing stare.", S(Name(monster)));
  } else if (!Deaf()) {
    MonsterSaysQuoted(monster, "*CLEAVED BE THEE!!!*");
  }
  monster->flags |= kMonsterEnraged;
}

void WeaponForChild(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (seen) {
    PrintMessage("%s %s the %s.", S(Name(monster)), thrown != 0 ? "avoids" : "refuses to take",
                 S(Thing(item.get())));
  }
  if (!Deaf()) {
    PrintMessage("%s\"*%s*!\"", seen ? "" : "Someone screams: ",
                 monster->type == kDwarvenChild ? "DAAADDY" : "MOOOMMY");
  }
  // The weapon is not kept, given or thrown; it falls on the child's square.
  DropItemAtMonster(monster, std::move(item));
}

void ToolForFarmer(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (thrown == 0) {
    PrintMessage("%s accepts the %s%s.", S(Name(monster)), S(Thing(item.get())),
                 seen ? " with a grateful expression" : "");
    EndMessageLine();
    if (!Deaf()) MonsterSaysQuoted(monster, "Thanks! Me's always in need of tools. Take dis in exchange.");
  } else if (seen) {
    PrintMessage("%s catches the %s and drops a package with a grateful smile.", S(Name(monster)),
                 S(Thing(item.get())));
  }
  // One ration per gift, however many tools were in the stack. It is placed on the PC's square,
  // also when the farmer caught a throw.
  PutItemAtPC(CreateItem(kLargeRation));
  ChangePCAlignment(10);
  ChangeCompanionLoyalty(monster, 1);
}

// Gold per corpse. Classify also lets assassins, outlaw leaders and raiders through; they have no
// case of their own and bring the default 100.
int Bounty(int corpse_kind) {
  switch (corpse_kind) {
    case kThug: return 20;
    case kBandit: return 75;
    case kOutlaw: return 75;
    case kCutpurse: return 5;
    case kMugger: return 50;
    case kRaiderLord: return 300;
    case kBlackDruid: return 1000;
    case kMasterAssassin: return 500;
    default: return 100;
  }
}

void OutlawCorpse(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // A thrown corpse is caught and kept, with a scolding in place of the bounty.
  if (thrown != 0) {
    if (Seen(monster)) PrintMessage("%s catches the %s.", S(Name(monster)), S(Thing(item.get())));
    MonsterOrVoiceSays(monster, "grunts", "A voice in your mind grunts", "Do not mess up %s!",
                       CurrentLevelKind() == kLevelKindVezavoz ? "the village" : "this place");
    return;
  }
  const int corpse = item->special;
  const int64_t pieces = item->pieces;
  const bool several = pieces >= 2;
  if (!Deaf()) {
    MonsterSaysQuoted(monster, "There's a bounty of %d gold pieces on %s head%s!", Bounty(corpse),
                      several ? "their" : "his", several ? "s" : "");
    if (corpse == kCutpurse) {
      MonsterSaysQuoted(monster, "Maybe it was a bit harsh to slay th%s.", several ? "ese ones" : "at one");
    } else if (corpse == kRaiderLord) {
      MonsterSaysQuoted(monster, "We'll put up his head in some public location.");
    } else {
      MonsterSaysQuoted(monster, "Good work!");
    }
    EndMessageLine();
  } else if (Seen(monster)) {
    PrintMessage("%s nods with acknowledgement.", S(Name(monster)));
    EndMessageLine();
  }
  // The head is put up whether or not the PC hears him say so.
  if (corpse == kRaiderLord) Game.RaiderLordHeadDisplayed = 1;
  PrintMessage("%s hands you some gold pieces.", S(Name(monster)));
  // Paid per corpse: three muggers bring 3 * 50 = 150 gold and, unless the PC is chaotic, 150 / 2
  // = 75 alignment. One cutpurse gives 5 gold and 2 alignment.
  const int64_t gold = Bounty(corpse) * pieces;
  std::unique_ptr<Item> purse = CreateItem(kGoldPiece);
  purse->pieces = gold;
  AddItemToBackpack(std::move(purse));
  if (!Chaotic()) ChangePCAlignment(gold / 2);
}

void HealersSupplies(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (thrown != 0 && !Deaf()) {
    MonsterSays(monster, "screams", "Be careful! You might break this useful item!");
  }
  if (Seen(monster)) PrintMessage("%s pockets the %s.", S(Name(monster)), S(Thing(item.get())));
  // The reward depends on the kind alone; a stack counts the same as a single item.
  switch (item->id) {
    case kPotionOfExtraHealing: ChangePCAlignment(150); break;
    case kPotionOfHealing: ChangePCAlignment(50); break;
    case kPotionOfCurePoison: ChangePCAlignment(100); break;
    default: ChangePCAlignment(250); break;  // stethoscope, ultra healing
  }
}

void ProudUnique(Monster* monster, std::unique_ptr<Item> item) {
  if (!Deaf()) {
    MonsterSaysQuoted(monster, "Why would I want your %s? Do you know who I am?!?", S(Thing(item.get())));
  } else if (Seen(monster)) {
    PrintMessage("%s scoffs at you.", S(Name(monster)));
  }
  DropItemAtMonster(monster, std::move(item));
}

void DyingSageRefuses(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (seen) {
    if (thrown != 0) {
      PrintMessage("With a weak motion %s deflects the %s.", S(GetMonsterDefiniteName(monster)),
                   S(Thing(item.get())));
    } else {
      PrintMessage("%s weakly refuses the %s.", S(Name(monster)), S(Thing(item.get())));
    }
    EndMessageLine();
    if (!Deaf()) MonsterSaysQuoted(monster, "I no longer hath any *cough* use for such *cough* implements.");
  }
  DropItemAtMonster(monster, std::move(item));
}

void RustMonster(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (thrown != 0) {
    if (seen) PrintMessage("%s tries to catch the %s and succeeds!", S(Name(monster)), S(Thing(item.get())));
  } else {
    PrintMessage("%s greedily grabs the %s.", S(Name(monster)), S(Thing(item.get())));
  }
  EndMessageLine();
  // An artifact survives the meal, is dropped again and angers the monster. This has to come
  // before the devouring below, where the item is lost.
  if (IsArtifact(item.get())) {
    PrintMessage("%s tries to devour the %s but does not succeed!", S(Name(monster)), S(Thing(item.get())));
    EndMessageLine();
    PrintMessage("It seems to be enraged!");
    SetReactionAttitude(monster, kAttitudeAggravated);
    monster->flags |= kAngeredMarks;
    DropItemAtMonster(monster, std::move(item));
    return;
  }
  PrintMessage("%s devours the %s.", S(Name(monster)), S(Thing(item.get())));
  // A monster marked kMonsterAwake, or one in any of these moods, gains at most loyalty. The
  // artifact case sets that mark, so metal fed afterwards does not calm the monster while the mark
  // stays.
  if ((monster->flags & kMonsterAwake) != 0 ||
      IsOneOf(monster->attitude,
              {kAttitudeFriendly, kAttitudeAmbushing, kAttitudePeaceful, kAttitudeCompanion})) {
    ChangeCompanionLoyalty(monster, 1);
    return;
  }
  if (seen) PrintMessage("%s seems to calm down somewhat.", S(Name(monster)));
  // One rung per meal: aggravated, slightly aggravated, standard, friendly. The else chain keeps a
  // single meal from climbing several rungs.
  if (monster->attitude == kAttitudeAggravated) {
    SetReactionAttitude(monster, kAttitudeSlightlyAggravated);
  } else if (monster->attitude == kAttitudeSlightlyAggravated) {
    SetReactionAttitude(monster, kAttitudeStandard);
  } else if (monster->attitude == kAttitudeStandard) {
    SetReactionAttitude(monster, kAttitudeFriendly);
  }
}

void ChaosCorpseForDruid(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // Settled first because both the wording and the potion depend on it: a chaotic PC gets thanks
  // at most.
  const bool rewarded = !Chaotic();
  if (thrown == 0) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "Thanks to ye for bringing this corrupted thing to me.\n\nI will care for it.");
    } else if (Seen(monster)) {
      PrintMessage(rewarded ? "%s drops a potion for you." : "%s nods gratefully.", S(Name(monster)));
    }
  } else if (Seen(monster)) {
    PrintMessage("%s catches the %s in the last second!", S(Name(monster)), S(Thing(item.get())));
    EndMessageLine();
    if (rewarded) PrintMessage("In return he drops a potion.");
  }
  // Kept apart from the messages, so the blessed potion also drops when the PC is deaf or sees
  // nothing. One potion is given, whatever the size of the stack.
  if (rewarded) {
    std::unique_ptr<Item> potion = CreateItem(kPotionOfCureCorruption);
    potion->status = kBlessedStatus;
    DropItemAtMonster(monster, std::move(potion));
  }
}

void BoneForSkeleton(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (Seen(monster)) {
    PrintMessage("%s %s the %s.", S(Name(monster)), thrown != 0 ? "catches" : "quickly snatches",
                 S(Thing(item.get())));
    EndMessageLine();
    PrintMessage("%s mends its body by inserting the %s into damaged places.", S(Name(monster)),
                 S(Thing(item.get())));
  }
  // One die per bone, with the count capped at 1000 so that it fits an int. At 12 of 30 hit
  // points, three bones add 3d6, 3 to 18, for 15 to 30; anything beyond the maximum is cut off.
  const int dice = static_cast<int>(std::min<int64_t>(item->pieces, 1000));
  const int healed = monster->hit_points + RollDice("%dd6", dice);
  SetMonsterHP(monster, std::min(healed, monster->max_hit_points), kMonsterHPHealing);
  ChangeCompanionLoyalty(monster, 1);
}

void DragonHide(Monster* monster, std::unique_ptr<Item> item) {
  PrintMessage("Uh-oh!");
  EndMessageLine();
  PrintYouMessage("feel that you have made a serious mistake.");
  EndMessageLine();
  if (Seen(monster)) {
    PrintMessage("%s rips the %s apart in a fit of anger!", S(Name(monster)), S(Thing(item.get())));
    EndMessageLine();
  }
  if (!Deaf()) PrintMessage("%s roars in anger!", S(Name(monster)));
  // The gear is destroyed with the pointer, and the anger does not depend on what the PC saw or
  // heard.
  SetReactionAttitude(monster, kAttitudeAggravated);
  monster->flags |= kAngeredMarks;
}

// A given item that nobody wants; a thrown one lands.
void Refuse(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // Thrown items go through LandThrownItem and so may break; a given item returns to the backpack
  // at the end.
  if (thrown != 0) {
    LandThrownItem(monster->x, monster->y, std::move(item));
    return;
  }
  // Finds the one condition to name, in this order when several hold; with none of them the
  // monster is said to refuse.
  const char* state = nullptr;
  if (IsMonsterParalyzed(monster)) {
    state = "paralyzed";
  } else if (monster->sleep_timer != 0) {
    state = "asleep";
  } else if (IsMonsterConfused(monster)) {
    state = "totally confused";
  } else if (IsMonsterStunned(monster)) {
    state = "stunned";
  }
  if (state != nullptr) {
    PrintMessage("%s does not react at all. %s seems to be %s.", S(Name(monster)),
                 S(GetMonsterPronounCapitalized(monster)), state);
  } else {
    PrintMessage("%s refuses to take the %s.", S(Name(monster)), S(Thing(item.get())));
  }
  AddItemToBackpack(std::move(item));
}

// Whether a landing item breaks.
bool BreaksOnLanding(const Item* item) {
  if (IsArtifact(item) || ItemResistsDamageKind(item, kElementCrushing)) return false;
  const bool glass = GetItemMaterial(item) == kMaterialGlass;
  // A larger value means a sturdier item, since the roll at the end runs up to 100 times this
  // number. Blessed items start higher and glass lower.
  int value = item->status == kBlessedStatus ? (glass ? 5 : 7) : (glass ? 1 : 3);
  if (ItemHasKindFlag(item, kKindFlagArrow | kKindFlagQuarrel) == 0) {
    if (ItemHasKindFlag(item, kKindFlagSlingAmmunition) != 0) {
      value += 3;
    } else if (ItemMatchesFilter(item, kCategoryMissiles, "")) {
      value += 8;
    } else if (ItemMatchesFilter(item, kFilterMeleeWeapons, "")) {
      value += 3;
    } else if (!glass) {
      value += 1;
    }
  }
  // Without a chance from the material there is no roll at all, so bad luck and rust alone cannot
  // break the item.
  const int chance = MaterialDamageChance(item, kElementCrushing);
  if (chance <= 0) return false;
  // Bad luck and rust raise the threshold, good luck lowers it. An uncursed melee weapon that is
  // not of glass has value 3 + 3 = 6; with chance 30 and both luck rolls 0 it breaks on 30 of 600,
  // 5%, and when rusty on 80 of 600, about 13%.
  const int threshold = chance + 2 * (RollBadLuck() - RollLuck()) + (item->rusty != 0 ? 50 : 0);
  return Random(100 * value) < threshold;
}

}  // namespace

// ---- Shared steps -----------------------------------------------------------------------

void SetReactionAttitude(Monster* monster, int attitude) {
  // Sets ActionChanged along with the attitude, so that a change of mood is also marked as a
  // change of action.
  monster->attitude = attitude;
  monster->ActionChanged = 1;
}

// Does nothing for other attitudes, so the reactions can call it without asking. The order matters
// around a change of attitude: called before the monster becomes a companion, it has no effect.
void ChangeCompanionLoyalty(Monster* monster, int amount) {
  if (monster->attitude == kAttitudeCompanion) monster->loyalty += amount;
}

void DropItemAtMonster(const Monster* monster, std::unique_ptr<Item> item) {
  AddItemAt(monster->x, monster->y, std::move(item));
}

void DropRewardItemAtMonster(const Monster* monster, std::unique_ptr<Item> item) {
  // Marked first, because the pointer is empty once it has been moved.
  MarkItemAsReward(item.get());
  DropItemAtMonster(monster, std::move(item));
}

void PutItemAtPC(std::unique_ptr<Item> item) {
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

// An immune monster gets neither the poison nor the mark that blames the PC.
void PoisonMonsterByPC(Monster* monster, int interval, int strength) {
  if (MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) != 0) return;
  PoisonMonster(monster, interval, strength);
  monster->flags |= kMonsterPoisonedByPC;
}

bool IsUniqueReactor(const Monster* monster) {
  // Ghosts count as unique here even without that defense, so a ring or a feline meal does not win
  // them over.
  return IsGhostMonster(monster) || MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
}

// ---- Classification and dispatch ----------------------------------------------------------

bool AskGloveSlap() {
  // Only S means a slap; any other answer gives the gauntlets.
  return AskQuestion("SG", 'x', "Glove slap?",
                     "Do you want to\n\n    [S] glove slap the ratling or\n    [G] give the gauntlets "
                     "to him?\n\nYour choice [SG]:") == 'S';
}

// Back to turn -1, so the next question draws anew even within the same turn.
void ResetDistractionRolls() { distraction = DistractionRolls{}; }

// May stop to ask the player about a glove slap, so it belongs where an item is really handed over
// or thrown, not in a mere test.
ItemReaction ClassifyItemReaction(const Monster* monster, const Item* item, int thrown) {
  return Classify(monster, item, thrown, GloveSlapAnswer::kAsk);
}

// Answers without prompting, because it assumes the slap. It can still draw the turn's distraction
// rolls, and for a duelist above level 17 who holds gauntlets out to the demented ratling it says
// yes before the player has chosen.
bool HasItemReaction(const Monster* monster, const Item* item, int thrown) {
  return Classify(monster, item, thrown, GloveSlapAnswer::kAssumeSlap) != kNoItemReaction;
}

int ReactToItem(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  // Classified in a statement of its own, because the next line moves the item away; within a
  // single call the order of the two would not be fixed.
  const int reaction = ClassifyItemReaction(monster, item.get(), thrown);
  return ReactToItem(monster, std::move(item), thrown, reaction);
}

// Takes ownership of the item and hands it to the function that fits the reaction. A caller that
// has already classified uses this overload, so the glove-slap question is not repeated.
int ReactToItem(Monster* monster, std::unique_ptr<Item> item, int thrown, int reaction) {
  // Any reaction can give away an invisible PC: a monster with a saving throw of 12 notices in 12
  // of 30 cases.
  if (IsPCInvisible() && Random(30) < MonsterSavingThrow(monster)) monster->flags |= kMonsterNoticedPC;
  if (reaction < kNoItemReaction || reaction > kMostItemReaction) {
    // Nothing classifies so; the item is not lost over it.
    LogWarning("Illegal interaction (%d/%d/%d).", monster->type, item->id, reaction);
    reaction = kNoItemReaction;
  }
  switch (reaction) {
    case kNoItemReaction: Refuse(monster, std::move(item), thrown); break;
    // Dogs gain 2 loyalty from a good treat and lose 1 over a poisoned one while it is above 0.
    case kReactionTreatForDog: Feed(monster, std::move(item), thrown, {2, 1, true, "bone"}); break;
    case kReactionGold: Gold(monster, std::move(item), thrown); break;
    case kReactionThrownPotion: return Potion(monster, std::move(item), thrown);
    case kReactionCandy: Candy(monster, std::move(item), thrown); break;
    case kReactionFoodForBeggar: FoodForBeggar(monster, std::move(item), thrown); break;
    case kReactionWeddingRing: WeddingRing(monster, std::move(item), thrown); break;
    case kReactionFelineMeal: FelineMeal(monster, std::move(item), thrown); break;
    case kReactionCarrotJuice: CarrotJuice(monster, std::move(item), thrown); break;
    case kReactionDoppelganger: Doppelganger(monster, std::move(item), thrown); break;
    case kReactionRatlingRebel: RatlingRebel(monster, std::move(item), thrown); break;
    case kReactionGemTrade: GemTrade(monster, std::move(item), thrown); break;
    case kReactionOwnKindsCorpse: OwnKindsCorpse(monster, std::move(item), thrown); break;
    case kReactionHatchet: Hatchet(monster); break;
    case kReactionWeaponForChild: WeaponForChild(monster, std::move(item), thrown); break;
    case kReactionToolForFarmer: ToolForFarmer(monster, std::move(item), thrown); break;
    case kReactionOutlawCorpse: OutlawCorpse(monster, std::move(item), thrown); break;
    case kReactionHealersSupplies: HealersSupplies(monster, std::move(item), thrown); break;
    case kReactionProudUnique: ProudUnique(monster, std::move(item)); break;
    case kReactionDyingSageRefuses: DyingSageRefuses(monster, std::move(item), thrown); break;
    case kReactionRustMonster: RustMonster(monster, std::move(item), thrown); break;
    case kReactionChaosCorpseForDruid: ChaosCorpseForDruid(monster, std::move(item), thrown); break;
    case kReactionBoneForSkeleton: BoneForSkeleton(monster, std::move(item), thrown); break;
    case kReactionDragonHide: DragonHide(monster, std::move(item)); break;
    // Animals gain 1 and lose none over poisoned meat, though the alignment loss in Feed still
    // applies.
    case kReactionMeatForAnimal: Feed(monster, std::move(item), thrown, {1, 0, false, "feeding"}); break;
    case kReactionFishForHurthling: Feed(monster, std::move(item), thrown, {1, 1, false, "fish"}); break;
    // Reactions without a case here, the glove slap among them, are left to the quest characters'
    // code.
    default: ReactAsQuestCharacter(reaction, monster, std::move(item), thrown); break;
  }
  return 0;
}

// ---- Landing -------------------------------------------------------------------------------

void LandThrownItem(int x, int y, std::unique_ptr<Item> item) {
  // The rock is used up with the pit and is not placed on the floor. This precedes the breaking
  // test, so a rock thrown into a pit fills it without a chance to shatter.
  if (item->id == kHugeRock && GetFeature(x, y) == kFeaturePit) {
    if (PCCanSeeSquare(x, y)) PrintMessage("The %s fills the pit and closes it!", S(Thing(item.get())));
    PlaceFeature(x, y, kFeatureNone);
    DrawSquare(x, y);
    return;
  }
  // A broken item is destroyed by the plain return, and the PC learns of it by sight or, failing
  // that, by sound.
  if (BreaksOnLanding(item.get())) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("The %s is destroyed upon impact!", S(Thing(item.get())));
    } else if (!Deaf()) {
      PrintYouMessage("hear a crashing sound!");
    }
    return;
  }
  MarkItemAsReward(item.get());
  AddItemAt(x, y, std::move(item));
}

}  // namespace varn
