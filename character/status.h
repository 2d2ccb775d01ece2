// Status counters and intrinsics of the player character: the setters of
// the twelve turn counters with their side effects, poison, bleeding and
// alcohol, the predicates every rule asks, the 27 intrinsic bits with the
// innate ones of class, level and corruption, the resistance degrees and the
// invisibility rule. Counting down is the per-turn upkeep's.
#pragma once

#include <cstdint>

namespace varn {

// PCIntrinsicFlags bits.
inline constexpr uint32_t kFireResistance = 0x1;
inline constexpr uint32_t kPoisonResistance = 0x2;
inline constexpr uint32_t kColdResistance = 0x4;
inline constexpr uint32_t kAcidResistance = 0x8;
inline constexpr uint32_t kLucky = 0x10;
inline constexpr uint32_t kFateSmiles = 0x20;
inline constexpr uint32_t kCursed = 0x40;
inline constexpr uint32_t kSleepResistance = 0x80;
inline constexpr uint32_t kPetrificationResistance = 0x100;
inline constexpr uint32_t kDoomed = 0x200;
inline constexpr uint32_t kTeleportitis = 0x400;
inline constexpr uint32_t kInvisible = 0x800;
inline constexpr uint32_t kTeleportControl = 0x1000;
inline constexpr uint32_t kStunResistance = 0x2000;
inline constexpr uint32_t kDeathRayResistance = 0x4000;
inline constexpr uint32_t kParalysisResistance = 0x8000;
inline constexpr uint32_t kShockResistance = 0x10000;
inline constexpr uint32_t kSeeInvisible = 0x20000;
inline constexpr uint32_t kFireImmunity = 0x40000;
inline constexpr uint32_t kAcidImmunity = 0x80000;
inline constexpr uint32_t kIceImmunity = 0x100000;
inline constexpr uint32_t kShockImmunity = 0x200000;
inline constexpr uint32_t kWaterBreathing = 0x400000;
inline constexpr uint32_t kUndeadEnemy = 0x800000;
inline constexpr uint32_t kConfusionResistance = 0x1000000;
inline constexpr uint32_t kDiseaseResistance = 0x2000000;
inline constexpr uint32_t kDiseaseImmunity = 0x4000000;
inline constexpr int kIntrinsicBitCount = 27;

// Counter setters. A positive amount counts turns, a negative one makes the
// condition permanent; which setters respect a permanent value differs per
// counter, as the game has it.
void AddPCBlindness(int amount);
void AddPCStun(int amount);
void AddPCConfusion(int amount);
void AddPCSlowness(int amount);
void AddPCParalysis(int amount);
// 0 cures a temporary sickness.
void AddPCSickness(int amount);
void AddPCDeafness(int amount);
void AddPCMuteness(int amount);
void AddPCSleep(int amount);
void AddPCBlessing(int amount);
void AddPCInvisibility(int amount);

bool IsPCBlind();
// What the PC is stuck in, as the PC perceives it: "webs", or "sticky mess"
// when blind.
const char* StuckMaterial();
bool IsPCStunned();
bool IsPCConfused();
bool IsPCSlowed();
bool IsPCParalyzed();
bool IsPCSick();
bool IsPCMute();
bool IsPCAsleep();
bool IsPCDeaf();
bool IsPCBlessed();
bool IsPCPoisoned();
bool IsPCBleeding();
bool IsPCInvisible();

// DisturbPC unless the PC is paralysed; returns its argument.
int InterruptPCUnlessParalyzed(int value);
// A new poison; an existing one worsens instead.
void AddPCPoison(int interval, int damage);
void AddPCBleeding(int amount);
int AddPCAlcohol(int amount);

void AddPCIntrinsics(uint32_t mask);
void RemovePCIntrinsics(uint32_t mask);
// Own, innate or granted by a fitting worn item.
bool PCHasIntrinsic(uint32_t bit);
bool PCHasOwnOrInnateIntrinsic(uint32_t bit);
bool PCHasInnateIntrinsic(uint32_t bit);
bool PCHasAnyIntrinsic();
bool PCHasSeveralIntrinsics();

// Resistance degrees of the damage rules: 3 per worn item granting the
// resistance, 6 for the intrinsic, 10000 for immunity.
int PCFireResistanceLevel();
int PCColdResistanceLevel();
int PCAcidResistanceLevel();
int PCShockResistanceLevel();
int PCConfusionResistanceLevel();

}  // namespace varn
