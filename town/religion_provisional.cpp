// For now: religion keeps only its prayer counters (with the saved game),
// and the level's altar word is read as the alignment kind itself (neutral
// when it is none); every standing with the gods is grade 0 and does not decay,
// no god reacts to its favour, and the dwarven city has no temple yet.
#include "town/religion.h"

#include <algorithm>
#include <iterator>

#include "core/text.h"
#include "core/chunk_framing.h"
#include "world/level_grid.h"

namespace varn {

int32_t DivineInterventionCounts[kDivineInterventionKinds];

namespace {
constexpr char kReligionTag[] = "GRLG";
}  // namespace

void InitializeReligion() {
  std::fill(std::begin(DivineInterventionCounts), std::end(DivineInterventionCounts), 0);
}

void FinishReligion() {}
int GodFavorLevel() { return 0; }

int AltarAlignmentKind() {
  int alignment = CurrentLevelInfo().altar_alignment;
  return alignment >= 0 && alignment <= 2 ? alignment : 1;
}

bool SaveGrlgChunk(ByteSink& file) {
  return WriteChunkHeader(kReligionTag, 1, file) &&
         WriteLittleEndian<int32_t>(file, kDivineInterventionKinds) &&
         WriteLittleEndianValues(file, DivineInterventionCounts, kDivineInterventionKinds);
}

bool LoadGrlgChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kReligionTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the prayer counters.");
  if (count < 0 || count > kDivineInterventionKinds) {
    return RefuseChunk(error, Format("Found %d prayer counters; there are %d.", count,
                                     kDivineInterventionKinds));
  }
  int32_t read[kDivineInterventionKinds] = {};
  if (!ReadLittleEndianValues(file, read, static_cast<size_t>(count))) {
    return RefuseChunk(error, "The file ends inside the prayer counters.");
  }
  std::copy(std::begin(read), std::end(read), std::begin(DivineInterventionCounts));
  return true;
}

void DecayGodFavour() {}

void GodReaction(int, int) {}

void BuildDwarvenTemple() {}

}  // namespace varn
