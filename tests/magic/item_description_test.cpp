// The full description screen: what it always tells, what the knowledge
// percentage may leave out, the identity and blessing it reveals, the damage
// it shows for damaged items, the number forms of pair items, and the
// sentence tables, also for item fields a damaged saved file may hold.
#include "magic/item_description.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "character/player_character.h"
#include "character/skills.h"
#include "core/key_recorder.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/item_description_texts.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/scrolls.h"
#include "state/item_states.h"
#include "tests/commands/command_fixture.h"
#include "tests/items/item_fixture.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;
using test::Squeezed;

// The numbers are what an item's prefix or suffix field holds, and the sentences expected below
// are tied to them: a prefix of 20 must give the "+2d6 fire damage" sentence, a suffix of 28 the
// one about the forces of Order.
constexpr int kPrefixFlaming = 20;
constexpr int kPrefixAshen = 22;
constexpr int kPrefixAutoLocking = 56;
constexpr int kSuffixOrder = 28;
// Above 100, every rolled sentence shows.
constexpr int kEverything = 101;

// Kept outside the fixture because the key hooks and the static helpers all write to or read it.
// It outlives a single test, so SetUp and Describe empty it before use.
std::vector<std::string> screens_at_keys;

// Descriptions are checked as the player sees them: the replay hook copies the headless screen at
// each wait for a key, Describe returns these copies, and DescribedWords reduces the last one to
// plain words. AffixWords goes round the key waits and reads the screen directly after one
// sentence is printed.
class ItemDescriptionTest : public test::CommandTest {
 protected:
  // The windows are freed before the headless screen opens and created again only after it, so
  // that none from before the switch is used on the 25 by 80 screen.
  void SetUp() override {
    CommandTest::SetUp();
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    // Every wait for a key is answered with SPACE, and the screen as it
    // stood is kept.
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] {
      // The copy is taken before the key is returned, since the answer lets the game go on and
      // draw over the screen.
      screens_at_keys.push_back(test::HeadlessScreenText());
      return static_cast<int>(' ');
    };
    SetKeyRecorderHooks(replay);
    screens_at_keys.clear();
  }

  void TearDown() override {
    CloseScreen();
    CommandTest::TearDown();
  }

  // A known, uncursed, undamaged piece of the kind with its definition's
  // values and no affixes, of a kind the PC knows.
  static std::unique_ptr<Item> Known(int kind) {
    // Knowledge of the kind is set apart from the piece's own known field. A test that wants an
    // unidentified item has to take back both.
    SetItemTypeKnown(kind, true);
    return test::ItemTest::Known(kind);
  }

  // The screens the description showed at its key waits, in order.
  static std::vector<std::string> Describe(Item* item, int percent) {
    screens_at_keys.clear();
    // This is the real identification, not just a drawing: it changes the item's known fields and
    // the knowledge of its kind. Describing the same item again therefore starts from an
    // identified one.
    IdentifyItemFully(item, percent);
    return screens_at_keys;
  }

  // The words of the last description screen.
  static std::string DescribedWords(Item* item, int percent) {
    const std::vector<std::string> screens = Describe(item, percent);
    // With no key wait at all there is no last screen, and the empty string stands in for it. An
    // item with a second page yields only the words of that page here.
    return screens.empty() ? std::string() : Squeezed(screens.back());
  }

  // What the prefix or suffix sentence prints on a cleared screen.
  template <typename Describer>
  static std::string AffixWords(const Item* item, Describer describe) {
    // Without the clearing, words of an earlier description would be mixed with the one sentence
    // under test.
    ClearScreen();
    describe(item);
    std::string words = Squeezed(test::HeadlessScreenText());
    // A describer that prints nothing leaves only blanks, so the first search finds nothing and
    // this erase empties the string. The second search then gives npos, which plus 1 wraps to 0,
    // and the result is "", as the test of fields outside their tables expects.
    words.erase(0, words.find_first_not_of(' '));
    words.erase(words.find_last_not_of(' ') + 1);
    return words;
  }
};

TEST_F(ItemDescriptionTest, PercentOneTellsNoRolledSentenceButTheValuesAndStillIdentifies) {
  std::unique_ptr<Item> sword = Known(kLongSword);
  sword->prefix = kPrefixFlaming;
  sword->suffix = kSuffixOrder;
  // Known made both the kind and the piece known; both are undone so that the description has
  // something to reveal.
  SetItemTypeKnown(kLongSword, false);
  sword->known = 0;
  // The name has to be taken before the description, because identifying the item changes what
  // ItemName returns.
  const std::string old_name = ItemName(sword.get());
  const std::string words = DescribedWords(sword.get(), 1);
  EXPECT_TRUE(Contains(words, "The " + old_name + " actually is")) << words;
  EXPECT_TRUE(Contains(words, "When used in melee combat it grants a")) << words;
  EXPECT_TRUE(Contains(words, "When used as a missile it grants a")) << words;
  EXPECT_FALSE(Contains(words, "fire damage")) << words;
  EXPECT_FALSE(Contains(words, "forces of Order")) << words;
  EXPECT_EQ(sword->known, 1);
  EXPECT_EQ(sword->status_known, 1);

  // The same item with full knowledge tells both affixes.
  const std::string full = DescribedWords(sword.get(), kEverything);
  EXPECT_TRUE(Contains(full, "It causes +2d6 fire damage on melee hits.")) << full;
  EXPECT_TRUE(Contains(full, "It tries to convert you to the forces of Order.")) << full;
}

TEST_F(ItemDescriptionTest, TheScrollOfGreatIdentifyShowsTheChosenItemsScreen) {
  std::unique_ptr<Item> carried = Known(kLongSword);
  carried->status_known = 0;
  // The backpack takes over ownership, so a plain pointer is kept to look at the same sword after
  // the scroll has been read.
  Item* sword = carried.get();
  AddItemToBackpack(std::move(carried));
  std::unique_ptr<Item> scroll = Known(kScrollOfGreatIdentify);
  scroll->status = kBlessedStatus;
  // The first keys open the backpack and choose the sword; every later wait
  // is answered with SPACE.
  KeyRecorderHooks replay;
  replay.is_replaying = [] { return true; };
  replay.replay_key = [] {
    screens_at_keys.push_back(test::HeadlessScreenText());
    constexpr char kChoice[] = "va";
    // The screen is pushed first, so the size is at least 1 here: the first wait has size 1 and
    // answers 'v', the second has size 2 and answers 'a', and from size 3 on the answer is SPACE.
    return static_cast<int>(screens_at_keys.size() <= 2 ? kChoice[screens_at_keys.size() - 1] : ' ');
  };
  SetKeyRecorderHooks(replay);
  screens_at_keys.clear();
  ReadItemEffect(scroll.get());
  bool shown = false;
  // The description is only one of the screens seen while the scroll is read, so each is searched
  // instead of relying on its position.
  for (const std::string& screen : screens_at_keys) {
    shown = shown || Contains(Squeezed(screen), "When used in melee combat it grants a");
  }
  EXPECT_TRUE(shown) << Messages();
  EXPECT_EQ(sword->status_known, 1);
}

TEST_F(ItemDescriptionTest, AnUnknownKindIsNamedByItsOldNameThenItsTrueOneWithoutAStatusSentence) {
  std::unique_ptr<Item> potion = Known(kPotionOfHealing);
  SetItemTypeKnown(kPotionOfHealing, false);
  potion->known = 0;
  potion->status_known = 0;
  const std::string old_name = ItemName(potion.get());
  const std::string words = DescribedWords(potion.get(), 1);
  EXPECT_TRUE(Contains(words, "The " + old_name + " actually is an uncursed potion of healing."))
      << words;
  // The true name already says "uncursed". A status sentence would end in "item.", so finding that
  // word would mean the status was told twice.
  EXPECT_FALSE(Contains(words, "item.")) << words;
  EXPECT_EQ(potion->status_known, 1);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfHealing));
}

TEST_F(ItemDescriptionTest, AKnownItemOfUnknownStatusHasItsStatusAndArtifactSentencesOnOneLine) {
  std::unique_ptr<Item> dagger = Known(kEmeraldDagger);
  dagger->status_known = 0;
  const std::vector<std::string> screens = Describe(dagger.get(), 1);
  ASSERT_FALSE(screens.empty());
  // No line break after the status: the artifact sentence goes on in the
  // same row.
  bool on_one_row = false;
  for (size_t start = 0; start < screens.back().size(); start = screens.back().find('\n', start) + 1) {
    // Rows are cut from the raw screen text, not the squeezed one, because the place of the line
    // breaks is what is being tested.
    const std::string row = screens.back().substr(start, screens.back().find('\n', start) - start);
    on_one_row = on_one_row || Contains(row, "is an uncursed item. It is");
  }
  EXPECT_TRUE(Contains(Squeezed(screens.back()), "is an uncursed item. It is an artifact."));
  EXPECT_TRUE(on_one_row) << screens.back();
  EXPECT_EQ(dagger->status_known, 1);
}

TEST_F(ItemDescriptionTest, TheTitleRowCentresTheNameBetweenDashesAndCutsALongOneAtSixty) {
  std::unique_ptr<Item> sword = Known(kLongSword);
  const std::vector<std::string> screens = Describe(sword.get(), 1);
  ASSERT_FALSE(screens.empty());
  std::string row = screens.back().substr(0, screens.back().find('\n'));
  // The blanks to the right are dropped so that the size below counts what was drawn: 79 of the 80
  // columns.
  row.erase(row.find_last_not_of(' ') + 1);
  const std::string name = ItemName(sword.get());
  const size_t at = row.find(" " + name + " ");
  ASSERT_NE(at, std::string::npos) << row;
  // The match starts at the blank before the name, so that blank must be the first character that
  // is no dash. For a name of 10 letters with at = 34, the name fills 35 to 44 and the closing
  // blank is at 34 + 10 + 1 = 45.
  EXPECT_EQ(row.find_first_not_of('-'), at) << row;
  EXPECT_EQ(row.find_last_not_of('-'), at + name.size() + 1) << row;
  EXPECT_EQ(row.size(), 79u) << row;

  // Named so that its whole name is 61 letters long.
  const size_t bare = ItemName(sword.get()).size();
  // Christening adds three characters besides the given name itself. With a bare name of 10
  // letters, 48 x's make 10 + 3 + 48 = 61, one more than the 60 the title keeps.
  const std::string own_name(61 - bare - 3, 'x');
  std::strncpy(sword->christened_name, own_name.c_str(), sizeof sword->christened_name - 1);
  const std::string long_name = ItemName(sword.get());
  ASSERT_EQ(long_name.size(), 61u) << long_name;
  const std::string first_row = Describe(sword.get(), 1).back().substr(0, 80);
  EXPECT_TRUE(Contains(first_row, " " + long_name.substr(0, 60) + "... ")) << first_row;
}

// One state of the sword and the text expected for it; the same modifier is used for melee and
// missile damage.
struct DamageCase {
  int rusty;
  int broken;
  int damage_modifier;
  const char* melee;
  const char* missile;
};

TEST_F(ItemDescriptionTest, DamagedItemsShowTheirDiceDividedAndTheModifierOnlyWhenItHasOne) {
  // Rust and breakage each halve the dice, so both together divide by 4. The parentheses appear
  // only with a divisor, the modifier stays outside them undivided, and a broken sword loses its
  // missile line whatever its dice.
  const DamageCase cases[] = {
      {0, 0, 3, "2d6+3 points of damage", "1d3+3 points of damage"},
      {0, 0, 0, "2d6 points of damage", "1d3 points of damage"},
      {1, 0, -2, "(2d6/2)-2 points of damage", "(1d3/2)-2 points of damage"},
      {0, 1, 3, "(2d6/2)+3 points of damage", "It currently can't be used as a missile."},
      {1, 1, 3, "(2d6/4)+3 points of damage", "It currently can't be used as a missile."},
  };
  for (const DamageCase& c : cases) {
    std::unique_ptr<Item> sword = Known(kLongSword);
    // The range is shown as dice: 2 to 12 reads 2d6, and the missile range of 1 to 3 reads 1d3.
    sword->memin_damage = 2;
    sword->memax_damage = 12;
    sword->mimin_damage = 1;
    sword->mimax_damage = 3;
    sword->me_damage_mod = c.damage_modifier;
    sword->mi_damage_mod = c.damage_modifier;
    sword->rusty = c.rusty;
    sword->broken = c.broken;
    const std::string words = DescribedWords(sword.get(), 1);
    EXPECT_TRUE(Contains(words, c.melee)) << words;
    EXPECT_TRUE(Contains(words, c.missile)) << words;
  }
}

TEST_F(ItemDescriptionTest, APairTakesThePluralFormsThroughout) {
  std::unique_ptr<Item> boots = Known(kMithrilBoots);
  // The plural sentences depend on the name being plural, so the test stops here if the boots no
  // longer count as a pair.
  ASSERT_TRUE(ItemNameIsPlural(boots.get()));
  boots->pv_mod = 2;
  boots->dv_mod = -1;
  boots->suffix = kSuffixOrder;
  EXPECT_EQ(AffixWords(boots.get(), DescribeItemSuffix),
            "They try to convert you to the forces of Order.");
  boots->prefix = kPrefixAshen;
  EXPECT_EQ(AffixWords(boots.get(), DescribeItemPrefix),
            "They don't cause any damage against undead.");
  boots->prefix = kPrefixAutoLocking;
  EXPECT_EQ(AffixWords(boots.get(), DescribeItemPrefix),
            "They automatically lock themself to your body when worn.");
  const std::string words = DescribedWords(boots.get(), 1);
  // Both signs are tried at once: the penalty must print as -1 and the bonus with an explicit plus
  // as +2.
  EXPECT_TRUE(Contains(words, "When worn they modify DV by -1 and PV by +2.")) << words;
  EXPECT_TRUE(Contains(words, "When used in melee combat they grant a")) << words;
}

TEST_F(ItemDescriptionTest, KindSentencesFillTheirValues) {
  std::unique_ptr<Item> staff = Known(kStaffOfCorruptionDissemination);
  EXPECT_TRUE(Contains(DescribedWords(staff.get(), kEverything),
                       "It on average recharges in 50-400 turns (depending on other factors)."));

  std::unique_ptr<Item> kit = Known(kCookingSet);
  // For this kind the special field holds a skill number, so 0 is a real skill and must be named.
  kit->special = 0;
  const std::string kit_words = DescribedWords(kit.get(), kEverything);
  EXPECT_TRUE(Contains(kit_words, "It helps to increase the '" + SkillName(0) + "' skill."))
      << kit_words;
}

TEST_F(ItemDescriptionTest, FieldsOutsideTheirTablesGiveNoSentence) {
  std::unique_ptr<Item> sword = Known(kLongSword);
  // A value such as -1000000 would read far in front of the table if it were used as an index
  // unchecked.
  for (int prefix : {-2, 63, 1000, -1000000}) {
    sword->prefix = prefix;
    EXPECT_EQ(AffixWords(sword.get(), DescribeItemPrefix), "") << prefix;
  }
  for (int suffix : {-2, 43, 1000}) {
    sword->suffix = suffix;
    EXPECT_EQ(AffixWords(sword.get(), DescribeItemSuffix), "") << suffix;
  }
  // The sword still carries the last bad values, prefix -1000000 and suffix 1000, so this shows
  // that the whole screen gets past them and goes on to the missile line.
  std::string words = DescribedWords(sword.get(), kEverything);
  EXPECT_TRUE(Contains(words, "When used as a missile")) << words;

  std::unique_ptr<Item> kit = Known(kCookingSet);
  kit->special = 999;
  words = DescribedWords(kit.get(), kEverything);
  EXPECT_FALSE(Contains(words, "skill.")) << words;

  std::unique_ptr<Item> dagger = Known(kJetBlackDagger);
  // Here special picks an attribute. With -5 the blood sentence must stay and only the part naming
  // the attribute drop out; the valid 2 below brings that part back.
  dagger->special = -5;
  words = DescribedWords(dagger.get(), kEverything);
  EXPECT_TRUE(Contains(words, "suck blood") || Contains(words, "sucks blood")) << words;
  EXPECT_FALSE(Contains(words, "to enhance your")) << words;
  dagger->special = 2;
  words = DescribedWords(dagger.get(), kEverything);
  EXPECT_TRUE(Contains(words, "to enhance your " + AttributeName(2) + ".")) << words;
}

TEST_F(ItemDescriptionTest, TheTatteredCloakTellsItsStoryOnAPageOfItsOwn) {
  std::unique_ptr<Item> cloak = Known(kTatteredCloakOfTheDarkSouls);
  std::vector<std::string> screens = Describe(cloak.get(), kEverything);
  // Two key waits mean two pages. At percent 1 the story is left out, and its page and key wait go
  // with it.
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(Contains(Squeezed(screens[0]), "the \"Foolish Footpad's Friend.\"")) << screens[0];
  EXPECT_FALSE(Contains(screens[1], "Footpad")) << screens[1];
  screens = Describe(cloak.get(), 1);
  EXPECT_EQ(screens.size(), 1u);
}

// Each conversion of a sentence takes the fill of its place: a text for %s,
// a number for %d, %+d and %lld, and no fill is left over.
TEST(ItemDescriptionTables, EveryConversionHasAFillOfItsKind) {
  // Walks a format and its fills side by side. For "%s by %+d, 5%%" the conversions are 's' and
  // 'd', as %% takes no fill, so exactly one text fill and one number fill must follow in that
  // order.
  auto check = [](const DescriptionSentence& sentence, const std::string& where) {
    if (sentence.format == nullptr) return;
    std::vector<char> conversions;
    for (const char* c = sentence.format; *c != '\0'; ++c) {
      if (*c != '%') continue;
      ++c;
      if (*c == '%') continue;
      while (*c == '+' || *c == 'l') ++c;
      conversions.push_back(*c);
    }
    size_t fills = 0;
    while (fills < sentence.fills.size() && sentence.fills[fills] != DescriptionFill::kNone) {
      const DescriptionFill fill = sentence.fills[fills];
      const bool number = fill == DescriptionFill::kAmount || fill == DescriptionFill::kRechargeLow ||
                          fill == DescriptionFill::kRechargeHigh;
      // Stops before conversions is read past its end. Inside a lambda the failed assertion leaves
      // only this check, and the remaining rows are still examined.
      ASSERT_LT(fills, conversions.size()) << where << ": " << sentence.format;
      EXPECT_EQ(conversions[fills], number ? 'd' : 's') << where << ": " << sentence.format;
      ++fills;
    }
    // The loop catches a fill too many; this comparison also catches a conversion left without a
    // fill.
    EXPECT_EQ(fills, conversions.size()) << where << ": " << sentence.format;
    EXPECT_EQ(std::string(sentence.format).back(), '\n') << where;
  };
  for (const PropertyDescription& row : ItemPropertyDescriptionTable) {
    check(row.sentence, "property " + std::to_string(row.bit));
  }
  for (const BitDescription& row : ItemAttributeDescriptionTable) check(row.sentence, "attribute");
  for (const BitDescription& row : ItemBloodDescriptionTable) check(row.sentence, "blood");
  for (const BitDescription& row : ItemIntrinsicDescriptionTable) check(row.sentence, "intrinsic");
  for (int i = 0; i < kPrefixDescriptionCount; ++i) {
    check(ItemPrefixDescriptionTable[i], "prefix " + std::to_string(i));
  }
  for (int i = 0; i < kSuffixDescriptionCount; ++i) {
    check(ItemSuffixDescriptionTable[i], "suffix " + std::to_string(i));
  }
}

}  // namespace
}  // namespace varn
