// The 47 spells (data/spell_table.cpp): their names, the look of their books,
// how often their books are made, their price in power points, how hard they
// are to learn and what their books are worth. A spell's number is its row.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kSpellCount = 47;

// Spell numbers that rules switch on.
inline constexpr int kSpellMagicMissile = 0;
inline constexpr int kSpellLightningBolt = 1;
inline constexpr int kSpellIdentify = 2;
inline constexpr int kSpellLight = 3;
inline constexpr int kSpellDarkness = 4;
inline constexpr int kSpellCureLightWounds = 5;
inline constexpr int kSpellKnock = 6;
inline constexpr int kSpellDisarmTrap = 7;
inline constexpr int kSpellFireball = 8;
inline constexpr int kSpellBless = 9;
inline constexpr int kSpellSlowMonster = 10;
inline constexpr int kSpellCalmMonster = 11;
inline constexpr int kSpellCureSeriousWounds = 12;
inline constexpr int kSpellCureCriticalWounds = 13;
inline constexpr int kSpellHeal = 14;
inline constexpr int kSpellCureDisease = 15;
inline constexpr int kSpellNeutralizePoison = 16;
inline constexpr int kSpellInvisibility = 17;
inline constexpr int kSpellDestroyUndead = 18;
inline constexpr int kSpellSlowPoison = 19;
inline constexpr int kSpellTeleportation = 20;
inline constexpr int kSpellRemoveCurse = 21;
inline constexpr int kSpellGreaterIdentify = 22;
inline constexpr int kSpellEarthquake = 23;
inline constexpr int kSpellRevelation = 24;
inline constexpr int kSpellKnowAlignment = 25;
inline constexpr int kSpellCreateItem = 26;
inline constexpr int kSpellSummonMonsters = 27;
inline constexpr int kSpellPetrification = 28;
inline constexpr int kSpellFrostBolt = 29;
inline constexpr int kSpellAcidBolt = 30;
inline constexpr int kSpellFireBolt = 31;
inline constexpr int kSpellStrengthOfAtlas = 32;
inline constexpr int kSpellMagicLock = 33;
inline constexpr int kSpellImprovedFireball = 34;
inline constexpr int kSpellFarsight = 35;
inline constexpr int kSpellWeb = 36;
inline constexpr int kSpellStunRay = 37;
inline constexpr int kSpellDeathRay = 38;
inline constexpr int kSpellMagicMap = 39;
inline constexpr int kSpellMysticShovel = 40;
inline constexpr int kSpellBurningHands = 41;
inline constexpr int kSpellWish = 42;
inline constexpr int kSpellScareMonster = 43;
inline constexpr int kSpellIceBall = 44;
inline constexpr int kSpellLightningBall = 45;
inline constexpr int kSpellAcidBall = 46;

struct SpellDefinition {
  const char* name;            // for most professions
  const char* divine_name;     // for the divine casters; "" where there is none
  const char* book_adjective;  // "%s tome" of an unidentified spellbook
  uint32_t arcane_frequency;   // weight of new spellbooks for most professions
  uint32_t divine_frequency;   // weight for Priests and Druids
  int32_t base_cost;           // power points before the casting rules
  int32_t learning_difficulty; // added to the chance to learn it from a book
  int32_t book_value;          // added to the value of its spellbook
  const char* identifier;      // the manual's key for the spell's details
};

extern const SpellDefinition SpellDefinitionTable[kSpellCount];

}  // namespace varn
