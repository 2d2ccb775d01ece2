// For now: no statue is placed yet (every square offered is refused), so
// none has anything to say, to give or to recharge, and a kick at one is not
// available; the availability of every kind is kept with the saved game.
#include <algorithm>
#include <iterator>

#include "core/message_line.h"
#include "core/text.h"
#include "session/game_state.h"
#include "core/chunk_framing.h"
#include "town/magic_statues.h"
#include "town/statue_waiting.h"
#include "town/statue_prayer.h"

namespace varn {

int32_t StatueAvailabilityTable[kMagicStatueKinds];

namespace {
constexpr char kStatuesTag[] = "GMAS";
}  // namespace

void InitializeMagicStatues() {
  std::fill(std::begin(StatueAvailabilityTable), std::end(StatueAvailabilityTable), 1);
}

void FreeMagicStatues() {}
void DescribeMagicStatue() {}
int PlaceRandomMagicStatue(int, int) { return 0; }
void CastSpellAtStatue(int) {}
void ZapWandAtStatue(const Item*) {}

bool SaveMagicStatues(ByteSink& file) {
  return WriteChunkHeader(kStatuesTag, 1, file) &&
         WriteLittleEndian<int16_t>(file, kMagicStatueKinds) &&
         WriteLittleEndianValues(file, StatueAvailabilityTable, kMagicStatueKinds);
}

bool LoadMagicStatues(ByteSource& file, std::string* error) {
  int16_t count = 0;
  if (!ReadChunkHeaderOfVersion(kStatuesTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the statues.");
  if (count > kMagicStatueKinds) {
    return RefuseChunk(error, Format("VARN %s provides only %d of %d requested magical statues.",
                                     "V1.0.0", kMagicStatueKinds, count));
  }
  int32_t read[kMagicStatueKinds];
  std::fill(std::begin(read), std::end(read), 1);
  if (count > 0 && !ReadLittleEndianValues(file, read, static_cast<size_t>(count))) {
    return RefuseChunk(error, "The file ends inside the statues.");
  }
  std::copy(std::begin(read), std::end(read), std::begin(StatueAvailabilityTable));
  return true;
}

void TickStatueRecharge() {}
void WaitAtStatue() {}
void PrayAtSpecialStatue() {}
int PrayAtStatue() { return 0; }

int KickStatue(int, int) {
  PrintMessage("Not available in this version yet: %s.", "kicking statues");
  Game.PCActionTookTime = 0;
  return 1;
}

int StatueKickedAway() { return 0; }

}  // namespace varn
