// Item names: the composed text for known and unknown items, quantities,
// status words, gold, holy water, own names and notes, and the helpers
// callers combine with them.
#include "items/item_naming.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/items/item_fixture.h"
#include "town/shop_prices.h"

namespace varn {
namespace {

using test::ItemTest;

// One row of the naming test. make builds the item, switches then changes the global naming
// settings, and both are functions so that nothing happens until the loop has reset those settings
// for the row.
struct NameCase {
  const char* label;
  std::function<std::unique_ptr<Item>()> make;
  std::function<void()> switches;
  const char* name;
};

// Cuts a word that is too long: strncpy copies at most size - 1 bytes and the memset has already
// zeroed the field, so the last byte stays zero and ends the text.
void SetUncursedWord(const char* word) {
  std::memset(Game.UncursedWord, 0, sizeof Game.UncursedWord);
  std::strncpy(Game.UncursedWord, word, sizeof Game.UncursedWord - 1);
}

// Known takes the kind, the number of pieces and the status: 2 gives a blessed item, 1 an uncursed
// one, and 0 makes water unholy. Rows that clear status_known drop the status word from the
// expected text.
TEST_F(ItemTest, NamesFollowKnowledgeQuantityAndSwitches) {
  const NameCase cases[] = {
      {"dagger", [] { return Known(kDagger); }, [] {}, "uncursed dagger (+0, 1d4)"},
      {"uncursed word", [] { return Known(kDagger); }, [] { SetUncursedWord("plain"); }, "plain dagger (+0, 1d4)"},
      {"short status", [] { return Known(kDagger); }, [] { SetShortStatusWords(true); }, "u dagger (+0, 1d4)"},
      {"short word", [] { return Known(kDagger); },
       [] {
         // The short form is cut from the replacement word, so "plain" gives "p" where the
         // built-in word gives "u".
         SetUncursedWord("plain");
         SetShortStatusWords(true);
       },
       "p dagger (+0, 1d4)"},
      {"blessed short", [] { return Known(kDagger, 1, 2); }, [] { SetShortStatusWords(true); },
       "b dagger (+0, 1d4)"},
      {"arrows",
       [] {
         auto item = Known(kArrow, 3);
         item->status_known = 0;
         return item;
       },
       [] {}, "bundle of 3 arrows (+0, 1d6)"},
      {"rocks",
       [] {
         auto item = Known(kRock, 3);
         item->status_known = 0;
         return item;
       },
       [] {}, "heap of 3 rocks (+0, 1d3)"},
      {"arrows without heaps",
       [] {
         // With heap naming off the group word goes but the count stays: "bundle of 3 arrows"
         // becomes "3 arrows".
         auto item = Known(kArrow, 3);
         item->status_known = 0;
         return item;
       },
       [] { SetHeapNaming(false); }, "3 arrows (+0, 1d6)"},
      {"rocks without heaps",
       [] {
         auto item = Known(kRock, 3);
         item->status_known = 0;
         return item;
       },
       [] { SetHeapNaming(false); }, "3 rocks (+0, 1d3)"},
      {"gold", [] { return Known(kGoldPiece, 250); }, [] {}, "250 gold pieces"},
      {"one gold piece", [] { return Known(kGoldPiece, 1); }, [] {}, "1 gold piece"},
      {"holy water", [] { return Known(kPotionOfWater, 1, 2); }, [] {}, "potion of holy water"},
      {"unholy water", [] { return Known(kPotionOfWater, 2, 0); }, [] {}, "heap of 2 potions of unholy water"},
      {"plain water", [] { return Known(kPotionOfWater, 1, 1); }, [] {}, "uncursed potion of water"},
      {"unknown potion",
       [] {
         auto item = Known(kPotionOfWater);
         item->known = 0;
         item->status_known = 0;
         return item;
       },
       [] {}, "watery potion"},
      {"note as typed",
       [] {
         // The note holds characters that printf would interpret; the name must show them
         // unchanged.
         auto item = Known(kDagger);
         ItemTest::SetNote(item.get(), "%s%n~!");
         return item;
       },
       [] {}, "uncursed dagger (+0, 1d4) {%s%n~!}"},
      {"affixes",
       [] {
         // Fixes the order of the parts: status, broken, prefix, kind, suffix, then the numbers,
         // where a damage modifier of 6 turns 1d4 into 1d4+6.
         auto item = Known(kDagger);
         item->prefix = 1;
         item->suffix = 14;
         item->me_damage_mod = 6;
         item->broken = 1;
         return item;
       },
       [] {}, "uncursed broken wicked dagger of mayhem (+0, 1d4+6)"},
      {"protected metal", [] {
         auto item = Known(kDagger);
         item->flags |= kItemProtected;
         item->status_known = 0;
         return item;
       },
       [] {}, "rustproof dagger (+0, 1d4)"},
      {"own name",
       [] {
         // An own name stands in quotes between the kind and the numbers; with long names off, the
         // next row shows (named) in the same place.
         auto item = Known(kDagger);
         std::strcpy(item->christened_name, "Needlework");
         item->status_known = 0;
         return item;
       },
       [] {}, "dagger \"Needlework\" (+0, 1d4)"},
      {"own name when long names are off",
       [] {
         auto item = Known(kDagger);
         std::strcpy(item->christened_name, "Needlework");
         item->status_known = 0;
         return item;
       },
       [] { DisableLongCustomNames(); }, "dagger (named) (+0, 1d4)"},
      {"armour suffix",
       [] {
         auto item = Known(kLeatherArmor);  // leather armor
         item->suffix = 26;
         item->pv_mod = 7;
         item->status_known = 0;
         return item;
       },
       [] {}, "leather armor of protection [+0, +7]"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The settings are global. Without this reset heap naming, switched off for the rocks, would
    // still be off for the two unholy potions. The row's own switches must come after it, or it
    // would undo them.
    ResetItemNamingSwitches();
    SetUncursedWord("");
    std::unique_ptr<Item> item = c.make();
    c.switches();
    EXPECT_EQ(ItemName(item.get()), c.name);
  }
  EXPECT_EQ(ItemName(nullptr), "-");
}

TEST_F(ItemTest, UnknownItemsShowTheirAppearanceFeelingPriceAndNote) {
  std::unique_ptr<Item> potion = Known(kPotionOfHealing);
  potion->known = 0;
  potion->status_known = 0;
  // The look is asked for instead of written out, since a new game shuffles appearances among the
  // potions.
  const std::string appearance = UnidentifiedNameOfType(kPotionOfHealing);
  EXPECT_EQ(ItemName(potion.get()), appearance);
  potion->value_known = 1;
  potion->unpaid = 1;
  SetNote(potion.get(), "red");
  // Price and quality come from the helpers themselves, so this checks which parts appear and in
  // what order, not the amounts: unpaid price, quality in braces, note last.
  EXPECT_EQ(ItemName(potion.get()), appearance + " (unpaid, " + std::to_string(ItemShopPrice(potion.get())) + "gp) {" +
                                        ItemQualityWord(potion.get()) + "} {red}");
  // Two pieces switch to the plural appearance behind the heap word. With unpaid and value_known
  // cleared, price and quality disappear while the note stays.
  potion->pieces = 2;
  potion->unpaid = 0;
  potion->value_known = 0;
  EXPECT_EQ(ItemName(potion.get()),
            "heap of 2 " + UnidentifiedPluralOfType(kPotionOfHealing) + " {red}");
}

TEST_F(ItemTest, ASuffixJoinsANameThatHasAnOfWithAnd) {
  std::unique_ptr<Item> girdle = Known(110);  // girdle of giant strength
  // The kind's name already contains "of", so the suffix is joined with "and" instead of a second
  // "of". The leading space belongs to the appended text.
  girdle->suffix = 25;
  std::string text;
  AppendItemSuffix(girdle.get(), text);
  EXPECT_EQ(text, " and defense");
  girdle->suffix = -1;
  text.clear();
  AppendItemSuffix(girdle.get(), text);
  EXPECT_EQ(text, "");
}

TEST_F(ItemTest, ArticlesVerbsAndGoldTexts) {
  // The article follows the sound rather than the letter: "used" starts with a vowel but takes
  // "a". A leading 3 gives no article, while a leading 0 gives "a".
  EXPECT_EQ(ArticleForName("used scroll"), "a");
  EXPECT_EQ(ArticleForName("Elven cloak"), "an");
  EXPECT_EQ(ArticleForName("3 arrows"), "");
  EXPECT_EQ(ArticleForName(""), "");
  EXPECT_EQ(ArticleForName("0 things"), "a");
  EXPECT_EQ(ArticleForNameCapitalized("orb"), "An");
  std::unique_ptr<Item> gold = Known(kGoldPiece, 2);
  EXPECT_TRUE(ItemNameIsPlural(gold.get()));
  EXPECT_EQ(GoldAmountText(gold.get(), false), "2");
  EXPECT_EQ(GoldAmountText(nullptr, true), "0 gold pieces");
  std::unique_ptr<Item> arrows = Known(kArrow, 5);
  EXPECT_FALSE(ItemNameIsPlural(arrows.get()));  // a stack takes singular verbs
  std::unique_ptr<Item> clothes = Known(kClothes);  // a pair kind
  EXPECT_TRUE(ItemNameIsPlural(clothes.get()));
  EXPECT_EQ(PCGoldText(true), "0 gold pieces");
}

TEST_F(ItemTest, TheQualityWordRanksTheValueAgainstThePrice) {
  std::unique_ptr<Item> dagger = Known(kDagger);
  dagger->me_attack_mod = 5;
  EXPECT_EQ(ItemQualityWord(dagger.get()), "good");
  dagger->me_attack_mod = -5;
  dagger->suffix = kSuffixDamnation;
  EXPECT_EQ(ItemQualityWord(dagger.get()), "terrible");
}

TEST_F(ItemTest, TheMarbleStatuesHaveFourteenInscriptionsWithinTheirLengths) {
  for (int n = 0; n < kMarbleStatueInscriptionCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(MarbleStatueTitle(n).empty());
    EXPECT_LE(MarbleStatueTitle(n).size(), 48u);
    EXPECT_FALSE(MarbleStatueEpitaph(n).empty());
    EXPECT_LE(MarbleStatueEpitaph(n).size(), 151u);
  }
  // An index just past the fourteen inscriptions, 0 to 13, is accepted and gives no text.
  EXPECT_EQ(MarbleStatueEpitaph(14), "");
  std::unique_ptr<Item> statue = Known(kMarbleStatue);
  // special holds the monster kind shown, and the inscription is chosen from it: the giant rat
  // must lead to title 3.
  statue->special = kGiantRat;
  statue->status_known = 0;
  EXPECT_EQ(ItemName(statue.get()), "marble statue of " + MarbleStatueTitle(3));
}

}  // namespace
}  // namespace varn
