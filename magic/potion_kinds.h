// The potion kinds the drinking and shattering rules name, and the item
// status values their effects differ by.
#pragma once

namespace varn {

inline constexpr int kCursedStatus = 0;
inline constexpr int kUncursedStatus = 1;
inline constexpr int kBlessedStatus = 2;

inline constexpr int kExtraHealingPotion = 49;
inline constexpr int kHealingPotion = 61;
inline constexpr int kPoisonPotion = 63;
inline constexpr int kBoozePotion = 64;
inline constexpr int kWaterPotion = 96;
inline constexpr int kCarrotJuicePotion = 98;
inline constexpr int kInvisibilityPotion = 102;
inline constexpr int kBalancePotion = 104;
inline constexpr int kExchangePotion = 105;
inline constexpr int kGainAttributesPotion = 106;
inline constexpr int kLiteracyPotion = 237;
inline constexpr int kStrengthPotion = 242;
inline constexpr int kLearningPotion = 243;
inline constexpr int kWillpowerPotion = 244;
inline constexpr int kDexterityPotion = 245;
inline constexpr int kToughnessPotion = 246;
inline constexpr int kCharismaPotion = 247;
inline constexpr int kBeautyPotion = 248;
inline constexpr int kManaPotion = 249;
inline constexpr int kYouthPotion = 259;
inline constexpr int kLongevityPotion = 260;
inline constexpr int kUltraHealingPotion = 306;
inline constexpr int kBlindnessPotion = 307;
inline constexpr int kDeafnessPotion = 308;
inline constexpr int kConfusionPotion = 309;
inline constexpr int kUselessnessPotion = 343;
inline constexpr int kRustRemovalOil = 362;
inline constexpr int kCurePoisonPotion = 369;
inline constexpr int kInsightPotion = 384;
inline constexpr int kWonderPotion = 387;
inline constexpr int kBerzioPotion = 388;
inline constexpr int kSicknessPotion = 454;
inline constexpr int kBoostStrengthPotion = 482;
inline constexpr int kBoostManaPotion = 490;
inline constexpr int kTrollBloodPotion = 507;
inline constexpr int kRawManaPotion = 508;
inline constexpr int kOilPotion = 509;
inline constexpr int kEducationPotion = 510;
inline constexpr int kTrainingPotion = 511;
inline constexpr int kPhialOfDuzodudav = 516;
inline constexpr int kCureCorruptionPotion = 538;
inline constexpr int kPotentialStrengthPotion = 565;
inline constexpr int kPotentialLearningPotion = 566;
inline constexpr int kPotentialWillpowerPotion = 567;
inline constexpr int kPotentialDexterityPotion = 568;
inline constexpr int kPotentialToughnessPotion = 569;
inline constexpr int kPotentialCharismaPotion = 570;
inline constexpr int kPotentialBeautyPotion = 571;
inline constexpr int kPotentialManaPotion = 572;
inline constexpr int kBoostSpeedPotion = 575;
inline constexpr int kRawChaosPotion = 610;
inline constexpr int kQuicklingBloodPotion = 640;
inline constexpr int kVisibilityPotion = 641;
inline constexpr int kStunRecoveryPotion = 690;
inline constexpr int kDwarvenMead = 830;
inline constexpr int kElvenWine = 831;
inline constexpr int kSelfMutilationPotion = 834;

}  // namespace varn
