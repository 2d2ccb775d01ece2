// The random affixes of weapons, missiles and armour: a prefix word before
// the name and a suffix phrase after it, each a number into a fixed table
// (-1 for none), and the numbers they change when an item is made.
#pragma once

#include <string>

namespace varn {

struct Item;

inline constexpr int kPrefixCount = 63;
inline constexpr int kSuffixCount = 43;

// Prefixes the rules test by number. 0..31 weapons, 32..40 missiles, 41..62
// armour.
inline constexpr int kPrefixLight = 4;
inline constexpr int kPrefixHeavy = 5;
inline constexpr int kPrefixExtraHeavy = 6;
inline constexpr int kPrefixUltraHeavy = 7;
inline constexpr int kPrefixPoisonous = 8;
inline constexpr int kPrefixRed = 10;
inline constexpr int kPrefixWhite = 11;
inline constexpr int kPrefixGreen = 12;
inline constexpr int kPrefixYellow = 13;
inline constexpr int kPrefixHefty = 21;
inline constexpr int kPrefixLightArmor = 42;
inline constexpr int kPrefixHeavyArmor = 43;
inline constexpr int kPrefixExtraHeavyArmor = 44;
inline constexpr int kPrefixUltraHeavyArmor = 45;
inline constexpr int kPrefixRedArmor = 49;
inline constexpr int kPrefixWhiteArmor = 50;
inline constexpr int kPrefixGreenArmor = 51;
inline constexpr int kPrefixYellowArmor = 52;
inline constexpr int kPrefixAutoLocking = 56;
inline constexpr int kPrefixPadded = 59;

// Suffixes the rules test by number. 0..17 weapons, 18..22 missiles, 23..42
// armour.
inline constexpr int kSuffixLightning = 4;
inline constexpr int kSuffixVoid = 7;
inline constexpr int kSuffixDamnation = 8;
inline constexpr int kSuffixDamnationArmor = 32;

// "wicked"; empty outside the table.
std::string PrefixName(int prefix);
// " of slaughtering"; empty outside the table.
std::string SuffixName(int suffix);

// What the affixes change of the item's numbers (dice, to-hit, damage, DV,
// PV); other effects are read from the affix numbers where they apply.
void ApplyItemAffixes(Item* item);

}  // namespace varn
