// Hints, quick hints and the lesson ledger.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kHintCount = 69;
// The longest text a hint is formatted to.
inline constexpr int kLongestHintText = 1600;

// Which hints this character was shown, their texts and their order.
struct HintRecord {
  std::string texts[kHintCount];  // as last shown; empty when never shown
  int32_t shownCounts[kHintCount];
  int32_t history[kHintCount];    // hint numbers in the order shown
  int16_t historyCount;
};
extern HintRecord HintTable;

void InitHints();
void FreeHints();
// The hints for the walk commands after a walk found no way on.
void OfferLeaveLevelHint();

// Shows the screen hint for an item or equipment screen; true when one was
// shown, and the screen is then drawn again.
bool ShowScreenHint(int hint);
// Whether any hint was shown to this character, for the previous-hints screen.
bool HasShownHints();

// Offers quick hint `number`, whose text names the keys for `action`.
void OfferQuickHint(int number, const char* action);
// The backpack gold and the shop debt at the start of a session.
void RememberGoldAndDebt();
// The quick-hint counters into varn.qhd at the end of a session.
void WriteQuickHintFile();
// At the start of a command turn: the tutorial's hints, the situational
// quick hints, the line of a walk's interruption and the quick-hint box.
void ShowTutorialHints();
void BuildSituationalQuickHints();
void ShowInterruptionLine();
void ShowQuickHints();

// The GHNT chunk: the count, each hint's text, the history count, the shown
// counts and the history. The reader refuses another version, more hints
// than there are, an overlong text and a history that names no hint, with
// the reason.
bool SaveHintsChunk(ByteSink& file);
bool LoadHintsChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
