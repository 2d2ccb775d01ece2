// For now: nothing is learnt about monsters yet; the (empty) memory of every
// kind is kept with the saved game, and the recall page says it comes later.
#include <memory>

#include "core/message_line.h"
#include "core/text.h"
#include "monsters/monster_memory.h"
#include "core/chunk_framing.h"
#include "session/turn_flags.h"

namespace varn {

// Kinds are told apart by their index alone, in memory and in the saved game. Static storage
// starts as all zeroes, which is not the empty state: InitMonsterMemory has to run before the
// minimums and the -1 markers are right.
MonsterMemory MonsterMemoryTable[kRememberedMonsterKinds];

namespace {

constexpr char kAllMemoryTag[] = "AMMY";
constexpr char kMemoryTag[] = "MSMY";

// The braces zero the sums, counts, maximums and trait bits. The minimums start high so that a
// first observation can undercut them, and each start value fits its field: 50000 in 16 bits, 255
// as the top of 8 bits.
MonsterMemory EmptyMemory() {
  MonsterMemory memory{};
  memory.gender = -1;
  memory.serial = -1;
  memory.dvMinimum = 50000;
  memory.pvMinimum = 50000;
  memory.hpMinimum = 1000000;
  memory.attacksMinimum = 255;
  memory.damageMinimum = 50000;
  memory.speedMinimum = 50000;
  return memory;
}

// Writes (a sink) or reads (a source) the fields in chunk order.
template <typename Io>
bool TransferMemoryFields(Io&& io, MonsterMemory& m) {
  // One list serves both directions, so saving and loading cannot drift apart. Its order is the
  // file layout, and the first field that fails ends the chain. Fields go one by one, so struct
  // padding stays out of the file.
  return io(m.known) && io(m.gender) && io(m.serial) && io(m.dvMinimum) && io(m.dvMaximum) &&
         io(m.dvSum) && io(m.dvCount) && io(m.pvMinimum) && io(m.pvMaximum) && io(m.pvSum) &&
         io(m.pvCount) && io(m.hpMinimum) && io(m.hpMaximum) && io(m.hpSum) && io(m.hpCount) &&
         io(m.attacksMinimum) && io(m.attacksMaximum) && io(m.attacksSum) &&
         io(m.attacksCount) && io(m.damageMinimum) && io(m.damageMaximum) && io(m.damageSum) &&
         io(m.damageCount) && io(m.abilitiesSeen) && io(m.behavioursSeen) &&
         io(m.defensesSeen) && io(m.spellsSeen) && io(m.speedMinimum) && io(m.speedMaximum) &&
         io(m.speedSum) && io(m.speedCount) && io(m.experienceSum) && io(m.experienceCount);
}

// The memory comes by value because the shared field list wants a reference it may write to, while
// the table entry passed in is const.
bool SaveMemoryChunk(ByteSink& file, MonsterMemory memory) {
  return WriteChunkHeader(kMemoryTag, 1, file) &&
         TransferMemoryFields([&file](auto value) { return WriteLittleEndian(file, value); }, memory);
}

// A failure part way leaves the memory half filled, so the caller hands in a scratch entry.
bool LoadMemoryChunk(ByteSource& file, MonsterMemory& memory, std::string* error) {
  if (!ReadChunkHeaderOfVersion(kMemoryTag, 1, file, error)) return false;
  if (!TransferMemoryFields([&file](auto& value) { return ReadLittleEndian(file, value); }, memory)) {
    return RefuseChunk(error, "The file ends inside the monster memory.");
  }
  return true;
}

}  // namespace

void InitMonsterMemory() {
  for (MonsterMemory& memory : MonsterMemoryTable) memory = EmptyMemory();
}

void FreeMonsterMemory() {}
void RecordMonsterSeen(const Monster*) {}
void RecordMonsterSpeed(const Monster*, int) {}
void RecordMonsterDefense(const Monster*, unsigned int) {}
void ForgetMonsterDefense(const Monster*, unsigned int) {}
void RecordMonsterNotImmune(const Monster*, int) {}
void RecordMonsterHitPoints(const Monster*) {}
void RecordMonsterKillExperience(const Monster*, int64_t) {}
void RecordMonsterBehaviour(const Monster*, unsigned int) {}
void RecordMonsterAbility(const Monster*, unsigned int) {}
void RecordMonsterSpell(const Monster*, uint32_t) {}
void RecordMonsterDV(const Monster*) {}
void RecordMonsterPV(const Monster*) {}
void RecordMonsterDamage(const Monster*, int) {}
void RecordMonsterAttacks(const Monster*, int) {}
bool IsMonsterKindKnown(int) { return false; }
bool RecallNamedBeing(const std::string&) { return false; }

void DescribeMonsterMemory(const Monster*) {
  // The page would take the whole screen; the answer takes the message rows.
  ResetMessageLine();
  ReportNotAvailable("monster memory");
  // The page waits for a key; so does its answer, or the screen that asked
  // for it would draw over it at once.
  if (IsMessagePending()) ForceMoreNow();
}

// The count goes first and the entries follow in index order. A failed write returns at once and
// leaves what was already written in the sink.
bool SaveAllMonsterMemoryChunk(ByteSink& file) {
  if (!WriteChunkHeader(kAllMemoryTag, 1, file) ||
      !WriteLittleEndian<int32_t>(file, kRememberedMonsterKinds)) {
    return false;
  }
  for (const MonsterMemory& memory : MonsterMemoryTable) {
    if (!SaveMemoryChunk(file, memory)) return false;
  }
  return true;
}

bool LoadAllMonsterMemoryChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kAllMemoryTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the monster memory.");
  // A negative count is refused here too, since the loop below would otherwise take it for an
  // empty list.
  if (count < 0 || count > kRememberedMonsterKinds) {
    return RefuseChunk(error, Format("VARN %s provides only %d of %d requested monsters.", "V1.0.0",
                                     kRememberedMonsterKinds, count));
  }
  // Reading goes to a scratch table, so a chunk that fails half way leaves the current memory as
  // it was.
  auto read = std::make_unique<MonsterMemory[]>(kRememberedMonsterKinds);
  // The loop covers the whole table, not just the count: with a count of 7, kinds from 7 on get
  // the empty memory and read nothing.
  for (int kind = 0; kind < kRememberedMonsterKinds; ++kind) {
    read[kind] = EmptyMemory();
    if (kind < count && !LoadMemoryChunk(file, read[kind], error)) return false;
  }
  // Reached when all the entries in the file were read.
  for (int kind = 0; kind < kRememberedMonsterKinds; ++kind) MonsterMemoryTable[kind] = read[kind];
  return true;
}

}  // namespace varn
