// The wares and words of the traders outside the shops: the ratling
// trader's snacks and the words of the gray scribe's ledger (the cloaked
// ratling's keys are the KeyKindTable of item_event_tables.h).
#pragma once

namespace varn {

struct RatlingSnackRow {
  int kind;          // item kind
  int price_factor;  // the price before the PC's Charisma
};

inline constexpr int kRatlingSnackCount = 5;
inline constexpr int kLedgerVerbCount = 10;
inline constexpr int kLedgerObjectCount = 21;

extern const RatlingSnackRow RatlingSnackTable[kRatlingSnackCount];
extern const char* const LedgerVerbTable[kLedgerVerbCount];
extern const char* const LedgerObjectTable[kLedgerObjectCount];

}  // namespace varn
