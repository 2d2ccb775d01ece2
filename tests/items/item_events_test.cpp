// Item events: kicked items, poisoned potions, scattered equipment, the
// random mushroom and key kinds, Appraising feelings and the stone of the
// ages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn::test {
namespace {

// The PC stands at (20, 5); the kicked items lie east of it.
constexpr int kX = 21;
constexpr int kY = 5;
// The direction code handed to KickItems. An item that slides ends at kX + 1 on the same row,
// which is where the tests look for it.
constexpr int kEast = 2;

// Adds item, message and strength helpers to the command fixture. They can be static because they
// work on the global game state and message capture rather than on members.
class ItemEventsTest : public CommandTest {
 protected:
  // Builds a stack with its variable parts pinned down: status 1 is uncursed (0 is cursed, 2
  // blessed) and -1 means no prefix or suffix. Without this, chance at creation could change names
  // and outcomes that the tests compare. The caller owns the item until it is moved into a pile or
  // the backpack.
  static std::unique_ptr<Item> Plain(int kind, int64_t pieces = 1, int status = 1) {
    std::unique_ptr<Item> item = Stack(kind, pieces);
    item->status = status;
    item->prefix = -1;
    item->suffix = -1;
    return item;
  }

  // Reads and empties the capture in one go, so each check sees only what was said since the
  // previous call. Calling it for its effect alone throws away older messages.
  static std::string TakeMessages() {
    std::string text = GetCapturedMessages();
    ClearCapturedMessages();
    return text;
  }

  // Sets the base and the potential value together so that the two agree.
  static void SetStrength(int strength) {
    Game.Attributes.base[kStrength] = strength;
    Game.Attributes.potential[kStrength] = strength;
  }
};

// ---- Kicking ---------------------------------------------------------------------------

TEST_F(ItemEventsTest, AStatueHurtsTheFootUnlessStrengthBreaksIt) {
  // The break chance depends on strength, so the value is fixed here; the bounds after the loop
  // hold for 18 only.
  SetStrength(18);
  int breaks = 0;
  int wands = 0;
  constexpr int kKicks = 600;
  for (int kick = 0; kick < kKicks; ++kick) {
    // The square must be cleared between rounds, or rocks and wands of an earlier break would be
    // counted again. The check comes first because DeleteItemListAt stops the game on a square
    // without a list.
    if (HasItemsAt(kX, kY)) DeleteItemListAt(kX, kY);
    AddItemAt(kX, kY, Plain(kStatue));
    // A failed kick costs at least 2 hit points, so they are refilled each round; otherwise the
    // damage of hundreds of kicks would add up and kill the PC.
    Game.Vitals.hitPoints = 20;
    TakeMessages();
    KickItems(kX, kY, kEast);
    const std::string text = TakeMessages();
    // A statue still in place means the kick failed: the foot is hurt and the round ends here.
    // Everything below runs for broken statues only.
    if (FindItemOfTypeAt(kStatue, kX, kY) != nullptr) {
      EXPECT_NE(text.find("Ouch! That hurt."), std::string::npos) << text;
      EXPECT_LE(Game.Vitals.hitPoints, 18);
      continue;
    }
    ++breaks;
    EXPECT_NE(text.find("The statue shatters to pieces!"), std::string::npos) << text;
    EXPECT_NE(FindItemOfTypeAt(kRock, kX, kY), nullptr);
    // The list begins with a head node that carries no item, so the walk starts at its successor.
    for (ItemListNode* node = GetItemListAt(kX, kY)->next; node != nullptr; node = node->next) {
      if (GetItemCategory(node->item) == kCategoryWands) ++wands;
    }
  }
  // 18 in 200 kicks break it; 42 in 100 of the broken ones held a wand.
  EXPECT_GT(breaks, kKicks * 4 / 100);
  // At 18 in 200, 600 kicks give about 54 breaks. The limits of 24 and 90 are wide enough for
  // chance but still catch a wrong rate.
  EXPECT_LT(breaks, kKicks * 15 / 100);
  // With 54 breaks about 23 wands are expected. The limits follow the actual number of breaks,
  // here 10 and 37, so a lucky or unlucky first count does not upset the second.
  EXPECT_GT(wands, breaks / 5);
  EXPECT_LT(wands, breaks * 7 / 10);
}

TEST_F(ItemEventsTest, AMarbleStatueWithoutTreasureEndsTheBugPlague) {
  // High strength makes a break within the 100 kicks of the loop very likely; the assertion after
  // the loop ends the test if none came.
  SetStrength(99);
  std::unique_ptr<Item> statue = Plain(kMarbleStatue);
  statue->special = 0;
  // The case depends on a statue that holds nothing, so this is made certain before the kicks
  // begin.
  ASSERT_EQ(StatueTreasure(statue.get()), nullptr);
  AddItemAt(kX, kY, std::move(statue));
  // Stops at the first kick that breaks the statue. The messages are not taken inside the loop, so
  // the text read afterwards covers all the kicks, including the one that counts.
  for (int kick = 0; kick < 100 && FindItemOfTypeAt(kMarbleStatue, kX, kY) != nullptr; ++kick) {
    Game.Vitals.hitPoints = 20;
    KickItems(kX, kY, kEast);
  }
  ASSERT_EQ(FindItemOfTypeAt(kMarbleStatue, kX, kY), nullptr);
  const std::string text = TakeMessages();
  EXPECT_NE(text.find("This act of pillaging makes you feel like a true hero!"), std::string::npos);
  EXPECT_NE(text.find("strange inner peace"), std::string::npos);
  EXPECT_EQ(Game.BugPlagueStopped, 1);
}

TEST_F(ItemEventsTest, KickedGlassShatters) {
  int glass = -1;
  for (int kind = 0; kind < kItemKindCount && glass < 0; ++kind) {
    // Takes the first glass kind of the table that is no artifact, so the test does not depend on
    // one particular item. If there is none, glass stays -1 and the assertion below reports it.
    if (!IsArtifactType(kind) && MaterialOfType(kind) == kMaterialGlass) glass = kind;
  }
  ASSERT_GE(glass, 0);
  // Two pieces, to show that the whole stack breaks and not just one of it.
  AddItemAt(kX, kY, Plain(glass, 2));
  KickItems(kX, kY, kEast);
  EXPECT_FALSE(HasItemsAt(kX, kY));
  // The square beyond is checked too, since an item that merely slid away would also leave its old
  // square empty.
  EXPECT_FALSE(HasItemsAt(kX + 1, kY));
  EXPECT_NE(TakeMessages().find("is shattered to pieces!"), std::string::npos);
}

TEST_F(ItemEventsTest, HeavyStacksHurtAndSlide) {
  AddItemAt(kX, kY, Plain(kAnvil));
  KickItems(kX, kY, kEast);
  std::string text = TakeMessages();
  EXPECT_NE(text.find("Aargh! That definitely hurt!"), std::string::npos) << text;
  EXPECT_NE(text.find("The anvil slides to the east."), std::string::npos) << text;
  EXPECT_LT(Game.Vitals.hitPoints, 20);
  // The slide and the pain go together: a kick that hurts the foot can still move the item.
  EXPECT_FALSE(HasItemsAt(kX, kY));
  EXPECT_NE(FindItemOfTypeAt(kAnvil, kX + 1, kY), nullptr);

  // So many pieces that the damage would overflow: it saturates and kills.
  Game.Vitals.hitPoints = 20;
  // Even doubling 2^62 gives 2^63, one more than a signed 64-bit number can hold. A wrapped
  // product could turn negative and heal the PC instead, which the check on the hit points would
  // show.
  AddItemAt(kX, kY, Plain(kHugeRock, int64_t{1} << 62));
  KickItems(kX, kY, kEast);
  EXPECT_LE(Game.Vitals.hitPoints, 0);
}

TEST_F(ItemEventsTest, AHugeRockFillsAPit) {
  PlaceFeature(kX + 1, kY, kFeaturePit);
  AddItemAt(kX, kY, Plain(kHugeRock));
  UpdateView();
  KickItems(kX, kY, kEast);
  EXPECT_NE(TakeMessages().find("The huge rock fills the pit and closes it!"), std::string::npos);
  // Feature 0 is no feature, so the pit is gone and not just covered.
  EXPECT_EQ(GetFeature(kX + 1, kY), 0);
  EXPECT_FALSE(HasItemsAt(kX, kY));
  // The rock is used up by the filling: it lies neither where it was kicked nor where the pit was.
  EXPECT_FALSE(HasItemsAt(kX + 1, kY));
}

TEST_F(ItemEventsTest, TheBorderAndWallsStopAKickedItem) {
  AddItemAt(kX, kY, Plain(kDagger));
  PlaceTile(kX + 1, kY, kTileBorder);
  UpdateView();
  KickItems(kX, kY, kEast);
  // The refused dagger stays on its square, so the second half can kick the same one without
  // placing another.
  EXPECT_NE(TakeMessages().find("The dagger won't move!"), std::string::npos);
  PlaceTile(kX + 1, kY, kTileRock);
  UpdateView();
  // The second half is about an impassable square that is not the border, so this must hold before
  // the kick.
  ASSERT_FALSE(IsPassable(kX + 1, kY));
  KickItems(kX, kY, kEast);
  const std::string text = TakeMessages();
  // Either wording may come up for a blocked path, so both are accepted; what has to hold is that
  // the dagger stays put.
  EXPECT_TRUE(text.find("That path is blocked.") != std::string::npos ||
              text.find("This does not seem to work.") != std::string::npos)
      << text;
  EXPECT_NE(FindItemOfTypeAt(kDagger, kX, kY), nullptr);
}

// ---- Poison, scattering, random kinds ----------------------------------------------------

TEST_F(ItemEventsTest, APoisonousTouchTurnsHealingIntoKnownPoison) {
  // The change is noticed by touch when blind and by colour when sighted, so both cases run and
  // each expects its own word.
  for (const bool blind : {false, true}) {
    Game.StatusCounters.blindness = blind ? 10 : 0;
    UpdateView();
    std::unique_ptr<Item> potion = Plain(kPotionOfHealing);
    PoisonItem(potion.get());
    EXPECT_EQ(potion->id, kPotionOfPoison);
    // The potion becomes known along with its new kind, even for a blind PC.
    EXPECT_EQ(potion->known, 1);
    EXPECT_NE(TakeMessages().find(blind ? "warmer" : "sick green"), std::string::npos);
  }
  // Poison cannot be poisoned further, and the empty text shows that no change is announced.
  std::unique_ptr<Item> poison = Plain(kPotionOfPoison);
  PoisonItem(poison.get());
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(ItemEventsTest, ScatteringNeedsAPackAndLosesAboutATenth) {
  // Only something worn and an empty backpack: nothing may be scattered and the worn item has to
  // stay. It remains on for the second half, where it counts as one more item.
  Wear(kHeadPart, kDagger);
  ScatterCarriedItems();
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_NE(GetItemAtBodyPart(kHeadPart), nullptr);

  constexpr int kStacks = 300;
  for (int i = 0; i < kStacks; ++i) {
    std::unique_ptr<Item> item = Plain(kDagger);
    item->special = i;  // keeps the stacks apart
    AddItemToBackpack(std::move(item));
  }
  // Puts a border square inside the map, so that the scan below can notice an item landing on one.
  PlaceTile(30, 8, kTileBorder);
  ScatterCarriedItems();
  EXPECT_NE(TakeMessages().find("Suddenly your equipment disappears!"), std::string::npos);
  EXPECT_TRUE(BackpackIsEmpty());
  EXPECT_EQ(GetItemAtBodyPart(kHeadPart), nullptr);
  int64_t landed = 0;
  // Searches the whole map, as the items may land anywhere. Each stack holds a single piece, so
  // adding up the pieces gives the number of items that survived.
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!HasItemsAt(x, y)) continue;
      EXPECT_TRUE(IsPassable(x, y)) << x << "," << y;
      EXPECT_NE(GetTile(x, y), kTileBorder) << x << "," << y;
      landed += CountItemsAt(x, y);
    }
  }
  // 301 items were at stake, the 300 stacks and the worn dagger. A tenth of that is about 30, so
  // 11 to 54 losses are accepted.
  const int64_t lost = kStacks + 1 - landed;
  EXPECT_GT(lost, 10);
  EXPECT_LT(lost, 55);
}

TEST_F(ItemEventsTest, AScatteredItemFindsTheOnlyFloorOrThePCsSquare) {
  ClearLevel();
  // After the clearing this is the one floor square of the level, so there is no other floor for a
  // scattered item to find.
  PlaceTile(3, 3, kTileRoomFloor);
  for (int i = 0; i < 20; ++i) {
    std::unique_ptr<Item> item = Plain(kDagger);
    item->special = i;
    ScatterItem(std::move(item));
  }
  // Half of the 20 is enough, because some items may be lost on the way.
  EXPECT_GE(CountItemsAt(3, 3), 10);
  // Now no floor is left at all and the PC's square has to serve. The old pile is deleted so that
  // nothing remains from the first part.
  PlaceTile(3, 3, kTileRock);
  DeleteItemListAt(3, 3);
  // These daggers are alike and may merge, which does no harm since CountItemsAt counts pieces and
  // not stacks.
  for (int i = 0; i < 10; ++i) ScatterItem(Plain(kDagger));
  EXPECT_GE(CountItemsAt(Game.Vitals.x, Game.Vitals.y), 5);
}

TEST_F(ItemEventsTest, MushroomDropsFollowTheirWeights) {
  int daggers = 0;
  int swirly = 0;
  // The expected counts stand for 2 and 3 parts in 17, and 17000 draws make each part worth 1000.
  // The tolerances are nearly five standard deviations (about 42 and 50), so a fair generator
  // stays well inside them.
  for (int i = 0; i < 17000; ++i) {
    const int kind = RandomMushroomKind();
    if (kind == kDagger) ++daggers;
    if (kind == 837) ++swirly;
    EXPECT_TRUE(kind == kDagger || (kind >= 837 && kind <= 852)) << kind;
  }
  EXPECT_NEAR(daggers, 2000, 200);
  EXPECT_NEAR(swirly, 3000, 250);
  for (int i = 0; i < 50; ++i) {
    const int key = RandomKeyKind();
    EXPECT_GE(key, 350);
    EXPECT_LE(key, 355);
  }
  std::unique_ptr<Item> key = CreateRandomKey();
  ASSERT_NE(key, nullptr);
  EXPECT_GE(key->id, 350);
  EXPECT_LE(key->id, 355);
}

TEST_F(ItemEventsTest, ReducingByStatusKeepsAThirdAHalfOrTwoThirds) {
  // 12 divides evenly by 2 and 3, so rounding plays no part: blessed leaves 12 / 3 = 4, uncursed
  // 12 / 2 = 6 and cursed 12 * 2 / 3 = 8. The function changes the variable it is given, hence the
  // fresh value in each round.
  for (const auto& [status, expected] : {std::pair{2, 4}, std::pair{1, 6}, std::pair{0, 8}}) {
    std::unique_ptr<Item> item = Plain(kDagger, 1, status);
    int value = 12;
    ReduceByItemStatus(item.get(), value);
    EXPECT_EQ(value, expected) << status;
  }
}

TEST_F(ItemEventsTest, ItemsMoveBetweenSquaresAndRestack) {
  AddItemAt(kX, kY, Plain(kRock, 2));
  AddItemAt(kX, kY, Plain(kDagger));
  AddItemAt(kX + 1, kY, Plain(kRock, 3));
  // The 2 rocks join the 3 already there to make 5, while the dagger finds no partner and becomes
  // the second stack.
  MoveItemsBetweenSquares(kX, kY, kX + 1, kY);
  EXPECT_FALSE(HasItemsAt(kX, kY));
  EXPECT_EQ(CountItemStacksAt(kX + 1, kY), 2);
  EXPECT_EQ(FindItemOfTypeAt(kRock, kX + 1, kY)->pieces, 5);
  // Source and target are the same square here; the pile must neither vanish nor double.
  MoveItemsBetweenSquares(kX + 1, kY, kX + 1, kY);
  EXPECT_EQ(CountItemStacksAt(kX + 1, kY), 2);
}

// ---- Feelings ----------------------------------------------------------------------------

TEST_F(ItemEventsTest, FeelingsComeAtTheProfessionsIntervalOncePerSkillValue) {
  LearnPCSkill(kSkillAppraising, 100);
  // The skill is read back instead of assumed to be 100, because this value is what a check stores
  // in the item.
  const int appraising = GetPCSkill(kSkillAppraising);
  ASSERT_GT(appraising, 0);
  for (const auto& [profession, interval] : {std::pair{kWizard, 75}, std::pair{kFighter, 500}}) {
    Game.Identity.classIndex = profession;
    std::unique_ptr<Item> item = Plain(kDagger);
    item->known = 0;
    AddItemToBackpack(std::move(item));
    Item* dagger = GetBackpackItem(0);
    // One turn short of the interval nothing may be checked: turn 74 for the wizard and 499 for
    // the fighter. The next turn then triggers the check.
    Game.Vitals.turnCounter = interval - 1;
    CheckItemFeelings();
    EXPECT_EQ(dagger->value_checked, 0) << profession;
    Game.Vitals.turnCounter = interval;
    CheckItemFeelings();
    EXPECT_EQ(dagger->value_checked, appraising) << profession;
    // The backpack must be empty again, since the next round expects its own dagger at index 0.
    // The pointer is dead after this.
    DeleteItemFromBackpack(dagger);
  }

  // A failed check is not tried again at the same value.
  std::unique_ptr<Item> item = Plain(kDagger);
  item->value_checked = appraising;
  EXPECT_FALSE(CheckItemFeeling(item.get(), appraising));
  EXPECT_EQ(item->value_known, 0);
  bool felt = false;
  // Each value differs from the one tried before, so every round gets a new chance. The first
  // success ends the loop.
  for (int value = 1; value <= 200 && !felt; ++value) felt = CheckItemFeeling(item.get(), value);
  ASSERT_TRUE(felt);
  EXPECT_EQ(item->value_known, 1);
  EXPECT_NE(TakeMessages().find("feeling about the"), std::string::npos);
  // Once the feeling has come, even a value that was not tried before gives no second one.
  EXPECT_FALSE(CheckItemFeeling(item.get(), 500));
}

// The article goes with the feeling's word, whatever the item's name starts
// with. Of the words only "amazing" begins with a vowel, and no item of the
// game reaches it (it takes a lucky artifact): the vowels here are the
// names'.
TEST_F(ItemEventsTest, TheFeelingsArticleAgreesWithItsWord) {
  LearnPCSkill(kSkillAppraising, 100);
  const struct {
    int kind;
    bool status_known;
    const char* sentence;
  } kCases[] = {
      {kDagger, true, "You have a mediocre feeling about the uncursed dagger."},
      {kManaclesOfMadness, false, "You have a superb feeling about the iron manacles."},
      {kDagger, false, "You have a mediocre feeling about the dagger."},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<Item> item = Plain(c.kind);
    // The items stay unidentified, so the manacles go by their appearance and their real name is
    // not given away.
    item->known = 0;
    // A known status puts "uncursed" into the name, giving a name that starts with a vowel while
    // the feeling's word does not.
    item->status_known = c.status_known ? 1 : 0;
    bool felt = false;
    for (int value = 1; value <= 200 && !felt; ++value) felt = CheckItemFeeling(item.get(), value);
    ASSERT_TRUE(felt) << c.sentence;
    // The whole text is compared, so the failed tries before the success must have been silent.
    EXPECT_EQ(TakeMessages(), c.sentence);
  }
}

// ---- The stone of the ages ---------------------------------------------------------------

TEST_F(ItemEventsTest, TheStoneOfTheAgesFillsUpStepByStep) {
  Game.Misc.naturalAge = 30;
  Game.Misc.magicalAge = 0;
  Game.Misc.maximumAge = 39;  // a span of 10 years
  Item* stone = Wear(kNeckPart, kStoneOfTheAges, 1);
  const char* const kSteps[] = {
      "Nonetheless your memory seems to take some damage...",
      "Nonetheless your memory seems to deteriorate and you feel less agile...",
      "Nonetheless your memory becomes wrecked and you start to bleed from your ears",
  };
  for (const char* step : kSteps) {
    // Each call fills one span of 10 years, so the total goes 10, 20, 30 and every step brings its
    // own, worse message.
    StoneOfAgesAbsorbsAgeing(stone, 10);  // 10 years absorbed when uncursed
    const std::string text = TakeMessages();
    EXPECT_NE(text.find("glows deep red as it absorbs the malovent energies..."), std::string::npos);
    EXPECT_NE(text.find(step), std::string::npos) << text;
  }
  // The stone keeps the absorbed years in weapon_experience. Up to here it has taken everything,
  // so the PC has not aged.
  EXPECT_EQ(stone->weapon_experience, 30);
  EXPECT_EQ(Game.Misc.magicalAge, 0);

  // Full: 13 more make 43, 3 past four spans: one year of magical age.
  StoneOfAgesAbsorbsAgeing(stone, 13);
  const std::string text = TakeMessages();
  EXPECT_EQ(Game.Misc.magicalAge, 1);
  EXPECT_NE(text.find("at least partially!"), std::string::npos);
  const std::string fits = "Additionally your body is going through heavy fits!";
  const size_t at = text.find(fits);
  EXPECT_NE(at, std::string::npos) << text;
  // Searches on from behind the first hit with a shorter text, so a second mention of the fits is
  // caught even if it opens with other words.
  EXPECT_EQ(text.find("heavy fits!", at + fits.size()), std::string::npos) << text;
  EXPECT_GT(Game.StatusCounters.slowness, 0);
}

}  // namespace
}  // namespace varn::test
