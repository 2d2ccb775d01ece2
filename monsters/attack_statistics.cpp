/*
 * Turns the PC's combat values into figures and text lines for the melee hands, the kick and the
 * missiles. Each kind of attack has a step that gathers or formats the numbers and a step that
 * shows them in a box; an empty line means that there is nothing to show. The melee figures depend
 * on two shared globals, the current attack hand and the two-weapon modifier, which must be set
 * before the values are fetched.
 */
#include "monsters/attack_statistics.h"

#include <cstdio>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_record.h"
#include "monsters/melee_values.h"
#include "monsters/missile_values.h"
#include "monsters/pc_melee.h"
#include "state/game_state.h"

namespace varn {

namespace {

constexpr int kLabelColor = 6;   // brown
constexpr int kValueColor = 14;  // yellow
constexpr int kPrefixHateful = 17;
constexpr int kBerserkerTactic = 0;

std::string Label(const std::string& text) { return ColorCode(kLabelColor) + text; }
// Switches back to the label colour at the end, so plain text appended after a value looks like a
// label without a code of its own.
std::string Value(const std::string& text) {
  return ColorCode(kValueColor) + text + ColorCode(kLabelColor);
}

bool HoldsShield(int hand) {
  return GetItemAtBodyPart(hand) != nullptr &&
         GetItemFilterCategoryInHand(hand) == kCategoryShields;
}

bool HoldsMeleeWeapon(int hand) {
  const int category = CategoryAtBodyPartOrNone(hand);
  return category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons;
}

// Which hands strike in a bout; an empty right hand fights bare unless the
// left holds something it fights with.
bool HandAttacks(int hand) {
  if (HoldsShield(hand)) return false;
  if (hand == kRightHandPart) {
    if (GetItemAtBodyPart(kRightHandPart) != nullptr) return true;
    // With a torch in the left hand and nothing in the right, the left hand strikes alone; the
    // thorns corruption lets the empty right hand strike as well, unless the left holds a melee
    // weapon.
    return GetItemAtBodyPart(kLeftHandPart) == nullptr || HoldsShield(kLeftHandPart) ||
           (HasCorruption(kThornsCorruption) && !HoldsMeleeWeapon(kLeftHandPart));
  }
  // Behind a right-hand shield the left hand strikes even when empty. With both hands empty this
  // is false, so a bare-handed PC strikes with the right hand only.
  return HoldsShield(kRightHandPart) || GetItemAtBodyPart(kLeftHandPart) != nullptr;
}

bool IsUnburdenedBareMonk() {
  return Game.Identity.classIndex == kMonk && HandsAreEmpty() && GetPCBurdenLevel() == 0;
}

}  // namespace

std::optional<PCMeleeStatistics> GetPCMeleeStatistics(int hand) {
  if (!HandAttacks(hand)) return std::nullopt;
  // Must come before the to-hit and damage calls, which take no hand argument. The global keeps
  // this hand after the return.
  CurrentAttackHand = hand;
  PCMeleeStatistics melee;
  melee.to_hit = GetPCMeleeToHitWithTactic();
  melee.damage_bonus = GetPCMeleeDamageBonusWithTactic();
  const int level = Game.Vitals.level;
  const Item* item = GetItemAtBodyPart(hand);
  if (IsUnburdenedBareMonk()) {
    // A monk of level 10 gets 1d18 and 10 / 4 = 2 more damage. A burdened monk falls through to
    // the ordinary bare-hand dice below.
    melee.dice = Format("1d%d", level + 8);
    melee.damage_bonus += level / 4;
  } else if (Game.Identity.classIndex == kBeastfighter && HandsAreEmpty()) {
    // At level 10 this is (3 + 2) * 2, so 1d10, with 5 more damage. Burden does not matter here,
    // unlike for the monk.
    melee.dice = Format("1d%d", (level / 3 + 2) * 2);
    melee.damage_bonus += level / 2;
  } else if (item == nullptr) {
    melee.dice = HasCorruption(kThornsCorruption) ? "3d3" : "1d3";
  } else {
    melee.dice = MeleeDamageDiceText(item);
    if (item->id == kTorch && item->lit != 0 && item->charges > 0) melee.extra_dice = "+1d4";
    // The prefix counts only once the item is known, so the screen does not give away an
    // unidentified one. The dice are appended, as a burning torch may already have added its own.
    if (item->known != 0 && item->prefix == kPrefixHateful && GetPCTactic() == kBerserkerTactic) {
      melee.extra_dice += "+2d6";
    }
    // A weapon both broken and rusty ends with divisor 4.
    if (item->broken != 0) melee.divisor *= 2;
    if (item->rusty != 0) melee.divisor *= 2;
  }
  // Splits the text into numbers, "2d4" into 2 and 4. Text of another form leaves both at 0 rather
  // than half filled.
  if (std::sscanf(melee.dice.c_str(), "%dd%d", &melee.dice_count, &melee.die_size) != 2) {
    melee.dice_count = 0;
    melee.die_size = 0;
  }
  return melee;
}

void FormatPCHandStatistics(const char* hand_name, int hand, std::string* out, int coloured) {
  out->clear();
  const std::optional<PCMeleeStatistics> melee = GetPCMeleeStatistics(hand);
  if (!melee) return;
  const bool divided = melee->divisor > 1;
  // The bonus prints its own sign, so the parts simply join: "1d8", 3 and "+2d6" give "1d8+3+2d6",
  // and with divisor 2 the plain line reads "(1d8+3+2d6)/2 damage".
  const std::string damage =
      melee->dice + Format("%+d", melee->damage_bonus) + melee->extra_dice;
  if (coloured == 0) {
    *out = Format("%s hand: %+d bonus to hit, %s%s damage%s", hand_name, melee->to_hit,
                  divided ? "(" : "", damage.c_str(),
                  divided ? Format(")/%d", melee->divisor).c_str() : "");
    return;
  }
  *out = Label(Format("%s hand:_", hand_name)) + Value(Format("%+d", melee->to_hit)) +
         "_bonus to hit,_" + (divided ? "(" : "") + Value(damage) + "_damage";
  if (divided) *out += ")/" + Value(Format("%d", melee->divisor));
}

void FormatPCWeaponStatistics(std::string* right, std::string* left, int coloured) {
  // The modifier is set afresh on each call, so the doubling below does not pile up. The right
  // line must be made before the doubling and the left one after it; the doubled value stays in
  // the global.
  TwoWeaponToHitModifier = IsPCTwoWeaponFighting() ? GetTwoWeaponToHitModifier() : 0;
  FormatPCHandStatistics("Right", kRightHandPart, right, coloured);
  TwoWeaponToHitModifier *= 2;
  FormatPCHandStatistics("Left", kLeftHandPart, left, coloured);
}

void ShowWeaponStatistics() {
  std::string right;
  std::string left;
  FormatPCWeaponStatistics(&right, &left, 0);
  if (!right.empty() && !left.empty()) {
    ShowInfoBox("Weapon statistics", "%s\n%s", right.c_str(), left.c_str());
  } else if (!right.empty() || !left.empty()) {
    ShowInfoBox("Weapon statistics", "%s", right.empty() ? left.c_str() : right.c_str());
  } else {
    ShowInfoBox("Weapon statistics", "%s", "You should wield a weapon.");
  }
}

// Everyone but an unburdened, empty-handed monk keeps the default die of 4. At level 10 such a
// monk kicks with 2 * (3 + 5) = 16 sides and 2 more damage.
PCKickStatistics GetPCKickStatistics() {
  PCKickStatistics kick;
  kick.to_hit = GetPCKickToHit();
  kick.damage_bonus = GetPCKickDamageBonus();
  if (IsUnburdenedBareMonk()) {
    const int level = Game.Vitals.level;
    kick.die_size = 2 * (level / 3 + 5);
    kick.damage_bonus += level / 4;
  }
  return kick;
}

void FormatPCKickStatistics(std::string* out) {
  const PCKickStatistics kick = GetPCKickStatistics();
  *out = Format("%+d bonus to hit, 1d%d%+d damage", kick.to_hit, kick.die_size, kick.damage_bonus);
}

void ShowKickStatistics() {
  std::string line;
  FormatPCKickStatistics(&line);
  ShowInfoBox("Kick statistics", "Kick: %s\n", StripControlCharacters(line).c_str());
}

// Rust on the launcher and on the missiles each doubles the divisor, so "1d6" with bonus 2 becomes
// "(1d6+2)/4" when both are rusty. Without missiles the dice are left out and the bonus stands
// alone.
std::string FormatPCMissileDamage(const Item* launcher, const Item* missiles) {
  int divisor = 1;
  if (launcher != nullptr && launcher->rusty != 0) divisor *= 2;
  if (missiles != nullptr && missiles->rusty != 0) divisor *= 2;
  const std::string dice = missiles != nullptr ? MissileDamageDiceText(missiles) : "";
  const int bonus = GetPCMissileDamageBonus(launcher, missiles);
  if (divisor == 1) return Format("%s%+d", dice.c_str(), bonus);
  return Format("(%s%+d)/%d", dice.c_str(), bonus, divisor);
}

void FormatPCMissileStatistics(std::string* out, int quiet, int coloured) {
  out->clear();
  int range = 0;
  // Also fills in the base range that the line prints, so it has to run before the formatting.
  if (!CanPCFireMissiles(0, &range, quiet)) return;
  const Item* launcher = GetItemAtBodyPart(kMissileWeaponPart);
  const Item* missiles = GetItemAtBodyPart(kMissilesPart);
  if (missiles == nullptr) return;
  const long long pieces = static_cast<long long>(missiles->pieces);
  const int to_hit = GetPCMissileToHit(launcher, missiles);
  const std::string damage = FormatPCMissileDamage(launcher, missiles);
  if (coloured == 0) {
    *out = Format("Ammunition: %lld, base range: %d, %+d bonus to hit, %s damage", pieces, range,
                  to_hit, damage.c_str());
    return;
  }
  *out = Label("Ammunition:_") + Value(Format("%lld", pieces)) + ",_base range:_" +
         Value(Format("%d", range)) + ",_" + Value(Format("%+d", to_hit)) + "_bonus to hit,_" +
         Value(damage) + "_damage";
}

void ShowMissileStatistics() {
  std::string line;
  // Not quiet: a PC who cannot fire gets the refusal message, and the empty line then suppresses
  // the box.
  FormatPCMissileStatistics(&line, 0, 0);
  if (!line.empty()) ShowInfoBox("Missile statistics", "%s", line.c_str());
}

}  // namespace varn
