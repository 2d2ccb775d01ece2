// For now: no hint is shown yet; the (empty) record of shown hints is kept
// with the saved game.
#include <algorithm>
#include <iterator>

#include "core/text.h"
#include "records/hints.h"
#include "core/chunk_framing.h"

namespace varn {

HintRecord HintTable;

namespace {

constexpr char kHintsTag[] = "GHNT";

// A text is stored with its terminator, but only from two characters on.
constexpr int32_t kShortestStoredText = 2;

bool SaveHintText(ByteSink& file, const std::string& text) {
  const auto length = static_cast<int32_t>(text.size());
  if (!WriteLittleEndian(file, length)) return false;
  return length < kShortestStoredText || file.WriteBytes(text.c_str(), text.size() + 1);
}

bool LoadHintText(ByteSource& file, std::string& text, std::string* error) {
  int32_t length = 0;
  if (!ReadLittleEndian(file, length)) return RefuseChunk(error, "The file ends inside the hints.");
  if (length < 0 || length > kLongestHintText) {
    return RefuseChunk(error, Format("Found a hint text of %d characters.", length));
  }
  text.clear();
  if (length < kShortestStoredText) return true;
  std::string bytes(static_cast<size_t>(length) + 1, '\0');
  if (!file.ReadBytes(bytes.data(), bytes.size())) {
    return RefuseChunk(error, "The file ends inside the hints.");
  }
  if (bytes.back() != '\0') return RefuseChunk(error, "A hint text has no end.");
  text = bytes.c_str();
  return true;
}

}  // namespace

void InitHints() {
  for (std::string& text : HintTable.texts) text.clear();
  std::fill(std::begin(HintTable.shownCounts), std::end(HintTable.shownCounts), 0);
  std::fill(std::begin(HintTable.history), std::end(HintTable.history), 0);
  HintTable.historyCount = 0;
}

void FreeHints() {}
void OfferLeaveLevelHint() {}
void OfferQuickHint(int, const char*) {}
void RememberGoldAndDebt() {}
void WriteQuickHintFile() {}
void ShowTutorialHints() {}
void BuildSituationalQuickHints() {}
void ShowInterruptionLine() {}
void ShowQuickHints() {}

bool SaveHintsChunk(ByteSink& file) {
  if (!WriteChunkHeader(kHintsTag, 1, file) || !WriteLittleEndian<int32_t>(file, kHintCount)) {
    return false;
  }
  for (const std::string& text : HintTable.texts) {
    if (!SaveHintText(file, text)) return false;
  }
  return WriteLittleEndian(file, HintTable.historyCount) &&
         WriteLittleEndianValues(file, HintTable.shownCounts, kHintCount) &&
         WriteLittleEndianValues(file, HintTable.history, kHintCount);
}

bool LoadHintsChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kHintsTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the hints.");
  if (count < 0 || count > kHintCount) {
    return RefuseChunk(error, Format("VARN %s only uses %d hints compared to the %d hints contained "
                                     "in the save file for this character.",
                                     "V1.0.0", kHintCount, count));
  }
  HintRecord read{};
  for (int hint = 0; hint < count; ++hint) {
    if (!LoadHintText(file, read.texts[hint], error)) return false;
  }
  if (!ReadLittleEndian(file, read.historyCount) ||
      !ReadLittleEndianValues(file, read.shownCounts, static_cast<size_t>(count)) ||
      !ReadLittleEndianValues(file, read.history, static_cast<size_t>(count))) {
    return RefuseChunk(error, "The file ends inside the hints.");
  }
  if (read.historyCount < 0 || read.historyCount > count) {
    return RefuseChunk(error, Format("Found a hint history of %d entries.", read.historyCount));
  }
  for (int k = 0; k < read.historyCount; ++k) {
    if (read.history[k] < 0 || read.history[k] >= kHintCount) {
      return RefuseChunk(error, Format("The hint history names hint %d.", read.history[k]));
    }
  }
  HintTable = read;
  return true;
}

bool ShowScreenHint(int) { return false; }
bool HasShownHints() { return false; }

}  // namespace varn
