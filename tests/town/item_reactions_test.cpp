// Monsters' reactions to the items the PC gives or throws them, and where
// thrown items come down.
#include "town/item_reactions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "core/message_line.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "tests/town/talk_fixture.h"
#include "town/quests.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// These states belong to the table of classifications alone; the loop there turns them into a
// sleep timer or a paralysis, and awake needs no step.
constexpr int kAwake = 0;
constexpr int kAsleep = 1;
constexpr int kParalysed = 2;

// Far enough below zero for the ratling and the sage to treat the PC as chaotic; the tests use 0
// for the contrast.
constexpr int kChaoticAlignment = -2000;

class ItemReactionTest : public TalkTest {
 protected:
  // Fixes special, prefix and suffix, so that an item does not depend on what Stack leaves in
  // them. For a corpse, special holds the kind of the dead monster.
  static std::unique_ptr<Item> Thing(int kind, int64_t pieces = 1, int special = 0) {
    std::unique_ptr<Item> item = Stack(kind, pieces);
    item->special = special;
    item->prefix = -1;
    item->suffix = -1;
    return item;
  }

  static std::unique_ptr<Item> Corpse(int monster_kind) { return Thing(kCorpse, 1, monster_kind); }

  // The alignment that these changes, one after the other, give from `start`.
  static int AlignmentAfter(int start, std::initializer_list<int64_t> changes) {
    // Expected values run through the game's own ChangePCAlignment, so any scaling or limit it
    // applies is included. The changes are applied one by one because the result of one can affect
    // the next. The real alignment is put back, which lets a test call this after the reaction it
    // checks.
    const int saved = Game.Misc.alignment;
    Game.Misc.alignment = start;
    for (int64_t change : changes) ChangePCAlignment(change);
    const int result = Game.Misc.alignment;
    Game.Misc.alignment = saved;
    return result;
  }

  // Counts on the monster's own square, where refused gifts, rewards and landed throws come to
  // lie.
  static int64_t Here(const Monster* monster, int kind) {
    return PiecesOfKind(GetItemListAt(monster->x, monster->y), kind);
  }
  static int64_t AtPC(int kind) { return PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kind); }

  // Hands the item over and gives up its ownership, so a test must look for it on the map
  // afterwards. Messages are cleared first, which leaves just this reaction's text to check.
  static void Give(Monster* monster, std::unique_ptr<Item> item) {
    ClearCapturedMessages();
    ReactToItem(monster, std::move(item), 0);
  }
  // Classifies before the item is moved away, since the pointer is needed for that. The result is
  // passed on, so that a question asked while classifying is not asked a second time by
  // ReactToItem.
  static void Throw(Monster* monster, std::unique_ptr<Item> item) {
    ClearCapturedMessages();
    const int reaction = ClassifyItemReaction(monster, item.get(), 1);
    ReactToItem(monster, std::move(item), 1, reaction);
  }

  // Changes the class and level alone; the glove slap needs level 18 or more, so the tests use 20
  // and 17.
  static void MakeDuelist(int level) {
    Game.Identity.classIndex = 21;
    Game.Vitals.level = level;
  }
};

TEST_F(ItemReactionTest, ClassifiesWhoReactsToWhat) {
  struct Case {
    const char* what;
    int monster;
    int attitude;
    int state;
    int level_kind;
    int item;
    int special;
    int thrown;
    ItemReaction expected;
  };
  // For rows in which the place does not decide. The two rows with a level kind show that in
  // Vezavoz a carpenter has to be peaceful to take a hatchet.
  const int plain = -1;
  // Neighbouring rows often differ in one field, so a failure points at the rule concerned. A
  // sleeping dog ignores a thrown bone but gets one that is handed over; a healing potion counts
  // as supplies for a peaceful healer and as a missile for an angry one.
  const Case cases[] = {
      {"bone thrown at a sleeping large dog", kLargeDog, kAttitudeStandard, kAsleep, plain,
       kBone, 0, 1, kNoItemReaction},
      {"bone handed to a sleeping large dog", kLargeDog, kAttitudeStandard, kAsleep, plain,
       kBone, 0, 0, kReactionTreatForDog},
      {"potion thrown at a paralysed farmer", kFarmerMonster, kAttitudeStandard, kParalysed, plain,
       kPotionOfHealing, 0, 1, kReactionThrownPotion},
      {"healing potion thrown at a peaceful healer", kHealerMonster, kAttitudePeaceful, kAwake, plain,
       kPotionOfHealing, 0, 1, kReactionHealersSupplies},
      {"healing potion thrown at an angry healer", kHealerMonster, kAttitudeAggravated, kAwake, plain,
       kPotionOfHealing, 0, 1, kReactionThrownPotion},
      {"gold for a farmer", kFarmerMonster, kAttitudeStandard, kAwake, plain,
       kGoldPiece, 0, 0, kReactionGold},
      {"gauntlets given to a farmer", kFarmerMonster, kAttitudeStandard, kAwake, plain, kGauntlets, 0, 0,
       kReactionGloveSlap},
      {"a sickle for a peaceful farmer", kFarmerMonster, kAttitudePeaceful, kAwake, plain,
       kSickle, 0, 0, kReactionToolForFarmer},
      {"a sickle for a wary farmer", kFarmerMonster, kAttitudeStandard, kAwake, plain,
       kSickle, 0, 0, kNoItemReaction},
      {"seeds for a farmer", kFarmerMonster, kAttitudeStandard, kAwake, plain,
       kHerbSeed, 0, 0, kReactionSeedsForFarmer},
      {"the cute dog's corpse for the tiny girl", kTinyGirl, kAttitudePeaceful, kAwake, plain,
       kCorpse, kCuteDog, 0, kReactionDogCorpseForGirl},
      {"candy for the tiny girl", kTinyGirl, kAttitudePeaceful, kAwake, plain,
       kBitOfPlainCandy, 0, 0, kReactionCandyForGirl},
      {"candy for a child", kChild, kAttitudePeaceful, kAwake, plain, kBitOfPlainCandy, 0, 0, kReactionCandy},
      {"a dragon's own kind's corpse", kRedDragonHatchling, kAttitudeStandard, kAwake, plain, kCorpse,
       kRedDragonHatchling, 0, kReactionOwnKindsCorpse},
      {"blue scale mail for a blue dragon", kBlueDragonHatchling, kAttitudeStandard, kAwake, plain,
       kBlueDragonScaleMail, 0, 0, kReactionDragonHide},
      {"a hatchet for a wary carpenter of Vezavoz", kCarpenter, kAttitudeStandard, kAwake,
       kLevelKindVezavoz, kHatchet, 0, 0, kNoItemReaction},
      {"a hatchet for a peaceful carpenter of Vezavoz", kCarpenter, kAttitudePeaceful, kAwake,
       kLevelKindVezavoz, kHatchet, 0, 0, kReactionHatchet},
      {"a hatchet for a mad carpenter elsewhere", kMadCarpenter, kAttitudeAggravated, kAwake, plain,
       kHatchet, 0, 1, kReactionHatchet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level kind outlasts a row, so each row sets its own, even the plain one.
    SetLevelKind(c.level_kind);
    Monster* monster = Neighbour(c.monster, c.attitude);
    if (c.state == kAsleep) monster->sleep_timer = 50;
    if (c.state == kParalysed) ParalyzeMonster(monster, 50);
    // Classifying takes a plain pointer and leaves the item with the test, which frees it at the
    // end of the row.
    const std::unique_ptr<Item> item = Thing(c.item, 1, c.special);
    EXPECT_EQ(ClassifyItemReaction(monster, item.get(), c.thrown), c.expected);
    // The next row's monster needs the same square.
    DeleteMonsterAt(kEastX, kEastY);
  }
}

TEST_F(ItemReactionTest, ADogSnatchesABoneHandedToIt) {
  Monster* dog = Neighbour(kLargeDog, kAttitudeStandard);
  Give(dog, Thing(kBone));
  EXPECT_TRUE(Contains(Messages(), "The large dog snatches the bone.")) << Messages();
  EXPECT_EQ(Here(dog, kBone), 0);
  // The bone is neither on the ground nor back with the PC, so the dog really used it up.
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kBone), 0);

  // An attitude outside the known ones stays as it is: the game goes on.
  dog->attitude = 9;
  // Twelve bones of status 2 give a change of attitude repeated chances to show itself.
  for (int k = 0; k < 12; ++k) {
    std::unique_ptr<Item> bone = Thing(kBone);
    bone->status = 2;
    Give(dog, std::move(bone));
  }
  EXPECT_EQ(dog->attitude, 9);
}

TEST_F(ItemReactionTest, ABeggarHailsAGenerousPCAndAnAttackerKeepsOnlyPartOfTheGold) {
  Monster* beggar = Neighbour(kBeggar, kAttitudeStandard);
  // Kept before the gift, since the expected change has to start from the value the PC had then.
  const int start = Game.Misc.alignment;
  Give(beggar, Thing(kGoldPiece, 200));
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "gratefully accepts the pieces of gold.")) << said;
  EXPECT_TRUE(Contains(said, "hails at you!")) << said;
  EXPECT_EQ(Game.Misc.alignment, AlignmentAfter(start, {10}));
  // A generous gift does not stay in the beggar's purse, in contrast to the attacker's share
  // further down.
  EXPECT_EQ(beggar->gold, 0);
  EXPECT_NE(beggar->flags & kMonsterOneTimeEvent, 0u);
  EXPECT_EQ(beggar->attitude, kAttitudeFriendly);

  DeleteMonsterAt(kEastX, kEastY);
  Monster* attacker = Neighbour(kBeggar, kAttitudeStandard);
  // Action and target together mark the beggar as fighting the PC; the attitude is the same as
  // before, so the fight alone makes the difference.
  attacker->minor_action = kMonsterActionAttackTarget;
  attacker->minor_target = kTargetPC;
  Give(attacker, Thing(kGoldPiece, 200));
  EXPECT_TRUE(Contains(Messages(), "grabs the gold but does not react otherwise!"));
  // The share kept is tested as a range, 0 to 199, and not as one number. The event flag stays
  // clear, so this gift does not count as the hailing.
  EXPECT_GE(attacker->gold, 0);
  EXPECT_LT(attacker->gold, 200);
  EXPECT_EQ(attacker->flags & kMonsterOneTimeEvent, 0u);
}

TEST_F(ItemReactionTest, APeacefulHealerCatchesAThrownPotionWithAWarning) {
  Monster* healer = Neighbour(kHealerMonster, kAttitudePeaceful);
  // The peaceful attitude makes this a delivery of supplies: the potion is pocketed and neither
  // breaks nor lands on the square.
  Throw(healer, Thing(kPotionOfHealing));
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Be careful! You might break this useful item!")) << said;
  EXPECT_TRUE(Contains(said, "pockets the")) << said;
  EXPECT_EQ(Here(healer, kPotionOfHealing), 0);
}

TEST_F(ItemReactionTest, TheGloveSlapIsAskedOncePerThrowAndOnlyOfAHighDuelist) {
  // Level 20 lies above the limit of 18, so the slap is possible.
  MakeDuelist(20);
  Monster* ratling = Neighbour(kDementedRatling, kAttitudePeaceful);
  // Asking nothing, the fire command's check counts a possible slap.
  EXPECT_TRUE(HasItemReaction(ratling, Thing(kGauntlets).get(), 1));
  // Typed after the check above and before the throw: the one key answers the one question that
  // classifying asks. If ReactToItem asked again, no answer would be left for it.
  Type("S");
  Throw(ratling, Thing(kGauntlets));
  EXPECT_EQ(Here(ratling, kGauntlets), 1);
  // The other answer turns the slap down, and the classification then falls through to no
  // reaction.
  Type("G");
  std::unique_ptr<Item> second = Thing(kGauntlets);
  const int reaction = ClassifyItemReaction(ratling, second.get(), 1);
  EXPECT_EQ(reaction, kNoItemReaction);
  // Not a slap: the gauntlets hit the ratling and land.
  ReactToItem(ratling, std::move(second), 1, reaction);
  // At least one, because the first pair may still lie here whatever becomes of the second.
  EXPECT_GE(Here(ratling, kGauntlets), 1);

  // Below level 18 the question never comes and later rules decide.
  MakeDuelist(17);
  EXPECT_NE(ClassifyItemReaction(ratling, Thing(kGauntlets).get(), 0), kReactionGloveSlap);
}

TEST_F(ItemReactionTest, SeedsAreCountedInPortionsOfThirty) {
  Monster* farmer = Neighbour(kFarmerMonster, kAttitudeStandard);
  const int start = Game.Misc.alignment;
  Give(farmer, Thing(kHerbSeed, 45));
  EXPECT_EQ(Game.SeedsGivenToFarmers, 45);
  // 30 seeds at full thanks, then 15 at a third (30 seeds given by then).
  EXPECT_EQ(Game.Misc.alignment, AlignmentAfter(start, {300, 50}));
}

TEST_F(ItemReactionTest, TheDementedRatlingCountsArtifactsOnlyFromAChaoticPC) {
  int artifact = -1;
  // Takes the first fitting ring from the item table, so the test does not depend on one
  // particular artifact. Chaos orbs are left out, and the loop ends as soon as a kind is found.
  for (int kind = 0; kind < kItemKindCount && artifact < 0; ++kind) {
    if (IsArtifactType(kind) && !IsChaosOrbType(kind) && CategoryOfType(kind) == kCategoryRings) {
      artifact = kind;
    }
  }
  ASSERT_GE(artifact, 0);
  Monster* ratling = Neighbour(kDementedRatling, kAttitudePeaceful);
  Give(ratling, Thing(artifact));
  EXPECT_TRUE(Contains(Messages(), "Ya izza fool!"));
  // A gift from a PC who is not chaotic leaves the count at 1000. The first from a chaotic one
  // brings it to 5, and the next lowers it to 4.
  EXPECT_EQ(Quests().RatlingArtifactsWanted, 1000);
  Game.Misc.alignment = kChaoticAlignment;
  Give(ratling, Thing(artifact));
  EXPECT_EQ(Quests().RatlingArtifactsWanted, 5);
  Give(ratling, Thing(artifact));
  EXPECT_EQ(Quests().RatlingArtifactsWanted, 4);
}

TEST_F(ItemReactionTest, TheCroneTakesOnlyWhatHerQuestAsksFor) {
  Monster* crone = Neighbour(kOldCrone, kAttitudePeaceful);
  Quests().OldCroneQuestState = 0;
  Give(crone, Thing(kBone));
  EXPECT_TRUE(Contains(Messages(), "Na, I don't need this."));
  EXPECT_EQ(Here(crone, kBone), 1);
  // The first node is the head of the list, so the item is in the second. A refused gift comes
  // back marked as a reward.
  EXPECT_NE(GetItemListAt(crone->x, crone->y)->next->item->flags & kItemReward, 0u);
  EXPECT_EQ(Quests().OldCroneQuestState, 0);
  Give(crone, Thing(kGiantBoarSkull));
  EXPECT_EQ(Quests().OldCroneQuestState, 1);
  EXPECT_EQ(Here(crone, kGiantBoarSkull), 0);

  Quests().OldCroneQuestState = 4;
  // A wand without charges is refused even at this stage, and the quest must not move on.
  std::unique_ptr<Item> empty_wand = Thing(kWandOfMonsterCreation);
  empty_wand->charges = 0;
  Give(crone, std::move(empty_wand));
  EXPECT_EQ(Quests().OldCroneQuestState, 4);
  EXPECT_EQ(Here(crone, kWandOfMonsterCreation), 1);
}

TEST_F(ItemReactionTest, TheTinyGirlMournsHerDogOnceAndIsShockedByAThrownCorpse) {
  Monster* girl = Neighbour(kTinyGirl, kAttitudePeaceful);
  const int start = Game.Misc.alignment;
  // The throw comes first because it must not use up the quest: it costs 5 points, and the corpse
  // stays on the ground.
  Throw(girl, Corpse(kCuteDog));
  EXPECT_TRUE(Contains(Messages(), "seems to be shocked."));
  EXPECT_EQ(Game.Misc.alignment, AlignmentAfter(start, {-5}));
  EXPECT_EQ(Here(girl, kCorpse), 1);

  // The throw has already moved the alignment, so the gift needs a new starting value.
  const int before = Game.Misc.alignment;
  Give(girl, Corpse(kCuteDog));
  EXPECT_EQ(Quests().TinyGirlQuestState, 4);
  EXPECT_EQ(Game.Misc.alignment, AlignmentAfter(before, {600}));
  const int after = Game.Misc.alignment;
  // The same gift again changes neither the quest nor the alignment, so the 600 points cannot be
  // collected twice.
  Give(girl, Corpse(kCuteDog));
  EXPECT_EQ(Quests().TinyGirlQuestState, 4);
  EXPECT_EQ(Game.Misc.alignment, after);
}

TEST_F(ItemReactionTest, TheMadMinstrelLeavesCursedScrollsOnlyWhenSeen) {
  for (const bool seen : {true, false}) {
    SCOPED_TRACE(seen ? "seen" : "unseen");
    // Both passes start from the same state, so the 1 expected below is set anew by each gift. The
    // tome counts whether or not the minstrel is seen; just the scrolls depend on it.
    Game.LibrarianTomeState = 0;
    Monster* minstrel = Neighbour(kMadMinstrel, kAttitudePeaceful);
    if (!seen) MakeMonsterInvisible(minstrel, 100);
    Give(minstrel, Thing(kWeirdTome));
    EXPECT_EQ(Game.LibrarianTomeState, 1);
    // The five scrolls appear under the PC and not under the minstrel, hence AtPC.
    EXPECT_EQ(AtPC(kScrollOfCorruptionRemoval), seen ? 5 : 0);
    if (seen) {
      EXPECT_EQ(GetItemListAt(Game.Vitals.x, Game.Vitals.y)->next->item->status, 0);
    }
    DeleteMonsterAt(kEastX, kEastY);
    // Scrolls left from the seen pass would make the unseen one fail; the square is empty after
    // the other, so it is checked first.
    if (HasItemsAt(Game.Vitals.x, Game.Vitals.y)) DeleteItemListAt(Game.Vitals.x, Game.Vitals.y);
  }
}

TEST_F(ItemReactionTest, TheAncientSageGivesHisWeaponOnceAndNeverToAChaoticPC) {
  Monster* sage = Neighbour(kAncientSage, kAttitudePeaceful);
  // The refusal is tested before the gift, to show that it leaves the deed flag clear and the
  // weapon still to be had.
  Game.Misc.alignment = kChaoticAlignment;
  Give(sage, Thing(kCrumpledScroll));
  EXPECT_EQ(Here(sage, kTridentOfTheRedRooster), 0);
  EXPECT_EQ(Here(sage, kCrumpledScroll), 1);
  EXPECT_EQ(Game.PCDeedsFlags & kDeedSageWeaponGiven, 0);

  Game.Misc.alignment = 0;
  Give(sage, Thing(kCrumpledScroll));
  EXPECT_EQ(Here(sage, kTridentOfTheRedRooster), 1);
  EXPECT_NE(Game.PCDeedsFlags & kDeedSageWeaponGiven, 0);
  Give(sage, Thing(kCrumpledScroll));
  EXPECT_TRUE(Contains(Messages(), "I did what I could."));
  // The count is still 1, so the third scroll brought no second trident.
  EXPECT_EQ(Here(sage, kTridentOfTheRedRooster), 1);
}

TEST_F(ItemReactionTest, UltraHealingOfAnyStatusCuresARabidDog) {
  for (const int status : {0, 1, 2}) {
    SCOPED_TRACE(status);
    Monster* dog = Neighbour(kRabidDog, kAttitudeStandard);
    std::unique_ptr<Item> potion = Thing(kPotionOfUltraHealing);
    potion->status = status;
    Give(dog, std::move(potion));
    // The square is read again after the cure, since the old pointer may not be the dog that now
    // stands there.
    const Monster* cured = GetMonsterAt(kEastX, kEastY);
    ASSERT_NE(cured, nullptr);
    EXPECT_EQ(cured->type, kLargeDog);
    EXPECT_EQ(cured->attitude, kAttitudeFriendly);
    DeleteMonsterAt(kEastX, kEastY);
  }
}

TEST_F(ItemReactionTest, AHugeRockClosesAPit) {
  PlaceFeature(kEastX, kEastY, kFeaturePit);
  ClearCapturedMessages();
  LandThrownItem(kEastX, kEastY, Thing(kHugeRock));
  EXPECT_TRUE(Contains(Messages(), "fills the pit and closes it!"));
  EXPECT_EQ(GetFeature(kEastX, kEastY), kFeatureNone);
  // The rock goes into the pit and does not remain as an item on the closed square.
  EXPECT_EQ(PiecesOfKind(GetItemListAt(kEastX, kEastY), kHugeRock), 0);
}

TEST_F(ItemReactionTest, ALandingItemBreaksOrLiesThereMarkedAsAReward) {
  int destroyed = 0;
  int kept = 0;
  // Whether the potion breaks is a matter of chance, so a hundred landings are made and both
  // outcomes have to occur.
  for (int k = 0; k < 100; ++k) {
    ClearCapturedMessages();
    LandThrownItem(kEastX, kEastY, Thing(kPotionOfHealing));
    const bool broke = Contains(Messages(), "is destroyed upon impact!");
    const ItemListNode* pile = GetItemListAt(kEastX, kEastY);
    // A list can consist of its head alone, so a pile counts from the second node on.
    const bool lies = pile != nullptr && pile->next != nullptr;
    // Exactly one of the two must hold: a potion that broke may not lie there, and one that
    // vanished without the message is an error too.
    EXPECT_NE(broke, lies);
    if (lies) {
      EXPECT_NE(pile->next->item->flags & kItemReward, 0u);
      ++kept;
      // Clears the square, or the next potion would seem to lie there even after breaking.
      DeleteItemListAt(kEastX, kEastY);
    }
    if (broke) ++destroyed;
  }
  EXPECT_GT(destroyed, 0);
  EXPECT_GT(kept, 0);
}

}  // namespace
}  // namespace varn::test
