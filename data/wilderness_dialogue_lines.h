// The fixed lines of the wilderness folk: Blup calling for its mother and
// the fool's babbling.
#pragma once

namespace varn {

inline constexpr int kBabyDragonLineCount = 6;
inline constexpr int kFoolLineCount = 23;

extern const char* const BabyDragonLines[kBabyDragonLineCount];
extern const char* const FoolLines[kFoolLineCount];

}  // namespace varn
