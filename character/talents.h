// Talents of the player character: 100 inborn advantages (the table is
// data/talent_table.cpp), what a character must have to take one, the
// once-only effects of taking one, the talent menu in which the player
// chooses (or the game chooses for the player), the Talents tab and the
// talent line of the character log. Every other talent acts where the rule
// it changes asks PCHasTalent.
#pragma once

#include <string>
#include <vector>

#include "character/info_tabs.h"

namespace varn {

// Talent numbers the rules test.
inline constexpr int kAffinityWithSwordsTalent = 11;
inline constexpr int kAlertTalent = 18;
inline constexpr int kBeastOfBurdenTalent = 21;
inline constexpr int kCarefulTalent = 24;
inline constexpr int kDefensiveFighterTalent = 27;
inline constexpr int kExtremelyHardyTalent = 33;
inline constexpr int kExtremelySkilledTalent = 34;
inline constexpr int kGoodShotTalent = 42;
inline constexpr int kGreasedLightningTalent = 43;
inline constexpr int kHardyTalent = 47;
inline constexpr int kLongLivedTalent = 55;
inline constexpr int kMasterPackagerTalent = 57;
inline constexpr int kMechanicallyInclinedTalent = 58;
inline constexpr int kMeleeWeaponMasterTalent = 59;
inline constexpr int kMightyAuraTalent = 60;
inline constexpr int kMithrilSkinTalent = 64;
inline constexpr int kNaturalBerserkerTalent = 65;
inline constexpr int kPorterTalent = 68;
inline constexpr int kPotentAuraTalent = 69;
inline constexpr int kQuickTalent = 71;
inline constexpr int kSkilledTalent = 80;
inline constexpr int kStealthyTalent = 81;
inline constexpr int kSteelSkinTalent = 82;
inline constexpr int kStrongTalent = 83;
inline constexpr int kStrongAuraTalent = 84;
inline constexpr int kStrongOfWillTalent = 88;
inline constexpr int kVeryCarefulTalent = 93;
inline constexpr int kVeryHardyTalent = 94;
inline constexpr int kVeryQuickTalent = 96;
inline constexpr int kVerySkilledTalent = 97;

inline constexpr int kBoonToTheFamilyTalent = 22;
inline constexpr int kFilthyRichTalent = 37;
inline constexpr int kGoodBookCasterTalent = 38;
inline constexpr int kHeirTalent = 49;
inline constexpr int kVeryWealthyTalent = 98;
inline constexpr int kWealthyTalent = 99;

// TalentSelectionMode, word 6 of the game options.
inline constexpr int kTalentsOff = 0;
inline constexpr int kTalentsByTheGame = 1;
inline constexpr int kTalentsByThePlayer = 2;

// The talent menu's text filter is at most this long.
inline constexpr int kTalentFilterLength = 15;

bool PCHasTalent(int talent);
// Applies the once-only effect and sets the flag; nothing when the PC has
// the talent already.
void GivePCTalent(int talent);
// The reverse of GivePCTalent.
void RemovePCTalent(int talent);
// The once-only effect of gaining (+1) or losing (-1) the talent.
void ApplyTalentEffect(int sign, int talent);
int CountPCTalents();

// Whether the PC may take the talent now. A filter that is not empty must
// stand in the name or the description, in any case.
bool IsTalentAvailable(int talent, const std::string& filter);
int CountAvailableTalents();

// How many talents a new character gets (1..6), from its nine base
// attributes, star sign, race and class; and the same for the PC.
int CreationTalentCount(const int base_attributes[], int star_sign, int race, int class_index);
int GetPCCreationTalentCount();

// The game's choice from the class's preference list; -1 when no talent is
// available.
int PickAutomaticTalent();

// The talent menu. An empty title opens it for viewing (-1 on leaving);
// a title opens it for choosing and returns the talent chosen. The title is
// a format of the game's own.
int RunTalentMenu(const char* title_format, ...) __attribute__((format(printf, 1, 2)));
// The command that lists the available talents.
void ShowAvailableTalents();
// Lets the PC gain up to `count` talents by the talent option; `announce`
// tells each gain on the message line.
void ChooseTalents(int count, int announce);
void ChooseCreationTalents();

// The Talents tab of the character-information view; what the player
// chose there.
InfoTabReaction ShowTalentTab();
// The talent paragraph of the character log.
void WriteTalentLogText();

// Texts by number, with fallback texts outside 0..99.
std::string TalentCategoryName(int talent);
std::string TalentName(int talent);
std::string TalentDescription(int talent);
std::string TalentNameLowercase(int talent);
bool IsLevelOneTalent(int talent);

// The menu's order: category, then name, byte by byte. True when a goes
// first.
bool CompareTalents(int a, int b);

// ---- The menu's layout, for the menu and for tests ---------------------------

struct TalentMenuLayout {
  std::vector<int> talents;       // the listed talents in menu order
  std::vector<int> page_firsts;   // the index in `talents` of each page's first entry
  std::vector<int> page_lines;    // the lines each page uses
  int lines_per_page = 0;
  int name_width = 0;             // W: the description column is W + 8
  int description_width = 0;      // D
};
// The available talents under the filter, sorted and cut into pages.
TalentMenuLayout LayOutTalentMenu(const std::string& filter, int screen_width,
                                  int screen_height);
// The description cut into lines of at most `width` characters at blanks.
std::vector<std::string> WrapTalentDescription(const std::string& text, int width);

}  // namespace varn
