// The chunks of the saved game whose owners keep little more than the saved
// values yet: each reads back what it wrote, and refuses more entries than
// the game has.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "character/chaos_powers.h"
#include "character/mental_powers.h"
#include "character/weapon_skills.h"
#include "core/byte_stream.h"
#include "core/random.h"
#include "magic/spells.h"
#include "monsters/monster_memory.h"
#include "records/hints.h"
#include "town/magic_statues.h"
#include "town/religion.h"

namespace varn {
namespace {

struct OwnerChunk {
  const char* tag;
  bool (*save)(ByteSink&);
  bool (*load)(ByteSource&, std::string*);
  void (*reset)();
  std::function<void()> change;  // a value the reset does not give
  std::string too_many;          // a count one above the game's, as stored
  const char* refusal;
};

std::string Le32(int32_t value) {
  StringSink sink;
  WriteLittleEndian(sink, value);
  return sink.bytes();
}

const OwnerChunk kChunks[] = {
    {"GSPD", SaveSpellChunk, LoadSpellChunk, InitializeSpellSystem, [] { IdentifySpellbook(3); },
     Le32(48), "VARN V1.0.0 provides only 47 of the requested 48 spells."},
    {"GMTP", SaveMentalPowerMarks, LoadMentalPowerMarks, InitMentalPowerMarks,
     [] { MentalPowerQuickMarks[2] = 5; }, Le32(15),
     "VARN V1.0.0 only uses 14 mental powers compared to the 15 mental powers contained in the "
     "save file for this character."},
    {"GCHD", SaveChaosChunk, LoadChaosChunk, InitChaosPowers,
     [] { CorruptionThresholdTable[4] = 4500000; }, Le32(38),
     "VARN V1.0.0 provides only 37 of the 38 requested chaos powers."},
    {"GWPS", SaveWeaponSkillsChunk, LoadWeaponSkillsChunk, InitWeaponSkills,
     [] { WeaponSkillTable[4] = {3, 7, {0, 15, 25, 40}}; }, Le32(20),
     "VARN V1.0.0 only uses 19 weapon skills compared to the 20 weapon skills contained in the "
     "save file for this character."},
    {"GMAS", SaveMagicStatues, LoadMagicStatues, InitializeMagicStatues,
     [] { StatueAvailabilityTable[10] = 0; }, std::string("\x0e\x01", 2),
     "VARN V1.0.0 provides only 269 of 270 requested magical statues."},
    {"AMMY", SaveAllMonsterMemoryChunk, LoadAllMonsterMemoryChunk, InitMonsterMemory,
     [] {
       MonsterMemoryTable[7].known = 1;
       MonsterMemoryTable[7].experienceSum = 1234567890123;
     },
     Le32(481), "VARN V1.0.0 provides only 480 of 481 requested monsters."},
    {"GRLG", SaveGrlgChunk, LoadGrlgChunk, InitializeReligion,
     [] { DivineInterventionCounts[3] = 2; }, Le32(21), "Found 21 prayer counters; there are 20."},
    {"GHNT", SaveHintsChunk, LoadHintsChunk, InitHints,
     [] {
       HintTable.texts[5] = "Look before you leap.";
       HintTable.shownCounts[5] = 1;
       HintTable.history[0] = 5;
       HintTable.historyCount = 1;
     },
     Le32(70),
     "VARN V1.0.0 only uses 69 hints compared to the 70 hints contained in the save file for "
     "this character."},
};

TEST(OwnerChunks, EachReadsBackWhatItWroteAndRefusesTooMany) {
  SeedRandom(20261214);
  for (const OwnerChunk& chunk : kChunks) {
    SCOPED_TRACE(chunk.tag);
    chunk.reset();
    StringSink fresh;
    ASSERT_TRUE(chunk.save(fresh));
    chunk.change();
    StringSink changed;
    ASSERT_TRUE(chunk.save(changed));
    ASSERT_EQ(changed.bytes().substr(0, 4), chunk.tag);
    EXPECT_NE(changed.bytes(), fresh.bytes());

    chunk.reset();
    StringSource source(changed.bytes());
    std::string error;
    ASSERT_TRUE(chunk.load(source, &error)) << error;
    EXPECT_TRUE(source.AtEnd());
    StringSink again;
    ASSERT_TRUE(chunk.save(again));
    EXPECT_EQ(again.bytes(), changed.bytes());

    std::string too_many = changed.bytes();
    too_many.replace(8, chunk.too_many.size(), chunk.too_many);
    StringSource refused(too_many);
    error.clear();
    EXPECT_FALSE(chunk.load(refused, &error));
    EXPECT_EQ(error, chunk.refusal);

    StringSource cut(changed.bytes().substr(0, changed.bytes().size() - 1));
    error.clear();
    EXPECT_FALSE(chunk.load(cut, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(OwnerChunks, ChaosThresholdsThatDoNotRiseAreRefused) {
  SeedRandom(20261214);
  InitChaosPowers();
  CorruptionThresholdTable[7] = CorruptionThresholdTable[6];
  StringSink sink;
  ASSERT_TRUE(SaveChaosChunk(sink));
  InitChaosPowers();
  StringSource source(sink.bytes());
  std::string error;
  EXPECT_FALSE(LoadChaosChunk(source, &error));
  EXPECT_NE(error.find("The corruption thresholds do not rise at level 7."), std::string::npos)
      << error;
}

TEST(OwnerChunks, StatuesAFileLacksStayAvailable) {
  InitializeMagicStatues();
  StatueAvailabilityTable[5] = 0;
  StatueAvailabilityTable[150] = 0;
  StringSink sink;
  ASSERT_TRUE(SaveMagicStatues(sink));
  for (int16_t count : {int16_t{100}, int16_t{-1}}) {
    SCOPED_TRACE(count);
    std::string bytes = sink.bytes().substr(0, 8);
    StringSink head;
    WriteLittleEndian(head, count);
    bytes += head.bytes() + sink.bytes().substr(10, 4 * static_cast<size_t>(std::max<int>(count, 0)));
    InitializeMagicStatues();
    StatueAvailabilityTable[150] = 0;
    StringSource source(bytes);
    ASSERT_TRUE(LoadMagicStatues(source));
    EXPECT_EQ(StatueAvailabilityTable[5], count > 5 ? 0 : 1);
    EXPECT_EQ(StatueAvailabilityTable[150], 1);
  }
}

}  // namespace
}  // namespace varn
