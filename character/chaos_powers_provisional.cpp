// For now: corruption points are added and held within 0 .. the 19th
// threshold, without the scaling of gains or any level change; the gates
// of chaos, the surroundings' corruption and the corrupted senses do nothing
// yet, no gate is ever sealed, a Chaos Knight starts uncorrupted, and the
// corruption screen says it is not available. The tables are kept with the
// saved game.
#include <algorithm>
#include <iterator>

#include "character/chaos_powers.h"
#include "core/text.h"
#include "session/game_state.h"
#include "core/chunk_framing.h"

namespace varn {

namespace {

constexpr char kChaosTag[] = "GCHD";
// The two corruptions that end the game stand last in an order of a file
// from a release with fewer corruptions.
constexpr int kFirstFatalCorruption = 18;
constexpr int kSecondFatalCorruption = 19;

}  // namespace

bool SaveChaosChunk(ByteSink& file) {
  return WriteChunkHeader(kChaosTag, 1, file) &&
         WriteLittleEndian<int32_t>(file, kCorruptionCount) &&
         WriteLittleEndianValues(file, CorruptionOrder, kCorruptionCount) &&
         WriteLittleEndianValues(file, CorruptionLevelWidthTable, kMaxCorruptionLevel + 1) &&
         WriteLittleEndianValues(file, CorruptionThresholdTable, kMaxCorruptionLevel + 1);
}

bool LoadChaosChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kChaosTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the corruptions.");
  if (count < 0 || count > kCorruptionCount) {
    return RefuseChunk(error, Format("VARN %s provides only %d of the %d requested chaos powers.",
                                     "V1.0.0", kCorruptionCount, count));
  }
  int32_t order[kCorruptionCount];
  int64_t widths[kMaxCorruptionLevel + 1];
  int64_t thresholds[kMaxCorruptionLevel + 1];
  if (!ReadLittleEndianValues(file, order, static_cast<size_t>(count)) ||
      !ReadLittleEndianValues(file, widths, std::size(widths)) ||
      !ReadLittleEndianValues(file, thresholds, std::size(thresholds))) {
    return RefuseChunk(error, "The file ends inside the corruptions.");
  }
  if (count < kCorruptionCount) {
    for (int k = std::max(0, count - 2); k < kCorruptionCount - 2; ++k) order[k] = k;
    order[kCorruptionCount - 2] = kFirstFatalCorruption;
    order[kCorruptionCount - 1] = kSecondFatalCorruption;
  }
  for (int32_t corruption : order) {
    if (corruption < 0 || corruption >= kCorruptionCount) {
      return RefuseChunk(error, Format("Found an unknown corruption %d.", corruption));
    }
  }
  // The upkeep reads the level from these every turn: thresholds that do not
  // rise would put the PC at a level its points never reached.
  for (int k = 1; k <= kMaxCorruptionLevel; ++k) {
    if (thresholds[k] <= thresholds[k - 1] || thresholds[k - 1] < 0) {
      return RefuseChunk(error, Format("The corruption thresholds do not rise at level %d.", k));
    }
  }
  std::copy(std::begin(order), std::end(order), std::begin(CorruptionOrder));
  std::copy(std::begin(widths), std::end(widths), std::begin(CorruptionLevelWidthTable));
  std::copy(std::begin(thresholds), std::end(thresholds), std::begin(CorruptionThresholdTable));
  return true;
}

void AddCorruptionPoints(int64_t amount) {
  int64_t& points = Game.Corruption.corruptionPoints;
  const int64_t top = CorruptionThresholdTable[kMaxCorruptionLevel - 1];
  points = std::clamp<int64_t>(points + std::clamp<int64_t>(amount, -top, top), 0, top);
}

void GiveChaosKnightStartingCorruption() {}
void StepOnChaosGate() {}
void ReopenChaosGate() {}
void SensesWhileWalking() {}

void CorruptionFromEnvironment() {}
void SenseEnvironmentThroughAntennae() {}

int8_t ChaosGateSealCount() { return 0; }

InfoTabReaction ShowCorruptionScreen() {
  InfoTabReaction reaction;
  ShowInfoTabNotAvailable("the corruption screen", &reaction);
  return reaction;
}

}  // namespace varn
