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
#include "core/text.h"
#include "core/version.h"
#include "data/spell_table.h"
#include "magic/spells.h"
#include "monsters/monster_memory.h"
#include "records/hints.h"
#include "town/magic_statues.h"
#include "town/religion.h"

namespace varn {
namespace {

// The functions work on the owner's global state, so between save and load a row carries nothing
// but the bytes in the sink.
struct OwnerChunk {
  const char* tag;
  bool (*save)(ByteSink&);
  bool (*load)(ByteSource&, std::string*);
  void (*reset)();
  std::function<void()> change;  // a value the reset does not give
  std::string too_many;          // a count one above the game's, as stored
  std::string refusal;
};

template <typename T>
std::string LittleEndian(T value) {
  StringSink sink;
  WriteLittleEndian(sink, value);
  return sink.bytes();
}
// Pick the helper as wide as the count the chunk stores. A wider one would overwrite part of the
// first entry, and a narrower one would leave half of the old count standing.
std::string Le32(int32_t value) { return LittleEndian(value); }
std::string Le16(int16_t value) { return LittleEndian(value); }

// The refusal of a file that holds one entry more than the game's `count`:
// the version text, the game's count and the file's.
std::string Refusal(const char* format, int count) {
  // The format must take a string and then two numbers, the game's count first. GRLG's message
  // names the file's count first and no version, so its row calls Format directly.
  return Format(format, kShortVersionText, count, count + 1);
}

// A new row needs a change that reaches the saved bytes, and a chunk whose count directly follows
// the eight header bytes, because the test overwrites the count there.
const OwnerChunk kChunks[] = {
    {"GSPD", SaveSpellChunk, LoadSpellChunk, InitializeSpellSystem, [] { IdentifySpellbook(3); },
     Le32(kSpellCount + 1),
     Refusal("VARN %s provides only %d of the requested %d spells.", kSpellCount)},
    {"GMTP", SaveMentalPowerMarks, LoadMentalPowerMarks, InitMentalPowerMarks,
     [] { MentalPowerQuickMarks[2] = 5; }, Le32(kMentalPowerCount + 1),
     Refusal("VARN %s only uses %d mental powers compared to the %d mental powers contained in "
             "the save file for this character.",
             kMentalPowerCount)},
    {"GCHD", SaveChaosChunk, LoadChaosChunk, InitChaosPowers,
     [] { CorruptionThresholdTable[4] = 4500000; }, Le32(kCorruptionCount + 1),
     Refusal("VARN %s provides only %d of the %d requested chaos powers.", kCorruptionCount)},
    {"GWPS", SaveWeaponSkillsChunk, LoadWeaponSkillsChunk, InitWeaponSkills,
     [] { WeaponSkillTable[4] = {3, 7, {0, 15, 25, 40}}; }, Le32(kWeaponSkillCount + 1),
     Refusal("VARN %s only uses %d weapon skills compared to the %d weapon skills contained in "
             "the save file for this character.",
             kWeaponSkillCount)},
    {"GMAS", SaveMagicStatues, LoadMagicStatues, InitializeMagicStatues,
     [] { StatueAvailabilityTable[10] = 0; }, Le16(kMagicStatueKinds + 1),
     Refusal("VARN %s provides only %d of %d requested magical statues.", kMagicStatueKinds)},
    {"AMMY", SaveAllMonsterMemoryChunk, LoadAllMonsterMemoryChunk, InitMonsterMemory,
     [] {
       MonsterMemoryTable[7].known = 1;
       // The number needs more than 32 bits, so a loader that kept just the low half would give
       // other bytes on the second save.
       MonsterMemoryTable[7].experienceSum = 1234567890123;
     },
     Le32(kMonsterKindCount + 1),
     Refusal("VARN %s provides only %d of %d requested monsters.", kMonsterKindCount)},
    {"GRLG", SaveGrlgChunk, LoadGrlgChunk, InitializeReligion,
     [] { DivineInterventionCounts[3] = 2; }, Le32(kDivineInterventionKinds + 1),
     Format("Found %d prayer counters; there are %d.", kDivineInterventionKinds + 1,
            kDivineInterventionKinds)},
    {"GHNT", SaveHintsChunk, LoadHintsChunk, InitHints,
     [] {
       HintTable.texts[5] = "Look before you leap.";
       HintTable.shownCounts[5] = 1;
       HintTable.history[0] = 5;
       HintTable.historyCount = 1;
     },
     Le32(kHintCount + 1),
     Refusal("VARN %s only uses %d hints compared to the %d hints contained in the save file for "
             "this character.",
             kHintCount)},
};

TEST(OwnerChunks, EachReadsBackWhatItWroteAndRefusesTooMany) {
  SeedRandom(20261214);
  for (const OwnerChunk& chunk : kChunks) {
    SCOPED_TRACE(chunk.tag);
    chunk.reset();
    StringSink fresh;
    ASSERT_TRUE(chunk.save(fresh));
    // No reset comes between the two saves, so a difference in their bytes is the work of change()
    // alone.
    chunk.change();
    StringSink changed;
    ASSERT_TRUE(chunk.save(changed));
    ASSERT_EQ(changed.bytes().substr(0, 4), chunk.tag);
    EXPECT_NE(changed.bytes(), fresh.bytes());

    // The reset wipes the change from memory, so the second save can match only if the loader
    // brought it back.
    chunk.reset();
    StringSource source(changed.bytes());
    std::string error;
    ASSERT_TRUE(chunk.load(source, &error)) << error;
    EXPECT_TRUE(source.AtEnd());
    StringSink again;
    ASSERT_TRUE(chunk.save(again));
    EXPECT_EQ(again.bytes(), changed.bytes());

    std::string too_many = changed.bytes();
    // Offset 8 lies behind the four-byte tag and the four-byte version. The entries themselves
    // stay as they were, so the loader has to refuse on the count, and the exact message shows
    // that it did not merely run out of bytes.
    too_many.replace(8, chunk.too_many.size(), chunk.too_many);
    StringSource refused(too_many);
    error.clear();
    EXPECT_FALSE(chunk.load(refused, &error));
    EXPECT_EQ(error, chunk.refusal);

    // One missing byte at the end must be noticed too. Here some message is enough, whatever its
    // wording.
    StringSource cut(changed.bytes().substr(0, changed.bytes().size() - 1));
    error.clear();
    EXPECT_FALSE(chunk.load(cut, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(OwnerChunks, ChaosThresholdsThatDoNotRiseAreRefused) {
  SeedRandom(20261214);
  InitChaosPowers();
  // Two equal neighbours already count as not rising, and the message names the later of the two,
  // level 7.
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
    // The entries begin at offset 10, after the header and the two-byte count, and take four bytes
    // each. A count of 100 keeps 400 bytes, entries 0 to 99; a count of -1 keeps none.
    bytes += head.bytes() + sink.bytes().substr(10, 4 * static_cast<size_t>(std::max<int>(count, 0)));
    InitializeMagicStatues();
    // Cleared again after the reset, so that the 1 expected below has to be set by the loader and
    // cannot be left over from InitializeMagicStatues.
    StatueAvailabilityTable[150] = 0;
    StringSource source(bytes);
    ASSERT_TRUE(LoadMagicStatues(source));
    // Entry 5 is in the file when the count is 100 and reads back as 0. With -1 it is lacking and
    // stays available.
    EXPECT_EQ(StatueAvailabilityTable[5], count > 5 ? 0 : 1);
    EXPECT_EQ(StatueAvailabilityTable[150], 1);
  }
}

}  // namespace
}  // namespace varn
