// Talents of the player character.
#pragma once

#include <string>

#include "character/info_tabs.h"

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

inline constexpr int kBoonToTheFamilyTalent = 22;
inline constexpr int kFilthyRichTalent = 37;
inline constexpr int kHeirTalent = 49;
inline constexpr int kVeryWealthyTalent = 98;
inline constexpr int kWealthyTalent = 99;

bool PCHasTalent(int talent);

// How many talents a new character chooses.
int GetPCCreationTalentCount();
// Whether the character may take the talent now; an empty filter text
// accepts every talent.
bool IsTalentAvailable(int talent, const std::string& filter);
// Gives the talent and applies its once-only effect.
void GivePCTalent(int talent);
// The talents of a new character of an ordinary game, by game option 6.
void ChooseCreationTalents();
// Lets the PC gain up to `count` talents; `announce` tells it first.
void ChooseTalents(int count, int announce);

// The Talents tab of the character-information view; what the player
// chose there.
InfoTabReaction ShowTalentTab();

// The talents line of the life summary: "He was untalented." or the talents
// the PC has.
void WriteTalentLogText();

}  // namespace varn
