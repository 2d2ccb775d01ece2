// The bits of the two bit words of an item kind (ItemDefinition): the
// property word and the kind-flag word. Constants only, so that the content
// tables may use them.
#pragma once

#include <cstdint>

namespace varn {

// Property word.
inline constexpr uint32_t kPropertyCorrupting = 0x1;  // essence of Chaos
inline constexpr uint32_t kPropertyRollPV = 0x2;
inline constexpr uint32_t kPropertyRollDV = 0x4;
inline constexpr uint32_t kPropertyLucky = 0x8;  // quality one step better
inline constexpr uint32_t kPropertySearching = 0x10;
inline constexpr uint32_t kPropertyLight = 0x20;
inline constexpr uint32_t kPropertyRollHitAndDamage = 0x40;
inline constexpr uint32_t kPropertyRegeneration = 0x80;
inline constexpr uint32_t kPropertyRollToHit = 0x100;
inline constexpr uint32_t kPropertyKnownWhenWorn = 0x200;  // the starting kit reveals it
inline constexpr uint32_t kPropertySlaysDragons = 0x400;
inline constexpr uint32_t kPropertySlaysUndead = 0x800;
inline constexpr uint32_t kPropertySlaysUnlife = 0x1000;
inline constexpr uint32_t kPropertySlaysHumanoids = 0x2000;
inline constexpr uint32_t kPropertySlaysGiants = 0x4000;
inline constexpr uint32_t kPropertySlaysDemons = 0x8000;
// An attribute item: `special` names the attribute, `special2` holds the
// bonus; one of the bits below names the attribute, none means a random one.
inline constexpr uint32_t kPropertyAttribute = 0x10000;
inline constexpr uint32_t kPropertyStrength = 0x20000;
inline constexpr uint32_t kPropertyLearning = 0x40000;
inline constexpr uint32_t kPropertyWillpower = 0x80000;
inline constexpr uint32_t kPropertyDexterity = 0x100000;
inline constexpr uint32_t kPropertyToughness = 0x200000;
inline constexpr uint32_t kPropertyCharisma = 0x400000;
inline constexpr uint32_t kPropertyAppearance = 0x800000;
inline constexpr uint32_t kPropertyMana = 0x1000000;
inline constexpr uint32_t kPropertyToolUse = 0x2000000;  // may be readied in the tool slot
inline constexpr uint32_t kPropertySlaysInsects = 0x4000000;
inline constexpr uint32_t kPropertySlaysPlants = 0x8000000;
inline constexpr uint32_t kPropertyPermanentlyCursed = 0x10000000;
inline constexpr uint32_t kPropertyReturning = 0x20000000;
inline constexpr uint32_t kPropertyPerception = 0x40000000;
inline constexpr uint32_t kPropertySkillKit = 0x80000000;  // `special` = the skill

// Kind-flag word.
inline constexpr uint32_t kKindFlagRustproof = 0x1;  // rust- or waterproof by nature
// Critical hits in melee; also no random charges (`special` = charges).
inline constexpr uint32_t kKindFlagCritical = 0x2;
inline constexpr uint32_t kKindFlagArrow = 0x4;
inline constexpr uint32_t kKindFlagQuarrel = 0x8;
inline constexpr uint32_t kKindFlagBow = 0x10;
inline constexpr uint32_t kKindFlagCrossbow = 0x20;
inline constexpr uint32_t kKindFlagSling = 0x40;
inline constexpr uint32_t kKindFlagSlingAmmunition = 0x80;
// A speed item (`special2` = the speed bonus, from the charges column); also
// the speed track of weapon experience.
inline constexpr uint32_t kKindFlagSpeed = 0x100;
inline constexpr uint32_t kKindFlagSlaysJellies = 0x200;
inline constexpr uint32_t kKindFlagThrown = 0x400;
inline constexpr uint32_t kKindFlagSmallQuarrel = 0x800;
inline constexpr uint32_t kKindFlagAffixes = 0x1000;
inline constexpr uint32_t kKindFlagTerror = 0x2000;
inline constexpr uint32_t kKindFlagRechargeable = 0x4000;  // needs `special3`
inline constexpr uint32_t kKindFlagPurity = 0x10000;  // shields from background corruption
inline constexpr uint32_t kKindFlagLevitation = 0x20000;
inline constexpr uint32_t kKindFlagHandCrossbow = 0x40000;
inline constexpr uint32_t kKindFlagPickAxe = 0x80000;  // digs; may be made broken
inline constexpr uint32_t kKindFlagWeaponExperience = 0x100000;
inline constexpr uint32_t kKindFlagParryTrack = 0x200000;
inline constexpr uint32_t kKindFlagBlockTrack = 0x400000;
inline constexpr uint32_t kKindFlagPrecisionTrack = 0x800000;
inline constexpr uint32_t kKindFlagLethalityTrack = 0x1000000;
inline constexpr uint32_t kKindFlagInfluenceTrack = 0x2000000;
inline constexpr uint32_t kKindFlagFastFading = 0x4000000;
inline constexpr uint32_t kKindFlagThresholds210 = 0x8000000;
inline constexpr uint32_t kKindFlagThresholds98 = 0x10000000;
inline constexpr uint32_t kKindFlagPowerRegeneration = 0x20000000;
inline constexpr uint32_t kKindFlagSlaysAnimals = 0x40000000;
inline constexpr uint32_t kKindFlagBleedsPoison = 0x80000000;

}  // namespace varn
