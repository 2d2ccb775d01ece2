// Talents of the player character.
#pragma once

namespace varn {

// Talent numbers the character rules test.
inline constexpr int kBeastOfBurdenTalent = 21;
inline constexpr int kExtremelySkilledTalent = 34;
inline constexpr int kGreasedLightningTalent = 43;
inline constexpr int kMasterPackagerTalent = 57;
inline constexpr int kMechanicallyInclinedTalent = 58;
inline constexpr int kNaturalBerserkerTalent = 65;
inline constexpr int kPorterTalent = 68;
inline constexpr int kQuickTalent = 71;
inline constexpr int kSkilledTalent = 80;
inline constexpr int kStealthyTalent = 81;
inline constexpr int kVeryCarefulTalent = 93;
inline constexpr int kVeryQuickTalent = 96;
inline constexpr int kVerySkilledTalent = 97;

bool PCHasTalent(int talent);

}  // namespace varn
