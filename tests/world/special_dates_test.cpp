// The real dates that greet a new game with a gift, a blessing or a small
// curse, read through a faked local clock.
#include "world/special_dates.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "character/attributes.h"
#include "character/status.h"
#include "core/platform.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

// Each test sets the clock, calls ApplyRealDateEvents and reads the results from the messages, the
// attributes, the backpack and the hit points. The tests start from a character with 20 hit points
// and no turns played. One test may try several dates in a row on the same character, so gifts and
// curses carry over from one date to the next.
class SpecialDates : public test::CommandTest {
 protected:
  // Reading takes the messages away: a second call gives only what was said since the first.
  static std::string Said() { return test::Squeezed(Messages()); }

  // The first backpack stack of the kind, or null.
  static const Item* PackedStack(int kind) {
    // Starts after the list's head node.
    for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
      if (node->item->id == kind) return node->item;
    }
    return nullptr;
  }
};

TEST_F(SpecialDates, TheThirtiethOfAugustOnAMondayGivesANewLifeAndATiredDay) {
  FakeDate(2027, 8, 30);  // a Monday
  // Read before the events, because the checks are on the change and not on fixed values.
  const int toughness = GetPCAttribute(kToughness);
  const int mana = GetPCAttribute(kMana);
  ApplyRealDateEvents();
  // Both events apply, the date's first and the weekday's after it.
  EXPECT_EQ(Said(), "You feel as if a whole new life is waiting for you! You feel slightly "
                    "exhausted today.");
  EXPECT_EQ(GetPCAttribute(kToughness), toughness + 1);
  EXPECT_EQ(GetPCAttribute(kMana), mana + 3);
  EXPECT_TRUE(PCHasIntrinsic(kLucky));
  // From the 20 hit points at the start, exhaustion takes 2 to 4.
  EXPECT_GE(Game.Vitals.hitPoints, 16);
  EXPECT_LE(Game.Vitals.hitPoints, 18);
  EXPECT_EQ(GetEndingDescription(), "died of exhaustion on a bad day");
}

TEST_F(SpecialDates, FestiveDaysGiveTheirGiftsAndNoWeekdayMood) {
  FakeDate(2025, 12, 24);  // a Wednesday
  ApplyRealDateEvents();
  EXPECT_EQ(Said(), "A lone star leads you to this remote valley.");
  EXPECT_TRUE(PCHasIntrinsic(kFateSmiles));

  FakeDate(2029, 12, 31);  // a Monday: no exhaustion on the year's last day
  ApplyRealDateEvents();
  EXPECT_EQ(Said(), "You feel well prepared for the coming year.");
  const Item* booze = PackedStack(kPotionOfBooze);
  ASSERT_NE(booze, nullptr);
  EXPECT_EQ(booze->pieces, 6);
  EXPECT_EQ(booze->status, 2);
  // Full hit points show that the Monday took nothing away.
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
}

TEST_F(SpecialDates, ADwarfsBoozeIsUncursedOnly) {
  // The race is set before the events, since it decides the status of the potions: 1 here, against
  // 2 in the test above.
  Game.Identity.race = kDwarf;
  FakeDate(2026, 12, 31);
  ApplyRealDateEvents();
  const Item* booze = PackedStack(kPotionOfBooze);
  ASSERT_NE(booze, nullptr);
  EXPECT_EQ(booze->status, 1);
}

TEST_F(SpecialDates, FridayTheThirteenthCursesAndAResumedGameGetsNothing) {
  FakeDate(2026, 2, 13);  // a Friday
  ApplyRealDateEvents();
  EXPECT_EQ(Said(), "You feel unlucky.");
  EXPECT_TRUE(PCHasIntrinsic(kCursed));

  FakeDate(2026, 2, 20);  // another Friday
  ApplyRealDateEvents();
  EXPECT_EQ(Said(), "");

  // One turn played makes this a resumed game. The same Monday that costs hit points in the first
  // test now leaves them at 20.
  Game.Vitals.turnCounter = 1;
  FakeDate(2027, 8, 30);
  ApplyRealDateEvents();
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
}

}  // namespace
}  // namespace varn
