// Weapon experience: the levels by scaling and track, what a kill adds and
// prints, the top of the influence track, losing experience, own names,
// and experience that cannot overflow.
#include "items/weapon_experience.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "core/message_line.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "state/item_record.h"
#include "tests/items/item_fixture.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Bonuses are checked as differences from values read just after wielding, never as absolute
// numbers, so the tests do not depend on the modifiers a kind starts with.
class WeaponExperience : public test::ItemTest {
 protected:
  static std::string Messages() { return GetCapturedMessages(); }

  // Puts a weapon in the right hand, the slot the tests name when they gain experience. The
  // experience is written straight into the field, so no bonus is added for the levels it already
  // stands for. The slot owns the item after the move; the returned pointer is borrowed and must
  // not be used once DeleteItemAtBodyPart has emptied the slot.
  static Item* Wield(int kind, int64_t experience = 0) {
    std::unique_ptr<Item> weapon = Known(kind);
    weapon->status_known = 0;
    weapon->weapon_experience = experience;
    PutItemAtBodyPart(kRightHandPart, std::move(weapon));
    return GetItemAtBodyPart(kRightHandPart);
  }

  // A loose weapon owned by the caller is enough for level lookups, which take the item itself and
  // need no body part.
  static std::unique_ptr<Item> WithExperience(int kind, int64_t experience) {
    std::unique_ptr<Item> weapon = Known(kind);
    weapon->weapon_experience = experience;
    return weapon;
  }
};

// A level is worked out from kind, track and experience alone. A track the kind does not have
// stays at level 0 however much experience is held, as parry does for the bloody dagger at
// 1,000,000.
TEST_F(WeaponExperience, LevelsFollowTheScaledThresholds) {
  using Level = int (*)(const Item*);
  struct Case {
    int kind;
    // When null, the row is looked up through the table instead, so each row has to set one of the
    // two.
    Level level;
    const WeaponExperienceThresholds* table;  // for a track the kind lacks
    int64_t experience;
    int expected;
  };
  // Paired rows sit one point below a threshold and exactly on it, which shows that reaching the
  // number is enough. The scale differs by kind: influence level 20 takes 2,100,000 for the jet
  // black dagger, 0.7 times that (1,470,000) for the lead great axe and 1.5 times (3,150,000) for
  // the curved dagger. The row with the largest int64_t fails if scaling wraps around instead of
  // ending at level 20.
  const Case cases[] = {
      {kBloodyDagger, PrecisionExperienceLevel, nullptr, 104, 0},
      {kBloodyDagger, PrecisionExperienceLevel, nullptr, 105, 1},
      {kBloodyDagger, LethalityExperienceLevel, nullptr, 69, 0},
      {kBloodyDagger, LethalityExperienceLevel, nullptr, 70, 1},
      {kBloodyDagger, ParryExperienceLevel, nullptr, 1'000'000, 0},
      {kLeadGreatAxe, nullptr, &ParryExperienceTable, 195, 0},
      {kLeadGreatAxe, nullptr, &ParryExperienceTable, 196, 1},
      {kLeadGreatAxe, nullptr, &InfluenceExperienceTable, 1'469'999, 19},
      {kLeadGreatAxe, nullptr, &InfluenceExperienceTable, 1'470'000, 20},
      {kJetBlackDagger, InfluenceExperienceLevel, nullptr, 2'099'999, 19},
      {kJetBlackDagger, InfluenceExperienceLevel, nullptr, 2'100'000, 20},
      {kCurvedDagger, nullptr, &InfluenceExperienceTable, 3'149'999, 19},
      {kCurvedDagger, nullptr, &InfluenceExperienceTable, 3'150'000, 20},
      {kCurvedDagger, LethalityExperienceLevel, nullptr, std::numeric_limits<int64_t>::max(), 20},
      {kLongSword, nullptr, &LethalityExperienceTable, 1'000'000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.experience);
    const std::unique_ptr<Item> weapon = WithExperience(c.kind, c.experience);
    const int level = c.level != nullptr ? c.level(weapon.get()) : WeaponExperienceLevel(weapon.get(), *c.table);
    EXPECT_EQ(level, c.expected);
  }
}

TEST_F(WeaponExperience, AKillRaisesTheTracksItPassesInOneLine) {
  // 839 is one point short of precision 3, so the gain crosses one threshold on each of the two
  // tracks.
  Item* dagger = Wield(kBloodyDagger, 839);
  const int attack = dagger->me_attack_mod;
  const int damage = dagger->me_damage_mod;
  // 839 + 600: precision 2 -> 3 (840), lethality 3 -> 4 (1400).
  GainWeaponExperience(kRightHandPart, 600);
  EXPECT_EQ(dagger->weapon_experience, 1439);
  EXPECT_TRUE(Contains(Messages(), "drinks the blood of your enemy!")) << Messages();
  EXPECT_TRUE(Contains(Messages(), "It increases its precision (+1) and its lethality (+1)!")) << Messages();
  // Each level gained is worth one point of the matching modifier: precision moves the attack
  // modifier, lethality the damage modifier.
  EXPECT_EQ(dagger->me_attack_mod, attack + 1);
  EXPECT_EQ(dagger->me_damage_mod, damage + 1);
}

TEST_F(WeaponExperience, ThreeChangedTracksAreJoinedWithCommasAndAnd) {
  Item* scimitar = Wield(kGlisteningScimitar);
  const int dv = scimitar->dv_mod;
  // 300: parry 1 (280), precision 1 (105), lethality 2 (280).
  GainWeaponExperience(kRightHandPart, 300);
  EXPECT_TRUE(Contains(Messages(),
                       "It increases its ability to parry (+1), its precision (+1) and its lethality (+2)!"))
      << Messages();
  EXPECT_EQ(scimitar->dv_mod, dv + 1);

  // A kill that passes no threshold prints only the drinking.
  ClearCapturedMessages();
  // This brings the total to 301, which reaches no new level on the three tracks.
  GainWeaponExperience(kRightHandPart, 1);
  EXPECT_TRUE(Contains(Messages(), "drinks the blood of your enemy!"));
  EXPECT_FALSE(Contains(Messages(), "It increases"));
}

// The empty message log at the end covers all the calls together: an empty hand, a kind that does
// not learn, and gains of zero and below. A negative gain must not take experience away either, so
// the dagger keeps its 10.
TEST_F(WeaponExperience, NothingHappensWithoutAWeaponThatLearnsOrWithoutDamage) {
  GainWeaponExperience(kRightHandPart, 100);  // empty hand
  Item* sword = Wield(kLongSword);
  GainWeaponExperience(kRightHandPart, 100);
  EXPECT_EQ(sword->weapon_experience, 0);
  DeleteItemAtBodyPart(kRightHandPart);
  Item* dagger = Wield(kBloodyDagger, 10);
  GainWeaponExperience(kRightHandPart, 0);
  GainWeaponExperience(kRightHandPart, -5);
  EXPECT_EQ(dagger->weapon_experience, 10);
  EXPECT_EQ(Messages(), "");
}

// The cap is tested before adding, not after: from 2,099,990 a gain of 20 is kept whole and ends
// at 2,100,010, past the threshold of 2,100,000. From then on further gains are dropped.
TEST_F(WeaponExperience, TheTopOfTheInfluenceTrackStopsLearning) {
  Item* dagger = Wield(kJetBlackDagger, 2'099'990);
  GainWeaponExperience(kRightHandPart, 20);
  EXPECT_EQ(dagger->weapon_experience, 2'100'010);
  GainWeaponExperience(kRightHandPart, 20);
  EXPECT_EQ(dagger->weapon_experience, 2'100'010);
  // The return value is the influence level, 20 here, and not the amount added; for the bloody
  // dagger below, which has no such track, it is 0.
  EXPECT_EQ(AddInfluenceLimitedExperience(dagger, 50), 20);
  EXPECT_EQ(dagger->weapon_experience, 2'100'010);

  // Without an influence track there is no top, only the largest number.
  DeleteItemAtBodyPart(kRightHandPart);
  // Five below the limit, a plain addition of 100 would overflow a signed integer, which is
  // undefined behaviour; the sum has to stop at the maximum.
  Item* blade = Wield(kBloodyDagger, std::numeric_limits<int64_t>::max() - 5);
  GainWeaponExperience(kRightHandPart, 100);
  EXPECT_EQ(blade->weapon_experience, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(AddInfluenceLimitedExperience(blade, 100), 0);
  EXPECT_EQ(blade->weapon_experience, std::numeric_limits<int64_t>::max());
}

TEST_F(WeaponExperience, InfluenceMovesTheNamedAttributeOnly) {
  Item* dagger = Wield(kJetBlackDagger);
  // special selects the attribute that the influence track moves, and special2 holds the size of
  // that bonus.
  dagger->special = 1;
  const int bonus = dagger->special2;
  // 150: precision 1 (105) and influence 1 (140).
  GainWeaponExperience(kRightHandPart, 150);
  EXPECT_TRUE(Contains(Messages(), "its precision (+1) and its influence on your ")) << Messages();
  EXPECT_EQ(dagger->special2, bonus + 1);

  // A number that names no attribute moves nothing.
  DeleteItemAtBodyPart(kRightHandPart);
  ClearCapturedMessages();
  Item* odd = Wield(kJetBlackDagger);
  odd->special = 42;
  const int odd_bonus = odd->special2;
  GainWeaponExperience(kRightHandPart, 150);
  // The exclamation mark right after the precision part proves that influence is left out of the
  // sentence too, although 150 reaches its first level.
  EXPECT_TRUE(Contains(Messages(), "It increases its precision (+1)!")) << Messages();
  EXPECT_EQ(odd->special2, odd_bonus);
}

TEST_F(WeaponExperience, LosingMoreThanHeldLeavesNothingAndEveryBonusBack) {
  Item* scimitar = Wield(kGlisteningScimitar);
  const int dv = scimitar->dv_mod;
  const int attack = scimitar->me_attack_mod;
  const int damage = scimitar->me_damage_mod;
  GainWeaponExperience(kRightHandPart, 5000);
  // Without a real gain here, the equal modifiers after the loss would prove nothing.
  ASSERT_GT(scimitar->me_attack_mod, attack);
  ClearCapturedMessages();
  // The loss is far greater than the 5000 held, so experience stops at 0 and each track gives back
  // just the levels it had gained.
  LoseWeaponExperience(scimitar, 0, 1'000'000);
  EXPECT_EQ(scimitar->weapon_experience, 0);
  EXPECT_EQ(scimitar->dv_mod, dv);
  EXPECT_EQ(scimitar->me_attack_mod, attack);
  EXPECT_EQ(scimitar->me_damage_mod, damage);
  EXPECT_TRUE(Contains(Messages(), "loses its ability to parry (-")) << Messages();

  // Silent, the same loss prints nothing.
  GainWeaponExperience(kRightHandPart, 5000);
  ClearCapturedMessages();
  // The second argument of 1 silences the message; the bonuses are still taken back.
  LoseWeaponExperience(scimitar, 1, 1'000'000);
  EXPECT_EQ(scimitar->me_attack_mod, attack);
  EXPECT_EQ(Messages(), "");
}

TEST_F(WeaponExperience, AChristenedWeaponIsCalledByItsNameAlone) {
  Item* dagger = Wield(kBloodyDagger);
  // Filling the array first leaves no stray zero bytes behind the name, so reading past the
  // terminator at index 6 would show up as X characters in the message.
  std::memset(dagger->christened_name, 'X', sizeof dagger->christened_name);  // filled to the brim
  std::memcpy(dagger->christened_name, "Thirst", 6);
  dagger->christened_name[6] = '\0';
  GainWeaponExperience(kRightHandPart, 80);
  EXPECT_TRUE(Contains(Messages(), "Thirst drinks the blood of your enemy!")) << Messages();
  EXPECT_FALSE(Contains(Messages(), "The Thirst"));
  ClearCapturedMessages();
  // 80 points had reached lethality 1 (70) but not precision 1 (105), so lethality is the one
  // track to fall.
  LoseWeaponExperience(dagger, 0, 80);
  EXPECT_TRUE(Contains(Messages(), "Thirst loses its lethality (-1)!")) << Messages();

  // Now the array holds no terminator at all. Reading the name must stop at the array's size, or
  // it would run into the fields that follow.
  std::memset(dagger->christened_name, 'Y', sizeof dagger->christened_name);
  ClearCapturedMessages();
  GainWeaponExperience(kRightHandPart, 1);
  EXPECT_TRUE(Contains(Messages(), std::string(sizeof dagger->christened_name, 'Y') + " drinks the blood"))
      << Messages();
}

}  // namespace
}  // namespace varn
