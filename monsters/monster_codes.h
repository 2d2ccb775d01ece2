// The numbers the monster turn's rules are written in: the actions and
// targets beyond those of the record, the tiles and features a monster meets,
// the level kinds with rules of their own, and the kinds named by the rules.
// Shared by the modules of the monster turn only. Tiles, features and level
// kinds are those of state/tile_codes.h.
#pragma once

#include <cstdint>

#include "state/tile_codes.h"

namespace varn {

// Actions (the major and minor action words).
inline constexpr int kMonsterActionIdle = 1;    // major: stay or wander
inline constexpr int kMonsterActionFollow = 2;  // major: follow the target
inline constexpr int kMonsterActionWait = 1;    // minor
inline constexpr int kMonsterActionGoTo = 3;    // minor
inline constexpr int kMonsterActionWander = 5;  // minor
inline constexpr int kTargetNoneToo = -3;       // the other "no target"
inline constexpr int kNoLimit = -1;             // the value of an action without a time limit

// Kinds.
inline constexpr int kKindAnimatedTree = 25;
inline constexpr int kKindDoppelganger = 45;
inline constexpr int kKindShopkeeper = 84;
inline constexpr int kKindBigDog = 90;
inline constexpr int kKindDornBeast = 93;
inline constexpr int kKindDwarvenGuardian = 96;
inline constexpr int kKindFemaleDwarf = 97;
inline constexpr int kKindDwarvenChild = 98;
inline constexpr int kKindAncientDwarf = 100;
inline constexpr int kKindBattleBunny = 103;
inline constexpr int kKindGreaterBattleBunny = 104;
inline constexpr int kKindGremlin = 106;
inline constexpr int kKindCatLord = 107;
inline constexpr int kKindArenaMaster = 127;
inline constexpr int kKindRatlingTrader = 128;
inline constexpr int kKindRatlingRebel = 129;
inline constexpr int kKindWaterSnake = 156;
inline constexpr int kKindDyingSage = 175;
inline constexpr int kKindMoloch = 184;
inline constexpr int kKindGreaterDoppelganger = 202;
inline constexpr int kKindGhostBat = 204;
inline constexpr int kKindGreaterMoloch = 211;
inline constexpr int kKindFarmer = 282;
inline constexpr int kKindChild = 283;
inline constexpr int kKindGoodwife = 284;
inline constexpr int kKindDruid = 285;
inline constexpr int kKindGreatWaterDragon = 286;
inline constexpr int kKindBabyWaterDragon = 287;
inline constexpr int kKindGiantEel = 288;
inline constexpr int kKindShark = 292;
inline constexpr int kKindGiantShark = 293;
inline constexpr int kKindFool = 294;
inline constexpr int kKindMasterNecromancer = 295;
inline constexpr int kKindUndeadBerserker = 296;
inline constexpr int kKindVillageElder = 297;
inline constexpr int kKindMadCarpenter = 298;
inline constexpr int kKindEternalGuardian = 300;
inline constexpr int kKindSteelGolem = 302;
inline constexpr int kKindSteelZombie = 305;
inline constexpr int kKindDwarvenArtificer = 306;
inline constexpr int kKindHealer = 307;
inline constexpr int kKindGreaterWhiteUnicorn = 308;
inline constexpr int kKindBandit = 310;
inline constexpr int kKindOutlaw = 311;
inline constexpr int kKindCutpurse = 313;
inline constexpr int kKindMugger = 314;
inline constexpr int kKindAssassin = 315;
inline constexpr int kKindCrimeLord = 316;
inline constexpr int kKindHalfOrcBouncer = 317;
inline constexpr int kKindMasterThief = 318;
inline constexpr int kKindSheriff = 319;
inline constexpr int kKindMadMinstrel = 320;
inline constexpr int kKindCarpenter = 321;
inline constexpr int kKindShadowCentipede = 332;
inline constexpr int kKindGhostLibrarian = 338;
inline constexpr int kKindClawBug = 343;
inline constexpr int kKindOutlawLeader = 353;
inline constexpr int kKindDwarvenEliteGuardian = 356;
inline constexpr int kKindBlackDruid = 366;
inline constexpr int kKindBurlyAdventurer = 371;
inline constexpr int kKindChaosGod = 373;
inline constexpr int kKindTinyGirl = 375;
inline constexpr int kKindCuteDog = 376;
inline constexpr int kKindAncientBlueWyrm = 377;
inline constexpr int kKindAncientKarmicWyrm = 378;
inline constexpr int kKindMasterAssassin = 380;
inline constexpr int kKindStoneOoze = 386;
inline constexpr int kKindEterniumGolem = 390;
inline constexpr int kKindEmperorMoloch = 396;
inline constexpr int kKindFireVortex = 398;
inline constexpr int kKindAcidVortex = 401;
inline constexpr int kKindGreaterClawBug = 416;
inline constexpr int kKindKillerBug = 417;
inline constexpr int kKindIceQueen = 428;
inline constexpr int kKindAntediluvianDwarf = 431;
inline constexpr int kKindDwarvenGladiator = 439;
inline constexpr int kKindArchmage = 454;
inline constexpr int kKindCowledArchmage = 455;
inline constexpr int kKindGreatGrayWyrm = 473;

// Traits of doors: kinds that open doors, and heavy kinds that break locked ones.
inline constexpr uint32_t kMonsterTraitOpensDoors = 0x1000;
inline constexpr uint32_t kMonsterTraitBreaksDoors = 0x2000;

// Bits of the monster's own flag words that only the turn's rules name.
inline constexpr uint32_t kMonsterExtraSeenByPC = 0x4000;
inline constexpr uint32_t kMonsterExtraPackAttack = 0x200000;  // an attack spreads to the group
inline constexpr uint32_t kMonsterExtraHeldInPlace = 0x80000;
inline constexpr uint32_t kMonsterExtraStandingOrder = 0x4000000;
inline constexpr uint32_t kMonsterExtraMeleeBoutDone = 0x800000;  // has fought the PC in melee
inline constexpr uint32_t kMonsterExtraHealthy = 0x20000;  // regenerates faster while set
inline constexpr uint32_t kMonsterExtraDecays = 0x200;
inline constexpr uint32_t kMonsterExtraRoomBound = 0x8000;
inline constexpr uint32_t kMonsterExtraRoomKept = 0x10000;
inline constexpr uint32_t kMonsterExtraLonely = 16;
inline constexpr uint32_t kMonsterExtraHungry = 32;
inline constexpr uint32_t kMonsterExtraNoDesertion = 8;
inline constexpr uint32_t kMonsterExtraTurnedAggressive = 0x40000;

// One of two draws Random(n) comes up 0; n of 0 or less never fires.
bool EitherRollIsZero(int n);
// Random(n) comes up 0; n of 0 or less never fires.
bool RollIsZero(int n);

}  // namespace varn
