// For now: no mental power can be used or kept up yet, a confusion wave
// confuses nobody; a preselection is only kept,
// and the quick marks exist and are kept with the saved game.
#include <algorithm>
#include <iterator>

#include "character/mental_powers.h"
#include "core/message_line.h"
#include "core/text.h"
#include "core/chunk_framing.h"
#include "session/turn_flags.h"

namespace varn {

// Keeps a digit or -1 for each power and moves these marks to and from the saved game as one outer
// chunk holding a count and one inner chunk per power. Static storage starts as zeros, which would
// bind digit 0 to every power, so InitMentalPowerMarks or a full load has to run before the marks
// are read. Loading replaces the whole array or, on any refusal, leaves it alone.
int8_t MentalPowerQuickMarks[kMentalPowerCount];

namespace {

constexpr char kMarksTag[] = "GMTP";
constexpr char kMarkTag[] = "PCMP";

int pending_mental_power = -1;

// One PCMP chunk.
bool SaveMentalPowerMark(ByteSink& file, int8_t mark) {
  // The mark goes out as a single signed byte, the type the reader takes back, so -1 survives the
  // round trip.
  return WriteChunkHeader(kMarkTag, 1, file) && WriteLittleEndian(file, mark);
}

bool LoadMentalPowerMark(ByteSource& file, int8_t& mark, std::string* error) {
  if (!ReadChunkHeaderOfVersion(kMarkTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, mark)) return RefuseChunk(error, "The file ends inside a quick mark.");
  if (mark < -1 || mark > 9) return RefuseChunk(error, Format("Found a quick mark %d.", mark));
  return true;
}

}  // namespace

void InitMentalPowerMarks() {
  std::fill(std::begin(MentalPowerQuickMarks), std::end(MentalPowerQuickMarks), int8_t{-1});
}

void SetPendingMentalPower(int power) { pending_mental_power = power; }

bool SaveMentalPowerMarks(ByteSink& file) {
  // The count is written explicitly as int32_t because the loader reads exactly that width.
  if (!WriteChunkHeader(kMarksTag, 1, file) ||
      !WriteLittleEndian<int32_t>(file, kMentalPowerCount)) {
    return false;
  }
  for (int8_t mark : MentalPowerQuickMarks) {
    if (!SaveMentalPowerMark(file, mark)) return false;
  }
  return true;
}

bool LoadMentalPowerMarks(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kMarksTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the quick marks.");
  // This must precede the loop, since the count from the file bounds the writes into read.
  if (count < 0 || count > kMentalPowerCount) {
    return RefuseChunk(error, Format("VARN %s only uses %d mental powers compared to the %d mental "
                                     "powers contained in the save file for this character.",
                                     "V1.0.0", kMentalPowerCount, count));
  }
  // Reading into a local array keeps a half-read file from touching the live marks. With a count
  // of 10, powers 10 to 13 stay at -1.
  int8_t read[kMentalPowerCount];
  std::fill(std::begin(read), std::end(read), int8_t{-1});
  for (int power = 0; power < count; ++power) {
    if (!LoadMentalPowerMark(file, read[power], error)) return false;
  }
  std::copy(std::begin(read), std::end(read), std::begin(MentalPowerQuickMarks));
  return true;
}

void MentalPowerUpkeep() {}
void UseMentalPower() { ReportNotAvailable("mental powers"); }
void ConfusionWave() { PrintYouMessage("emit a confusion wave."); }
bool CanUseMentalPowerAt(int, int) { return false; }

}  // namespace varn
