// The bits of the five bit words of a monster kind (MonsterDefinition):
// flags, traits, abilities, behaviour and special defenses, and the spells of
// the first spell word. Constants only, so that the content tables may use
// them.
#pragma once

#include <cstdint>

namespace varn {

// Flags word (field 18).
inline constexpr uint32_t kMonsterFlagDragon = 0x1;  // adds 8 to the sight range
inline constexpr uint32_t kMonsterFlagUndead = 0x2;
inline constexpr uint32_t kMonsterFlagConstruct = 0x4;  // golems, elementals, grues, gargoyles
inline constexpr uint32_t kMonsterFlagHumanoid = 0x8;
inline constexpr uint32_t kMonsterFlagElemental = 0x10;  // elementals and vortices
inline constexpr uint32_t kMonsterFlagAnimal = 0x20;
inline constexpr uint32_t kMonsterFlagFeline = 0x40;
inline constexpr uint32_t kMonsterFlagGiant = 0x80;
inline constexpr uint32_t kMonsterFlagDemon = 0x100;
inline constexpr uint32_t kMonsterFlagSpider = 0x200;
inline constexpr uint32_t kMonsterFlagInsect = 0x400;
inline constexpr uint32_t kMonsterFlagPlant = 0x800;  // plants and fungi
inline constexpr uint32_t kMonsterFlagUnused = 0x1000;
// Attack range of breath and missiles; the lowest set bit counts.
inline constexpr uint32_t kMonsterFlagRange1 = 0x2000;
inline constexpr uint32_t kMonsterFlagRange2 = 0x4000;
inline constexpr uint32_t kMonsterFlagRange3 = 0x8000;
inline constexpr uint32_t kMonsterFlagRange4 = 0x10000;
inline constexpr uint32_t kMonsterFlagRange5 = 0x20000;
inline constexpr uint32_t kMonsterFlagRange6 = 0x40000;
inline constexpr uint32_t kMonsterFlagRange8 = 0x80000;
inline constexpr uint32_t kMonsterFlagRange10 = 0x100000;  // also sight range 12
inline constexpr uint32_t kMonsterFlagRange12 = 0x200000;  // also sight range 14
// Breath damage multiplier; the lowest set bit counts.
inline constexpr uint32_t kMonsterFlagBreathTimes1 = 0x400000;
inline constexpr uint32_t kMonsterFlagBreathTimes2 = 0x800000;
inline constexpr uint32_t kMonsterFlagBreathTimes3 = 0x1000000;
inline constexpr uint32_t kMonsterFlagBreathTimes4 = 0x2000000;
inline constexpr uint32_t kMonsterFlagBreathTimes6 = 0x4000000;
inline constexpr uint32_t kMonsterFlagBreathTimes8 = 0x8000000;
inline constexpr uint32_t kMonsterFlagHeavySteps = 0x10000000;    // "*THUMB*"
inline constexpr uint32_t kMonsterFlagNeverSupport = 0x20000000;  // never summoned as help
inline constexpr uint32_t kMonsterFlagWaterBound = 0x40000000;
inline constexpr uint32_t kMonsterFlagAmorphous = 0x80000000;
// Undead or construct: not living (cannot be confused, stunned, put to
// sleep, paralysed or poisoned).
inline constexpr uint32_t kMonsterFlagsNotLiving = kMonsterFlagUndead | kMonsterFlagConstruct;
inline constexpr uint32_t kMonsterFlagsRange = 0x3fe000;
inline constexpr uint32_t kMonsterFlagsBreathMultiplier = 0xfc00000;

// Traits word (field 19). Courage classes: the first set bit counts.
inline constexpr uint32_t kMonsterTraitCourage20 = 0x1;
inline constexpr uint32_t kMonsterTraitCourage45 = 0x2;
inline constexpr uint32_t kMonsterTraitCourage70 = 0x4;
inline constexpr uint32_t kMonsterTraitCourage90 = 0x8;
inline constexpr uint32_t kMonsterTraitCourage98 = 0x10;
inline constexpr uint32_t kMonsterTraitCourage100 = 0x20;
// Intelligence classes: every kind has one.
inline constexpr uint32_t kMonsterTraitMindless = 0x40;
inline constexpr uint32_t kMonsterTraitIntelligence25 = 0x80;
inline constexpr uint32_t kMonsterTraitIntelligence55 = 0x100;
inline constexpr uint32_t kMonsterTraitIntelligence75 = 0x200;
inline constexpr uint32_t kMonsterTraitIntelligence90 = 0x400;
inline constexpr uint32_t kMonsterTraitIntelligence100 = 0x800;
inline constexpr uint32_t kMonsterTraitUnused1000 = 0x1000;
inline constexpr uint32_t kMonsterTraitHeavyBody = 0x2000;  // breaks locked doors
inline constexpr uint32_t kMonsterTraitUnused4000 = 0x4000;
inline constexpr uint32_t kMonsterTraitStationaryGuardian = 0x8000;  // remembers its home
inline constexpr uint32_t kMonsterTraitFearless = 0x10000;
inline constexpr uint32_t kMonsterTraitHoldsGround = 0x20000;  // never swapped aside
inline constexpr uint32_t kMonsterTraitRooted = 0x40000;       // never steps (the wall beast)
inline constexpr uint32_t kMonsterTraitNeverReturnsHome = 0x80000;  // the big casino guard
inline constexpr uint32_t kMonsterTraitsCourage = 0x3f;
inline constexpr uint32_t kMonsterTraitsIntelligence = 0xfc0;

// Abilities word (field 24).
inline constexpr uint32_t kMonsterAbilityCorruptingTouch = 0x1;
inline constexpr uint32_t kMonsterAbilityDigs = 0x2;
inline constexpr uint32_t kMonsterAbilityPoison = 0x4;  // power = step, value = strength
inline constexpr uint32_t kMonsterAbilityDiesWhenHitting = 0x8;
inline constexpr uint32_t kMonsterAbilityParalysingTouch = 0x10;
inline constexpr uint32_t kMonsterAbilityStrengthDrain = 0x20;
inline constexpr uint32_t kMonsterAbilitySpinsWebs = 0x40;
inline constexpr uint32_t kMonsterAbilityImitates = 0x80;
inline constexpr uint32_t kMonsterAbilityBreath = 0x100;
inline constexpr uint32_t kMonsterAbilityAgeingTouch = 0x200;
inline constexpr uint32_t kMonsterAbilitySlowingTouch = 0x400;
inline constexpr uint32_t kMonsterAbilityDeadlyWail = 0x800;
inline constexpr uint32_t kMonsterAbilitySwarms = 0x1000;
inline constexpr uint32_t kMonsterAbilityAlluringSong = 0x2000;
inline constexpr uint32_t kMonsterAbilitySleepTouch = 0x4000;
inline constexpr uint32_t kMonsterAbilityTeleports = 0x8000;
inline constexpr uint32_t kMonsterAbilityThief = 0x10000;
inline constexpr uint32_t kMonsterAbilitySummonsHelp = 0x20000;
inline constexpr uint32_t kMonsterAbilitySplits = 0x40000;
inline constexpr uint32_t kMonsterAbilityRegenerates = 0x80000;
inline constexpr uint32_t kMonsterAbilityHealthDrain = 0x100000;
inline constexpr uint32_t kMonsterAbilityDestroysItems = 0x200000;
inline constexpr uint32_t kMonsterAbilitySickness = 0x400000;
inline constexpr uint32_t kMonsterAbilityMissiles = 0x800000;  // value = missile item kind
inline constexpr uint32_t kMonsterAbilityDisarms = 0x1000000;
inline constexpr uint32_t kMonsterAbilitySpawns = 0x2000000;
inline constexpr uint32_t kMonsterAbilityIgnoresPV = 0x4000000;
inline constexpr uint32_t kMonsterAbilityVaryingBreath = 0x8000000;
inline constexpr uint32_t kMonsterAbilityRusts = 0x10000000;
inline constexpr uint32_t kMonsterAbilityAnnihilates = 0x20000000;
inline constexpr uint32_t kMonsterAbilityConfusingTouch = 0x40000000;
inline constexpr uint32_t kMonsterAbilityDeadlyAura = 0x80000000;
inline constexpr uint32_t kMonsterAbilitiesBreathing = kMonsterAbilityBreath | kMonsterAbilityVaryingBreath;
inline constexpr uint32_t kMonsterAbilitiesDuplicating = kMonsterAbilitySplits | kMonsterAbilitySpawns;

// Behaviour word (field 25). Either adjusting bit raises the monster to the
// PC's level every turn.
inline constexpr uint32_t kMonsterBehaviourAdjustsPower = 0x1;
inline constexpr uint32_t kMonsterBehaviourAdjustsPowerQuietly = 0x2;
inline constexpr uint32_t kMonsterBehaviourBuildsTraps = 0x4;
inline constexpr uint32_t kMonsterBehaviourDisarmsTraps = 0x8;
inline constexpr uint32_t kMonsterBehaviourBuildsWalls = 0x10;
inline constexpr uint32_t kMonsterBehaviourCharges = 0x20;
inline constexpr uint32_t kMonsterBehaviourTimid = 0x1000;  // worth less experience

// Special defenses word (field 26).
inline constexpr uint32_t kMonsterDefenseDeathMagic = 0x1;  // immune to death magic
inline constexpr uint32_t kMonsterDefenseSeesInvisible = 0x2;
inline constexpr uint32_t kMonsterDefenseUnique = 0x4;
inline constexpr uint32_t kMonsterDefensePassesRock = 0x8;
inline constexpr uint32_t kMonsterDefenseSwims = 0x10;  // may enter water
inline constexpr uint32_t kMonsterDefenseFiery = 0x20;  // burns webs it walks into
inline constexpr uint32_t kMonsterDefenseIgnoresWebs = 0x40;
inline constexpr uint32_t kMonsterDefenseAcidSkin = 0x80;
inline constexpr uint32_t kMonsterDefenseMimic = 0x100;
inline constexpr uint32_t kMonsterDefenseParalyticSkin = 0x200;
inline constexpr uint32_t kMonsterDefenseFireImmune = 0x400;  // may enter lava
inline constexpr uint32_t kMonsterDefenseShockImmune = 0x800;
inline constexpr uint32_t kMonsterDefenseColdImmune = 0x1000;
inline constexpr uint32_t kMonsterDefenseAcidImmune = 0x2000;
inline constexpr uint32_t kMonsterDefensePetrificationImmune = 0x4000;
inline constexpr uint32_t kMonsterDefenseFireVulnerable = 0x8000;
inline constexpr uint32_t kMonsterDefenseColdVulnerable = 0x10000;
inline constexpr uint32_t kMonsterDefenseAcidVulnerable = 0x20000;  // no kind has it
inline constexpr uint32_t kMonsterDefenseShockVulnerable = 0x40000;
inline constexpr uint32_t kMonsterDefenseKarmic = 0x80000;
inline constexpr uint32_t kMonsterDefenseInnocent = 0x100000;
inline constexpr uint32_t kMonsterDefenseEvadesTraps = 0x200000;
inline constexpr uint32_t kMonsterDefenseDrainsMana = 0x400000;  // power = chance, value = per cent
inline constexpr uint32_t kMonsterDefenseSeesInDark = 0x800000;
inline constexpr uint32_t kMonsterDefenseCorruptionImmune = 0x1000000;
inline constexpr uint32_t kMonsterDefenseNoBleeding = 0x2000000;
inline constexpr uint32_t kMonsterDefenseStunImmune = 0x4000000;
inline constexpr uint32_t kMonsterDefensePoisonImmune = 0x8000000;
inline constexpr uint32_t kMonsterDefenseConfusionImmune = 0x10000000;
inline constexpr uint32_t kMonsterDefenseParalysisImmune = 0x20000000;
inline constexpr uint32_t kMonsterDefenseReflectsBolts = 0x40000000;
inline constexpr uint32_t kMonsterDefenseEarthquakeProof = 0x80000000;

// First spell word (field 22): the spells monster magic may cast.
inline constexpr uint32_t kMonsterSpellInvisibility = 0x1;
inline constexpr uint32_t kMonsterSpellHealWounds = 0x2;
inline constexpr uint32_t kMonsterSpellHealFully = 0x4;
inline constexpr uint32_t kMonsterSpellDarkness = 0x8;
inline constexpr uint32_t kMonsterSpellTeleportOther = 0x400;
inline constexpr uint32_t kMonsterSpellDrainAttribute = 0x800;
inline constexpr uint32_t kMonsterSpellCurse = 0x1000;
inline constexpr uint32_t kMonsterSpellShockBolt = 0x100000;
inline constexpr uint32_t kMonsterSpellIcyBlast = 0x200000;
inline constexpr uint32_t kMonsterSpellMagicMissiles = 0x400000;
inline constexpr uint32_t kMonsterSpellConfusion = 0x800000;
inline constexpr uint32_t kMonsterSpellEnergyBlast = 0x1000000;
inline constexpr uint32_t kMonsterSpellEnergyBolt = 0x2000000;
inline constexpr uint32_t kMonsterSpellsAll = 0x3f01c0f;

}  // namespace varn
