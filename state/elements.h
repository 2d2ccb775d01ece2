// The elements, one name each: what a bolt, a ball, a breath, a trap or the
// air of a level deals, what the PC and monsters resist, and the columns of
// the material damage tables (data/material_damage.h) by which items burn,
// rust, shatter or dissolve.
#pragma once

namespace varn {

inline constexpr int kElementNone = -1;  // plain damage, which harms no item
inline constexpr int kElementFire = 0;
inline constexpr int kElementWater = 1;
inline constexpr int kElementCrushing = 2;
inline constexpr int kElementShockWave = 3;  // the blast of an explosion
inline constexpr int kElementLightning = 4;
inline constexpr int kElementAcid = 5;
inline constexpr int kElementCold = 6;
inline constexpr int kElementCorruption = 7;
inline constexpr int kElementSmashing = 8;
inline constexpr int kElementCount = 9;

}  // namespace varn
