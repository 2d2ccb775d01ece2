// The player character's own module: the fixed name tables of attributes,
// races, classes, genders and colours, the pronouns, the game-mode
// predicates, the first set of fate flags, and the small helpers that read
// the PC's record (state/game_state.h).
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Item;

inline constexpr int kColourWordCount = 24;

// ---- Name tables ------------------------------------------------------------

// "strength" .. "perception"; "illegal attribute" out of range.
std::string AttributeName(int attribute);
// "St" .. "Pe".
std::string AttributeAbbreviation(int attribute);
// "Human" .. "Ratling"; "Raceless" out of range.
std::string RaceName(int race);
// "Fighter" .. "Duelist"; "Unemployed" out of range.
std::string ClassName(int class_index);
std::string RaceAdjective(int race);
std::string GetPCRaceAdjective();
std::string GetPCRacePlural();
// "an" for an Orc, else "a".
std::string RaceArticle(int race);
// "an" for an Assassin, Archer or Elementalist, else "a".
std::string ClassArticle(int class_index);
// The creation screens' keys, in alphabetical order (not index order).
std::string RaceKey(int index);
std::string ClassKey(int index);
std::string GenderWord(int gender);
std::string GenderWordCapitalized(int gender);
std::string GetPCGenderWord();
std::string PCPossessivePronounCapitalized();  // His / Her / Its
std::string PCPossessivePronoun();             // his / her / its
std::string PCObjectPronoun();                 // him / her / it
std::string PCSubjectPronounCapitalized();     // He / She / It
std::string PCSubjectPronoun();                // he / she / it
// Hair, eye and skin colours of the record, by ColourWordTable.
extern const char* const ColourWordTable[kColourWordCount];
std::string GetPCHairColor();
std::string GetPCEyeColor();
std::string GetPCComplexion();
// The PC's class name as stored; the two below are lower-cased for texts
// such as "%s, the %s %s, %s." ("dark elf", "chaos knight").
std::string PCClassName();
std::string GetPCRaceName();
std::string GetPCClassName();

// ---- Fate flags (the first of the five sets) ---------------------------------

// Fate-flag bits.
inline constexpr uint64_t kFateSilencedGod = 0x2;
inline constexpr uint64_t kFateUnstealthy = 0x10;
inline constexpr uint64_t kFateHungryFeasts = 0x100;   // more corpses, more hunger
inline constexpr uint64_t kFateKoboldFriends = 0x200;  // kobolds come friendly
inline constexpr uint64_t kFateLifeProtected = 0x400;

// The mask is given as its low and its high 32 bits. Set and Clear return
// the new value of the set.
bool PCHasFateFlags(uint32_t low, uint32_t high);
uint64_t SetPCFateFlags(uint32_t low, uint32_t high);
uint64_t ClearPCFateFlags(uint32_t low, uint32_t high);

// ---- Small helpers ---------------------------------------------------------------

// Unless the PC sleeps, sets PCDisturbed, which stops repeated and
// multi-turn actions. Returns its argument.
int DisturbPC(int value);
bool ArePCEarsPlugged();
bool IsSeenByPC(int x, int y);
// Not deaf, ears not plugged, and at most 10 away (game distance).
bool IsHeardByPC(int x, int y);
bool IsPCLevitating();
bool HasPCMoved();
// West-going directions (5..7) face west, east-going ones (1..3) east.
void SetPCFacing(int direction);
void AnnouncePCTeleport(int x1, int y1, int x2, int y2);
// The pull towards the stairs of challenge rule 16 survives a teleport only
// while the way to the stairs is free; returns the pull's distance, 0 when it
// broke, or `value` while no pull is active.
int KeepStairPullAfterTeleport(int value);

// Random race and class for character creation, honouring the options
// Race_Mask and Class_Mask. A mask that crosses out every choice is set
// aside with a notice.
int RandomRaceFromMask();
int RandomClassFromMask();

// The race tables of the creation rolls.
int PCRaceAttributeBase(int attribute);
int RaceAttributeBase(int race, int attribute);
int PCRaceAttributeRange(int attribute);
int RollPCRaceAttributeBonus(int attribute);
// From the seeded generator that makes a challenge character the same for all.
int RollRaceAttributeBonus(int race, int attribute);

// Adds to the score experience, held at 999,999,999.
void AddPCScoreExperience(int64_t amount);

int CountPCKills();
int CountVisitedLevels();
int SumVisitedLevelDepths();
// Unpaid carried goods and the debt for consumed shop goods.
int64_t GetPCShopDebt();
// Self-recharging worn items recharge by one turn.
void AdvanceWornItemRecharge();
int TrapFindingBonus();

}  // namespace varn
