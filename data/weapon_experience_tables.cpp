// Thresholds of the weapon experience tracks, steps 1 to 20.
#include "data/weapon_experience_tables.h"

namespace varn {

// Index 0 holds step 1, so step n is at n - 1: step 7 needs 12000.
const WeaponExperienceThresholds ParryExperienceTable = {
    200,   400,   800,   1600,   3200,   6400,   12000,  18000,  24000,  36000,
    48000, 72000, 96000, 128000, 160000, 192000, 258000, 322000, 384000, 500000};

// Dearer than parrying up to step 11, cheaper at step 12 (80000 against 72000), and the same from
// step 13 on.
const WeaponExperienceThresholds BlockExperienceTable = {
    250,   500,   1000,  2000,   4000,   8000,   16000,  24000,  32000,  48000,
    64000, 80000, 96000, 128000, 160000, 192000, 258000, 322000, 384000, 500000};

const WeaponExperienceThresholds PrecisionExperienceTable = {
    75,   250,   600,   1200,  2000,  2800,  3600,  4500,  5500,   6800,
    8300, 10300, 12800, 15800, 22000, 30000, 48000, 73000, 103000, 140000};

// Has the lowest first step of the six, 50.
const WeaponExperienceThresholds LethalityExperienceTable = {
    50,   200,  500,  1000,  1800,  2500,  3300,  4200,  5000,  5900,
    6900, 8000, 9500, 12000, 15000, 20000, 28000, 40000, 55000, 80000};

// The steepest track; its last value, 1500000, still fits easily in int32_t. Keep the values
// rising from step to step.
const WeaponExperienceThresholds InfluenceExperienceTable = {
    100,   400,   850,   1650,   2850,   4700,   7400,   11400,  17400,   27000,
    40000, 60000, 90000, 135000, 210000, 310000, 460000, 680000, 1000000, 1500000};

// Has the lowest last step of the six, 68000.
const WeaponExperienceThresholds SpeedExperienceTable = {
    100,   300,   600,   1000,  1500,  2500,  3700,  5100,  6700,  8500,
    10500, 14500, 18900, 23700, 28900, 34500, 40300, 46000, 56000, 68000};

}  // namespace varn
