/*
 * Keeps the number of the last game started in a small binary file in the data folder.
 * IncrementGameCounter gets the old number from ReadGameCounter, which answers 0 for whatever it
 * cannot use, so numbering then starts again at 1. Trouble in reading is only logged, while
 * trouble in writing ends the program.
 */
#include "session/game_counter.h"

#include <cstring>
#include <string>

#include "core/byte_stream.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/user_text_file.h"
#include "state/game_state.h"

namespace varn {

namespace {

// Anything longer than the count is not a counter file of ours; reading
// stops at this size so that a stray huge file costs nothing.
constexpr long long kCounterFileLimit = 4096;

std::string GameCounterPath() { return GetPathSlot(DataFolder) + "/" + kGameCounterFileName; }

}  // namespace

int32_t ReadGameCounter() {
  const std::string path = GameCounterPath();
  const BoundedFile file = ReadBoundedFile(path, kCounterFileLimit);
  switch (file.result) {
    case FileReadResult::kMissing:
      return 0;
    case FileReadResult::kRead:
      break;
    case FileReadResult::kUnreadable:
      LogWarning("Could not read in the last game counter from '%s' (%s); counting from 0.",
                 path.c_str(), std::strerror(file.error_number));
      return 0;
    default:
      LogWarning("'%s' is no game counter file; counting from 0.", path.c_str());
      return 0;
  }
  StringSource source(file.text);
  int32_t count = 0;
  // Only the first four bytes matter; a shorter file fails here.
  if (!ReadLittleEndian32(source, count)) {
    LogWarning("Could not read in the last game counter: '%s' is cut short; counting from 0.",
               path.c_str());
    return 0;
  }
  return count;
}

void IncrementGameCounter() {
  // Added as unsigned, because signed overflow is undefined: 2147483647 wraps to -2147483648.
  const int32_t count = static_cast<int32_t>(static_cast<uint32_t>(ReadGameCounter()) + 1);
  StringSink sink;
  WriteLittleEndian32(sink, count);
  switch (ReplaceTextFile(GameCounterPath(), sink.bytes())) {
    case TextWriteResult::Done:
      break;
    case TextWriteResult::OpenFailed:
      // There is no break after these calls: the cases rely on AbortForExternalProblem not
      // returning.
      AbortForExternalProblem("Could not initialize the game counter.");
    case TextWriteResult::WriteFailed:
      AbortForExternalProblem("Could not write the game counter.");
    default:
      AbortForExternalProblem("Could not finish writing the game counter.");
  }
  // Set only once the file holds the number, so no game runs under an unrecorded one.
  Game.GameNumber = count;
}

}  // namespace varn
