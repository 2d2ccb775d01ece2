// The corruptions, one name each: the number is the bit of the PC's
// corruption mask and the row of CorruptionTextTable (data/corruption_table.h),
// the name what the corruption does to the PC. The mask and the gain order
// store them as numbers, so the type is a plain enum; the rules that test one
// take the type, and a bare number does not compile there.
#pragma once

namespace varn {

enum CorruptionId : int {
  kAstralAttunementCorruption = 0,  // random teleports
  kFastHealingCorruption = 1,       // heals fast and scars
  kPoisonousHandsCorruption = 2,
  kSulphurBreathCorruption = 3,  // spits acid like a Drakeling
  kThornsCorruption = 4,
  kScalesCorruption = 5,
  kHornsCorruption = 6,
  kAntennaeCorruption = 7,
  kTenEyesCorruption = 8,
  kLeanBodyCorruption = 9,  // thin and nimble, half the weight
  kUnholyAuraCorruption = 10,
  kRageCorruption = 11,
  kHoovesCorruption = 12,
  kManaBatteryCorruption = 13,
  kBulgingCraniumCorruption = 14,
  kVeryLightCorruption = 15,  // a tenth of the weight
  kStiffMusclesCorruption = 16,
  kApishLooksCorruption = 17,
  kTotalConversionCorruption = 18,
  kChaosBeingCorruption = 19,
  kStiltsCorruption = 20,
  kGillsCorruption = 21,
  kFrozenBloodCorruption = 22,  // cold-blooded, as a Drakeling
  kSweatingBloodCorruption = 23,
  kSunHatredCorruption = 24,
  kChaosAttachmentCorruption = 25,
  kShroudedEyesCorruption = 26,
  kBabblingMouthCorruption = 27,
  kChaosWhisperCorruption = 28,
  kBronzeBonesCorruption = 29,
  kTentacledMouthCorruption = 30,
  kAcidBloodCorruption = 31,
  kMaggotFleshCorruption = 32,
  kOneEyeCorruption = 33,
  kBlackEyesCorruption = 34,
  kDecayCorruption = 35,
  kOrderHungerCorruption = 36,
};

}  // namespace varn
