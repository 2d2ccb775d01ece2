// Numbered hints of the tutorial game: each is shown at most once per
// character in the "Tutorial" window, when its situation first arises (a
// game event, an item screen opening, the per-turn tutorial sequence), and
// can be read again with the previous-hints command. Quick hints live in
// records/quick_hints.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "data/hint_texts.h"
#include "records/quick_hints.h"

namespace varn {

// One for each text of the hint table.
inline constexpr int kHintCount = kHintTextCount;
// The longest text a hint is formatted to.
inline constexpr int kLongestHintText = 1600;
// The screen hints of the inventory and the backpack screens.
inline constexpr int kInventoryScreenHint = 67;
inline constexpr int kBackpackScreenHint = 68;

// Which hints this character was shown, their texts and their order.
struct HintRecord {
  std::string texts[kHintCount];  // as last shown; empty when never shown
  int32_t shownCounts[kHintCount];
  int32_t history[kHintCount];    // hint numbers in the order shown
  int16_t historyCount;
};
extern HintRecord HintTable;

// Start-up ("Initializing hint system") and between games: no hint shown,
// the window empty; then the quick hints. Shut-down: FreeHints.
void InitHints();
void FreeHints();

// Shows hint `hint` unless it was shown before: formats the text, keeps it
// for the previous-hints screen and adds it to the "Tutorial" window. The
// caller clears the window first and shows it afterwards.
void ShowHintOnce(int hint, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Adds one hint to the "Tutorial" window; from the second hint of a turn on
// every hint carries a "Hint %d" title.
void AddHintToWindow(const std::string& text);
// The "Tutorial" window: emptied together with its count of hints, shown
// (nothing when it is empty; once closed, the message rows read as before),
// and that count.
void ClearHintWindow();
void ShowHintWindow();
int HintWindowCount();

// Every game event comes here (through the core's event hook); only in a
// tutorial game that is being played does an event show its hint.
void ReactToGameEventWithHint(int event_id);
void ShowEventHint(int event_id);
// The inventory (67) or backpack (68) screen has opened: its hint once, in
// tutorial games only. True when one was shown, and the screen is then drawn
// again. Any other number is a fault of the caller.
bool ShowScreenHint(int hint);
// Command 105: every hint shown so far, the newest first.
void ShowPreviousHints();
// Whether any hint was shown to this character.
bool HasShownHints();

// The GHNT chunk: the count, each hint's text, the history count, the shown
// counts and the history. The reader refuses another version, more hints
// than there are, an overlong text and a history count outside 0..69 with
// the reason; history entries that name no hint are dropped.
bool SaveHintsChunk(ByteSink& file);
bool LoadHintsChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
