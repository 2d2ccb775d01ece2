// How monsters take the items given or thrown to them: which reaction a
// monster shows to an item, the reactions themselves, and where a thrown
// item comes down.
#pragma once

#include <memory>

namespace varn {

struct Item;
struct Monster;

// The reaction classes, one name each, after the reaction that each runs;
// 23 and above are the quest characters' (town/quest_item_reactions.cpp).
enum ItemReaction : int {
  // No reaction: a thrown item simply hits, a given one is refused.
  kNoItemReaction = -1,
  kReactionTreatForDog = 0,
  kReactionGold = 1,
  kReactionThrownPotion = 2,
  kReactionCandy = 3,
  kReactionFoodForBeggar = 4,
  kReactionWeddingRing = 5,
  kReactionFelineMeal = 6,
  kReactionCarrotJuice = 7,
  kReactionDoppelganger = 8,
  kReactionRatlingRebel = 9,
  // A trade of gems for trinkets that no pair is classified as; a caller
  // may still hand it over.
  kReactionGemTrade = 10,
  kReactionOwnKindsCorpse = 11,
  kReactionHatchet = 12,
  kReactionWeaponForChild = 13,
  kReactionToolForFarmer = 14,
  kReactionOutlawCorpse = 15,
  kReactionHealersSupplies = 16,
  kReactionProudUnique = 17,
  kReactionDyingSageRefuses = 18,
  kReactionRustMonster = 19,
  kReactionChaosCorpseForDruid = 20,
  kReactionBoneForSkeleton = 21,
  kReactionDragonHide = 22,
  kReactionGhostLibrarian = 23,
  kReactionDementedRatling = 24,
  kReactionOldCrone = 25,
  kReactionHungryHumanoid = 26,
  kReactionSeedsForFarmer = 27,
  kReactionDogCorpseForGirl = 28,
  kReactionMeatForAnimal = 29,
  kReactionKhelavasterHealed = 30,
  kReactionPamphletForGladiator = 31,
  kReactionCrumpledScrollForSage = 32,
  kReactionScrollForSage = 33,
  kReactionCandyForGirl = 34,
  kReactionTomeForMinstrel = 35,
  kReactionFishForHurthling = 36,
  kReactionPotionForRabidDog = 37,
  kReactionWaterForIronGolem = 38,
  kReactionGloveSlap = 39,
  kReactionAmnesiaForAndra = 40,
  kReactionRuneAxeForDurek = 41,
  kReactionShieldForDurek = 42,
  kReactionStoneHeartForDurek = 43,
};
inline constexpr int kMostItemReaction = kReactionStoneHeartForDurek;

// The reaction of the monster to the item given (thrown 0) or thrown or
// fired (thrown 1) to it: 0..43, or -1 for none. Gauntlets for the
// demented ratling may ask the player whether it is a glove slap.
ItemReaction ClassifyItemReaction(const Monster* monster, const Item* item, int thrown);
// Whether the pair has a reaction, asking nothing: a glove slap that
// would be asked about counts as one.
bool HasItemReaction(const Monster* monster, const Item* item, int thrown);
// The glove-slap question alone; true for S.
bool AskGloveSlap();

// The monster reacts to the item; the item is always disposed of (eaten,
// dropped, handed back or put on the PC's square). The first form
// classifies the pair; a caller that classified already hands over the
// reaction so that no question is asked twice.
int ReactToItem(Monster* monster, std::unique_ptr<Item> item, int thrown);
int ReactToItem(Monster* monster, std::unique_ptr<Item> item, int thrown, int reaction);

// A thrown or fired item comes down on (x, y): it may close a pit, break,
// or lie there for the PC to take back.
void LandThrownItem(int x, int y, std::unique_ptr<Item> item);

// ---- Steps the reactions share --------------------------------------------------------

// Sets the attitude and marks the change.
void SetReactionAttitude(Monster* monster, int attitude);
// A companion's loyalty grows (or shrinks) by `amount`; others are unchanged.
void ChangeCompanionLoyalty(Monster* monster, int amount);
// The item is put on the monster's square.
void DropItemAtMonster(const Monster* monster, std::unique_ptr<Item> item);
// The same, with the reward mark, so that companions leave it alone.
void DropRewardItemAtMonster(const Monster* monster, std::unique_ptr<Item> item);
// The item is put on the PC's square.
void PutItemAtPC(std::unique_ptr<Item> item);
// The monster is poisoned by the PC (`strength` for its hits) unless it
// resists poison.
void PoisonMonsterByPC(Monster* monster, int interval, int strength);
// The monster is unique (ghosts count as unique).
bool IsUniqueReactor(const Monster* monster);
// A new game or a load: the chances of a turn are drawn afresh, even in a
// turn of the same number as the last game's.
void ResetDistractionRolls();

}  // namespace varn
