// The skills a new character learns by profession, one row per skill in the
// order they are learned (the order of the draws). Read by the starting
// skills (character/starting_skills.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace varn {

// One part of an amount: Random(range), or Random(times x the PC's
// attribute) when it names an attribute; a fixed part adds times x the
// attribute without a draw.
struct SkillDraw {
  int8_t range = 0;
  int8_t attribute = -1;
  int8_t times = 1;
  bool fixed = false;
};

// When a row applies beyond its profession.
enum class ClassSkillNeed : uint8_t {
  kAlways,
  kLawful,            // the PC's alignment group is lawful
  kScrollSpeciality,  // a Merchant who deals in scrolls
  kPotionSpeciality,  // a Merchant who deals in potions
  kQuarterChance,     // Random(100) is at most 24, drawn before the amount
};

// The amount is times x (base + first + second + dice), drawn left to right;
// with `product` the two draws are multiplied instead of added.
struct ClassSkill {
  int8_t profession;
  int8_t skill;
  int16_t base;
  SkillDraw first = {};
  SkillDraw second = {};
  const char* dice = nullptr;
  int8_t times = 1;
  bool product = false;
  ClassSkillNeed need = ClassSkillNeed::kAlways;
};

std::span<const ClassSkill> ClassSkillTable();

}  // namespace varn
