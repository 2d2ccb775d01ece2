// The player character's field groups. The PC is no object of its own: these
// records lie in the one GameState (state/game_state.h), interleaved with
// the words of other subsystems, in the order the saved game writes them.
// Every field keeps its saved width. A word of another subsystem that sits
// inside a group is named after what its owner uses it for.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kPCNameSize = 13;  // twelve typed characters and the terminator
inline constexpr int kAttributeCount = 9;
inline constexpr int kMaxPCLevel = 50;
// Per-level tables hold one entry for each level 2..50: entry L - 2.
inline constexpr int kLevelGainEntries = 49;
inline constexpr int kGodCount = 3;
inline constexpr int kTalentCount = 100;
inline constexpr int kFateFlagSets = 5;
inline constexpr int kRaceCount = 12;
inline constexpr int kPCClassCount = 22;

// Attribute, in the game's order; the numbers are used everywhere as indexes.
inline constexpr int kStrength = 0;
inline constexpr int kLearning = 1;
inline constexpr int kWillpower = 2;
inline constexpr int kDexterity = 3;
inline constexpr int kToughness = 4;
inline constexpr int kCharisma = 5;
inline constexpr int kAppearance = 6;
inline constexpr int kMana = 7;
inline constexpr int kPerception = 8;

// RaceIndex.
inline constexpr int kHuman = 0;
inline constexpr int kTroll = 1;
inline constexpr int kHighElf = 2;
inline constexpr int kGrayElf = 3;
inline constexpr int kDarkElf = 4;
inline constexpr int kDwarf = 5;
inline constexpr int kGnome = 6;
inline constexpr int kHurthling = 7;
inline constexpr int kOrc = 8;
inline constexpr int kDrakeling = 9;
inline constexpr int kMistElf = 10;
inline constexpr int kRatling = 11;

// ClassIndex.
inline constexpr int kFighter = 0;
inline constexpr int kPaladin = 1;
inline constexpr int kRanger = 2;
inline constexpr int kThief = 3;
inline constexpr int kAssassin = 4;
inline constexpr int kWizard = 5;
inline constexpr int kPriest = 6;
inline constexpr int kBard = 7;
inline constexpr int kMonk = 8;
inline constexpr int kHealer = 9;
inline constexpr int kWeaponsmith = 10;
inline constexpr int kArcher = 11;
inline constexpr int kMerchant = 12;
inline constexpr int kFarmer = 13;
inline constexpr int kMindcrafter = 14;
inline constexpr int kBarbarian = 15;
inline constexpr int kDruid = 16;
inline constexpr int kNecromancer = 17;
inline constexpr int kElementalist = 18;
inline constexpr int kBeastfighter = 19;
inline constexpr int kChaosKnight = 20;
inline constexpr int kDuelist = 21;

// Star signs (Birthday / 30).
inline constexpr int kRavenSign = 0;
inline constexpr int kBookSign = 1;
inline constexpr int kWandSign = 2;
inline constexpr int kUnicornSign = 3;
inline constexpr int kSalamanderSign = 4;
inline constexpr int kDragonSign = 5;
inline constexpr int kSwordSign = 6;
inline constexpr int kFalconSign = 7;
inline constexpr int kCupSign = 8;
inline constexpr int kCandleSign = 9;
inline constexpr int kWolfSign = 10;
inline constexpr int kTreeSign = 11;

// Rows 1-4.
struct PCIdentity {
  char name[kPCNameSize];  // NUL-terminated, saved byte for byte
  int32_t race;            // RaceIndex 0..11; -1 before a character exists
  int32_t classIndex;      // ClassIndex 0..21; -1 before a character exists
  int32_t gender;          // 0 male, 1 female, 2 neuter; -1 before a character exists
};

// Row 14: the chaotic Chaos Knight's gifts, rolled anew by the death check.
struct PCBonusBytes {
  uint8_t pvBonus;
  uint8_t speedBonus;
  uint8_t strengthBonus;
  uint8_t dexterityBonus;
  uint8_t toughnessBonus;
  uint8_t weaponSkillBonus;
  uint8_t damageBonus;
};

// Rows 15-27.
struct PCVitals {
  int32_t hitPoints;                             // 15
  int32_t hitPointBonus;                         // 16: 0..9999
  int32_t hitPointsPerLevel[kLevelGainEntries];  // 17
  int32_t hitPointDivisor;                       // 18
  int32_t hitPointRegenInterval;
  int32_t powerRegenInterval;
  int32_t ascensionFlags[2];
  int16_t level;                                 // 19: 1..50
  int32_t turnCounter;                           // 20
  int32_t turnCounterOnLevel;
  int32_t x;                                     // 21
  int32_t y;
  int32_t arrivalX;                              // 22: kept by a level change for the shifting cave
  int32_t arrivalY;
  int32_t previousX;                             // 23: position at the start of the turn
  int32_t previousY;
  int32_t facing;                                // 24: 6 west, 2 east
  int64_t experience;                            // 25: 0..999,999,999
  int64_t PCSkillAdvanceExperience;              // 26
  int64_t PCScoreExperience;
  int64_t CasinoWinnings;                        // gold the casino's machines paid out
  int64_t GiftShopSpending;                      // gold paid in the casino's gift shop
  int64_t CasinoStakes;                          // gold put into the machines
  int32_t storyChoices[4];                       // 27: origin, childhood, youth, adulthood
  int32_t chaosKnightStory;
};

// Row 28: five arrays indexed by attribute.
struct PCAttributeRecord {
  int32_t base[kAttributeCount];       // 1..99
  int32_t potential[kAttributeCount];  // the most training can reach, at most 99
  int32_t totalChange[kAttributeCount];
  int32_t temporary[kAttributeCount];
  int32_t exercise[kAttributeCount];   // positive marks train, negative ones wear down
};

// Row 29: turn counters. Positive counts turns down, negative is permanent,
// 0 is off.
struct PCStatusCounters {
  int32_t blindness;
  int32_t stun;
  int32_t confusion;
  int32_t slowness;
  int32_t paralysis;
  int32_t sickness;
  int32_t deafness;
  int32_t muteness;
  int32_t sleep;
  int32_t blessing;
  int32_t invisibility;
  int32_t forcedVisibility;
};

// Row 30: the six words behind the counters.
struct PCStatusFlags {
  int32_t PCInPit;
  int32_t PCInWeb;
  int32_t EarsPlugged;
  int32_t grueWarning;      // warned of the grue; the next dark turn may be the last
  int32_t fullViewRequest;  // the next view update recomputes the whole map
  int32_t spareWord;        // no rule reads it; kept in the saved game
};

// Rows 37-39.
struct PCPowerPoints {
  int32_t powerPoints;
  int32_t powerPointsPerLevel[kLevelGainEntries];
  int32_t powerPointBase;  // 0..9999
};

// Rows 40-51.
struct PCMiscState {
  int64_t capacityBase;                // 40
  int32_t iceImmunityTurns;            // 41
  int32_t alcohol;                     // 42
  int32_t tactic;                      // 0..6
  int32_t poisonInterval;              // turns between two poison hits
  int32_t poisonDamage;                // hit points lost per hit
  int32_t nutrition;
  int32_t challengeNutritionRemainder; // tenths carried between losses of a challenge game
  uint32_t PCIntrinsicFlags;
  int32_t PCAggravation;               // 43: new monsters start aggravated while positive
  int32_t merchantSpecialty;
  int32_t bleeding;
  int32_t PCRecentDamage;
  int32_t naturalAge;                  // 44
  int32_t magicalAge;
  int32_t maximumAge;
  int32_t tribeDepartureAge;
  int32_t eyeColour;                   // 45: indexes into ColourWordTable
  int32_t hairColour;
  int32_t complexion;
  int32_t heightCm;
  int32_t weightKg;
  int32_t lastDrawRadius;              // 46: the view's radius at its last redraw
  int32_t ChaosIncursionStopped;       // 47
  int32_t scytheGuardianPlaced;        // 48: once-per-game marks of the level builder
  int32_t climbingSetPlaced;
  int32_t alignment;                   // 49: -10000..6000
  int64_t GodFavor[kGodCount];         // 50: chaotic, neutral, lawful god
  int64_t godFavourFloor[kGodCount];   // 51
};

// Rows 80-81.
struct PCCorruption {
  int64_t corruptionPoints;  // internal points; shown divided by 1000
  uint64_t corruptionMask;   // bit n: the PC has corruption n
};

}  // namespace varn
