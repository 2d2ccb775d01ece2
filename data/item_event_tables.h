// Small tables of the item events (data/item_event_tables.cpp): how often
// each profession gets a feeling about an unknown item, and the kinds a
// fungoid's death or a special level draws from.
#pragma once

namespace varn {

// Turns between two Appraising feelings, by profession (ClassIndex order).
inline constexpr int kAppraisingIntervalCount = 22;
extern const int AppraisingIntervalTable[kAppraisingIntervalCount];

// A fungoid's death drop, one entry drawn evenly; kinds repeat by weight.
inline constexpr int kMushroomDropCount = 17;
extern const int MushroomDropTable[kMushroomDropCount];

// The six kinds of key: hexagonal, small, tiny, square, round, triangular.
inline constexpr int kKeyKindCount = 6;
extern const int KeyKindTable[kKeyKindCount];

}  // namespace varn
