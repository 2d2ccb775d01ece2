// The first skills of every profession from a fixed seed, against the record
// tests/recorded/class_skills.txt (written from the game by `make records`).
// The attributes differ from each other, so that a skill that reads the
// wrong one shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/starting_skills.h"
#include "core/random.h"
#include "core/text.h"
#include "items/item_definition.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/recorded_lines.h"

namespace varn {
namespace {

class ClassSkillsRecord : public test::NewCharacter {};

void RecordSkills(int profession, const std::string& variant, uint32_t seed,
                  std::vector<std::string>& lines) {
  // The whole generator state is reset before seeding, so a line depends on its own seed and not
  // on how many numbers earlier professions drew.
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(seed);
  Game.Identity.classIndex = profession;
  InitializePcSkills();
  std::string line = ClassName(profession) + variant + ":";
  for (int skill = 0; skill < kSkillCount; ++skill) {
    // Skills at 0 are left out, so a skill missing from a recorded line means that it was not
    // learned.
    if (GetPCSkill(skill) > 0) line += Format(" %d=%d", skill, GetPCSkill(skill));
  }
  lines.push_back(line);
}

TEST_F(ClassSkillsRecord, EveryProfessionLearnsTheRecordedSkills) {
  static constexpr int kAttributes[kAttributeCount] = {14, 17, 9, 19, 12, 8, 11, 15, 16};
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = kAttributes[a];
  std::vector<std::string> lines;
  // The seed is raised before each use: the first profession takes 9101 to 9105, the next one
  // starts at 9106. A variant added in the middle would shift the seeds, and with them the skills,
  // of all later lines.
  uint32_t seed = 9100;
  for (int profession = 0; profession < kPCClassCount; ++profession) {
    Game.Misc.alignment = 0;
    Game.Misc.merchantSpecialty = -1;
    RecordSkills(profession, "", ++seed, lines);
    Game.Misc.alignment = 1500;  // lawful
    RecordSkills(profession, " lawful", ++seed, lines);
    // Alignment returns to neutral, so the speciality lines do not mix in the lawful case.
    Game.Misc.alignment = 0;
    // All professions go through the specialities, which also records what the value does for
    // those that are not Merchants.
    for (int category : {kCategoryRings, kCategoryPotions, kCategoryScrolls}) {
      Game.Misc.merchantSpecialty = category;
      RecordSkills(profession, Format(" speciality %d", category), ++seed, lines);
    }
  }
  Game.Misc.merchantSpecialty = -1;
  test::ExpectRecord("class_skills",
                     "The first skills of every profession and variant from fixed seeds, as\n"
                     "ClassSkillsRecord.EveryProfessionLearnsTheRecordedSkills makes them:\n"
                     "skill number = value.",
                     lines);
}

}  // namespace
}  // namespace varn
