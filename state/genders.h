// The genders of the PC and of monsters, as both records store them.
#pragma once

namespace varn {

inline constexpr int kMale = 0;
inline constexpr int kFemale = 1;
inline constexpr int kNeuter = 2;

}  // namespace varn
