/*
 * Keeps the player character's skills in one array of slots and handles learning, testing,
 * advancing, listing and saving them. Callers name a skill by its number; GetPCSkillSlot searches
 * the array for it, since sorting and compacting move slots and an index does not outlive them.
 * Changes that add or free a slot keep the learned slots in front. A successful check feeds the
 * training marks, which a paid ModifyPCSkill later spends. Loading builds a separate array and
 * replaces the live one at the end.
 */
#include "character/skills.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/byte_stream.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/random.h"
#include "core/text.h"
#include "core/version.h"
#include "state/game_state.h"

namespace varn {

// Static storage starts zeroed, which is not the form of kFreeSlot: the value would be 0, not -1.
// ClearPCSkills or a load puts the slots into their proper form.
PCSkill PCSkillList[kSkillCount];

namespace {

constexpr int kSkillChunkVersion = 1;
constexpr PCSkill kFreeSlot = {NoSkill, 0, 0, 0, -1, -1, -1};

void CheckSkillNumber(int skill) {
  if (skill < 0 || skill >= kSkillCount) {
    FatalError("Trying to access an invalid skill (#%d).", skill);
  }
}

// The parameters are 64 bits wide, so two 32-bit operands cannot overflow before the clamp:
// INT32_MAX + 5 stays INT32_MAX instead of wrapping to a negative number.
int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

bool IsSlotLearned(const PCSkill& slot) { return slot.learned != 0 && slot.skill != NoSkill; }

// The message needs one %d for the skill number. The returned reference names a place in the
// array, not a skill, so it must not be used after a sort or compaction.
PCSkill& LearnedSlot(int skill, const char* message) {
  const int slot = GetPCSkillSlot(skill);
  if (slot < 0) FatalError(message, skill);
  return PCSkillList[slot];
}

// The rest of a check after the first roll: two more numbers, always both.
// A difficulty of 0 or less is rolled against 1, never against the raw
// generator.
bool SecondChance(int value, int difficulty) {
  const int bound = difficulty > 0 ? difficulty : 1;
  const int second = Random(bound) + 1;
  const int third = Random(bound) + 1;
  // Works from a value of 80 up. With value 85 and difficulty 120, a failed first roll of 100 is
  // saved by a second roll of 60, but a roll equal to the difficulty fails here too.
  if (value >= 80 && second <= value && second != difficulty) return true;
  return value >= 100 && third <= 100 && third != difficulty;
}

// ---- Reading the chunks ---------------------------------------------------------

bool ReadByte(ByteSource& source, int8_t& value) { return source.ReadBytes(&value, 1); }

// Returns false so that a caller can refuse and leave in one statement; a null `error` merely
// drops the reason.
bool Refuse(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

constexpr const char* kSkillsCut = "The file ends inside the skills.";

// Reads a chunk header; a short read, a wrong tag or version is a refusal
// with its reason.
bool ReadHeader(ByteSource& source, const char* expected, std::string* error) {
  char tag[4];
  int32_t version = 0;
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, version)) {
    return Refuse(error, kSkillsCut);
  }
  // The tag is four bytes without a terminating zero, hence memcmp and not strcmp.
  if (std::memcmp(tag, expected, 4) != 0) {
    return Refuse(error, Format("Found chunk %s where the chunk '%s' belongs.",
                                ShownChunkTag(tag).c_str(), expected));
  }
  if (version != kSkillChunkVersion) {
    return Refuse(error, Format("Found chunk '%s' with invalid version %d.", expected, version));
  }
  return true;
}

// Returns the first fault found, or an empty string for a sound slot. `seen` marks the skills of
// the earlier learned slots; the caller updates it after this test. Marks, pool and aptitude are
// accepted as read.
std::string SlotProblem(const PCSkill& slot, int index, const bool (&seen)[kSkillCount]) {
  const bool learned = slot.learned != 0;
  if (learned) {
    // This test has to come first: the number indexes `seen` and SkillTable just below.
    if (slot.skill < 0 || slot.skill >= kSkillCount) {
      return Format("Slot %d of the skills holds the invalid skill #%d.", index, slot.skill);
    }
    if (seen[slot.skill]) {
      return Format("The skill '%s' is learned twice.", SkillTable[slot.skill].name);
    }
    if (slot.value < 0 || slot.value > 100) {
      return Format("The skill '%s' has the invalid value %d.", SkillTable[slot.skill].name,
                    slot.value);
    }
  } else {
    if (slot.skill != NoSkill) {
      return Format("The free slot %d of the skills holds skill #%d.", index, slot.skill);
    }
    if (slot.value != -1) {
      return Format("The free slot %d of the skills has the value %d.", index, slot.value);
    }
  }
  if (slot.quickMark < -1 || slot.quickMark > 9) {
    return Format("Slot %d of the skills has the invalid quick mark %d.", index, slot.quickMark);
  }
  return "";
}

}  // namespace

int GetPCSkill(int skill) {
  CheckSkillNumber(skill);
  const int slot = GetPCSkillSlot(skill);
  return slot < 0 ? 0 : PCSkillList[slot].value;
}

// Does not check the number, so a caller that must reject invalid ones runs CheckSkillNumber
// itself.
int GetPCSkillSlot(int skill) {
  for (int slot = 0; slot < kSkillCount; ++slot) {
    if (PCSkillList[slot].skill == skill && PCSkillList[slot].learned != 0) return slot;
  }
  return -1;
}

int CountLearnedPCSkills() {
  int count = 0;
  for (const PCSkill& slot : PCSkillList) {
    if (IsSlotLearned(slot)) ++count;
  }
  return count;
}

std::string SkillName(int skill) {
  CheckSkillNumber(skill);
  return SkillTable[skill].name;
}

int GetSkillExperienceWeight(int skill) {
  CheckSkillNumber(skill);
  return SkillTable[skill].experienceWeight;
}

int SkillAptitudeDigit(int skill, int class_index) {
  CheckSkillNumber(skill);
  if (class_index < 0 || class_index >= kPCClassCount) return 0;
  // Aptitudes are stored as digit characters, so '7' becomes 7.
  return SkillTable[skill].aptitudes[class_index] - '0';
}

// Rolls 1 to difficulty and succeeds at or below the skill's value, so a lower difficulty helps:
// value 60 against 150 succeeds in 60 of 150 cases. A roll equal to the difficulty fails, which
// leaves value 100 against 100 one losing number.
int PCSkillCheck(int skill, int difficulty) {
  const int value = GetPCSkill(skill);
  // The value alone cannot tell an unlearned skill from one learned at 0, so the slot is looked up
  // as well.
  const int slot = GetPCSkillSlot(skill);
  if (skill == kSkillStealth) {
    if (PCHasFateFlags(kFateUnstealthy, 0)) {
      // Each failed Stealth check has one chance in four to lift the flag. This stands before the
      // slot test, so it also works for a PC who never learned Stealth.
      if (Random(4) == 0) ClearPCFateFlags(kFateUnstealthy, 0);
      return 0;
    }
    if (slot < 0 || HasCorruption(kBabblingMouthCorruption)) return 0;
    if (PCHasTalent(kStealthyTalent)) difficulty = 8 * difficulty / 10;
  }
  if (slot < 0) return 0;
  if (skill == kSkillListening && (IsPCDeaf() || IsPCStunned() || IsPCConfused())) return 0;
  if (skill == kSkillDisarmTraps && PCHasTalent(kMechanicallyInclinedTalent)) {
    difficulty = 85 * difficulty / 100;
  }
  // The lower bound of 2 keeps the roll's range valid for a difficulty of 0 or less.
  const int roll = Random(std::max(2, difficulty)) + 1;
  bool success = roll <= value && roll != difficulty;
  if (!success && SkillTable[skill].secondChance != 0) success = SecondChance(value, difficulty);
  if (!success) return 0;
  PCSkill& learned = PCSkillList[slot];
  // Only success trains: Learning 10 earns 1 mark, Learning 45 earns 3.
  learned.trainingMarks = SaturatedSum(learned.trainingMarks, GetPCAttribute(kLearning) / 20 + 1);
  return 1;
}

int PCSkillCheckDefault(int skill) { return PCSkillCheck(skill, 100); }

void LearnPCSkill(int skill, int amount) {
  CheckSkillNumber(skill);
  SortPCSkills();
  if (GetPCSkillSlot(skill) >= 0) {
    // Rounds down for negative amounts too: -1 gives -1 and -5 gives -2, where plain division
    // would give 0 and -1.
    const int quarter = amount >= 0 ? amount / 4 : -((3 - amount) / 4);
    // An amount of 40 has the quarter 10 and raises the skill by 10 to 19. However small or
    // negative the amount, the rise is at least 1.
    const int64_t rise =
        std::max<int64_t>(1, static_cast<int64_t>(quarter) + Random(std::max(2, quarter)));
    ModifyPCSkill(skill, static_cast<int>(std::min<int64_t>(rise, 100)), 0);
    return;
  }
  PCSkill* free_slot = nullptr;
  for (PCSkill& slot : PCSkillList) {
    if (slot.skill == NoSkill) {
      free_slot = &slot;
      break;
    }
  }
  // With one slot per skill and no skill learned twice, an unlearned skill must find a free slot;
  // reaching this means the list is broken.
  if (free_slot == nullptr) FatalError("Internal skill structure bug.");
  free_slot->skill = skill;
  free_slot->learned = 1;
  free_slot->trainingMarks = 0;
  free_slot->advancementPool = 0;
  // A negative amount is learned at 0, and the skill still counts as learned.
  free_slot->value = static_cast<int8_t>(std::clamp(amount, 0, 100));
  free_slot->aptitude = static_cast<int8_t>(SkillAptitudeDigit(skill, Game.Identity.classIndex));
  SortPCSkills();
}

void ModifyPCSkill(int skill, int delta, int paid) {
  CheckSkillNumber(skill);
  PCSkill& slot = LearnedSlot(skill, "Trying to modify an unlearned skill (%d).");
  if (paid != 0) {
    // Marks and pool count together, so marks below zero reduce what the pool can pay for.
    const int64_t available = static_cast<int64_t>(slot.trainingMarks) + slot.advancementPool;
    if (available < delta) {
      FatalError("Illegal skill advancement (%d/%d).", delta,
                 static_cast<int>(std::clamp<int64_t>(available, INT32_MIN, INT32_MAX)));
    }
  }
  slot.value =
      static_cast<int8_t>(std::clamp<int64_t>(static_cast<int64_t>(slot.value) + delta, 0, 100));
  if (paid == 0) return;
  // The whole delta is paid, even where the cap at 100 cut the gain.
  const int64_t marks = static_cast<int64_t>(slot.trainingMarks) - delta;
  // Marks are spent first and the pool covers the rest: 3 marks and a pool of 10, charged 5, leave
  // 0 marks and a pool of 8. Marks already below zero are settled from the pool in the same way.
  if (marks < 0) {
    slot.advancementPool = SaturatedSum(slot.advancementPool, marks);
    slot.trainingMarks = 0;
  } else {
    slot.trainingMarks = static_cast<int32_t>(marks);
  }
}

void RevokePCSkill(int skill) {
  CheckSkillNumber(skill);
  LearnedSlot(skill, "Trying to revoke an unlearned skill (%d).") = kFreeSlot;
  // Closes the gap, since the learned slots must stand before the free ones.
  CompactPCSkills();
}

void AddPCSkillMarks(int skill, int amount) {
  const int slot = GetPCSkillSlot(skill);
  if (slot >= 0) {
    PCSkillList[slot].trainingMarks = SaturatedSum(PCSkillList[slot].trainingMarks, amount);
  }
}

void AddPCSkillPool(int skill, int amount) {
  const int slot = GetPCSkillSlot(skill);
  if (slot >= 0) {
    PCSkillList[slot].advancementPool = SaturatedSum(PCSkillList[slot].advancementPool, amount);
  }
}

int GetPCSkillAptitude(int skill) {
  const int slot = GetPCSkillSlot(skill);
  return slot < 0 ? -1 : PCSkillList[slot].aptitude;
}

// Counts from 0 in list order, so a sort can change the answer. A negative n or one past the last
// learned skill is fatal.
int GetNthLearnedSkill(int n) {
  int seen = 0;
  for (const PCSkill& slot : PCSkillList) {
    if (!IsSlotLearned(slot)) continue;
    if (seen == n) return slot.skill;
    ++seen;
  }
  FatalError("Trying to recover a skill with an unknown number.");
}

void QuickMarkPCSkill(int skill, int digit) {
  CheckSkillNumber(skill);
  // Found before the loop, so that an unlearned skill stops the call before another skill loses
  // its digit.
  PCSkill& marked = LearnedSlot(skill, "Trying to quick-mark an unknown skill (%d).");
  for (PCSkill& slot : PCSkillList) {
    if (slot.quickMark == digit) slot.quickMark = -1;
  }
  marked.quickMark = static_cast<int8_t>(digit);
}

std::string SkillGradeWord(int skill) {
  const int value = GetPCSkill(skill);
  if (value <= 0) return "unskilled";
  if (value <= 10) return "poor";
  if (value <= 30) return "mediocre";
  if (value <= 50) return "fair";
  if (value <= 70) return "good";
  if (value <= 90) return "great";
  return "superb";
}

void CompactPCSkills() {
  std::stable_partition(std::begin(PCSkillList), std::end(PCSkillList),
                        [](const PCSkill& slot) { return IsSlotLearned(slot); });
}

void SortPCSkills() {
  if (!ConfigValueIs("Sorted_Skills", "true")) return;
  CompactPCSkills();
  int n = 0;
  while (n < kSkillCount && IsSlotLearned(PCSkillList[n])) ++n;
  // A bubble sort by the names' bytes, as the game has always ordered them.
  for (int end = n - 1; end > 0; --end) {
    // Each pass carries the greatest remaining name to `end`. Whole slots are swapped, so marks,
    // pool and quick mark travel with their skill.
    for (int i = 0; i < end; ++i) {
      if (std::strcmp(SkillTable[PCSkillList[i].skill].name,
                      SkillTable[PCSkillList[i + 1].skill].name) > 0) {
        std::swap(PCSkillList[i], PCSkillList[i + 1]);
      }
    }
  }
}

void ClearPCSkills() {
  for (PCSkill& slot : PCSkillList) slot = kFreeSlot;
}

// Free slots are written as well, so the count is kSkillCount however few skills are learned. The
// field order must match LoadPCSkillsChunk.
bool SavePCSkillsChunk(ByteSink& sink) {
  if (!WriteChunkTagAndVersion(sink, "GSKD", kSkillChunkVersion)) return false;
  if (!WriteLittleEndian32(sink, static_cast<int32_t>(kSkillCount))) return false;
  for (const PCSkill& slot : PCSkillList) {
    if (!WriteChunkTagAndVersion(sink, "PCSK", kSkillChunkVersion)) return false;
    if (!WriteLittleEndian32(sink, slot.skill) || !WriteLittleEndian32(sink, slot.learned) ||
        !WriteLittleEndian32(sink, slot.trainingMarks) ||
        !WriteLittleEndian32(sink, slot.advancementPool)) {
      return false;
    }
    const int8_t bytes[3] = {slot.value, slot.aptitude, slot.quickMark};
    if (!sink.WriteBytes(bytes, sizeof bytes)) return false;
  }
  return true;
}

bool LoadPCSkillsChunk(ByteSource& source, std::string* error) {
  if (!ReadHeader(source, "GSKD", error)) return false;
  int32_t count = 0;
  if (!ReadLittleEndian32(source, count)) return Refuse(error, kSkillsCut);
  // Must be refused before the loop, which reads no more than kSkillCount slots and would leave
  // the surplus in the stream.
  if (count > kSkillCount) {
    return Refuse(error, Format("VARN %s only uses %d skills compared to the %d skills contained "
                                "in the save file for this character.",
                                kShortVersionText, kSkillCount, count));
  }
  if (count < 0) {
    return Refuse(error, Format("The save file for this character holds %d skills.", count));
  }
  // The list is read aside and taken over only when all of it is sound.
  PCSkill loaded[kSkillCount];
  bool seen[kSkillCount] = {};
  for (int index = 0; index < kSkillCount; ++index) {
    PCSkill& slot = loaded[index];
    // A file with fewer slots is accepted; the remaining ones become free.
    if (index >= count) {
      slot = kFreeSlot;
      continue;
    }
    if (!ReadHeader(source, "PCSK", error)) return false;
    if (!ReadLittleEndian32(source, slot.skill) || !ReadLittleEndian32(source, slot.learned) ||
        !ReadLittleEndian32(source, slot.trainingMarks) ||
        !ReadLittleEndian32(source, slot.advancementPool) || !ReadByte(source, slot.value) ||
        !ReadByte(source, slot.aptitude) || !ReadByte(source, slot.quickMark)) {
      return Refuse(error, kSkillsCut);
    }
    const std::string problem = SlotProblem(slot, index, seen);
    if (!problem.empty()) return Refuse(error, problem);
    if (slot.learned != 0) seen[slot.skill] = true;
  }
  std::copy(std::begin(loaded), std::end(loaded), std::begin(PCSkillList));
  // Walks over the learned skills count them from the first slot.
  CompactPCSkills();
  return true;
}

}  // namespace varn
