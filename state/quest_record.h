// The words of the quests and of the non-player characters that give them.
// Part of the game state, reached through Quests(). The first two groups
// have rows of the saved game state (the second the slots of row 68); the
// words of the last group have no row of their own and are saved by name
// (session/game_extension_chunk.h).
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kQuestCompletedEntries = 5000;
inline constexpr int kChaosSourceInformants = 5;

// The ancient dwarf's step words in ElderQuestWords: the monster kind a
// slay step asks for, which of its two quests a step gave, whether the
// step's quest is done and whether its reward was handed out.
inline constexpr int kElderSlayTargetWord = 0;
inline constexpr int kElderVariantWord = 2;
inline constexpr int kElderStepCompletedWord = 3;
inline constexpr int kElderStepRewardedWord = 4;
// His other words there: whether he remarked on the PC's strange voice, the
// row of the animated forest's level (-1 until the world is laid out), the
// ogres of the marked tribe still alive, and the Dovad quest's kit handed
// out and grave purified.
inline constexpr int kElderStrangeWordsWord = 5;
inline constexpr int kElderAnimatedForestRowWord = 6;
inline constexpr int kElderOgresRemainingWord = 7;
inline constexpr int kElderDovadKitGivenWord = 8;
inline constexpr int kElderDovadGravePurifiedWord = 9;
// The ogres of the tribe his second step sends the PC against.
inline constexpr int kOgreTribeSize = 40;

// UnicornQuestState: the park's inhabitant known, the white unicorn's
// request heard, the PC on the black unicorn's track, then its offer heard;
// after a death of a greater unicorn: the black one (while the PC was on its
// track), the white one at the black one's bidding, the white one at any
// other time; last, which side the PC's deed served in the end.
inline constexpr int32_t kUnicornParkInhabitantKnown = 2;
inline constexpr int32_t kUnicornAskedByWhite = 3;
inline constexpr int32_t kUnicornBlackNotYetMet = 4;
inline constexpr int32_t kUnicornBlacksOffer = 5;
inline constexpr int32_t kUnicornBlackSlain = 6;
inline constexpr int32_t kUnicornWhiteSlainForBlack = 7;
inline constexpr int32_t kUnicornWhiteSlainOtherwise = 8;
inline constexpr int32_t kUnicornLightWon = 9;
inline constexpr int32_t kUnicornDarknessWon = 10;
// ThievesGuildState once the PC has killed Zuduviz, the guild's head.
inline constexpr int32_t kThievesGuildHeadedByPC = 3;
// CrimeLordHealerState: he asked for the healer's death; the PC killed him.
inline constexpr int32_t kCrimeLordHealerAsked = 0;
inline constexpr int32_t kCrimeLordHealerKilledByPC = 1;
// DruidQuestGiven: the Keethrax quest given, then his sinister cave entered.
inline constexpr int32_t kDruidKeethraxAsked = 1;
inline constexpr int32_t kDruidHideoutFound = 2;
// DruidQuestStage once the PC has seen Keethrax, the black druid, and once
// he is dead.
inline constexpr int32_t kDruidKeethraxFound = 1;
inline constexpr int32_t kDruidKeethraxDead = 2;
// SinisterCaveState: the druid told of Keethrax's cave (its entry shows on
// the wilderness map from the next arrival there), then the PC entered it.
inline constexpr int32_t kSinisterCaveToldOf = 1;
inline constexpr int32_t kSinisterCaveEntered = 2;
// SheriffHotzenplotzState and CrimeLordSheriffState: the bounty asked for,
// then the PC's own kill that the asker pays for.
inline constexpr int32_t kSheriffHotzenplotzAsked = 0;
inline constexpr int32_t kSheriffHotzenplotzKilledByPC = 1;
inline constexpr int32_t kCrimeLordSheriffAsked = 0;
inline constexpr int32_t kCrimeLordSheriffKilledByPC = 1;
// AskedAboutDurek once the veteran has told where Durek's kin fell, and
// once the PC has stood on that battlefield.
inline constexpr int32_t kVeteranToldOfBattlefield = 3;
inline constexpr int32_t kVeteranBattlefieldSeen = 4;
// AntediluvianGladeState and AntediluvianCaveState when someone has told
// of the place: its entry shows on the wilderness map from the next
// arrival there. The glade's word becomes 4 once the PC has entered it.
inline constexpr int32_t kAntediluvianGladeToldOf = 3;
inline constexpr int32_t kAntediluvianCaveToldOf = 3;
// UltimateQuestState once the PC has stopped the incursion of Chaos: the
// voices at the volcano make their offer.
inline constexpr int32_t kUltimateOfferDue = 1;
// SheriffMasterThiefState while the bounty on the master thief is open.
inline constexpr int32_t kSheriffMasterThiefBountyOpen = 1;
// VezavozElderQuestStage: the carpenter to be found, seen gone mad, the mad
// carpenter dead, the elder's thanks given; cured by the healer, then back
// home in the village.
inline constexpr int32_t kElderFindCarpenter = 0;
inline constexpr int32_t kElderCarpenterMad = 1;
inline constexpr int32_t kElderCarpenterDead = 2;
inline constexpr int32_t kElderQuestDone = 3;
inline constexpr int32_t kElderCarpenterCured = 4;
inline constexpr int32_t kElderCarpenterBackHome = 5;

struct QuestWords {
  // ---- Words with a row ----
  int32_t ElderQuestState = -1;  // the ancient dwarf's current step, -1 none given yet
  // The step's words: kElderSlayTargetWord, kElderVariantWord, ...
  int32_t ElderQuestWords[10] = {0, 0, -1, 0, 0, 0, -1};
  int8_t KarmicWyrmQuestState;  // 1 when the PC took the ancient karmic wyrm's task
  int32_t QuestCompletedTable[kQuestCompletedEntries];  // 1 once quest n was announced done
  int16_t ChaosSourceQuestState;  // 1 once three villagers told where Chaos comes from
  int32_t ChaosSourceHintFlags[kChaosSourceInformants];  // which of them told

  // ---- Row 68: the arena, Dovad and the quest givers ----
  // Each word has a slot of the row (session/game_state_chunk.h).
  // Fights won in the arena; -1 until the PC has met the arena master.
  int32_t ArenaFightsWon = -1;
  int32_t ArenaFightRunning;    // 1 while the PC fights in the arena
  int32_t DovadQuestState;      // 2 and up: the berserker's soul is free
  int32_t NecromancerSlain;     // the sorcerer who bound Dovad's spirit is dead
  int32_t DovadBerserkerSlain;  // the undead berserker at Dovad's grave is dead
  int32_t VezavozElderQuestGiven;  // the village elder gave his quest
  int32_t VezavozElderQuestStage;
  int32_t DruidQuestGiven;           // the village druid gave hers
  int32_t DruidQuestStage;           // below 3 while hers is in progress
  int32_t UnicornQuestState = -1;    // -1 until the druid speaks of the garden
  int32_t UnicornCureAvailable;      // the white unicorn can still cleanse the PC once
  int32_t ArtificerQuestState;       // 1 the druid, 3 the ancient dwarf, 5 the seraphim
  // Deaths the dwarven artificer's tasks ask for, by any hand.
  int32_t VillageDruidSlain;
  int32_t AncientDwarfSlain;
  int32_t BarbarianQuestState = -1;  // -1 never met, 0 met, 1 challenge given, 2 done
  int32_t BarbarianKillMark;         // kills of the first kill's kind at the challenge
  int32_t ThievesGuildState;         // 0 outsider, 1 proving, 2 member, 3 the PC heads it
  int32_t ThievesGuildMember;        // 1 once accepted; the shop prices read it
  // The master thief's trial: grows by 30 with every theft from a shop.
  int32_t ThiefTrialCount;
  int32_t SheriffHotzenplotzState = -1;   // 0 and 1: the bounty on the crime lord is open
  int32_t SheriffMasterThiefState;        // 1: the bounty on the master thief is open, 2 paid
  int32_t SheriffRaiderQuestGiven;        // the sheriff asked for the raider lord's end
  int32_t CrimeLordSheriffState = -1;     // 0 and 1: the crime lord wants the sheriff dead
  int32_t CrimeLordHealerState = -1;      // 0 and 1: he wants the healer dead
  int32_t RatlingArtifactsWanted = 1000;  // artifacts still wanted; 1000: no quest
  int32_t OldCroneQuestState = -1;        // 0..4: the item the old crone wants
  int32_t TinyGirlQuestState;  // 1..2 puppy missing, 3 returned, 4 dead, 5 done
  // The assassin prince's job on the quickling bard: 1 taken, 2 paid.
  int32_t AssassinPrinceQuestState;
  int32_t ChaosDiplomatQuestState;  // 1: the chaos diplomat wants the ice queen dead
  int32_t IceQueenQuestState;
  // The ice queen has remarked on the PC's talk with the chaos diplomat.
  int32_t IceQueenWarnedOfDiplomat;
  int32_t DurekQuestState;  // 3: Durek's order stands

  // ---- Words saved by name ----
  int32_t WaterDragonMet;
  int32_t WaterDragonMetHostile;
  int32_t WallOfFlamesPassed;
  int32_t DwarvenLeverPulled;
  int32_t PyramidEntryAllowed;
  int32_t AndraRewardGiven;    // Andra has been given the scroll she sought
  int32_t MadCarpenterMet;
  int32_t BlackDruidMet;
  int32_t CrimeLordAlerted;
  int32_t IceQueenCured;
  int32_t ChampionRewardGiven;
  int32_t AncientKnightLetPass;
  int32_t GraveyardRevealPending;
  int32_t AncientStairwayState;
  int32_t AncientStairwayBlocked;
  int32_t SinisterCaveState;
  int32_t DwarvenCastleRevealed;
  int32_t UnassumingCaveOpened;
  int32_t VillageVisitorPending;
  int32_t HiddenStairQuestState;
  int32_t BanditHideoutState;
  int32_t AntediluvianGladeState;
  int32_t ScintillatingCaveState;
  int32_t AntediluvianCaveState;
  int32_t UltimateQuestState;
  // The water elemental's reward: above 0 it counts down, 0 means it is
  // due, -1 that it is done or was never earned (a new game starts there).
  int32_t DragonRewardCountdown = -1;
  // Set once the papyrus scroll has manifested.
  int32_t PapyrusManifested;
  // What the PC has pilfered from pockets: the weight of each stolen item
  // (at least 5), or 1 for a pocket found empty. The master thief reads it.
  int32_t ThieveryScore;
  // Set when the PC has tended a monster's wounds out of mercy; the village
  // healer teaches Healing for it and clears it.
  int32_t HealerMercyShown;
  // Set once the dwarven gladiator has given the PC his map fragment; he
  // leaves none at his death after that.
  int32_t DwarvenGladiatorGiftGiven;
  // The trainers' words.
  int32_t HealerHealingsLeft = 7;    // the healer's free healings still to give
  // Deeds the final score and the life summary read that no quest of this
  // version sets yet; each keeps its new-game value.
  int32_t SilentMonkQuestState = -1;  // -1 untaken; 0 and 1 are its two endings
  int32_t BountyCollected;
  int32_t FirstMonsterTalkedTo;
  int32_t FirstSlayingDone;
  int32_t SwordQuestState;
  int32_t BlindMinstrelQuestDone;
  int32_t InfiniteDungeonFinished;
  int32_t InfiniteDungeonFailed;
  int32_t OrderParagonState;
  int32_t CatLordGraceLost;
  int32_t DwarvenEmperorState;
  int32_t LoversReunited;
  int32_t SkullOverVillageShop;
  // The wilderness folk's words.
  int32_t WaterDragonCaveFound;     // the PC has been in the great water dragon's cave
  int32_t WaterDragonMotherKilled;  // the great water dragon is dead
  int32_t BabyDragonSentHome;       // Blup has flown home to its mother
  int32_t FoolTalkCount;            // how often the fool has been talked to
  // The dwarves of old.
  int32_t AskedAboutDurek;         // the veteran's story: 1 asked about Durek, 2-3 told, 4 seen
  int32_t DrunkenDwarfHintStep;    // how far the drunken dwarf's hints have gone, 0..6
  int32_t DrunkenDwarfLevel = -1;  // the infinite dungeon's level the PC guessed, -1 none
  int32_t HeartCorrupted;          // the stone dragon king's heart was mixed with Chaos
  int32_t HeartDamageRepaired;     // that damage was undone
  int32_t HeartPowerInvoked;       // the heart's power was invoked
};

}  // namespace varn
